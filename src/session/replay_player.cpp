/*
 * Drives a recorded game through the App and looks for the first place where it departs from the
 * recording. BeforeFrame asks for the level once and then feeds inputs; the game-starting listener
 * sets startFrame_, from which the game's frames are counted; the Draw hook runs CheckFrame, which
 * moves next_ through the checkpoints. Once Done() holds, neither feeding nor comparing goes on.
 */
#include "session/replay_player.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/level_manager.h"
#include "levels/level_loader.h"
#include "runtime/core/app.h"
#include "runtime/core/random.h"
#include "runtime/input/input.h"
#include "runtime/resources/resources.h"
#include "runtime/time/time.h"
#include "session/program.h"
#include "session/replay_checkpoint.h"

namespace Tessera {

std::string LevelRefusal(const Replay& replay) {
  const std::optional<std::string> text = rt::Resources::LoadText(LevelResourcePath(replay.level));
  if (!text) return fmt::format("there is no level {} under {}", replay.level, rt::Resources::Root().string());
  const std::string hash = TextHash(*text);
  if (hash == replay.levelHash) return {};
  return fmt::format("the file of level {} has changed since the game was recorded (recorded {}, now {}); the "
                     "replay would play another game",
                     replay.level, replay.levelHash, hash);
}

ReplayPlayer::ReplayPlayer(const Replay& replay, Program& program) : replay_(replay), program_(program) {
  LevelManager& level = LevelManager::Instance();
  level_ = &level;
  starting_ = level.OnGameStarting().Listen([this](int32_t) {
    if (startFrame_) return;  // a game the recording went on to is not part of it
    rt::Random::Get().Seed(replay_.seed);
    startFrame_ = rt::Time::frameCount();
    lastState_ = GameState::NONE;
  });
  endOfFrameHook_ = rt::App::Current().AddPhaseHook(rt::FramePhase::Draw, [this] { CheckFrame(); });
}

ReplayPlayer::~ReplayPlayer() {
  if (rt::App* app = rt::App::TryCurrent()) {
    app->RemovePhaseHook(startHook_);
    app->RemovePhaseHook(endOfFrameHook_);
  }
}

int64_t ReplayPlayer::frame() const { return startFrame_ ? rt::Time::frameCount() - *startFrame_ : -1; }

void ReplayPlayer::Begin() {
  asked_ = true;
  if (!replay_.startPhase) {
    program_.StartLevel(replay_.level);
    return;
  }
  startHook_ = rt::App::Current().AddPhaseHook(*replay_.startPhase, [this] {
    // Removed before the level starts, so that the hook begins it once and not again when the
    // phase comes round in the next frame.
    rt::App::Current().RemovePhaseHook(startHook_);
    program_.StartLevel(replay_.level);
  });
}

void ReplayPlayer::BeforeFrame() {
  if (Done()) return;
  if (!asked_) Begin();
  if (!startFrame_) return;  // it begins inside the coming frame
  // frame() still names the frame already played: with startFrame_ 200 and a frame count of 204 it
  // is 4, so the inputs numbered 5 are due, as the recorder numbers them.
  const int64_t coming = frame() + 1;
  rt::Input& input = rt::Input::Current();
  for (; nextInput_ < replay_.inputs.size() && replay_.inputs[nextInput_].frame <= coming; ++nextInput_) {
    input.Feed(replay_.inputs[nextInput_].event);
  }
}

void ReplayPlayer::CheckFrame() {
  LevelManager* level = level_.Get();
  if (!startFrame_ || Done() || level == nullptr) return;
  const int64_t now = frame();
  const ReplayCheckpoint& expected = replay_.checkpoints[next_];
  std::optional<ReplayCheckpoint> seen;
  if (level->GameState() != lastState_) {
    lastState_ = level->GameState();
    seen = TakeCheckpoint(*level, now);
    last_ = seen;
  }
  if (!seen && now < expected.frame) return;
  if (seen && *seen == expected) {
    ++next_;
    return;
  }
  ReplayDifference difference;
  // With a checkpoint expected at frame 40, a change seen at 38 gives frame 38 and only
  // `replayed`; no change by 40 gives frame 40 and only `recorded`; a different checkpoint at 40
  // gives both.
  difference.frame = std::min(now, expected.frame);
  if (expected.frame == difference.frame) difference.recorded = expected;
  if (seen) difference.replayed = seen;
  difference_ = std::move(difference);
}

}  // namespace Tessera
