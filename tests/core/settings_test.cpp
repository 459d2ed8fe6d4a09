/*
 * Checks how option lines become Settings and how Settings become option lines again.
 * applyOptionLine takes one line at a time and changes the Settings and the DateFormat it is
 * given; optionLines builds the lines a save writes from the same two objects. The user's date
 * format is kept in the DateFormat, not in Settings, so a test that reads such a line needs a
 * DateFormat of its own. Positions in the written list matter too, because several tests address
 * lines by index and the first one compares whole bytes.
 */
#include "core/settings.h"

#include "core/clock.h"
#include "core/cp1252.h"
#include "core/date_format.h"
#include "core/day_number.h"
#include "tests/core/test_date_names.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>

using namespace festorin;

namespace {

// Binary mode keeps the CR LF line ends as stored, which the byte comparison needs. Without
// FESTORIN_SOURCE_DIR the path starts at the current folder, so the test must then run from the
// source root. A file that cannot be opened fails the test but still returns, with an empty
// string.
std::string readFixture(const std::string& name) {
  const char* root = std::getenv("FESTORIN_SOURCE_DIR");
  std::ifstream in(std::string(root ? root : ".") + "/tests/data/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  return {std::istreambuf_iterator<char>(in), {}};
}

// The option lines as a save puts them into the file.
std::string fileBytes(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines)
    text += line + "\r\n";
  // The strings here are UTF-8 and the file is Windows-1252: the "ü" of "ZurückTage" shrinks from
  // two bytes to one.
  return utf8ToCp1252(text);
}

// GoogleTest builds a new fixture for each test, so a change to format in one test does not reach
// the next.
class SettingsTest : public ::testing::Test {
protected:
  SettingsTest() { format.initDateFormat("dd.MM.yy", "."); }

  // Starts from the initial settings and ignores whether a line was recognised.
  Settings read(std::initializer_list<std::string_view> lines) {
    Settings settings;
    for (std::string_view line : lines)
      applyOptionLine(line, settings, format);
    return settings;
  }

  // Must stay declared before format: members are initialised in declaration order, and format is
  // constructed with this clock. The fixed day keeps results independent of today's date.
  FixedClock clock{double(dayNumber(2001, 6, 1))};
  DateFormat format{clock, germanDateNames()};
};

} // namespace

// Changing a default, the order of the lines or their padding breaks this comparison and changes
// what a first save writes.
TEST_F(SettingsTest, FirstSaveWritesTheInitialOptionLines) {
  EXPECT_EQ(fileBytes(optionLines(Settings{}, format)), readFixture("default_option_lines.ini"));
}

