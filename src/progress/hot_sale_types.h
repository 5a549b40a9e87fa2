// The offer packages and the occasions on which the offer screen may open by itself.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tessera {

enum class ProductType : int32_t {
  NONE = 0,
  COIN = 1,
  REMOVEAD = 2,
  HAMMER = 3,
  CROSS = 4,
  COLORFUL = 5,
};

// One product of a package.
struct ProductData {
  ProductType type = ProductType::NONE;
  int32_t count = 0;

  bool operator==(const ProductData&) const = default;
};

// An offer package: its product name, what it holds in order, the full price shown crossed out
// and the price charged.
struct HotSaleData {
  std::string type;
  std::vector<ProductData> products;
  float price = 0;
  float discountedPrice = 0;

  bool operator==(const HotSaleData&) const = default;
};

// When the offer screen may open by itself.
enum class HotSalePopupType : int32_t {
  NONE = 0,
  ON_GAME_FAILED = 1,
  ON_ENTER_STORE = 2,
  ON_ENTER_LEVEL_PAGE = 3,
  ON_GAME_WIN = 4,
};

// The show budgets; their names are part of stored keys.
enum class HotSaleShowTimeType : int32_t {
  NONE = 0,
  ON_ENTER_PAGE = 1,
  ON_GAME_FAILED = 2,
  ON_GAME_WIN = 3,
};

// One budget: shows come in batches of maxTime, and a batch may start only showTicks minutes after
// the previous one ended.
struct HotSaleShowData {
  HotSaleShowTimeType type = HotSaleShowTimeType::NONE;
  double showTicks = 0;  // minutes
  int32_t maxTime = 0;
};

// The value's name ("ON_GAME_WIN"); "" for a value outside the enumeration.
std::string_view ToString(HotSalePopupType type);
std::string_view ToString(HotSaleShowTimeType type);

}  // namespace Tessera
