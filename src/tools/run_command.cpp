/*
 * Declares the options of the run subcommand and turns their parsed values into one headless game.
 * Run goes through fixed stages: the options, the script text and its syntax, the level, the store
 * lock, and then the game. A stage that fails returns its exit code at once, so a run stopped
 * before PlayScriptedGame writes no trace. The options land in the command's own fields, which
 * Declare binds and Run reads, so parsing has to happen between the two calls.
 */
#include "tools/run_command.h"

#include <fmt/format.h>

#include <optional>

#include "runtime/prefs/store_lock.h"
#include "tools/level_file_overlay.h"
#include "tools/run_game.h"
#include "tools/run_script.h"
#include "tools/store_lock_option.h"

namespace Tessera::Tools {

CLI::App& RunCommand::Declare(CLI::App& cli) {
  CLI::App& command = *cli.add_subcommand("run", "Play one game headless, driven by a script, and trace it");
  AddLevelOptions(command, level_, "Play");
  AddSeedOption(command, seed_);
  AddScriptOption(command, script_,
                  "The touches to play, one command per line ('-' reads stdin); none: the game is left to settle");
  AddTraceJsonFlag(command, json_);
  AddResourcesOption(command, resources_);
  AddDataDirOption(command, dataDir_,
                   "Play on the store prefs.db in this folder (default: a fresh save in memory, nothing kept)");
  AddNativeOption(command, native_, {"none", "recording"},
                  "none: no native layer; recording: a native layer that traces every request as an sdk event");
  AddMaxSecondsOption(command, maxSeconds_, "a run that never comes to rest");
  command.footer(
      "Script commands (rows and columns are board coordinates, row 0 on top; # starts a comment):\n"
      "  swap R1 C1 R2 C2   touch (R1,C1) then (R2,C2) once play accepts input, then wait for rest\n"
      "  drag R1 C1 R2 C2   the same as one press dragged from the first square onto the second\n"
      "  tap R C            one touch, then one frame\n"
      "  booster hammer|cross|colorful R C\n"
      "                     press that booster's HUD button, then touch the square; wait for rest\n"
      "  wait SECONDS       advance game time\n"
      "  settle             advance until at rest (or over)\n"
      "  continue           lost and offered to continue: five more moves, then wait for rest\n"
      "  dump               write a board snapshot\n"
      "At rest: playing and accepting input, or over (won with the win handled, or lost and waiting on\n"
      "the continue offer). After the script the run advances until at rest and writes the end record.\n"
      "--json events: state {state,prev}, sdk {id[,data]} (with --native recording), sound {path,volume},\n"
      "log {level,text}, board {rows,cols,cells} (dump), and last end {result: win|lose|undecided|timeout,\n"
      "score, moves (left), targets (still needed per goal), stars}.\n"
      "Exit codes: 0 the run completed (a timeout too), 1 the level was rejected (its problems on stderr)\n"
      "or the store of --data-dir could not be used or could not keep the win, 2 usage error or a script\n"
      "line that cannot be used (with its line number).");
  return command;
}

int RunCommand::Run(const Console& console) {
  if (!RequireLevel(console, "run", level_) || !RequireFiniteSeconds(console, "run", maxSeconds_)) return kExitUsage;

  // The script is read and parsed before a level is chosen, so a syntax error gives the usage exit
  // code even when the level would be rejected as well.
  const ScriptText scriptText = ReadScriptText(script_);
  if (!scriptText.text) {
    console.err << fmt::format("run: cannot read the script {}: {}\n", script_, scriptText.error);
    return kExitUsage;
  }
  const Script script = ParseScript(*scriptText.text);
  // Prints every bad line before giving up, so one run shows all syntax errors. Cells off the
  // board pass here, because they can be checked only against a started level; PlayScriptedGame
  // finds those.
  for (const ScriptError& error : script.errors) console.err << FormatScriptError(scriptText.name, error) << '\n';
  if (!script.errors.empty()) return kExitUsage;

  // Stays alive until Run returns, so it spans both the choice of the level and the game itself.
  const ResourceScope resources(resources_);
  std::optional<ChosenLevel> chosen = ChoosePlayableLevel(console, "run", level_.First(), level_.file);
  if (!chosen) return kExitProblems;
  InstallStandIn(*chosen);

  RunSetup setup;
  setup.level = chosen->level;
  setup.seed = seed_;
  setup.recordNative = native_ == "recording";
  setup.maxSeconds = maxSeconds_;

  // Declared outside the if so that a lock taken for the data folder lasts until Run returns, past
  // the end of the game. Without a folder, setup.dataDir stays empty too, which means a save in
  // memory.
  std::optional<rt::StoreLock> storeLock;
  if (!dataDir_.empty()) {
    setup.dataDir = dataDir_;
    if (!LockStoreIn(console, "run", setup.dataDir, storeLock)) return kExitProblems;
  }

  TraceWriter trace(console.out, json_ ? TraceFormat::Json : TraceFormat::Text);
  switch (PlayScriptedGame(setup, script, scriptText.name, trace, console.err)) {
    case RunOutcome::Played: return kExitOk;
    case RunOutcome::NotStarted:
    case RunOutcome::NotStored: return kExitProblems;
    case RunOutcome::BadScript: return kExitUsage;
  }
  return kExitOk;
}

}  // namespace Tessera::Tools
