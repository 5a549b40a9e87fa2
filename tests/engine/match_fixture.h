// Match and end-of-game tests on boards from the board fixture, called directly rather than
// played, with what the engine asks of the rest of the program recorded instead of carried out.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/controller.h"
#include "app/noti_const.h"
#include "engine/engine_board_fixture.h"
#include "engine/engine_fixture.h"
#include "engine/game_data.h"
#include "engine/level_requests.h"

namespace board_test {

using engine_test::RecordedGame;

// The hub's "UPDATE_SCORE" messages while it lives, told apart by whether they carry the counters.
class ScoreMessages final : public IView {
 public:
  ScoreMessages() { Controller::Instance().RegisterViewCommand(*this, {NotiConst::UPDATE_SCORE}); }
  void OnMessage(const IMessage& message) override {
    GameData* const* body = message.BodyAs<GameData*>();
    ++(body != nullptr ? withCounters : bare);
  }
  int32_t bare = 0;
  int32_t withCounters = 0;
};

// The sounds besides those of hit items ("Sounds/sound_clear_…").
inline std::vector<std::string> EngineSounds(const RecordedGame& game) {
  std::vector<std::string> paths;
  for (const std::string& path : game.SoundPaths()) {
    if (!path.starts_with("Sounds/sound_clear_")) paths.push_back(path);
  }
  return paths;
}

class MatchTest : public EngineBoardTest {
 protected:
  MatchTest() { LevelRequests::Get().Set(outside); }

  GameData& counters() { return *level().gameData; }

  std::shared_ptr<RecordedGame> outside = std::make_shared<RecordedGame>();
  ScoreMessages scores;
};

}  // namespace board_test
