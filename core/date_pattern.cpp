/*
 * Compiles a pattern once into a list of text and field pieces and writes dates by walking that
 * list. Reading does not use the pattern: readDateText needs just the order of the fields and the
 * separator, and takes numbers only. YearCuts works beside both, turning the pattern into a series
 * of cuts that removes the year from a finished text.
 */
#include "core/date_pattern.h"

#include "core/text_ends.h"

namespace festorin {
namespace {

char lower(char c) {
  return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Collects a date's text in a small buffer, so that it reaches the string in one piece.
class DateText {
public:
  explicit DateText(std::string& out) : out_(out) {}

  void text(std::string_view text) {
    // Waiting characters go out first to keep the order; the text then bypasses the buffer, so its
    // length is not limited by it.
    if (text.size() > sizeof buffer_ - used_) {
      flush();
      out_.append(text);
      return;
    }
    put(text.data(), text.size());
  }

  // Two digits, or without a leading zero one.
  void digits(const char* two, bool leadingZero) {
    if (sizeof buffer_ - used_ < 2)
      flush();
    // A leading zero is skipped by starting one character later: "07" gives "7", while "17" stays
    // whole.
    const bool cut = !leadingZero && two[0] == '0';
    put(two + cut, 2 - cut);
  }

  // Has to follow the last piece: no destructor does it, and whatever is still in the buffer would
  // be missing from the string.
  void flush() {
    out_.append(buffer_, used_);
    used_ = 0;
  }

private:
  // Counted in a local: a store through a char pointer may change any member, which would be
  // read and written again for every character.
  void put(const char* text, std::size_t size) {
    std::size_t used = used_;
    for (std::size_t i = 0; i < size; ++i)
      buffer_[used++] = text[i];
    used_ = used;
  }

  std::string& out_;
  char buffer_[32];
  std::size_t used_ = 0;
};

// Fills from the right and pads with zeros: 7 in two places gives "07", 4 in four gives "0004".
// Digits that do not fit are dropped at the front.
void writeDigits(char* out, int value, int count) {
  for (int i = count - 1; i >= 0; --i, value /= 10)
    out[i] = char('0' + value % 10);
}

} // namespace

DatePattern::DatePattern(std::string_view pattern, std::string_view separator)
    : yearCuts_(pattern) {
  std::size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    const char letter = lower(c);
    if (letter == 'd' || letter == 'm' || letter == 'y') {
      int run = 0;
      // A run ends after four letters and the rest starts a new field, so "ddddd" is the long
      // weekday followed by the day. The cap also keeps run - 1 inside the four-entry tables.
      while (i < pattern.size() && run < 4 && lower(pattern[i]) == letter) {
        ++run;
        ++i;
      }
      static constexpr Field kDay[] = {Field::Day, Field::Day2, Field::WeekdayShort,
                                       Field::WeekdayLong};
      static constexpr Field kMonth[] = {Field::Month, Field::Month2, Field::MonthShort,
                                         Field::MonthLong};
      const Field field = letter == 'd'   ? kDay[run - 1]
                          : letter == 'm' ? kMonth[run - 1]
                          : run <= 2      ? Field::Year2
                                          : Field::Year4;
      pieces_.push_back({field, {}});
    } else if (c == '\'' || c == '"') {
      // A quote without a partner takes the rest of the pattern as literal text, and the loop then
      // ends. Inside quotes, letters and "/" lose their meaning.
      const std::size_t close = pattern.find(c, i + 1);
      const std::size_t end = close == std::string_view::npos ? pattern.size() : close;
      addText(pattern.substr(i + 1, end - i - 1));
      i = end == pattern.size() ? end : end + 1;
    } else if (c == '/') {
      addText(separator);
      ++i;
    } else {
      // Taken byte by byte; addText joins neighbouring text, so a character of several bytes ends
      // up whole in one piece.
      addText(pattern.substr(i, 1));
      ++i;
    }
  }
}

void DatePattern::addText(std::string_view text) {
  if (text.empty())
    return;
  if (!pieces_.empty() && pieces_.back().field == Field::Text)
    pieces_.back().text += text;
  else
    pieces_.push_back({Field::Text, std::string(text)});
}

DateDigits::DateDigits(const CivilDate& date) {
  writeDigits(text, date.day, 2);
  writeDigits(text + 2, date.month, 2);
  writeDigits(text + 4, date.year, 4);
}

std::string DatePattern::format(const CivilDate& date, const DateNames& names) const {
  std::string out; // short enough for a date without names to stay inside the string
  appendTo(out, date, names);
  return out;
}

void DatePattern::appendTo(std::string& out, const CivilDate& date, const DateNames& names) const {
  appendTo(out, date, DateDigits(date), names);
}

// The digits must belong to the same date: numeric fields come from them, names from date. The
// date must be valid, because its month indexes the name tables unchecked.
void DatePattern::appendTo(std::string& out, const CivilDate& date, const DateDigits& digits,
                           const DateNames& names) const {
  const char* const day = digits.text;
  const char* const month = digits.text + 2;
  const char* const year = digits.text + 4;
  DateText text(out);
  for (const Piece& piece : pieces_) {
    switch (piece.field) {
    case Field::Text:
      text.text(piece.text);
      break;
    case Field::Day:
      text.digits(day, false);
      break;
    case Field::Day2:
      text.digits(day, true);
      break;
    case Field::WeekdayShort:
      text.text(names.shortWeekdays[dayOfWeek(dayNumber(date)) - 1]);
      break;
    case Field::WeekdayLong:
      text.text(names.longWeekdays[dayOfWeek(dayNumber(date)) - 1]);
      break;
    case Field::Month:
      text.digits(month, false);
      break;
    case Field::Month2:
      text.digits(month, true);
      break;
    case Field::MonthShort:
      text.text(names.shortMonths[date.month - 1]);
      break;
    case Field::MonthLong:
      text.text(names.longMonths[date.month - 1]);
      break;
    case Field::Year2:
      text.digits(year + 2, true);
      break;
    case Field::Year4:
      text.text(std::string_view(year, 4));
      break;
    }
  }
  text.flush();
}

std::string formatDate(std::string_view pattern, std::string_view separator, const CivilDate& date,
                       const DateNames& names) {
  return DatePattern(pattern, separator).format(date, names);
}

std::string_view separatorIn(std::string_view pattern) {
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    const bool letterOrDigit =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (!letterOrDigit)
      return firstCharacter(pattern.substr(i));
  }
  return {};
}

