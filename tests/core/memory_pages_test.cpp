/*
 * Checks that touching memory pages ahead of use leaves their bytes as they were, by sweeping
 * offsets and sizes over a filled block and comparing it with a copy.
 */
#include "core/memory_pages.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

using namespace festorin;

TEST(PrefaultPages, KeepsTheContentOfAnyRange) {
  // Large enough for the widest range below, 4096 + 3 * 4096 + 7 bytes.
  std::vector<unsigned char> block(5 * 4096 + 123);
  std::iota(block.begin(), block.end(), 0);
  const std::vector<unsigned char> before = block;
  for (const std::size_t offset : {0, 1, 4095, 4096})
    for (const std::size_t size : {0, 1, 4096, 3 * 4096 + 7})
      prefaultPages(block.data() + offset, size);
  EXPECT_EQ(block, before);
}

TEST(PrefaultPagesInParallel, KeepsTheContentAcrossPageTableBounds) {
  std::vector<unsigned char> block((5 << 20) + 123);
  std::iota(block.begin(), block.end(), 0);
  const std::vector<unsigned char> before = block;
  for (const std::size_t offset : {0, 1, 4095})
    for (const std::size_t size :
         {std::size_t(0), std::size_t(1), std::size_t(2) << 20, block.size() - offset})
      prefaultPagesInParallel(block.data() + offset, size);
  EXPECT_EQ(block, before);
}
