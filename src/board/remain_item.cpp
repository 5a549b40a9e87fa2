/*
 * Adds a turn counter with its own sprite to a coloured piece. SetItemData takes the count from
 * the record, OnUpdate lowers it and Refresh shows it, while the order methods keep the counter's
 * sprite in step with the piece.
 */
#include "board/remain_item.h"

#include <cstdint>

#include "levels/item_id.h"
#include "runtime/core/game_object.h"
#include "runtime/render/sprite_renderer.h"

namespace Tessera {

// The count is cloned because a unique_ptr has one owner. The renderer reference is not copied;
// Awake looks it up in the copy's own tree.
RemainItem::RemainItem(const RemainItem& other)
    : ComponentOf(other),
      remainData(other.remainData ? std::make_unique<RemainData>(*other.remainData) : nullptr),
      remainSprite(other.remainSprite) {}

void RemainItem::Awake() {
  MatchItem::Awake();
  if (rt::GameObject* node = gameObject().Find("pivot/remain")) {
    remainRenderer_ = node->GetComponent<rt::SpriteRenderer>();
  }
  if (rt::SpriteRenderer* count = remainRenderer()) remainOriginalOrder_ = count->sortingOrder;
}

rt::SpriteRenderer* RemainItem::remainRenderer() const { return remainRenderer_.Get(); }

void RemainItem::SetItemData(std::shared_ptr<BaseItemData> data) {
  MatchItem::SetItemData(data);
  if (!data) return;
  remainData = std::make_unique<RemainData>(data->hp, data->id, data->color, 0);
  life = 1;
  // With hp 8 the count becomes 8 and hp 1. The shared record itself changes, so setting it a
  // second time would give a count of 1.
  data->hp = 1;
}

void RemainItem::OnUpdate() {
  if (id() != ITEM_ID::REMAIN_ITEM || !remainData) return;
  if (remainData->remain > INT32_MIN) --remainData->remain;
  if (remainData->remain >= 0) Refresh();
}

void RemainItem::Refresh() {
  MatchItem::Refresh();
  rt::SpriteRenderer* count = remainRenderer();
  if (count == nullptr || !remainData) return;
  const int32_t remain = remainData->remain;
  if (remain >= 0 && static_cast<size_t>(remain) < remainSprite.size()) {
    count->sprite = remainSprite[static_cast<size_t>(remain)];
  }
}

void RemainItem::SetOrder(int32_t order) {
  MatchItem::SetOrder(order);
  // Adds to the present order, so repeated calls pile up until ResetOrder restores the value read
  // in Awake.
  if (rt::SpriteRenderer* count = remainRenderer()) count->sortingOrder += order;
}

void RemainItem::ResetOrder() {
  MatchItem::ResetOrder();
  if (rt::SpriteRenderer* count = remainRenderer()) count->sortingOrder = remainOriginalOrder_;
}

}  // namespace Tessera
