// The item factory: one template per catalogue entry ("Prefabs/Items/" + name), items made from
// data records, and the generators that decide what each generator cell drops. It lives on the
// "Level" scene object next to the match engine.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/item_random_creator.h"
#include "levels/base_item_data.h"
#include "levels/level_data.h"
#include "runtime/core/component.h"
#include "runtime/core/game_object.h"
#include "runtime/core/math.h"
#include "runtime/render/sprite.h"

namespace Tessera {

class Item;

class ItemFactory : public rt::ComponentOf<ItemFactory> {
 public:
  // The factory on the "Level" object start-up made with the engine; a checked failure before
  // start-up or after teardown.
  static ItemFactory& Instance();

  // The running level; setting it rebuilds the generators (Initialized).
  const std::shared_ptr<LevelData>& levelData() const { return m_levelData; }
  void SetLevelData(std::shared_ptr<LevelData> level);

  // The scale every created item gets: the scale of the last catalogue entry's template.
  rt::Vec3 originalScale{1, 1, 1};
  // Random plain pieces take colours 0 ... colorLimit - 1.
  int32_t colorLimit = 6;

  // Builds the default, native and per-cell generators of the running level.
  void Initialized();
  // All six colours in equal shares.
  static std::shared_ptr<ItemRandomCreator> CreateNativeCreator();
  // colorLimit becomes the running game's "colorLimit".
  void ResetData();

  // A new item for the record under the board's item root, not yet on a square; null when the id
  // has no template. The item keeps the record (a copy for the colour-changing piece).
  Item* CreateItem(std::shared_ptr<BaseItemData> baseData);
  // The item dropped by a generator cell: drawn from `creator`, else from the cell's own
  // generator, else from the default one. Every drawn item gets its own copy of the record.
  // Null when the generator has nothing to draw or the drawn id has no template.
  Item* GenRandomItem(const GenSquareData& data, const ItemRandomCreator* creator = nullptr);

  // The sprites of the template of `id`, or null when it has no template.
  const std::vector<rt::SpritePtr>* GetItemSprites(ITEM_ID id) const;
  // Element `cnt` of those sprites, or null.
  rt::SpritePtr GetItemSprite(ITEM_ID id, int32_t cnt) const;

  const std::shared_ptr<ItemRandomCreator>& defaultCreator() const { return defaultCreator_; }
  const std::shared_ptr<ItemRandomCreator>& nativeCreator() const { return nativeCreator_; }
  // The generator of a generator cell of the running level, or null.
  const ItemRandomCreator* CreatorOf(const GenSquareData& data) const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<LevelData> m_levelData;
  std::map<ITEM_ID, const rt::GameObject*> templateMap;
  // One pool per catalogue entry, named by the entry's name (items are still made from the templates).
  std::map<ITEM_ID, std::string> itemObjPoolMap;
  std::shared_ptr<ItemRandomCreator> defaultCreator_;
  std::shared_ptr<ItemRandomCreator> nativeCreator_;
  // By the index of the cell's record in the level's "genSquareList".
  std::vector<std::shared_ptr<ItemRandomCreator>> creatorMap;
};

}  // namespace Tessera
