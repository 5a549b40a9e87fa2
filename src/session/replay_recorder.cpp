#include "session/replay_recorder.h"

#include <utility>

#include "engine/level_manager.h"
#include "levels/level_loader.h"
#include "runtime/core/random.h"
#include "runtime/input/input.h"
#include "runtime/resources/resources.h"
#include "runtime/time/time.h"
#include "session/replay_checkpoint.h"

namespace Tessera {

ReplayRecorder::ReplayRecorder(ReplayRecorderSetup setup) : setup_(std::move(setup)) {
  LevelManager& level = LevelManager::Instance();
  level_ = &level;
  starting_ = level.OnGameStarting().Listen([this](int32_t number) { Begin(number); });
  inputObserver_ = rt::Input::Current().ObserveFeeds([this](const rt::InputEvent& event) {
    // Fed between frames: the next frame takes it.
    if (replay_) replay_->inputs.push_back({GameFrame() + 1, event});
  });
  // Draw comes after every phase that plays the game, so the checkpoint sees the whole frame.
  endOfFrameHook_ = rt::App::Current().AddPhaseHook(rt::FramePhase::Draw, [this] {
    LevelManager* manager = level_.Get();
    if (!replay_ || manager == nullptr || manager->GameState() == lastState_) return;
    lastState_ = manager->GameState();
    replay_->checkpoints.push_back(TakeCheckpoint(*manager, GameFrame()));
  });
}

ReplayRecorder::~ReplayRecorder() {
  Finish();
  if (rt::App* app = rt::App::TryCurrent()) {
    app->RemovePhaseHook(endOfFrameHook_);
    if (rt::Input* input = app->Find<rt::Input>()) input->StopObserving(inputObserver_);
  }
}

int64_t ReplayRecorder::GameFrame() const { return rt::Time::frameCount() - startFrame_; }

void ReplayRecorder::Begin(int32_t level) {
  Finish();
  const uint32_t seed = setup_.nextSeed ? setup_.nextSeed() : 0;
  rt::Random::Get().Seed(seed);
  startFrame_ = rt::Time::frameCount();
  lastState_ = GameState::NONE;
  // Without a keeper the game is seeded all the same, but nothing is noted: the bot plays thousands.
  if (!setup_.keep) return;
  Replay replay;
  replay.program = setup_.program;
  replay.level = level;
  replay.levelHash = TextHash(rt::Resources::LoadText(LevelResourcePath(level)).value_or(""));
  replay.seed = seed;
  replay.step = setup_.step;
  const rt::Input& input = rt::Input::Current();
  replay.screenWidth = input.screenWidth();
  replay.screenHeight = input.screenHeight();
  replay.startPhase = rt::App::Current().phase();
  replay_ = std::move(replay);
}

void ReplayRecorder::Finish() {
  if (!replay_) return;
  Replay finished = std::move(*replay_);
  replay_.reset();
  // A game that never changed state played nothing worth keeping.
  if (!finished.checkpoints.empty() && setup_.keep) setup_.keep(finished);
}

}  // namespace Tessera
