// HotSaleHelper: the fixed tables — packages, product icons and show budgets.
#include <algorithm>

#include "progress/hot_sale_helper.h"
#include "runtime/log/debug.h"

namespace Tessera {
namespace {

// Built on the first call and kept until the program ends, so references and pointers to entries
// stay valid. The two prices are the full one, then the one charged: "gift2" shows 9.99 and costs
// 0.99.
const std::array<HotSaleData, 4>& Catalogue() {
  static const std::array<HotSaleData, 4> packages = {
      HotSaleData{"gift2",
                  {{ProductType::COIN, 500}, {ProductType::REMOVEAD, 1}, {ProductType::CROSS, 3}},
                  9.99f,
                  0.99f},
      HotSaleData{"gift",
                  {{ProductType::COIN, 1000}, {ProductType::REMOVEAD, 1}, {ProductType::COLORFUL, 3}},
                  14.99f,
                  4.99f},
      HotSaleData{"gift3",
                  {{ProductType::COIN, 2000}, {ProductType::HAMMER, 3}, {ProductType::CROSS, 3}},
                  24.99f,
                  9.99f},
      HotSaleData{"gift4",
                  {{ProductType::COIN, 9000}, {ProductType::CROSS, 5}, {ProductType::COLORFUL, 5}},
                  99.99f,
                  29.99f},
  };
  return packages;
}

// The pause is in minutes, so 1440 is one day: two shows per batch for entering a page, five for a
// lost game. ON_GAME_WIN has no row, so CheckTicksAndTime would deny it.
constexpr std::array<HotSaleShowData, 2> kShowBudgets = {
    HotSaleShowData{HotSaleShowTimeType::ON_ENTER_PAGE, 1440, 2},
    HotSaleShowData{HotSaleShowTimeType::ON_GAME_FAILED, 1440, 5},
};

}  // namespace

// Matches the whole name exactly. Names may come from a purchase or the store, so callers must
// handle null.
const HotSaleData* HotSaleHelper::GetHotSaleData(std::string_view type) {
  const auto& packages = Catalogue();
  const auto found = std::ranges::find(packages, type, &HotSaleData::type);
  if (found != packages.end()) return &*found;
  rt::Debug::LogErrorf("HotSaleHelper: no offer package \"{}\"", type);
  return nullptr;
}

// Without a default case, a value outside the enumeration ends at the same empty result as NONE.
std::optional<std::string_view> HotSaleHelper::GetProductSpritePathByType(ProductType type) {
  switch (type) {
    case ProductType::COIN: return "Textures/hotsale_coin";
    case ProductType::HAMMER: return "Textures/magic_hammer";
    case ProductType::CROSS: return "Textures/magic_bomb";
    case ProductType::COLORFUL: return "Textures/magic_same";
    case ProductType::REMOVEAD: return "Textures/no-ad";
    case ProductType::NONE: break;
  }
  return std::nullopt;
}

// Stays silent on a missing budget; CheckTicksAndTime writes the error line.
const HotSaleShowData* HotSaleHelper::GetShowData(HotSaleShowTimeType type) {
  const auto found = std::ranges::find(kShowBudgets, type, &HotSaleShowData::type);
  return found != kShowBudgets.end() ? &*found : nullptr;
}

}  // namespace Tessera
