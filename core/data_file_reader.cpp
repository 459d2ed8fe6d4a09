#include "core/data_file_reader.h"

#include "core/cp1252.h"
#include "core/data_file_lines.h"
#include "core/date_format.h"
#include "core/day_number.h"
#include "core/entry_lines.h"
#include "core/entry_table.h"
#include "core/holiday_rows.h"
#include "core/holiday_rule.h"
#include "core/internal_date.h"
#include "core/memory_pages.h"
#include "core/settings.h"

#include <algorithm>
#include <utility>

namespace festorin {
namespace {

constexpr std::size_t kLastSaverLength = 4000;
constexpr std::size_t kDefaultHolidayCount = 30;
constexpr std::size_t kLinesToJudgeBy = 1000;

// The section a line stands in; lines before the first header are entries of the file's own
// category.
class Section {
public:
  enum Kind { Entries, Options, Ignored };

  explicit Section(DataFileKind file) : own_(file == DataFileKind::Group ? "G" : "P") {}

  void enter(std::string_view header) {
    kind_ = Entries;
    if (header == "[Festorin-Liste]") {
      category_ = own_;
    } else if (header == "[Feiertage]") {
      category_ = "F";
      holidaysFound_ = true;
    } else if (header == "[Festorin-Option]") {
      kind_ = Options;
    } else {
      kind_ = Ignored;
    }
  }

  Kind kind() const { return kind_; }
  // "G", "P" or "F" while in entries.
  std::string_view category() const { return category_; }
  bool holidaysFound() const { return holidaysFound_; }

private:
  std::string_view own_;
  std::string_view category_ = own_;
  Kind kind_ = Entries;
  bool holidaysFound_ = false;
};

bool isHeader(std::string_view line) {
  return line.front() == '[';
}
bool isComment(std::string_view line) {
  return line.front() == ';';
}

// The lines a text holds at most: at least one line end each but the last. The count only
// sizes the table ahead.
std::size_t estimatedLines(std::string_view text) {
  const LineEndCounts ends = countLineEnds(text);
  return std::max(ends.feeds, ends.returns) + 1;
}

class TextReader {
public:
  TextReader(DataFileKind file, std::string_view path, const DataTarget& target,
             const MessageSink& messages)
      : file_(file), path_(path), target_(target), messages_(messages), section_(file) {}

  TextReadResult read(std::string_view bytes, std::size_t bytesToFollow) {
    const std::string_view text = dataFileText(bytes);
    const std::size_t lineCount = estimatedLines(text);
    // Growing the table one row at a time would move every row again and again. A large file
    // also tells how many rows a file of the next one's size brings, so that reading that one
    // need not move these rows either; the rows of a small one cost little to move. Room for
    // a quarter more costs no memory until used, one row too few moves them all.
    std::size_t rowsAhead = lineCount + kDefaultHolidayCount;
    if (lineCount >= kLinesToJudgeBy)
      rowsAhead += lineCount * bytesToFollow / text.size() * 5 / 4 + kDefaultHolidayCount;
    std::size_t textAhead = text.size();
    if (lineCount >= kLinesToJudgeBy)
      textAhead += bytesToFollow;
    EntryTable& table = target_.table;
    table.reserve(rowsAhead, textAhead);
    std::vector<Entry>& rows = table.visible().entries();
    prefaultPages(rows.data() + rows.size(), lineCount * sizeof(Entry));
    table.showDatesIn(target_.dateFormat);

    DataFileLines lines(text);
    for (std::string_view line; lines.next(line);)
      readLine(line);
    result_.holidaysFound = section_.holidaysFound();
    if (file_ == DataFileKind::Group && !result_.holidaysFound)
      addDefaultHolidays(target_.table, target_.dateFormat);
    return std::move(result_);
  }

private:
  void readLine(std::string_view line) {
    if (isHeader(line))
      return section_.enter(line);
    if (isComment(line)) {
      if (section_.kind() == Section::Entries && section_.category() == "G")
        result_.lastSaver = cp1252ToUtf8(line.substr(1, kLastSaverLength));
      return;
    }
    switch (section_.kind()) {
    case Section::Entries:
      return readEntry(line);
    case Section::Options:
      applyOptionLine(cp1252ToUtf8(line), target_.settings, target_.dateFormat);
      target_.table.showDatesIn(target_.dateFormat);
      return;
    case Section::Ignored:
      return;
    }
  }

  void readEntry(std::string_view line) {
    const std::string_view category = section_.category();
    // Every line a save writes holds a tab before its date field; the older format has none.
    // Each line is judged alone, so that files of both kinds of line lose neither.
    const TabFormatFields fields = tabFormatFields(line);
    if (fields.firstName.size() == line.size() && isLegacyFormatLine(line))
      return target_.table.appendEntry(legacyFormatRow(line, category, target_.dateFormat));
    // The date is checked before anything is written, so a refused line leaves no trace. An
    // empty date field is an entry without a date, as the table holds them.
    assignCp1252ToUtf8(internalDate_, fields.date);
    Entry entry;
    entry.date = packedDate(internalDate_);
    const bool valid = entry.hasPackedDate() ? isValidDate(entry.year(), entry.month(), entry.day())
                                             : isValidInternalDate(internalDate_);
    if (!internalDate_.empty() && !valid) {
      messages_(Severity::Error, invalidDateMessage(path_, cp1252ToUtf8(fields.firstName),
                                                    cp1252ToUtf8(fields.name), internalDate_));
      return;
    }
    // A holiday's rule is tested against its date; one without a date has nothing to test.
    if (category == "F" && !internalDate_.empty() &&
        !isAcceptedRule(cp1252ToUtf8(fields.name), internalDate_)) {
      messages_(Severity::Error, invalidRuleMessage(path_, cp1252ToUtf8(fields.firstName),
                                                    cp1252ToUtf8(fields.name)));
      return;
    }
    // The texts go straight into the table's buffer; the shown date is made when shown.
    TextBuffer& texts = target_.table.texts();
    entry.text(ColFirstName) = texts.appendCp1252(fields.firstName);
    entry.text(ColName) = texts.appendCp1252(fields.name);
    entry.text(ColEvent) = texts.appendCp1252(fields.event);
    entry.text(ColInfo) = texts.appendCp1252(fields.info);
    entry.category = category[0];
    if (!entry.hasPackedDate())
      entry.text(ColInternalDate) = texts.append(internalDate_);
    entry.shownDateDerived = !internalDate_.empty();
    target_.table.appendEntry(entry);
  }

  DataFileKind file_;
  std::string_view path_;
  const DataTarget& target_;
  const MessageSink& messages_;
  Section section_;
  TextReadResult result_;
  // Kept from line to line, so that its buffer serves every line.
  std::string internalDate_;
};

} // namespace

TextReadResult readDataFileText(std::string_view bytes, DataFileKind kind, std::string_view path,
                                const DataTarget& target, const MessageSink& messages,
                                std::size_t bytesToFollow) {
  TableBatch batch(target.table);
  return TextReader(kind, path, target, messages).read(bytes, bytesToFollow);
}

std::string lastSaverOf(std::string_view bytes) {
  std::string_view line;
  DataFileLines lines(dataFileText(bytes));
  if (!lines.next(line) || !isComment(line))
    return {};
  return cp1252ToUtf8(line.substr(1, kLastSaverLength));
}

} // namespace festorin
