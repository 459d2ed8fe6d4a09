#include "core/cp1252.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using namespace festorin;

TEST(Cp1252, EveryByteRoundTripsThroughUtf8) {
  for (int b = 0; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    const std::string utf8 = cp1252ToUtf8(byte);
    EXPECT_EQ(utf8ToCp1252(utf8), byte) << "byte " << b;
    EXPECT_EQ(characterCount(utf8), 1u) << "byte " << b;
    const bool strayControl = b < 0x20 && b != '\t' && b != '\r' && b != '\n';
    EXPECT_EQ(toStorableText(utf8), strayControl ? "?" : utf8) << "byte " << b;
  }
}

TEST(Cp1252, KnownCharacters) {
  EXPECT_EQ(cp1252ToUtf8("\x80"), "\u20AC");
  EXPECT_EQ(cp1252ToUtf8("M\xFC"
                         "ller"),
            "M\u00FCller");
  EXPECT_EQ(cp1252ToUtf8("\x9F"), "\u0178");
  EXPECT_EQ(utf8ToCp1252("Stra\u00DFe \u201Ez\u201C"), "Stra\xDF"
                                                       "e \x84z\x93");
}

TEST(Cp1252, AHighByteAnywhereInTextOfAnyLengthIsConverted) {
  // Text is tested for ASCII a word at a time, with a last word overlapping the one before.
  for (std::size_t length = 0; length <= 20; ++length) {
    std::string cell = "old text longer than any of the ones assigned into it";
    assignCp1252ToUtf8(cell, std::string(length, 'a'));
    EXPECT_EQ(cell, std::string(length, 'a')) << length;
    for (std::size_t at = 0; at < length; ++at) {
      std::string bytes(length, 'a');
      bytes[at] = '\x80';
      std::string expected(length - 1, 'a');
      expected.insert(at, "\u20AC");
      assignCp1252ToUtf8(cell, bytes);
      EXPECT_EQ(cell, expected) << length << " " << at;
    }
  }
}

// Texts are sized and converted eight bytes at a time: any mix of bytes, at any place in a word,
// gives what converting byte by byte gives.
TEST(Cp1252, MixedTextsConvertAsTheirBytesDo) {
  std::mt19937 random(11);
  for (int trial = 0; trial < 2000; ++trial) {
    std::string bytes(random() % 40, 'a');
    for (char& c : bytes)
      c = random() % 3 ? static_cast<char>('a' + random() % 26) : static_cast<char>(random() % 256);
    std::string expected;
    for (const char c : bytes)
      expected += cp1252ToUtf8(std::string(1, c));
    EXPECT_EQ(cp1252ToUtf8(bytes), expected);
    EXPECT_EQ(utf8SizeOfCp1252(bytes), expected.size());
  }
}

TEST(Cp1252, UnrepresentableAndInvalidBecomeQuestionMarks) {
  EXPECT_EQ(utf8ToCp1252("a\u4E2Db\U0001F600c"), "a?b?c");
  EXPECT_EQ(toStorableText("a\u4E2Db\U0001F600c\u00E9"), "a?b?c\u00E9");
  EXPECT_EQ(utf8ToCp1252("x\xC3"), "x?");         // cut sequence
  EXPECT_EQ(utf8ToCp1252("\xC0\xAF"), "??");      // overlong form
  EXPECT_EQ(utf8ToCp1252("\xED\xA0\x80"), "???"); // surrogate
  EXPECT_EQ(toStorableText("\xFF"), "?");
  // A Ctrl-Z would end the file on reading; tab and line ends become blanks when saved.
  EXPECT_EQ(toStorableText(std::string("X\x1AY\0\x01\x1F\t\r\n\x7F", 10)), "X?Y???\t\r\n\x7F");
}

TEST(Cp1252, CharactersNotBytes) {
  EXPECT_EQ(characterCount("\u00E4\u00F6\u00FC"), 3u);
  EXPECT_EQ(leftCharacters("\u00E4\u00F6\u00FC", 2), "\u00E4\u00F6");
  EXPECT_EQ(leftCharacters("ab", 5), "ab");
}
