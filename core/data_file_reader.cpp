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
#include "core/parallel_work.h"
#include "core/settings.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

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

// A text of whole lines is cut into pieces of about this size, read by several threads at once.
constexpr std::size_t kMostPieces = 64;

// The header lines of a text: those that begin with "[".
std::vector<std::string_view> headerLines(std::string_view text) {
  std::vector<std::string_view> headers;
  for (std::size_t at = text.find('['); at != std::string_view::npos; at = text.find('[', at + 1)) {
    if (at > 0 && !isLineEnd(text[at - 1]))
      continue;
    std::size_t end = at;
    while (end < text.size() && !isLineEnd(text[end]))
      ++end;
    headers.push_back(text.substr(at, end - at));
  }
  return headers;
}

// The text cut into runs of whole lines: each cut follows a line end.
std::vector<std::string_view> cutIntoPieces(std::string_view text, std::size_t bytesPerPiece) {
  const std::size_t count = std::clamp<std::size_t>(text.size() / bytesPerPiece, 1, kMostPieces);
  std::vector<std::string_view> pieces;
  std::size_t begin = 0;
  for (std::size_t i = 1; i <= count; ++i) {
    std::size_t end = i == count ? text.size() : std::max(begin, text.size() / count * i);
    while (end < text.size() && (end == 0 || !isLineEnd(text[end - 1])))
      ++end;
    pieces.push_back(text.substr(begin, end - begin));
    begin = end;
  }
  return pieces;
}

// A cell that could not be a slice of the text, or a line of the older format, completed once
// all lines are read.
struct Later {
  std::size_t row; // counted from the piece's first entry until the pieces are joined
  int column;      // -1: the whole line in the older format
  std::size_t offset;
  std::size_t size;
  std::string_view category; // of a line in the older format
};

// A run of whole lines of the text and what reading it found.
struct Piece {
  explicit Piece(DataFileKind file) : section(file) {}

  std::string_view bytes; // its Windows-1252 bytes, until they are decoded
  std::size_t lines = 0;
  std::size_t utf8Size = 0;
  std::size_t textOffset = 0; // of its UTF-8 in the table's buffer
  std::size_t firstSlot = 0;  // of the rows it may fill, one for each line
  Section section;            // where its first line stands

  std::size_t entries = 0;
  std::size_t bytesUsed = 0;
  std::vector<Later> later;
  std::vector<std::string> errors;
  std::vector<std::string_view> options; // in the buffer
  std::optional<std::string> lastSaver;
};

// Reads the lines of one piece into its rows. Several of these run at once: they only read
// the buffer and the table, and each writes only its piece and its rows.
class PieceReader {
public:
  PieceReader(std::string_view path, const TextBuffer& texts, Piece& piece, Entry* rows)
      : path_(path), texts_(texts), piece_(piece), section_(piece.section), rows_(rows) {}

  void read() {
    DataFileLines lines(texts_.bytes(piece_.textOffset, piece_.utf8Size));
    for (std::string_view line; lines.next(line);)
      readLine(line);
  }

private:
  void readLine(std::string_view line) {
    if (isHeader(line))
      return section_.enter(line);
    if (isComment(line)) {
      // Each byte of the file is one character.
      if (section_.kind() == Section::Entries && section_.category() == "G")
        piece_.lastSaver = leftCharacters(line.substr(1), kLastSaverLength);
      return;
    }
    switch (section_.kind()) {
    case Section::Entries:
      return readEntry(line);
    case Section::Options:
      piece_.options.push_back(line);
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
        piece_.later.push_back({piece_.entries, -1, offsetOf(line), line.size(), category});
        rows_[piece_.entries++] = Entry{};
        return;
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
      piece_.errors.push_back(
          invalidDateMessage(path_, fields.firstName, fields.name, internalDate));
      return;
    }
    // A holiday's rule is tested against its date; one without a date has nothing to test.
    if (category == "F" && !internalDate.empty() &&
        !isAcceptedRule(std::string(fields.name), std::string(internalDate))) {
      piece_.errors.push_back(invalidRuleMessage(path_, fields.firstName, fields.name));
      return;
    }
    slice(entry, ColFirstName, fields.firstName);
    slice(entry, ColName, fields.name);
    slice(entry, ColEvent, fields.event);
    slice(entry, ColInfo, fields.info);
    if (!entry.hasPackedDate())
      slice(entry, ColInternalDate, internalDate);
    entry.category = category[0];
    // The shown date is made when shown.
    entry.shownDateDerived = !internalDate.empty();
    rows_[piece_.entries++] = entry;
  }

