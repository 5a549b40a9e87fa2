// The offer packages and their rules: which package a player is offered, when the offer screen may
// open by itself, how often (show budgets with a pause between batches), and the one-hour timed
// offer that follows a milestone win. Counters and times live in the store (InitScript).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "progress/hot_sale_types.h"

namespace Tessera {

// The game that just ended, for the occasions that follow one.
struct HotSaleGameResult {
  int32_t level = 0;         // the level played (ON_GAME_WIN)
  int32_t missingGoals = 0;  // sum of the goal counts still missing when it was lost (ON_GAME_FAILED)
};

class HotSaleHelper {
 public:
  HotSaleHelper() = delete;

  // Levels whose first win starts the timed offer.
  static constexpr std::array<int32_t, 4> TimeLimitHotSaleLevels = {45, 90, 135, 180};
  // How long a timed offer runs, in minutes.
  static constexpr double TIME_LIMIT_SALE_MINUTES = 60;
  static constexpr double TIME_LIMIT_SALE_MINUTES_LEVEL_DEBUG = 2;

  // The catalogue entry of a product name ("gift", "gift2", "gift3", "gift4"); null (and an error
  // line) for another name.
  static const HotSaleData* GetHotSaleData(std::string_view type);
  // The package to offer now, by the money spent: "gift2" below 1.0; "gift" or "gift3" with equal
  // chance (one draw of rt::Random per call) below 9.0; "gift4" from 9.0 on.
  static const HotSaleData& GetCurrentHotsaleData();
  // Whether the offer screen should open by itself on this occasion. Never while a timed offer
  // runs or when the package it would show was bought. Consumes one show of the occasion's budget
  // when the budget allows it, even if the occasion's other conditions then fail.
  static bool canShowHotSalePage(HotSalePopupType type, const HotSaleGameResult& game = {});
  // Whether a timed offer is running (now is before its expiry).
  static bool HasTimeLimitSale();
  // Consumes one show of a budget if allowed: shows come in batches, and a new batch may start only
  // the budget's pause after the previous batch ended. A type without a budget logs an error and
  // is denied.
  static bool CheckTicksAndTime(HotSaleShowTimeType type);
  // The icon of a product; none for NONE.
  static std::optional<std::string_view> GetProductSpritePathByType(ProductType type);
  // The budget of a show type; null for a type without one.
  static const HotSaleShowData* GetShowData(HotSaleShowTimeType type);

  // Starts the timed offer after a qualifying win: "gift3" when at most 9.99 was spent, else
  // "gift4", running for an hour. Returns the package the offer screen is to show.
  static const HotSaleData& StartTimeLimitSale();
  // The package of the running (or last) timed offer; "gift2" when none was stored.
  static const HotSaleData& GetTimeLimitSaleData();
};

}  // namespace Tessera
