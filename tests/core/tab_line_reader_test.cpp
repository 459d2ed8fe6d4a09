/*
 * Checks how TabLineReader splits a text into lines and tab-separated fields. readAll drives it as
 * a loop of nextField and nextLine until atEnd, and the last test calls the steps singly to show
 * what peekLine leaves.
 */
#include "core/tab_line_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace festorin;

namespace {

// Every line as its fields, read the way the import reads them: three fields a line.
std::vector<std::vector<std::string>> readAll(std::string_view text) {
  TabLineReader reader(text);
  std::vector<std::vector<std::string>> lines;
  for (; !reader.atEnd(); reader.nextLine()) {
    auto& fields = lines.emplace_back();
    // Short lines are padded with empty fields, and a fourth field would be dropped by nextLine.
    for (int i = 0; i < 3; ++i)
      fields.emplace_back(reader.nextField());
  }
  return lines;
}

using Lines = std::vector<std::vector<std::string>>;

TEST(TabLineReader, LineEndsOfEveryKindAndEmptyLinesBetween) {
  const Lines expected = {{"a", "b", ""}, {"c", "", ""}};
  EXPECT_EQ(readAll("a\tb\r\nc\r\n"), expected);
  EXPECT_EQ(readAll("a\tb\nc\n"), expected);
  EXPECT_EQ(readAll("a\tb\rc"), expected);
  EXPECT_EQ(readAll("a\tb\r\n\r\n\n\nc"), expected);
}

TEST(TabLineReader, CtrlZEndsTheText) {
  // The literal is split because a hex escape would otherwise take the following "d" as another
  // digit.
  EXPECT_EQ(readAll("a\tb\r\nc\r\n\x1A"
                    "d\r\n"),
            (Lines{{"a", "b", ""}, {"c", "", ""}}));
  EXPECT_EQ(readAll("\x1A"
                    "a"),
            Lines{});
}

TEST(TabLineReader, FieldsBeyondTheLineAreEmptyAndALeadingEmptyLineIsALine) {
  TabLineReader reader("\r\nx\ty\tz\tw");
  EXPECT_EQ(reader.peekLine(), "");
  EXPECT_EQ(reader.nextField(), "");
  EXPECT_EQ(reader.nextField(), "");
  reader.nextLine();
  EXPECT_EQ(reader.peekLine(), "x\ty\tz\tw");
  EXPECT_EQ(reader.nextField(), "x");
  EXPECT_EQ(reader.peekLine(), "y\tz\tw");
  // Moves on although y, z and w are unread.
  reader.nextLine();
  EXPECT_TRUE(reader.atEnd());
  EXPECT_EQ(reader.nextField(), "");
}

} // namespace
