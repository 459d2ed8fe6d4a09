#pragma once
// The text a save writes into each data file, in Windows-1252 with a carriage return and line
// feed after every line, and the form a save gives the table's rows first. In the lines that
// are no entries (the user's name, the program's path, the option values) a line break or a
// Ctrl-Z becomes a blank.

#include "core/category_view.h"

#include <initializer_list>
#include <string>

namespace festorin {

class DateFormat;
class EntryTable;
struct Settings;

// What a save does to the table before it writes: every category cell its first character in
// upper case, and in every row of the categories written, with a first name or a name, the
// cells of columns 1 to 6 without line breaks, Ctrl-Z and tabs, at most 4000 characters each.
void bringIntoSavedForm(EntryTable& table, std::initializer_list<CategoryView> written);

// The texts of a table in saved form for the file's categories.
// The last-saver line, the private entries, the options section with the program lines and the
// option lines.
std::string privateFileText(const EntryTable& table, const Settings& settings,
                            const DateFormat& dateFormat, const std::string& userName,
                            const std::string& executablePath);
// The last-saver line, the group entries, then the holiday section.
std::string groupFileText(const EntryTable& table, const std::string& userName);

} // namespace festorin
