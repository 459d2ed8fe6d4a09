#pragma once
// Reading the text of a data file into the entry table and the settings.

#include "core/data_file_messages.h"

#include <string>
#include <string_view>

namespace festorin {

class DateFormat;
class EntryTable;
struct Settings;

enum class DataFileKind {
  Group,   // group entries ("G") and holidays
  Private, // private entries ("P") and the settings
};

// What reading fills: the entries, the option lines, the date format they set.
struct DataTarget {
  EntryTable& table;
  Settings& settings;
  DateFormat& dateFormat;
};

struct TextReadResult {
  // The group file's name after ";" in its entry section (the last such line); empty without.
  std::string lastSaver;
  bool holidaysFound = false; // a "[Feiertage]" header was read
};

// Appends the file's entries to the table and applies its option lines, in the file's order.
// Each entry line is read in the tab format when it holds a tab, else in the older format. An
// empty date field gives an entry without a date; entry lines with an invalid date or holiday
// rule are left out with a message naming `path`. A group file without a holiday section gets
// the default holidays.
// `bytesToFollow`, the size of a file read into the table next, only sizes the table ahead.
// A text is read in pieces of about `bytesPerPiece` bytes by several threads at once; the
// result is the same for any size.
inline constexpr std::size_t kReadPieceBytes = 512 * 1024;
TextReadResult readDataFileText(std::string bytes, DataFileKind kind, std::string_view path,
                                const DataTarget& target, const MessageSink& messages,
                                std::size_t bytesToFollow = 0,
                                std::size_t bytesPerPiece = kReadPieceBytes);

// The name after ";" on the first line of a group file's text; empty when it has none.
std::string lastSaverOf(std::string_view bytes);

} // namespace festorin
