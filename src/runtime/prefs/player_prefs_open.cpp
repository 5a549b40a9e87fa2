// Opening the store, and what happens when its file cannot be used.
#include <fmt/format.h>

#include <array>
#include <optional>
#include <system_error>

#include "runtime/log/debug.h"
#include "runtime/time/clock.h"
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

// "<path>.corrupt-YYYYMMDD-HHMMSS" of this moment, then "-2", "-3", … when that name is taken.
fs::path AsideName(const fs::path& path) {
  const LocalDateTime now = Clock::FromTicks(Clock::CurrentTicks());
  const std::string stamp = fmt::format(".corrupt-{:04}{:02}{:02}-{:02}{:02}{:02}", now.year, now.month, now.day,
                                        now.hour, now.minute, now.second);
  fs::path aside = WithSuffix(path, stamp);
  for (int n = 2; ExistsWithCompanions(aside); ++n) aside = WithSuffix(path, stamp + "-" + std::to_string(n));
  return aside;
}

// Moves a store that cannot be read aside under the time it happened (AsideName), companions
// included, so nothing the player had is lost or overwritten. Empty, with `error` set, when it could
// not be moved.
std::optional<fs::path> MoveAside(const fs::path& path, std::string* error) {
  std::error_code code;
  if (!fs::is_regular_file(path, code)) {
    *error = "it is not a regular file";
    return std::nullopt;
  }
  const fs::path aside = AsideName(path);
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

}  // namespace

PlayerPrefs PlayerPrefs::InMemoryFallback(const fs::path& path, std::string_view reason) {
  Debug::LogErrorf("PlayerPrefs: cannot use {} ({}); progress is kept in memory only and will be lost at exit",
                   path.string(), reason);
  PlayerPrefs prefs = PlayerPrefs::OpenInMemory();
  prefs.notice_ = fmt::format("Your progress cannot be saved in {} ({}). You can play on, but nothing will be kept.",
                              path.parent_path().string(), reason);
  return prefs;
}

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
    if (result.database) {
      PlayerPrefs prefs(std::move(result.database), path);
      prefs.notice_ = fmt::format(
          "Your saved progress could not be read. It is kept as {} and the game starts a new save.", aside->string());
      return prefs;
    }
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
