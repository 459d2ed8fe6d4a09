#include "core/report_font.h"

#include <gtest/gtest.h>

using namespace festorin;

namespace {

const ReportFont kTimes{12, 255, FontBold | FontItalic, "Times"};

} // namespace

TEST(ReportFont, TextHasFixedColumns) {
  EXPECT_EQ(reportFontText({9, 8421376, 0, "Arial"}), "   9   8421376   0Arial");
  EXPECT_EQ(reportFontText({-12, 0, 15, "DejaVu Sans"}), " -12         0  15DejaVu Sans");
  EXPECT_EQ(reportFontText({9, 0, 0, ""}), "   9         0   0");
}

TEST(ReportFont, ReadsPartsUntilOneFails) {
  struct Case {
    const char* text;
    ReportFont expected;
  } cases[] = {
      {"  10  16711680   4Courier New", {10, 16711680, 4, "Courier New"}},
      {"  12", {12, 255, 3, "Times"}},                            // only the size
      {"  12     65535", {12, 65535, 3, "Times"}},                // size and colour
      {"  12     65535   1X", {12, 65535, 1, "Times"}},           // 19 characters: no name
      {"  12     65535   1XY", {12, 65535, 1, "XY"}},             // 20 characters: name
      {"abcd     65535   1Arial", kTimes},                        // size fails: nothing
      {"  14   1234567zzzzArial", {14, 1234567, 3, "Times"}},     // style fails: no name either
      {"  14  12 45678   0Arial", {14, 255, 3, "Times"}},         // colour fails
      {"  14 $8000000D   0Arial", {14, -2147483635, 0, "Arial"}}, // hexadecimal colour
      {"", kTimes},
      {"   8       255   0Schöne Schrift", {8, 255, 0, "Schöne Schrift"}},
      {"   8       255   0ü", {8, 255, 0, "Times"}}, // 19 characters, although 20 bytes
      {"   8       255   0üü", {8, 255, 0, "üü"}},
      {"   8       255 256Arial", {8, 255, 0, "Arial"}}, // the style is one byte
  };
  for (const auto& c : cases) {
    ReportFont font = kTimes;
    readReportFontText(c.text, font);
    EXPECT_EQ(font, c.expected) << '"' << c.text << '"';
  }
}

TEST(ReportFont, NumbersTooWideForTheirColumnsStillReadBack) {
  // A system colour has eleven decimal characters; it goes out in hexadecimal instead.
  const ReportFont systemColor{9, -2147483635, 0, "Arial"};
  EXPECT_EQ(reportFontText(systemColor), "   9 $8000000D   0Arial");
  const ReportFont lowest{9, INT32_MIN, 1, "Arial"};
  const ReportFont widestDecimal{9, -999999999, 1, "Arial"};
  for (const ReportFont& font : {systemColor, lowest, widestDecimal, kTimes}) {
    ReportFont back;
    readReportFontText(reportFontText(font), back);
    EXPECT_EQ(back, font) << reportFontText(font);
  }

  // A size beyond four characters is written as the nearest size that fits.
  ReportFont huge{10000, 0, 0, "Arial"};
  EXPECT_EQ(reportFontText(huge), "9999         0   0Arial");
  ReportFont tiny{-1000, 0, 0, "Arial"};
  EXPECT_EQ(reportFontText(tiny), "-999         0   0Arial");
}
