/*
 * Asks the kernel to populate a block's pages before it is filled, either in one call or split
 * over the threads of runInParallel.
 */
#include "core/memory_pages.h"

#include "core/parallel_work.h"

#include <algorithm>
#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

namespace festorin {

void prefaultPages(void* begin, std::size_t size) {
#ifdef MADV_POPULATE_WRITE
  static const auto pageSize = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto start = reinterpret_cast<std::uintptr_t>(begin);
  // Rounds inwards, leaving out partial pages at the edges. With 4096-byte pages, 10000 bytes from
  // address 5000 give 8192 to 12288, one page; a block without a whole page gives none.
  const std::uintptr_t first = (start + pageSize - 1) & ~(pageSize - 1);
  const std::uintptr_t end = (start + size) & ~(pageSize - 1);
  if (end > first)
    ::madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
#else
  (void)begin;
  (void)size;
#endif
}

void prefaultPagesInParallel(void* begin, std::size_t size) {
  constexpr std::uintptr_t kPart = std::uintptr_t(2) << 20;
  const auto start = reinterpret_cast<std::uintptr_t>(begin);
  const std::uintptr_t end = start + size;
  // Rounds down, so the first and last parts may be short: 4 MiB from address 3 MiB become 3-4,
  // 4-6 and 6-7 MiB.
  const std::uintptr_t firstPart = start & ~(kPart - 1);
  runInParallel((end - firstPart + kPart - 1) / kPart, [&](std::size_t i) {
    const std::uintptr_t from = std::max(start, firstPart + i * kPart);
    const std::uintptr_t to = std::min(end, firstPart + (i + 1) * kPart);
    prefaultPages(reinterpret_cast<void*>(from), to - from);
  });
}

} // namespace festorin
