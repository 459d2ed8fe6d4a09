#pragma once
// The text a save writes into each data file, in Windows-1252 with a carriage return and line
// feed after every line. Building it brings the table's rows into their saved form: every
// category cell its first character in upper case, and in every row written the cells of
// columns 1 to 6 without line breaks, Ctrl-Z and tabs, at most 4000 characters each. In the
// other lines (the user's name, the program's path, the option values) a line break or a
// Ctrl-Z becomes a blank.

#include <string>

namespace festorin {

class DateFormat;
class EntryTable;
struct Settings;

// The last-saver line, the private entries, the options section with the program lines and the
// option lines.
std::string privateFileText(EntryTable& table, const Settings& settings,
                            const DateFormat& dateFormat, const std::string& userName,
                            const std::string& executablePath);

// The last-saver line, the group entries, then the holiday section.
std::string groupFileText(EntryTable& table, const std::string& userName);

} // namespace festorin
