/*
 * Builds a complete game inside a headless app and plays it either from a parsed script or by
 * asking a chooser for each move. Both ways share ScriptedGame: its constructor sets up the
 * bridge, app, recorder and program, then the play method attaches the recorder, runs until the
 * level is ready, and mixes touches with frames until the game comes to rest or time runs out. The
 * recorder holds hub messages until it is released. One object plays one game, and its destruction
 * hands over the replay.
 */
#include "tools/run_game.h"

#include <fmt/format.h>

#include <memory>
#include <optional>

#include "engine/level_manager.h"
#include "platform/native_bridge.h"
#include "platform/recording_native_bridge.h"
#include "runtime/backend/headless/headless_app.h"
#include "runtime/core/game_object.h"
#include "session/program.h"
#include "session/program_requests.h"
#include "session/replay_recorder.h"
#include "tools/run_booster.h"
#include "tools/run_recorder.h"
#include "tools/script_runner.h"
#include "ui/framework/brui_page.h"
#include "ui/framework/class_name.h"
#include "ui/screens/game_free_page.h"

namespace Tessera::Tools {
namespace {

// Moves the continue page grants.
constexpr int32_t kContinueMoves = 5;

// Member order matters here. The recorder keeps a reference to the app and a pointer to the
// bridge, so both are declared before it and destroyed after it. The setup, script name and error
// stream are held by reference and must outlive the game.
class ScriptedGame final : public ScriptRunner {
 public:
  // The base class needs the frame length before headless_ exists, so it takes the default step.
  // The app's options leave step at that same default; setting another one there needs the same
  // change here.
  ScriptedGame(const RunSetup& setup, const std::string& scriptName, TraceWriter& trace, std::ostream& err)
      : ScriptRunner(setup.maxSeconds, rt::HeadlessOptions{}.step),
        setup_(setup),
        scriptName_(scriptName),
        err_(err),
        headless_(rt::HeadlessOptions{.seed = setup.seed, .dataDirectory = setup.dataDir}),
        recorder_(trace, headless_, setup.recordNative ? &bridge_ : nullptr) {
    if (setup.recordNative) bridgeScope_ = std::make_unique<ScopedNativeBridge>(bridge_);
    program_ = std::make_unique<Program>(ProgramDefinition{.level = setup.level});
    replays_ = std::make_unique<ReplayRecorder>(ReplayRecorderSetup{.program = RecordingProgram("tessera-cli"),
                                                                    .step = headless_.options().step,
                                                                    .nextSeed = [seed = setup.seed] { return seed; },
                                                                    .keep = setup.keepReplay});
  }

  ~ScriptedGame() override {
    replays_.reset();  // hands the recording over while the game is still there
    program_.reset();  // before its App
  }

  RunOutcome Play(const Script& script) {
    if (!headless_.prefs().notice().empty()) err_ << "run: " << headless_.prefs().notice() << '\n';
    // The store fell back to memory: the run would seem to play on it and keep nothing.
    if (!setup_.dataDir.empty() && headless_.prefs().Path().empty()) {
      err_ << fmt::format("run: the store in {} cannot be used (the reason is logged above); nothing was played\n",
                          setup_.dataDir.string());
      return RunOutcome::NotStored;
    }
    LevelManager& level = Level();
    recorder_.Watch(level);
    program_->RunUntilReady();
    // Being ready does not prove that the requested level is running, so the loaded data and its
    // number are compared with the setup. Releasing before the return puts the held messages and
    // log lines into the trace, where the error text sends the reader.
    if (!level.gameData || !level.data || level.data->level != setup_.level) {
      recorder_.Release();
      recorder_.Flush();
      err_ << fmt::format("run: level {} did not start; see the log lines of the trace\n", setup_.level);
      return RunOutcome::NotStarted;
    }
    // Nothing is traced for a script that cannot be played.
    if (!CheckCells(script)) return RunOutcome::BadScript;
    recorder_.Release();
    recorder_.Flush();

    for (const ScriptCommand& command : script.commands) {
      if (!Execute(command)) break;  // out of time
    }
    StepUntil([this] { return AtRest(); });
    recorder_.writer().End(recorder_.Now(), EndRecord());
    // Checked after the end record, so a win that could not be stored still leaves a complete
    // trace and differs only in the outcome.
    if (!program_->requests().everythingStored()) {
      err_ << fmt::format("run: the win of level {} could not be stored (the reason is logged above)\n", setup_.level);
      return RunOutcome::NotStored;
    }
    return RunOutcome::Played;
  }

