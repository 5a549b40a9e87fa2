// What a game asks of the rest of the program: the native layer's level reports, the player's
// progress, the booster stock and the screens (which the board library does not link against),
// and the praise words, the level guide, the hints and the sound service. The program installs an
// implementation in the current App. Until one is installed, requests are dropped and questions
// get the answers of a first launch without a native layer, except that sounds go to the sound
// service ("SoundManager") and the praise words, the guide and the hints are the scene's (EffectManager,
// LevelGuideManager, AI); without an effect manager a praise word's callback runs at once, so
// that whatever waits for the word goes on.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "levels/game_enums.h"
#include "levels/level_data.h"
#include "runtime/core/app.h"

namespace Tessera {

class GameRequests {
 public:
  // The native layer's request ids the game reports a level with.
  static constexpr int32_t SET_LEVEL = 23;
  static constexpr int32_t START_LEVEL = 28;
  static constexpr int32_t FAIL_LEVEL = 29;
  static constexpr int32_t FINISH_LEVEL = 30;

  virtual ~GameRequests() = default;

  // --- Native layer: a request carrying the level number as its integer value.
  virtual void SendLevelRequest(int32_t sdkId, int32_t level) = 0;

  // --- Player progress.
  // Reports every level-start milestone up to `level` not reported before.
  virtual void ReportStartLevelMilestones(int32_t level) = 0;
  virtual bool GetRemoveAds() = 0;
  virtual int32_t GetCurrentLevel() = 0;
  virtual void LevelComplete(int32_t level, int32_t stars, int32_t score) = 0;
  virtual void AddTotalLevelWinTimeAfter15(int32_t time) = 0;
  virtual void AddPerLevelWinTime(int32_t level, int32_t time) = 0;
  // Runs the progress writes of one event (a win: level, stars, score and win counts) so that all
  // of them are kept or none is, even if the game dies half-way. False when they were not stored.
  virtual bool StoreTogether(const std::function<void()>& writes) = 0;

  // --- Boosters: the one selected on the game screen (NONE in ordinary play), spending one
  // (false when none is left) and selecting another.
  virtual PropType UsingProp() = 0;
  virtual bool SpendProp(PropType type) = 0;
  virtual void SetUsingProp(PropType type) = 0;

  // --- Screens, by page class name ("TargetPage", "GameFreePage", "GameWinPage").
  virtual void ShowPage(std::string_view pageName) = 0;

  // --- Praise words ("combo_word", "move_bonus"): `callback`, if any, runs when the word has gone.
  virtual void PopPraiseWord(std::string_view name, int32_t index, std::function<void()> callback) = 0;

  // --- The level guide: a new list (step 0, nothing showing), ending the step that shows,
  // starting the next one (false when none starts), and whether a step shows.
  virtual void InitGuide(const std::vector<LevelGuideData>& guides) = 0;
  virtual void ResetGuide() = 0;
  virtual bool CheckDoGuide() = 0;
  virtual bool IsGuiding() = 0;

  // --- Hints: start the search for a possible move / stop the hint shown.
  virtual void OnCheckPossibleCombines() = 0;
  virtual void ResetTips() = 0;

  // --- Sound service: a one-shot effect (`parallel` false: skipped while the previous one still
  // plays) and the background track (kept when it is already the current one).
  virtual void PlaySound(std::string_view path, float volume, bool parallel) = 0;
  virtual void PlayBacksound(std::string_view path, bool loop) = 0;
};

// A first launch without a native layer or screens: what LevelRequests answers until a program installs
// its own (see the top of this file). Stand-ins derive from it and change only what they need.
class FirstLaunchRequests : public GameRequests {
 public:
  void SendLevelRequest(int32_t, int32_t) override {}
  void ReportStartLevelMilestones(int32_t) override {}
  bool GetRemoveAds() override { return false; }
  int32_t GetCurrentLevel() override { return 1; }
  void LevelComplete(int32_t, int32_t, int32_t) override {}
  void AddTotalLevelWinTimeAfter15(int32_t) override {}
  void AddPerLevelWinTime(int32_t, int32_t) override {}
  bool StoreTogether(const std::function<void()>& writes) override {
    writes();
    return true;
  }
  PropType UsingProp() override { return PropType::NONE; }
  bool SpendProp(PropType) override { return false; }
  void SetUsingProp(PropType) override {}
  void ShowPage(std::string_view) override {}
  void PopPraiseWord(std::string_view name, int32_t index, std::function<void()> callback) override;
  void InitGuide(const std::vector<LevelGuideData>& guides) override;
  void ResetGuide() override;
  bool CheckDoGuide() override;
  bool IsGuiding() override;
  void OnCheckPossibleCombines() override;
  void ResetTips() override;
  void PlaySound(std::string_view path, float volume, bool parallel) override;
  void PlayBacksound(std::string_view path, bool loop) override;
};

class LevelRequests : public rt::Service {
 public:
  // The current App's requests.
  static LevelRequests& Get() { return rt::App::Current().Get<LevelRequests>(); }
  // Shorthand for Get().game().
  static GameRequests& Game() { return Get().game(); }

  // Installs an implementation; null goes back to the defaults.
  void Set(std::shared_ptr<GameRequests> game) { game_ = std::move(game); }
  GameRequests& game();

 private:
  std::shared_ptr<GameRequests> game_;
};

}  // namespace Tessera
