/*
 * Checks which folder DefaultDataDirectory picks for different values of XDG_DATA_HOME, with HOME
 * held fixed. ScopedEnvironment changes the real process environment, so each change must be
 * undone when its scope ends, or it would leak into later cases.
 */
#include "runtime/prefs/data_directory.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

namespace rt {
namespace {

// Sets or unsets an environment variable for one scope.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, std::optional<std::string> value) : name_(name) {
    // Copies the old value, because the pointer from getenv may become invalid once setenv or
    // unsetenv runs.
    if (const char* old = std::getenv(name)) old_ = old;
    Apply(value);
  }
  ~ScopedEnvironment() { Apply(old_); }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  void Apply(const std::optional<std::string>& value) {
    // An empty string is set as such, while nullopt removes the variable. The table tests both.
    if (value) {
      setenv(name_, value->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

  const char* name_;
  std::optional<std::string> old_;
};

TEST(DataDirectory, FollowsXdgDataHomeElseHome) {
  // Only an absolute path is used. Unset, empty and relative values fall back to the folder under
  // HOME.
  const struct {
    std::optional<std::string> xdgDataHome;
    std::string expected;
  } cases[] = {
      {"/var/games/data", "/var/games/data/tessera"},
      {std::nullopt, "/home/player/.local/share/tessera"},
      {"", "/home/player/.local/share/tessera"},
      {"relative/data", "/home/player/.local/share/tessera"},
  };
  const ScopedEnvironment home("HOME", "/home/player");
  for (const auto& test : cases) {
    SCOPED_TRACE(test.xdgDataHome.value_or("<unset>"));
    const ScopedEnvironment xdg("XDG_DATA_HOME", test.xdgDataHome);
    EXPECT_EQ(DefaultDataDirectory(), test.expected);
  }
}

}  // namespace
}  // namespace rt
