/*
 * Passes the screens' calls on to the one LevelManager instance and works out a few readings from
 * its game data. The plain forwards add no checks of their own. The readings of level, moves,
 * score and goals first test that the level or game exists and fall back to 0, null or NoGoal, so
 * a screen may ask for them before a game has started.
 */
#include "ui/screens/engine_link.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <memory>
#include <utility>

#include "board/remain_item.h"
#include "levels/item_id.h"
#include "engine/game_data.h"
#include "engine/level_guide_manager.h"
#include "engine/level_manager.h"

namespace Bramble::UI::EngineLink {

void StartGame(Tessera::LevelData level) {
  // The level is taken by value and moved into shared storage, so the engine's data is separate
  // from what the caller keeps.
  Tessera::LevelManager::Instance().StartGame(std::make_shared<Tessera::LevelData>(std::move(level)));
}

void ReadyStartGame() { Tessera::LevelManager::Instance().ReadyStartGame(); }

bool CanShowUI() { return Tessera::LevelManager::Instance().CanShowUI(); }

bool IsPause() { return Tessera::LevelManager::Instance().IsPause(); }

int32_t CheckTarget(const Tessera::BaseItemData& data) { return Tessera::LevelManager::Instance().CheckTarget(data); }

void ClearGiftData() { Tessera::LevelManager::Instance().GiftData.reset(); }

void SetGiftData(const Tessera::BaseItemData& gift) {
  // Stores a copy, so the caller's gift need not outlive the call; a second gift replaces the
  // first.
  Tessera::LevelManager::Instance().GiftData = std::make_shared<Tessera::BaseItemData>(gift);
}

bool IsOnLevelMap() { return Tessera::LevelManager::Instance().GameState() == Tessera::GameState::GAME_LEVEL_PAGE; }

void PauseGame() { Tessera::LevelManager::Instance().PauseGame(); }

void ResatrtGame() { Tessera::LevelManager::Instance().ResatrtGame(); }

void Retry() { Tessera::LevelManager::Instance().Retry(); }

void EndGame() { Tessera::LevelManager::Instance().EndGame(); }

void OnGameFailed() { Tessera::LevelManager::Instance().OnGameFailed(); }

void ContinueLife(int32_t step) { Tessera::LevelManager::Instance().ContinueLife(step); }

int32_t CurrentLevel() {
  const Tessera::LevelData* level = CurrentLevelData();
  return level != nullptr ? level->level : 0;
}

// The pointer is borrowed from the engine's shared data: read it at once and do not keep it across
// the start of another game.
const Tessera::LevelData* CurrentLevelData() { return Tessera::LevelManager::Instance().data.get(); }

int32_t RemainingMoves() {
  const Tessera::LevelManager& engine = Tessera::LevelManager::Instance();
  return engine.gameData ? engine.gameData->remainStep : 0;
}

GoalTake TakeGoalPiece(int32_t goal) {
  Tessera::GameData* game = Tessera::LevelManager::Instance().gameData.get();
  // The sign is tested before the cast, since -1, which CheckTarget gives for no goal, would turn
  // into a huge index.
  if (goal < 0 || game == nullptr || static_cast<size_t>(goal) >= game->targetCount.size()) return GoalTake::NoGoal;
  // A reference into the engine's own list, so the changes below are changes to the running game.
  // A count of 1 drops to 0 and gives Taken; the next call gives AlreadyMet.
  int32_t& left = game->targetCount[static_cast<size_t>(goal)];
  if (left < 1) {
    left = 0;
    return GoalTake::AlreadyMet;
  }
  --left;
  return GoalTake::Taken;
}

int32_t TotalScore() {
  const Tessera::LevelManager& engine = Tessera::LevelManager::Instance();
  return engine.gameData ? engine.gameData->totalScore : 0;
}

LossCause GetLossCause() {
  const Tessera::LevelManager& engine = Tessera::LevelManager::Instance();
  // The order sets which cause wins: a board without moves is reported even if a countdown piece
  // has also run out.
  if (engine.IsLostWithoutMoves()) return LossCause::NoMoves;
  for (Tessera::Item* item : engine.GetAllItemByID(Tessera::ITEM_ID::REMAIN_ITEM, false)) {
    const auto* piece = dynamic_cast<const Tessera::RemainItem*>(item);
    if (piece != nullptr && piece->remainData && piece->remainData->remain <= 0) return LossCause::Countdown;
  }
  return LossCause::OutOfMoves;
}

int32_t MissingGoals() {
  const Tessera::LevelManager& engine = Tessera::LevelManager::Instance();
  if (!engine.gameData) return 0;
  int64_t missing = 0;
  // Counts below zero add nothing, so goals of 3, 0 and -1 give 3. The sum is kept in 64 bits and
  // capped at the end, so large goals cannot overflow it.
  for (int32_t left : engine.gameData->targetCount) missing += std::max(left, 0);
  return static_cast<int32_t>(std::min<int64_t>(missing, INT32_MAX));
}

int32_t GetCurrentStarCount() { return Tessera::LevelManager::Instance().GetCurrentStarCount(); }

void InstallGuidePage(std::function<void()> show, std::function<void()> close) {
  Tessera::GuidePageHooks& hooks = Tessera::GuidePageHooks::Get();
  // Both hooks are replaced together; an earlier pair is dropped.
  hooks.showPage = std::move(show);
  hooks.closePage = std::move(close);
}

void SetGameState(Tessera::GameState state) { Tessera::LevelManager::Instance().SetGameState(state); }

}  // namespace Bramble::UI::EngineLink
