/*
 * Turns an errno value into the code shown in messages through one switch and hands both back
 * together. A value without a case keeps the general failure set at the start.
 */
#include "core/system_error.h"

#include "core/posix_file.h"

#include <cerrno>
#include <sys/stat.h>

namespace festorin {

namespace {

bool isFolder(const std::string& path) {
  // Any failure of stat counts as no folder, a missing permission included.
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

SystemError systemError(int posixError, const std::string& path) {
  int code = ErrorGeneralFailure;
  switch (posixError) {
  case 0:
    code = 0;
    break;
  case ENOENT:
    // ENOENT leaves open which part of the path is missing, so the folder is looked up afterwards.
    code = isFolder(folderOf(path)) ? ErrorFileNotFound : ErrorPathNotFound;
    break;
  case ENOTDIR:
  case ELOOP:
    code = ErrorPathNotFound;
    break;
  case EMFILE:
  case ENFILE:
    code = ErrorTooManyOpenFiles;
    break;
  case EACCES:
  case EPERM:
  case EROFS:
  case EISDIR:
    code = ErrorAccessDenied;
    break;
  case EEXIST:
  case EBUSY:
  case ETXTBSY:
    code = ErrorSharingViolation;
    break;
  case ENOSPC:
  case EDQUOT:
    code = ErrorDiskFull;
    break;
  case ENAMETOOLONG:
    code = ErrorFileNameTooLong;
    break;
  case EIO:
    code = ErrorDevice;
    break;
  }
  return {code, posixError};
}

} // namespace festorin
