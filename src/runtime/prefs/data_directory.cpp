/*
 * Chooses the default data folder by trying the environment first, then the home directory, then a
 * relative fallback. Each helper reports "nothing usable" as an empty path, which sends the caller
 * on to its next choice.
 */
#include "runtime/prefs/data_directory.h"

#include <pwd.h>  // getpwuid: the home directory when $HOME is unset
#include <unistd.h>

#include <cstdlib>

namespace rt {
namespace {

constexpr std::string_view kFolderName = "tessera";

// An absolute path from the environment, or empty.
std::filesystem::path AbsoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return {};
  std::filesystem::path path(value);
  return path.is_absolute() ? path : std::filesystem::path();
}

std::filesystem::path HomeDirectory() {
  std::filesystem::path home = AbsoluteFromEnvironment("HOME");
  if (!home.empty()) return home;
  // Reached only when HOME is unset or not absolute. The record belongs to the C library, so its
  // directory is copied into `home` at once.
  const passwd* user = getpwuid(getuid());
  if (user != nullptr && user->pw_dir != nullptr) home = user->pw_dir;
  return home.is_absolute() ? home : std::filesystem::path();
}

}  // namespace

std::filesystem::path DefaultDataDirectory() {
  if (std::filesystem::path xdg = AbsoluteFromEnvironment("XDG_DATA_HOME"); !xdg.empty()) return xdg / kFolderName;
  if (std::filesystem::path home = HomeDirectory(); !home.empty()) return home / ".local" / "share" / kFolderName;
  return "tessera-data";
}

}  // namespace rt
