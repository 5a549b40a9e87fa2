// What a group of matched pieces of one colour makes: the one rule the match engine plays by, and that
// the autoplay bots value swaps by.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Tessera {

// The numbers are those of LevelManager::CheckMatchType.
enum class MatchType : int32_t {
  NONE = 0,        // fewer than three
  LINE = 1,        // three: the pieces just go
  ROW_STRIPE = 2,  // a vertical four makes a stripe that clears its row
  COL_STRIPE = 3,  // a horizontal four makes a stripe that clears its column
  COLORFUL = 4,    // five or more in a line, or seven or more in any shape
  BOMB = 5,        // five or six not in a line
};

// The type of a group of `count` pieces; `straight` when they all lie in one row or one column,
// `inOneRow` when that line is a row.
MatchType MatchTypeOf(size_t count, bool straight, bool inOneRow);

}  // namespace Tessera
