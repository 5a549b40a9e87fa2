// The daily login ladder on the reward page: the rungs (configured with the page), their day tiles,
// which tile is today, and the granting of a day's rewards.
//
// Days are 1-based and wrap around the ladder: with L rungs, day L + 1 shows and grants rung 1 again.
#pragma once

#include <cstdint>
#include <vector>

#include "progress/reward.h"
#include "runtime/core/component.h"
#include "runtime/core/object.h"
#include "runtime/ui/rect_transform.h"
#include "runtime/ui/tree_ref.h"
#include "ui/shop/login_reward_info.h"

namespace rt {
class GameObject;
}

class LoginRewardItem;

class LoginRewardManager : public rt::ComponentOf<LoginRewardManager> {
 public:
  std::vector<LoginRewardInfo> rewardInfos;  // the ladder, one rung per tile in tile order

  // Where the tiles are looked for (the manager's own object when none is set), and the two glow
  // objects that mark today's tile.
  void SetRoot(rt::RectTransform* root) { root_.Set(gameObject(), root); }
  void SetEffectGlow(rt::RectTransform* glow) { effectGlow_.Set(gameObject(), glow); }
  void SetGlow(rt::RectTransform* glow) { glow_.Set(gameObject(), glow); }

  // Marks the tiles: those before day `index` as past, its own as today, the rest as future.
  void SetIndex(int32_t index);
  // Grants the rewards of day `index` (twice each count when doubled), shows them in the reward toast
  // when `showView` is set, and marks today's reward as collected. A day without a rung grants
  // nothing and leaves today's reward open.
  void IssueRewards(int32_t index, bool doubleR, bool showView);

  // The rung and the tile of a day; null when the ladder has none for it.
  const LoginRewardInfo* getLoginRewardInfo(int32_t index) const;
  LoginRewardItem* getLoginRewardItem(int32_t index) const;
  // The rung's rewards as granted items; unknown reward ids are skipped.
  static std::vector<Tessera::RewardItem> RewardInfo2Item(const std::vector<Tessera::RewardInfo>& info);
  // Credits coins and boosters.
  static void RewardItemLogic(const std::vector<Tessera::RewardItem>& rewardList);
  // The reward toast with the items, then "COINS_CHANGE".
  static void RewardItemView(const std::vector<Tessera::RewardItem>& itemlist);
  // Fills every tile from the rung whose day designates it.
  void SetRewardItems();

  // The tiles in hierarchy order. Transient: do not store.
  std::vector<LoginRewardItem*> rewardItems() const;
  int32_t currentIndex() const { return currentIndex_; }
  // The ladder position (0-based) of a day, or −1.
  int32_t MapIndex(int32_t day, size_t configured) const;

 protected:
  void Awake() override;

 private:
  rt::TreeRef<rt::RectTransform> root_;
  rt::TreeRef<rt::RectTransform> effectGlow_;
  rt::TreeRef<rt::RectTransform> glow_;
  int32_t currentIndex_ = 0;
};
