/*
 * Maps the two occasion enums to fixed names, which the offer rules put in their error lines. The
 * HotSaleShowTimeType names also form part of stored keys, so changing one would detach the
 * counters already saved under it.
 */
#include "progress/hot_sale_types.h"

namespace Tessera {

std::string_view ToString(HotSalePopupType type) {
  switch (type) {
    case HotSalePopupType::NONE: return "NONE";
    case HotSalePopupType::ON_GAME_FAILED: return "ON_GAME_FAILED";
    case HotSalePopupType::ON_ENTER_STORE: return "ON_ENTER_STORE";
    case HotSalePopupType::ON_ENTER_LEVEL_PAGE: return "ON_ENTER_LEVEL_PAGE";
    case HotSalePopupType::ON_GAME_WIN: return "ON_GAME_WIN";
  }
  return "";
}

std::string_view ToString(HotSaleShowTimeType type) {
  switch (type) {
    case HotSaleShowTimeType::NONE: return "NONE";
    case HotSaleShowTimeType::ON_ENTER_PAGE: return "ON_ENTER_PAGE";
    case HotSaleShowTimeType::ON_GAME_FAILED: return "ON_GAME_FAILED";
    case HotSaleShowTimeType::ON_GAME_WIN: return "ON_GAME_WIN";
  }
  return "";
}

}  // namespace Tessera
