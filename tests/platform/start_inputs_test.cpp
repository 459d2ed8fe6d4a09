/*
 * Checks what platform::startInputs() gathers from the process: the autostart folder taken from
 * environment variables, the fixed "/etc", the path of the running executable and the user name.
 * ScopedEnvironment changes a variable for the length of a scope, so startInputs() must be called
 * while the guard is alive.
 */
#include "platform/start_inputs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <pwd.h>
#include <string>
#include <unistd.h>

using namespace festorin;

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name))
      old_ = old;
    // Kept apart from old_, so that a variable that was set but empty comes back empty instead of
    // being unset.
    hadValue_ = std::getenv(name) != nullptr;
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  ~ScopedEnvironment() {
    if (hadValue_)
      ::setenv(name_, old_.c_str(), 1);
    else
      ::unsetenv(name_);
  }

private:
  // Only the pointer is kept, so the name must outlive the guard; string literals do.
  const char* name_;
  std::string old_;
  bool hadValue_ = false;
};

} // namespace

TEST(StartInputs, FoldersFromTheEnvironment) {
  {
    ScopedEnvironment config("XDG_CONFIG_HOME", "/tmp/festorin-conf");
    EXPECT_EQ(platform::startInputs().startupFolder, "/tmp/festorin-conf/autostart");
  }
  // With XDG_CONFIG_HOME unset, the folder falls back to .config below HOME.
  ScopedEnvironment config("XDG_CONFIG_HOME", nullptr);
  ScopedEnvironment home("HOME", "/tmp/festorin-home");
  const StartInputs inputs = platform::startInputs();
  EXPECT_EQ(inputs.startupFolder, "/tmp/festorin-home/.config/autostart");
  EXPECT_EQ(inputs.windowsFolder, "/etc");
  EXPECT_FALSE(inputs.desktopFolder.empty());
}

TEST(StartInputs, TheRunningProgramAndItsUser) {
  const StartInputs inputs = platform::startInputs();
  ASSERT_FALSE(inputs.executablePath.empty());
  EXPECT_EQ(inputs.executablePath.front(), '/');
  EXPECT_TRUE(inputs.executablePath.ends_with("/platform_tests")) << inputs.executablePath;

  const passwd* user = ::getpwuid(::geteuid());
  ASSERT_NE(user, nullptr);
  // The login name wins over $USER.
  ScopedEnvironment environmentUser("USER", "jemand-anders");
  EXPECT_EQ(platform::logonUserName(), user->pw_name);
  EXPECT_EQ(inputs.userName, user->pw_name);
}