// The first d, m or y decides, even one in quoted text or a weekday: "dddd, MMMM d" counts as day
// first.
DateOrder dateOrderOf(std::string_view pattern) {
  for (const char c : pattern) {
    switch (lower(c)) {
    case 'd':
      return DateOrder::DayMonthYear;
    case 'y':
      return DateOrder::YearMonthDay;
    case 'm':
      return DateOrder::MonthDayYear;
    default:
      break;
    }
  }
  return DateOrder::MonthDayYear;
}

namespace {

class DateTextReader {
public:
  DateTextReader(std::string_view text, std::string_view separator)
      : text_(text), separator_(separator) {}

  // A run of digits, read while the value so far is below 1000.
  bool number(int& value, int& digits) {
    skipBlanks();
    value = 0;
    digits = 0;
    // The limit keeps the value at 9999 or below, so it cannot overflow. Of "20245" it reads 2024
    // and leaves the 5, on which the caller then fails. Leading zeros do not use up the limit but
    // are counted in digits.
    while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9' && value < 1000) {
      value = value * 10 + (text_[pos_] - '0');
      ++digits;
      ++pos_;
    }
    return digits > 0;
  }

  bool separator() {
    skipBlanks();
    if (separator_.empty() || text_.substr(pos_).substr(0, separator_.size()) != separator_)
      return false;
    pos_ += separator_.size();
    return true;
  }

