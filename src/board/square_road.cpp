// Conveyor roads: the road look of a square, and the glide of the contents a road step moved in.
#include <array>

#include "board/animation_name.h"
#include "board/bottom_item.h"
#include "board/cover_item.h"
#include "board/item_ghost.h"
#include "board/middle_item.h"
#include "board/square.h"
#include "runtime/core/game_object.h"
#include "runtime/core/scene.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/tween/tweens.h"

namespace Tessera {

namespace {

struct RoadPiece {
  float rotation;
  bool flipX;  // mirrored horizontally
  bool flipY;  // mirrored vertically
};

// Road kinds 0-3 are straight pieces, 4-11 corners.
constexpr std::array<RoadPiece, 12> kRoadPieces{{
    {90, false, false},   {270, false, false}, {180, false, false}, {0, false, false},
    {90, false, false},   {90, false, true},   {270, false, true},  {270, false, false},
    {0, true, false},     {180, false, false}, {0, false, false},   {180, true, false},
}};

constexpr int32_t kStraightKinds = 4;

// One cell pitch in a road direction: 0 up, 1 down, 2 left, 3 right.
rt::Vec3 PitchTowards(int32_t dir) {
  switch (dir) {
    case 0: return {0, Square::CELL_PITCH, 0};
    case 1: return {0, -Square::CELL_PITCH, 0};
    case 2: return {-Square::CELL_PITCH, 0, 0};
    case 3: return {Square::CELL_PITCH, 0, 0};
    default: return {};
  }
}

}  // namespace

void Square::SetAsRoad(int32_t dir) {
  rt::SpriteRenderer* render = squareRender();
  if (render == nullptr) return;
  const size_t sprite = dir < kStraightKinds ? 2 : 3;
  if (sprite < sprites.size()) render->sprite = sprites[sprite];
  if (dir >= 0 && dir < static_cast<int32_t>(kRoadPieces.size())) {
    const RoadPiece& piece = kRoadPieces[static_cast<size_t>(dir)];
    transform().SetLocalRotation(piece.rotation);
    render->flipX = piece.flipX;
    render->flipY = piece.flipY;
  } else {
    transform().SetLocalRotation(0);
  }
  render->color = rt::Color::White();
}

void Square::TransferTo(Square* source, int32_t exitDir, int32_t enterDir) {
  const std::array<Item*, 3> contents{BottomItem(), MiddleItem(), CoverItem()};
  if (contents[0] == nullptr && contents[1] == nullptr && contents[2] == nullptr) return;
  if (exitDir != -1 && enterDir != -1 && source != nullptr) {
    // Across the board: look-alikes leave the last road cell while the real items come in from
    // beyond this square.
    const rt::Vec3 start = source->transform().position();
    const rt::Vec3 leave = start + PitchTowards(exitDir);
    for (Item* item : contents) {
      if (item == nullptr) continue;
      rt::GameObject& ghost = MakeItemGhost(*item);
      ghost.transform().SetPosition(start);
      rt::Ref<rt::GameObject> handle(ghost);
      rt::Tweens::Move(ghost.transform(), leave, 0.5f)
          .SetDelay(0.15f)
          .SetEase(rt::Ease::OutBack)
          .OnComplete([handle] { rt::Destroy(handle.Get()); });
    }
    const rt::Vec3 enter = enterDir == 0   ? GetBottomPos()
                           : enterDir == 1 ? GetUpPos()
                           : enterDir == 2 ? GetRightPos()
                           : enterDir == 3 ? GetLeftPos()
                                           : transform().position();
    SetItemPostion(enter);
  }
  PlayItemAnimation(AnimationName::MOVE_TO_SQUARE);
}

}  // namespace Tessera
