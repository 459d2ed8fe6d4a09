/*
 * Converts table rows to and from lines of the data files, whose bytes are Windows-1252 while rows
 * hold UTF-8. Newer lines separate their fields by tabs; older ones hold names, an optional "="
 * with the event, and the date as the last ten characters. isLegacyFormatLine tells the older form
 * by an "=" or by a date at the end.
 */
#include "core/entry_lines.h"

#include "core/cp1252.h"
#include "core/data_file_lines.h"
#include "core/date_format.h"
#include "core/internal_date.h"
#include "core/text_ends.h"

#include <algorithm>

namespace festorin {
namespace {

constexpr std::size_t kDateLength = 10;
constexpr std::size_t kLegacyEventLength = 255; // bytes are characters in Windows-1252
constexpr std::size_t kCellLength = 4000;

void replaceBreaks(std::string& text) {
  std::replace_if(
      text.begin(), text.end(), [](char c) { return endsLineOrText(c) || c == '\t'; }, ' ');
}

// Where the date of an older-format line begins: ten characters before its end.
std::size_t legacyDateStart(std::string_view line) {
  // A line of ten characters or fewer is taken as date altogether.
  return line.size() > kDateLength ? line.size() - kDateLength : 0;
}

} // namespace

TabFormatFields tabFormatFields(std::string_view line) {
  LineFields fields(line);
  TabFormatFields found;
  for (std::string_view* field :
       {&found.firstName, &found.name, &found.date, &found.event, &found.info})
    *field = fields.next();
  return found;
}

bool isLegacyFormatLine(std::string_view line) {
  int day, month, year;
  return line.find('=') != std::string_view::npos ||
         splitInternalDate(line.substr(legacyDateStart(line)), day, month, year);
}

// Takes the line apart from its end: "Anna Maria Berg=Jubiläum24.12.1960" gives the date, then the
// event after the first "=", then "Berg" after the last blank and "Anna Maria" before it. A name
// without a blank is a surname.
Row legacyFormatRow(std::string_view line, std::string_view category, const DateFormat& format) {
  Row row;
  row[ColCategory] = category;
  const std::size_t dateStart = legacyDateStart(line);
  const std::string date = cp1252ToUtf8(line.substr(dateStart));
  line = line.substr(0, dateStart);
  row[ColDate] = format.internalToDisplay(date);
  int day, month, year;
  // Text that is no date at all is kept so that it is not lost; numbers that split but have no
  // display text leave the column empty.
  if (!row[ColDate].empty() || !splitInternalDate(date, day, month, year))
    row[ColInternalDate] = date;

  if (const std::size_t equals = line.find('='); equals != std::string_view::npos) {
    row[ColEvent] = cp1252ToUtf8(line.substr(equals + 1, kLegacyEventLength));
    line = line.substr(0, equals);
  }
  const std::size_t blank = line.rfind(' ');
  if (blank == std::string_view::npos) {
    row[ColName] = cp1252ToUtf8(line);
  } else {
    row[ColName] = cp1252ToUtf8(line.substr(blank + 1));
    row[ColFirstName] = cp1252ToUtf8(line.substr(0, blank));
  }
  return row;
}

std::string savedCategory(std::string_view cell) {
  std::string first(firstCharacter(cell));
  if (first.size() == 1 && first[0] >= 'a' && first[0] <= 'z')
    first[0] = static_cast<char>(first[0] - 'a' + 'A');
  return first;
}

std::string storableCell(std::string_view cell) {
  // The limit counts characters, but a text has no more characters than bytes, so a short one
  // needs no cutting.
  std::string text(cell.size() > kCellLength ? leftCharacters(cell, kCellLength) : cell);
  replaceBreaks(text);
  return text;
}

// Only the date is cleaned here; the other cells must already be free of tabs and breaks, as
// storableCell leaves them.
std::string entryLine(const Row& row, bool holiday) {
  std::string date = row[ColInternalDate]; // never typed, but a line break would split the line
  replaceBreaks(date);
  std::string line = row[ColFirstName];
  line += '\t';
  line += row[ColName];
  line += '\t';
  // Without the tabs before its date field, a line that ends early could read as the older
  // format and lose its names to the date.
  const std::size_t dateField = line.size();
  line += date;
  line += '\t';
  line += row[ColEvent];
  if (!holiday) {
    line += '\t';
    line += row[ColInfo];
  }
  // Drops empty fields at the end, but never the two tabs before the date: a row with only the
  // surname "Berg" keeps a tab on either side of it.
  line.erase(std::max(line.find_last_not_of('\t') + 1, dateField));
  // Removes "[" and ";" from the start of the line. The tabs kept above always end this search, so
  // it finds a position.
  line.erase(0, line.find_first_not_of("[;"));
  return utf8ToCp1252(line);
}

} // namespace festorin
