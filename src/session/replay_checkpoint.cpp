/*
 * Condenses the running game into a ReplayCheckpoint. The board is written out as text, cell by
 * cell in row order, and only the hash of that text is kept. The text's format is therefore part
 * of what recordings rely on: changing it changes the hashes, and boards recorded earlier no
 * longer match.
 */
#include "session/replay_checkpoint.h"

#include <fmt/format.h>

#include <string>

#include "board/bottom_item.h"
#include "board/cover_item.h"
#include "board/item.h"
#include "board/middle_item.h"
#include "board/square.h"
#include "engine/game_data.h"
#include "engine/level_manager.h"
#include "levels/game_enums.h"

namespace Tessera {
namespace {

void AppendItem(std::string& text, const Item* item) {
  if (item == nullptr) {
    // An empty layer still takes a place, so the position in the text tells bottom, middle and
    // cover apart.
    text += '-';
  } else {
    fmt::format_to(std::back_inserter(text), "{}:{}:{}", item->id(), item->color, item->life);
  }
  text += ' ';
}

// Every layer of every cell, so that two boards with the same text hold the same pieces.
std::string BoardText(const LevelManager& level) {
  std::string text;
  for (int32_t row = 0; row < level.maxRows(); ++row) {
    for (int32_t col = 0; col < level.maxCols(); ++col) {
      const Square* square = level.GetSquare(row, col);
      if (square == nullptr) {
        // A missing square gives "x ", an empty one "- - - ".
        text += "x ";
        continue;
      }
      AppendItem(text, square->BottomItem());
      AppendItem(text, square->MiddleItem());
      AppendItem(text, square->CoverItem());
    }
    text += '\n';
  }
  return text;
}

}  // namespace

ReplayCheckpoint TakeCheckpoint(const LevelManager& level, int64_t frame) {
  ReplayCheckpoint point;
  point.frame = frame;
  point.state = std::string(ToString(level.GameState()));
  point.result = level.IsWin() ? "win" : level.IsLose() ? "lose" : "undecided";
  // Without game data, score and moves stay at 0.
  if (const GameData* game = level.gameData.get()) {
    point.score = game->totalScore;
    point.moves = game->remainStep;
  }
  point.board = TextHash(BoardText(level));
  return point;
}

}  // namespace Tessera
