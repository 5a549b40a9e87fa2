/*
 * Shows what the player just received, in one of three forms chosen by the message that arrives.
 * Awake finds the roots once, and OnMessage then passes a body of the expected type to ShowProp,
 * ShowCoins or ShowRewards, which turn on their own root and turn off the other two. The reward
 * list is the one part built at run time: items_ refers to its container, and DestroyItems takes
 * it down before a new list, on show and on hide. Since Active clears that list, a reward message
 * has to arrive after the page is shown.
 */
#include "ui/screens/get_prop_page.h"

#include <string>

#include "app/noti_const.h"
#include "platform/sdk_data.h"
#include "progress/settings.h"
#include "runtime/core/game_object.h"
#include "runtime/prefabs/prefabs.h"
#include "runtime/render/sprite.h"
#include "runtime/ui/event_trigger.h"
#include "runtime/ui/grid_layout_group.h"
#include "runtime/ui/image.h"
#include "runtime/ui/rect_transform.h"
#include "runtime/ui/text.h"
#include "ui/screens/view_children.h"

namespace Bramble::UI {

namespace {

constexpr std::string_view kPage = "GetPropPage";
// The order matters: ShowProp pairs picture i with the PropType value i + 1.
constexpr std::array<std::string_view, 3> kPropPictures = {"PropRoot/hammer", "PropRoot/cross", "PropRoot/colorful"};

}  // namespace

GetPropPage::GetPropPage() : PageOf(UIType::PopUp, UIMode::HideOther, UICollider::None) {
  m_MessageList = {std::string(NotiConst::PROP_BUY), std::string(NotiConst::ON_TASK_REWARD),
                   std::string(NotiConst::GET_REWARD_ITEM)};
}

void GetPropPage::Awake(rt::GameObject& view) {
  RegisterMessages();
  rt::Prefabs::Load(REWARD_ITEM);  // a missing template is reported now, not at the first reward
  propRoot_ = FindChild(view, "PropRoot", kPage);
  for (size_t i = 0; i < props_.size(); ++i) props_[i] = FindChild(view, kPropPictures[i], kPage);
  coinsRoot_ = FindChild(view, "CoinsRoot", kPage);
  coinsText_ = FindChildComponent<rt::Text>(view, "CoinsRoot/coins/Text", kPage);
  rewardRoot_ = FindChild(view, "RewardRoot", kPage);
  SetObjectActive(propRoot_, false);
  SetObjectActive(coinsRoot_, false);
  if (rt::GameObject* trigger = FindChild(view, "trigger", kPage)) {
    rt::EventTrigger* taps = trigger->GetComponent<rt::EventTrigger>();
    // The tap needs an event trigger, so one is added when the view has none.
    if (taps == nullptr) taps = &trigger->AddComponent<rt::EventTrigger>();
    taps->AddListener(rt::PointerEventType::Click, [this](const rt::PointerEventData&) { Hide(); });
  }
}

void GetPropPage::Active() {
  BRUIPage::Active();
  DestroyItems();
}

void GetPropPage::Hide() {
  BRUIPage::Hide();
  DestroyItems();
}

// A body of another type comes back as null, and the message then changes nothing on screen.
void GetPropPage::OnMessage(const IMessage& message) {
  if (message.Name() == NotiConst::PROP_BUY) {
    if (const auto* type = message.BodyAs<Tessera::PropType>()) ShowProp(*type);
  } else if (message.Name() == NotiConst::ON_TASK_REWARD) {
    if (const auto* reward = message.BodyAs<Tessera::SDKData>()) ShowCoins(*reward);
  } else if (message.Name() == NotiConst::GET_REWARD_ITEM) {
    if (const auto* rewards = message.BodyAs<std::vector<Tessera::RewardItem>>()) ShowRewards(*rewards);
  }
}

// PropType values count from 1 here: value 2 shows props_[1], the cross, and hides the other two.
// A value outside 1 to 3 leaves all three pictures hidden.
void GetPropPage::ShowProp(Tessera::PropType type) {
  SetObjectActive(propRoot_, true);
  SetObjectActive(coinsRoot_, false);
  SetObjectActive(rewardRoot_, false);
  for (size_t i = 0; i < props_.size(); ++i) {
    SetObjectActive(props_[i], static_cast<size_t>(type) == i + 1);
  }
}

void GetPropPage::ShowCoins(const Tessera::SDKData& reward) {
  SetObjectActive(propRoot_, false);
  SetObjectActive(coinsRoot_, true);
  SetObjectActive(rewardRoot_, false);
  if (rt::Text* text = coinsText_.Get()) text->text = std::to_string(reward.intValue);
}

void GetPropPage::ShowRewards(const std::vector<Tessera::RewardItem>& rewards) {
  // An empty list returns before any root is switched, so what was showing stays.
  if (rewards.empty()) return;
  SetObjectActive(rewardRoot_, true);
  SetObjectActive(propRoot_, false);
  SetObjectActive(coinsRoot_, false);
  // The old container must go before items_ is pointed at the new one; otherwise nothing here
  // would refer to it and it would stay under the root.
  DestroyItems();
  rt::GameObject* root = rewardRoot_.Get();
  const rt::GameObject* prefab = rt::Prefabs::Load(REWARD_ITEM);
  if (root == nullptr || prefab == nullptr) return;

  rt::GameObject& container = root->AddChild(std::string(ITEMS));
  container.SetLayer(root->layer());
  container.transform().SetLocalScale({1, 1, 1});
  rt::RectTransform& rect = rt::RectTransform::Require(container);
  // Rounds up to whole rows: 3 rewards give (3 + 2) / 3 = 1 row, 4 give 6 / 3 = 2, and so a rect
  // of 390 by 300.
  const int rows = (static_cast<int>(rewards.size()) + COLUMNS - 1) / COLUMNS;
  rect.SetSizeDelta({CELL_WIDTH * COLUMNS, CELL_HEIGHT * static_cast<float>(rows)});
  rect.SetAnchoredPosition({0, 0});
  rt::GridLayoutGroup& grid = container.AddComponent<rt::GridLayoutGroup>();
  grid.cellSize = {CELL_WIDTH, CELL_HEIGHT};
  grid.startCorner = rt::GridCorner::UpperLeft;
  grid.startAxis = rt::GridAxis::Horizontal;
  grid.constraint = rt::GridConstraint::FixedColumnCount;
  grid.constraintCount = COLUMNS;
  grid.childAlignment = rt::TextAnchor::MiddleCenter;
  // Recorded before the items are added, so DestroyItems can remove the container with whatever it
  // holds.
  items_ = &container;
  for (const Tessera::RewardItem& reward : rewards) AddRewardItem(container, *prefab, reward);
  // Runs last because the cells can be placed only once the items are children of the container.
  grid.ApplyLayout();
}

// Copies the template into the grid's container, then fills icon and count separately, so a
// template lacking one still shows the other.
void GetPropPage::AddRewardItem(rt::GameObject& container, const rt::GameObject& prefab,
                                const Tessera::RewardItem& reward) {
  rt::GameObject& item = rt::Instantiate(prefab, &container);
  item.transform().SetLocalScale({1, 1, 1});
  if (auto* icon = FindChildComponent<rt::Image>(item, "Icon", REWARD_ITEM)) {
    icon->sprite = rt::Sprite::Load(std::string(Tessera::Settings::GetImagePathByType(reward.type)));
    // Coins keep the picture's own size; boosters share one size.
    if (reward.type == Tessera::RewardType::Coin) {
      icon->SetNativeSize();
    } else if (auto* rect = icon->gameObject().GetComponent<rt::RectTransform>()) {
      rect->SetSizeDelta({ICON_SIZE, ICON_SIZE});
    }
  }
  if (auto* count = FindChildComponent<rt::Text>(item, "num/Text", REWARD_ITEM)) {
    count->text = std::to_string(reward.count);
  }
}

// Clearing the reference lets this be called repeatedly; with no list up it does nothing.
void GetPropPage::DestroyItems() {
  if (rt::GameObject* items = items_.Get()) rt::DestroyImmediate(items);
  items_ = {};
}

}  // namespace Bramble::UI
