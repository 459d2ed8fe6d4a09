#pragma once
// Root passes every permission check, so a test of rights runs its work in a child process that
// stays root but gives up the capabilities that override file permissions. The test's files
// belong to root, so their owner bits decide, wherever the temporary folder lies: a user such as
// "nobody" could fail earlier on a folder above it that only root may enter.

#include <functional>
#include <initializer_list>
#include <linux/capability.h>
#include <string>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace festorin::test {

inline bool dropFileRights() {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
  if (::syscall(SYS_capget, &header, data) != 0)
    return false;
  for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
    data[cap / 32].effective &= ~(1u << (cap % 32));
    data[cap / 32].permitted &= ~(1u << (cap % 32));
    data[cap / 32].inheritable &= ~(1u << (cap % 32));
  }
  return ::syscall(SYS_capset, &header, data) == 0;
}

// Runs `work` in a child process that has given up root's rights over files (a child of a user
// other than root keeps its own) and returns the text `work` gives, or why there is none.
inline std::string inChildWithoutFileRights(const std::function<std::string()>& work) {
  int fds[2];
  if (::pipe(fds) != 0)
    return "no pipe";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(fds[0]);
    std::string text = "could not give up the rights";
    if (::geteuid() != 0 || dropFileRights())
      text = work();
    const bool sent = ::write(fds[1], text.data(), text.size()) == ssize_t(text.size());
    ::_exit(sent ? 0 : 1);
  }
  ::close(fds[1]);
  std::string text;
  char buffer[512];
  for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
    text.append(buffer, std::size_t(n));
  ::close(fds[0]);
  ::waitpid(child, nullptr, 0);
  return text;
}

} // namespace festorin::test
