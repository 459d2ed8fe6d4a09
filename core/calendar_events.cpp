/*
 * Builds events in one pass along two paths. Persons and holidays without a rule go through
 * yearlyStart and repeat every year; a holiday with a rule is evaluated year by year into events
 * that happen once. Both paths end in the add step of calendarEvents, which drops an event whose
 * uid is already there. The uid is hashed from cell texts, so nothing has to be stored to find it
 * again.
 */
#include "core/calendar_events.h"

#include "core/holiday_rule.h"
#include "core/internal_date.h"

#include <algorithm>
#include <unordered_set>

namespace festorin {
namespace {

constexpr std::string_view kUidDomain = "@festorin";

// FNV-1a over the fields, each closed by a unit separator so that shifted texts differ.
std::string uidOf(const EntryTable& table, const Entry& entry, std::string_view suffix) {
  // The product wraps modulo 2^64, as FNV-1a needs. The displayed date and the info text are not
  // hashed, so editing them keeps the uid; other columns or another order here would change uids
  // already exported.
  std::uint64_t hash = 14695981039346656037ull;
  for (const int column : {ColCategory, ColFirstName, ColName, ColInternalDate, ColEvent}) {
    for (const char c : table.cellText(entry, column) + '\x1f') {
      // Without the cast a signed char above 127, such as an umlaut byte, would sign-extend and
      // flip the upper bits.
      hash ^= static_cast<unsigned char>(c);
      hash *= 1099511628211ull;
    }
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string uid(16, '0');
  for (int i = 15; i >= 0; --i, hash >>= 4)
    uid[static_cast<std::size_t>(i)] = kHex[hash & 15];
  return uid + std::string(suffix) + std::string(kUidDomain);
}

void appendWord(std::string& text, std::string_view word) {
  if (word.empty())
    return;
  if (!text.empty())
    text += ' ';
  text += word;
}

std::string personSummary(const EntryTable& table, const Entry& entry) {
  const std::string_view event = table.text(entry, ColEvent);
  std::string summary(event.empty() ? std::string_view("Geburtstag") : event);
  appendWord(summary, table.text(entry, ColFirstName));
  appendWord(summary, table.text(entry, ColName));
  return summary;
}

// A date of every year from its packed internal date; false when it has none that exists.
bool yearlyStart(const Entry& entry, CalendarEvent& event) {
  if (!entry.hasPackedDate())
    return false;
  // The replaced year is the one tested: a year-less 29 February passes in 2000, while 29 February
  // 2001 gives no event.
  const int year = entry.year() == kYearlessYear ? kYearlessEventYear : entry.year();
  if (!isValidDate(year, entry.month(), entry.day()))
    return false;
  event.start = {year, entry.month(), entry.day()};
  event.repeat = entry.month() == 2 && entry.day() == 29 ? CalendarEvent::Repeat::LastDayOfFebruary
                                                         : CalendarEvent::Repeat::Yearly;
  return true;
}

} // namespace

std::vector<CalendarEvent> calendarEvents(const EntryTable& table,
                                          const std::vector<const Entry*>& entries, int currentYear,
                                          int holidayYears) {
  std::vector<CalendarEvent> events;
  std::unordered_set<std::string> uids; // an entry kept twice is one event
  const auto add = [&](CalendarEvent event) {
    if (uids.insert(event.uid).second)
      events.push_back(std::move(event));
  };
  // With 2024 and 5 the range is 2019 to 2029, both included; it is cut to the years 1 to 9999.
  const int firstYear = std::max(1, currentYear - holidayYears);
  const int lastYear = std::min(9999, currentYear + holidayYears);
  for (const Entry* entry : entries) {
    CalendarEvent event;
    if (entry->category != 'F') {
      event.summary = personSummary(table, *entry);
      event.uid = uidOf(table, *entry, {});
      if (yearlyStart(*entry, event))
        add(std::move(event));
      continue;
    }
    event.summary = table.text(*entry, ColFirstName);
    const std::string rule = table.cellText(*entry, ColName);
    if (rule.empty()) {
      event.uid = uidOf(table, *entry, {});
      if (yearlyStart(*entry, event))
        add(std::move(event));
      continue;
    }
    const std::string reference = table.cellText(*entry, ColInternalDate);
    for (int year = firstYear; year <= lastYear; ++year) {
      const std::optional<int> day = evalRuleDay(rule, reference, year);
      if (!day)
        continue;
      CalendarEvent dated = event;
      // Without the year in the uid, add would keep the first year's event and drop the later ones
      // as duplicates.
      dated.uid = uidOf(table, *entry, "-" + std::to_string(year));
      dated.start = civilDate(*day);
      dated.repeat = CalendarEvent::Repeat::Once;
      add(std::move(dated));
    }
  }
  return events;
}

} // namespace festorin
