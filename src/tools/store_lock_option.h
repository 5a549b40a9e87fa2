// The store a game command plays on with --data-dir: locked for the command's run, so that it never
// plays on a save the game has open.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "runtime/prefs/store_lock.h"
#include "tools/command.h"

namespace Tessera::Tools {

// Locks the store in `dataDir` into `lock`; false, with the reason on `err` ("NAME: the game is running on
// …; close it and try again"), when it is held or cannot be locked.
bool LockStoreIn(const Console& console, std::string_view name, const std::filesystem::path& dataDir,
                 std::optional<rt::StoreLock>& lock);

}  // namespace Tessera::Tools
