#pragma once
// One row of the table as kept in memory: its texts as slices of the table's text buffer, its
// internal date and category in a typed form. Every value the files and the user can give is
// kept exactly: an internal date of another form than "dd.MM.yyyy" and a category of other
// than one letter stay text.

#include "core/text_buffer.h"

#include <array>
#include <cstdint>

namespace festorin {

// Columns of both grids. Column 7 is stored with each row but never shown.
enum Column : int {
  ColMarker = 0,    // the view's: row number, "*" on the new-entry row, the modified marker
  ColFirstName = 1, // first name(s); a holiday's name
  ColName = 2,      // surname; a holiday's rule
  ColDate = 3,      // display date derived from column 7
  ColCategory = 4,  // "G", "P" or "F"
  ColEvent = 5,     // event text; a holiday's colour
  ColInfo = 6,
  ColInternalDate = 7, // "dd.MM.yyyy", year "0004" for a year-less date
};
inline constexpr int kColumnCount = 8;

struct Entry {
  // The internal date "dd.MM.yyyy" of eight digits as the number yyyyMMdd.
  static constexpr std::int32_t kDateAsText = -1;

  std::int32_t date = kDateAsText;
  // Columns 1 to 7 at [column - 1]; those of columns 3, 4 and 7 only while their typed form
  // does not hold the value.
  std::array<TextSlice, kColumnCount - 1> texts{};
  // The letter of a one-letter category; 0 when the category is its text (empty included).
  char category = 0;
  // Column 3 is the picture of column 7 in the table's date format, made when read.
  bool shownDateDerived = false;

  TextSlice& text(int column) { return texts[static_cast<std::size_t>(column - 1)]; }
  const TextSlice& text(int column) const { return texts[static_cast<std::size_t>(column - 1)]; }

  bool hasPackedDate() const { return date != kDateAsText; }
  int day() const { return date % 100; }
  int month() const { return date / 100 % 100; }
  int year() const { return date / 10000; }
};

static_assert(sizeof(Entry) == 48, "a million entries take 48 MB");

// The number yyyyMMdd of "dd.MM.yyyy" when every d, M and y is a digit, else kDateAsText.
std::int32_t packedDate(std::string_view internal);
// "dd.MM.yyyy" of a packed date, into ten characters.
void writePackedDate(std::int32_t date, char* out);

} // namespace festorin
