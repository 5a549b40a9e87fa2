// The countdown piece (id 17): a coloured piece that counts its turns down; the game is lost when
// one reaches 0 without being destroyed. The level file gives the count in "hp".
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "board/match_item.h"
#include "board/remain_data.h"
#include "runtime/core/component.h"

namespace rt {
class SpriteRenderer;
}

namespace Tessera {

class RemainItem : public rt::ComponentOf<RemainItem, MatchItem> {
 public:
  std::unique_ptr<RemainData> remainData;
  std::vector<rt::SpritePtr> remainSprite;  // index = count, from the template

  RemainItem() = default;
  RemainItem(const RemainItem& other);

  // The renderer of the count, the child "pivot/remain"; null when the template has none.
  rt::SpriteRenderer* remainRenderer() const;

  // The record's hp becomes the count; the piece itself then takes one hit.
  void SetItemData(std::shared_ptr<BaseItemData> data) override;
  // One turn less (id 17 only).
  void OnUpdate() override;
  // The piece's colour and remainSprite[count].
  void Refresh() override;
  // The count goes with the piece: a tutorial that lifts the piece above its dimming shows its count.
  void SetOrder(int32_t order) override;
  void ResetOrder() override;

 protected:
  void Awake() override;

 private:
  rt::Ref<rt::SpriteRenderer> remainRenderer_;
  int32_t remainOriginalOrder_ = 0;
};

}  // namespace Tessera
