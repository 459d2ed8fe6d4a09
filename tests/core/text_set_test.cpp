#include "core/text_set.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

using namespace festorin;

// Every answer as a set of strings gives it, over texts that repeat, share prefixes, are empty
// or hold a zero byte, while the set grows many times from a small start.
TEST(TextSet, KnowsEveryTextItHasSeen) {
  TextSet set(1);
  std::set<std::string> reference;
  std::mt19937 random(17);
  const std::string odd[] = {"", std::string("a\0b", 3), std::string("a\0c", 3), "a", "ab"};
  for (int i = 0; i < 50'000; ++i) {
    const std::string text =
        i % 7 == 0 ? odd[random() % 5] : "Name " + std::to_string(random() % 20'000);
    ASSERT_EQ(set.insert(text), reference.insert(text).second) << i << ": " << text;
  }
  EXPECT_EQ(set.size(), reference.size());
}
