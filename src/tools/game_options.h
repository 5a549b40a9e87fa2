// The options the commands that play a game share (run, render, autoplay, play, replay, save), declared
// once so that their names, help texts and checks cannot drift apart.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/command.h"

namespace Tessera::Tools {

// Which level a game command plays: `--level N` (or several, for commands that play many) or
// `--level-file FILE`, never both.
struct LevelOptions {
  std::vector<int32_t> levels;
  std::string file;

  bool Given() const { return !levels.empty() || !file.empty(); }
  int32_t First() const { return levels.empty() ? 0 : levels.front(); }
};

// Adds `--level` and `--level-file` to `command`; `verb` starts their help ("Play", "Draw"). With
// `several`, `--level` takes more than one number. Returns the `--level` option (to exclude others from it).
CLI::Option* AddLevelOptions(CLI::App& command, LevelOptions& options, std::string_view verb, bool several = false);

// "NAME: give --level N or --level-file FILE" on `err`, when no level was chosen; false then.
bool RequireLevel(const Console& console, std::string_view name, const LevelOptions& options);

// `--seed S`: the seed of the game's random draws; `help` says what more it means for this command.
void AddSeedOption(CLI::App& command, uint32_t& seed,
                   std::string_view help = "Seed of the game's random draws (default 1)");

// `--resources DIR`: the resource root in place of the game's own.
void AddResourcesOption(CLI::App& command, std::string& root);

// `--max-seconds T`: game seconds after which a game that never ends stops as "timeout"; `what` names the game.
void AddMaxSecondsOption(CLI::App& command, double& seconds, std::string_view what);

// `--data-dir DIR`: the folder of the store prefs.db; `help` says what the command does with it.
void AddDataDirOption(CLI::App& command, std::string& dir, std::string_view help);
void AddDataDirOption(CLI::App& command, std::filesystem::path& dir, std::string_view help);

// `--script FILE|-`: the commands to play, '-' reading them from stdin; `help` says which commands.
void AddScriptOption(CLI::App& command, std::string& script, std::string_view help);

// `--json`: the game's trace as JSON Lines rather than text.
void AddTraceJsonFlag(CLI::App& command, bool& json);

// `--native KIND`: which stand-in for the phone's native layer answers; `kinds` are the names it takes
// and `help` says what each does.
void AddNativeOption(CLI::App& command, std::string& native, const std::vector<std::string>& kinds,
                     std::string_view help);

// "NAME: --max-seconds must be a finite number of seconds" on `err` for infinity; false then.
bool RequireFiniteSeconds(const Console& console, std::string_view name, double seconds);

}  // namespace Tessera::Tools