// A refused value leaves the setting as it was, so a case can put a valid line before bad ones and
// expect the valid one to survive. "$" introduces hexadecimal: $1E is 1 * 16 + 14 = 30. Leading
// blanks are accepted before a number, trailing ones are not, and 2147483648 is one more than a
// signed 32-bit number holds. An empty text value is applied: "UserRun=" after a command clears
// it.
TEST_F(SettingsTest, ReadingChecksEachValue) {
  using Change = std::function<void(Settings&)>;
  struct Case {
    std::vector<std::string_view> lines;
    // Left empty when no line of the case may change anything; the loop tests for that before
    // calling it.
    Change expected; // applied to the initial settings
  } cases[] = {
      {{"VorausTage=45"}, [](Settings& s) { s.daysAhead = 45; }},
      {{"ZurückTage=$1E"}, [](Settings& s) { s.daysBack = 30; }},
      {{"ZurückTage=-3"}, [](Settings& s) { s.daysBack = -3; }},
      {{"VorausTage=abc", "VorausTage=", "VorausTage=2147483648", "VorausTage=7 "}, {}},
      {{"AutoEnde=1", "AutoEnde=256"}, {}}, // only the lowest byte counts
      {{"ImmerOben=-1"}, [](Settings& s) { s.stayOnTop = 255; }},
      {{"GebMark=2"}, [](Settings& s) { s.markBirthdays = 2; }},
      {{"EinmalTgl=1", "Profile1=1", "FeiertagMark=0", "CalSetTab=0"},
       [](Settings& s) {
         s.oncePerDay = 1;
         s.keepInProfile = 1;
         s.markHolidays = 0;
         s.calendarSetsRowDate = 0;
       }},
      {{"VorausFont=  12"}, [](Settings& s) { s.aheadFont.size = 12; }},
      {{"ZurückFont=xx12       255   1Times"}, {}},
      {{"EreignFont=  11       255   1Times"},
       [](Settings& s) {
         // Size, colour and style are padded numbers, and the name follows the style without a
         // separator. In the case before, "xx12" is no size, and the whole line is dropped, not
         // just that field.
         s.todayFont = {11, 255, 1, "Times"};
       }},
      {{"KalEndColor=$FF00", "KalGebColor=-2147483635", "KalFeiertagColor=0"},
       [](Settings& s) {
         s.weekendColour = 0xFF00;
         s.birthdayMarkColour = -2147483635;
         s.holidayColour = 0;
       }},
      {{"SpBreite=          80         120"},
       [](Settings& s) {
         s.columnWidths[0] = 80;
         s.columnWidths[1] = 120;
       }},
      // Each field converts on its own; one that fails keeps its width.
      {{"SpBreite=          80      12 456          90         -10"},
       [](Settings& s) {
         // Fields are cut every 12 characters, not at blanks. The second is "      12 456", which
         // is no number, so width 1 keeps its default and 90 still lands in width 2.
         s.columnWidths[0] = 80;
         s.columnWidths[2] = 90;
         s.columnWidths[3] = -10;
       }},
      {{"FormPos=         100         200         800         600          77"},
       [](Settings& s) {
         // Four numbers make a placement; the fifth field, 77, is ignored.
         s.windowPlacement = {100, 200, 800, 600};
       }},
      {{"UserWeekDay=2", "UserMinDays=4"},
       [](Settings& s) {
         s.firstWeekday = 2;
         s.firstWeekMinDays = 4;
       }},
      {{"UserWeekDay=0", "UserWeekDay=8", "UserMinDays=0", "UserMinDays=8", "UserMinDays=x"}, {}},
      {{"UserWeekDay=7", "UserWeekDay=9"}, [](Settings& s) { s.firstWeekday = 7; }},
      {{"UserRunDelay=5", "UserRunDelay=0", "UserRunDelay=601"},
       [](Settings& s) { s.postStartDelay = 5; }},
      {{"UserRunDelay=600"}, [](Settings& s) { s.postStartDelay = 600; }},
      {{"UserRun= /usr/bin/xclock -digital "},
       [](Settings& s) { s.postStartCommand = " /usr/bin/xclock -digital "; }},
      {{"UserRun=/usr/bin/xclock", "UserRun="}, {}},
      // The last valid line of a key counts.
      {{"KalEndColor=1", "KalEndColor=2", "KalEndColor=zz"},
       [](Settings& s) { s.weekendColour = 2; }},
      {{"Benachrichtigung=0"}, [](Settings& s) { s.notifyAtStart = 0; }},
      {{"Bundesland=BY"}, [](Settings& s) { s.holidayRegion = "BY"; }},
      {{"Bundesland=BY", "Bundesland="}, {}},
      {{"Bundesland=by", "Bundesland=XX", "Bundesland=BY "}, {}},
      // Keys are case-sensitive and include their "=".
      {{"autoende=1", "AutoEnde 1", "endWhenEmpty", "=1", " AutoEnde=1"}, {}},
  };
  // The cases share the fixture's format, which is harmless only while none of them contains a
  // "UserDateFormat=" line.
  for (const auto& c : cases) {
    Settings settings;
    for (std::string_view line : c.lines)
      applyOptionLine(line, settings, format);
    Settings expected;
    if (c.expected)
      c.expected(expected);
    EXPECT_EQ(settings, expected) << c.lines.front();
  }
}

// The result says whether the key is known, not whether the value was accepted: "UserRunDelay=abc"
// gives true although the delay stays unchanged. "postStartDelay" is a field's name, not a key.
TEST_F(SettingsTest, TellsWhetherALineNamedAKey) {
  Settings settings;
  EXPECT_TRUE(applyOptionLine("UserRunDelay=abc", settings, format));
  EXPECT_TRUE(applyOptionLine("UserRun=", settings, format));
  EXPECT_FALSE(applyOptionLine("ProgID=Festorin1.10", settings, format));
  EXPECT_FALSE(applyOptionLine("ProgLoc=/opt/festorin/festorin", settings, format));
  EXPECT_FALSE(applyOptionLine("postStartDelay", settings, format));
}

