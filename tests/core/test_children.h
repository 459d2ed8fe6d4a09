#pragma once
// Child processes for tests that race real processes against each other: each child waits
// until the write end of a shared start pipe is closed, so all begin together, then sends back
// what it counted (a trivially copyable value).

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <type_traits>
#include <unistd.h>

namespace festorin::test {

template <class Result> struct Child {
  pid_t pid = -1;
  int readEnd = -1;
};

template <class Work> auto spawnChild(const int (&start)[2], Work work) {
  using Result = decltype(work());
  static_assert(std::is_trivially_copyable_v<Result>);
  int fds[2];
  if (::pipe(fds) != 0)
    return Child<Result>{};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(fds[0]);
    ::close(start[1]);
    char ignored;
    while (::read(start[0], &ignored, 1) > 0) {
    }
    const Result result = work();
    ::_exit(::write(fds[1], &result, sizeof result) == sizeof result ? 0 : 1);
  }
  ::close(fds[1]);
  return Child<Result>{child, fds[0]};
}

// What the child sent, or `failed` when it sent nothing whole; the child must exit cleanly.
template <class Result> Result collectChild(const Child<Result>& child, Result failed) {
  Result result = failed;
  if (::read(child.readEnd, &result, sizeof result) != sizeof result)
    result = failed;
  ::close(child.readEnd);
  int status = 0;
  ::waitpid(child.pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  return result;
}

} // namespace festorin::test
