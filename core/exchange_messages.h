#pragma once
// The messages of exporting and importing the table as tab-separated text.

#include <string>
#include <string_view>

namespace festorin {

// " ein Datensatz" for 1, else "n " + count + " Datensätze", to follow "Es wurde".
std::string recordCountText(int count);

// "Es wurden 12 Datensätze exportiert", "Es wurde ein Datensatz exportiert".
std::string exportedMessage(int count);
std::string importedMessage(int count);

// The export file could not be created (or written).
std::string exportFailedMessage(std::string_view fileName);
// The import stopped at a line; lineText is its number and, in brackets, what was wrong.
std::string importFailedMessage(std::string_view fileName, std::string_view lineText);

} // namespace festorin
