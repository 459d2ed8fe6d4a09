/*
 * Passes made-up report lines to notificationBody and compares the whole text. Past lines are left
 * out, and the rest are joined in their given order by newlines, with none at the end.
 */
#include "core/notification.h"

#include <gtest/gtest.h>

using namespace festorin;

namespace {

std::vector<ReportLine> lines(int past, int today, int coming) {
  std::vector<ReportLine> result;
  auto add = [&](ReportLineKind kind, const char* name, int count) {
    for (int i = 1; i <= count; ++i)
      result.push_back({kind, name + std::to_string(i), {}});
  };
  add(ReportLineKind::Past, "war", past);
  add(ReportLineKind::Greeting, "heute", today);
  add(ReportLineKind::Coming, "kommt", coming);
  return result;
}

TEST(NotificationBody, TodayAndTheComingDaysThenHowManyMore) {
  // Up to five lines are shown in full; a sixth leaves four and a count, so 2 + 4 lines end in 6 -
  // 4 = 2 more.
  const struct {
    std::vector<ReportLine> lines;
    std::string body;
  } cases[] = {
      {{}, ""},
      {lines(3, 0, 0), ""},
      {lines(2, 1, 1), "heute1\nkommt1"},
      {lines(0, 0, 5), "kommt1\nkommt2\nkommt3\nkommt4\nkommt5"},
      {lines(1, 2, 4), "heute1\nheute2\nkommt1\nkommt2\n… und 2 weitere"},
      {lines(0, 0, 30), "kommt1\nkommt2\nkommt3\nkommt4\n… und 26 weitere"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(notificationBody(c.lines), c.body);
}

} // namespace
