#pragma once
// What reading and saving the data files tells the user. Messages after which work goes on go
// to a sink the caller provides (the window shows a box, the command line prints them); a file
// that cannot be opened or written is a DataFileFailure, which the caller shows.

#include "core/file_trust.h"
#include "core/posix_file.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace festorin {

enum class Severity { Error, Warning };
using MessageSink = std::function<void(Severity severity, const std::string& text)>;

// An entry line whose date field holds no valid date; the line is left out.
std::string invalidDateMessage(std::string_view path, std::string_view field1,
                               std::string_view field2, std::string_view field3);
// A holiday line whose rule fails; the line is left out.
std::string invalidRuleMessage(std::string_view path, std::string_view field1,
                               std::string_view field2);
// A save refused because another user wrote the group file since this program read it.
struct SaveConflict {
  std::string lastSaver; // as the group file's first line names them
  FileTime changedAt;    // the group file's modification time
};
std::string conflictMessage(const SaveConflict& conflict);

// Why a file is not used or not replaced, as a sentence for a message's second paragraph.
std::string refusalReason(Refusal refusal);
// A private file that may have been planted: it is neither read nor written, `instead` is.
std::string untrustedPrivateFileMessage(std::string_view path, Refusal refusal,
                                        std::string_view instead);

class DataFileFailure : public std::runtime_error {
public:
  enum class Kind {
    Write,   // cannot be created or written
    Access,  // every attempt to open it failed
    Refused, // it is not used: no regular file, too large, or not the user's own
  };
  enum class Operation { Read, Save };
  // `code` is the system error code; the access-failure message shows it, negated for a save.
  // A refusal's reason follows the message as a paragraph of its own.
  DataFileFailure(Kind kind, Operation operation, std::string path, int code,
                  Refusal refusal = Refusal::None);

  Kind kind() const { return kind_; }
  Operation operation() const { return operation_; }
  const std::string& path() const { return path_; }
  int code() const { return code_; }
  Refusal refusal() const { return refusal_; }

private:
  Kind kind_;
  Operation operation_;
  std::string path_;
  int code_;
  Refusal refusal_;
};

} // namespace festorin
