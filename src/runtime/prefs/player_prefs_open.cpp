// Opening the store, and what happens when its file cannot be used.
#include <array>
#include <optional>
#include <system_error>

#include "runtime/log/debug.h"
#include "runtime/prefs/player_prefs.h"
#include "runtime/prefs/prefs_database.h"

namespace rt {
namespace {

namespace fs = std::filesystem;

// Files SQLite keeps beside the store. They belong to it: left behind, they would be read into a new
// store at the same path as if they were its own.
constexpr std::array<std::string_view, 3> kCompanionSuffixes = {"-wal", "-shm", "-journal"};

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
  fs::path result = path;
  result += std::string(suffix);
  return result;
}

bool ExistsWithCompanions(const fs::path& path) {
  std::error_code error;
  if (fs::exists(path, error)) return true;
  for (std::string_view suffix : kCompanionSuffixes) {
    if (fs::exists(WithSuffix(path, suffix), error)) return true;
  }
  return false;
}

// Moves a store that cannot be read to "<path>.corrupt-<n>" (the first free n), companions included, so
// nothing the player had is lost. Empty, with `error` set, when it could not be moved.
std::optional<fs::path> MoveAside(const fs::path& path, std::string* error) {
  std::error_code code;
  if (!fs::is_regular_file(path, code)) {
    *error = "it is not a regular file";
    return std::nullopt;
  }
  fs::path aside;
  for (int n = 1; ExistsWithCompanions(aside = WithSuffix(path, ".corrupt-" + std::to_string(n))); ++n) {
  }
  // Companions first: should the store itself then fail to move, the next start finds it again, whole.
  for (std::string_view suffix : kCompanionSuffixes) {
    const fs::path companion = WithSuffix(path, suffix);
    if (fs::exists(companion, code)) fs::rename(companion, WithSuffix(aside, suffix), code);
    if (code) {
      *error = companion.string() + ": " + code.message();
      return std::nullopt;
    }
  }
  fs::rename(path, aside, code);
  if (code) {
    *error = code.message();
    return std::nullopt;
  }
  return aside;
}

PlayerPrefs InMemoryFallback(const fs::path& path, std::string_view reason) {
  Debug::LogErrorf("PlayerPrefs: cannot use {} ({}); progress is kept in memory only and will be lost at exit",
                   path.string(), reason);
  return PlayerPrefs::OpenInMemory();
}

}  // namespace

PlayerPrefs PlayerPrefs::Open(const fs::path& path) {
  if (path.empty()) return InMemoryFallback(path, "no file name given");
  std::error_code error;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
  if (error) return InMemoryFallback(path, "cannot create its folder: " + error.message());

  detail::OpenResult result = detail::PrefsDatabase::OpenFile(path);
  if (result.failure == detail::OpenFailure::BadFile) {
    std::string moveError;
    const std::optional<fs::path> aside = MoveAside(path, &moveError);
    if (!aside) return InMemoryFallback(path, result.reason + "; it could not be moved aside: " + moveError);
    Debug::LogErrorf("PlayerPrefs: {} cannot be read ({}); moved it to {} and starting with an empty store",
                     path.string(), result.reason, aside->string());
    result = detail::PrefsDatabase::OpenFile(path);
  }
  if (!result.database) return InMemoryFallback(path, result.reason);
  return PlayerPrefs(std::move(result.database), path);
}

std::optional<PlayerPrefs> PlayerPrefs::OpenReadOnly(const fs::path& path, std::string* error) {
  detail::OpenResult result = detail::PrefsDatabase::OpenFileReadOnly(path);
  if (!result.database) {
    *error = std::move(result.reason);
    return std::nullopt;
  }
  return PlayerPrefs(std::move(result.database), path);
}

PlayerPrefs PlayerPrefs::OpenInMemory() {
  detail::OpenResult result = detail::PrefsDatabase::OpenInMemory();
  if (!result.database) {
    Debug::LogErrorf("PlayerPrefs: cannot create an in-memory store ({}); nothing will be kept", result.reason);
  }
  return PlayerPrefs(std::move(result.database), {});
}

}  // namespace rt
