/*
 * Checks that trimmed removes only the given characters, and only at the ends, leaving an empty
 * text when there is nothing else.
 */
#include "core/text_ends.h"

#include <gtest/gtest.h>

using namespace festorin;

TEST(Trimmed, CutsOnlyTheGivenCharactersAtBothEnds) {
  struct Case {
    std::string_view text, blanks, want;
  } const cases[] = {
      {" \t17. 12. \t", " \t", "17. 12."}, // blanks inside stay
      {" \t17.12.", " ", "\t17.12."},      // a tab is no blank here
      {"   ", " ", ""},
      {"", " ", ""},
      {"x", " ", "x"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(trimmed(c.text, c.blanks), c.want) << '"' << c.text << '"';
}
