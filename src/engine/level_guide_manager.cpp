/*
 * Plays a list of tutorial steps over the board, one at a time. Init stores the list, CheckDoGuide
 * shows the step at current_ and locks the board to that step's input squares, and ResetGuide
 * advances current_ and undoes the step through CloseStep. guideing_ ties the calls together:
 * CheckDoGuide refuses while it is set and ResetGuide while it is clear, so repeated calls neither
 * restart nor skip a step.
 */
#include "engine/level_guide_manager.h"

#include <algorithm>
#include <any>
#include <memory>
#include <utility>

#include "app/app_facade.h"
#include "app/noti_const.h"
#include "app/world_instance.h"
#include "board/middle_item.h"
#include "board/square.h"
#include "engine/level_manager.h"
#include "runtime/core/game_object.h"
#include "runtime/core/scene.h"
#include "runtime/render/sprite.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/render/texture.h"

namespace Tessera {

namespace {

// A null entry, which GetSquares leaves for a point without a cell, matches no real square, so
// callers need not filter the list first.
bool Contains(const std::vector<Square*>& squares, const Square* square) {
  return std::find(squares.begin(), squares.end(), square) != squares.end();
}

void SendGuideState(bool guiding) {
  AppFacade::Instance().SendMessageCommand(NotiConst::GUIDE_STATE_CHANGED, std::any(guiding));
}

// The dimming layer: black at 60 %, 40 world units square, far wider than any board.
constexpr rt::Color kMaskColor{0, 0, 0, 0.6f};
constexpr float kMaskSize = 40;

}  // namespace

LevelGuideManager* LevelGuideManager::Instance() { return WorldInstance<LevelGuideManager>::Find(); }

void LevelGuideManager::Awake() {
  WorldInstance<LevelGuideManager>::Install(*this);
  rt::GameObject* mask = rt::App::Current().scene().Find(GUIDE_MASK);
  guideMask_ = mask != nullptr ? mask : &BuildMask();
  // Has to follow the assignment of guideMask_, through which it works. A mask taken from the
  // scene may be active, and no step shows yet.
  SetMaskVisible(false);
}

void LevelGuideManager::OnDestroy() {
  WorldInstance<LevelGuideManager>::Uninstall(*this);
}

rt::GameObject& LevelGuideManager::BuildMask() {
  rt::GameObject& mask = gameObject().AddChild(std::string(GUIDE_MASK));
  auto pixel = rt::Texture::Create(1, 1);
  pixel->SetPixel(0, 0, rt::Color32::OpaqueWhite());
  pixel->Apply();
  auto& render = mask.AddComponent<rt::SpriteRenderer>();
  // One pixel at one pixel per unit makes a sprite of 1 x 1 units, so the local scale of 40 below
  // is also its size in units.
  render.sprite = rt::Sprite::FromTexture(std::move(pixel), {0.5f, 0.5f}, 1);
  render.color = kMaskColor;
  render.sortingOrder = MASK_ORDER;
  mask.transform().SetLocalScale({kMaskSize, kMaskSize, 1});
  return mask;
}

void LevelGuideManager::SetMaskVisible(bool visible) const {
  if (rt::GameObject* mask = guideMask_.Get()) mask->SetActive(visible);
}

void LevelGuideManager::Init(std::vector<LevelGuideData> guiDataList) {
  // A step of the previous game would keep its page, mask and banner up.
  if (guideing_) CloseStep();
  guideDataList_ = std::move(guiDataList);
  current_ = 0;
  guideing_ = false;
}

bool LevelGuideManager::HasStep() const {
  // After the last step current_ equals the list's size: with two steps it goes 0, 1, 2, and 2
  // gives false.
  return current_ >= 0 && static_cast<size_t>(current_) < guideDataList_.size();
}

bool LevelGuideManager::CheckDoGuide() {
  if (guideDataList_.empty() || guideing_ || !HasStep()) return false;
  // A copy: a receiver of the messages below may hand the manager a new tutorial.
  const LevelGuideData step = guideDataList_[static_cast<size_t>(current_)];
  // Set before any message or hook runs, so a receiver that calls CheckDoGuide again gets false
  // instead of starting the step twice.
  guideing_ = true;
  SendGuideState(true);

  // The page registers for "DO_GUIDE" when it loads, so it is shown first.
  if (const auto& show = GuidePageHooks::Get().showPage) show();
  AppFacade::Instance().SendMessageCommand(NotiConst::DO_GUIDE, std::any(step));

  const std::vector<Square*> inputs = GetSquares(step.inputPoints);
  const std::vector<Square*> views = GetSquares(step.ViewPoints);
  SetMaskVisible(true);
  for (Square* square : LevelManager::Instance().GetAllSquares()) {
    const bool input = Contains(inputs, square);
    // Runs for every square, not just the inputs: this is what locks the rest of the board until
    // CloseStep frees it.
    square->SetInteractable(input);
    if (input) {
      if (MiddleItem* piece = square->MiddleItem()) piece->ShowTips();
    }
    // Restored first so that a square raised already is not raised twice.
    square->ResetOrder();
    if (Contains(views, square)) square->SetOrder(VIEW_ORDER);
  }
  return true;
}

void LevelGuideManager::ResetGuide() {
  if (guideDataList_.empty() || !guideing_ || !HasStep()) return;
  // Read while current_ still names the step being ended; after the increment the index would give
  // the next step's points, or lie past the end.
  const std::vector<Point> inputs = guideDataList_[static_cast<size_t>(current_)].inputPoints;
  ++current_;
  for (Square* square : GetSquares(inputs)) {
    if (square == nullptr) continue;
    if (MiddleItem* piece = square->MiddleItem()) piece->StopTips();
  }
  CloseStep();
}

// Goes over all squares rather than the step's own, so it works without the step's data, whether
// current_ has already moved on (ResetGuide) or not (Init).
void LevelGuideManager::CloseStep() {
  if (const auto& close = GuidePageHooks::Get().closePage) close();
  SetMaskVisible(false);
  for (Square* square : LevelManager::Instance().GetAllSquares()) {
    square->SetInteractable(true);
    square->ResetOrder();
  }
  // Cleared before the message goes out, so a receiver that asks guideing() gets the same answer
  // as the message carries.
  guideing_ = false;
  SendGuideState(false);
}

std::vector<Square*> LevelGuideManager::GetSquares(const std::vector<Point>& points) const {
  std::vector<Square*> squares;
  squares.reserve(points.size());
  const LevelManager& level = LevelManager::Instance();
  for (const Point& point : points) squares.push_back(level.GetSquare(point.x, point.y));
  return squares;
}

}  // namespace Tessera
