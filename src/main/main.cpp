// The desktop program: the game in a window. It holds the player's save for as long as it runs,
// so that no tool replaces the save under it, and opens on the home screen, or with --level N
// straight in level N.
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "runtime/core/app.h"
#include "runtime/core/random.h"
#include "runtime/prefs/data_directory.h"
#include "runtime/prefs/player_prefs.h"
#include "runtime/prefs/prefs_store.h"
#include "runtime/prefs/store_lock.h"
#include "runtime/resources/resources.h"
#include "runtime/time/clock.h"
#include "session/program.h"
#include "session/replay_file.h"
#include "session/replay_folder.h"
#include "session/replay_player.h"
#include "session/replay_recorder.h"
#include "ui/shop/sim_native_layer.h"

#ifdef TESSERA_HAS_WINDOW
#include "runtime/backend/sdl/backend.h"
#endif

namespace {

namespace fs = std::filesystem;

struct Options {
  std::optional<int32_t> level;
  std::optional<uint32_t> seed;
  std::string dataDir;
  std::string resources;
  bool dev = false;
  bool stats = false;
  double statsAfter = 0;
  bool softwareRenderer = false;
  bool gpuRenderer = false;
  std::string native = "none";
  std::string nativeSettings;
  std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
  std::string replay;  // a recording to show in place of playing
  int replaySpeed = 1;
};

// Frames the end of a replay stays on screen before the window closes.
constexpr int kFramesAfterReplay = 120;

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Fail(const std::string& message) { std::fprintf(stderr, "tessera: %s\n", message.c_str()); }

// The lock on the save, or none with the reason told.
std::optional<rt::StoreLock> LockSave(const fs::path& store) {
  // The attempt reports failure as a value, so a save held elsewhere and a real locking error get
  // different messages. Both give an empty result, which Run turns into exit code 1.
  rt::LockAttempt attempt = rt::StoreLock::TryAcquire(store);
  switch (attempt.failure) {
    case rt::LockFailure::None:
      return std::move(attempt.lock);
    case rt::LockFailure::Held:
      Fail(fmt::format("the save {} is in use by another program (is Tessera already running?); close it first",
                       store.string()));
      return std::nullopt;
    case rt::LockFailure::Error:
      Fail(fmt::format("cannot lock the save {}: {}", store.string(), attempt.reason));
      return std::nullopt;
  }
  // Reached only if failure holds a value outside the three cases; it counts as no lock.
  return std::nullopt;
}

bool LevelExists(int32_t level) {
  return rt::Resources::Resolve("Levels/" + std::to_string(level), rt::ResourceKind::Text).has_value();
}

#ifdef TESSERA_HAS_WINDOW
// Records each game into replays/ of the data folder.
std::unique_ptr<Tessera::ReplayRecorder> RecordGames(const fs::path& dataDir, float step) {
  return std::make_unique<Tessera::ReplayRecorder>(Tessera::ReplayRecorderSetup{
      .program = Tessera::RecordingProgram("tessera"),
      .step = step,
      // Drawn from the program's own source, so that --seed still fixes every game of a session.
      .nextSeed = [] { return static_cast<uint32_t>(rt::Random::Get().Range(0, std::numeric_limits<int>::max())); },
      .keep =
          [folder = dataDir / "replays"](const Tessera::Replay& replay) {
            const std::string failure = Tessera::KeepReplay(folder, replay, rt::Clock::Get().Now());
            if (!failure.empty()) Fail("the game's replay was not kept: " + failure);
          },
  });
}

// Shows a recording in the window, `speed` game frames a display frame, then says whether it ended as
// recorded; 0 when it did.
int ShowReplay(rt::sdl::Backend& window, rt::App& app, Tessera::Program& program, const Tessera::Replay& replay,
               int speed) {
  if (!program.RunUntilReady()) {
    Fail("the game did not get ready to play the replay");
    return 1;
  }
  Tessera::ReplayPlayer player(replay, program);
  int framesAfter = 0;
  const auto played = [&](rt::App& running) {
    for (int extra = 1; extra < speed && !player.Done(); ++extra) {
      player.BeforeFrame();
      running.Step(replay.step);
    }
    if (!player.Done()) {
      player.BeforeFrame();
      return;
    }
    if (framesAfter++ == 0) {
      const std::optional<Tessera::ReplayDifference>& difference = player.difference();
      std::printf("%s\n", difference ? fmt::format("Tessera: the replay differs from the recording at frame {}",
                                                    difference->frame).c_str()
                                      : "Tessera: the replay matches the recording");
    }
    if (framesAfter > kFramesAfterReplay) running.Quit();
  };
  window.RunLoop(app, {.fixedStep = replay.step, .playerInput = false, .everyFrame = played});
  return player.Done() && !player.difference() ? 0 : 1;
}
#endif

int Run(const Options& options) {
  const fs::path dataDir = options.dataDir.empty() ? rt::DefaultDataDirectory() : fs::path(options.dataDir);
  const fs::path store = dataDir / rt::kPrefsFileName;
  std::optional<rt::StoreLock> lock = LockSave(store);
  if (!lock) return 1;
  rt::PlayerPrefs prefs = rt::PlayerPrefs::Open(store);
  rt::ScopedPrefs installed(prefs);
  if (!prefs.notice().empty()) Fail(prefs.notice());

  if (!options.resources.empty()) rt::Resources::SetRoot(options.resources);
  if (!LevelExists(1)) {
    Fail(fmt::format("no levels under {} (use --resources DIR)", rt::Resources::Root().string()));
    return 1;
  }
  std::optional<Tessera::Replay> replay;
  if (!options.replay.empty()) {
    Tessera::DataProblems problems;
    replay = Tessera::LoadReplay(options.replay, problems);
    for (const Tessera::DataProblem& problem : problems) Fail(Tessera::FormatProblem(options.replay, problem));
    if (!replay) return 2;
    if (const std::string refusal = Tessera::LevelRefusal(*replay); !refusal.empty()) {
      Fail(refusal);
      return 2;
    }
  }
  if (options.level && !LevelExists(*options.level)) {
    Fail(fmt::format("there is no level {} under {}", *options.level, rt::Resources::Root().string()));
    return 2;
  }

  std::optional<Tessera::SimNativeSettings> simSettings;
  if (options.native == "sim") {
    const fs::path file = options.nativeSettings.empty() ? Bramble::UI::SimNativeLayer::DefaultSettingsFile(dataDir)
                                                         : fs::path(options.nativeSettings);
    std::string error;
    simSettings = Tessera::SimNativeSettings::Load(file, error);
    if (!simSettings) {
      Fail(fmt::format("the test native layer's settings {} cannot be used: {}", file.string(), error));
      return 2;
    }
  }

#ifdef TESSERA_HAS_WINDOW
  // The window first, so that the game is laid out on its screen from the start; the App goes
  // before the window that plays its sounds.
  rt::sdl::WindowOptions shape{
      .title = "Tessera", .softwareRenderer = options.softwareRenderer, .gpuRenderer = options.gpuRenderer};
  if (replay) {
    // The recording's positions are pixels of its screen.
    shape.width = replay->screenWidth;
    shape.height = replay->screenHeight;
    shape.resizable = false;
  }
  std::unique_ptr<rt::sdl::Backend> window = rt::sdl::Backend::Open(shape);
  if (!window) {
    Fail("no window could be opened (the log above says why)");
    return 1;
  }
  // A save moved aside or one that cannot be kept: the player is told at this start, not again.
  if (!prefs.notice().empty()) window->ShowNotice("Tessera", prefs.notice());
  rt::App app;
  const uint32_t seed = options.seed.value_or(std::random_device{}());
  rt::Random::Get().Seed(seed);
  std::printf("Tessera: seed %u (replay with --seed %u)\n", seed, seed);
  window->Attach(app);

  // The test store answers the program from its first request (the start-up ads) on.
  std::optional<Bramble::UI::SimNativeLayer> sim;
  if (simSettings) sim.emplace(std::move(*simSettings), false);
  Tessera::Program program({.level = options.level, .developer = options.dev});
  if (sim) sim->ShowOnScene();
  if (replay) return ShowReplay(*window, app, program, *replay, options.replaySpeed);
  // Every frame steps the game by one frame of the display, so that a recorded game plays again exactly.
  const float step = 1.0f / static_cast<float>(std::max(window->framesPerSecond(), 1));
  const std::unique_ptr<Tessera::ReplayRecorder> recorder = RecordGames(dataDir, step);
  // The moment the home screen (or the level asked for) is first drawn, for the start-up figure.
  std::optional<double> readyAfter;
  const auto everyFrame = [&](rt::App&) {
    if (!readyAfter && program.Ready()) readyAfter = SecondsSince(options.started);
    // A disk that fills in play: the player is told once, and plays on.
    if (const std::string notice = prefs.TakeWriteFailureNotice(); !notice.empty()) {
      Fail(notice);
      window->ShowNotice("Tessera", notice);
    }
  };
  const rt::sdl::FrameStats stats =
      window->RunLoop(app, {.fixedStep = step, .statsAfter = options.statsAfter, .everyFrame = everyFrame});
  if (options.stats) {
    if (readyAfter) std::printf("ready to play %.0f ms after the program started\n", *readyAfter * 1000);
    std::printf("%s\n", stats.Summary().c_str());
    std::printf("slowest frame %.2f ms; renderer %s, video driver %s\n", stats.FrameMs(100),
                window->rendererName().c_str(), window->videoDriver().c_str());
  }
  return 0;
#else
  Fail("this build has no window (configure with TESSERA_DESKTOP=ON and the SDL2 packages)");
  return 1;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Tessera: a match-3 puzzle game"};
  cli.set_version_flag("--version", "tessera " TESSERA_VERSION);
  Options options;
  cli.add_option("--level", options.level, "Start straight in this level, past the home screen")
      ->check(CLI::PositiveNumber);
  cli.add_option("--seed", options.seed, "Seed of the game's randomness (default: a new one, printed at start)");
  cli.add_option("--data-dir", options.dataDir, "Folder of the player's save, prefs.db (default: the user's data folder)")
      ->check(CLI::Validator(
          [](const std::string& dir) {
            return dir.empty() ? std::string("an empty path names no folder") : std::string();
          },
          ""));
  cli.add_option("--resources", options.resources, "Folder of the game's content (default: found next to the program)")
      ->check(CLI::ExistingDirectory);
  cli.add_flag("--dev", options.dev,
               "Developer mode: the editor's answers and keys (D clears the save, T the newcomer offer, N/P next "
               "and previous level, Space and Q the board's debug steps and a test shake of the camera)");
  cli.add_option("--native", options.native,
                 "none: no native layer (ads, store and offers quietly do nothing); sim: a test native layer drawn "
                 "by the game, so every purchase, video and ad can be tried without money changing hands")
      ->type_name("none|sim")
      ->check(CLI::IsMember({"none", "sim"}));
  cli.add_option("--native-settings", options.nativeSettings,
                 "With --native sim: what the test layer has on offer (default: native-sim.json in the save's "
                 "folder; no file: everything; see docs/store.md)")
      ->type_name("FILE");
  cli.add_flag("--stats", options.stats, "Print the frame times at exit");
  cli.add_option("--stats-after", options.statsAfter,
                 "With --stats: leave out the frames of the first SECONDS (start-up and goal preview)")
      ->type_name("SECONDS")
      ->check(CLI::NonNegativeNumber);
  auto* software = cli.add_flag("--software-renderer", options.softwareRenderer,
                                "Draw with SDL's software renderer whatever the window's size (by default it draws "
                                "windows of up to 640,000 pixels, the GPU bigger ones)");
  cli.add_flag("--gpu-renderer", options.gpuRenderer, "Draw with the GPU's renderer whatever the window's size")
      ->excludes(software);
  auto* replay = cli.add_option("--replay", options.replay,
                                 "Show a recorded game (from replays/ of the data folder) in place of playing")
                     ->type_name("FILE");
  cli.add_option("--replay-speed", options.replaySpeed, "With --replay: 1 for the game's own speed, 4 for four times")
      ->check(CLI::IsMember({1, 4}))
      ->needs(replay);
  CLI11_PARSE(cli, argc, argv);
  return Run(options);
}
