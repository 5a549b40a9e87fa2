/*
 * Leads the player from today's tile to a plain or a doubled reward. Active reads the streak day
 * once and keeps it in day_, which the tile highlight, the copied rewards and the grant all use.
 * Claiming either grants at once or, if a video is ready, switches to a second frame where closing
 * grants the plain reward and the x2 button the doubled one. The ladder component does the actual
 * granting; the page only picks the day and the factor.
 */
#include "ui/shop/login_reward_page.h"

#include <string_view>
#include <vector>

#include "platform/adjust.h"
#include "platform/sdk_data.h"
#include "platform/sdk_id.h"
#include "platform/sdk_manager.h"
#include "platform/msg_info.h"
#include "progress/ad_state.h"
#include "progress/init_script.h"
#include "runtime/core/game_object.h"
#include "runtime/core/scene.h"
#include "runtime/log/debug.h"
#include "ui/screens/view_children.h"
#include "ui/shop/login_reward_item.h"
#include "ui/shop/login_reward_manager.h"

namespace {

constexpr std::string_view kPage = "LoginRewardPage";
// Rewarded-video placements: the one that offers the doubling, and the one the doubling plays.
constexpr std::string_view kOfferVideo = "appout";
constexpr std::string_view kDoublingVideo = "gift";
// The one child of the reward area that is kept when earlier copies are cleared out.
constexpr std::string_view kKeptChild = "effect";

}  // namespace

namespace Bramble::UI {

LoginRewardPage::LoginRewardPage() : PageOf(UIType::Normal, UIMode::DoNothing, UICollider::Normal) {}

void LoginRewardPage::Awake(rt::GameObject& view) {
  frame_ = FindChild(view, "Frame", kPage);
  videoFrame_ = FindChild(view, "VideoFrame", kPage);
  videoRewardContent_ = FindChild(view, "VideoFrame/VideoRewardContent", kPage);
  claim_ = FindChild(view, "Frame/Button-claim", kPage);
  ok_ = FindChild(view, "Frame/Button-ok", kPage);
  manager_ = view.GetComponentInChildren<LoginRewardManager>(true);
  // Only logged: every later use of the ladder checks for null, so the page still opens and closes
  // without it.
  if (manager_.Get() == nullptr) rt::Debug::LogErrorf("[UI] {}: the template has no LoginRewardManager", kPage);
  WireButton(view, "Frame/Button-claim", kPage, [this] { OnClaimClick(); });
  WireButton(view, "Frame/Button-ok", kPage, [this] { OnOkClick(); });
  WireButton(view, "VideoFrame/Button-close", kPage, [this] { OnCloseClick(); });
  WireButton(view, "VideoFrame/Button-x2", kPage, [this] { OnDoubleClick(); });
}

LoginRewardManager* LoginRewardPage::manager() const { return manager_.Get(); }

// The day is read anew on each show, since the page object can outlive a single day's visit.
void LoginRewardPage::Active() {
  GamePage::Active();
  day_ = Tessera::InitScript::GetContinueLoginRewardDays();
  if (LoginRewardManager* ladder = manager_.Get()) ladder->SetIndex(day_);
  ShowFrame(true);
}

// Exactly one of the two frames is chosen, and the claim button is restored each time, whatever an
// earlier show left behind.
void LoginRewardPage::ShowFrame(bool plain) {
  SetObjectActive(frame_, plain);
  SetObjectActive(videoFrame_, !plain);
  SetObjectActive(claim_, true);
  SetObjectActive(ok_, false);
}

// With a video ready, nothing is granted yet: the reward now depends on which button of the offer
// is pressed. Otherwise the plain reward is granted and the page closes.
void LoginRewardPage::OnClaimClick() {
  if (Tessera::ADState::hasVideo(kOfferVideo)) {
    ShowDoublingOffer();
    return;
  }
  if (LoginRewardManager* ladder = manager_.Get()) ladder->IssueRewards(day_, false, true);
  Hide();
}

void LoginRewardPage::ShowDoublingOffer() {
  ShowFrame(false);
  rt::GameObject* content = videoRewardContent_.Get();
  const LoginRewardManager* ladder = manager_.Get();
  if (content != nullptr) {
    // The children are collected first and destroyed in a second loop, because destroying them
    // during the walk would change the list being walked. Without this clearing, a second offer
    // would show its copy on top of the previous one.
    std::vector<rt::GameObject*> earlier;
    for (const auto& child : content->children()) {
      if (child->name() != kKeptChild) earlier.push_back(child.get());
    }
    for (rt::GameObject* child : earlier) rt::DestroyImmediate(child);
  }
  // Uses the same day mapping as the highlight, so on day 8 of a 7-rung ladder the first tile's
  // rewards are copied. Without a tile the offer appears with no copy.
  const LoginRewardItem* tile = ladder != nullptr ? ladder->getLoginRewardItem(day_) : nullptr;
  const rt::GameObject* rewards = tile != nullptr ? tile->rewardContent() : nullptr;
  if (content != nullptr && rewards != nullptr) {
    rt::GameObject& copy = rt::Instantiate(*rewards, content);
    // The copy is centred in its new parent at normal scale, whatever placement it had on the
    // tile.
    copy.transform().SetLocalPosition({0, 0, 0});
    copy.transform().SetLocalScale({1, 1, 1});
    copy.SetActive(true);
  }
  Zaruda::Adjust::ShowDaliyDoubleBounsPage();
}

// Declining the video still pays the single reward. The plain frame is put back before the page
// hides.
void LoginRewardPage::OnCloseClick() {
  if (LoginRewardManager* ladder = manager_.Get()) ladder->IssueRewards(day_, false, true);
  ShowFrame(true);
  Hide();
}

void LoginRewardPage::OnDoubleClick() {
  // The doubled reward is granted at once: it does not wait for the video's result.
  if (Tessera::ADState::hasVideo(kDoublingVideo)) {
    SDKManager::CallSDK(Tessera::MsgInfo(Tessera::SDKID::showVideo,
                                         Tessera::SDKData::ForText(Tessera::SDKID::showVideo, kDoublingVideo)));
    // Grants for the same day_ whose rewards the offer displayed, so a shown count of 100 is
    // credited as 200.
    if (LoginRewardManager* ladder = manager_.Get()) ladder->IssueRewards(day_, true, true);
  }
  Zaruda::Adjust::ClickDaliyDoubleBounsVideo();
  Hide();
}

void LoginRewardPage::OnOkClick() { Hide(); }

}  // namespace Bramble::UI
