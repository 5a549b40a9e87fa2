// The one door from the screens to the match engine: no screen includes an engine header, so the
// engine can change behind this file alone. The screens drive the game (start, pause, continue, end)
// and read the running game (level, score, moves, goals) only through here.
#pragma once

#include <cstdint>
#include <functional>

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
// The tutorial opens and closes the guide page through these.
void InstallGuidePage(std::function<void()> show, std::function<void()> close);
// Screens outside a game set the state the back key reads (HOME_PAGE, LEVEL_PAGE, GAME_LEVEL_PAGE).
void SetGameState(Tessera::GameState state);

// --- The running game, as the HUD and the result pages show it ---------------------------------
// Why the lost game was lost (out of moves when nothing else says otherwise).
enum class LossCause {
  OutOfMoves,  // no move left
  Countdown,   // a countdown piece ran out
  NoMoves,     // the board holds no move and none could be arranged
};
LossCause GetLossCause();
// Sum of the goal counts still missing.
int32_t MissingGoals();
// The level number, or 0 when no game was started.
int32_t CurrentLevel();
// The level being played; null when no game was started.
const Tessera::LevelData* CurrentLevelData();
int32_t TotalScore();
// Moves left in the running game, or 0 without one.
int32_t RemainingMoves();
// What counting one destroyed piece off goal `goal` of the running game did.
enum class GoalTake {
  NoGoal,      // no game, or no such goal
  AlreadyMet,  // its counter was already at zero (and stays there)
  Taken,       // its counter dropped by one; the win check reads it at once
};
GoalTake TakeGoalPiece(int32_t goal);
// Stars the score has earned, 0 to 3 (0 below the first threshold).
int32_t GetCurrentStarCount();

}  // namespace Bramble::UI::EngineLink
