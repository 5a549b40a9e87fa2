// The item catalogue "Config/ItemInfo": one JSON object whose member keys are item ids written
// as decimal integers and whose values are the entries. The same entries are read into two
// views: ItemData (what the factory needs) and ItemInfo (play, sound and effects).
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <string>

#include "levels/data_problem.h"
#include "levels/item_id.h"

namespace Tessera {

struct ItemData {
  ITEM_ID id = ITEM_ID::MATCH_ITEM;
  std::string name;  // template "Prefabs/Items/" + name; the item's object pool is named by it
  std::string type;  // class name, e.g. "MatchItem"
  int32_t kind = 0;  // sub-kind within the class, copied into the item's `kinds`
  int32_t life = 0;
  int32_t color = 0;
  int32_t maxLife = 0;
  int32_t remain = 0;
};

struct ItemInfo {
  ITEM_ID id = ITEM_ID::MATCH_ITEM;
  std::string spriteName;
  std::string name;
  std::string type;
  int32_t kind = 0;
  int32_t maxHP = 0;  // destruction-effect stages of entries whose type is not "MatchItem"
  int32_t spriteCnt = 0;
  int32_t layer = 0;  // a LayerType value; the item's class decides its layer
  std::string Chinese;
  bool canFall = false;
  bool canSwitch = false;
  bool Genable = false;
  bool canLock = false;
  int32_t score = 0;        // points per hit that lands on the item; 0 or less gives none
  std::string soundName;    // hit sound "Sounds/" + soundName
  std::string CrashEffect;  // base name of the destruction effect; "" for none
};

using ItemDataMap = std::map<ITEM_ID, ItemData>;
using ItemInfoMap = std::map<ITEM_ID, ItemInfo>;

struct ItemTables {
  ItemInfoMap infos;
  ItemDataMap datas;
};

// Reads both views of every entry. Every problem (a key that is not an item id, an entry's "id"
// that differs from its key, a value of the wrong type) is appended to `problems`; the entries
// are read as far as they go.
ItemTables ReadItemTables(const nlohmann::json& catalogue, DataProblems& problems);

// Every problem of a catalogue document; empty when the catalogue is sound.
DataProblems ValidateItemCatalogue(const nlohmann::json& catalogue);

}  // namespace Tessera
