// The cover layer: locks and oil over a piece. Any cover takes every hit aimed at the cell and
// keeps the piece from being selected or swapped; a cover with CanLock also pins the piece.
#pragma once

#include "board/item.h"
#include "runtime/core/component.h"

namespace Tessera {

class CoverItem : public rt::ComponentOf<CoverItem, Item> {
 public:
  // Kind of the covers that take external hits.
  static constexpr int32_t TAKES_EXTERNAL_HITS = 1;

  bool CanLock = false;  // from the template: the piece under it cannot fall

  // Only a kind-1 cover is hurt by a match next to it.
  bool OnExternalCrush(CrashType type, Item* crushItem) override;
  void Destroy() override;
};

class Overlay : public rt::ComponentOf<Overlay, CoverItem> {
 public:
  // itemSprites[life - 1].
  void Refresh() override;
};

}  // namespace Tessera
