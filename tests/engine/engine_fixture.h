// Game tests: a level drawn as for the board tests, started as the level-start command starts it,
// played to PLAYING and then driven by taps and drags at its squares, in a headless run on the
// fixed 1/60 s step. What the game asks of the rest of the program is recorded, and every state
// change of the engine is kept in order.
#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/engine_board_fixture.h"
#include "board/board_requests.h"
#include "board/middle_item.h"
#include "board/square.h"
#include "engine/level_manager.h"
#include "engine/level_requests.h"
#include "levels/game_enums.h"
#include "runtime/backend/headless/headless_app.h"
#include "support/fresh_world.h"

namespace engine_test {

using namespace Tessera;
using board_test::Sketch;

struct Cell {
  int32_t row;
  int32_t col;
  bool operator==(const Cell&) const = default;
};

// Everything the game asked of the program. Boosters come from `stock`; praise words are gone at
// once unless `holdWords`, in which case their callbacks wait in `words` for the test.
class RecordedGame final : public GameRequests {
 public:
  struct Request {
    int32_t sdkId;
    int32_t level;
    bool operator==(const Request&) const = default;
  };
  struct Sound {
    std::string path;
    float volume;
    bool parallel;
  };
  struct Word {
    std::string name;
    int32_t index;
    std::function<void()> callback;
  };

  std::vector<Request> requests;
  std::vector<int32_t> milestoneLevels;
  bool removeAds = false;
  int32_t currentLevel = 1;
  std::vector<std::vector<int32_t>> completions;  // level, stars, score
  std::vector<int32_t> winsAfter15;                     // the amounts counted
  std::vector<std::pair<int32_t, int32_t>> perLevelWins;  // level, amount
  int32_t storedGroups = 0;       // StoreTogether calls
  int32_t writesOutsideAGroup = 0;  // progress writes made outside any of them
  bool inGroup = false;
  std::map<PropType, int32_t> stock;
  PropType selectedProp = PropType::NONE;
  std::vector<PropType> spent;
  std::vector<std::string> pages;
  std::vector<Word> words;
  bool holdWords = false;
  std::vector<size_t> guideSizes;  // the size of every list the guide got
  int32_t guideResets = 0;
  int32_t guideChecks = 0;
  bool guideStarts = false;  // what CheckDoGuide answers
  bool guiding = false;
  int32_t hintSearches = 0;
  int32_t tipsResets = 0;
  std::vector<Sound> sounds;
  std::vector<std::pair<std::string, bool>> music;  // path, loop

  std::vector<std::string> SoundPaths() const;

  void SendLevelRequest(int32_t sdkId, int32_t level) override { requests.push_back({sdkId, level}); }
  void ReportStartLevelMilestones(int32_t level) override { milestoneLevels.push_back(level); }
  bool GetRemoveAds() override { return removeAds; }
  int32_t GetCurrentLevel() override { return currentLevel; }
  void LevelComplete(int32_t level, int32_t stars, int32_t score) override {
    writesOutsideAGroup += inGroup ? 0 : 1;
    completions.push_back({level, stars, score});
  }
  void AddTotalLevelWinTimeAfter15(int32_t time) override {
    writesOutsideAGroup += inGroup ? 0 : 1;
    winsAfter15.push_back(time);
  }
  void AddPerLevelWinTime(int32_t level, int32_t time) override {
    writesOutsideAGroup += inGroup ? 0 : 1;
    perLevelWins.emplace_back(level, time);
  }
  bool StoreTogether(const std::function<void()>& writes) override {
    ++storedGroups;
    inGroup = true;
    writes();
    inGroup = false;
    return true;
  }
  PropType UsingProp() override { return selectedProp; }
  bool SpendProp(PropType type) override;
  void SetUsingProp(PropType type) override { selectedProp = type; }
  void ShowPage(std::string_view pageName) override { pages.emplace_back(pageName); }
  void PopPraiseWord(std::string_view name, int32_t index, std::function<void()> callback) override;
  void InitGuide(const std::vector<LevelGuideData>& guides) override { guideSizes.push_back(guides.size()); }
  void ResetGuide() override { ++guideResets; }
  bool CheckDoGuide() override {
    ++guideChecks;
    return guideStarts;
  }
  bool IsGuiding() override { return guiding; }
  void OnCheckPossibleCombines() override { ++hintSearches; }
  void ResetTips() override { ++tipsResets; }
  void PlaySound(std::string_view path, float volume, bool parallel) override {
    sounds.push_back({std::string(path), volume, parallel});
  }
  void PlayBacksound(std::string_view path, bool loop) override { music.emplace_back(path, loop); }
};

// The board's requests of the special eliminations, recorded; swaps still reach the engine.
class RecordedEliminations final : public MatchEngineRequests {
 public:
  struct Elimination {
    Cell target;
    EliminateType type;
    bool fromTarget;  // the partner square is the target itself
  };
  std::vector<Elimination> eliminations;

  void SpecialEliminate(Square* target, EliminateType type, Square* source) override;
  void CheckSwitchType(Square& beSelect, Square& beSwitch) override;
};

class EngineTest : public ::testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  // The level's game built as the level-start command builds it (StartGame), its board finished at
  // once instead of over the next frames, not yet playing. A level drawn without goals gets one
  // that is never met, so that play does not end at once.
  LevelManager& Build(const nlohmann::json& level);
  LevelManager& Build(const Sketch& sketch) { return Build(board_test::ToLevelJson(sketch)); }
  // StartGame alone, as in the level-start command's frame: the board comes over the next frames.
  LevelManager& BeginStart(const nlohmann::json& level);
  LevelManager& BeginStart(const Sketch& sketch) { return BeginStart(board_test::ToLevelJson(sketch)); }
  // Built, then play begins at once, as when the goal preview closes, and the board settles.
  LevelManager& Start(const nlohmann::json& level);
  LevelManager& Start(const Sketch& sketch) { return Start(board_test::ToLevelJson(sketch)); }
  // Steps until the engine waits for the player (PLAYING); false after `maxSeconds`.
  bool Settle(float maxSeconds = 10);

  LevelManager& level() { return LevelManager::Instance(); }
  Square& At(int32_t row, int32_t col);
  Square& At(Cell cell) { return At(cell.row, cell.col); }
  MiddleItem* Middle(int32_t row, int32_t col) { return At(row, col).MiddleItem(); }
  int32_t ColourAt(int32_t row, int32_t col);
  ITEM_ID IdAt(int32_t row, int32_t col);

  // A finger on the square's centre: one frame pressed, then released.
  void Tap(Cell cell);
  // Touch one square, then the other.
  void Swap(Cell first, Cell second);
  // Press on `from`, move onto `to` in `steps` frames, release.
  void Drag(Cell from, Cell to, int steps = 3);
  void Wait(float seconds) { headless.Advance(seconds); }

  // The states entered since the last Build, in order.
  std::vector<GameState> states;

  tessera::test::FreshWorldOf<rt::HeadlessApp> headless;
  std::shared_ptr<RecordedGame> game = std::make_shared<RecordedGame>();

 private:
  EventListening stateChanges_;
};

// The name of a state for messages ("FALLING").
std::string Names(const std::vector<GameState>& states);

}  // namespace engine_test
