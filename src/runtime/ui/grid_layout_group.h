// Lays out the active children of an element in a grid of equal cells (a goal row, a reward list).
// Cells fill along the start axis from the start corner; a fixed column (or row) count sets the
// grid's width (or height), a flexible grid fits as many cells as the rect holds. The block of cells
// sits inside the padded rect by childAlignment. Each child is anchored to the top-left corner and
// sized to the cell. ApplyLayout lays the grid out at once; the canvas pass does it whenever the grid
// is not as it was last laid out (its settings, its rect, which children are active and in what
// order, or a cell moved, resized or re-anchored by anything else).
#pragma once

#include "runtime/core/component.h"
#include "runtime/core/math.h"
#include "runtime/core/object.h"
#include "runtime/ui/text_anchor.h"

#include <vector>

namespace rt {

class RectTransform;

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

struct RectOffset {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;

  bool operator==(const RectOffset&) const = default;
};

// What a grid is told: the cells and how they are placed.
struct GridSettings {
  Vec2 cellSize{100, 100};
  Vec2 spacing{};
  RectOffset padding;
  GridCorner startCorner = GridCorner::UpperLeft;
  GridAxis startAxis = GridAxis::Horizontal;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;  // counts below 1 count as 1

  bool operator==(const GridSettings&) const = default;
};

class GridLayoutGroup final : public ComponentOf<GridLayoutGroup>, public GridSettings {
 public:
  GridLayoutGroup() = default;
  // A copy is laid out afresh, wherever it is placed.
  GridLayoutGroup(const GridLayoutGroup& other) : ComponentOf<GridLayoutGroup>(other), GridSettings(other) {}

  void ApplyLayout();
  // Whether ApplyLayout would leave everything as it is. Reads without laying anything out.
  bool LayoutIsCurrent() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct PlacedCell {
    Ref<RectTransform> rect;
    Vec2 pivot;
    Vec2 localPosition;
  };
  // The grid as ApplyLayout last left it; `laidOut` is false until it first runs.
  struct Placement {
    bool laidOut = false;
    GridSettings settings;
    Rect area{};
    std::vector<PlacedCell> cells;
  };

  std::vector<RectTransform*> ActiveCells() const;
  void Remember(const Rect& area, const std::vector<RectTransform*>& cells);

  Placement placement_;
};

}  // namespace rt
