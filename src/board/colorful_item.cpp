/*
 * Resolves what a colourful piece does when it is hit or swapped. A hit that counts asks the match
 * engine to clear the colour found on the hitting item's square. A swap goes three ways: two
 * kind-0 colourful pieces hit the whole board, a plain partner goes through that same hit, and a
 * stripe or bomb starts an effect whose callback converts the pieces of the colour and then sets
 * their squares off. CheckSwitchWithItem is the test for such a swap and changes nothing.
 */
#include "board/colorful_item.h"

#include <vector>

#include "board/animation_name.h"
#include "board/board_requests.h"
#include "board/item_factory.h"
#include "board/match_item.h"
#include "board/square.h"
#include "board/board_world.h"
#include "levels/item_id.h"
#include "runtime/core/random.h"

namespace Tessera {

namespace {

// Pieces that act as plain pieces towards a colourful piece besides kind 0.
bool PlaysPlain(const MatchItem& piece) {
  return piece.kinds == MatchItem::PLAIN || piece.id() == ITEM_ID::BUBBLE_ITEM ||
         piece.id() == ITEM_ID::ADD_5_MOVES_ITEM || piece.id() == ITEM_ID::REMAIN_ITEM;
}

bool IsStripeOrBomb(const MatchItem& piece) {
  return piece.kinds == MatchItem::ROW_STRIPE || piece.kinds == MatchItem::COL_STRIPE || piece.kinds == MatchItem::BOMB;
}

// After the lights: the plain pieces of the colour become stripes (either way at random) or bombs,
// then every listed square goes off in turn.
void ConvertAndSetOff(const std::vector<rt::Ref<Square>>& squares, bool bombs, int32_t colour) {
  std::vector<Square*> listed;
  for (const rt::Ref<Square>& handle : squares) {
    Square* square = handle.Get();
    if (square == nullptr) continue;
    // Listed before the piece is looked at, so a square that is empty or holds something
    // unconvertible still goes off.
    listed.push_back(square);
    const MiddleItem* piece = square->MiddleItem();
    if (piece == nullptr || piece->destroying) continue;
    if (piece->id() != ITEM_ID::MATCH_ITEM && piece->id() != ITEM_ID::BUBBLE_ITEM) continue;
    // Range leaves out its upper bound: 0 gives a row stripe, 1 a column stripe, drawn anew for
    // each square.
    const ITEM_ID id = bombs ? ITEM_ID::BOMB_ITEM
                             : (rt::Random::Get().Range(0, 2) == 0 ? ITEM_ID::ROW_ITEM : ITEM_ID::COL_ITEM);
    Item* special = ItemFactory::Instance().CreateItem(std::make_shared<BaseItemData>(id, colour, 1));
    if (special == nullptr) continue;
    square->AddItem(special);
    special->PlayAnimation(bombs ? AnimationName::CHANGE_TO_SUDOKU : AnimationName::CHANGE_TO_STRIPE);
  }
  BoardWorld::Get().ShundXuInternalCrashItem(listed, 0.25f);
}

}  // namespace

bool ColorfulItem::OnInternalCrush(CrashType type, Item* crushItem) {
  // The base hit is false once the piece is already on its way out, which keeps a second hit from
  // clearing another colour.
  if (!Item::OnInternalCrush(type, crushItem)) return false;
  Square* source = crushItem != nullptr ? crushItem->square() : nullptr;
  BoardRequests::Get().engine().SpecialEliminate(square(), EliminateType::SAME_COLOR, source);
  return true;
}

bool ColorfulItem::CheckSwitchWithItem(const Item* item) const {
  if (item == nullptr || kinds != 0) return false;
  if (const auto* piece = dynamic_cast<const MatchItem*>(item)) {
    return (piece->kinds >= MatchItem::PLAIN && piece->kinds <= MatchItem::BOMB) || PlaysPlain(*piece);
  }
  if (const auto* other = dynamic_cast<const ColorfulItem*>(item)) return other->kinds == 0;
  return false;
}

void ColorfulItem::SwitchWithItem(Item* item) {
  if (item == nullptr || kinds != 0) return;
  Square* home = square();
  if (home == nullptr) return;
  if (const auto* other = dynamic_cast<const ColorfulItem*>(item)) {
    if (other->kinds != 0) return;
    for (Square* square : BoardWorld::Get().GetAllSquares()) square->OnInternalCrash(CrashType::COLORFUL, nullptr);
    return;
  }
  auto* piece = dynamic_cast<MatchItem*>(item);
  if (piece == nullptr) return;
  if (!IsStripeOrBomb(*piece)) {
    // The colourful piece goes off through its own hit and clears the partner's colour.
    if (PlaysPlain(*piece)) home->OnInternalCrash(CrashType::COLORFUL, piece);
    return;
  }
  const bool bombs = piece->kinds == MatchItem::BOMB;
  const int32_t colour = piece->color;
  // Collected before the piece's own square is hit, so the list shows the board as it was at the
  // swap.
  const std::vector<Square*> listed = BoardWorld::Get().GetSquareByColor(colour);
  // No partner is passed here: the colour must survive this hit to be converted when the effect
  // ends.
  home->OnInternalCrash(CrashType::COLORFUL, nullptr);
  // Handles, because the callback runs later and a square may be gone by then.
  std::vector<rt::Ref<Square>> squares(listed.begin(), listed.end());
  BoardRequests::Get().effects().PlayColorfulEffect(
      home, listed, [squares = std::move(squares), bombs, colour] { ConvertAndSetOff(squares, bombs, colour); });
}

}  // namespace Tessera
