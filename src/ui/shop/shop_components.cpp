/*
 * Teaches the component registry to build the daily-reward components from template data. For the
 * manager, a reader callback turns each "rewardInfos" entry into a rung with its rewards, then
 * hands over the linked transforms through setters. Bad values are reported on the field reader
 * under the name of the field at fault.
 */
#include "ui/shop/shop_components.h"

#include "runtime/prefabs/component_registry.h"
#include "runtime/ui/rect_transform.h"
#include "ui/shop/login_reward_item.h"
#include "ui/shop/login_reward_manager.h"

namespace {

// Fills a rung that the caller has already appended. The day is checked only when a value was
// read, so 0 fails while an absent "theDay" keeps the default of the type.
void ReadRung(LoginRewardInfo& rung, rt::FieldReader& in) {
  if (in.Read("theDay", rung.theDay) && rung.theDay < 1) in.Fail("theDay", "expected a day from 1");
  in.Read("FrameImage", rung.FrameImage);
  in.Read("textImage", rung.textImage);
  in.ReadObjects("rewards", [&rung](rt::FieldReader& reward) {
    Tessera::RewardInfo& info = rung.rewards.emplace_back();
    reward.Read("ContentImage", info.ContentImage);
    // The ID and the count are demanded; the image may be left out without a complaint from here.
    reward.Require("rewardID");
    reward.Read("rewardID", info.rewardID);
    reward.Require("rewardCount");
    // A count of 0 passes and -1 fails.
    if (reward.Read("rewardCount", info.rewardCount) && info.rewardCount < 0) {
      reward.Fail("rewardCount", "expected a count from 0");
    }
  });
}

}  // namespace

void RegisterShopComponents(rt::ComponentRegistry& registry) {
  registry.Register<LoginRewardManager>("LoginRewardManager", [](LoginRewardManager& ladder, rt::FieldReader& in) {
    // Rungs are appended as they are read, so the ladder keeps the order of the template.
    in.ReadObjects("rewardInfos", [&ladder](rt::FieldReader& rung) { ReadRung(ladder.rewardInfos.emplace_back(), rung); });
    in.ReadLink<rt::RectTransform>("root", "RectTransform", [&ladder](rt::RectTransform& root) { ladder.SetRoot(&root); });
    in.ReadLink<rt::RectTransform>("effect_glow", "RectTransform",
                                   [&ladder](rt::RectTransform& glow) { ladder.SetEffectGlow(&glow); });
    in.ReadLink<rt::RectTransform>("glow", "RectTransform", [&ladder](rt::RectTransform& glow) { ladder.SetGlow(&glow); });
  });
  // There are no fields to read, yet the type name still has to be registered for templates that
  // use it.
  registry.Register<LoginRewardItem>("LoginRewardItem", [](LoginRewardItem&, rt::FieldReader&) {});
}
