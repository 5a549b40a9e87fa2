// The desktop program: the game in a window. It holds the player's save for as long as it runs,
// so that no tool replaces the save under it, and opens on the home screen, or with --level N
// straight in level N.
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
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
#include "session/program.h"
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
  std::string native = "none";
  std::string nativeSettings;
};

void Fail(const std::string& message) { std::fprintf(stderr, "tessera: %s\n", message.c_str()); }

// The lock on the save, or none with the reason told.
std::optional<rt::StoreLock> LockSave(const fs::path& store) {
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
  return std::nullopt;
}

bool LevelExists(int32_t level) {
  return rt::Resources::Resolve("Levels/" + std::to_string(level), rt::ResourceKind::Text).has_value();
}

int Run(const Options& options) {
  const fs::path dataDir = options.dataDir.empty() ? rt::DefaultDataDirectory() : fs::path(options.dataDir);
  const fs::path store = dataDir / rt::kPrefsFileName;
  std::optional<rt::StoreLock> lock = LockSave(store);
  if (!lock) return 1;
  rt::PlayerPrefs prefs = rt::PlayerPrefs::Open(store);
  rt::ScopedPrefs installed(prefs);

  if (!options.resources.empty()) rt::Resources::SetRoot(options.resources);
  if (!LevelExists(1)) {
    Fail(fmt::format("no levels under {} (use --resources DIR)", rt::Resources::Root().string()));
    return 1;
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
  std::unique_ptr<rt::sdl::Backend> window =
      rt::sdl::Backend::Open({.title = "Tessera", .softwareRenderer = options.softwareRenderer});
  if (!window) {
    Fail("no window could be opened (the log above says why)");
    return 1;
  }
  rt::App app;
  const uint32_t seed = options.seed.value_or(std::random_device{}());
  rt::Random::Get().Seed(seed);
  std::printf("Tessera: seed %u (replay with --seed %u)\n", seed, seed);
  window->Attach(app);

  // The test store answers the program from its first request (the start-up ads) on.
  std::optional<Bramble::UI::SimNativeLayer> sim;
  if (simSettings) sim.emplace(std::move(*simSettings), false);
  const Tessera::Program program({.level = options.level, .developer = options.dev});
  if (sim) sim->ShowOnScene();
  const rt::sdl::FrameStats stats = window->RunLoop(app, {.statsAfter = options.statsAfter});
  if (options.stats) {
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
  cli.add_flag("--software-renderer", options.softwareRenderer,
               "Draw with SDL's software renderer even where a GPU is there (frame-time measurements)");
  CLI11_PARSE(cli, argc, argv);
  return Run(options);
}
