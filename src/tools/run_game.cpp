#include "tools/run_game.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

#include "board/square.h"
#include "engine/ai.h"
#include "engine/game_data.h"
#include "engine/level_manager.h"
#include "platform/native_bridge.h"
#include "platform/recording_native_bridge.h"
#include "runtime/backend/headless/headless_app.h"
#include "runtime/core/game_object.h"
#include "runtime/render/camera.h"
#include "runtime/time/time.h"
#include "session/program.h"
#include "session/program_requests.h"
#include "tools/run_booster.h"
#include "ui/framework/brui_page.h"
#include "ui/framework/class_name.h"
#include "ui/screens/game_free_page.h"
#include "tools/run_recorder.h"

namespace Tessera::Tools {
namespace {

// Moves the continue page grants.
constexpr int32_t kContinueMoves = 5;
constexpr double kMostFrames = 1e15;

class ScriptedGame {
 public:
  ScriptedGame(const RunSetup& setup, const std::string& scriptName, TraceWriter& trace, std::ostream& err)
      : setup_(setup),
        scriptName_(scriptName),
        err_(err),
        headless_(rt::HeadlessOptions{.seed = setup.seed, .dataDirectory = setup.dataDir}),
        recorder_(trace, headless_, setup.recordNative ? &bridge_ : nullptr) {
    if (setup.recordNative) bridgeScope_ = std::make_unique<ScopedNativeBridge>(bridge_);
    program_ = std::make_unique<Program>(ProgramDefinition{.level = setup.level});
    // Capped far beyond any run, so that a huge --max-seconds still converts to a frame count.
    frameLimit_ = static_cast<int64_t>(
        std::min(std::ceil(setup.maxSeconds / headless_.options().step - 1e-6), kMostFrames));
  }

  ~ScriptedGame() {
    program_.reset();  // before its App
  }

  RunOutcome Play(const Script& script) {
    // The store fell back to memory: the run would seem to play on it and keep nothing.
    if (!setup_.dataDir.empty() && headless_.prefs().Path().empty()) {
      err_ << fmt::format("run: the store in {} cannot be used (the reason is logged above); nothing was played\n",
                          setup_.dataDir.string());
      return RunOutcome::NotStored;
    }
    LevelManager& level = LevelManager::Instance();
    recorder_.Watch(level);
    program_->RunUntilReady();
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
    recorder_.writer().End(TraceRecorder::Now(), EndRecord());
    if (!program_->requests().everythingStored()) {
      err_ << fmt::format("run: the win of level {} could not be stored (the reason is logged above)\n", setup_.level);
      return RunOutcome::NotStored;
    }
    return RunOutcome::Played;
  }

  std::optional<ChosenGameEnd> PlayChosen(const SwapChooser& choose) {
    LevelManager& level = LevelManager::Instance();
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
      if (!won && Level().IsWin() && Level().gameData) {
        won = true;
        result.movesAtWin = Level().gameData->remainStep;
      }
      return AtRest();
    };
    while (StepUntil(atRest) && !IsOver()) {
      const auto swap = choose();
      if (swap) {
        headless_.Tap(ScreenOf(swap->first));
        headless_.Tap(ScreenOf(swap->second));
      }
      recorder_.Flush();
      if (OutOfTime()) break;
      Frame();  // a step forward even without a swap, so the game can find a move of its own
    }
    atRest();
    result.end = EndRecord();
    return result;
  }

 private:
  LevelManager& Level() const { return LevelManager::Instance(); }

  bool AcceptsInput() const {
    const LevelManager& level = Level();
    return level.GameState() == GameState::PLAYING && !level.IsPause() && !level.IsWin() && !level.IsLose();
  }
  // Accepts input and the board holds a move: on a board without one the game is about to
  // announce it and rearrange the pieces or declare the loss, so it is not at rest yet.
  bool AwaitsMove() const { return AcceptsInput() && AI::Instance().HasMove(); }
  // Won with the win handled (its report made: bonus phase and final detonation are over), or lost
  // and waiting on the continue offer.
  bool IsWonAndHandled() const { return Level().IsWin() && program_->requests().lastCompletion().has_value(); }
  bool IsLostAndWaiting() const { return Level().IsLose() && Level().GameState() == GameState::OVER; }
  bool IsOver() const { return IsWonAndHandled() || IsLostAndWaiting(); }
  bool AtRest() const { return AwaitsMove() || IsOver(); }

  bool OutOfTime() {
    timedOut_ = timedOut_ || rt::Time::frameCount() >= frameLimit_;
    return timedOut_;
  }

  // Steps frames until `done` holds; false when the run's time ran out first.
  bool StepUntil(const std::function<bool()>& done) {
    while (!done()) {
      if (OutOfTime()) return false;
      Frame();
    }
    return true;
  }

  void Frame() {
    headless_.StepFrames(1);
    recorder_.Flush();
  }

