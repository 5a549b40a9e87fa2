// Item ids: every object that can lie on a board cell is named by one. The catalogue
// ("Config/ItemInfo") gives each id its class, kind, score, sound and effect; it may define ids
// beyond the named ones, whose class its "type" names.
#pragma once

#include <cstdint>
#include <optional>

namespace Tessera {

// The numbers are stored (level files, the catalogue's keys, board dumps of traces): never renumber.
enum class ITEM_ID : int32_t {
  MATCH_ITEM = 0,        // plain coloured piece
  ROW_ITEM = 1,          // horizontal stripe: clears its row
  COL_ITEM = 2,          // vertical stripe: clears its column
  FIVE_STONE = 3,        // stone, one hit point per hit
  MOVE_STONE = 4,        // stone that stops row and column sweeps
  LOCK = 5,              // cover
  OIL = 6,               // cover
  BOMB_ITEM = 7,         // bomb: clears the 3 x 3 block around it
  COLORFUL_ITEM = 8,     // colourful piece: clears one colour
  ICE = 9,               // floor tile
  VIRUS = 10,            // spreads onto plain pieces
  EXIT_ITEM_1 = 11,      // exit piece, leaves the board on an exit cell
  FENCE = 12,            // edge item on a cell border
  EXIT_ITEM_2 = 13,      // second exit piece
  TWO_STONE = 14,        // stone
  BUBBLE_ITEM = 15,      // takes a new colour every turn
  ADD_5_MOVES_ITEM = 16, // gives 5 extra moves when destroyed
  REMAIN_ITEM = 17,      // countdown: the game is lost when it runs out
  STRONG_STONE = 18,     // hard stone: only special hits until its last point
  FARM_ITEM = 19,        // charges with hits, then makes colour-5 pieces
};

// What an item without a record answers for its id; no file holds it and no catalogue has it.
inline constexpr ITEM_ID kNoItemId{-1};

// The number an id is stored as.
constexpr int32_t ToInt(ITEM_ID id) { return static_cast<int32_t>(id); }

// The id a stored number names; none for a negative number, which no item has. Whether the
// catalogue has an entry for it is the reader's next check.
constexpr std::optional<ITEM_ID> ItemIdFromInt(int32_t stored) {
  if (stored < 0) return std::nullopt;
  return static_cast<ITEM_ID>(stored);
}

// Logs and problem reports print an id as its stored number, the one designers write.
constexpr int32_t format_as(ITEM_ID id) { return ToInt(id); }

// The coloured matchable pieces (0, 1, 2, 7, 15, 16, 17): a colour goal counts any of them of
// its colour.
constexpr bool IsColouredPiece(ITEM_ID id) {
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