  std::size_t offsetOf(std::string_view text) const { return texts_.offsetOf(text); }

  // A field of the text in the buffer becomes the entry's cell where it stands; one too long
  // for a slice is copied later.
  void slice(Entry& entry, int column, std::string_view field) {
    if (field.empty())
      return;
    if (field.size() >= TextSlice::kLong) {
      piece_.later.push_back({piece_.entries, column, offsetOf(field), field.size(), {}});
      return;
    }
    entry.text(column) = texts_.sliceOf(offsetOf(field), field.size());
    piece_.bytesUsed += field.size();
  }

  std::string_view path_;
  const TextBuffer& texts_;
  Piece& piece_;
  Section section_;
  Entry* rows_;
};

class TextReader {
public:
  TextReader(DataFileKind file, std::string_view path, const DataTarget& target,
             const MessageSink& messages)
      : file_(file), path_(path), target_(target), messages_(messages),
        texts_(target.table.texts()) {}

  TextReadResult read(std::string bytes, std::size_t bytesToFollow, std::size_t bytesPerPiece) {
    const std::string_view text = dataFileText(bytes);
    for (std::string_view piece : cutIntoPieces(text, bytesPerPiece))
      pieces_.emplace_back(file_).bytes = piece;
    runInParallel(pieces_.size(), [this](std::size_t i) { measure(pieces_[i]); });
    const Section end = placePieces();

    // The whole text goes into the table's buffer as UTF-8 at once, and the entries' texts are
    // slices of it. The file's bytes are given back before the entries take their memory.
    // Room for the next file's text too, so that reading it need not move this one's.
    const std::size_t textAhead = lines_ >= kLinesToJudgeBy ? bytesToFollow * 5 / 4 : 0;
    texts_.reserve(texts_.size() + textSize_ + textAhead);
    char* const space = texts_.appendSpace(textSize_);
    prefaultPagesInParallel(space, textSize_);
    runInParallel(pieces_.size(), [&](std::size_t i) {
      const Piece& piece = pieces_[i];
      writeCp1252AsUtf8(piece.bytes, space + (piece.textOffset - pieces_.front().textOffset));
    });
    std::string().swap(bytes);

    readPieces(bytesToFollow, text.size());
    finish();

    TextReadResult result;
    result.holidaysFound = end.holidaysFound();
    for (const Piece& piece : pieces_)
      if (piece.lastSaver)
        result.lastSaver = *piece.lastSaver;
    if (file_ == DataFileKind::Group && !result.holidaysFound)
      addDefaultHolidays(target_.table, target_.dateFormat);
    return result;
  }

private:
  static void measure(Piece& piece) {
    piece.lines = countLines(piece.bytes);
    piece.utf8Size = utf8SizeOfCp1252(piece.bytes);
  }

  // Each piece's place in the buffer and among the rows, and the section it begins in; gives
  // the section after the last line.
  Section placePieces() {
    Section section(file_);
    std::size_t offset = texts_.size(), slot = 0;
    for (Piece& piece : pieces_) {
      piece.section = section;
      for (std::string_view header : headerLines(piece.bytes))
        section.enter(header);
      piece.textOffset = offset;
      piece.firstSlot = slot;
      offset += piece.utf8Size;
      slot += piece.lines;
    }
    textSize_ = offset - pieces_.front().textOffset;
    lines_ = slot;
    return section;
  }

