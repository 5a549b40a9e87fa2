/*
 * Builds board items from templates and decides what each generating cell produces. Awake loads
 * one template per catalogue entry and must run before items can be created; SetLevelData then
 * builds the random generators of the level. GenRandomItem picks a generator, draws a record and
 * hands a copy to CreateItem, which instantiates the template, fills in the item's state and
 * returns it without a square. Placing it is left to the caller.
 */
#include "board/item_factory.h"

#include <string>

#include "board/board_components.h"
#include "app/app_facade.h"
#include "app/manager_name.h"
#include "app/world_instance.h"
#include "board/item.h"
#include "effects/object_pool_manager.h"
#include "board/board_world.h"
#include "levels/data.h"
#include "levels/item_id.h"
#include "runtime/core/random.h"
#include "runtime/log/debug.h"
#include "runtime/prefabs/prefabs.h"

namespace Tessera {

namespace {

constexpr int32_t kItemPoolInitialSize = 0;
constexpr int32_t kItemPoolMaximumSize = 200;

}  // namespace

ItemFactory& ItemFactory::Instance() { return WorldInstance<ItemFactory>::Get("ItemFactory"); }

void ItemFactory::Awake() {
  EnsureBoardComponentsRegistered();
  WorldInstance<ItemFactory>::Install(*this);
  ObjectPoolManager* pools = AppFacade::Instance().GetManager<ObjectPoolManager>(ManagerName::ObjectPoolManager);
  for (const auto& [id, entry] : Data::ItemDatas()) {
    const rt::GameObject* itemTemplate = rt::Prefabs::Load("Prefabs/Items/" + entry.name);
    if (itemTemplate == nullptr) {
      rt::Debug::LogErrorf("ItemFactory: item {} has no template \"Prefabs/Items/{}\"", id, entry.name);
      // The id stays out of templateMap, so CreateItem returns null for it while the other items
      // still load.
      continue;
    }
    templateMap[id] = itemTemplate;
    originalScale = itemTemplate->transform().localScale();
    if (pools != nullptr) {
      pools->CreatePool(entry.name, kItemPoolInitialSize, kItemPoolMaximumSize, *itemTemplate);
      itemObjPoolMap[id] = entry.name;
    }
  }
}

void ItemFactory::OnDestroy() {
  WorldInstance<ItemFactory>::Uninstall(*this);
}

void ItemFactory::SetLevelData(std::shared_ptr<LevelData> level) {
  m_levelData = std::move(level);
  Initialized();
}

void ItemFactory::Initialized() {
  // Rebuilt in step with genSquareList: entry i belongs to cell i, an order CreatorOf relies on.
  creatorMap.clear();
  nativeCreator_ = CreateNativeCreator();
  if (!m_levelData) {
    // Without a level the default generator goes too, leaving just the native one.
    defaultCreator_.reset();
    return;
  }
  defaultCreator_ = std::make_shared<ItemRandomCreator>(m_levelData->defaultGenList, m_levelData->colorLimit);
  for (const GenSquareData& cell : m_levelData->genSquareList) {
    // A cell gets its own generator only when it opts out of the default and has a list; the
    // others share one default object.
    creatorMap.push_back(!cell.useDefault && cell.genList
                             ? std::make_shared<ItemRandomCreator>(*cell.genList, m_levelData->colorLimit)
                             : defaultCreator_);
  }
}

std::shared_ptr<ItemRandomCreator> ItemFactory::CreateNativeCreator() {
  std::vector<GenData> table;
  // Six colours, 0 to 5, with equal probability values, so none is favoured.
  for (int32_t c = 0; c < 6; ++c) table.push_back({.itemData = BaseItemData(ITEM_ID::MATCH_ITEM, c, 1), .Probability = 16});
  return std::make_shared<ItemRandomCreator>(std::move(table), 6);
}

void ItemFactory::ResetData() {
  // A limit of zero or less leaves the previous colorLimit in force.
  if (const int32_t limit = BoardWorld::Get().ColorLimit(); limit > 0) colorLimit = limit;
}

// The record is found by where it lies in the level's list, which is what "by reference" means for
// a list of values; a record from elsewhere has no generator of its own.
const ItemRandomCreator* ItemFactory::CreatorOf(const GenSquareData& data) const {
  if (!m_levelData) return nullptr;
  const std::vector<GenSquareData>& cells = m_levelData->genSquareList;
  for (size_t i = 0; i < cells.size() && i < creatorMap.size(); ++i) {
    // Compares addresses, not contents: a caller that passes a copy of a cell gets null here, and
    // GenRandomItem falls back to the default generator.
    if (&cells[i] == &data) return creatorMap[i].get();
  }
  return nullptr;
}

Item* ItemFactory::CreateItem(std::shared_ptr<BaseItemData> baseData) {
  if (!baseData) return nullptr;
  // The colour-changing piece writes a new colour every turn: it must not share its record.
  if (baseData->id == ITEM_ID::BUBBLE_ITEM) baseData = std::make_shared<BaseItemData>(*baseData);
  auto found = templateMap.find(baseData->id);
  if (found == templateMap.end()) return nullptr;

  rt::GameObject& object = rt::Instantiate(*found->second, BoardWorld::Get().itemsRoot());
  Item* item = object.GetComponent<Item>();
  if (item == nullptr) {
    rt::Debug::LogErrorf("ItemFactory: the template of item {} has no item component", baseData->id);
    rt::DestroyImmediate(&object);
    return nullptr;
  }
  // Colour -1 asks for a random one. With colorLimit 4 the draw gives 0 to 3, and the result is
  // written to the record, so record and item agree.
  if (baseData->id == ITEM_ID::MATCH_ITEM && baseData->color == -1) {
    baseData->color = rt::Random::Get().Range(0, colorLimit);
  }
  item->color = baseData->color;
  item->destroying = false;
  item->life = baseData->hp;
  const ItemDataMap& catalogue = Data::ItemDatas();
  // An id missing from the catalogue leaves the kind that came with the template.
  if (auto entry = catalogue.find(baseData->id); entry != catalogue.end()) item->kinds = entry->second.kind;
  object.transform().SetLocalScale(originalScale);
  item->originalScale = originalScale;
  // The record is moved away here, so everything read from it has to come earlier.
  item->SetItemData(std::move(baseData));
  item->SetSquare(nullptr);
  // Needs colour, life, kind and record in place, since the derived classes choose their sprite
  // from them.
  item->Refresh();
  item->SetItemMask();
  return item;
}

Item* ItemFactory::GenRandomItem(const GenSquareData& data, const ItemRandomCreator* creator) {
  // The caller's generator comes first, then the cell's own, then the level default. If none is
  // left, or its table is empty, the call logs an error and returns null.
  if (creator == nullptr) creator = CreatorOf(data);
  if (creator == nullptr) creator = defaultCreator_.get();
  if (creator == nullptr || creator->probabilityMap().empty()) {
    rt::Debug::LogErrorf("ItemFactory: the generator of cell ({}, {}) has nothing to draw", data.row, data.col);
    return nullptr;
  }
  // A copy, so that what happens to one drawn item (its random colour, its hits) stays with it.
  return CreateItem(std::make_shared<BaseItemData>(creator->GetRandomItemData()));
}

const std::vector<rt::SpritePtr>* ItemFactory::GetItemSprites(ITEM_ID id) const {
  auto found = templateMap.find(id);
  if (found == templateMap.end()) return nullptr;
  const Item* item = found->second->GetComponent<Item>();
  // Points into the template's own list, so nothing is instantiated and the caller must not keep
  // it beyond the template.
  return item != nullptr ? &item->itemSprites : nullptr;
}

rt::SpritePtr ItemFactory::GetItemSprite(ITEM_ID id, int32_t cnt) const {
  const std::vector<rt::SpritePtr>* sprites = GetItemSprites(id);
  // The index counts from 0, and one outside the list gives a null sprite.
  if (sprites == nullptr || cnt < 0 || static_cast<size_t>(cnt) >= sprites->size()) return nullptr;
  return (*sprites)[static_cast<size_t>(cnt)];
}

}  // namespace Tessera
