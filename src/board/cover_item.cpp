/*
 * Wears down a cover from neighbouring matches: a kind-1 cover loses one hit point per hit, and
 * other kinds ignore it.
 */
#include "board/cover_item.h"

#include "app/global_delegate.h"
#include "board/shrink_away.h"

namespace Tessera {

bool CoverItem::OnExternalCrush(CrashType, Item*) {
  if (kinds != TAKES_EXTERNAL_HITS) return false;
  const int32_t old = life;
  --life;
  if (old <= 0) return false;
  // From 2 the cover drops to 1 and shows sprite 0.
  if (old >= 2) {
    Refresh();
  } else {
    Destroy();
  }
  if (baseData) baseData->hp = life;
  GlobalDelegate::OnItemExterCrash()(*this);
  PlayCrashEffect();
  return true;
}

void CoverItem::Destroy() { ShrinkAway(*this, LayerType::UP); }

void Overlay::Refresh() { ShowSprite(itemSprites, life - 1); }

}  // namespace Tessera
