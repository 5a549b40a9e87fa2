#include "tools/play_driver.h"

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/game_data.h"
#include "engine/level_manager.h"
#include "platform/native_bridge.h"
#include "platform/recording_native_bridge.h"
#include "runtime/backend/headless/headless_app.h"
#include "runtime/core/game_object.h"
#include "runtime/prefs/data_directory.h"
#include "runtime/prefs/player_prefs.h"
#include "runtime/time/time.h"
#include "runtime/ui/text.h"
#include "session/program.h"
#include "session/program_requests.h"
#include "tools/play_pages.h"
#include "tools/run_recorder.h"
#include "tools/script_runner.h"
#include "tools/tool_output.h"
#include "tools/ui_touch.h"
#include "ui/framework/brui_page.h"
#include "ui/shop/sim_native_layer.h"

namespace Tessera::Tools {
namespace {

using Query = RecordingNativeBridge::Query;

// The latest moment a date can show; the clock is not moved past it.
const int64_t kLastMoment = rt::Clock::ToTicks({.year = 9999, .month = 12, .day = 31, .hour = 23, .minute = 59,
                                                .second = 59});

constexpr Query kScriptQueries[] = {Query::HasVideo, Query::HasNative, Query::HasInterstitialGift, Query::HasMore,
                                    Query::HasOffer};

rt::PlayerPrefs OpenStore(const std::filesystem::path& dataDir) {
  return dataDir.empty() ? rt::PlayerPrefs::OpenInMemory() : rt::PlayerPrefs::Open(dataDir / rt::kPrefsFileName);
}

// The screens' own states: no game is in play while one of them is up.
bool IsScreenState(GameState state) {
  return state == GameState::HOME_PAGE || state == GameState::LEVEL_PAGE || state == GameState::GAME_LEVEL_PAGE;
}

// The text an object shows: its own, or the first below it (a button's label).
std::optional<std::string> TextOf(const rt::GameObject& object) {
  if (const auto* own = object.GetComponent<rt::Text>()) return own->text;
  if (const auto* below = object.GetComponentInChildren<rt::Text>(true)) return below->text;
  return std::nullopt;
}

class ProgramDriver final : public ScriptRunner {
 public:
  ProgramDriver(const PlaySetup& setup, TraceWriter& trace)
      : ScriptRunner(setup.maxSeconds, rt::HeadlessOptions{}.step),
        setup_(setup),
        trace_(trace),
        store_(OpenStore(setup.dataDir)),
        clockTicks_(rt::Clock::ToTicks(setup.now)) {
    if (setup.sim) {
      sim_ = std::make_unique<Bramble::UI::SimNativeLayer>(*setup.sim, true);
      sim_->bridge().SetRecorder(&bridge_);
    } else if (setup.recordNative) {
      bridgeScope_ = std::make_unique<ScopedNativeBridge>(bridge_);
      for (const Query query : kScriptQueries) bridge_.Answer(query, false);
    }
  }

  ~ProgramDriver() override { Stop(); }

  PlayOutcome Play(const Script& script, std::ostream& err) {
    // The store fell back to memory: the run would seem to play on it and keep nothing.
    if (!setup_.dataDir.empty() && store_.Path().empty()) {
      err << fmt::format("play: the store in {} cannot be used (the reason is logged above); nothing was played\n",
                         setup_.dataDir.string());
      return PlayOutcome::NotStored;
    }
    Start();
    Settle();
    for (const ScriptCommand& command : script.commands) {
      if (!Execute(command)) break;  // out of time
    }
    StepUntil([this] { return AtRest(); });
    Flush();
    ProgramEnd end;
    end.pages = ShownPages();
    end.state = Level().GameState();
    if (Level().IsGameRunning() && Level().gameData) end.level = Level().gameData->level;
    end.timedOut = timedOut();
    trace_.End(recorder_->Now(), end);
    ended_ = true;  // the end record stays the last line: shutting down writes nothing more
    if (everythingStored()) return PlayOutcome::Played;
    err << "play: a win could not be stored (the reason is logged above)\n";
    return PlayOutcome::NotStored;
  }

 private:
  rt::HeadlessApp& headless() override { return *headless_; }
  TraceRecorder& recorder() override { return *recorder_; }
  const ProgramRequests& requests() const override { return program_->requests(); }

