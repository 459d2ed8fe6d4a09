#include "core/report.h"

#include "core/date_format.h"
#include "core/day_number.h"
#include "core/entry_table.h"
#include "core/internal_date.h"
#include "core/settings.h"

#include <algorithm>
#include <cmath>

namespace festorin {
namespace {

// A row that can give lines: its day and month exist in a leap year, so it falls on a day of
// every year.
struct Candidate {
  const Row* row;
  int day;
  int month;
  int year; // of column 7; kYearlessYear for a date of every year
};

// Only the strict ten-character form "dd.MM.yyyy" counts.
bool readCandidate(const Row& row, Candidate& candidate) {
  candidate.row = &row;
  return splitStrictInternalDate(row[ColInternalDate], candidate.day, candidate.month,
                                 candidate.year) &&
         isValidDate(kYearlessYear, candidate.month, candidate.day);
}

// The day key yyyyMMdd as a number: for the years 1..9999 it orders like the eight-digit text.
int dayKey(const CivilDate& d) {
  return d.year * 10000 + d.month * 100 + d.day;
}

// The entry's day in the year, 29 February on 28 February in a year without it (dateInYear).
CivilDate occurrence(const Candidate& c, int year) {
  const bool moved = c.month == 2 && c.day == 29 && !isLeapYear(year);
  return {year, c.month, moved ? 28 : c.day};
}

// A window end far beyond the years a date can have stays on the first or last day.
int clampedDay(double day) {
  static const int kFirst = dayNumber(1, 1, 1);
  static const int kLast = dayNumber(9999, 12, 31);
  return static_cast<int>(std::clamp(std::floor(day), double(kFirst), double(kLast)));
}

void appendRelativeDayWords(std::string& text, int n) {
  switch (n) {
  case -2:
    text += "Vorgestern";
    break;
  case -1:
    text += "Gestern";
    break;
  case 1:
    text += "Morgen";
    break;
  case 2:
    text += "Übermorgen";
    break;
  default:
    text += n < 0 ? "Vor " : "In ";
    text += std::to_string(n < 0 ? -n : n);
    text += " Tagen";
  }
}

// Room for a line of usual names in one allocation.
constexpr std::size_t kUsualLineLength = 96;

class LineBuilder {
public:
  LineBuilder(int reportDate, const Settings& settings, const DateFormat& format,
              std::vector<ReportLine>& lines)
      : reportDate_(reportDate), settings_(settings), names_(format.names()),
        pattern_(format.activePattern(), format.activeSeparator()), lines_(lines) {}

  // A past or coming line.
  void addRelative(ReportLineKind kind, const Candidate& c, int year) {
    const CivilDate o = occurrence(c, year);
    const std::string& event = (*c.row)[ColEvent];
    const bool yearless = c.year == kYearlessYear;
    const bool hatForm = yearless || !event.empty();
    std::string text;
    text.reserve(kUsualLineLength);
    appendRelativeDayWords(text, dayNumber(o) - reportDate_);
    text += ", am ";
    text += pattern_.format(o, names_);
    if (kind == ReportLineKind::Past)
      text += hatForm ? ", hatte " : ", wurde ";
    else
      text += hatForm ? ", hat " : ", wird ";
    appendNames(text, c);
    text += ' ';
    if (!yearless) {
      text += std::to_string(year - c.year);
      text += '.';
    } else if (event.empty()) {
      text += "Geburtstag.";
    }
    if (!event.empty()) {
      text += event;
      text += '.';
    }
    add(kind, std::move(text));
  }

  void addGreeting(const Candidate& c, int year) {
    const std::string& event = (*c.row)[ColEvent];
    std::string text;
    text.reserve(kUsualLineLength);
    text += "Alles Gute zum ";
    if (c.year != kYearlessYear) {
      text += std::to_string(year - c.year);
      text += ". ";
    }
    text += event.empty() ? "Geburtstag" : event;
    text += ' ';
    appendNames(text, c);
    text += '!';
    add(ReportLineKind::Greeting, std::move(text));
  }

private:
  static void appendNames(std::string& text, const Candidate& c) {
    text += (*c.row)[ColFirstName];
    text += ' ';
    text += (*c.row)[ColName];
  }

  void add(ReportLineKind kind, std::string text) {
    const ReportFont& font = kind == ReportLineKind::Past       ? settings_.backFont
                             : kind == ReportLineKind::Greeting ? settings_.todayFont
                                                                : settings_.aheadFont;
    lines_.push_back({kind, std::move(text), font});
  }

  int reportDate_;
  const Settings& settings_;
  const DateNames& names_;
  DatePattern pattern_;
  std::vector<ReportLine>& lines_;
};

} // namespace

std::vector<ReportLine> reportLines(const EntryTable& table, int reportDate,
                                    const Settings& settings, const DateFormat& format,
                                    double& missedDaysLookBack) {
  const std::vector<Row>& rows = table.visible().rows();
  std::vector<const Row*> entries;
  entries.reserve(rows.size());
  for (int r = 1; r < table.newEntryRow(); ++r)
    entries.push_back(&rows[static_cast<std::size_t>(r)]);
  return reportLines(entries, reportDate, settings, format, missedDaysLookBack);
}

std::vector<ReportLine> reportLines(const std::vector<const Row*>& entries, int reportDate,
                                    const Settings& settings, const DateFormat& format,
                                    double& missedDaysLookBack) {
  std::vector<ReportLine> lines;
  if (entries.empty())
    return lines;
  if (settings.daysBack > missedDaysLookBack)
    missedDaysLookBack = settings.daysBack;
  const double lookBack = missedDaysLookBack;

  const CivilDate dateA = civilDate(clampedDay(reportDate - lookBack));
  const CivilDate dateT = civilDate(reportDate);
  const CivilDate dateB = civilDate(clampedDay(reportDate + settings.daysAhead));
  const int keyA = dayKey(dateA), keyT = dayKey(dateT), keyB = dayKey(dateB);
  const int yearA = dateA.year, yearT = dateT.year, yearB = dateB.year;

  std::vector<Candidate> candidates;
  candidates.reserve(entries.size());
  for (const Row* row : entries) {
    Candidate c;
    if ((*row)[ColCategory] != "F" && readCandidate(*row, c))
      candidates.push_back(c);
  }

  LineBuilder builder(reportDate, settings, format, lines);
  if (yearA < yearT)
    for (const Candidate& c : candidates)
      if (keyA <= dayKey(occurrence(c, yearA)))
        builder.addRelative(ReportLineKind::Past, c, yearA);
  if (keyA < keyT)
    for (const Candidate& c : candidates) {
      const int k = dayKey(occurrence(c, yearT));
      if (keyA <= k && k < keyT)
        builder.addRelative(ReportLineKind::Past, c, yearT);
    }
  for (const Candidate& c : candidates)
    if (dayKey(occurrence(c, yearT)) == keyT)
      builder.addGreeting(c, yearT);
  if (keyB > keyT)
    for (const Candidate& c : candidates) {
      const int k = dayKey(occurrence(c, yearT));
      if (keyT < k && k <= keyB)
        builder.addRelative(ReportLineKind::Coming, c, yearT);
    }
  if (yearB > yearT)
    for (const Candidate& c : candidates)
      if (dayKey(occurrence(c, yearB)) <= keyB)
        builder.addRelative(ReportLineKind::Coming, c, yearB);
  return lines;
}

} // namespace festorin
