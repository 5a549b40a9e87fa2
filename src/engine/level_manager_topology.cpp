// The exits' markers and the board's mask, set up once per game after the squares exist.
#include <string_view>
#include <utility>

#include "board/board_components.h"
#include "board/square.h"
#include "engine/level_manager.h"
#include "runtime/core/scene.h"
#include "runtime/prefabs/prefabs.h"
#include "runtime/render/sprite.h"
#include "runtime/render/sprite_mask.h"

namespace Tessera {

namespace {

constexpr std::string_view EXIT_TEMPLATE = "Prefabs/exit";
// The marker sits this far above the point one cell below the exit, just under the cell's edge.
constexpr float EXIT_MARKER_RAISE = 0.12f;

}  // namespace

void LevelManager::AdjustExit() {
  if (!data) return;
  for (const OutItemData& exit : data->exitList) SetAsExit(GetSquare(exit.row, exit.col));
}

void LevelManager::SetAsExit(Square* target) {
  if (target == nullptr) return;
  EnsureBoardComponentsRegistered();
  const rt::GameObject* marker = rt::Prefabs::Load(EXIT_TEMPLATE);
  if (marker == nullptr) return;
  rt::GameObject& exit = rt::Instantiate(*marker, objsRoot_.Get());
  exit.transform().SetPosition(target->GetBottomPos() + rt::Vec3{0, EXIT_MARKER_RAISE, 0});
  cellMaskList_.emplace_back(exit);
}

void LevelManager::SetMaskTexture(std::shared_ptr<rt::Texture> tex2d) {
  rt::GameObject* maskObject = cellMask_.Get();
  rt::SpriteMask* mask = maskObject != nullptr ? maskObject->GetComponent<rt::SpriteMask>() : nullptr;
  if (mask == nullptr || !tex2d) return;
  mask->sprite = rt::Sprite::FromTexture(std::move(tex2d), {0.5f, 0.5f}, MASK_PIXELS_PER_UNIT);
}

}  // namespace Tessera
