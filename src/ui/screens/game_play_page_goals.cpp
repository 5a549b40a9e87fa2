// The HUD's goal counting: a destroyed goal piece takes one off the game's counter at once and flies
// into its slot, whose count drops when it lands.
#include <algorithm>
#include <optional>
#include <string>

#include "board/item.h"
#include "effects/bezier_move.h"
#include "effects/object_pool.h"
#include "runtime/core/game_object.h"
#include "runtime/core/scene.h"
#include "runtime/prefabs/prefabs.h"
#include "runtime/render/animation.h"
#include "runtime/render/camera.h"
#include "runtime/tween/tweens.h"
#include "runtime/ui/image.h"
#include "runtime/ui/rect_transform.h"
#include "runtime/ui/rect_transform_utility.h"
#include "runtime/ui/text.h"
#include "ui/framework/brui_root.h"
#include "ui/screens/engine_link.h"
#include "ui/screens/game_play_page.h"
#include "ui/screens/page_sound.h"

namespace Bramble::UI {

void GamePlayPage::OnItemDestroy(const Tessera::Item& item) {
  if (!item.baseData) return;
  const int32_t goal = EngineLink::CheckTarget(*item.baseData);
  // The game's counter changes here, before any look at slots or views, so the win check stays
  // right even when no piece can be launched for this goal.
  const EngineLink::GoalTake take = EngineLink::TakeGoalPiece(goal);
  if (take == EngineLink::GoalTake::NoGoal) return;
  // The NoGoal return has to come before this cast: a negative goal would turn into a huge index.
  // A goal numbered TARGET_SLOTS or above is still counted by the engine but has no slot to fly
  // to.
  const auto i = static_cast<size_t>(goal);
  if (take == EngineLink::GoalTake::AlreadyMet) {
    if (i < TARGET_SLOTS) MarkGoalDone(i);
    return;
  }
  if (i < TARGET_SLOTS) LaunchCollectPiece(i, item);
}

void GamePlayPage::LaunchCollectPiece(size_t slot, const Tessera::Item& item) {
  GoalSlot& goal = slots_[slot];
  rt::RectTransform* slotRect = goal.trans.Get();
  if (slotRect == nullptr) return;
  rt::GameObject* taken = TakeCollectPiece(slotRect->gameObject());
  if (taken == nullptr) return;
  rt::GameObject& piece = *taken;

  // From the piece's place on the board, through the screen, into the slot's space.
  const rt::Vec2 screen = rt::RectTransformUtility::WorldToScreenPoint(rt::Camera::main(), item.transform().position());
  const std::optional<rt::Vec2> local =
      rt::RectTransformUtility::ScreenPointToLocalPointInRectangle(*slotRect, screen, BRUIRoot::Instance().uiCamera());
  // When the screen point can't be mapped, the piece starts from the slot's own origin and the
  // flight still counts.
  const rt::Vec2 start = local.value_or(rt::Vec2{});

  // A reused piece still has the sprite, the place and the 0.9 scale its last flight ended with,
  // so all of them are set again before it is seen.
  if (rt::Image* image = piece.GetComponent<rt::Image>()) image->sprite = item.GetCurrentSprite();
  rt::RectTransform& pieceRect = rt::RectTransform::Require(piece);
  piece.transform().SetLocalPosition({start.x, start.y, 0});
  piece.transform().SetLocalScale({1, 1, 1});
  piece.SetAsLastSibling();
  pieceRect.SetSizeDelta(COLLECT_PIECE_SIZE);

  // The slot's picture, in the anchored space of the piece.
  const rt::Vec2 from = pieceRect.anchoredPosition();
  // The way to the picture is added as a difference, since anchored and local positions can be
  // offset from each other. With start (100, 400), picture (0, 10) and from (100, 350), end is (0,
  // -40). Without a picture the piece stays where it is for the flight time and then lands.
  rt::Vec2 end = from;
  if (rt::Image* image = goal.image.Get()) {
    const rt::Vec3 target = image->transform().localPosition();
    end = end + rt::Vec2{target.x - start.x, target.y - start.y};
  }

  rt::Tween shrink = rt::Tweens::Scale(piece.transform(), 0.9f, FLIGHT_TIME);
  Tessera::BezierMove* mover = piece.GetComponent<Tessera::BezierMove>();
  if (mover == nullptr) mover = &piece.AddComponent<Tessera::BezierMove>();
  // The callback holds a Ref rather than a pointer, so a piece destroyed on its way reads as null,
  // and the slot is still told of the arrival. The game number is copied at launch to be compared
  // on landing.
  const rt::Ref<rt::GameObject> flying(&piece);
  const uint64_t game = game_;
  mover->Set(rt::Vec3{from.x, from.y, 0}, rt::Vec3{end.x, end.y, 0}, FLIGHT_TIME, static_cast<int32_t>(slot),
             [this, slot, flying, game, shrink]() mutable {
               // Nothing of this flight may reach the piece's next one.
               shrink.Kill(true);
               // Landing hides the piece first, so the sweep in OnCollectArrived finds it out of
               // flight and drops its entry.
               if (rt::GameObject* landed = flying.Get()) LandCollectPiece(*landed);
               OnCollectArrived(slot, game);
             });
  mover->ReStart();
  flyingPieces_.push_back(flying);
}

rt::GameObject* GamePlayPage::TakeCollectPiece(rt::GameObject& slot) {
  if (rt::GameObject* piece = TakeLastLive(landedPieces_)) {
    // A piece that last flew to one slot may be wanted for another, and its positions are set in
    // the space of the slot it hangs under.
    if (piece->parent() != &slot) piece->SetParent(&slot, false);
    piece->SetActive(true);
    return piece;
  }
  const rt::GameObject* prefab = rt::Prefabs::Load(COLLECT_TARGET);
  return prefab != nullptr ? &rt::Instantiate(*prefab, &slot) : nullptr;
}

void GamePlayPage::LandCollectPiece(rt::GameObject& piece) {
  piece.SetActive(false);
  landedPieces_.emplace_back(&piece);
}

void GamePlayPage::MakeCollectPiecesAhead() {
  rt::RectTransform* slot = slots_[0].trans.Get();
  const rt::GameObject* prefab = rt::Prefabs::Load(COLLECT_TARGET);
  if (slot == nullptr || prefab == nullptr) return;
  // Dead references go first, or they would count towards the ready number. With 20 live pieces
  // left, four are made; LandCollectPiece adds each to the list, which is what ends the loop.
  std::erase_if(landedPieces_, [](const rt::Ref<rt::GameObject>& piece) { return !piece.IsValid(); });
  while (landedPieces_.size() < READY_COLLECT_PIECES) {
    rt::GameObject& piece = rt::Instantiate(*prefab, &slot->gameObject());
    piece.AddComponent<Tessera::BezierMove>();
    LandCollectPiece(piece);
  }
}

namespace {

// Landed pieces are hidden, not destroyed: they wait for the next flight.
bool InFlight(const rt::Ref<rt::GameObject>& piece) {
  const rt::GameObject* live = piece.Get();
  return live != nullptr && !live->IsDestroying() && live->activeSelf();
}

}  // namespace

bool GamePlayPage::GoalPiecesFlying() const { return std::any_of(flyingPieces_.begin(), flyingPieces_.end(), InFlight); }

void GamePlayPage::OnCollectArrived(size_t slot, uint64_t game) {
  // The sweep runs before the game check, so pieces from an earlier game leave the list too.
  std::erase_if(flyingPieces_, [](const rt::Ref<rt::GameObject>& piece) { return !InFlight(piece); });
  if (game != game_) return;
  int32_t& shown = targetCount_[slot];
  --shown;
  // A count of 1 drops to 0 and brings the tick; a further landing would give -1 and is put back
  // to 0.
  if (shown < 1) {
    MarkGoalDone(slot);
    shown = 0;
  }
  GoalSlot& goal = slots_[slot];
  if (rt::Animation* anim = goal.anim.Get()) {
    anim->Stop();
    anim->Play();
  }
  PlayPageSound(SOUND_TARGET_COLLECT, 0.3f);
  if (rt::Text* text = goal.text.Get()) text->text = std::to_string(shown);
}

// Can be called repeatedly for one slot. A goal already met is ticked from OnItemDestroy without a
// flight, which can be while earlier pieces are still in the air; their landings then change a
// hidden text.
void GamePlayPage::MarkGoalDone(size_t slot) {
  GoalSlot& goal = slots_[slot];
  if (rt::GameObject* tick = goal.right.Get()) tick->SetActive(true);
  if (rt::Text* text = goal.text.Get()) text->gameObject().SetActive(false);
}

}  // namespace Bramble::UI
