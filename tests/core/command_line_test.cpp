/*
 * Runs a table of argument lists through parseCommandLine and compares every field of the result.
 * Each case names the expected action and the values that should come with it; fields a case
 * leaves out must come back empty or unset. An error text is expected for Usage and for no other
 * action.
 */
#include "core/command_line.h"

#include <gtest/gtest.h>

using namespace festorin;

namespace {

struct Case {
  std::vector<std::string_view> arguments;
  CommandAction action;
  std::string firstParameter = {};
  std::optional<CivilDate> date = {};
  std::optional<int> year = {};
  // Optional, because 0 is a valid number of years: --years=0 must differ from an option not
  // given.
  std::optional<int> years = {};
  std::string folder = {};
};

TEST(CommandLine, Parses) {
  using A = CommandAction;
  const CivilDate jan3{2002, 1, 3};
  // The first argument mostly decides: an unknown one opens the window and the rest is ignored,
  // apart from --folder, while an unknown one after a command is a usage error. Values follow as
  // the next argument or after "=", and options may come before their command. Limits are tested
  // on both sides: holiday years 1 to 9999, --years 0 to 100. Dates must be real and in
  // year-month-day form, so 2004-02-29 passes and 2001-02-29 does not.
  const Case cases[] = {
      {{}, A::Window},
      {{"?"}, A::Window, "?"},
      {{"/?"}, A::Window, "/?"},
      {{"-?", "--bogus"}, A::Window, "-?"},
      {{"irgendwas", "--report"}, A::Window, "irgendwas"},
      {{"--report"}, A::Report},
      {{"--report", "--date", "2002-01-03"}, A::Report, "", jan3},
      {{"--date=2002-01-03", "--report"}, A::Report, "", jan3},
      {{"--report", "--date", "2004-02-29"}, A::Report, "", CivilDate{2004, 2, 29}},
      {{"--holidays"}, A::Holidays},
      {{"--holidays", "2025"}, A::Holidays, "", {}, 2025},
      {{"--holidays", "1"}, A::Holidays, "", {}, 1},
      {{"--help"}, A::Help},
      {{"-h", "--bogus"}, A::Usage},
      {{"--report", "--help"}, A::Help},
      {{"--version"}, A::Version},
      {{"--report", "--date", "2001-02-29"}, A::Usage},
      {{"--report", "--date", "17.12.2001"}, A::Usage},
      {{"--report", "--date"}, A::Usage},
      {{"--report", "--date="}, A::Usage},
      {{"--report", "heute"}, A::Usage},
      {{"--report", "--holidays"}, A::Usage},
      {{"--holidays", "0"}, A::Usage},
      {{"--holidays", "10000"}, A::Usage},
      {{"--holidays", "20x5"}, A::Usage},
      {{"--holidays", "2025", "2026"}, A::Usage},
      {{"--holidays", "--date", "2025-01-01"}, A::Usage},
      {{"--date", "2025-01-01"}, A::Usage},
      {{"--report", "--bogus"}, A::Usage},
      {{"--report", "-x"}, A::Usage},
      {{"--date=2025-01-01"}, A::Usage},
      {{"--ics"}, A::Calendar},
      {{"--ics", "--years", "2"}, A::Calendar, "", {}, {}, 2},
      {{"--years=0", "--ics"}, A::Calendar, "", {}, {}, 0},
      {{"--ics", "--years", "100"}, A::Calendar, "", {}, {}, 100},
      {{"--ics", "--years", "101"}, A::Usage},
      {{"--ics", "--years", "-1"}, A::Usage},
      {{"--ics", "--years"}, A::Usage},
      {{"--ics", "--report"}, A::Usage},
      {{"--holidays", "--ics"}, A::Usage},
      {{"--report", "--years", "1"}, A::Usage},
      {{"--ics", "2025"}, A::Usage},
      {{"--ics", "--date", "2025-01-01"}, A::Usage},
      {{"--years", "1"}, A::Usage},
      // Any other first parameter starts the window, as it always did.
      {{"-x"}, A::Window, "-x"},
      {{"--bogus", "--report"}, A::Window, "--bogus"},
      {{"-"}, A::Window, "-"},
      {{"--reports"}, A::Window, "--reports"},
      // The data folder, for the window as for the terminal commands.
      {{"--folder", "/srv/Gruppe"}, A::Window, "", {}, {}, {}, "/srv/Gruppe"},
      {{"--folder=/srv/Gruppe", "?"}, A::Window, "?", {}, {}, {}, "/srv/Gruppe"},
      {{"?", "--folder", "/srv/Gruppe"}, A::Window, "?", {}, {}, {}, "/srv/Gruppe"},
      {{"-x", "--bogus", "--folder=g"}, A::Window, "-x", {}, {}, {}, "g"},
      {{"--report", "--folder", "g", "--date=2002-01-03"}, A::Report, "", jan3, {}, {}, "g"},
      {{"--folder", "g", "--holidays", "2025"}, A::Holidays, "", {}, 2025, {}, "g"},
      {{"--ics", "--folder=g", "--years", "3"}, A::Calendar, "", {}, {}, 3, "g"},
      {{"--folder"}, A::Usage},
      {{"--folder="}, A::Usage},
      {{"?", "--folder"}, A::Usage},
      {{"--report", "--folder"}, A::Usage},
      {{"--folder", "g", "?", "x"}, A::Usage},
      {{"--folder", "g", "--date", "2025-01-01"}, A::Usage},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const std::string_view a : c.arguments)
      shown += std::string(a) + " ";
    // All cases share one loop, so the joined arguments are the only sign in a failure message of
    // which one broke.
    SCOPED_TRACE(shown);
    const CommandLine line = parseCommandLine(c.arguments);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.firstParameter, c.firstParameter);
    EXPECT_EQ(line.date, c.date);
    EXPECT_EQ(line.year, c.year);
    EXPECT_EQ(line.years, c.years);
    EXPECT_EQ(line.folder, c.folder);
    // The two sides are equal only if the error is empty exactly when the action is not Usage.
    EXPECT_EQ(line.error.empty(), c.action != A::Usage) << line.error;
  }
}

} // namespace
