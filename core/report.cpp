#include "core/report.h"

#include "core/date_format.h"
#include "core/day_number.h"
#include "core/entry_table.h"
#include "core/internal_date.h"
#include "core/parallel_work.h"
#include "core/settings.h"
#include "core/sort_order.h"

#include <algorithm>
#include <cmath>

namespace festorin {
namespace {

// A row that can give lines: its day and month exist in a leap year, so it falls on a day of
// every year.
struct Candidate {
  const Entry* entry;
  int day;
  int month;
  int year;     // of column 7; kYearlessYear for a date of every year
  int position; // in the order of the lines
};

// Only the strict ten-character form "dd.MM.yyyy" counts.
bool readCandidate(const Entry& entry, Candidate& candidate) {
  candidate.entry = &entry;
  if (!entry.hasPackedDate())
    return false;
  candidate.day = entry.day();
  candidate.month = entry.month();
  candidate.year = entry.year();
  return isValidDate(kYearlessYear, candidate.month, candidate.day);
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

// The days from A (the look-back's start) over T (the report date) to B (the look-ahead's end),
// as day keys, and which part of the report a candidate's day falls into.
struct ReportWindow {
  ReportWindow(int reportDate, double lookBack, double daysAhead)
      : dateA(civilDate(clampedDay(reportDate - lookBack))), dateT(civilDate(reportDate)),
        dateB(civilDate(clampedDay(reportDate + daysAhead))), keyA(dayKey(dateA)),
        keyT(dayKey(dateT)), keyB(dayKey(dateB)) {}

  bool pastInYearA(const Candidate& c) const {
    return dateA.year < dateT.year && keyA <= dayKey(occurrence(c, dateA.year));
  }
  bool pastInYearT(const Candidate& c) const {
    const int k = dayKey(occurrence(c, dateT.year));
    return keyA < keyT && keyA <= k && k < keyT;
  }
  bool onReportDate(const Candidate& c) const { return dayKey(occurrence(c, dateT.year)) == keyT; }
  bool comingInYearT(const Candidate& c) const {
    const int k = dayKey(occurrence(c, dateT.year));
    return keyB > keyT && keyT < k && k <= keyB;
  }
  bool comingInYearB(const Candidate& c) const {
    return dateB.year > dateT.year && dayKey(occurrence(c, dateB.year)) <= keyB;
  }
  bool givesLine(const Candidate& c) const {
    return pastInYearA(c) || pastInYearT(c) || onReportDate(c) || comingInYearT(c) ||
           comingInYearB(c);
  }

  CivilDate dateA, dateT, dateB;
  int keyA, keyT, keyB;
};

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

// Makes lines; several threads may use one at once.
class LineBuilder {
public:
  LineBuilder(const TextBuffer& texts, int reportDate, const Settings& settings,
              const DateFormat& format)
      : texts_(texts), reportDate_(reportDate), settings_(settings), names_(format.names()),
        pattern_(format.activePattern(), format.activeSeparator()) {}

  ReportLine line(ReportLineKind kind, const Candidate& c, int year) const {
    return kind == ReportLineKind::Greeting ? greeting(c, year) : relative(kind, c, year);
  }

private:
  // A past or coming line.
  ReportLine relative(ReportLineKind kind, const Candidate& c, int year) const {
    const CivilDate o = occurrence(c, year);
    const std::string_view event = text(c, ColEvent);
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
    return made(kind, std::move(text));
  }

  ReportLine greeting(const Candidate& c, int year) const {
    const std::string_view event = text(c, ColEvent);
    std::string text;
    text.reserve(kUsualLineLength);
    text += "Alles Gute zum ";
    if (c.year != kYearlessYear) {
      text += std::to_string(year - c.year);
      text += ". ";
    }
    text += event.empty() ? std::string_view("Geburtstag") : event;
    text += ' ';
    appendNames(text, c);
    text += '!';
    return made(ReportLineKind::Greeting, std::move(text));
  }

  std::string_view text(const Candidate& c, int column) const {
    return texts_.view(c.entry->text(column));
  }

  void appendNames(std::string& line, const Candidate& c) const {
    line += text(c, ColFirstName);
    line += ' ';
    line += text(c, ColName);
  }

  ReportLine made(ReportLineKind kind, std::string text) const {
    const ReportFont& font = kind == ReportLineKind::Past       ? settings_.backFont
                             : kind == ReportLineKind::Greeting ? settings_.todayFont
                                                                : settings_.aheadFont;
    return {kind, std::move(text), font};
  }

  const TextBuffer& texts_;
  int reportDate_;
  const Settings& settings_;
  const DateNames& names_;
  DatePattern pattern_;
};

// Entries and lines are taken in parts of this many by several threads.
constexpr std::size_t kEntriesPerPart = 1 << 16;
constexpr std::size_t kLinesPerPart = 1 << 10;

std::size_t partsOf(std::size_t count, std::size_t perPart) {
  return (count + perPart - 1) / perPart;
}

// A line to make: the kind, the candidate and the year of its day.
struct LineToMake {
  ReportLineKind kind;
  const Candidate* candidate;
  int year;
};

} // namespace

namespace {

// order: the order of the grid the entries are to be put into; none for entries in that order.
std::vector<ReportLine> linesOf(const EntryTable& table, const std::vector<const Entry*>& entries,
                                const SortOrder* order, int reportDate, const Settings& settings,
                                const DateFormat& format, double& missedDaysLookBack) {
  std::vector<ReportLine> lines;
  if (entries.empty())
    return lines;
  if (settings.daysBack > missedDaysLookBack)
    missedDaysLookBack = settings.daysBack;
  const ReportWindow window(reportDate, missedDaysLookBack, settings.daysAhead);

  // Only the few entries that give lines are kept and put in order, read in memory order.
  std::vector<std::vector<Candidate>> found(partsOf(entries.size(), kEntriesPerPart));
  runInParallel(found.size(), [&](std::size_t part) {
    const std::size_t end = std::min(entries.size(), (part + 1) * kEntriesPerPart);
    for (std::size_t i = part * kEntriesPerPart; i < end; ++i) {
      const Entry& entry = *entries[i];
      Candidate c;
      if (entry.category != 'F' && readCandidate(entry, c) && window.givesLine(c)) {
        c.position = static_cast<int>(i);
        found[part].push_back(c);
      }
    }
  });
  std::vector<Candidate> candidates;
  for (const std::vector<Candidate>& part : found)
    candidates.insert(candidates.end(), part.begin(), part.end());
  if (order) {
    Wanted wanted(entries.size());
    for (const Candidate& c : candidates)
      wanted[static_cast<std::size_t>(c.position)] = true;
    const std::vector<int> positions = sortPositions(table, entries, *order, &wanted);
    for (Candidate& c : candidates)
      c.position = positions[static_cast<std::size_t>(c.position)];
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.position < b.position; });
  }

