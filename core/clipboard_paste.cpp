#include "core/clipboard_paste.h"

#include "core/category_filter.h"
#include "core/cp1252.h"
#include "core/data_file_lines.h"
#include "core/holiday_rule.h"

#include <array>
#include <vector>

namespace festorin {
namespace {

constexpr int kFieldsPerRecord = 5;
// The column each field of a record goes into.
constexpr std::array<int, kFieldsPerRecord> kFieldColumns = {ColFirstName, ColName, ColDate,
                                                             ColEvent, ColInfo};
// A holiday's formula is tested against this reference date and year.
constexpr std::string_view kRuleReferenceDate = "01.06.2004";

struct Record {
  std::array<std::string, kFieldsPerRecord> fields; // as stored: long fields are empty
  std::string internalDate;
};

// The records of the text up to the first that fails its checks.
std::vector<Record> parseRecords(std::string_view text, CategoryView view,
                                 const DateFormat& format) {
  std::vector<Record> records;
  // A leading empty line is a record of empty fields; empty lines after a record are skipped.
  if (!text.empty() && (text[0] == '\r' || text[0] == '\n'))
    records.emplace_back();
  const bool holidays = view == CategoryView::Holidays;
  DataFileLines lines(text);
  std::string_view line;
  while (lines.next(line)) {
    LineFields fields(line);
    Record& record = records.emplace_back();
    // Fields missing at the line's end are empty, which passes every check.
    for (int field = 0; field < kFieldsPerRecord; ++field) {
      std::string value(fields.next());
      if (field == 1 && holidays && !isAcceptedRule(value, kRuleReferenceDate)) {
        records.pop_back();
        return records;
      }
      if (field == 2) {
        std::optional<std::string> internal = format.displayToInternal(value);
        if (!internal) {
          records.pop_back();
          return records;
        }
        record.internalDate = std::move(*internal);
        value = format.internalToDisplay(record.internalDate);
      }
      if (characterCount(value) <= kLongestPastedField)
        record.fields[field] = toStorableText(value);
    }
  }
  return records;
}

} // namespace

std::string pastedCategory(CategoryView view) {
  return nodeOfView(view) == 0 ? "G" : categoryText(view);
}

int countPasteRecords(std::string_view text, CategoryView view, const DateFormat& format) {
  return static_cast<int>(parseRecords(text, view, format).size());
}

PastedRows pasteRecords(EntryTable& table, std::string_view text, CategoryView view,
                        const DateFormat& format) {
  if (text.empty())
    return {};
  const std::vector<Record> records = parseRecords(text, view, format);
  const std::string category = pastedCategory(view);
  PastedRows pasted{static_cast<int>(records.size()), table.newEntryRow(), 0};
  {
    TableBatch batch(table); // the grid is redrawn once
    table.reserve(records.size(), 0);
    for (const Record& record : records) {
      Row row; // the new-entry row takes the first record
      for (int field = 0; field < kFieldsPerRecord; ++field)
        row[kFieldColumns[field]] = record.fields[field];
      row[ColCategory] = category;
      row[ColInternalDate] = record.internalDate;
      table.appendEntry(row);
    }
  }
  pasted.last = pasted.first + pasted.count - 1;
  table.setModify(true);
  return pasted;
}

} // namespace festorin
