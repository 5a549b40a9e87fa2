// Middle-layer obstacles: stones (3, 4, 14 and the hard stone 18), the virus (kind 2) and the exit
// pieces (kinds 3 and 4). Internal and external hits are the same for them; they break lines of
// colour and keep the floor under them from being hit.
#pragma once

#include "board/middle_item.h"
#include "runtime/core/component.h"

namespace Tessera {

class Obstacle : public rt::ComponentOf<Obstacle, MiddleItem> {
 public:
  static constexpr int32_t VIRUS_KIND = 2;
  static constexpr int32_t EXIT_KIND_1 = 3;
  static constexpr int32_t EXIT_KIND_2 = 4;

  bool IsVirus() const { return kinds == VIRUS_KIND; }
  bool IsExitPiece() const { return kinds == EXIT_KIND_1 || kinds == EXIT_KIND_2; }

  // The stones' hit: one hit point per hit; the hard stone only feels special hits while it has
  // more than one. Exit pieces cannot be hit.
  bool OnExternalCrush(CrashType type, Item* crushItem) override;
  bool OnInternalCrush(CrashType type, Item* crushItem) override;
  // itemSprites[life - 1] while life is within the sprites.
  void Refresh() override;
  // A virus tries to grow.
  void OnUpdate() override;
  // An exit piece that ends a move on an exit cell leaves the board.
  void OnMoveFinished() override;
  // Spreads onto one plain piece next to a virus of this id, once per turn for all of them.
  void UpdateVirus();
};

}  // namespace Tessera
