#pragma once
// The reminder report: one German line for every person's date that falls into the window of
// days around the report date, past events first, then the report date's, then coming ones.

#include "core/entry_table.h"
#include "core/report_font.h"
#include "core/sort_order.h"

#include <cstdint>
#include <string>
#include <vector>

namespace festorin {

class DateFormat;
struct Settings;

enum class ReportLineKind : std::uint8_t { Past, Greeting, Coming };

struct ReportLine {
  ReportLineKind kind;
  std::string text;
  ReportFont font; // ZurückFont, todayFont or aheadFont of the settings
  friend bool operator==(const ReportLine&, const ReportLine&) = default;
};

// The report for the day number `reportDate` over the data rows of the visible grid, in their
// order; holiday rows and rows without an internal date text give no line. The effective
// look-back is the larger of ZurückTage and `missedDaysLookBack`, which keeps that value
// afterwards, so a look-back once used stays until the caller resets it. An empty table gives
// no lines and leaves the look-back alone.
std::vector<ReportLine> reportLines(const EntryTable& table, int reportDate,
                                    const Settings& settings, const DateFormat& format,
                                    double& missedDaysLookBack);

// The same over entries in any order, as viewEntries gives them, with the lines in the order
// the visible grid would hold the entries in `order`. Only the entries that give lines are put
// into that order.
std::vector<ReportLine> reportLines(const EntryTable& table,
                                    const std::vector<const Entry*>& entries, SortOrder order,
                                    int reportDate, const Settings& settings,
                                    const DateFormat& format, double& missedDaysLookBack);

} // namespace festorin