// The limit counts characters, not bytes, and leaves out the key. 255 times "ü" is 510 bytes of
// UTF-8; a cut at 255 bytes would split a character in the middle.
TEST_F(SettingsTest, ValuesAreCutAt255Characters) {
  const std::string ascii(300, 'a');
  std::string umlauts;
  for (int i = 0; i < 300; ++i)
    umlauts += "ü";
  const Settings a = read({"UserRun=" + ascii});
  EXPECT_EQ(a.postStartCommand, std::string(255, 'a'));
  const Settings b = read({"UserRun=" + umlauts});
  EXPECT_EQ(characterCount(b.postStartCommand), 255u);
  EXPECT_EQ(b.postStartCommand, umlauts.substr(0, 2 * 255));
  // A number is read from the cut value: the digit in position 256 is not part of it.
  const Settings c = read({"VorausTage=" + std::string(254, ' ') + "5" + "9"});
  // Without the cut the value would read as 59.
  EXPECT_EQ(c.daysAhead, 5);
}

TEST_F(SettingsTest, EveryValueReadsBackAsWritten) {
  Settings changed;
  changed.daysAhead = 365;
  changed.daysBack = -2;
  changed.endWhenEmpty = 1;
  changed.stayOnTop = 2;
  changed.oncePerDay = 255;
  changed.keepInProfile = 1;
  changed.markBirthdays = 0;
  changed.markHolidays = 0;
  changed.calendarSetsRowDate = 0;
  changed.aheadFont = {14, 0, FontBold, "DejaVu Sans Mono"};
  // -2147483640 has eleven characters, while a shorter colour is padded to ten, so this font
  // checks that a longer number still reads back.
  changed.backFont = {-11, -2147483640, FontItalic | FontUnderline, "Schöne Schrift"};
  // 9999 fills the four places of the size and INT32_MAX the ten of the colour. The two run
  // together as "99992147483647", so a reader cannot split them at blanks.
  changed.todayFont = {9999, INT32_MAX, 255, "Arial"};
  changed.weekendColour = INT32_MIN;
  changed.birthdayMarkColour = 0;
  changed.holidayColour = -2147483635;
  changed.columnWidths = {1, -1, INT32_MIN, INT32_MAX, 0, 300};
  changed.windowPlacement = {-20, 0, 1920, 1080};
  changed.firstWeekday = 2;
  changed.firstWeekMinDays = 4;
  changed.postStartCommand = "/usr/bin/xclock -update 1";
  changed.postStartDelay = 600;
  changed.notifyAtStart = 0;
  changed.holidayRegion = "TH";

  Settings back;
  // Each written line must also be recognised, so a key that only the writer knows fails here.
  for (const std::string& line : optionLines(changed, format))
    EXPECT_TRUE(applyOptionLine(line, back, format)) << line;
  EXPECT_EQ(back, changed);
}

TEST_F(SettingsTest, WritesWholeDaysAndOnlyTheSetCalendarValues) {
  Settings settings;
  // The day counts can hold fractions, but whole days are written: 29.6 is rounded to 30, and 1e12
  // is held at the largest 32-bit number so that the line can be read again.
  settings.daysAhead = 29.6;
  settings.daysBack = 1e12; // beyond what reads back as a number
  settings.firstWeekMinDays = 1;
  const std::vector<std::string> lines = optionLines(settings, format);
  EXPECT_EQ(lines[0], "VorausTage=30");
  EXPECT_EQ(lines[1], "ZurückTage=2147483647");
  // Stops the test before the indexes below could run past the end. The minimum days add one line
  // and push "UserRun=" from 17 to 18; the unset first weekday has no line.
  ASSERT_EQ(lines.size(), 20u);
  EXPECT_EQ(lines[17], "UserMinDays=1");
  EXPECT_EQ(lines[18], "UserRun=");
}

