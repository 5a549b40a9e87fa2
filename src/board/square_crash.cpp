// Hits on a square: which layer takes them, and the score they raise. Points per item are its
// catalogue score times the weight of the hit's cause, rounded half to even; a plain piece or a
// kind-0 floor adds the combo count times its score on top.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "app/util.h"
#include "board/bottom_item.h"
#include "board/cover_item.h"
#include "board/match_item.h"
#include "board/square.h"
#include "board/board_world.h"
#include "levels/data.h"
#include "levels/item_id.h"

namespace Tessera {

namespace {

// The catalogue score of the item; 0 or less (or no entry) gives nothing.
int64_t ScoreOf(const Item& item) {
  const ItemInfo* entry = Data::FindItemInfo(item.id());
  return entry != nullptr ? std::max<int64_t>(entry->score, 0) : 0;
}

int64_t Weighted(float weight, int64_t score) {
  return static_cast<int64_t>(std::nearbyint(static_cast<double>(weight) * static_cast<double>(score)));
}

// Catalogue scores and combo counts come from outside; their products saturate.
int32_t Saturated(int64_t points) {
  return static_cast<int32_t>(std::clamp<int64_t>(points, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

int64_t ComboBonus(int64_t combo, int64_t score) {
  constexpr int64_t kLimit = std::numeric_limits<int32_t>::max();
  return std::clamp<int64_t>(combo, -kLimit, kLimit) * score;
}

}  // namespace

// Scores and kinds are read before the hits: a hit may set off effects that change the square.
void Square::OnExternalCrash(CrashType type) {
  int64_t score = 0;
  if (Tessera::CoverItem* cover = CoverItem()) {
    score = ScoreOf(*cover);
    if (!cover->OnExternalCrush(type, nullptr)) return;
  } else if (Tessera::MiddleItem* middle = MiddleItem()) {
    score = ScoreOf(*middle);
    if (!middle->OnExternalCrush(type, nullptr)) return;
  } else {
    return;
  }
  if (score > 0) OnSquareExterCrash()(*this, Saturated(score), type);
}

void Square::OnInternalCrash(CrashType type, Item* item) {
  const BoardWorld& level = BoardWorld::Get();
  const int64_t combo = level.CurrentCombo();
  const float weight = Util::GetSocreWeight(type);
  int64_t points = 0;
  if (Tessera::CoverItem* cover = CoverItem()) {
    // A cover shields everything below it.
    const int64_t score = ScoreOf(*cover);
    if (!cover->OnInternalCrush(type, item)) return;
    points = Weighted(weight, score);
  } else {
    Tessera::MiddleItem* middle = MiddleItem();
    Tessera::BottomItem* bottom = BottomItem();
    const bool middleIsPiece = dynamic_cast<MatchItem*>(middle) != nullptr;
    const bool middleIsPlain = middleIsPiece && middle->kinds == MatchItem::PLAIN;
    const int64_t middleScore = middle != nullptr ? ScoreOf(*middle) : 0;
    // A floor is hit with the piece on it (first), but not under a stone or another non-piece.
    const bool floorExposed = middle == nullptr || middleIsPiece || middle->id() == ITEM_ID::COLORFUL_ITEM;
    if (floorExposed && bottom != nullptr) {
      const int64_t score = ScoreOf(*bottom);
      const bool earnsCombo = dynamic_cast<FloorItem*>(bottom) != nullptr && bottom->kinds == 0;
      if (bottom->OnInternalCrush(type, item)) {
        points = Weighted(weight, score);
        if (earnsCombo) points += ComboBonus(combo, score);
      }
    }
    rt::Ref<Tessera::MiddleItem> hit(middle);
    if (hit.IsValid() && hit->OnInternalCrush(type, item)) {
      points += Weighted(weight, middleScore);
      if (middleIsPlain) points += ComboBonus(combo, middleScore);
    }
  }
  if (points > 0) OnSquareInterCrash()(*this, Saturated(points), type);
}

}  // namespace Tessera
