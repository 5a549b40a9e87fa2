// Where the game keeps the player's files when no --data-dir is given.
#pragma once

#include <filesystem>
#include <string_view>

namespace rt {

// The preference store's file name inside the data directory.
inline constexpr std::string_view kPrefsFileName = "prefs.db";

// $XDG_DATA_HOME/tessera, else ~/.local/share/tessera (a relative XDG_DATA_HOME is ignored, as the XDG
// rules ask). Without any home directory: "tessera-data" under the current directory. Not created here.
std::filesystem::path DefaultDataDirectory();

}  // namespace rt
