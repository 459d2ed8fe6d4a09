#include "core/start_policy.h"

#include "core/settings.h"

#include <gtest/gtest.h>

using namespace festorin;

namespace {

struct Case {
  const char* name;
  const char* parameter;
  double startGap;
  bool reportEmpty;
  bool einmalTgl;
  bool autoEnde;
  const char* userRun;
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
  settings.EinmalTgl = c.einmalTgl;
  settings.AutoEnde = c.autoEnde;
  settings.UserRun = c.userRun;
  settings.UserRunDelay = c.delay;
  EXPECT_EQ(decideStart(c.parameter, c.startGap, c.reportEmpty, settings), c.expected);
}

const std::string kOnce(kOnceADayMessage);
const std::string kEmpty(kNotOnEmptyReportMessage);
constexpr double kFirstOfDay = 0.4, kLaterToday = -0.3, kWithinAMinute = 0;

INSTANTIATE_TEST_SUITE_P(
    Starts, StartPolicy,
    testing::Values(
        Case{"OnceADayFirstStart", "", kFirstOfDay, false, true, false, "cmd", 5, shown(5000)},
        Case{"OnceADayLaterToday",
             "",
             kLaterToday,
             false,
             true,
             false,
             "cmd",
             5,
             {true, "", false, true, false, 5000}},
        Case{"OnceADayWithinAMinute",
             "",
             kWithinAMinute,
             false,
             true,
             false,
             "cmd",
             5,
             {false, kOnce, false, false, false, 5000}},
        Case{"EmptyReportFirstStart",
             "",
             kFirstOfDay,
             true,
             false,
             true,
             "cmd",
             5,
             {true, "", true, true, false, 5000}},
        Case{"EmptyReportLaterToday",
             "",
             kLaterToday,
             true,
             false,
             true,
             "cmd",
             5,
             {true, "", true, true, false, 5000}},
        Case{"EmptyReportWithinAMinute",
             "",
             kWithinAMinute,
             true,
             false,
             true,
             "cmd",
             5,
             {false, kEmpty, false, false, false, 5000}},
        Case{"EmptyReportWithoutCommand",
             "",
             kFirstOfDay,
             true,
             false,
             true,
             "",
             5,
             {true, "", false, true, false, 5000}},
        Case{"ReportNotEmpty", "", kFirstOfDay, false, false, true, "cmd", 5, shown(5000)},
        Case{"BothLaterTodayEndsAndStillRunsTheCommand",
             "",
             kLaterToday,
             true,
             true,
             true,
             "cmd",
             5,
             {true, "", true, true, false, 5000}},
        Case{"BothWithinAMinuteShowsOnceADay",
             "",
             kWithinAMinute,
             true,
             true,
             true,
             "cmd",
             5,
             {false, kOnce, false, false, false, 5000}},
        Case{"QuestionMarkSwitchesThePolicyOff",
             "?",
             kLaterToday,
             true,
             true,
             true,
             "cmd",
             5,
             {false, "", false, false, false, 5000}},
        Case{"QuestionMarkAnywhere",
             "/?",
             kWithinAMinute,
             true,
             true,
             true,
             "cmd",
             5,
             {false, "", false, false, false, 5000}},
        Case{"OtherParameter",
             "/x",
             kLaterToday,
             false,
             true,
             false,
             "cmd",
             5,
             {true, "", false, true, false, 5000}},
        Case{"NoFlagsLaterToday", "", kLaterToday, true, false, false, "cmd", 600, shown(600000)},
        Case{"DelayNeverSetNeverFires", "", kFirstOfDay, false, false, false, "cmd", 0, shown(0)},
        Case{"NoCommandNoTimer",
             "",
             kFirstOfDay,
             false,
             false,
             false,
             "",
             5,
             {false, "", false, true, false, 5000}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
