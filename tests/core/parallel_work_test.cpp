#include "core/parallel_work.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace festorin;

namespace {

// How often each of `count` tasks ran in one call.
std::vector<int> timesRun(std::size_t count) {
  std::vector<std::atomic<int>> runs(count);
  runInParallel(count, [&](std::size_t i) { ++runs[i]; });
  return std::vector<int>(runs.begin(), runs.end());
}

} // namespace

// Calls one after another reuse the threads; each task runs once in each.
TEST(RunInParallel, EachTaskRunsOnce) {
  for (int round = 0; round < 50; ++round)
    for (const std::size_t count : {0, 1, 2, 7, 100}) {
      ASSERT_EQ(timesRun(count), std::vector<int>(count, 1)) << count;
    }
}

// A helper that wakes late must not reach a call that has returned: its tasks write to memory
// the call frees at once, which the address sanitizer watches.
TEST(RunInParallel, NoTaskRunsAfterTheCallReturns) {
  for (int round = 0; round < 2000; ++round) {
    const std::size_t count = 2 + round % 3;
    auto* cells = new std::vector<int>(count, 0);
    runInParallel(count, [cells](std::size_t i) { ++(*cells)[i]; });
    ASSERT_EQ(*cells, std::vector<int>(count, 1)) << round;
    delete cells;
  }
}

// The other tasks still run, and the call returns only then.
TEST(RunInParallel, ATaskThatThrowsIsThrownAfterAllEnd) {
  std::atomic<int> ran{0};
  EXPECT_THROW(runInParallel(64,
                             [&](std::size_t i) {
                               ++ran;
                               if (i == 5)
                                 throw std::runtime_error("piece 5");
                             }),
               std::runtime_error);
  EXPECT_EQ(ran, 64);
  EXPECT_EQ(timesRun(10), std::vector<int>(10, 1));
}

// A child forked after the threads started has none of them, and still gets its work done.
TEST(RunInParallel, WorksInAForkedChild) {
  ASSERT_EQ(timesRun(20), std::vector<int>(20, 1));
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0)
    ::_exit(timesRun(20) == std::vector<int>(20, 1) ? 0 : 1);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}
