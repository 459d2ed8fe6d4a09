/*
 * Builds holiday rows and brings their Easter dates to a given year. A row keeps the holiday's
 * name as first name, its rule as name and its reference date as internal date, and
 * updateEasterDate reads the rule and date back from those columns. Only Easter rows are
 * overwritten, so dateHolidays can run again for another year.
 */
#include "core/holiday_rows.h"

#include "core/date_format.h"
#include "core/entry_table.h"
#include "core/holiday_rule.h"
#include "core/number_text.h"

namespace festorin {
namespace {

struct DefaultHoliday {
  std::string_view name;
  std::string_view rule;
  std::string_view referenceDate; // Easter-based rows carry their date of 2001
  bool observance;                // a day of observance rather than a public holiday
};

// For rules without o, evalRuleDay counts from the day and month given here. Muttertag, 08.05.
// with /1, is the first Sunday from 8 May on: in 2024 that day is a Wednesday, which gives 12 May.
constexpr DefaultHoliday kDefaultHolidays[] = {
    {"Neujahr", "", "01.01.0004", false},           {"Valentinstag", "", "14.02.0004", true},
    {"Rosenmontag", "o-48", "26.02.2001", true},    {"Fastnacht", "o-47", "27.02.2001", true},
    {"Aschermittwoch", "o-46", "28.02.2001", true}, {"Beginn Sommerzeit", "/1", "25.03.0004", true},
    {"Palmsonntag", "o-7", "08.04.2001", true},     {"Gründonnerstag", "o-3", "12.04.2001", true},
    {"Karfreitag", "o-2", "13.04.2001", false},     {"Ostern", "o", "15.04.2001", false},
    {"Ostermontag", "o+1", "16.04.2001", false},    {"Maifeiertag", "", "01.05.0004", false},
    {"Muttertag", "/1", "08.05.0004", true},        {"Himmelfahrt", "o+39", "24.05.2001", false},
    {"Pfingsten", "o+49", "03.06.2001", false},     {"Pfingstmontag", "o+50", "04.06.2001", false},
    {"Kindertag", "", "01.06.0004", true},          {"Johannistag", "", "24.06.0004", true},
    {"Tag d.Einheit", "", "03.10.0004", false},     {"Ende Sommerzeit", "/1", "25.10.0004", true},
    {"Reformationstag", "", "31.10.0004", false},   {"Buß-u.Bettag", "/4", "16.11.0004", false},
    {"Volkstrauertag", "/1", "13.11.0004", true},   {"Totensonntag", "/1", "20.11.0004", true},
    {"1.Advent", "/1", "27.11.0004", true},         {"Nikolaus", "", "06.12.0004", true},
    {"Heiligabend", "", "24.12.0004", true},        {"Weihnachten", "", "25.12.0004", false},
    {"Weihnachten", "", "26.12.0004", false},       {"Silvester", "", "31.12.0004", true},
};

void updateEasterDate(Grid& grid, int row, const DateFormat& format, int year) {
  // Other rules count from the stored date, so writing the result back would shift them: with
  // 12.05. in place of 08.05., Muttertag of 2025 would come out as 18 May instead of 11 May. An
  // Easter rule ignores the stored date.
  if (grid.cell(ColCategory, row) != "F" || !isEasterRule(grid.cell(ColName, row)))
    return;
  auto date = evaluateRule(grid.cell(ColName, row), grid.cell(ColInternalDate, row), year);
  if (!date)
    return;
  // Must come before the next line, which moves the text out of date.
  grid.setCell(ColDate, row, format.internalToDisplay(*date));
  grid.setCell(ColInternalDate, row, std::move(*date));
}

} // namespace

Row holidayRow(std::string_view name, std::string_view rule, std::string_view referenceDate,
               const DateFormat& format) {
  Row row;
  row[ColFirstName] = name;
  row[ColName] = rule;
  row[ColInternalDate] = referenceDate;
  row[ColDate] = format.internalToDisplay(referenceDate);
  row[ColCategory] = "F";
  return row;
}

void addDefaultHolidays(EntryTable& table, const DateFormat& format) {
  for (const DefaultHoliday& holiday : kDefaultHolidays) {
    Row row = holidayRow(holiday.name, holiday.rule, holiday.referenceDate, format);
    // Only observances get a colour here; holidayMarkColor uses the settings' colour where the
    // cell holds no number.
    if (holiday.observance)
      row[ColEvent] = kObservanceColor;
    table.appendEntry(row);
  }
}

void dateHolidays(EntryTable& table, const DateFormat& format, int year) {
  Grid& shown = table.visible();
  // Entries start at row 1 here, so the last one is row visibleEntryCount itself; parked rows
  // start at 0.
  for (int row = 1; row <= table.visibleEntryCount(); ++row)
    updateEasterDate(shown, row, format, year);
  Grid& parked = table.parked();
  for (int row = 0; row < parked.rowCount(); ++row)
    updateEasterDate(parked, row, format, year);
}

std::int32_t holidayMarkColor(std::string_view colorCell, std::int32_t holidayColor) {
  return parseNumber(colorCell).value_or(holidayColor);
}

} // namespace festorin
