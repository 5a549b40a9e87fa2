// The coloured pieces: plain pieces (kind 0), stripes (1 horizontal, 2 vertical), bombs (3), the
// colour-changing piece (4) and pieces without a special effect (any other kind; the extra-moves
// piece is one). They match by colour and draw their sprite by colour.
#pragma once

#include "board/middle_item.h"
#include "runtime/core/component.h"

namespace Tessera {

class MatchItem : public rt::ComponentOf<MatchItem, MiddleItem> {
 public:
  static constexpr int32_t PLAIN = 0;
  static constexpr int32_t ROW_STRIPE = 1;
  static constexpr int32_t COL_STRIPE = 2;
  static constexpr int32_t BOMB = 3;
  static constexpr int32_t COLOR_CHANGING = 4;

  // The colour-changing piece takes a new colour that makes no line, once per turn.
  void OnUpdate() override;
  // itemSprites[color].
  void Refresh() override;
  // The default hit, without passing on the causing item.
  bool OnInternalCrush(CrashType type, Item* crushItem) override;
  // The middle-item destruction, then the kind's effect: a stripe or a bomb asks the match
  // engine for its elimination, the extra-moves piece gives 5 moves.
  void Destroy() override;

 private:
  void FadeToColour();
};

}  // namespace Tessera
