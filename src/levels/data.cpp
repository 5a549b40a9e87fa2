/*
 * Keeps the item catalogue in one static state that the lookups share. The map getters call
 * Initialize first, and FindItemInfo goes through them, so no caller has to load anything
 * beforehand. Reset replaces the tables and the flag together; pointers that FindItemInfo gave out
 * earlier dangle after it.
 */
#include "levels/data.h"

#include <utility>

#include "levels/data_file.h"
#include "runtime/log/debug.h"
#include "runtime/resources/resources.h"

namespace Tessera {

namespace {

struct CatalogueState {
  bool loaded = false;
  ItemTables tables;
};

// Built on the first call, so a lookup during another file's static initialisation still finds it
// constructed.
CatalogueState& State() {
  static CatalogueState state;
  return state;
}

}  // namespace

const ItemInfoMap& Data::ItemInfos() {
  Initialize();
  return State().tables.infos;
}

const ItemInfo* Data::FindItemInfo(ITEM_ID id) {
  const auto found = ItemInfos().find(id);
  return found != ItemInfos().end() ? &found->second : nullptr;
}

const ItemDataMap& Data::ItemDatas() {
  Initialize();
  return State().tables.datas;
}

void Data::Initialize() {
  CatalogueState& state = State();
  if (state.loaded) return;
  state.loaded = true;  // a broken catalogue is reported once, not on every lookup

  const auto text = rt::Resources::LoadText(ITEM_INFO_PATH);
  if (!text) {
    rt::Debug::LogErrorf("{}: the item catalogue is missing; no item can be created", ITEM_INFO_PATH);
    return;
  }
  if (auto tables = ReadDataFile(ITEM_INFO_PATH, *text, ReadItemTables, rt::LogLevel::Error)) {
    state.tables = std::move(*tables);
  }
}

void Data::Reset() { State() = {}; }

}  // namespace Tessera