  // No page is arriving or leaving, and a level being played is at rest as in `run` (or paused, or
  // left for a screen).
  bool AtRest() override {
    if (!program_->Ready() || AnyPageAnimating()) return false;
    // A test sheet (a purchase, a video) is still to answer by itself.
    if (sim_ && sim_->bridge().front() != nullptr) return false;
    const LevelManager& level = Level();
    if (!level.IsGameRunning() || level.IsPause() || IsScreenState(level.GameState())) return true;
    return LevelAtRest();
  }

  void Note(const ScriptCommand& command, std::string_view text) override {
    Flush();
    trace_.Note(recorder_->Now(), command.line, text);
  }

  void Flush() override {
    if (ended_) return;
    recorder_->Flush();
    pages_.Check([this](const std::string& page, bool shown) { trace_.Page(recorder_->Now(), page, shown); });
  }

  // The program in a new App on the same store, clock and native layer.
  void Start() {
    headless_ = std::make_unique<rt::HeadlessApp>(
        rt::HeadlessOptions{.seed = setup_.seed, .dataDirectory = {}, .store = &store_});
    rt::App& app = headless_->app();
    app.Get<rt::Clock>().SetFixedTicks(clockTicks_);
    app.AddPhaseHook(rt::FramePhase::Input, [&app] { app.Get<rt::Clock>().Advance(rt::Time::unscaledDeltaTime()); });
    recorder_ = std::make_unique<TraceRecorder>(trace_, *headless_, setup_.recordNative || sim_ ? &bridge_ : nullptr,
                                                startsAt_);
    recorder_->Release();
    // Listening from the first message on: start-up sends its first "PreloadProgress" at once.
    program_ = std::make_unique<Program>(ProgramDefinition{}, [this] { recorder_->WatchHub(); });
    recorder_->Watch(Level());
    if (sim_) sim_->ShowOnScene();
    Flush();
  }

  // No win of this run was lost by a store that could not keep it, the running program's included.
  bool everythingStored() const { return everythingStored_ && (!program_ || program_->requests().everythingStored()); }

  // As closing the window: the program goes, then its App; the store, the clock and the run's time stay.
  void Stop() {
    if (!headless_) return;
    Flush();
    clockTicks_ = rt::Clock::Get().NowTicks();
    everythingStored_ = everythingStored();
    program_.reset();
    Flush();  // the pages it closed, its last log lines
    startsAt_ = recorder_->Now();
    CarryFrames();
    recorder_.reset();
    headless_.reset();
    bridge_.ClearRequests();
    pages_.Forget();
  }

  bool Settle() { return StepUntil([this] { return AtRest(); }); }

  // Runs one command; false when the run's time is up.
  bool Execute(const ScriptCommand& command) {
    switch (command.verb) {
      case ScriptVerb::Press: return Press(command);
      case ScriptVerb::Back:
        headless_->PressBack();
        Flush();
        return Settle();
      case ScriptVerb::Clock: return MoveClock(command);
      case ScriptVerb::Restart:
        Stop();
        Start();
        return Settle();
      case ScriptVerb::Avail:
        if (!NeedsNative(command)) return true;
        if (command.text.empty()) {
          bridge_.Answer(command.query, command.on);
        } else {
          bridge_.Answer(command.query, command.text, command.on);
        }
        return true;
      case ScriptVerb::Answer:
        if (!NeedsNative(command)) return true;
        RecordingNativeBridge::InjectCallback(command.text);
        Frame();
        return Settle();
      case ScriptVerb::Pages:
        Flush();
        trace_.Pages(recorder_->Now(), ShownPages());
        return true;
      case ScriptVerb::Read: return Read(command);
      case ScriptVerb::Where: return Where(command);
      case ScriptVerb::Prefs:
        Flush();
        trace_.Prefs(recorder_->Now(), store_.Keys());
        return true;
      default: return RunBoardCommand(command);
    }
  }

  bool MoveClock(const ScriptCommand& command) {
    rt::Clock& clock = rt::Clock::Get();
    const double secondsLeft = static_cast<double>(kLastMoment - clock.NowTicks()) / rt::Clock::kTicksPerSecond;
    if (command.seconds > secondsLeft) {
      Note(command, "the clock cannot go past the year 9999; skipped");
      return true;
    }
    clock.Advance(command.seconds);
    return true;
  }

