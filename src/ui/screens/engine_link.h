// The one seam between the game screens and what they drive but do not own: the match engine's
// game control and the pages still to come. Every call the screens make into an operation that is
// not in place yet goes through here, so wiring it is a change to this file alone.
#pragma once

#include <cstdint>

#include "levels/base_item_data.h"
#include "levels/game_enums.h"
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
// The special piece the next game places on its board when play begins.
void SetGiftData(const Tessera::BaseItemData& gift);
// The level map is the game's current place (its state is GAME_LEVEL_PAGE).
bool IsOnLevelMap();
// A page holds the game (input is ignored) / lets it go on.
void PauseGame();
void ResatrtGame();
// The running game starts again from the level's beginning.
void Retry();
// The board and its game are taken down (leaving for the map, or before the next level).
void EndGame();
// The player gives the game up: it counts as failed for the native layer (once per game).
void OnGameFailed();
// After a loss: five more moves, or five more turns for the countdown pieces.
void ContinueLife(int32_t step);
// Screens outside a game set the state the back key reads (HOME_PAGE, LEVEL_PAGE, GAME_LEVEL_PAGE).
void SetGameState(Tessera::GameState state);

// --- The running game, as the result pages show it -----------------------------------------------
// The level number, or 0 when no game was started.
int32_t CurrentLevel();
int32_t TotalScore();
// Stars the score has earned, 0 to 3 (0 below the first threshold).
int32_t GetCurrentStarCount();

}  // namespace Bramble::UI::EngineLink
