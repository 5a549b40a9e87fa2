// The item catalogue as the game uses it: two read-only maps from item id to the catalogue's two
// views, loaded from "Config/ItemInfo" on the first access to either.
#pragma once

#include <string_view>

#include "levels/item_catalogue.h"

namespace Tessera {

class Data {
 public:
  static constexpr std::string_view ITEM_INFO_PATH = "Config/ItemInfo";

  // Play, sound and effect data by id.
  static const ItemInfoMap& ItemInfos();
  // The entry of `id`; null for an id the catalogue lacks.
  static const ItemInfo* FindItemInfo(ITEM_ID id);
  // The factory's data by id; the ids a level may use.
  static const ItemDataMap& ItemDatas();

  // Loads the catalogue once; later calls do nothing. A missing or malformed catalogue is a
  // packaging error: every problem is logged and both maps stay empty (no item can be created).
  static void Initialize();

  // Forgets the tables so the next access loads them again (tests, a changed resource root).
  static void Reset();
};

}  // namespace Tessera