  std::optional<ChosenGameEnd> PlayChosen(const SwapChooser& choose) {
    LevelManager& level = Level();
    recorder_.Watch(level);
    program_->RunUntilReady();
    recorder_.Release();
    recorder_.Flush();
    if (!level.gameData || !level.data || level.data->level != setup_.level) {
      err_ << fmt::format("autoplay: level {} did not start\n", setup_.level);
      return std::nullopt;
    }
    ChosenGameEnd result;
    result.movesAtStart = level.gameData->remainStep;
    bool won = false;
    // Notes the moves left as the win is decided, before the bonus phase spends them.
    const auto atRest = [&] {
      // The predicate is evaluated as the game steps, and the won flag keeps the first reading.
      // With 7 moves left at the win, movesAtWin stays 7 although the bonus phase then lowers the
      // counter.
      if (!won && Level().IsWin() && Level().gameData) {
        won = true;
        result.movesAtWin = Level().gameData->remainStep;
      }
      return AtRest();
    };
    while (StepUntil(atRest) && !IsOver()) {
      if (const auto swap = choose()) Touch(*swap);
      recorder_.Flush();
      if (OutOfTime()) break;
      Frame();  // a step forward even without a swap, so the game can find a move of its own
    }
    // The loop can break off right after a touch when time is up, so one more call notes a win
    // that the touch decided.
    atRest();
    result.end = EndRecord();
    return result;
  }

 private:
  rt::HeadlessApp& headless() override { return headless_; }
  TraceRecorder& recorder() override { return recorder_; }
  const ProgramRequests& requests() const override { return program_->requests(); }
  bool AtRest() override { return LevelAtRest(); }
  void Note(const ScriptCommand& command, std::string_view text) override {
    err_ << FormatScriptError(scriptName_, ScriptError{command.line, std::string(text)}) << '\n';
  }

  // A booster is pressed on the HUD, then on its cell; a swap touches its two cells.
  void Touch(const BotSwap& swap) {
    // A booster whose button is not on screen is not used at all; PlayChosen then steps a frame
    // and asks again. The flush between the taps writes what the button press caused before the
    // square is touched.
    if (swap.booster != PropType::NONE) {
      if (const auto button = BoosterButtonOnScreen(swap.booster)) {
        headless_.Tap(*button);
        recorder_.Flush();
        headless_.Tap(ScreenOf(swap.from));
      }
      return;
    }
    headless_.Tap(ScreenOf(swap.from));
    headless_.Tap(ScreenOf(swap.to));
  }

  // Every cell the script touches must be a square of this board.
  bool CheckCells(const Script& script) {
    bool valid = true;
    const auto check = [&](const ScriptCommand& command, BoardCell cell) {
      const std::string problem = CellProblem(cell);
      if (problem.empty()) return;
      err_ << FormatScriptError(scriptName_, ScriptError{command.line, problem}) << '\n';
      valid = false;
    };
    for (const ScriptCommand& command : script.commands) {
      switch (command.verb) {
        case ScriptVerb::Swap:
        case ScriptVerb::Drag:
          check(command, command.from);
          check(command, command.to);
          break;
        case ScriptVerb::Tap:
        case ScriptVerb::Booster:
          check(command, command.from);
          break;
        default:
          break;
      }
    }
    return valid;
  }

  // Runs one command; false when the run's time is up.
  bool Execute(const ScriptCommand& command) {
    if (command.verb != ScriptVerb::Continue) return RunBoardCommand(command);
    if (!StepUntil([this] { return AtRest(); })) return false;
    // Tested first because its note is more exact than the one below. Both cases return true, so
    // the script goes on with its next command; false means the run is out of time.
    if (Level().IsLostWithoutMoves()) {
      Note(command, "the board has no move left, so no continue is offered; skipped");
      return true;
    }
    if (!IsLostAndWaiting()) {
      Note(command, "the game is not waiting on the continue offer; skipped");
      return true;
    }
    // The offer goes as it does after a paid continue, without the coins.
    if (Bramble::UI::BRUIPage* offer =
            Bramble::UI::BRUIPage::FindPage(Bramble::UI::FullClassName<Bramble::UI::GameFreePage>())) {
      offer->Hide();
    }
    Level().ContinueLife(kContinueMoves);
    recorder_.Flush();
    return StepUntil([this] { return AtRest(); });
  }

  const RunSetup& setup_;
  const std::string& scriptName_;
  std::ostream& err_;
  RecordingNativeBridge bridge_;
  std::unique_ptr<ScopedNativeBridge> bridgeScope_;
  rt::HeadlessApp headless_;
  TraceRecorder recorder_;
  std::unique_ptr<Program> program_;
  std::unique_ptr<ReplayRecorder> replays_;
};

}  // namespace

std::optional<ChosenGameEnd> PlayChosenGame(const RunSetup& setup, const SwapChooser& choose, std::ostream& err) {
  std::ostream discard(nullptr);
  TraceWriter trace(discard, TraceFormat::Text);
  // A named string is needed because ScriptedGame keeps a reference to it; a literal would create
  // a temporary that is gone once the constructor returns.
  const std::string name = "autoplay";
  ScriptedGame game(setup, name, trace, err);
  return game.PlayChosen(choose);
}

RunOutcome PlayScriptedGame(const RunSetup& setup, const Script& script, const std::string& scriptName,
                            TraceWriter& trace, std::ostream& err) {
  ScriptedGame game(setup, scriptName, trace, err);
  return game.Play(script);
}

}  // namespace Tessera::Tools
