/*
 * Checks exported calendar text by reading it back with libical. The fixture fills a table from
 * rows, turns the viewed entries into events and writes them as text; readBack parses that into
 * events keyed by UID, and daysIn expands a recurrence into the days of one year. The tests then
 * compare dates, rules or UIDs. The last one also takes UIDs straight from the events, without
 * going through the text.
 */
#include "platform/icalendar_text.h"

#include "core/calendar_events.h"
#include "core/category_filter.h"
#include "tests/core/test_date_format.h"
#include "tests/core/test_rows.h"

#include <gtest/gtest.h>
#include <libical/ical.h>

#include <map>
#include <memory>
#include <set>

using namespace festorin;

namespace {

// An empty event leaves the entry worded as a birthday ("Geburtstag"); a text such as
// "Hochzeitstag" takes its place in the summary.
Row person(std::string first, std::string name, std::string internal, std::string event = {}) {
  Row r = test::entry(std::move(first), "G", std::move(internal), std::move(name));
  r[ColEvent] = std::move(event);
  return r;
}

Row holiday(std::string name, std::string rule, std::string reference) {
  return test::entry(std::move(name), "F", std::move(reference), std::move(rule));
}

struct ReadEvent {
  std::string summary;
  std::string start; // yyyymmdd
  // The day after the last one: an event on 12 August 1964 has 19640813 here.
  std::string end;
  std::string rule; // RRULE as text, empty for none
  bool allDay = false;
  bool transparent = false;
};

using Calendar = std::unique_ptr<icalcomponent, decltype(&icalcomponent_free)>;

std::string dateText(icaltimetype t) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02d%02d", t.year % 10000, t.month % 100, t.day % 100);
  return text;
}

// The file as a calendar program reads it: every event by its UID, which must be unique.
std::map<std::string, ReadEvent> readBack(const std::string& text) {
  Calendar calendar(icalparser_parse_string(text.c_str()), icalcomponent_free);
  EXPECT_TRUE(calendar);
  // EXPECT_TRUE does not leave the function, and ASSERT_TRUE cannot be used in one that returns a
  // value.
  if (!calendar)
    return {};
  EXPECT_EQ(icalcomponent_isa(calendar.get()), ICAL_VCALENDAR_COMPONENT);
  // libical adds X-LIC-ERROR properties where it could not read something.
  EXPECT_EQ(icalcomponent_count_errors(calendar.get()), 0) << text;
  EXPECT_STREQ(icalproperty_get_version(
                   icalcomponent_get_first_property(calendar.get(), ICAL_VERSION_PROPERTY)),
               "2.0");
  std::map<std::string, ReadEvent> events;
  for (icalcomponent* e = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
       e; e = icalcomponent_get_next_component(calendar.get(), ICAL_VEVENT_COMPONENT)) {
    ReadEvent event;
    event.summary = icalcomponent_get_summary(e);
    event.start = dateText(icalcomponent_get_dtstart(e));
    event.end = dateText(icalcomponent_get_dtend(e));
    event.allDay = icalcomponent_get_dtstart(e).is_date && icalcomponent_get_dtend(e).is_date;
    EXPECT_FALSE(icaltime_is_null_time(icalcomponent_get_dtstamp(e)));
    if (icalproperty* rrule = icalcomponent_get_first_property(e, ICAL_RRULE_PROPERTY)) {
      icalrecurrencetype recurrence = icalproperty_get_rrule(rrule);
      // Copied into a std::string at once, since libical keeps ownership of the returned text.
      event.rule = icalrecurrencetype_as_string(&recurrence);
    }
    event.transparent =
        icalproperty_get_transp(icalcomponent_get_first_property(e, ICAL_TRANSP_PROPERTY)) ==
        ICAL_TRANSP_TRANSPARENT;
    const std::string uid = icalcomponent_get_uid(e);
    EXPECT_TRUE(uid.ends_with("@festorin")) << uid;
    // emplace leaves an existing key alone and gives false, so a second event with the same UID is
    // reported instead of silently replacing the first.
    EXPECT_TRUE(events.emplace(uid, event).second) << "UID twice: " << uid;
  }
  return events;
}

// The days in `year` an event falls on, as its recurrence gives them.
std::vector<std::string> daysIn(const ReadEvent& event, int year) {
  icaltimetype start = icaltime_from_string(event.start.c_str());
  std::vector<std::string> days;
  if (event.rule.empty()) {
    if (start.year == year)
      days.push_back(event.start);
    return days;
  }
  icalrecurrencetype rule = icalrecurrencetype_from_string(event.rule.c_str());
  icalrecur_iterator* it = icalrecur_iterator_new(rule, start);
  // The days come in ascending order, so the loop can end at the first one past the year;
  // "FREQ=YEARLY" has no end of its own and would go on.
  for (icaltimetype t = icalrecur_iterator_next(it); !icaltime_is_null_time(t) && t.year <= year;
       t = icalrecur_iterator_next(it))
    if (t.year == year)
      days.push_back(dateText(t));
  icalrecur_iterator_free(it);
  return days;
}

struct IcalendarTest : testing::Test {
  test::GermanDates dates;
  EntryTable table;

  // years counts to each side of 2026: with 2 the moving holidays are dated for 2024 to 2028.
  std::string written(const std::vector<Row>& rows, CategoryView view, int years = 5) {
    test::fill(table, rows);
    filterView(table, view);
    return platform::icalendarText(calendarEvents(table, viewEntries(table, view), 2026, years),
                                   dates.clock.now());
  }
};

