/*
 * Splits data file text into lines and lines into fields, and checks the line counts against
 * simpler ways of counting. linesOf and fieldsOf collect what the readers hand out one piece at a
 * time, so that whole lists can be compared. The counting test uses DataFileLines as the measure
 * for countLines, so both must agree on what a line is.
 */
#include "core/data_file_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

using namespace festorin;

namespace {

std::vector<std::string> linesOf(std::string_view bytes) {
  std::vector<std::string> lines;
  DataFileLines reader(dataFileText(bytes));
  std::string_view line;
  while (reader.next(line))
    lines.emplace_back(line);
  return lines;
}

// The caller sets the count because next gives an empty text both for an empty field and past the
// end of the line.
std::vector<std::string> fieldsOf(std::string_view line, int count) {
  LineFields fields(line);
  std::vector<std::string> result;
  for (int i = 0; i < count; ++i)
    result.emplace_back(fields.next());
  return result;
}

} // namespace

TEST(DataFileLines, AnyLineEndAndNoEmptyLines) {
  const std::vector<std::string> abc{"a", "b c", " d"};
  const struct {
    const char* name;
    // A view with its own length lets the NUL case pass all four bytes; a plain literal would end
    // at the NUL.
    std::string_view bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"CR LF", "a\r\nb c\r\n d\r\n", abc},
      {"LF only", "a\nb c\n d\n", abc},
      {"CR only", "a\rb c\r d", abc},
      {"mixed, blank lines between", "\r\n\na\n\r\r\nb c\n\n\r d", abc},
      {"lines are not trimmed", "  \r\n\t\n", {"  ", "\t"}},
      {"Ctrl-Z ends the text", "a\r\nb\x1A\r\nc\r\n", {"a", "b"}},
      {"only Ctrl-Z", "\x1A", {}},
      {"empty", "", {}},
      {"only line ends", "\r\n\n\r", {}},
      {"a NUL byte is text", std::string_view("a\0b\n", 4), {std::string("a\0b", 3)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(linesOf(c.bytes), c.lines);
  }
}

TEST(DataFileLines, ALongLineReadsWhole) {
  const std::string longLine(100000, 'x');
  EXPECT_EQ(linesOf("a\r\n" + longLine + "\r\nb"), (std::vector<std::string>{"a", longLine, "b"}));
}

TEST(LineFields, SplitAtEachTabThenEmpty) {
  EXPECT_EQ(fieldsOf("Max\tMuster", 4), (std::vector<std::string>{"Max", "Muster", "", ""}));
  EXPECT_EQ(fieldsOf("\t\tc\t", 5), (std::vector<std::string>{"", "", "c", "", ""}));
  EXPECT_EQ(fieldsOf("", 2), (std::vector<std::string>{"", ""}));
}

// Every byte value next to the line ends, at every place within a word and across words; the
// lines counted are those DataFileLines gives.
TEST(CountLineEnds, CountsAsAByteByByteCount) {
  // The fixed seed gives the same texts on every run, so a failure can be repeated.
  std::mt19937 random(3);
  for (int length = 0; length < 40; ++length) {
    for (int trial = 0; trial < 50; ++trial) {
      std::string text(static_cast<std::size_t>(length), '\0');
      for (char& c : text) {
        const unsigned pick = random() % 4;
        // Half of the bytes are line ends, which makes CR LF pairs and empty lines frequent even
        // in short texts.
        c = pick == 0 ? '\n' : pick == 1 ? '\r' : static_cast<char>(random() % 256);
      }
      const LineEndCounts counts = countLineEnds(text);
      EXPECT_EQ(counts.feeds, std::size_t(std::count(text.begin(), text.end(), '\n'))) << text;
      EXPECT_EQ(counts.returns, std::size_t(std::count(text.begin(), text.end(), '\r'))) << text;
      std::size_t lines = 0;
      DataFileLines read(text);
      for (std::string_view line; read.next(line);)
        ++lines;
      EXPECT_EQ(countLines(text), lines) << text;
    }
  }
  // Long runs, which fill the counters of a byte to the limit.
  const std::string feeds(5000, '\n');
  EXPECT_EQ(countLineEnds(feeds).feeds, 5000u);
  EXPECT_EQ(countLineEnds(feeds + std::string(3001, '\r')).returns, 3001u);
  // Line ends with nothing between them make no lines.
  EXPECT_EQ(countLines(feeds), 0u);
  std::string lines;
  // Half of the lines end in CR LF and half in LF alone; counting each CR and LF as an end would
  // give 4500 instead of 3000.
  for (int i = 0; i < 3000; ++i)
    lines += i % 2 ? "Anna\tBeispiel\r\n" : "x\n";
  EXPECT_EQ(countLines(lines), 3000u);
}
