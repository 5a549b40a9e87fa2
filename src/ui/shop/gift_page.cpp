/*
 * Runs the gift offer from closed box to level start. READY_START_GAME supplies the level, Get
 * asks for the ad and opens the box, and Play or Close shrinks the frame and then starts the
 * engine and the HUD. The drawn piece travels through EngineLink rather than the page, so it must
 * be set before StartGame runs. Closing an unopened box takes the same path with no piece set.
 */
#include "ui/shop/gift_page.h"

#include <array>
#include <string>
#include <utility>

#include "app/global_delegate.h"
#include "app/noti_const.h"
#include "levels/base_item_data.h"
#include "levels/item_id.h"
#include "platform/sdk_manager.h"
#include "progress/ad_state.h"
#include "runtime/core/game_object.h"
#include "runtime/core/random.h"
#include "runtime/log/debug.h"
#include "runtime/tween/tweens.h"
#include "runtime/ui/button.h"
#include "runtime/ui/text.h"
#include "ui/screens/engine_link.h"
#include "ui/screens/game_play_page.h"
#include "ui/screens/start_game_command.h"
#include "ui/screens/view_children.h"

namespace Bramble::UI {

namespace {

constexpr std::string_view kPage = "GiftPage";
// Child names below "Frame/Prop". They must match the pictures PieceForDraw returns, or the prize
// would show nothing.
constexpr std::array<std::string_view, 3> kPictures = {"stripe", "bomb", "colorful"};

}  // namespace

// The limits are cumulative: over draws 0 to 99 the shares are 35, 35, 20 and 10 in a hundred. A
// draw of 69 is still a column stripe, 70 is a bomb.
GiftPage::GiftPiece GiftPage::PieceForDraw(int32_t r) {
  if (r < 35) return {Tessera::ITEM_ID::ROW_ITEM, "stripe"};
  if (r < 70) return {Tessera::ITEM_ID::COL_ITEM, "stripe"};
  if (r < 90) return {Tessera::ITEM_ID::BOMB_ITEM, "bomb"};
  return {Tessera::ITEM_ID::COLORFUL_ITEM, "colorful"};
}

GiftPage::GiftPage() : PageOf(UIType::Normal, UIMode::HideOther, UICollider::None) {
  m_MessageList = {std::string(NotiConst::READY_START_GAME), std::string(NotiConst::INTERSTITIAL_GIFT_RESP)};
}

void GiftPage::Awake(rt::GameObject& view) {
  RegisterMessages();
  frame_ = FindChild(view, "Frame", kPage);
  get_ = FindChild(view, "Frame/Button-Get", kPage);
  play_ = FindChild(view, "Frame/Button-Play", kPage);
  giftAnimation_ = FindChild(view, "Frame/Gift_btn/Gift", kPage);
  prop_ = FindChild(view, "Frame/Prop", kPage);
  effect_ = FindChild(view, "Frame/effect_lihe", kPage);
  levelText_ = FindChildComponent<rt::Text>(view, "Frame/LevelText", kPage);
  closedHint_ = FindChild(view, "Frame/Hint", kPage);
  openHint_ = FindChild(view, "Frame/PrizeHint", kPage);
  WireButton(view, "Frame/Button-Get", kPage, [this] { OnGetClick(); });
  giftButton_ = WireButton(view, "Frame/Gift_btn", kPage, [this] { OnGetClick(); });
  WireButton(view, "Frame/Button-Play", kPage, [this] { OnPlayClick(); });
  WireButton(view, "Frame/Button-Close", kPage, [this] { OnPlayClick(); });
}

void GiftPage::Active() {
  // Undoes what the last show left behind: the spent Play button, the disabled gift and the opened
  // box.
  starting_ = false;
  if (rt::Button* gift = giftButton_.Get()) gift->interactable = true;
  SetObjectActive(get_, true);
  SetObjectActive(play_, false);
  SetObjectActive(giftAnimation_, true);
  SetObjectActive(prop_, false);
  SetObjectActive(effect_, false);
  SetObjectActive(closedHint_, true);
  SetObjectActive(openHint_, false);
  GamePage::Active();
  GlobalDelegate::OnPageShow()(*this);
}

void GiftPage::OnMessage(const IMessage& message) {
  if (message.Name() != NotiConst::READY_START_GAME) return;  // the interstitial's answer changes nothing
  const auto* info = message.BodyAs<Tessera::LevelInfo>();
  if (info == nullptr) {
    rt::Debug::LogError("[UI] GiftPage: \"READY_START_GAME\" carries no level");
    return;
  }
  // Kept as the page's own copy, because the level is started later, after the message has been
  // handled.
  levelInfo_ = *info;
  if (rt::Text* text = levelText_.Get()) text->text = std::to_string(info->data.level);
}

void GiftPage::OnGetClick() {
  // The ad is checked again at the tap; without one the box stays closed and only the click event
  // goes out.
  if (Tessera::ADState::IsEditor() || Tessera::ADState::hasInterstitialGift(StartGameCommand::GIFT_PAGE)) {
    SDKManager::CallSDK(Tessera::SDKID::showInterstitialGift);
    // The box opens as soon as the ad is requested; the page does not wait for the
    // InterstitialGiftResp message.
    Open();
    // Get is hidden by Open, but the gift itself is a button too. Disabling it prevents a second
    // draw in the same show.
    if (rt::Button* button = giftButton_.Get()) button->interactable = false;
  }
  GlobalDelegate::OnButtonClick()();
}

void GiftPage::Open() {
  SetObjectActive(play_, true);
  SetObjectActive(get_, false);
  SetObjectActive(giftAnimation_, false);
  SetObjectActive(prop_, true);
  SetObjectActive(effect_, true);
  SetObjectActive(closedHint_, false);
  SetObjectActive(openHint_, true);
  const int32_t draw = rt::Random::Get().Range(0, 100);
  const GiftPiece piece = PieceForDraw(draw);
  // The draw in the log, so that a tester can tell which seed gives which piece.
  rt::Debug::Logf("GiftPage: the gift holds item {} (draw {})", piece.id, draw);
  if (rt::GameObject* prop = prop_.Get()) {
    for (std::string_view picture : kPictures) {
      // Exactly the picture matching the piece is switched on, so one left from an earlier gift
      // goes off.
      if (rt::GameObject* shown = prop->Find(picture)) shown->SetActive(picture == piece.picture);
    }
    // One stripe picture for both stripes: a column stripe shows it upright, as it lies on the board.
    if (rt::GameObject* stripe = prop->Find("stripe")) {
      // Set for every piece, so a row stripe after a column stripe turns back from 90 to 0
      // degrees.
      stripe->transform().SetLocalRotation(piece.id == Tessera::ITEM_ID::COL_ITEM ? 90.0f : 0.0f);
    }
    // The prize springs out of the box.
    prop->transform().SetLocalScale({PRIZE_START_SCALE, PRIZE_START_SCALE, 1});
    rt::Tweens::Scale(prop->transform(), 1, PRIZE_SECONDS).SetEase(rt::Ease::OutBack);
  }
  // Stays with the engine link until StartGameCommand clears it at the next level start.
  EngineLink::SetGiftData(Tessera::BaseItemData(piece.id, 0, 1));
}

void GiftPage::OnPlayClick() {
  // Play and Close share this handler, and the closing tween leaves time for a second tap. The
  // flag lets only the first one start the level.
  if (starting_) return;
  starting_ = true;
  GlobalDelegate::OnPageHide()(*this);
  GlobalDelegate::OnButtonClick()();
  // Holds a weak reference, since the page may be gone by the time the tween completes.
  auto start = [self = rt::Ref<GiftPage>(this)] {
    GiftPage* page = self.Get();
    if (page == nullptr) return;
    if (page->levelInfo_) {
      EngineLink::StartGame(page->levelInfo_->data);
      ShowPage<GamePlayPage>();
    } else {
      rt::Debug::LogError("[UI] GiftPage: no level to start (\"READY_START_GAME\" never came)");
    }
    page->Hide();
    // The tween left the frame at scale 0 and Active does not reset it, so without this the next
    // show would be invisible.
    if (rt::GameObject* frame = page->frame_.Get()) frame->transform().SetLocalScale({1, 1, 1});
  };
  rt::GameObject* frame = frame_.Get();
  // Without a frame there is nothing to animate, but the level must still start.
  if (frame == nullptr) {
    start();
    return;
  }
  rt::Tweens::Scale(frame->transform(), 0, CLOSE_SECONDS).OnComplete(std::move(start));
}

}  // namespace Bramble::UI
