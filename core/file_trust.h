#pragma once
// Which files in a shared program folder the program may take as its own. Every member of the
// folder's group can put files there: a private file or a link that another member planted
// must never be read as this user's, nor written through.

#include <string>

struct stat;

namespace festorin {

// Why a data file is not used, or a save could not replace it.
enum class Refusal {
  None,
  NotRegular,     // a FIFO, a device or a socket: opening or reading it may never end
  TooLarge,       // larger than the data-file limit
  ForeignOwner,   // a private file that belongs to another user
  OthersMayWrite, // a private file that others may change
  ForeignLink,    // a link that another user made
  StickyFolder,   // the folder lets only a file's owner replace it, and the file is another's
};

// A private file is this user's when it is a regular file owned by the user (or root) that no
// one else may write: writable by its group only when that is the user's personal group.
Refusal privateFileRefusal(const struct stat& file);

// The file a path names, following the links on it that the user or root made; ForeignLink
// when a link on the way was made by anyone else. A link that points nowhere gives the path it
// points to.
Refusal followTrustedLinks(const std::string& path, std::string& target);

// Whether a sticky folder keeps this user from replacing the file.
bool stickyFolderForbidsReplacing(const struct stat& folder, const struct stat& file);

} // namespace festorin
