/*
 * Plays a recorded game again without a display and reports whether it went as recorded. Run loads
 * the recording, stops if LevelRefusal gives a reason, and builds a headless app from the recorded
 * seed, step and screen size. A ReplayPlayer then accompanies the program frame by frame while a
 * TraceRecorder feeds the trace, and the difference found, if there is one, decides the closing
 * check line and the exit code. Problems that stop the replay go to the error stream; the trace
 * and the verdict go to the output.
 */
#include "tools/replay_command.h"

#include <fmt/format.h>

#include <memory>
#include <optional>

#include "engine/game_data.h"
#include "engine/level_manager.h"
#include "runtime/backend/headless/headless_app.h"
#include "session/program.h"
#include "session/replay_file.h"
#include "session/replay_player.h"
#include "tools/game_options.h"
#include "tools/level_file_overlay.h"
#include "tools/run_recorder.h"
#include "tools/run_trace.h"

namespace Tessera::Tools {
namespace {

// Frames a replay may run past its last checkpoint before it counts as not reaching it.
constexpr int64_t kFramesPastTheEnd = 60 * 60;
// Frames the program may take to be ready for the game, at most.
constexpr int kMostFramesToReady = 600;

std::string Describe(const ReplayCheckpoint& point) {
  return fmt::format("{} ({}), score {}, {} moves left, board {}", point.state, point.result, point.score, point.moves,
                     point.board);
}

// Result, score and moves come from the checkpoint, but targets and stars are read from the live
// level, so this has to run while the program still exists. Without game data the targets keep
// their default.
RunEnd EndOf(const LevelManager& level, const ReplayCheckpoint& last) {
  RunEnd end;
  end.result = last.result;
  end.score = last.score;
  end.moves = last.moves;
  if (const GameData* game = level.gameData.get()) end.targets = game->targetCount;
  end.stars = level.GetCurrentStarCount();
  return end;
}

}  // namespace

CLI::App& ReplayCommand::Declare(CLI::App& cli) {
  CLI::App& command = *cli.add_subcommand(
      "replay", "Play a recorded game headless, trace it as 'run' does and check that it ends as recorded");
  command.add_option("FILE", file_, "The recording (tessera keeps its games in replays/ of its data folder)")
      ->required()
      ->type_name("FILE");
  command.add_flag("--json", json_, "The trace as JSON Lines, as 'run --json' writes it, then a \"check\" record");
  AddResourcesOption(command, resources_);
  command.footer(
      "After the trace: 'replay: matches the recording ...', or 'replay: differs from the recording at frame F'\n"
      "with what the recording and the replay saw there (--json: {\"event\":\"check\",\"match\":true|false,\n"
      "\"frame\",\"recorded\",\"replayed\"}).\n"
      "Exit codes: 0 the replay matches, 1 it differs, or the recording or its level cannot be played (a level\n"
      "file that changed since is refused), 2 usage error.");
  return command;
}

int ReplayCommand::Run(const Console& console) {
  DataProblems problems;
  const std::optional<Replay> replay = LoadReplay(file_, problems);
  // Problems are printed even when the recording loaded; only a missing replay ends the command.
  for (const DataProblem& problem : problems) console.err << FormatProblem(file_, problem) << '\n';
  if (!replay) return kExitProblems;
  // Held until Run returns, so that the refusal check and the replay itself work under the same
  // --resources choice.
  const ResourceScope resources(resources_);
  if (const std::string refusal = LevelRefusal(*replay); !refusal.empty()) {
    console.err << "replay: " << refusal << '\n';
    return kExitProblems;
  }

  rt::HeadlessOptions options;
  options.seed = replay->seed;
  options.step = replay->step;
  options.screenSize = {static_cast<float>(replay->screenWidth), static_cast<float>(replay->screenHeight)};
  // Made before the program and so destroyed after it, as locals go in reverse order.
  rt::HeadlessApp headless(options);
  auto program = std::make_unique<Program>();
  if (!program->RunUntilReady(kMostFramesToReady)) {
    console.err << "replay: the program did not get ready for the game\n";
    return kExitProblems;
  }
  TraceWriter trace(console.out, json_ ? TraceFormat::Json : TraceFormat::Text);
  TraceRecorder recorder(trace, headless, nullptr);
  LevelManager& level = LevelManager::Instance();
  recorder.Watch(level);
  recorder.Release();

  // A game that never begins, or never reaches the last checkpoint, stops here.
  const int64_t mostFrames = replay->checkpoints.back().frame + kFramesPastTheEnd;
  std::optional<ReplayDifference> difference;
  {
    ReplayPlayer player(*replay, *program);
    // With the last checkpoint at frame 5000, mostFrames is 8600, and as the count starts at 0 at
    // most 8601 frames are stepped. The player acts before each frame and the recorder flushes
    // after it.
    for (int64_t stepped = 0; !player.Done() && stepped <= mostFrames; ++stepped) {
      player.BeforeFrame();
      headless.StepFrames(1);
      recorder.Flush();
    }
    difference = player.difference();
    // The loop ran out of frames with no mismatch seen. That counts as a difference too, with the
    // last checkpoint as recorded and nothing as replayed, which is worded below as "no change of
    // state". A frame below 0 is reported as 0.
    if (!difference && !player.Done()) {
      difference.emplace();
      difference->frame = std::max<int64_t>(player.frame(), 0);
      difference->recorded = replay->checkpoints.back();
    }
    // When the player has no last checkpoint to give, the recorded one stands in, so the trace
    // gets its end record whether the replay matched or not.
    const ReplayCheckpoint end = player.last().value_or(replay->checkpoints.back());
    trace.End(recorder.Now(), EndOf(level, end));
  }

  if (!difference) {
    const ReplayCheckpoint& end = replay->checkpoints.back();
    if (json_) {
      console.out << nlohmann::json{{"event", "check"}, {"match", true}, {"frame", end.frame}}.dump() << '\n';
    } else {
      console.out << fmt::format("replay: matches the recording: {} checkpoints, the last at frame {}: {}\n",
                                 replay->checkpoints.size(), end.frame, Describe(end));
    }
    return kExitOk;
  }
  const auto said = [](const std::optional<ReplayCheckpoint>& point) {
    return point ? Describe(*point) : std::string("no change of state");
  };
  if (json_) {
    // Both sides go out as the same sentence the text form prints, not as objects with fields.
    console.out << nlohmann::json{{"event", "check"},
                                  {"match", false},
                                  {"frame", difference->frame},
                                  {"recorded", said(difference->recorded)},
                                  {"replayed", said(difference->replayed)}}
                       .dump()
                << '\n';
  } else {
    console.out << fmt::format("replay: differs from the recording at frame {}: recorded {}; replayed {}\n",
                               difference->frame, said(difference->recorded), said(difference->replayed));
  }
  return kExitProblems;
}

}  // namespace Tessera::Tools
