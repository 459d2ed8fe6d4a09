#pragma once
// Desktop entry files (freedesktop), the program's start links and launchable shortcuts. They
// come from folders anyone's programs write to, so reading is strict: what is not well formed
// is rejected as a whole and never launched.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace festorin {

// The keys of the [Desktop Entry] group the program uses, with string escapes undone.
struct DesktopEntry {
  std::string type;
  std::string name;
  std::string comment;
  std::string exec;
  std::string icon;
  std::string path; // working folder of the program
  std::string url;  // target of a Type=Link entry
  bool hidden = false;
};

// Nullopt unless the text is a well-formed desktop entry: UTF-8 without NUL, nothing but
// comments before the [Desktop Entry] group, every line a comment, a group header or a
// key=value pair, no group and no key of that group twice, Type and Name present, Hidden
// either true or false.
std::optional<DesktopEntry> parseDesktopEntry(std::string_view text);

// The file text of an entry: the group header and every non-empty key, escaped.
std::string formatDesktopEntry(const DesktopEntry& entry);

// What an Exec= line's field codes stand for when it is launched without files.
struct ExecContext {
  std::string name;     // %c
  std::string icon;     // %i gives "--icon" and this, when not empty
  std::string location; // %k, the entry file itself
};

// The program and its arguments from an Exec= value (string escapes already undone), quoting
// undone and field codes expanded. Nullopt when the line is malformed: an unclosed quote, a
// quote that does not enclose a whole argument, a backslash inside quotes before anything but
// a double quote, backtick, dollar or backslash, a character outside quotes that a shell would
// read as quoting, redirection, separation, substitution or comment, an unknown field code, no
// program, or a program name holding "=".
std::optional<std::vector<std::string>> splitExec(std::string_view exec,
                                                  const ExecContext& context = {});

// One argument as it must appear in an Exec= value: in double quotes, with its double quotes,
// backticks, dollars and backslashes escaped and its percent signs doubled.
std::string quoteExecArgument(std::string_view argument);

} // namespace festorin
