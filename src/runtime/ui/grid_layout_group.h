// Lays out the active children of an element in a grid of equal cells (a goal row, a reward list).
// Cells fill along the start axis from the start corner; a fixed column (or row) count sets the
// grid's width (or height), a flexible grid fits as many cells as the rect holds. The block of cells
// sits inside the padded rect by childAlignment. Each child is anchored to the top-left corner and
// sized to the cell. The canvas pass lays grids out every frame; ApplyLayout does it at once.
#pragma once

#include "runtime/core/component.h"
#include "runtime/core/math.h"
#include "runtime/ui/text_anchor.h"

namespace rt {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

struct RectOffset {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;
};

class GridLayoutGroup final : public ComponentOf<GridLayoutGroup> {
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing{};
  RectOffset padding;
  GridCorner startCorner = GridCorner::UpperLeft;
  GridAxis startAxis = GridAxis::Horizontal;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;  // counts below 1 count as 1

  void ApplyLayout();

 protected:
  void Awake() override;
};

}  // namespace rt
