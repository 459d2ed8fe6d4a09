#pragma once
// Large blocks about to be filled: their pages made present at once.

#include <cstddef>

namespace festorin {

// Makes the whole pages inside [begin, begin + size) present and writable in one system call,
// which costs far less than the page fault each of them takes when it is first written. The
// content stays as it is; where the system lacks the call, the pages fault in as usual.
void prefaultPages(void* begin, std::size_t size);

// The same by several threads, in parts of 2 MiB at addresses that are multiples of it: each
// part has a page table of its own, so the threads do not wait for each other's.
void prefaultPagesInParallel(void* begin, std::size_t size);

} // namespace festorin
