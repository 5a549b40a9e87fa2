/*
 * Supplies the behaviour items share: finding their renderer and animator, taking hits and showing
 * sprites. An internal hit lowers life, raises the hit event and, if it counts, passes to
 * EndInternalHit, which destroys or redraws the item through the derived class's overrides. Life
 * is then copied to the data record, so the record follows the item's state.
 */
#include "board/item.h"

#include "app/global_delegate.h"
#include "app/world_owned.h"
#include "board/board_requests.h"
#include "board/square.h"
#include "board/board_world.h"
#include "runtime/core/game_object.h"
#include "runtime/render/animator.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/tween/tweens.h"

namespace Tessera {

// The tag struct keeps this event apart from the external one, which has the same type.
ItemCrushEvent& Item::OnInterCrush() { return OwnedByWorld<struct ItemInterCrush, ItemCrushEvent>(); }

ItemCrushEvent& Item::OnExterCrush() { return OwnedByWorld<struct ItemExterCrush, ItemCrushEvent>(); }

Square* Item::square() const { return square_.Get(); }
void Item::SetSquare(Square* square) { square_ = square; }
rt::Animator* Item::animator() const { return animator_.Get(); }
rt::SpriteRenderer* Item::itemRender() const { return itemRender_.Get(); }

rt::SpritePtr Item::GetCurrentSprite() const {
  const rt::SpriteRenderer* render = itemRender();
  return render != nullptr ? render->sprite : nullptr;
}

void Item::Awake() {
  animator_ = gameObject().GetComponent<rt::Animator>();
  if (rt::GameObject* node = gameObject().Find("pivot/item")) itemRender_ = node->GetComponent<rt::SpriteRenderer>();
  destroying = false;
  updateFlag = true;
  // Recorded before anything raises the sprite, because ResetOrder returns to this value.
  if (const rt::SpriteRenderer* render = itemRender()) originalOrder = render->sortingOrder;
  originalScale = transform().localScale();
}

void Item::SetItemMask() {
  if (rt::SpriteRenderer* render = itemRender()) render->maskInteraction = rt::SpriteMaskInteraction::VisibleInsideMask;
}

void Item::SetItemData(std::shared_ptr<BaseItemData> data) { baseData = std::move(data); }

bool Item::OnExternalCrush(CrashType, Item*) { return false; }

bool Item::OnInternalCrush(CrashType type, Item*) {
  // Life 1 drops to 0 and the item is destroyed. A further hit while it is being destroyed gives
  // -1, which is reported below as having no effect. An item at 0 that is not yet being destroyed
  // stays at 0 and is destroyed by this hit.
  if (life > 0 || destroying) {
    --life;
  } else {
    life = 0;
  }
  OnInterCrush()(*this, type);
  // Below zero the item was already on its way out: a second hit in the same turn does nothing.
  if (life < 0) return false;
  EndInternalHit(life == 0);
  return true;
}

void Item::EndInternalHit(bool gone) {
  GlobalDelegate::OnItemInterCrash()(*this);
  if (gone) {
    Destroy();
  } else {
    Refresh();
  }
  if (baseData) baseData->hp = life;
  PlayCrashEffect();
}

void Item::MoveToSquare(Square& target) {
  rt::Tweens::Move(transform(), target.transform().position(), 0.2f).SetEase(rt::Ease::OutBounce);
}

void Item::SetOrder(int32_t order) {
  // Relative, so two calls with 20 raise the sprite by 40, while one ResetOrder undoes both.
  if (rt::SpriteRenderer* render = itemRender()) render->sortingOrder += order;
}

void Item::ResetOrder() {
  if (rt::SpriteRenderer* render = itemRender()) render->sortingOrder = originalOrder;
}

void Item::ShowSprite(const std::vector<rt::SpritePtr>& sprites, int32_t index) {
  rt::SpriteRenderer* render = itemRender();
  // Callers pass life - 1, so a life of 0 gives -1 and the last sprite stays.
  if (render == nullptr || index < 0 || static_cast<size_t>(index) >= sprites.size()) return;
  render->sprite = sprites[static_cast<size_t>(index)];
}

void Item::PlayCrashEffect() {
  if (baseData) BoardRequests::Get().effects().PlayParticle(*baseData, transform().position());
}

void Item::SetEngineState(GameState state) { BoardWorld::Get().SetGameState(state); }

void Item::Completed(const std::function<void()>& action) {
  // Cleared before the action runs, so that an animation started by the action keeps its own flag.
  tweening = false;
  if (action) action();
}

}  // namespace Tessera
