// The reward toast: what the player just received — a booster pack, a coin amount, or a list of
// reward items laid out three to a row. It sits on the popup layer, above every other page, and a
// tap anywhere closes it.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "levels/game_enums.h"
#include "progress/reward.h"
#include "runtime/core/object.h"
#include "ui/framework/brui_page.h"

namespace rt {
class GameObject;
class Text;
}  // namespace rt

namespace Tessera {
struct SDKData;
}

namespace Bramble::UI {

class GetPropPage final : public PageOf<GetPropPage> {
 public:
  static constexpr std::string_view REWARD_ITEM = "Prefabs/RewardItem";
  static constexpr std::string_view ITEMS = "items";
  // Canvas units: the reward grid's cells, and the icon of a reward that is not coins.
  static constexpr float CELL_WIDTH = 130;
  static constexpr float CELL_HEIGHT = 150;
  static constexpr int COLUMNS = 3;
  static constexpr float ICON_SIZE = 100;

  GetPropPage();

  // The load hook: registers the messages, finds the three roots, hides the booster and coin roots
  // and makes "trigger" close the page on a tap.
  void Awake(rt::GameObject& view) override;
  // The base Active; a reward list left from an earlier show goes.
  void Active() override;
  // The base Hide; the reward list goes.
  void Hide() override;
  void OnMessage(const IMessage& message) override;

 private:
  void ShowProp(Tessera::PropType type);
  void ShowCoins(const Tessera::SDKData& reward);
  void ShowRewards(const std::vector<Tessera::RewardItem>& rewards);
  void DestroyItems();
  void AddRewardItem(rt::GameObject& container, const rt::GameObject& prefab, const Tessera::RewardItem& reward);

  rt::Ref<rt::GameObject> propRoot_;
  std::array<rt::Ref<rt::GameObject>, 3> props_;  // HAMMER, CROSS, COLORFUL
  rt::Ref<rt::GameObject> coinsRoot_;
  rt::Ref<rt::Text> coinsText_;
  rt::Ref<rt::GameObject> rewardRoot_;
  rt::Ref<rt::GameObject> items_;
};

}  // namespace Bramble::UI
