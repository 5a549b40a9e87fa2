// Everything that lies on a square is an item: a scene object made from the item's template, with
// its data record, hit points, colour, kind and a few named animations. This is the base of all
// item classes; the layer an item goes to is decided by its class (Square::AddItem).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "app/event_slot.h"
#include "levels/base_item_data.h"
#include "levels/game_enums.h"
#include "runtime/core/component.h"
#include "runtime/core/math.h"
#include "runtime/core/object.h"
#include "runtime/render/sprite.h"

namespace rt {
class Animator;
class SpriteRenderer;
}  // namespace rt

namespace Tessera {

class Item;
class Square;
struct DoMoveData;

// (item, cause of the hit).
using ItemCrushEvent = MulticastEvent<Item&, CrashType>;

class Item : public rt::Component {
 public:
  // Seconds a destroyed item takes to leave its square.
  static constexpr float DESTROY_TIME = 0.25f;

  // Raised on every internal hit of an item (before its effect is known) / reserved for external
  // hits. Shared by all items of the current world.
  static ItemCrushEvent& OnInterCrush();
  static ItemCrushEvent& OnExterCrush();

  int32_t color = 0;  // 0 ... 5
  int32_t kinds = 0;  // the catalogue's "kind"
  int32_t life = 1;   // hit points left
  int32_t maxLife = 0;  // capacity of a charging item; from the template
  int32_t originalOrder = 0;  // the sprite's drawing order as created
  bool updateFlag = true;     // the virus's per-turn flag
  rt::Vec3 originalScale{1, 1, 1};
  // Kept and written by the item: its colour once drawn, its hit points after each hit.
  std::shared_ptr<BaseItemData> baseData;
  bool destroying = false;  // set while the destruction runs
  bool tweening = false;    // set while one of the item's own animations runs
  std::vector<rt::SpritePtr> itemSprites;  // by colour or by hit points, from the template

  // The catalogue id of the item's record; kNoItemId without a record.
  ITEM_ID id() const { return baseData ? baseData->id : kNoItemId; }
  // The square the item belongs to, or null.
  Square* square() const;
  void SetSquare(Square* square);
  rt::Animator* animator() const;
  // The renderer of the child object "pivot/item"; null when the template has none.
  rt::SpriteRenderer* itemRender() const;
  // The sprite itemRender shows.
  rt::SpritePtr GetCurrentSprite() const;

  // Shows itemRender only inside the board's sprite mask.
  virtual void SetItemMask();
  virtual void SetItemData(std::shared_ptr<BaseItemData> data);
  // A hit from a neighbouring cell; true when it had an effect. No effect by default.
  virtual bool OnExternalCrush(CrashType type, Item* crushItem);
  // A hit on the item's own cell (the default hit): one hit point off, destroyed at 0; true
  // when it had an effect (false once the item is already being destroyed).
  virtual bool OnInternalCrush(CrashType type, Item* crushItem);
  // Moves to the square's position in 0.2 s, bouncing.
  virtual void MoveToSquare(Square& target);
  // Once per turn, through the square.
  virtual void OnUpdate() {}
  // When a move of the item (a fall, a road step, a glide) has ended.
  virtual void OnMoveFinished() {}
  // Redraws the item from its state.
  virtual void Refresh() {}
  virtual void PlayClearSound() {}
  // Plays a named animation (animation_name.h); `action` runs on completion where the animation
  // completes with an action. Unknown names do nothing.
  virtual void PlayAnimation(std::string_view animName, std::function<void()> action = {},
                             const DoMoveData* userdata = nullptr);
  // Starts the item's removal.
  virtual void Destroy() = 0;

  // Adds to / restores the sprite's drawing order (and that of whatever else the item draws).
  virtual void SetOrder(int32_t order);
  virtual void ResetOrder();

 protected:
  Item() = default;
  Item(const Item& other) = default;

  // The creation step: finds the controller and renderer and records the starting order and scale.
  void Awake() override;

  // Shows sprites[index] on itemRender; an index outside the array leaves the sprite unchanged.
  void ShowSprite(const std::vector<rt::SpritePtr>& sprites, int32_t index);
  // The crash burst of the item's record at its position.
  void PlayCrashEffect();
  // The end of a hit that counted: the board hears of it, the item goes (`gone`) or shows its life,
  // its record keeps the life, and the burst plays.
  void EndInternalHit(bool gone);
  // Sets the match engine's state, creating the engine if needed.
  static void SetEngineState(GameState state);

 private:
  void Completed(const std::function<void()>& action);

  rt::Ref<Square> square_;
  rt::Ref<rt::Animator> animator_;
  rt::Ref<rt::SpriteRenderer> itemRender_;
};

}  // namespace Tessera
