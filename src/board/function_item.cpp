/*
 * Turns hits into a charge kept in the life field, which here counts up instead of down. Both
 * kinds of hit end in Charge, which redraws the item and, once the capacity is passed, resets the
 * charge to 1. For the farm it first launches new pieces, each of which flies over the board with
 * the engine held in TWEENING and is added to its square on landing.
 */
#include "board/function_item.h"

#include <memory>
#include <vector>

#include "board/item_factory.h"
#include "board/square.h"
#include "board/board_world.h"
#include "levels/item_id.h"
#include "runtime/core/random.h"
#include "runtime/core/scene.h"
#include "runtime/tween/tweens.h"

namespace Tessera {

namespace {

// A cubic curve from `start` to `end` that dips below the start before rising to the target.
rt::Vec3 FlightPoint(rt::Vec3 start, rt::Vec3 end, float t) {
  // Both control points lie one unit below their ends. Halfway, at t = 0.5, they weigh 3/8 each,
  // so the piece is 0.75 below the straight line.
  const rt::Vec3 dip{0, -1, 0};
  const rt::Vec3 c1 = start + dip;
  const rt::Vec3 c2 = end + dip;
  const float u = 1 - t;
  return start * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + end * (t * t * t);
}

}  // namespace

bool FunctionItem::OnInternalCrush(CrashType, Item*) {
  Charge();
  return false;
}

bool FunctionItem::OnExternalCrush(CrashType, Item*) {
  Charge();
  return false;
}

void FunctionItem::Refresh() { ShowSprite(itemSprites, life - 1); }

void FunctionItem::Charge() {
  if (life < INT32_MAX) ++life;
  // With maxLife 5 and a charge of 1, four hits reach 5 and the fifth makes 6, which fires and
  // starts again at 1.
  if (life > maxLife) {
    if (id() == ITEM_ID::FARM_ITEM) {
      const std::vector<Item*> plain = BoardWorld::Get().GetAllItemByID(ITEM_ID::MATCH_ITEM, false);
      // The list is not reduced: the same piece may be chosen twice.
      for (int32_t n = 0; n < genCnt && !plain.empty(); ++n) {
        Item* chosen = plain[static_cast<size_t>(rt::Random::Get().Range(0, static_cast<int>(plain.size())))];
        if (Square* target = chosen->square()) Launch(*target);
      }
    }
    life = 1;
  }
  Refresh();
}

// The engine waits (TWEENING, tween flag) while a piece flies; it lands on `target` in place of
// whatever lies there.
void FunctionItem::Launch(Square& target) {
  Item* piece = ItemFactory::Instance().CreateItem(std::make_shared<BaseItemData>(ITEM_ID::MATCH_ITEM, FARM_COLOUR, 1));
  if (piece == nullptr) return;
  piece->SetOrder(FLIGHT_ORDER);
  BoardWorld& level = BoardWorld::Get();
  level.SetTweenFlag(true);
  level.SetGameState(GameState::TWEENING);

  rt::Transform& flying = piece->transform();
  const rt::Vec3 start = transform().position();
  flying.SetPosition(start);
  rt::Ref<Item> handle(piece);
  rt::Ref<Square> destination(target);
  const rt::Vec3 end = target.transform().position();
  rt::Tweens::Value(0, 1, FLIGHT_TIME,
                    [&flying, start, end](float t) {
                      flying.SetPosition(FlightPoint(start, end, t));
                      // Raised again on each step, since another piece that lands first clears the
                      // flag while this one is still in the air.
                      BoardWorld::Get().SetTweenFlag(true);
                    })
      .SetEase(rt::Ease::Linear)
      .SetLink(*piece)
      .OnComplete([handle, destination] {
        Item* landed = handle.Get();
        Square* square = destination.Get();
        if (landed == nullptr) return;
        // If the target square vanished during the flight, the piece has nowhere to go and is
        // destroyed.
        if (square != nullptr) {
          square->AddItem(landed);
        } else {
          rt::Destroy(&landed->gameObject());
        }
        landed->ResetOrder();
        BoardWorld::Get().SetTweenFlag(false);
      });
}

}  // namespace Tessera
