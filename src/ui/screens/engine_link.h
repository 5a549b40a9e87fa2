// The one seam between the game screens and what they drive but do not own: the match engine's
// game control and the pages still to come. Every call the screens make into an operation that is
// not in place yet goes through here, so wiring it is a change to this file alone.
#pragma once

#include <cstdint>

#include "levels/base_item_data.h"
#include "levels/level_data.h"

namespace Bramble::UI::EngineLink {

// --- The match engine -------------------------------------------------------------------------
// Builds a new game of `level` and shows the goal preview 0.6 s later.
void StartGame(Tessera::LevelData level);
// Play begins (the goal preview has gone).
void ReadyStartGame();
// The HUD's buttons work: the game is undecided, in PLAYING, and no tutorial step shows.
bool CanShowUI();
// The pause or booster store page holds the game.
bool IsPause();
// The goal of the running level that destroying an item of `data` counts for, or -1.
int32_t CheckTarget(const Tessera::BaseItemData& data);
// Forgets a gift piece waiting for the next game.
void ClearGiftData();

// --- Pages still to come ----------------------------------------------------------------------
// Each shows its page and answers true, or answers false while the page does not exist.
bool ShowGamePausePage();
bool ShowBuyPropsPage();

}  // namespace Bramble::UI::EngineLink
