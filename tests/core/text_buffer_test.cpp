#include "core/cp1252.h"
#include "core/entry_table.h"
#include "core/text_buffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace festorin;

TEST(TextBuffer, TextsOfEveryLengthReadBack) {
  TextBuffer buffer;
  // Around the length from which a text keeps its length in front of it.
  const std::vector<std::size_t> sizes = {0, 1, 15, 16, 65534, 65535, 65536, 200000};
  std::vector<TextSlice> slices;
  for (std::size_t size : sizes)
    slices.push_back(buffer.append(std::string(size, static_cast<char>('a' + size % 26))));
  for (std::size_t i = 0; i < sizes.size(); ++i)
    EXPECT_EQ(buffer.view(slices[i]), std::string(sizes[i], static_cast<char>('a' + sizes[i] % 26)))
        << sizes[i];
}

TEST(TextBuffer, AWholeTextIsStoredAsUtf8) {
  TextBuffer buffer;
  buffer.append("vorher");
  const std::size_t start = buffer.size();
  const std::string_view text = "J\xFCrgen\tM\xFCller \x80\x81\r\n";
  writeCp1252AsUtf8(text, buffer.appendSpace(utf8SizeOfCp1252(text)));
  EXPECT_EQ(buffer.bytes(start, buffer.size() - start), "Jürgen\tMüller €\xC2\x81\r\n");
}

TEST(TextBuffer, AppendingItsOwnTextSurvivesGrowing) {
  TextBuffer buffer;
  const TextSlice first = buffer.append("Anna Beispiel");
  for (int i = 0; i < 1000; ++i) // grows the buffer many times, each from a view into itself
    buffer.append(buffer.view(first));
  EXPECT_EQ(buffer.view(buffer.append(buffer.view(first))), "Anna Beispiel");
}

// Edits leave old texts behind; once they outweigh the rest the buffer is compacted, and every
// cell, long ones included, still reads the same.
TEST(EntryTableTexts, CellsReadTheSameAfterTheBufferIsCompacted) {
  EntryTable table;
  const std::string longInfo(70000, 'i');
  for (int i = 0; i < 100; ++i) {
    Row row;
    row[ColFirstName] = "Vorname " + std::to_string(i);
    row[ColInfo] = i % 10 == 0 ? longInfo : "kurz";
    row[ColInternalDate] = "01.02.1970";
    table.appendEntry(row);
  }
  const std::size_t before = table.texts().size();
  // 100 rounds leave 3 MB of old names behind, of which at most about 1 MB may stay.
  for (int round = 0; round < 100; ++round)
    for (int r = 1; r <= 100; ++r)
      table.visible().setCell(ColName, r, std::string(300, 'a' + round % 26));
  EXPECT_LT(table.texts().size(), before + 2 * (std::size_t(1) << 20));
  for (int r = 1; r <= 100; ++r) {
    EXPECT_EQ(table.visible().cell(ColFirstName, r), "Vorname " + std::to_string(r - 1));
    EXPECT_EQ(table.visible().cell(ColInfo, r), (r - 1) % 10 == 0 ? longInfo : "kurz");
    EXPECT_EQ(table.visible().cell(ColName, r), std::string(300, 'a' + 99 % 26));
    EXPECT_EQ(table.visible().cell(ColInternalDate, r), "01.02.1970");
  }
}
