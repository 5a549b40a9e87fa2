/*
 * Places the active children of an element as grid cells and remembers the result, so that the
 * canvas pass can tell whether to do it again. An enabled grid is registered with the canvas
 * system, which asks LayoutIsCurrent and marks the canvas tree changed when the answer is no. The
 * walk of that tree then calls ApplyLayout, which ends in Remember. Whatever affects the placement
 * must be covered by LayoutIsCurrent, or a change to it goes unnoticed.
 */
#include "runtime/ui/grid_layout_group.h"

#include "runtime/core/app.h"
#include "runtime/core/game_object.h"
#include "runtime/ui/canvas_system.h"
#include "runtime/ui/rect_transform.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace rt {

namespace {

// How many cells of `cell` plus `gap` fit along `length`; at least 1, at most `limit`.
int CellsThatFit(float length, float cell, float gap, int limit) {
  // n cells with n - 1 gaps fit while n is at most (length + gap) / (cell + gap): a length of 320
  // with cells of 100 and gaps of 10 gives 330 / 110 = 3. The added 0.001 keeps rounding from
  // costing an exact fit one cell.
  if (!(cell + gap > 0)) return limit;
  const float fit = std::floor((length + gap + 0.001f) / (cell + gap));
  if (!(fit >= 1)) return 1;
  // Compared as floats first, because casting a float beyond the range of int is undefined.
  return fit >= static_cast<float>(limit) ? limit : static_cast<int>(fit);
}

int CeilDiv(int a, int b) { return a / b + (a % b != 0 ? 1 : 0); }

// Cells hang from the grid's top-left corner.
constexpr Vec2 kCellAnchor{0, 1};

}  // namespace

void GridLayoutGroup::Awake() { RectTransform::Require(gameObject()); }

void GridLayoutGroup::OnEnable() { CanvasSystem::Current().Register(*this); }

void GridLayoutGroup::OnDisable() {
  // Find may return null, and then there is no list to leave.
  if (CanvasSystem* canvases = App::Current().Find<CanvasSystem>()) canvases->Unregister(*this);
}

std::vector<RectTransform*> GridLayoutGroup::ActiveCells() const {
  std::vector<RectTransform*> cells;
  for (const auto& child : gameObject().children()) {
    if (!child->activeSelf()) continue;
    if (RectTransform* rect = child->GetComponent<RectTransform>()) cells.push_back(rect);
  }
  return cells;
}

void GridLayoutGroup::Remember(const Rect& area, const std::vector<RectTransform*>& cells) {
  placement_.laidOut = true;
  placement_.settings = *this;
  placement_.area = area;
  placement_.cells.clear();
  for (RectTransform* cell : cells) {
    placement_.cells.push_back({cell, cell->pivot(), cell->transform().localPosition().xy()});
  }
}

bool GridLayoutGroup::LayoutIsCurrent() const {
  const RectTransform* own = gameObject().GetComponent<RectTransform>();
  if (own == nullptr) return true;  // nothing to lay out against
  if (!placement_.laidOut || !(placement_.settings == static_cast<const GridSettings&>(*this))) return false;
  size_t next = 0;
  for (const auto& child : gameObject().children()) {
    if (!child->activeSelf()) continue;
    const RectTransform* rect = child->GetComponent<RectTransform>();
    if (rect == nullptr) continue;
    if (next == placement_.cells.size()) return false;
    // Compared in order, so swapping two siblings counts as a change. The loop must pick children
    // just as ActiveCells does, or the grid would never look current.
    const PlacedCell& placed = placement_.cells[next++];
    if (!(placed.rect == rect) || rect->pivot() != placed.pivot ||
        rect->transform().localPosition().xy() != placed.localPosition || rect->anchorMin() != kCellAnchor ||
        rect->anchorMax() != kCellAnchor || rect->sizeDelta() != cellSize) {
      return false;
    }
  }
  if (next != placement_.cells.size()) return false;
  return next == 0 || own->laidOutRect() == placement_.area;
}

void GridLayoutGroup::ApplyLayout() {
  const RectTransform* own = gameObject().GetComponent<RectTransform>();
  if (own == nullptr) return;
  const std::vector<RectTransform*> cells = ActiveCells();
  const int count = static_cast<int>(cells.size());
  if (count == 0) {
    Remember({}, cells);  // without cells the rect decides nothing
    return;
  }

  const Rect area = own->rect();
  const float innerWidth = area.width - padding.left - padding.right;
  const float innerHeight = area.height - padding.top - padding.bottom;
  const int fixed = std::max(1, constraintCount);
  int cellsX = 1;
  int cellsY = 1;
  switch (constraint) {
    case GridConstraint::FixedColumnCount:
      cellsX = fixed;
      cellsY = CeilDiv(count, fixed);
      break;
    case GridConstraint::FixedRowCount:
      cellsY = fixed;
      cellsX = CeilDiv(count, fixed);
      break;
    case GridConstraint::Flexible:
      cellsX = CellsThatFit(innerWidth, cellSize.x, spacing.x, count);
      cellsY = CellsThatFit(innerHeight, cellSize.y, spacing.y, count);
      break;
  }
  // The start axis fills a line first; the grid uses no more lines, or cells per line, than needed.
  int perLine = 1;
  int columns = 1;
  int rows = 1;
  if (startAxis == GridAxis::Horizontal) {
    perLine = cellsX;
    columns = std::clamp(cellsX, 1, count);
    rows = std::clamp(cellsY, 1, CeilDiv(count, perLine));
  } else {
    // Four cells with three fixed columns, filled vertically, get two rows per line and so need
    // only two of the columns.
    perLine = cellsY;
    rows = std::clamp(cellsY, 1, count);
    columns = std::clamp(cellsX, 1, CeilDiv(count, perLine));
  }

  const Vec2 required{columns * cellSize.x + (columns - 1) * spacing.x,
                      rows * cellSize.y + (rows - 1) * spacing.y};
  const Vec2 align = AlignmentFromTopLeft(childAlignment);
  // The space left over is split by align: an inner width of 400 around a block of 320 leaves 80,
  // so an align.x of 0.5 starts the block 40 past the left padding.
  const Vec2 start{padding.left + (innerWidth - required.x) * align.x,
                   padding.top + (innerHeight - required.y) * align.y};
  const bool fromRight = startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight;
  const bool fromBottom = startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight;

  for (int i = 0; i < count; ++i) {
    int column = startAxis == GridAxis::Horizontal ? i % perLine : i / perLine;
    int row = startAxis == GridAxis::Horizontal ? i / perLine : i % perLine;
    // Mirrored within the block: with three columns, the first cell of a line moves from column 0
    // to column 2.
    if (fromRight) column = columns - 1 - column;
    if (fromBottom) row = rows - 1 - row;
    // Cell corner, measured right and down from the rect's top-left corner.
    const Vec2 corner{start.x + column * (cellSize.x + spacing.x), start.y + row * (cellSize.y + spacing.y)};
    RectTransform& cell = *cells[static_cast<size_t>(i)];
    cell.SetAnchors(kCellAnchor, kCellAnchor);
    cell.SetSizeDelta(cellSize);
    const Vec2 pivot = cell.pivot();
    // Moves from the cell's corner to its pivot, with y turned to point up: corner (110, 0), size
    // 100 × 100 and a centred pivot give (160, -50).
    cell.SetAnchoredPosition({corner.x + pivot.x * cellSize.x, -corner.y - (1 - pivot.y) * cellSize.y});
  }
  // Has to follow the loop, since it records where the cells ended up; earlier positions would
  // make moved cells look displaced at the next check.
  Remember(area, cells);
}

}  // namespace rt
