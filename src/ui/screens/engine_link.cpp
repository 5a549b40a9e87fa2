#include "ui/screens/engine_link.h"

#include <memory>
#include <utility>

#include "engine/game_data.h"
#include "engine/level_manager.h"

namespace Bramble::UI::EngineLink {

void StartGame(Tessera::LevelData level) {
  Tessera::LevelManager::Instance().StartGame(std::make_shared<Tessera::LevelData>(std::move(level)));
}

void ReadyStartGame() { Tessera::LevelManager::Instance().ReadyStartGame(); }

bool CanShowUI() { return Tessera::LevelManager::Instance().CanShowUI(); }

bool IsPause() { return Tessera::LevelManager::Instance().IsPause(); }

int32_t CheckTarget(const Tessera::BaseItemData& data) { return Tessera::LevelManager::Instance().CheckTarget(data); }

void ClearGiftData() { Tessera::LevelManager::Instance().GiftData.reset(); }

void SetGiftData(const Tessera::BaseItemData& gift) {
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
  const Tessera::LevelManager& engine = Tessera::LevelManager::Instance();
  return engine.data ? engine.data->level : 0;
}

int32_t TotalScore() {
  const Tessera::LevelManager& engine = Tessera::LevelManager::Instance();
  return engine.gameData ? engine.gameData->totalScore : 0;
}

int32_t GetCurrentStarCount() { return Tessera::LevelManager::Instance().GetCurrentStarCount(); }

void SetGameState(Tessera::GameState state) { Tessera::LevelManager::Instance().SetGameState(state); }

}  // namespace Bramble::UI::EngineLink