  // Every cell the script touches must be a square of this board.
  bool CheckCells(const Script& script) {
    bool valid = true;
    const auto check = [&](const ScriptCommand& command, BoardCell cell) {
      const LevelManager& level = Level();
      std::string problem;
      if (cell.row >= level.maxRows() || cell.col >= level.maxCols()) {
        problem = fmt::format("({}, {}) is outside the board ({} rows, {} columns)", cell.row, cell.col,
                              level.maxRows(), level.maxCols());
      } else if (level.GetSquare(cell.row, cell.col) == nullptr) {
        problem = fmt::format("the board has no square at ({}, {})", cell.row, cell.col);
      }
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

  rt::Vec2 ScreenOf(BoardCell cell) const {
    const Square* square = Level().GetSquare(cell.row, cell.col);
    // Checked before play; the board keeps its squares for the whole game.
    return square != nullptr ? headless_.WorldToScreen(square->transform().position()) : rt::Vec2{};
  }

  void Note(const ScriptCommand& command, std::string_view text) {
    err_ << FormatScriptError(scriptName_, ScriptError{command.line, std::string(text)}) << '\n';
  }

  // Waits until play accepts input; false (with a note) when the game is over or time ran out.
  bool WaitForInput(const ScriptCommand& command) {
    if (!StepUntil([this] { return AtRest(); })) return false;
    if (!AcceptsInput()) {
      Note(command, "the game is over; skipped");
      return false;
    }
    return true;
  }

  // Runs one command; false when the run's time is up.
  bool Execute(const ScriptCommand& command) {
    switch (command.verb) {
      case ScriptVerb::Swap:
      case ScriptVerb::Drag: {
        if (!WaitForInput(command)) return !timedOut_;
        if (command.verb == ScriptVerb::Swap) {
          headless_.Tap(ScreenOf(command.from));
          headless_.Tap(ScreenOf(command.to));
        } else {
          headless_.Drag(ScreenOf(command.from), ScreenOf(command.to));
        }
        recorder_.Flush();
        return StepUntil([this] { return AtRest(); });
      }
      case ScriptVerb::Tap:
        headless_.Tap(ScreenOf(command.from));
        Frame();
        return !OutOfTime();
      case ScriptVerb::Booster: {
        if (!WaitForInput(command)) return !timedOut_;
        const std::optional<rt::Vec2> button = BoosterButtonOnScreen(command.booster);
        if (!button) {
          Note(command, "the booster buttons are not showing; skipped");
          return true;
        }
        headless_.Tap(*button);
        recorder_.Flush();
        headless_.Tap(ScreenOf(command.from));
        recorder_.Flush();
        return StepUntil([this] { return AtRest(); });
      }
      case ScriptVerb::Wait: {
        const auto frames = static_cast<int64_t>(
            std::min(std::ceil(command.seconds / headless_.options().step - 1e-6), kMostFrames));
        for (int64_t i = 0; i < frames; ++i) {
          if (OutOfTime()) return false;
          Frame();
        }
        return true;
      }
      case ScriptVerb::Settle:
        return StepUntil([this] { return AtRest(); });
      case ScriptVerb::Continue:
        if (!StepUntil([this] { return AtRest(); })) return false;
        if (Level().IsLostWithoutMoves()) {
          Note(command, "the board has no move left, so no continue is offered; skipped");
          return true;
        }
        if (!IsLostAndWaiting()) {
          Note(command, "the game is not waiting on the continue offer; skipped");
          return true;
        }
        // The offer goes as it does after a paid continue, without the coins.
        if (Bramble::UI::BRUIPage* offer = Bramble::UI::BRUIPage::FindPage(
                Bramble::UI::FullClassName<Bramble::UI::GameFreePage>())) {
          offer->Hide();
        }
        Level().ContinueLife(kContinueMoves);
        recorder_.Flush();
        return StepUntil([this] { return AtRest(); });
      case ScriptVerb::Dump:
        recorder_.Flush();
        recorder_.writer().Board(TraceRecorder::Now(), SnapshotBoard(Level()));
        return true;
    }
    return true;
  }

  RunEnd EndRecord() const {
    const LevelManager& level = Level();
    RunEnd end;
    if (timedOut_) {
      end.result = "timeout";
    } else if (IsWonAndHandled()) {
      end.result = "win";
    } else if (IsLostAndWaiting()) {
      end.result = "lose";
    } else {
      end.result = "undecided";
    }
    if (const GameData* game = level.gameData.get()) {
      end.score = game->totalScore;
      end.moves = game->remainStep;
      end.targets = game->targetCount;
    }
    end.stars = level.GetCurrentStarCount();
    return end;
  }

  const RunSetup& setup_;
  const std::string& scriptName_;
  std::ostream& err_;
  RecordingNativeBridge bridge_;
  std::unique_ptr<ScopedNativeBridge> bridgeScope_;
  rt::HeadlessApp headless_;
  TraceRecorder recorder_;
  std::unique_ptr<Program> program_;
  int64_t frameLimit_ = 0;
  bool timedOut_ = false;
};

}  // namespace

std::optional<ChosenGameEnd> PlayChosenGame(const RunSetup& setup, const SwapChooser& choose, std::ostream& err) {
  std::ostream discard(nullptr);
  TraceWriter trace(discard, TraceFormat::Text);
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
