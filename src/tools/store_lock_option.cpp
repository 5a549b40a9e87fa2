/*
 * Tries to lock the store file inside a data directory and turns a failed attempt into one line of
 * error text that opens with the caller's name.
 */
#include "tools/store_lock_option.h"

#include <fmt/format.h>

#include "runtime/prefs/data_directory.h"

namespace Tessera::Tools {

bool LockStoreIn(const Console& console, std::string_view name, const std::filesystem::path& dataDir,
                 std::optional<rt::StoreLock>& lock) {
  const std::filesystem::path store = dataDir / rt::kPrefsFileName;
  rt::LockAttempt attempt = rt::StoreLock::TryAcquire(store);
  if (!attempt.lock) {
    // Only Held names the store and asks for the game to be closed; any other failure prints its
    // reason alone.
    console.err << (attempt.failure == rt::LockFailure::Held
                        ? fmt::format("{}: the game is running on {} ({}); close it and try again\n", name,
                                      store.string(), attempt.reason)
                        : fmt::format("{}: {}\n", name, attempt.reason));
    return false;
  }
  // Reached only on success, so a false return leaves the caller's `lock` as it was.
  lock = std::move(attempt.lock);
  return true;
}

}  // namespace Tessera::Tools
