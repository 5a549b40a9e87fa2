// The farm (id 19): every hit charges it; past its capacity it sends genCnt new pieces of colour 5
// flying onto randomly chosen plain pieces and starts charging again. A farm hit never scores.
#pragma once

#include <cstdint>

#include "board/middle_item.h"
#include "runtime/core/component.h"

namespace Tessera {

class FunctionItem : public rt::ComponentOf<FunctionItem, MiddleItem> {
 public:
  // Seconds a new piece flies from the farm to its square.
  static constexpr float FLIGHT_TIME = 1.1f;
  // The colour of the farm's pieces, whatever the level's colours.
  static constexpr int32_t FARM_COLOUR = 5;
  // How much the flying pieces are raised above the board while they fly.
  static constexpr int32_t FLIGHT_ORDER = 20;

  int32_t genCnt = 3;  // pieces per full charge; from the template

  // Both hits charge the farm; neither has an effect that scores.
  bool OnInternalCrush(CrashType type, Item* crushItem) override;
  bool OnExternalCrush(CrashType type, Item* crushItem) override;
  // itemSprites[life - 1], the charge.
  void Refresh() override;

 private:
  void Charge();
  void Launch(Square& target);
};

}  // namespace Tessera
