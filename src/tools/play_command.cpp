/*
 * Turns a play command line into one scripted headless run and its exit code. The declaring step
 * binds options to the command's fields, and the running step reads those fields, so parsing has
 * to happen between the two. Input is checked in stages (time limit, start moment, script, level
 * files, native settings), and each failure returns with a message before the program starts. The
 * store lock comes last, and then the filled setup and the parsed script go to the driver, whose
 * outcome becomes the exit code.
 */
#include "tools/play_command.h"

#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <optional>

#include "runtime/prefs/store_lock.h"
#include "runtime/time/clock.h"
#include "tools/game_options.h"
#include "tools/level_file_overlay.h"
#include "tools/play_driver.h"
#include "tools/run_script.h"
#include "tools/store_lock_option.h"
#include "tools/tool_output.h"
#include "ui/shop/sim_native_layer.h"

namespace Tessera::Tools {
namespace {

// "2026-01-01T09:00:00", a real date and time of day.
std::optional<rt::LocalDateTime> ParseMoment(const std::string& text) {
  rt::LocalDateTime moment;
  char tail = 0;
  // The tail character catches text after the seconds that the length check misses:
  // "2026-1-01T09:00:00x" also has 19 characters, but sscanf then converts seven items instead of
  // six.
  if (text.size() != 19 || std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &moment.year, &moment.month,
                                       &moment.day, &moment.hour, &moment.minute, &moment.second, &tail) != 6) {
    return std::nullopt;
  }
  // %2d also accepts a sign, so "-1" reaches this point as a negative number and the lower bounds
  // are needed. The day has no upper bound here because that depends on the month; the round trip
  // through ticks below settles it.
  if (moment.year < 1 || moment.month < 1 || moment.month > 12 || moment.day < 1 || moment.hour > 23 ||
      moment.minute > 59 || moment.second > 59 || moment.hour < 0 || moment.minute < 0 || moment.second < 0) {
    return std::nullopt;
  }
  // A day the month does not have (02-30) comes back as another date.
  if (rt::Clock::FromTicks(rt::Clock::ToTicks(moment)) != moment) return std::nullopt;
  return moment;
}

}  // namespace

CLI::App& PlayCommand::Declare(CLI::App& cli) {
  CLI::App& command =
      *cli.add_subcommand("play", "Run the whole program headless (start-up, home screen, pages), driven by a script");
  AddDataDirOption(command, dataDir_,
                   "Play on the store prefs.db in this folder (default: a fresh save in memory, kept across restarts)");
  // Kept as plain text here; Run parses it and turns a malformed or impossible moment into a usage
  // error.
  command
      .add_option("--now", now_, "The local clock at start; it then runs with game time (default 2026-01-01T09:00:00)")
      ->type_name("YYYY-MM-DDTHH:MM:SS");
  AddSeedOption(command, seed_);
  // Run compares native_ with these same strings, so a choice renamed here must be renamed there
  // too.
  AddNativeOption(command, native_, {"none", "recording", "sim"},
                  "none: no native layer; recording: a native layer that traces every request as an sdk event "
                  "and answers as avail says; sim: the test native layer, its sheets answering by themselves "
                  "(requests traced too)");
  // Run takes an empty nativeSettings_ to mean the option was not given, hence the check against
  // an empty value. Whether it fits the chosen --native is decided in Run.
  command
      .add_option("--native-settings", nativeSettings_,
                  "With --native sim: what the test layer has on offer (default: native-sim.json in --data-dir; "
                  "no file: everything)")
      ->check(NotEmpty())
      ->type_name("FILE");
  command
      .add_option("--level-file", levelFiles_,
                  "A level file in place of \"Levels/N\", N being the number the file says (may be given again)")
      ->check(NotEmpty())
      ->type_name("FILE");
  AddResourcesOption(command, resources_);
  AddScriptOption(command, script_, "The commands to play, one a line ('-' reads stdin); none: start and settle");
  AddTraceJsonFlag(command, json_);
  AddMaxSecondsOption(command, maxSeconds_, "a run that never comes to rest");
  // This grammar is written by hand: a verb or event added to the script parser or the trace does
  // not appear here until it is added to the text.
  command.footer(
      "Script commands (# starts a comment; PATH is a page's class name and the child path below its view,\n"
      "LoginPage for the home screen):\n"
      "  press PATH         touch the object's centre, then wait for rest (a covered or hidden object: a note)\n"
      "  press PATH nowait  the touch only, as a quick finger: no wait for a scroll or for rest\n"
      "  back               the back key for one frame, then wait for rest\n"
      "  wait SECONDS       advance game time\n"
      "  settle             advance until at rest\n"
      "  clock +N[s|m|h|d]  move the local clock forward\n"
      "  restart            close the program and start it again on the same store and clock\n"
      "  avail QUERY [PAGE] on|off\n"
      "                     (--native recording) what hasVideo, hasNative, hasInterstitialGift, hasMore or\n"
      "                     hasOffer answers from now on, for one page or every page (default off)\n"
      "  answer JSON        (--native recording or sim) deliver one native callback, then wait for rest\n"
      "  swap, drag, tap, booster, dump\n"
      "                     the board commands of run, on the level being played\n"
      "  pages              write the shown pages     read PATH   write the object's text and visibility\n"
      "  where PATH         write the window point (x from the left, y from the top) a press would touch\n"
      "  prefs              write the whole store\n"
      "At rest: no page is fading, popping, sliding, revealing or waiting to appear, and a level being played\n"
      "is at rest as in run (or paused); with --native sim no test sheet is waiting to answer. After the script the run\n"
      "advances until at rest and writes the end record.\n"
      "--json events: those of run, and page {page,shown}, note {line,text}, pages {pages}, text {path,text,\n"
      "visible}, place {path,x,y,visible}, prefs {keys}, and last end {pages, state, level (or null)[, timeout]}.\n"
      "Exit codes: 0 the run completed (a timeout too), 1 a level file was rejected (its problems on stderr)\n"
      "or the store of --data-dir could not be used or could not keep a win, 2 usage error or a script line\n"
      "that cannot be read (with its line number).");
  return command;
}

