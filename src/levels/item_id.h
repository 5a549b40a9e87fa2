// Item ids: every object that can lie on a board cell is named by one. The catalogue
// ("Config/ItemInfo") gives each id its class, kind, score, sound and effect.
#pragma once

#include <cstdint>

namespace Tessera {

namespace ITEM_ID {
inline constexpr int32_t MATCH_ITEM = 0;        // plain coloured piece
inline constexpr int32_t ROW_ITEM = 1;          // horizontal stripe: clears its row
inline constexpr int32_t COL_ITEM = 2;          // vertical stripe: clears its column
inline constexpr int32_t FIVE_STONE = 3;        // stone, one hit point per hit
inline constexpr int32_t MOVE_STONE = 4;        // stone that stops row and column sweeps
inline constexpr int32_t LOCK = 5;              // cover
inline constexpr int32_t OIL = 6;               // cover
inline constexpr int32_t BOMB_ITEM = 7;         // bomb: clears the 3 x 3 block around it
inline constexpr int32_t COLORFUL_ITEM = 8;     // colourful piece: clears one colour
inline constexpr int32_t ICE = 9;               // floor tile
inline constexpr int32_t VIRUS = 10;            // spreads onto plain pieces
inline constexpr int32_t EXIT_ITEM_1 = 11;      // exit piece, leaves the board on an exit cell
inline constexpr int32_t FENCE = 12;            // edge item on a cell border
inline constexpr int32_t EXIT_ITEM_2 = 13;      // second exit piece
inline constexpr int32_t TWO_STONE = 14;        // stone
inline constexpr int32_t BUBBLE_ITEM = 15;      // takes a new colour every turn
inline constexpr int32_t ADD_5_MOVES_ITEM = 16; // gives 5 extra moves when destroyed
inline constexpr int32_t REMAIN_ITEM = 17;      // countdown: the game is lost when it runs out
inline constexpr int32_t STRONG_STONE = 18;     // hard stone: only special hits until its last point
inline constexpr int32_t FARM_ITEM = 19;        // charges with hits, then makes colour-5 pieces
}  // namespace ITEM_ID

// The coloured matchable pieces (0, 1, 2, 7, 15, 16, 17): a colour goal counts any of them of
// its colour.
constexpr bool IsColouredPiece(int32_t id) {
  switch (id) {
    case ITEM_ID::MATCH_ITEM:
    case ITEM_ID::ROW_ITEM:
    case ITEM_ID::COL_ITEM:
    case ITEM_ID::BOMB_ITEM:
    case ITEM_ID::BUBBLE_ITEM:
    case ITEM_ID::ADD_5_MOVES_ITEM:
    case ITEM_ID::REMAIN_ITEM:
      return true;
    default:
      return false;
  }
}

}  // namespace Tessera
