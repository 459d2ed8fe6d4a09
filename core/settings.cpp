/*
 * Reads and writes the program's options as lines of a key followed by a value, driven by one
 * table that pairs each key with a reader and a writer. A line read goes to the entry whose key it
 * starts with, which changes the settings or the date format; writing walks the same table in
 * order and collects the values its writers return. A value that a number reader cannot convert
 * leaves the setting as it was, so the caller's objects should hold their defaults before lines
 * are applied.
 */
#include "core/settings.h"

#include "core/cp1252.h"
#include "core/data_file_lines.h"
#include "core/date_format.h"
#include "core/number_text.h"
#include "core/regional_holidays.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace festorin {
namespace {

// Counted in characters after the key. For the options made of 12-character fields this leaves
// room for 21 whole fields (252 characters).
constexpr std::size_t kValueLength = 255;
constexpr std::size_t kFieldWidth = 12;

using Reader = void (*)(std::string_view value, Settings&, DateFormat&);
// No value means no line.
using Writer = std::optional<std::string> (*)(const Settings&, const DateFormat&);

// The key includes its "=", so "UserRun=" does not match a line that starts with "UserRunDelay=".
struct Option {
  std::string_view key;
  Reader read;
  Writer write;
};

// Days are held with a fraction but stored whole, within the range a number reads back in.
template <auto M> void readDays(std::string_view v, Settings& s, DateFormat&) {
  if (const auto n = parseNumber(v))
    s.*M = *n;
}
template <auto M> std::optional<std::string> writeDays(const Settings& s, const DateFormat&) {
  // Halves round away from zero, so 2.5 is stored as 3. The clamp has to come before the cast,
  // because converting a double outside the int32 range is undefined.
  const double days = std::clamp(std::round(s.*M), -2147483648.0, 2147483647.0);
  return std::to_string(static_cast<std::int32_t>(days));
}

template <auto M> void readFlag(std::string_view v, Settings& s, DateFormat&) {
  // Flags are not checked for 0 or 1: the cast keeps the low eight bits, so 2 stays 2 and 256
  // becomes 0.
  if (const auto n = parseNumber(v))
    s.*M = static_cast<std::uint8_t>(*n);
}

template <auto M> void readFont(std::string_view v, Settings& s, DateFormat&) {
  readReportFontText(v, s.*M);
}
template <auto M> std::optional<std::string> writeFont(const Settings& s, const DateFormat&) {
  return reportFontText(s.*M);
}

// A number within [Low, High]; for an optional member, no line until one was taken.
template <auto M, std::int32_t Low, std::int32_t High>
void readNumber(std::string_view v, Settings& s, DateFormat&) {
  // A number outside the bounds is ignored, not moved to the nearest one: with 1 to 600, a value
  // of 601 leaves the old setting in place.
  if (const auto n = parseNumber(v); n && *n >= Low && *n <= High)
    s.*M = *n;
}
template <auto M> std::optional<std::string> writeNumber(const Settings& s, const DateFormat&) {
  const auto& value = s.*M;
  // The member's type picks the branch at compile time. It must be if constexpr, since
  // std::to_string does not accept an optional and the other branch would not compile for one.
  if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, std::optional<int>>) {
    if (!value)
      return std::nullopt;
    return std::to_string(*value);
  } else {
    // A flag byte is promoted to int here, so 1 is written as the digit and not as a character
    // code.
    return std::to_string(value);
  }
}

// Each field is 12 characters and converts on its own.
template <auto M> void readFields(std::string_view v, Settings& s, DateFormat&) {
  auto& fields = s.*M;
  for (auto& field : fields) {
    // Fields are found by position alone, without separators. A field that does not convert keeps
    // its old value, and the next one still starts 12 characters further on.
    const std::string_view text = leftCharacters(v, kFieldWidth);
    if (const auto n = parseNumber(text))
      field = *n;
    // Steps by the bytes of the text just cut, not by 12, because the width counts characters. At
    // the end of the value the cut is shorter, so the prefix never exceeds what is left.
    v.remove_prefix(text.size());
  }
}
template <auto M> std::optional<std::string> writeFields(const Settings& s, const DateFormat&) {
  std::string out;
  for (const std::int32_t field : s.*M)
    out += rightAligned(std::to_string(field), kFieldWidth); // an int32 always fits
  return out;
}

void readText(std::string_view v, Settings& s, DateFormat&) {
  s.postStartCommand = std::string(v);
}
std::optional<std::string> writeText(const Settings& s, const DateFormat&) {
  return s.postStartCommand;
}