// Returns kExitUsage for bad options or a bad script, and kExitProblems for a rejected level file
// or a store that cannot be locked or keep a win.
int PlayCommand::Run(const Console& console) {
  if (!RequireFiniteSeconds(console, "play", maxSeconds_)) return kExitUsage;
  const std::optional<rt::LocalDateTime> now = ParseMoment(now_);
  if (!now) {
    console.err << fmt::format("play: --now expects a local date and time as YYYY-MM-DDTHH:MM:SS, found {}\n",
                               QuotedText(now_));
    return kExitUsage;
  }

  const ScriptText scriptText = ReadScriptText(script_);
  // Tests whether a script was read, not whether it has commands: with no commands the driver
  // still starts the program, settles and writes the end record.
  if (!scriptText.text) {
    console.err << fmt::format("play: cannot read the script {}: {}\n", script_, scriptText.error);
    return kExitUsage;
  }
  const Script script = ParseScript(*scriptText.text, ScriptDialect::Play);
  // Every script error is printed before returning, so one attempt shows all the bad lines, and
  // none of the script is played if any line fails.
  for (const ScriptError& error : script.errors) console.err << FormatScriptError(scriptText.name, error) << '\n';
  if (!script.errors.empty()) return kExitUsage;

  // A named local, so that it lasts through the level loading and the whole run below; a temporary
  // would end on this line.
  const ResourceScope resources(resources_);
  std::vector<ChosenLevel> standIns;
  for (const std::string& file : levelFiles_) {
    std::optional<ChosenLevel> chosen = ChoosePlayableLevel(console, "play", 0, file);
    if (!chosen) return kExitProblems;
    // Two stand-ins for one level: the later would silently hide the earlier.
    for (size_t i = 0; i < standIns.size(); ++i) {
      // Index i fits both lists because each earlier file was either pushed or ended the run. With
      // files for levels 12, 40 and 12, the third matches at i = 0 and the message names the first
      // and third files.
      if (standIns[i].level != chosen->level) continue;
      console.err << fmt::format("play: {} and {} both stand in for level {}\n", levelFiles_[i], file, chosen->level);
      return kExitUsage;
    }
    standIns.push_back(std::move(*chosen));
  }
  for (ChosenLevel& chosen : standIns) InstallStandIn(chosen);

  PlaySetup setup;
  setup.seed = seed_;
  setup.now = *now;
  // Stays false for "sim", which fills setup.sim instead; the driver looks at setup.sim first and
  // records requests in both modes.
  setup.recordNative = native_ == "recording";
  setup.maxSeconds = maxSeconds_;
  if (!nativeSettings_.empty() && native_ != "sim") {
    console.err << "play: --native-settings is for --native sim\n";
    return kExitUsage;
  }
  if (native_ == "sim") {
    // An explicit settings file wins; otherwise the default file of the data folder is used. With
    // neither option the path is empty, which the next step takes as default settings without
    // loading a file.
    const std::filesystem::path file =
        !nativeSettings_.empty() || dataDir_.empty() ? std::filesystem::path(nativeSettings_)
                                                     : Bramble::UI::SimNativeLayer::DefaultSettingsFile(dataDir_);
    std::string error;
    setup.sim = file.empty() ? SimNativeSettings{} : SimNativeSettings::Load(file, error);
    if (!setup.sim) {
      console.err << fmt::format("play: the test native layer's settings {} cannot be used: {}\n", file.string(),
                                 error);
      return kExitUsage;
    }
  }
  // Declared outside the block so the lock is held until Run returns, after the driver has closed
  // the program and its store. A run in memory takes no lock.
  std::optional<rt::StoreLock> storeLock;
  if (!dataDir_.empty()) {
    setup.dataDir = dataDir_;
    if (!LockStoreIn(console, "play", setup.dataDir, storeLock)) return kExitProblems;
  }

  TraceWriter trace(console.out, json_ ? TraceFormat::Json : TraceFormat::Text);
  // A run that timed out still counts as Played and exits with kExitOk; the timeout shows only in
  // the end record.
  switch (PlayScriptedProgram(setup, script, trace, console.err)) {
    case PlayOutcome::Played: return kExitOk;
    case PlayOutcome::NotStored: return kExitProblems;
  }
  // Reached only if the outcome is none of the values listed in the switch, which has no default
  // so that compilers can warn about an unhandled one.
  return kExitOk;
}

}  // namespace Tessera::Tools
