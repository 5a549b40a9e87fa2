// The board outline: around each square the outer corner pieces its missing neighbours call for,
// and in each missing cell the inner corners where two squares meet around it.
#include <array>
#include <string_view>

#include "board/board_components.h"
#include "board/square.h"
#include "engine/level_manager.h"
#include "runtime/core/scene.h"
#include "runtime/prefabs/prefabs.h"

namespace Tessera {

namespace {

constexpr std::string_view OUTER_BAR_TEMPLATE = "Prefabs/outer_bar";
constexpr std::string_view INTER_BAR_TEMPLATE = "Prefabs/inter_bar";

// One corner of a square: its horizontal, vertical and diagonal neighbour (row, col offsets),
// and the piece drawn when all three are missing, when only the horizontal one is there (the
// band along the top or bottom edge goes on) and when only the vertical one is there.
struct OuterCorner {
  int32_t dRow;
  int32_t dCol;
  std::string_view allMissing;
  std::string_view horizontalPresent;
  std::string_view verticalPresent;
};

constexpr std::array<OuterCorner, 4> kOuterCorners{{
    {-1, -1, "upLeftFrame", "upFrame_1", "leftFrame_1"},
    {-1, +1, "upRightFrame", "upFrame_2", "rightFrame_1"},
    {+1, -1, "bottomLeftFrame", "bottomFrame_1", "leftFrame_2"},
    {+1, +1, "bottomRightFrame", "bottomFrame_2", "rightFrame_2"},
}};

// The piece of an outer corner, or "" when the neighbours call for none.
std::string_view OuterPiece(const LevelManager& level, int32_t row, int32_t col, const OuterCorner& corner) {
  const bool horizontal = level.GetSquare(row, col + corner.dCol) != nullptr;
  const bool vertical = level.GetSquare(row + corner.dRow, col) != nullptr;
  const bool diagonal = level.GetSquare(row + corner.dRow, col + corner.dCol) != nullptr;
  if (diagonal) return {};
  if (!horizontal && !vertical) return corner.allMissing;
  if (horizontal && !vertical) return corner.horizontalPresent;
  if (vertical && !horizontal) return corner.verticalPresent;
  return {};
}

// A missing cell's inner corner: shown when both of its neighbours exist.
struct InnerCorner {
  int32_t dRow;
  int32_t dCol;
  std::string_view piece;
};

constexpr std::array<InnerCorner, 4> kInnerCorners{{
    {-1, -1, "upLeftFrame"},
    {-1, +1, "upRightFrame"},
    {+1, -1, "bottomLeftFrame"},
    {+1, +1, "bottomRightFrame"},
}};

// The world position of the cell (row, col), found from a square of the same board.
rt::Vec3 CellPosition(const Square& reference, int32_t row, int32_t col) {
  const rt::Vec3 local = reference.transform().localPosition() +
                         rt::Vec3{static_cast<float>(col - reference.col()) * Square::CELL_PITCH,
                                  static_cast<float>(reference.row() - row) * Square::CELL_PITCH, 0};
  const rt::Transform* cells = reference.transform().parent();
  if (cells == nullptr) return local;
  const rt::Vec2 world = cells->TransformPoint({local.x, local.y});
  return {world.x, world.y, local.z};
}

// Shows the named pieces of a new copy of `templatePath` at `position`; nothing when none is named.
void PlaceFramePieces(rt::GameObject* barRoot, std::string_view templatePath, rt::Vec3 position,
                      const std::array<std::string_view, 4>& pieces) {
  bool any = false;
  for (std::string_view piece : pieces) any = any || !piece.empty();
  if (barRoot == nullptr || !any) return;
  EnsureBoardComponentsRegistered();
  const rt::GameObject* bar = rt::Prefabs::Load(templatePath);
  if (bar == nullptr) return;
  rt::GameObject& frame = rt::Instantiate(*bar, barRoot);
  frame.transform().SetPosition(position);
  for (std::string_view piece : pieces) {
    if (piece.empty()) continue;
    if (rt::GameObject* shown = frame.Find(piece)) shown->SetActive(true);
  }
}

}  // namespace

void LevelManager::AdjustSquaresFrame() {
  for (int32_t row = 0; row < maxRows(); ++row) {
    for (int32_t col = 0; col < maxCols(); ++col) AdjustSquareFrame(row, col);
  }
}

void LevelManager::AdjustSquareFrame(int32_t row, int32_t col) {
  if (row < 0 || col < 0 || row >= maxRows() || col >= maxCols()) return;
  std::array<std::string_view, 4> pieces{};
  if (const Square* square = GetSquare(row, col)) {
    for (size_t i = 0; i < kOuterCorners.size(); ++i) pieces[i] = OuterPiece(*this, row, col, kOuterCorners[i]);
    PlaceFramePieces(barRoot_.Get(), OUTER_BAR_TEMPLATE, square->transform().position(), pieces);
    return;
  }
  const Square* reference = nullptr;
  for (size_t i = 0; i < kInnerCorners.size(); ++i) {
    const Square* horizontal = GetSquare(row, col + kInnerCorners[i].dCol);
    const Square* vertical = GetSquare(row + kInnerCorners[i].dRow, col);
    if (horizontal == nullptr || vertical == nullptr) continue;
    pieces[i] = kInnerCorners[i].piece;
    reference = horizontal;
  }
  if (reference == nullptr) return;
  PlaceFramePieces(barRoot_.Get(), INTER_BAR_TEMPLATE, CellPosition(*reference, row, col), pieces);
}

}  // namespace Tessera