  bool NeedsNative(const ScriptCommand& command) {
    if (setup_.recordNative && !sim_) return true;
    // The test layer answers the queries from its settings and delivers its own callbacks.
    if (sim_ && command.verb == ScriptVerb::Answer) return true;
    Note(command, "needs --native recording; skipped");
    return false;
  }

  // What the path names once its page has come to rest from showing it (a map entry scrolled into
  // view); false when the run's time is up.
  bool ResolveAtRest(const ScriptCommand& command, PathTarget& target) {
    target = ResolvePath(command.text);
    if (target.page == nullptr || target.object == nullptr) return true;
    if (!StepUntil([&] { return !target.page->IsAnimating(); })) return false;
    target = ResolvePath(command.text);
    return true;
  }

  // Where the middle of the path's object is on the screen; none, after a note (that ends in
  // `then`), when the object is not on the screen's canvas.
  std::optional<rt::Vec2> CentreOnCanvas(const ScriptCommand& command, const rt::GameObject& object,
                                         std::string_view then) {
    const std::optional<rt::Vec2> centre = ScreenCentreOf(object);
    if (!centre) Note(command, fmt::format("{} is not on the screen's canvas{}", QuotedText(command.text), then));
    return centre;
  }

  bool Press(const ScriptCommand& command) {
    PathTarget target = ResolvePath(command.text);
    // A quick finger touches where the child is now.
    if (!command.nowait && !ResolveAtRest(command, target)) return false;
    if (target.object == nullptr || !target.visible) {
      Note(command, target.object == nullptr ? fmt::format("{}; skipped", target.problem)
                                             : fmt::format("{} is not showing; skipped", QuotedText(command.text)));
      return true;
    }
    const std::optional<rt::Vec2> centre = CentreOnCanvas(command, *target.object, "; skipped");
    if (!centre) return true;
    // A finger cannot touch what lies beyond the screen's edge.
    const rt::Vec2 screen = headless_->options().screenSize;
    if (centre->x < 0 || centre->y < 0 || centre->x >= screen.x || centre->y >= screen.y) {
      Note(command, fmt::format("{} is off the screen; skipped", QuotedText(command.text)));
      return true;
    }
    headless_->Tap(*centre);
    Flush();
    return command.nowait ? !OutOfTime() : Settle();
  }

  // The point a press would touch, for a tester's pointer in the real window (its rows count down).
  bool Where(const ScriptCommand& command) {
    PathTarget target;
    if (!ResolveAtRest(command, target)) return false;
    Flush();
    if (target.object == nullptr) {
      Note(command, target.problem);
      return true;
    }
    const std::optional<rt::Vec2> centre = CentreOnCanvas(command, *target.object, "");
    if (!centre) return true;
    const rt::Vec2 screen = headless_->options().screenSize;
    trace_.Place(recorder_->Now(), PlaceView{command.text, centre->x, screen.y - centre->y, target.visible});
    return true;
  }

  bool Read(const ScriptCommand& command) {
    const PathTarget target = ResolvePath(command.text);
    Flush();
    if (target.object == nullptr) {
      Note(command, target.problem);
      return true;
    }
    trace_.Text(recorder_->Now(), TextView{command.text, TextOf(*target.object), target.visible});
    return true;
  }

  const PlaySetup& setup_;
  TraceWriter& trace_;
  rt::PlayerPrefs store_;
  int64_t clockTicks_;
  double startsAt_ = 0;
  RecordingNativeBridge bridge_;
  std::unique_ptr<ScopedNativeBridge> bridgeScope_;
  std::unique_ptr<Bramble::UI::SimNativeLayer> sim_;
  std::unique_ptr<rt::HeadlessApp> headless_;
  std::unique_ptr<TraceRecorder> recorder_;
  std::unique_ptr<Program> program_;
  PageWatcher pages_;
  bool everythingStored_ = true;
  bool ended_ = false;
};

}  // namespace

PlayOutcome PlayScriptedProgram(const PlaySetup& setup, const Script& script, TraceWriter& trace, std::ostream& err) {
  ProgramDriver driver(setup, trace);
  return driver.Play(script, err);
}

}  // namespace Tessera::Tools
