/*
 * Runs decideStart over a table of starts and compares the whole StartDecision with the expected
 * one. StartPolicy copies the settings of a Case into a fresh Settings and passes its other values
 * as arguments. shown, ends, tells and kPolicyOff build the expected decisions, so a row can name
 * an outcome instead of spelling out six members. Rows that set both flags pin which rule wins.
 */
#include "core/start_policy.h"

#include "core/settings.h"

#include <gtest/gtest.h>

using namespace festorin;

namespace {

struct Case {
  // Becomes the test's name, so it must be unique in the table and hold only characters GoogleTest
  // accepts there, such as letters and digits.
  const char* name;
  const char* parameter;
  double startGap;
  // Matters only together with autoEnde: NoFlagsLaterToday sets it and still expects a plain
  // start.
  bool reportEmpty;
  bool einmalTgl;
  bool autoEnde;
  const char* userRun;
  // In seconds, while the decision holds milliseconds: 5 is expected as 5000. With 0 the timer
  // stays off.
  int delay;
  StartDecision expected;
};

StartDecision shown(int timerMs) {
  return {false, "", false, true, timerMs > 0, timerMs};
}

class StartPolicy : public testing::TestWithParam<Case> {};

TEST_P(StartPolicy, Decides) {
  const Case& c = GetParam();
  Settings settings;
  settings.oncePerDay = c.einmalTgl;
  settings.endWhenEmpty = c.autoEnde;
  settings.postStartCommand = c.userRun;
  settings.postStartDelay = c.delay;
  EXPECT_EQ(decideStart(c.parameter, c.startGap, c.reportEmpty, settings), c.expected);
}

const std::string kOnce(kOnceADayMessage);
const std::string kEmpty(kNotOnEmptyReportMessage);
// One value for each sign of the gap, which is what tells the three situations apart.
constexpr double kFirstOfDay = 0.4, kLaterToday = -0.3, kWithinAMinute = 0;

// What the start does besides showing the window: end, message, command now, command allowed.
StartDecision ends(bool commandNow) {
  // The timer is off but its 5000 ms are still compared, so these helpers fit only rows with a
  // delay of 5.
  return {true, "", commandNow, true, false, 5000};
}
StartDecision tells(const std::string& message) {
  return {false, message, false, false, false, 5000};
}
// Differs from shown(5000) in that the command is not allowed and no timer runs.
const StartDecision kPolicyOff{false, "", false, false, false, 5000};

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Starts, StartPolicy,
    testing::Values(
        //   name                                        parameter gap  empty  oncePerDay endWhenEmpty postStartCommand delay expected
        Case{"OnceADayFirstStart",                       "", kFirstOfDay,    false, true,  false, "cmd", 5,   shown(5000)},
        Case{"OnceADayLaterToday",                       "", kLaterToday,    false, true,  false, "cmd", 5,   ends(false)},
        Case{"OnceADayWithinAMinute",                    "", kWithinAMinute, false, true,  false, "cmd", 5,   tells(kOnce)},
        Case{"EmptyReportFirstStart",                    "", kFirstOfDay,    true,  false, true,  "cmd", 5,   ends(true)},
        Case{"EmptyReportLaterToday",                    "", kLaterToday,    true,  false, true,  "cmd", 5,   ends(true)},
        Case{"EmptyReportWithinAMinute",                 "", kWithinAMinute, true,  false, true,  "cmd", 5,   tells(kEmpty)},
        Case{"EmptyReportWithoutCommand",                "", kFirstOfDay,    true,  false, true,  "",    5,   ends(false)},
        Case{"ReportNotEmpty",                           "", kFirstOfDay,    false, false, true,  "cmd", 5,   shown(5000)},
        Case{"BothLaterTodayEndsAndStillRunsTheCommand", "", kLaterToday,    true,  true,  true,  "cmd", 5,   ends(true)},
        Case{"BothWithinAMinuteShowsOnceADay",           "", kWithinAMinute, true,  true,  true,  "cmd", 5,   tells(kOnce)},
        Case{"QuestionMarkSwitchesThePolicyOff",         "?",  kLaterToday,  true,  true,  true,  "cmd", 5,   kPolicyOff},
        Case{"QuestionMarkAnywhere",                     "/?", kWithinAMinute, true, true, true,  "cmd", 5,   kPolicyOff},
        Case{"OtherParameter",                           "/x", kLaterToday,  false, true,  false, "cmd", 5,   ends(false)},
        Case{"NoFlagsLaterToday",                        "", kLaterToday,    true,  false, false, "cmd", 600, shown(600000)},
        Case{"DelayNeverSetNeverFires",                  "", kFirstOfDay,    false, false, false, "cmd", 0,   shown(0)},
        Case{"NoCommandNoTimer",                         "", kFirstOfDay,    false, false, false, "",    5,   {false, "", false, true, false, 5000}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