TEST_F(IcalendarTest, everyPersonIsAYearlyAllDayEventWorded) {
  const std::string text =
      written({person("Anna", "Beispiel", "12.08.1964"),
               person("Karl", "Stein", "17.08.0004", "Hochzeitstag"),
               person("Lea", "Sommer", "29.02.1976"), person("Sophie", "Schaltjahr", "29.02.0004"),
               person("Jörg, Dr.", "Müller; Söhne", "31.12.1999"), person("Ohne", "Datum", ""),
               person("Kaputt", "Datum", "31.02.1990"),
               person("Anna", "Beispiel", "12.08.1964")}, // kept twice, one event
              CategoryView::All);
  EXPECT_NE(text.find("\r\n"), std::string::npos);
  // The clock's local noon in Berlin's summer time, in UTC.
  EXPECT_NE(text.find("DTSTAMP:20010615T100000Z\r\n"), std::string::npos);
  std::map<std::string, ReadEvent> events = readBack(text);
  std::map<std::string, ReadEvent> bySummary;
  for (const auto& [uid, event] : events) {
    EXPECT_TRUE(event.allDay && event.transparent) << event.summary;
    bySummary[event.summary] = event;
  }
  // Eight rows give five events: the empty date and 31 February are left out, and the repeated row
  // adds nothing.
  ASSERT_EQ(bySummary.size(), 5u) << text;
  EXPECT_EQ(bySummary["Geburtstag Anna Beispiel"].start, "19640812");
  EXPECT_EQ(bySummary["Geburtstag Anna Beispiel"].end, "19640813");
  EXPECT_EQ(bySummary["Geburtstag Anna Beispiel"].rule, "FREQ=YEARLY");
  // Row year 0004 becomes 2000, a leap year, so 29 February remains a valid start too.
  EXPECT_EQ(bySummary["Hochzeitstag Karl Stein"].start, "20000817");
  // Comma and semicolon separate values in iCalendar text, so they have to be escaped on writing
  // to come back unchanged.
  EXPECT_EQ(bySummary["Geburtstag Jörg, Dr. Müller; Söhne"].start, "19991231");

  // 29 February falls on the last day of February: 28 in common years, 29 in leap years.
  for (const char* summary : {"Geburtstag Lea Sommer", "Geburtstag Sophie Schaltjahr"}) {
    const ReadEvent& leap = bySummary[summary];
    EXPECT_EQ(leap.start.substr(4), "0229") << summary;
    EXPECT_EQ(daysIn(leap, 2027), std::vector<std::string>{"20270228"}) << summary;
    EXPECT_EQ(daysIn(leap, 2028), std::vector<std::string>{"20280229"}) << summary;
    // 2100 is divisible by 4 but is no leap year, so the 28th is expected.
    EXPECT_EQ(daysIn(leap, 2100), std::vector<std::string>{"21000228"}) << summary;
  }
  EXPECT_EQ(daysIn(bySummary["Hochzeitstag Karl Stein"], 2031),
            std::vector<std::string>{"20310817"});
}

TEST_F(IcalendarTest, movingHolidaysAreDatedForTheYearsAroundFixedOnesRecur) {
  const std::string text =
      written({holiday("Ostern", "o", "15.04.2001"), holiday("Buß-u.Bettag", "/4", "16.11.0004"),
               holiday("Nikolaus", "", "06.12.0004"), holiday("Kaputt", "x+1", "01.01.0004")},
              CategoryView::Holidays, 2);
  std::map<std::string, std::vector<std::string>> startsOf;
  for (const auto& [uid, event] : readBack(text)) {
    if (event.summary != "Nikolaus") {
      EXPECT_EQ(event.rule, "") << event.summary;
    }
    startsOf[event.summary].push_back(event.start);
  }
  // readBack orders events by UID, so the dates need sorting first; as yyyymmdd they sort
  // correctly as plain text.
  std::sort(startsOf["Ostern"].begin(), startsOf["Ostern"].end());
  EXPECT_EQ(startsOf["Ostern"],
            (std::vector<std::string>{"20240331", "20250420", "20260405", "20270328", "20280416"}));
  EXPECT_EQ(startsOf["Buß-u.Bettag"].size(), 5u);
  EXPECT_EQ(startsOf["Nikolaus"], std::vector<std::string>{"20001206"});
  EXPECT_EQ(startsOf.count("Kaputt"), 0u);
}

TEST_F(IcalendarTest, uidsStayTheSameInEveryExportAndDifferPerEntry) {
  // Each further row differs from the first in one thing: the year, the event or the kind.
  const std::vector<Row> rows = {person("Anna", "Beispiel", "12.08.1964"),
                                 person("Anna", "Beispiel", "12.08.1965"),
                                 person("Anna", "Beispiel", "12.08.1964", "Hochzeitstag"),
                                 test::entry("Anna", "P", "12.08.1964", "Beispiel")};
  std::set<std::string> first;
  for (const auto& [uid, event] : readBack(written(rows, CategoryView::All)))
    first.insert(uid);
  EXPECT_EQ(first.size(), 4u);

  // The same entries in reverse order, around another year and with a shorter range. Calendar
  // programs recognise an event by its UID, so a changed one would show up as a duplicate after
  // importing again.
  EntryTable other;
  test::fill(other, {rows[3], rows[2], rows[1], rows[0]});
  std::set<std::string> second;
  for (const CalendarEvent& event :
       calendarEvents(other, viewEntries(other, CategoryView::All), 2030, 1))
    second.insert(event.uid);
  EXPECT_EQ(first, second);
}

} // namespace
