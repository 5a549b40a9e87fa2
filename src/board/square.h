// One existing cell of the board. It holds one item per layer (bottom, middle, cover and one per
// border), answers the match engine's questions about the cell (passages to the neighbours,
// swapping, falling, lines of one colour through it), routes hits to the right layer and turns
// them into score, draws its background (checkerboard or road), and animates road transfers.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "app/event_slot.h"
#include "board/square_map.h"
#include "levels/border.h"
#include "levels/game_enums.h"
#include "runtime/core/component.h"
#include "runtime/core/math.h"
#include "runtime/core/object.h"
#include "runtime/render/sprite.h"

namespace rt {
class SpriteRenderer;
}

namespace Tessera {

class BottomItem;
class FallInfo;
class CoverItem;
class Item;
class MiddleItem;
class OutItem;
class Square;

// (square, score, cause of the hit).
using SquareEvent = MulticastEvent<Square&, int32_t, CrashType>;

class Square : public rt::ComponentOf<Square> {
 public:
  // The cell pitch in layout units; positions divide it by 100.
  static constexpr float SCALE_HEIGHT = 51.2f;
  static constexpr float SCALE_WIDTH = 51.2f;
  // The cell pitch in world units.
  static constexpr float CELL_PITCH = SCALE_WIDTH / 100.0f;
  // The scale of the cell background.
  static constexpr float SCALE_FACTOR = 0.4f;
  // Distance from the centre at which a border item sits.
  static constexpr float BORDER_OFFSET = 0.26f;

  // Raised when an internal / external hit on a square scores; shared by the current world's squares.
  static SquareEvent& OnSquareInterCrash();
  static SquareEvent& OnSquareExterCrash();

  // [0], [1]: the two checkerboard backgrounds, [2]: straight road, [3]: road corner.
  std::vector<rt::SpritePtr> sprites;
  int32_t originalOrder = 0;

  // --- Layers: the getters read and the setters only store (no animation, no destruction).
  Tessera::CoverItem* CoverItem() const;
  Tessera::MiddleItem* MiddleItem() const;
  Tessera::BottomItem* BottomItem() const;
  void SetCoverItem(Tessera::CoverItem* item);
  void SetMiddleItem(Tessera::MiddleItem* item);
  void SetBottomItem(Tessera::BottomItem* item);
  // The border item on `border`, or null.
  OutItem* OutItems(Border border) const;

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  int32_t row() const { return row_; }
  int32_t col() const { return col_; }
  rt::SpriteRenderer* squareRender() const;

  // --- Placement and geometry.
  // Places the square at (StarPos.x + col x pitch, StarPos.y - row x pitch, 0) and initialises it.
  void SetPosition(int32_t row, int32_t col, rt::Vec3 StarPos);
  // Checkerboard background and the background's scale.
  virtual void OnInitialize();
  // The world positions one cell pitch above, below, left and right of the square.
  rt::Vec3 GetUpPos() const;
  rt::Vec3 GetBottomPos() const;
  rt::Vec3 GetLeftPos() const;
  rt::Vec3 GetRightPos() const;

  // --- Placing items. An item already on the layer is destroyed at once.
  // The layer is chosen by the item's class; false for null or an item of no layer class.
  bool AddItem(Item* item);
  bool AddBottomItem(Tessera::BottomItem* item);
  bool AddMiddleItem(Tessera::MiddleItem* item);
  bool AddCoverItem(Tessera::CoverItem* item);
  // On the border its record names; false for null or a border outside 0-3.
  bool AddOutItem(OutItem* item);
  // The per-turn update of the bottom, cover and middle items.
  void OnUpdate();

  // --- Questions.
  // Whether a piece may pass from this square to its neighbour in `dir`; only border items count.
  bool CanBeCross(Direction dir) const;
  // For the up, bottom, left or right neighbour; false for any other square.
  bool CanBeCross(const Square* target) const;
  // `dir` holds an item that closes it.
  bool OutItemCanLock(Border dir) const;
  bool CanSwitchWith(const Square* target) const;
  bool CanSelected() const;
  bool HaveFixedItem() const;
  bool HaveFallableItem() const;
  bool CanBeFalled() const;
  // The hammer refuses the cell: no middle item, or an exit piece.
  bool HasUnDestoryItem() const;

  // The squares of the runs of this square's colour through it that hold at least `matchs`
  // squares: the vertical run (square, upwards, downwards) first, then the new squares of the
  // horizontal run (square, leftwards, rightwards). Every inspected run is recorded in GlobalMap
  // (a fresh map when null). Empty when the middle item is not a matchable piece.
  std::vector<Square*> FindMatchAround(FindSeparating separating, int32_t matchs, SquareMap* GlobalMap = nullptr);
  // Collects the run of `color` in one direction from this square into `map`.
  void FindMoreMatch(FindSeparating separating, int32_t color, SquareMap& map, SquareMap* GlobalMap);

  // --- Actions.
  // Starts the swap with a neighbour; false when the two cannot swap.
  bool SwitchWith(Square* target);
  // Moves both pieces back after a swap without match.
  void ReSwitchWith(Square* target);
  // Hands the middle item to `target` as a step of the fall.
  bool FallTo(Square* target, const FallInfo& info);
  // A hit from a neighbouring cell: the cover alone, else the middle item.
  void OnExternalCrash(CrashType type);
  // A hit on this cell: the cover alone, else the floor (under a piece) and the middle item.
  void OnInternalCrash(CrashType type, Item* item);
  // The background becomes a road piece of the given kind.
  void SetAsRoad(int32_t dir);
  // Animates the contents that a road step moved from `source` into this square; exitDir and
  // enterDir are -1 unless the road wraps between cells that are not neighbours.
  void TransferTo(Square* source, int32_t exitDir, int32_t enterDir);
  // The bottom, middle and cover items play the animation, then their OnMoveFinished.
  void PlayItemAnimation(std::string_view name);
  void SetItemPostion(rt::Vec3 postion);
  // Raises the drawing order of the background and everything on the square / restores it.
  void SetOrder(int32_t order);
  void ResetOrder();
  // -1 when this square's column is greater (or, in the same column, its row is greater), else 1.
  int32_t CompareTo(const Square& other) const;

 protected:
  void Awake() override;

 private:
  bool Locks(const Square* square, Border border) const;
  bool DiagonalOpen(Direction vertical, Direction horizontal) const;

  rt::Ref<Tessera::CoverItem> _coverItem;
  rt::Ref<Tessera::MiddleItem> _middleItem;
  rt::Ref<Tessera::BottomItem> _bottomItem;
  std::array<rt::Ref<OutItem>, 4> _outItems{};
  rt::Ref<rt::SpriteRenderer> squareRender_;
  bool interactable_ = true;
  int32_t row_ = 0;
  int32_t col_ = 0;
};

}  // namespace Tessera
