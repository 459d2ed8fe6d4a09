#pragma once
// File-system failures as the program's messages show them: the system error codes of the
// Windows original, mapped from errno.

#include <string>

namespace festorin {

enum SystemErrorCode : int {
  ErrorFileNotFound = 2,
  ErrorPathNotFound = 3,
  ErrorTooManyOpenFiles = 4,
  ErrorAccessDenied = 5,
  ErrorGeneralFailure = 31,
  ErrorSharingViolation = 32, // the writer's lock is held by another
  ErrorDiskFull = 112,
  ErrorFileNameTooLong = 206,
  ErrorDevice = 1117,
};

struct SystemError {
  int code = 0;  // as shown in messages; 0 when nothing failed
  int posix = 0; // the errno behind it
};

// Maps errno; `path` tells "file not found" (2) from "path not found" (3) by whether its folder
// exists.
SystemError systemError(int posixError, const std::string& path);

} // namespace festorin
