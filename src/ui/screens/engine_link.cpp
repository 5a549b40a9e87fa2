/*
 * Forwards the screens' requests to the level manager singleton, or answers false where there is
 * no page to show.
 */
#include "ui/screens/engine_link.h"

#include <memory>
#include <utility>

#include "engine/level_manager.h"

namespace Bramble::UI::EngineLink {

void StartGame(Tessera::LevelData level) {
  // The level is moved into a shared object, so its contents are not copied again and the engine
  // can keep it after this call.
  Tessera::LevelManager::Instance().StartGame(std::make_shared<Tessera::LevelData>(std::move(level)));
}

void ReadyStartGame() { Tessera::LevelManager::Instance().ReadyStartGame(); }

bool CanShowUI() { return Tessera::LevelManager::Instance().CanShowUI(); }

bool IsPause() { return Tessera::LevelManager::Instance().IsPause(); }

int32_t CheckTarget(const Tessera::BaseItemData& data) { return Tessera::LevelManager::Instance().CheckTarget(data); }

void ClearGiftData() { Tessera::LevelManager::Instance().GiftData.reset(); }

// The pause page and the booster store are not built yet.
bool ShowGamePausePage() { return false; }
bool ShowBuyPropsPage() { return false; }

}  // namespace Bramble::UI::EngineLink