  bool atEnd() {
    skipBlanks();
    return pos_ == text_.size();
  }

  std::size_t position() const { return pos_; }
  void rewind(std::size_t pos) { pos_ = pos; }

private:
  void skipBlanks() {
    while (pos_ < text_.size() && text_[pos_] == ' ')
      ++pos_;
  }

  std::string_view text_;
  std::string_view separator_;
  std::size_t pos_ = 0;
};

// Maps a one- or two-digit year into the hundred years from currentYear - 50. In 2024 the window
// starts at 1974: 74 gives 1974, while 73 gives 1973 first, which is too early, and so 2073.
int windowedYear(int written, int currentYear) {
  const int start = currentYear - 50;
  int year = written + start / 100 * 100;
  if (year < start)
    year += 100;
  return year;
}

} // namespace

std::optional<CivilDate> readDateText(std::string_view text, DateOrder order,
                                      std::string_view separator, int currentYear) {
  DateTextReader reader(text, separator);
  int n1 = 0, n2 = 0, n3 = 0, digits1 = 0, digits2 = 0, digits3 = 0;
  if (!reader.number(n1, digits1) || !reader.separator() || !reader.number(n2, digits2))
    return std::nullopt;
  const std::size_t afterTwo = reader.position();
  const bool three = reader.separator() && reader.number(n3, digits3);
  // In "17.12." the second separator is followed by no number. Going back to just after 12 lets
  // the next call accept it as an optional closing separator, which is also allowed after three
  // numbers.
  if (!three)
    reader.rewind(afterTwo);
  reader.separator();
  if (!reader.atEnd())
    return std::nullopt;

  CivilDate date;
  if (three) {
    int yearDigits = 0;
    switch (order) {
    case DateOrder::DayMonthYear:
      date = {n3, n2, n1};
      yearDigits = digits3;
      break;
    case DateOrder::MonthDayYear:
      date = {n3, n1, n2};
      yearDigits = digits3;
      break;
    case DateOrder::YearMonthDay:
      date = {n1, n2, n3};
      yearDigits = digits1;
      break;
    }
    // The digits written decide, not the value: "24" is windowed, "0024" stays the year 24.
    if (yearDigits <= 2)
      date.year = windowedYear(date.year, currentYear);
  } else if (order == DateOrder::DayMonthYear) {
    date = {currentYear, n2, n1};
  } else {
    date = {currentYear, n1, n2};
  }
  // With the current year filled in, "29.2" is refused unless that year is a leap year.
  if (!isValidDate(date.year, date.month, date.day))
    return std::nullopt;
  return date;
}

YearCuts::YearCuts(std::string_view pattern) {
  auto hasYear = [](std::string_view p) { return p.find_first_of("yY") != std::string_view::npos; };
  // Characters are cut from the back unless the year stands at the very front, until no year
  // letter is left. yyyy-MM-dd gives four cuts at the front, dd.MM.yyyy four at the back, which
  // leaves "17.12." with its closing separator, the mark of a missing year for internalOf.
  while (hasYear(pattern)) {
    const bool front = lower(pattern.front()) == 'y';
    fromFront_.push_back(front);
    if (front)
      pattern.remove_prefix(firstCharacter(pattern).size());
    else
      pattern.remove_suffix(lastCharacter(pattern).size());
  }
}

// Fits only text written with the same pattern, since the cuts are counted in the pattern's
// characters. The result is a view into text and lives no longer than it.
std::string_view YearCuts::apply(std::string_view text) const {
  for (const bool front : fromFront_) {
    if (front)
      text.remove_prefix(firstCharacter(text).size());
    else
      text.remove_suffix(lastCharacter(text).size());
  }
  return text;
}

std::string stripYear(std::string_view pattern, std::string_view text) {
  return std::string(YearCuts(pattern).apply(text));
}

} // namespace festorin