// Each control character becomes one blank, so "\r\n" leaves two. Written as it is, the break
// would turn "Profile1=1" into a line of its own, and the next read would take it as an option.
TEST_F(SettingsTest, LineBreaksInATextValueAreNotWritten) {
  Settings settings;
  settings.postStartCommand = "xclock\r\nProfile1=1\x1a";
  settings.aheadFont.name = "Ari\nal";
  const std::vector<std::string> lines = optionLines(settings, format);
  EXPECT_EQ(lines[9], "VorausFont=   9   8421376   0Ari al");
  EXPECT_EQ(lines[17], "UserRun=xclock  Profile1=1 ");
}

TEST_F(SettingsTest, DateFormatHasThreeStoredStates) {
  struct Case {
    std::vector<std::string_view> lines;
    std::optional<std::string> written; // the "UserDateFormat=" line, if any
    std::string activePattern;
  } cases[] = {
      {{}, std::nullopt, "dd.MM.yyyy"},                       // system pattern made four-digit
      {{"UserDateFormat="}, "UserDateFormat=", "dd.MM.yy"},   // system pattern as it is
      {{"UserDateFormat=ab"}, "UserDateFormat=", "dd.MM.yy"}, // too short: the same
      {{"UserDateFormat=yyyy-MM-dd"}, "UserDateFormat=yyyy-MM-dd", "yyyy-MM-dd"},
      {{"UserDateFormat=dd.MM.yyyy."}, "UserDateFormat=", "dd.MM.yy"}, // unusable
  };
  for (const auto& c : cases) {
    // Applying a line changes the DateFormat, so each case needs a fresh one.
    DateFormat fresh(clock, germanDateNames());
    fresh.initDateFormat("dd.MM.yy", ".");
    Settings settings;
    for (std::string_view line : c.lines)
      applyOptionLine(line, settings, fresh);
    EXPECT_EQ(fresh.activePattern(), c.activePattern);

    // Stays nullopt when no line is written. That differs from a line with an empty value: the
    // first means a four-digit year, the second the system pattern unchanged.
    std::optional<std::string> written;
    for (const std::string& line : optionLines(settings, fresh))
      if (line.starts_with("UserDateFormat="))
        written = line;
    EXPECT_EQ(written, c.written);

    // What was written restores the same state.
    DateFormat again(clock, germanDateNames());
    again.initDateFormat("dd.MM.yy", ".");
    // With nothing written, nothing is applied, since the missing line is itself one of the three
    // states.
    if (written)
      applyOptionLine(*written, settings, again);
    EXPECT_EQ(again.activePattern(), fresh.activePattern());
    EXPECT_EQ(again.userFormat(), fresh.userFormat());
    EXPECT_EQ(again.fourDigitYear(), fresh.fourDigitYear());
  }
}

TEST(SettingsPosition, NoSavedPositionAtOrBelowTheMarker) {
  Settings settings;
  EXPECT_FALSE(hasSavedPosition(settings));
  // The lowest coordinate that still counts as a position. Negative values such as -5 are valid,
  // so testing for below zero would be wrong.
  settings.windowPlacement = {kNoPosition + 1, -5, 639, 369};
  EXPECT_TRUE(hasSavedPosition(settings));
  // One coordinate at or below the marker is enough to make the whole position count as not saved.
  settings.windowPlacement[1] = INT32_MIN;
  EXPECT_FALSE(hasSavedPosition(settings));
}

// Files that older versions wrote must stay as they are while the new settings keep their
// defaults.
TEST_F(SettingsTest, NewSettingsFollowTheKnownLinesOnlyWhenSet) {
  const std::vector<std::string> known = optionLines(Settings{}, format);
  Settings settings;
  settings.notifyAtStart = 0;
  settings.holidayRegion = "NW";
  std::vector<std::string> expected = known;
  expected.insert(expected.end(), {"Benachrichtigung=0", "Bundesland=NW"});
  EXPECT_EQ(optionLines(settings, format), expected);
  settings.notifyAtStart = 2; // any set byte is on, and written as read
  // An empty region drops its line altogether, unlike an empty command, which is still written as
  // "UserRun=".
  settings.holidayRegion.clear();
  expected = known;
  expected.push_back("Benachrichtigung=2");
  EXPECT_EQ(optionLines(settings, format), expected);
}