  std::vector<LineToMake> toMake;
  const int yearA = window.dateA.year, yearT = window.dateT.year, yearB = window.dateB.year;
  for (const Candidate& c : candidates)
    if (window.pastInYearA(c))
      toMake.push_back({ReportLineKind::Past, &c, yearA});
  for (const Candidate& c : candidates)
    if (window.pastInYearT(c))
      toMake.push_back({ReportLineKind::Past, &c, yearT});
  for (const Candidate& c : candidates)
    if (window.onReportDate(c))
      toMake.push_back({ReportLineKind::Greeting, &c, yearT});
  for (const Candidate& c : candidates)
    if (window.comingInYearT(c))
      toMake.push_back({ReportLineKind::Coming, &c, yearT});
  for (const Candidate& c : candidates)
    if (window.comingInYearB(c))
      toMake.push_back({ReportLineKind::Coming, &c, yearB});

  const LineBuilder builder(table.texts(), reportDate, settings, format);
  lines.resize(toMake.size());
  runInParallel(partsOf(toMake.size(), kLinesPerPart), [&](std::size_t part) {
    const std::size_t end = std::min(toMake.size(), (part + 1) * kLinesPerPart);
    for (std::size_t i = part * kLinesPerPart; i < end; ++i)
      lines[i] = builder.line(toMake[i].kind, *toMake[i].candidate, toMake[i].year);
  });
  return lines;
}

} // namespace

std::vector<ReportLine> reportLines(const EntryTable& table, int reportDate,
                                    const Settings& settings, const DateFormat& format,
                                    double& missedDaysLookBack) {
  const std::vector<Entry>& rows = table.visible().entries();
  std::vector<const Entry*> entries;
  entries.reserve(rows.size());
  for (int r = 1; r < table.newEntryRow(); ++r)
    entries.push_back(&rows[static_cast<std::size_t>(r)]);
  return linesOf(table, entries, nullptr, reportDate, settings, format, missedDaysLookBack);
}

std::vector<ReportLine> reportLines(const EntryTable& table,
                                    const std::vector<const Entry*>& entries, SortOrder order,
                                    int reportDate, const Settings& settings,
                                    const DateFormat& format, double& missedDaysLookBack) {
  return linesOf(table, entries, &order, reportDate, settings, format, missedDaysLookBack);
}

} // namespace festorin