  void readPieces(std::size_t bytesToFollow, std::size_t textBytes) {
    EntryTable& table = target_.table;
    // Growing the table one row at a time would move every row again and again. A large file
    // also tells how many rows a file of the next one's size brings, so that reading that one
    // need not move these rows either; the rows of a small one cost little to move. Room for a
    // quarter more costs no memory until used, one row too few moves them all.
    std::size_t rowsAhead = lines_ + kDefaultHolidayCount;
    if (lines_ >= kLinesToJudgeBy)
      rowsAhead += lines_ * bytesToFollow / textBytes * 5 / 4 + kDefaultHolidayCount;
    table.reserve(rowsAhead, 0);
    table.showDatesIn(target_.dateFormat);

    // Each piece fills rows from its first slot on; the new-entry row goes back after them.
    std::vector<Entry>& rows = table.visible().entries();
    newEntry_ = rows.back();
    rows.pop_back();
    first_ = rows.size();
    prefaultPagesInParallel(rows.data() + first_, lines_ * sizeof(Entry));
    rows.resize(first_ + lines_);
    runInParallel(pieces_.size(), [&](std::size_t i) {
      Piece& piece = pieces_[i];
      PieceReader(path_, texts_, piece, rows.data() + first_ + piece.firstSlot).read();
    });
  }

  // The pieces' rows joined up in the file's order, then what could not be done apart.
  void finish() {
    std::vector<Entry>& rows = target_.table.visible().entries();
    std::size_t next = first_, bytesUsed = 0;
    for (Piece& piece : pieces_) {
      const auto from = rows.begin() + static_cast<std::ptrdiff_t>(first_ + piece.firstSlot);
      std::copy(from, from + static_cast<std::ptrdiff_t>(piece.entries),
                rows.begin() + static_cast<std::ptrdiff_t>(next));
      for (Later& later : piece.later)
        later.row += next;
      next += piece.entries;
      bytesUsed += piece.bytesUsed;
    }
    rows.resize(next);
    rows.push_back(next == first_ ? newEntry_ : Entry{});

    for (const Piece& piece : pieces_)
      for (const std::string& error : piece.errors)
        messages_(Severity::Error, error);
    // The option lines, in the buffer still as read, go before anything is appended to it.
    for (const Piece& piece : pieces_)
      for (std::string_view option : piece.options)
        applyOptionLine(option, target_.settings, target_.dateFormat);
    target_.table.showDatesIn(target_.dateFormat);
    completeEntries();
    // Only now: with the unused text counted as waste, an edit may compact the buffer.
    texts_.discard(textSize_ - bytesUsed);
  }

  // Cells that could not be slices of the text, and the lines of the older format.
  void completeEntries() {
    Grid& grid = target_.table.visible();
    for (const Piece& piece : pieces_)
      for (const Later& later : piece.later) {
        const std::string text(texts_.bytes(later.offset, later.size));
        const int row = static_cast<int>(later.row);
        if (later.column < 0)
          grid.setRow(row, legacyFormatRow(utf8ToCp1252(text), later.category, target_.dateFormat));
        else
          grid.setCell(later.column, row, text);
      }
  }

  DataFileKind file_;
  std::string_view path_;
  const DataTarget& target_;
  const MessageSink& messages_;
  TextBuffer& texts_;
  std::vector<Piece> pieces_;
  std::size_t textSize_ = 0;
  std::size_t lines_ = 0;
  std::size_t first_ = 0; // the row of the first entry read
  Entry newEntry_;
};

} // namespace

TextReadResult readDataFileText(std::string bytes, DataFileKind kind, std::string_view path,
                                const DataTarget& target, const MessageSink& messages,
                                std::size_t bytesToFollow, std::size_t bytesPerPiece) {
  TableBatch batch(target.table);
  return TextReader(kind, path, target, messages)
      .read(std::move(bytes), bytesToFollow, bytesPerPiece);
}

std::string lastSaverOf(std::string_view bytes) {
  std::string_view line;
  DataFileLines lines(dataFileText(bytes));
  if (!lines.next(line) || !isComment(line))
    return {};
  return cp1252ToUtf8(line.substr(1, kLastSaverLength));
}

} // namespace festorin
