/*
 * Pins down which texts count as a 32-bit number and how text is padded to a column, by comparing
 * fixed inputs with exact results.
 */
#include "core/number_text.h"

#include <gtest/gtest.h>

using namespace festorin;

TEST(NumberText, ReadsDecimalAndHexadecimal) {
  // Decimal values must lie in the signed 32-bit range, while hexadecimal may use all 32 bits and
  // is taken as two's complement: $8000000D is 2147483661 - 4294967296 = -2147483635. The value
  // sets the limit, not the length, so leading zeros do no harm.
  struct Case {
    const char* text;
    std::optional<std::int32_t> value;
  } cases[] = {
      {"30", 30},
      {"  -5", -5},
      {"+7", 7},
      {"007", 7},
      {"000000000000000000001", 1},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"$1E", 30},
      {"x1e", 30},
      {"X1E", 30},
      {"0x1E", 30},
      {"0X1e", 30},
      {" -$1E", -30},
      {"$8000000D", -2147483635}, // a system colour, as 32-bit pattern
      {"$FFFFFFFF", -1},
      {"0x0000000000FF", 255},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"$100000000", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"-", std::nullopt},
      {"$", std::nullopt},
      {"0x", std::nullopt},
      {"12 ", std::nullopt}, // nothing may follow
      {"1 2", std::nullopt},
      {"- 1", std::nullopt},
      {"1a", std::nullopt},
      {"$1G", std::nullopt},
      {"1.5", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(parseNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumberText, RightAlignsWithoutCuttingLongerText) {
  EXPECT_EQ(rightAligned("64", 12), "          64");
  EXPECT_EQ(rightAligned("12345", 4), "12345");
  EXPECT_EQ(rightAligned("", 2), "  ");
}
