#include "core/file_trust.h"

#include "core/posix_file.h"

#include <algorithm>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace festorin {
namespace {

// Enough links for any sensible set-up; a loop ends here.
constexpr int kMostLinks = 40;

// Whether the group is the user's own: it bears the user's name and no one else is listed in
// it (Debian gives every user such a group and, with it, the umask 002).
bool isPersonalGroup(gid_t gid) {
  std::vector<char> buffer(16384);
  struct passwd user {};
  struct passwd* me = nullptr;
  if (::getpwuid_r(::geteuid(), &user, buffer.data(), buffer.size(), &me) != 0 || !me)
    return false;
  const std::string name = me->pw_name;
  std::vector<char> groupBuffer(65536);
  struct group entry {};
  struct group* found = nullptr;
  if (::getgrgid_r(gid, &entry, groupBuffer.data(), groupBuffer.size(), &found) != 0 || !found)
    return false;
  if (name != found->gr_name)
    return false;
  for (char** member = found->gr_mem; *member; ++member)
    if (name != *member)
      return false;
  return true;
}

// Not even the folder's owner: a link of theirs could lead this user's save onto any file the
// user may write.
bool linkIsTrusted(const struct stat& link) {
  return link.st_uid == ::geteuid() || link.st_uid == 0;
}

} // namespace

Refusal privateFileRefusal(const struct stat& file) {
  if (!S_ISREG(file.st_mode))
    return Refusal::NotRegular;
  if (file.st_uid != ::geteuid() && file.st_uid != 0)
    return Refusal::ForeignOwner;
  if ((file.st_mode & S_IWOTH) || ((file.st_mode & S_IWGRP) && !isPersonalGroup(file.st_gid)))
    return Refusal::OthersMayWrite;
  return Refusal::None;
}

Refusal followTrustedLinks(const std::string& path, std::string& target) {
  target = path;
  for (int links = 0; links < kMostLinks; ++links) {
    struct stat link {};
    if (::lstat(target.c_str(), &link) != 0 || !S_ISLNK(link.st_mode))
      return Refusal::None;
    if (!linkIsTrusted(link))
      return Refusal::ForeignLink;
    const std::string folder = folderOf(target);
    std::string pointsTo(static_cast<std::size_t>(std::max<off_t>(link.st_size, 255)) + 1, '\0');
    const ssize_t length = ::readlink(target.c_str(), pointsTo.data(), pointsTo.size());
    if (length < 0 || static_cast<std::size_t>(length) == pointsTo.size())
      return Refusal::None; // changed meanwhile: opening it will tell
    pointsTo.resize(static_cast<std::size_t>(length));
    target = pointsTo.front() == '/' ? pointsTo : folder + "/" + pointsTo;
  }
  return Refusal::None; // a loop: opening it fails
}

bool stickyFolderForbidsReplacing(const struct stat& folder, const struct stat& file) {
  const uid_t me = ::geteuid();
  return (folder.st_mode & S_ISVTX) && me != 0 && file.st_uid != me && folder.st_uid != me;
}

} // namespace festorin