// The date format is the one option kept outside Settings, which is why every reader and writer
// also takes a DateFormat.
void readDateFormat(std::string_view v, Settings&, DateFormat& format) {
  format.applyUserDateFormat(v);
}
std::optional<std::string> writeDateFormat(const Settings&, const DateFormat& format) {
  return storedUserDateFormat(format);
}

// A flag that older files do not know: no line while it keeps its default.
template <auto M, std::uint8_t Default>
std::optional<std::string> writeNewFlag(const Settings& s, const DateFormat& format) {
  // A missing line changes nothing on reading, so Default must equal the value a fresh Settings
  // starts with; otherwise a flag left out here would come back different.
  if (s.*M == Default)
    return std::nullopt;
  return writeNumber<M>(s, format);
}

void readRegion(std::string_view v, Settings& s, DateFormat&) {
  // An empty value clears the region, while an unknown code leaves the previous one standing.
  if (v.empty() || findFederalState(v))
    s.holidayRegion = std::string(v);
}
std::optional<std::string> writeRegion(const Settings& s, const DateFormat&) {
  if (s.holidayRegion.empty())
    return std::nullopt;
  return s.holidayRegion;
}

// The member pointer is a template argument, so each option gets its own function instance and the
// table can hold plain function pointers.
template <auto M> constexpr Option days(std::string_view key) {
  return {key, readDays<M>, writeDays<M>};
}
template <auto M> constexpr Option flag(std::string_view key) {
  return {key, readFlag<M>, writeNumber<M>};
}
template <auto M> constexpr Option font(std::string_view key) {
  return {key, readFont<M>, writeFont<M>};
}
// The default bounds accept every int32. Bounds apply to reading only; the writer puts out
// whatever the member holds.
template <auto M, std::int32_t Low = INT32_MIN, std::int32_t High = INT32_MAX>
constexpr Option number(std::string_view key) {
  return {key, readNumber<M, Low, High>, writeNumber<M>};
}
template <auto M> constexpr Option fields(std::string_view key) {
  return {key, readFields<M>, writeFields<M>};
}

// In the order of writing.
constexpr Option kOptions[] = {
    days<&Settings::daysAhead>("VorausTage="),
    days<&Settings::daysBack>("ZurückTage="),
    flag<&Settings::endWhenEmpty>("AutoEnde="),
    flag<&Settings::stayOnTop>("ImmerOben="),
    flag<&Settings::oncePerDay>("EinmalTgl="),
    flag<&Settings::keepInProfile>("Profile1="),
    flag<&Settings::markBirthdays>("GebMark="),
    flag<&Settings::markHolidays>("FeiertagMark="),
    flag<&Settings::calendarSetsRowDate>("CalSetTab="),
    font<&Settings::aheadFont>("VorausFont="),
    font<&Settings::backFont>("ZurückFont="),
    font<&Settings::todayFont>("EreignFont="),
    number<&Settings::weekendColour>("KalEndColor="),
    number<&Settings::birthdayMarkColour>("KalGebColor="),
    number<&Settings::holidayColour>("KalFeiertagColor="),
    fields<&Settings::columnWidths>("SpBreite="),
    fields<&Settings::windowPlacement>("FormPos="),
    {"UserDateFormat=", readDateFormat, writeDateFormat},
    number<&Settings::firstWeekday, 1, 7>("UserWeekDay="),
    number<&Settings::firstWeekMinDays, 1, 7>("UserMinDays="),
    {"UserRun=", readText, writeText},
    number<&Settings::postStartDelay, 1, 600>("UserRunDelay="),
    {"Benachrichtigung=", readFlag<&Settings::notifyAtStart>,
     writeNewFlag<&Settings::notifyAtStart, 1>},
    {"Bundesland=", readRegion, writeRegion},
};

} // namespace

// True means that the key is known, even if its reader then rejected the value.
bool applyOptionLine(std::string_view line, Settings& settings, DateFormat& dateFormat) {
  for (const Option& option : kOptions) {
    if (line.starts_with(option.key)) {
      option.read(leftCharacters(line.substr(option.key.size()), kValueLength), settings,
                  dateFormat);
      return true;
    }
  }
  return false;
}

std::vector<std::string> optionLines(const Settings& settings, const DateFormat& dateFormat) {
  std::vector<std::string> lines;
  for (const Option& option : kOptions) {
    std::optional<std::string> value = option.write(settings, dateFormat);
    if (!value)
      continue;
    // A value set in the options dialog could hold what ends a line or the text on reading.
    std::replace_if(value->begin(), value->end(), endsLineOrText, ' ');
    // Each replaced character became one space, so the length is unchanged and fixed-width fields
    // still line up when read back.
    lines.push_back(std::string(option.key) + *value);
  }
  return lines;
}

} // namespace festorin
