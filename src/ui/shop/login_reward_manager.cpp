/*
 * Turns a 1-based streak day into a rung and a tile, and grants what the rung holds. MapIndex is
 * the shared rule: marking tiles, finding a day's rung or tile and filling the tiles all go
 * through it, so they agree on how days wrap. Granting runs from the rung's configured rewards
 * through typed items to the player's stored coins and boosters, then optionally to the toast.
 * Tiles are searched for afresh on each call; the only position kept is currentIndex_.
 */
#include "ui/shop/login_reward_manager.h"

#include <any>
#include <climits>

#include "app/app_facade.h"
#include "app/noti_const.h"
#include "progress/init_script.h"
#include "runtime/core/game_object.h"
#include "runtime/log/debug.h"
#include "runtime/time/clock.h"
#include "runtime/ui/rect_transform.h"
#include "ui/framework/brui_page.h"
#include "ui/screens/get_prop_page.h"
#include "ui/shop/login_reward_item.h"

namespace {

rt::GameObject* ObjectOf(rt::RectTransform* rect) { return rect != nullptr ? &rect->gameObject() : nullptr; }

}  // namespace

void LoginRewardManager::Awake() { SetRewardItems(); }

std::vector<LoginRewardItem*> LoginRewardManager::rewardItems() const {
  const rt::RectTransform* root = root_.Get(gameObject());
  const rt::GameObject& under = root != nullptr ? root->gameObject() : gameObject();
  return under.GetComponentsInChildren<LoginRewardItem>(true);
}

// Wraps by the number of rungs, then checks against `configured`, the size of the list to be
// indexed. With 7 rungs, day 8 gives 7 % 7 = 0, the first entry. With 7 rungs but only 5 tiles,
// day 6 gives 5, which has no tile, so the result is -1. Day 0 and negative days also give -1. An
// empty ladder skips the modulo, which would divide by zero.
int32_t LoginRewardManager::MapIndex(int32_t day, size_t configured) const {
  const auto length = static_cast<int64_t>(rewardInfos.size());
  int64_t i = static_cast<int64_t>(day) - 1;
  if (i >= length && length > 0) i %= length;
  if (i < 0 || i >= static_cast<int64_t>(configured)) return -1;
  return static_cast<int32_t>(i);
}

const LoginRewardInfo* LoginRewardManager::getLoginRewardInfo(int32_t index) const {
  const int32_t i = MapIndex(index, rewardInfos.size());
  return i < 0 ? nullptr : &rewardInfos[static_cast<size_t>(i)];
}

LoginRewardItem* LoginRewardManager::getLoginRewardItem(int32_t index) const {
  const std::vector<LoginRewardItem*> tiles = rewardItems();
  const int32_t i = MapIndex(index, tiles.size());
  return i < 0 ? nullptr : tiles[static_cast<size_t>(i)];
}

// Day 3 makes tiles 0 and 1 past, tile 2 today and the rest future. Day 8 of a 7-rung ladder
// starts over: the first tile is today and the others are future again. A day without a tile maps
// to -1, which leaves every tile in the future state.
void LoginRewardManager::SetIndex(int32_t index) {
  const std::vector<LoginRewardItem*> tiles = rewardItems();
  currentIndex_ = MapIndex(index, tiles.size());
  for (size_t k = 0; k < tiles.size(); ++k) {
    const auto at = static_cast<int32_t>(k);
    if (at == currentIndex_) {
      tiles[k]->SetState(LoginRewardItem::State::TODAY, ObjectOf(effectGlow_.Get(gameObject())),
                         ObjectOf(glow_.Get(gameObject())));
    } else {
      tiles[k]->SetState(at < currentIndex_ ? LoginRewardItem::State::PAST : LoginRewardItem::State::FUTURE);
    }
  }
  // Turns the 0-based position into a 1-based ladder day, so currentIndex() returns 0 when the day
  // had no tile.
  ++currentIndex_;
}

std::vector<Tessera::RewardItem> LoginRewardManager::RewardInfo2Item(const std::vector<Tessera::RewardInfo>& info) {
  std::vector<Tessera::RewardItem> items;
  for (const Tessera::RewardInfo& reward : info) {
    if (reward.rewardID == "coins") {
      items.emplace_back(Tessera::RewardType::Coin, reward.rewardCount);
    } else if (reward.rewardID == "hammer") {
      items.emplace_back(Tessera::RewardType::Hammer, reward.rewardCount);
    } else if (reward.rewardID == "cross") {
      items.emplace_back(Tessera::RewardType::Cross, reward.rewardCount);
    } else if (reward.rewardID == "colorful") {
      items.emplace_back(Tessera::RewardType::Colorful, reward.rewardCount);
    }
  }
  return items;
}

// Repeated types are credited one by one, so two coin items of 50 add 100.
void LoginRewardManager::RewardItemLogic(const std::vector<Tessera::RewardItem>& rewardList) {
  for (const Tessera::RewardItem& reward : rewardList) {
    switch (reward.type) {
      case Tessera::RewardType::Coin:
        Tessera::InitScript::AddCoinsCount(reward.count);
        break;
      case Tessera::RewardType::Hammer:
        Tessera::InitScript::AddProp(Tessera::PropType::HAMMER, reward.count);
        break;
      case Tessera::RewardType::Cross:
        Tessera::InitScript::AddProp(Tessera::PropType::CROSS, reward.count);
        break;
      case Tessera::RewardType::Colorful:
        Tessera::InitScript::AddProp(Tessera::PropType::COLORFUL, reward.count);
        break;
    }
  }
}

// Credit the items before calling this: COINS_CHANGE makes its listeners read the stored coin
// count again.
void LoginRewardManager::RewardItemView(const std::vector<Tessera::RewardItem>& itemlist) {
  Bramble::UI::BRUIPage::ShowPage<Bramble::UI::GetPropPage>();
  AppFacade& facade = AppFacade::Instance();
  facade.SendMessageCommand(NotiConst::GET_REWARD_ITEM, std::any(itemlist));
  facade.SendMessageCommand(NotiConst::COINS_CHANGE);
}

// Nothing here checks whether the day was already collected, so each call grants again and callers
// must call once per claim. A rung whose reward ids are all unknown grants nothing but still
// counts as collected.
void LoginRewardManager::IssueRewards(int32_t index, bool doubleR, bool showView) {
  const LoginRewardInfo* rung = getLoginRewardInfo(index);
  if (rung == nullptr) {
    rt::Debug::LogWarningf("LoginReward: no rung for day {}, nothing granted", index);
    return;
  }
  std::vector<Tessera::RewardItem> items = RewardInfo2Item(rung->rewards);
  if (doubleR) {
    // Doubling saturates instead of overflowing: 1073741823 becomes 2147483646, while anything
    // larger becomes INT32_MAX.
    for (Tessera::RewardItem& item : items) item.count = item.count > INT32_MAX / 2 ? INT32_MAX : item.count * 2;
  }
  RewardItemLogic(items);
  if (showView) RewardItemView(items);
  Tessera::InitScript::SetContinueLoginRewardGot(rt::Clock::Get().Now(), true);
}

// Rungs are placed by theDay, not by their position in the list. If two rungs map to the same
// tile, the later one overwrites the pictures of the earlier.
void LoginRewardManager::SetRewardItems() {
  const std::vector<LoginRewardItem*> tiles = rewardItems();
  for (const LoginRewardInfo& info : rewardInfos) {
    const int32_t i = MapIndex(info.theDay, tiles.size());
    if (i >= 0) tiles[static_cast<size_t>(i)]->SetInfo(info);
  }
}
