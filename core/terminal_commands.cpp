/*
 * Carries out the command line's action and returns the exit status. Information commands answer
 * from fixed texts or the parser's error. Data commands read both files into the caller's table,
 * pick entries by view, gather the whole output in one string and write it last. Messages take the
 * other stream, so output that is redirected holds results alone.
 */
#include "core/terminal_commands.h"

#include "core/category_filter.h"
#include "core/clock.h"
#include "core/command_line.h"
#include "core/data_files.h"
#include "core/date_format.h"
#include "core/day_number.h"
#include "core/entry_table.h"
#include "core/holiday_list.h"
#include "core/regional_settings.h"
#include "core/report.h"
#include "core/settings.h"
#include "core/sort_order.h"
#include "core/start_context.h"

#include <ostream>

namespace festorin {
namespace {

// A message box's text as terminal lines.
std::string terminalText(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Drops a carriage return only in front of a line feed; one that stands alone stays.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
      continue;
    out += text[i];
  }
  out += '\n';
  return out;
}

} // namespace

int runInformationCommand(const CommandLine& line, std::ostream& out, std::ostream& err) {
  switch (line.action) {
  case CommandAction::Help:
    out << helpText();
    return kExitDone;
  case CommandAction::Version:
    out << versionText();
    return kExitDone;
  default:
    // Reached by any action other than the two above, so the caller must pick out the data
    // commands first.
    err << "festorin: " << line.error << "\n" << usageText();
    return kExitWrongUsage;
  }
}

int runDataCommand(const CommandLine& line, const StartInputs& inputs,
                   const RegionalSettings& regional, const Clock& clock, EntryTable& table,
                   std::ostream& out, std::ostream& err, const CalendarWriter& writeCalendar) {
  // The order counts: the context and the date format go into the reader, and the report uses the
  // settings and the missed days only after both files are read.
  const StartContext context = makeStartContext(inputs);
  DateFormat format(clock, regional.names);
  format.initDateFormat(regional.shortDatePattern, regional.dateSeparator);
  Settings settings;
  DataFiles files(table, settings, format, context, clock,
                  [&err](Severity, const std::string& text) { err << terminalText(text); },
                  {.readOnly = true, .retry = {}});
  try {
    // Other exceptions than this failure pass through to the caller. Nothing has been written to
    // `out` by then.
    files.readBothFiles();
  } catch (const DataFileFailure& failure) {
    err << terminalText(failure.what());
    return kExitFailure;
  }

  std::string text;
  if (line.action == CommandAction::Holidays) {
    // Without a year on the command line the clock's current year is taken.
    const int year = line.year.value_or(civilDate(clock.today()).year);
    for (const std::string& holiday : holidayList(table, format, year))
      text += holiday + "\n";
  } else if (line.action == CommandAction::Calendar) {
    // Every person's entry, in the order of the view Alles, then the holidays.
    std::vector<const Entry*> entries = viewEntries(table, CategoryView::All);
    const std::vector<const Entry*> holidays = viewEntries(table, CategoryView::Holidays);
    entries.insert(entries.end(), holidays.begin(), holidays.end());
    text = writeCalendar(calendarEvents(table, entries, civilDate(clock.today()).year,
                                        line.years.value_or(kDefaultHolidayYears)));
  } else {
    // The entries of the view Alles in month order, as a start shows them; a report needs each
    // one's place only, not a grid rearranged to show it.
    const std::vector<const Entry*> entries = viewEntries(table, CategoryView::All);
    const int date = line.date ? dayNumber(*line.date) : clock.today();
    double lookBack = files.missedDays();
    for (const ReportLine& reportLine :
         reportLines(table, entries, SortOrder::byMonth(), date, settings, format, lookBack))
      text += reportLine.text + "\n";
  }
  // The status does not tell whether the stream took the text; that is for the caller to ask the
  // stream.
  out << text;
  return kExitDone;
}

} // namespace festorin
