/*
 * Grades a matched group by its size first; shape matters only for fours and for groups of five or
 * six.
 */
#include "engine/match_type.h"

namespace Tessera {

MatchType MatchTypeOf(size_t count, bool straight, bool inOneRow) {
  if (count < 3) return MatchType::NONE;
  if (count == 3) return MatchType::LINE;
  if (count == 4) return inOneRow ? MatchType::COL_STRIPE : MatchType::ROW_STRIPE;
  if (straight) return MatchType::COLORFUL;
  return count < 7 ? MatchType::BOMB : MatchType::COLORFUL;
}

}  // namespace Tessera
