// Saving and reading a data file of 100,000 entries (about 5 MB): a save writes it whole and
// syncs it to disk; a read takes it whole into memory.

#include "core/file_store.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>

using namespace festorin;

namespace {

std::string entries(int count) {
  std::string text = ";Hans\r\n[Festorin-Liste]\r\n";
  for (int i = 0; i < count; ++i)
    text += "Erika\tMuster" + std::to_string(i) + "\t12.08.1964\tHochzeitstag\tStandesamt\r\n";
  return text;
}

class Folder {
public:
  Folder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "festorin-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
      throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern;
  }
  ~Folder() { std::filesystem::remove_all(path_); }
  std::string file() const { return path_ + "/Festori0.INI"; }

private:
  std::string path_;
};

void BM_SaveDataFile(benchmark::State& state) {
  const std::string content = entries(100000);
  Folder folder;
  auto stamp = saveDataFile(folder.file(), content, std::nullopt).stamp;
  for (auto _ : state) {
    const auto result = saveDataFile(folder.file(), content, stamp);
    if (result.status != FileStatus::Ok)
      state.SkipWithError("save failed");
    stamp = result.stamp;
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * content.size()));
}
BENCHMARK(BM_SaveDataFile)->Unit(benchmark::kMillisecond);

void BM_ReadDataFile(benchmark::State& state) {
  const std::string content = entries(100000);
  Folder folder;
  saveDataFile(folder.file(), content, std::nullopt);
  for (auto _ : state) {
    const auto result = readDataFile(folder.file());
    if (result.bytes.size() != content.size())
      state.SkipWithError("read failed");
    benchmark::DoNotOptimize(result.bytes.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * content.size()));
}
BENCHMARK(BM_ReadDataFile)->Unit(benchmark::kMillisecond);

} // namespace
