#include "core/regional_holidays.h"

#include "core/date_format.h"
#include "core/entry_table.h"
#include "core/holiday_rows.h"
#include "core/holiday_rule.h"

#include <algorithm>
#include <array>

namespace festorin {
namespace {

constexpr FederalState kStates[] = {
    {"BW", "Baden-Württemberg"},
    {"BY", "Bayern"},
    {"BE", "Berlin"},
    {"BB", "Brandenburg"},
    {"HB", "Bremen"},
    {"HH", "Hamburg"},
    {"HE", "Hessen"},
    {"MV", "Mecklenburg-Vorpommern"},
    {"NI", "Niedersachsen"},
    {"NW", "Nordrhein-Westfalen"},
    {"RP", "Rheinland-Pfalz"},
    {"SL", "Saarland"},
    {"SN", "Sachsen"},
    {"ST", "Sachsen-Anhalt"},
    {"SH", "Schleswig-Holstein"},
    {"TH", "Thüringen"},
};

struct RegionalHoliday {
  std::string_view name;
  std::string_view rule;
  std::string_view referenceDate; // an Easter rule carries its date of 2001, as the defaults do
  std::string_view states;        // the codes of the Länder where it is a legal holiday
};

// Reformationstag and Buß- und Bettag are default rows already; Ostersonntag and Pfingstsonntag
// (Brandenburg) too.
constexpr RegionalHoliday kHolidays[] = {
    {"Hl.Drei Könige", "", "06.01.0004", "BW BY ST"},
    {"Frauentag", "", "08.03.0004", "BE MV"},
    {"Fronleichnam", "o+60", "14.06.2001", "BW BY HE NW RP SL"},
    {"Mariä Himmelfahrt", "", "15.08.0004", "SL"},
    {"Weltkindertag", "", "20.09.0004", "TH"},
    {"Allerheiligen", "", "01.11.0004", "BW BY NW RP SL"},
};

// Two years with Easter on different days: rows that fall on the same day in both fall on the
// same day in every year, whether they count from Easter or not.
constexpr std::array kCompareYears{2001, 2004};

bool holdsState(std::string_view states, std::string_view code) {
  for (std::size_t at = 0; at + 2 <= states.size(); at += 3)
    if (states.substr(at, 2) == code)
      return true;
  return false;
}

bool sameDays(std::string_view rule, std::string_view referenceDate,
              const RegionalHoliday& holiday) {
  return std::all_of(kCompareYears.begin(), kCompareYears.end(), [&](int year) {
    const auto day = evalRuleDay(rule, referenceDate, year);
    return day && day == evalRuleDay(holiday.rule, holiday.referenceDate, year);
  });
}

bool holds(const Grid& grid, int first, int end, const RegionalHoliday& holiday) {
  for (int row = first; row < end; ++row) {
    if (grid.cell(ColCategory, row) != "F")
      continue;
    if (grid.cell(ColFirstName, row) == holiday.name ||
        sameDays(grid.cell(ColName, row), grid.cell(ColInternalDate, row), holiday))
      return true;
  }
  return false;
}

bool tableHolds(const EntryTable& table, const RegionalHoliday& holiday) {
  return holds(table.visible(), 1, table.newEntryRow(), holiday) ||
         holds(table.parked(), 0, table.parked().rowCount(), holiday);
}

} // namespace

std::span<const FederalState> federalStates() {
  return kStates;
}

const FederalState* findFederalState(std::string_view code) {
  for (const FederalState& state : kStates)
    if (state.code == code)
      return &state;
  return nullptr;
}

int addRegionalHolidays(EntryTable& table, const DateFormat& format, std::string_view code) {
  if (!findFederalState(code))
    return 0;
  int added = 0;
  for (const RegionalHoliday& holiday : kHolidays) {
    if (!holdsState(holiday.states, code) || tableHolds(table, holiday))
      continue;
    table.appendEntry(holidayRow(holiday.name, holiday.rule, holiday.referenceDate, format));
    ++added;
  }
  return added;
}

} // namespace festorin
