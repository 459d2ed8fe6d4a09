#include "core/import_text.h"

#include "core/category_filter.h"
#include "core/cp1252.h"
#include "core/data_file_lines.h"
#include "core/export_text.h"
#include "core/upper_case.h"

#include <algorithm>
#include <vector>

namespace festorin {
namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

bool hasNonAscii(std::string_view text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

} // namespace

std::string importTextAsUtf8(std::string_view fileBytes) {
  fileBytes = dataFileText(fileBytes);
  if (fileBytes.starts_with(kUtf8ByteOrderMark))
    return std::string(fileBytes.substr(kUtf8ByteOrderMark.size()));
  if (hasNonAscii(fileBytes) && isValidUtf8(fileBytes))
    return std::string(fileBytes);
  return cp1252ToUtf8(fileBytes);
}

ImportResult importText(EntryTable& table, std::string_view fileBytes, CategoryView view,
                        const DateFormat& format) {
  const std::string text = importTextAsUtf8(fileBytes);
  DataFileLines lines(text);
  ImportResult result;

  // The header is the very first line: after a leading empty line it reads as empty fields.
  std::string_view header;
  if (!text.empty() && text[0] != '\r' && text[0] != '\n')
    lines.next(header);
  LineFields headerFields(header);
  for (const int column : kExportColumns) {
    const std::string expected(headerText(column, table.view()));
    if (upperCase(headerFields.next()) != upperCase(expected)) {
      result.errorLine = "1 (" + expected + ")";
      return result;
    }
  }

  const std::string category = defaultCategory(view);
  std::vector<Row> imported;
  // Growing one row at a time would move the rows read so far again and again.
  const LineEndCounts ends = countLineEnds(text);
  imported.reserve(std::max(ends.feeds, ends.returns));
  std::string_view line;
  for (int number = 2; lines.next(line); ++number) {
    LineFields fields(line);
    Row& row = imported.emplace_back();
    for (const int column : kExportColumns)
      row[column] = toStorableText(fields.next());
    row[ColCategory] = category;
    std::optional<std::string> internal = format.displayToInternal(row[ColDate]);
    if (!internal) {
      result.errorLine = std::to_string(number) + " (" + row[ColDate] + ")";
      return result;
    }
    row[ColInternalDate] = std::move(*internal);
    // The shown date always follows the internal one.
    row[ColDate] = format.internalToDisplay(row[ColInternalDate]);
  }

  {
    TableBatch batch(table);
    table.reserve(imported.size(), 0);
    for (const Row& row : imported)
      table.appendEntry(row); // the new-entry row takes the first imported line
  }
  table.setModify(true);
  result.ok = true;
  result.imported = static_cast<int>(imported.size());
  return result;
}

} // namespace festorin
