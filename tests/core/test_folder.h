#pragma once
// A temporary folder for tests that need real files; removed with everything in it.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace festorin::test {

class TestFolder {
public:
  TestFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "festorin-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
      throw std::runtime_error("cannot create a temporary folder");
    root_ = pattern;
  }
  ~TestFolder() {
    std::error_code ignored;
    // Folders a test made unwritable must become writable again to be emptied.
    for (auto it = std::filesystem::recursive_directory_iterator(root_, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored))
      if (it->is_directory(ignored))
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(root_, ignored);
  }
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  const std::filesystem::path& root() const { return root_; }
  // A name relative to the folder; an absolute path stays as it is.
  std::string path(const std::string& name) const { return (root_ / name).string(); }

  void write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(path(name), std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  // The content of a file; empty when it is missing or no file.
  std::string read(const std::string& name) const {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path(name), ignored))
      return {};
    std::ifstream in(path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Everything in the folder and below it, as sorted relative paths.
  std::vector<std::string> names() const {
    std::vector<std::string> result;
    std::error_code ignored; // unreadable folders are listed, not entered
    for (auto it = std::filesystem::recursive_directory_iterator(
             root_, std::filesystem::directory_options::skip_permission_denied, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored))
      result.push_back(std::filesystem::relative(it->path(), root_).string());
    std::sort(result.begin(), result.end());
    return result;
  }

private:
  std::filesystem::path root_;
};

} // namespace festorin::test
