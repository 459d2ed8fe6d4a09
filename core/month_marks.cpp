/*
 * Builds a month's calendar marks and its holiday list in one pass over the table. monthMarks
 * feeds the shown rows and then the parked ones to a MonthMarker, which sends each row by its
 * category to addHoliday or addPerson and gathers everything in one MonthMarks. newMonthMarks
 * redates the holidays beforehand when the year changes, because the marker reads its dates from
 * the table.
 */
#include "core/month_marks.h"

#include "core/day_number.h"
#include "core/entry_table.h"
#include "core/holiday_rows.h"
#include "core/holiday_rule.h"
#include "core/settings.h"

#include <algorithm>
#include <string_view>

namespace festorin {
namespace {

constexpr std::string_view kNoBreakBlank = "\xC2\xA0";

// The -1 for anything but two digits matches no month and fails the day range check, so a
// malformed date drops out without a test of its own.
int twoDigits(std::string_view s) {
  if (s.size() != 2 || s[0] < '0' || s[0] > '9' || s[1] < '0' || s[1] > '9')
    return -1;
  return (s[0] - '0') * 10 + (s[1] - '0');
}

class MonthMarker {
public:
  MonthMarker(const EntryTable& table, const Settings& settings, int year, int month)
      : table_(table), year_(year), month_(month), days_(daysInMonth(year, month)),
        markPersons_(settings.markBirthdays != 0), markHolidays_(settings.markHolidays != 0) {}

  void addRow(const Entry& entry) {
    // Holidays pass even when their marking is off, because the list under the calendar is filled
    // regardless.
    if (entry.category == 'F')
      addHoliday(entry);
    else if (markPersons_)
      addPerson(entry);
  }

  // Moves the result out, so this has to be the last call on a marker.
  MonthMarks take() { return std::move(result_); }

private:
  // Only day and month of the stored date count: the entry recurs every year.
  void addPerson(const Entry& entry) {
    int day = 0;
    if (entry.hasPackedDate()) {
      if (entry.month() != month_)
        return;
      day = entry.day();
    } else {
      const std::string_view date = text(entry, ColInternalDate);
      if (date.size() < 5 || twoDigits(date.substr(3, 2)) != month_)
        return;
      day = twoDigits(date.substr(0, 2));
    }
    // Drops 29 February in a year without it, as well as a day that could not be read.
    if (day < 1 || day > days_)
      return;
    std::string hint(text(entry, ColFirstName));
    hint += ' ';
    hint += text(entry, ColName);
    result_.marks.push_back({markHolidays_ ? MarkKind::Corner : MarkKind::Colour, kPersonMarkColor,
                             dayNumber(year_, month_, day), std::move(hint)});
  }

  std::string_view text(const Entry& entry, int column) const { return table_.text(entry, column); }

  void addHoliday(const Entry& entry) {
    const Row row = table_.cells(entry);
    const std::optional<int> date = evalRuleDay(row[ColName], row[ColInternalDate], year_);
    if (!date)
      return;
    // A rule whose steps leave the year still falls on its day and month in this one.
    const CivilDate falls = civilDate(*date);
    // The day can exceed the month when the rule's steps led into a leap year and gave 29
    // February.
    if (falls.month != month_ || falls.day > days_)
      return;
    insertHoliday(falls.day, row[ColFirstName]);
    if (markHolidays_)
      result_.marks.push_back({MarkKind::Colour, holidayMarkColor(row[ColEvent], kHolidayMarkColor),
                               dayNumber(year_, month_, falls.day), row[ColFirstName]});
  }

  // Before the first item of the same or a later day, so of one day the later row comes first.
  void insertHoliday(int day, const std::string& name) {
    std::vector<HolidayItem>& list = result_.holidays;
    const auto at = std::find_if(list.begin(), list.end(),
                                 [day](const HolidayItem& item) { return item.day >= day; });
    // A full list refuses a day later than all of its own; an equal or earlier one goes in and
    // pushes out the last item. With 19 items ending on day 28, day 30 is refused, while another
    // day 28 is inserted and the former last item dropped.
    if (at == list.end() && list.size() >= kHolidayListLimit)
      return;
    std::string text = std::to_string(day);
    text += '.';
    text += kNoBreakBlank;
    text += name;
    list.insert(at, {day, std::move(text)});
    if (list.size() > kHolidayListLimit)
      list.pop_back();
  }

  const EntryTable& table_;
  int year_;
  int month_;
  int days_;
  bool markPersons_;
  bool markHolidays_;
  MonthMarks result_;
};

} // namespace

MonthMarks monthMarks(const EntryTable& table, const Settings& settings, int year, int month) {
  MonthMarker marker(table, settings, year, month);
  const Grid& shown = table.visible();
  // Entries of the visible grid start at row 1, those of the parked grid at row 0.
  for (int row = 1; row <= table.visibleEntryCount(); ++row)
    marker.addRow(shown.entry(row));
  const Grid& parked = table.parked();
  for (int row = 0; row < parked.rowCount(); ++row)
    marker.addRow(parked.entry(row));
  return marker.take();
}

MonthMarks newMonthMarks(EntryTable& table, const DateFormat& format, const Settings& settings,
                         int previousYear, int year, int month) {
  if (previousYear != year)
    dateHolidays(table, format, year);
  return monthMarks(table, settings, year, month);
}

} // namespace festorin
