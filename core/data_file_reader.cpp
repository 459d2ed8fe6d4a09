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
      : file_(file), path_(path), target_(target), messages_(messages), section_(file),
        texts_(target.table.texts()) {}

  TextReadResult read(std::string bytes, std::size_t bytesToFollow) {
    EntryTable& table = target_.table;
    const std::string_view text = dataFileText(bytes);
    const std::size_t lineCount = estimatedLines(text);
    // Growing the table one row at a time would move every row again and again. A large file
    // also tells how many rows a file of the next one's size brings, so that reading that one
    // need not move these rows either; the rows of a small one cost little to move. Room for a
    // quarter more costs no memory until used, one row too few moves them all. The text buffer
    // grows only here: growing while the text is appended would double it.
    std::size_t rowsAhead = lineCount + kDefaultHolidayCount;
    const std::size_t utf8Size = utf8SizeOfCp1252(text);
    std::size_t textAhead = utf8Size;
    if (lineCount >= kLinesToJudgeBy) {
      rowsAhead += lineCount * bytesToFollow / text.size() * 5 / 4 + kDefaultHolidayCount;
      textAhead += bytesToFollow * 5 / 4;
    }
    // The whole text goes into the table's buffer as UTF-8 at once, and the entries' texts are
    // slices of it. The file's bytes are given back before the entries take their memory.
    texts_.reserve(texts_.size() + textAhead);
    regionStart_ = texts_.size();
    texts_.appendText(text, utf8Size);
    regionSize_ = texts_.size() - regionStart_;
    std::string().swap(bytes);
    table.reserve(rowsAhead, 0);
    std::vector<Entry>& rows = table.visible().entries();
    prefaultPages(rows.data() + rows.size(), lineCount * sizeof(Entry));
    table.showDatesIn(target_.dateFormat);

    // Nothing is appended to the buffer while the lines are read, which keeps them in place.
    DataFileLines lines(texts_.bytes(regionStart_, regionSize_));
    for (std::string_view line; lines.next(line);)
      readLine(line);
    completeEntries();
    texts_.discard(regionSize_ - bytesUsed_);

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
      // Each byte of the file is one character.
      if (section_.kind() == Section::Entries && section_.category() == "G")
        result_.lastSaver = leftCharacters(line.substr(1), kLastSaverLength);
      return;
    }
    switch (section_.kind()) {
    case Section::Entries:
      return readEntry(line);
    case Section::Options:
      applyOptionLine(std::string(line), target_.settings, target_.dateFormat);
      target_.table.showDatesIn(target_.dateFormat);
      return;
    case Section::Ignored:
      return;
    }
  }

  void readEntry(std::string_view line) {
    const std::string_view category = section_.category();
    // Every line a save writes holds a tab before its date field; the older format has none.
    // Each line is judged alone, so that files of both kinds of line lose neither. The older
    // format counts its fields in the file's own bytes.
    const TabFormatFields fields = tabFormatFields(line);
    if (fields.firstName.size() == line.size()) {
      const std::string bytes = utf8ToCp1252(line);
      if (isLegacyFormatLine(bytes)) {
        later_.push_back({newEntryRow(), -1, offsetOf(line), line.size(), category});
        return target_.table.appendEntry(Entry{});
      }
    }
    // The date is checked before anything is written, so a refused line leaves no trace. An
    // empty date field is an entry without a date, as the table holds them.
    const std::string_view internalDate = fields.date;
    Entry entry;
    entry.date = packedDate(internalDate);
    const bool valid = entry.hasPackedDate() ? isValidDate(entry.year(), entry.month(), entry.day())
                                             : isValidInternalDate(internalDate);
    if (!internalDate.empty() && !valid) {
      messages_(Severity::Error,
                invalidDateMessage(path_, std::string(fields.firstName), std::string(fields.name),
                                   std::string(internalDate)));
      return;
    }
    // A holiday's rule is tested against its date; one without a date has nothing to test.
    if (category == "F" && !internalDate.empty() &&
        !isAcceptedRule(std::string(fields.name), std::string(internalDate))) {
      messages_(Severity::Error,
                invalidRuleMessage(path_, std::string(fields.firstName), std::string(fields.name)));
      return;
    }
    const int row = newEntryRow();
    slice(entry, row, ColFirstName, fields.firstName);
    slice(entry, row, ColName, fields.name);
    slice(entry, row, ColEvent, fields.event);
    slice(entry, row, ColInfo, fields.info);
    if (!entry.hasPackedDate())
      slice(entry, row, ColInternalDate, internalDate);
    entry.category = category[0];
    // The shown date is made when shown.
    entry.shownDateDerived = !internalDate.empty();
    target_.table.appendEntry(entry);
  }

  int newEntryRow() const { return target_.table.newEntryRow(); }
  std::size_t offsetOf(std::string_view text) const { return texts_.offsetOf(text); }

  // A field of the text in the buffer becomes the entry's cell where it stands; one too long
  // for a slice is copied once all lines are read.
  void slice(Entry& entry, int row, int column, std::string_view field) {
    if (field.empty())
      return;
    if (field.size() >= TextSlice::kLong) {
      later_.push_back({row, column, offsetOf(field), field.size(), {}});
      return;
    }
    entry.text(column) = texts_.sliceOf(offsetOf(field), field.size());
    bytesUsed_ += field.size();
  }

  // Cells that could not be slices of the text, and the lines of the older format.
  void completeEntries() {
    Grid& grid = target_.table.visible();
    for (const Later& later : later_) {
      const std::string text(texts_.bytes(later.offset, later.size));
      if (later.column < 0)
        grid.setRow(later.row,
                    legacyFormatRow(utf8ToCp1252(text), later.category, target_.dateFormat));
      else
        grid.setCell(later.column, later.row, text);
    }
  }

  struct Later {
    int row;
    int column; // -1: the whole line in the older format
    std::size_t offset;
    std::size_t size;
    std::string_view category; // of a line in the older format
  };

  DataFileKind file_;
  std::string_view path_;
  const DataTarget& target_;
  const MessageSink& messages_;
  Section section_;
  TextBuffer& texts_;
  TextReadResult result_;
  std::size_t regionStart_ = 0;
  std::size_t regionSize_ = 0;
  std::size_t bytesUsed_ = 0;
  std::vector<Later> later_;
};

} // namespace

TextReadResult readDataFileText(std::string bytes, DataFileKind kind, std::string_view path,
                                const DataTarget& target, const MessageSink& messages,
                                std::size_t bytesToFollow) {
  TableBatch batch(target.table);
  return TextReader(kind, path, target, messages).read(std::move(bytes), bytesToFollow);
}

std::string lastSaverOf(std::string_view bytes) {
  std::string_view line;
  DataFileLines lines(dataFileText(bytes));
  if (!lines.next(line) || !isComment(line))
    return {};
  return cp1252ToUtf8(line.substr(1, kLastSaverLength));
}

} // namespace festorin
