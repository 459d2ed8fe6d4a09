#include "core/data_file_reader.h"

#include "core/cp1252.h"
#include "core/data_file_lines.h"
#include "core/date_format.h"
#include "core/entry_lines.h"
#include "core/entry_table.h"
#include "core/holiday_rows.h"
#include "core/holiday_rule.h"
#include "core/settings.h"

namespace festorin {
namespace {

constexpr std::size_t kLastSaverLength = 4000;

enum class Section { Entries, Options, Ignored };

class TextReader {
public:
  TextReader(DataFileKind kind, std::string_view path, const DataTarget& target,
             const MessageSink& messages)
      : kind_(kind), path_(path), target_(target), messages_(messages),
        ownCategory_(kind == DataFileKind::Group ? "G" : "P"), category_(ownCategory_) {}

  TextReadResult read(std::string_view bytes) {
    const std::string_view text = dataFileText(bytes);
    tabFormat_ = usesTabFormat(text);
    DataFileLines lines(text);
    std::string_view line;
    while (lines.next(line))
      readLine(line);
    if (kind_ == DataFileKind::Group && !result_.holidaysFound)
      GenFeiertage(target_.table, target_.dateFormat);
    return std::move(result_);
  }

private:
  void readLine(std::string_view line) {
    if (line.front() == '[')
      return readHeader(line);
    if (line.front() == ';') {
      if (section_ == Section::Entries && category_ == "G")
        result_.lastSaver = cp1252ToUtf8(line.substr(1, kLastSaverLength));
      return;
    }
    switch (section_) {
    case Section::Entries:
      return readEntry(line);
    case Section::Options:
      applyOptionLine(cp1252ToUtf8(line), target_.settings, target_.dateFormat);
      return;
    case Section::Ignored:
      return;
    }
  }

  void readHeader(std::string_view line) {
    section_ = Section::Entries;
    if (line == "[Festorin-Liste]") {
      category_ = ownCategory_;
    } else if (line == "[Feiertage]") {
      category_ = "F";
      result_.holidaysFound = true;
    } else if (line == "[Festorin-Option]") {
      section_ = Section::Options;
    } else {
      section_ = Section::Ignored;
    }
  }

  void readEntry(std::string_view line) {
    if (!tabFormat_)
      return target_.table.appendEntry(legacyFormatRow(line, category_, target_.dateFormat));
    Row row = tabFormatRow(line, category_);
    row[ColDate] = target_.dateFormat.InternalToDisplay(row[ColInternalDate]);
    if (row[ColDate].empty()) {
      messages_(Severity::Error,
                invalidDateMessage(path_, row[ColFirstName], row[ColName], row[ColInternalDate]));
      return;
    }
    if (category_ == "F" && !isAcceptedRule(row[ColName], row[ColInternalDate])) {
      messages_(Severity::Error, invalidRuleMessage(path_, row[ColFirstName], row[ColName]));
      return;
    }
    target_.table.appendEntry(row);
  }

  DataFileKind kind_;
  std::string_view path_;
  const DataTarget& target_;
  const MessageSink& messages_;
  const std::string_view ownCategory_;
  std::string_view category_;
  Section section_ = Section::Entries;
  bool tabFormat_ = true;
  TextReadResult result_;
};

} // namespace

TextReadResult readDataFileText(std::string_view bytes, DataFileKind kind, std::string_view path,
                                const DataTarget& target, const MessageSink& messages) {
  TableBatch batch(target.table);
  return TextReader(kind, path, target, messages).read(bytes);
}

std::string lastSaverOf(std::string_view bytes) {
  std::string_view line;
  DataFileLines lines(dataFileText(bytes));
  if (!lines.next(line) || line.front() != ';')
    return {};
  return cp1252ToUtf8(line.substr(1, kLastSaverLength));
}

} // namespace festorin
