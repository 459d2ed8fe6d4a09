/*
 * Checks the date settings read from the system locale, and the date format built from them. Each
 * locale needs its own process, so the outer tests start this same program again with a changed
 * environment, and the disabled test inside that child compares against the expectation its
 * environment names. Only the child's exit code comes back.
 */
#include "platform/regional_settings.h"

#include "core/clock.h"
#include "core/date_format.h"
#include "core/day_number.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

using namespace festorin;

namespace {

struct Expected {
  const char* pattern;
  const char* separator;
  const char* march;
  const char* monday;
  const char* sundayShort;
  // Counted from Sunday as 1, so the German 2 is Monday.
  int firstDayOfWeek;
  int firstWeekMinDays;
  // The pattern after initDateFormat, with the year widened to four digits: M/d/yy becomes
  // M/d/yyyy.
  const char* activePattern;
};

const Expected kGerman{"dd.MM.yy", ".", "März", "Montag", "So", 2, 4, "dd.MM.yyyy"};
const Expected kEnglish{"M/d/yy", "/", "March", "Monday", "Sun", 1, 1, "M/d/yyyy"};

// Runs the check below in a process of its own with the locale set, since the system locale
// is read once per process.
int runInLocale(const char* locale, const char* expected) {
  std::vector<std::string> env;
  // The prefix LANG also drops LANGUAGE, so nothing of the caller's locale mixes with the one
  // under test.
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "LC_", 3) != 0 && std::strncmp(*e, "LANG", 4) != 0)
      env.emplace_back(*e);
  env.push_back(std::string("LC_ALL=") + locale);
  env.push_back(std::string("LANG=") + locale);
  env.push_back(std::string("FESTORIN_EXPECTED_LOCALE=") + expected);
  std::vector<char*> envp;
  // envp points into the strings of env, so env must not change from here until the child is
  // started.
  for (std::string& s : env)
    envp.push_back(s.data());
  envp.push_back(nullptr);

  // The filter keeps the child from running the outer tests, which would start children of their
  // own.
  std::string filter = "--gtest_filter=RegionalSettingsInChild.DISABLED_MatchLocale";
  std::string alsoDisabled = "--gtest_also_run_disabled_tests";
  std::string self = "/proc/self/exe";
  char* argv[] = {self.data(), filter.data(), alsoDisabled.data(), nullptr};
  pid_t pid;
  if (posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv, envp.data()) != 0)
    return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid)
    return -1;
  // A child ended by a signal gives -1, so it cannot pass for the expected 0.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(RegionalSettings, German) {
  EXPECT_EQ(runInLocale("de_DE.UTF-8", "de"), 0);
}

TEST(RegionalSettings, English) {
  EXPECT_EQ(runInLocale("en_US.UTF-8", "en"), 0);
}

// Run only as the child of the tests above.
TEST(RegionalSettingsInChild, DISABLED_MatchLocale) {
  const char* which = std::getenv("FESTORIN_EXPECTED_LOCALE");
  ASSERT_NE(which, nullptr);
  const Expected& want = std::string(which) == "en" ? kEnglish : kGerman;

  const RegionalSettings settings = platform::readRegionalSettings();
  EXPECT_EQ(settings.shortDatePattern, want.pattern);
  EXPECT_EQ(settings.dateSeparator, want.separator);
  // Months are indexed from January as 0, weekdays from Sunday as 0.
  EXPECT_EQ(settings.names.longMonths[2], want.march);
  EXPECT_EQ(settings.names.longWeekdays[1], want.monday);
  EXPECT_EQ(settings.names.shortWeekdays[0], want.sundayShort);
  EXPECT_EQ(settings.firstDayOfWeek, want.firstDayOfWeek);
  EXPECT_EQ(settings.firstWeekMinDays, want.firstWeekMinDays);
  EXPECT_EQ(platform::localeFirstWeekMinDays(), want.firstWeekMinDays);

  FixedClock clock(dayNumber(2001, 6, 1));
  DateFormat format(clock, settings.names);
  format.initDateFormat(settings.shortDatePattern, settings.dateSeparator);
  EXPECT_EQ(format.activePattern(), want.activePattern);
  EXPECT_EQ(format.activeSeparator(), want.separator);
}

TEST(RegionalSettings, SeparatorOfShortPattern) {
  EXPECT_EQ(platform::dateSeparatorOf("yyyy-MM-dd"), "-");
  EXPECT_EQ(platform::dateSeparatorOf("d. M. yy"), ".");
  // A pattern without a separator yields a dot.
  EXPECT_EQ(platform::dateSeparatorOf("ddMMyy"), ".");
}

} // namespace
