/*
 * Gives a coloured piece its behaviour when it is updated, hit and destroyed. The value of kinds
 * steers it: Destroy turns it into a board effect once the base class has begun the removal, and
 * OnUpdate acts for the colour-changing kind alone. The new colour is settled on color and
 * baseData first; FadeToColour then brings the sprite in line.
 */
#include "board/match_item.h"

#include <vector>

#include "board/board_requests.h"
#include "board/square.h"
#include "board/board_world.h"
#include "levels/item_id.h"
#include "runtime/core/random.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/tween/tweens.h"

namespace Tessera {

void MatchItem::Refresh() { ShowSprite(itemSprites, color); }

bool MatchItem::OnInternalCrush(CrashType type, Item*) { return Item::OnInternalCrush(type, nullptr); }

void MatchItem::Destroy() {
  // The base Destroy has the same guard, but its return would not stop the switch below, so a
  // second call would set off the stripe or bomb again.
  if (destroying) return;
  MiddleItem::Destroy();
  MatchEngineRequests& engine = BoardRequests::Get().engine();
  switch (kinds) {
    case PLAIN:
      PlayCrashEffect();
      break;
    case ROW_STRIPE:
      engine.SpecialEliminate(square(), EliminateType::SINGLE_HORIZONTAL, nullptr);
      break;
    case COL_STRIPE:
      engine.SpecialEliminate(square(), EliminateType::SINGLE_VERTICAL, nullptr);
      break;
    case BOMB:
      engine.SpecialEliminate(square(), EliminateType::THREE_SUDOKU, nullptr);
      break;
    case COLOR_CHANGING:
      break;
    default:
      if (id() == ITEM_ID::ADD_5_MOVES_ITEM) BoardWorld::Get().Add5();
      break;
  }
}

void MatchItem::OnUpdate() {
  Square* home = square();
  if (kinds != COLOR_CHANGING || home == nullptr) return;
  const BoardWorld& level = BoardWorld::Get();
  const int32_t limit = level.ColorLimit();
  std::vector<int32_t> colours;
  for (int32_t c = 0; c < limit; ++c) colours.push_back(c);
  const int32_t old = color;
  while (!colours.empty()) {
    const size_t pick = static_cast<size_t>(rt::Random::Get().Range(0, static_cast<int>(colours.size())));
    // The candidate is written to the piece before the search, which takes no colour argument.
    // With limit 3, if colour 1 makes a line, the list shrinks from 0, 1, 2 to 0, 2.
    color = colours[pick];
    if (baseData) baseData->color = color;
    if (home->FindMatchAround(FindSeparating::NONE, 3).empty()) {
      FadeToColour();
      return;
    }
    colours.erase(colours.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  // Reached when every colour makes a line or the limit is 0; the last trial colour must not stay
  // behind.
  color = old;
  if (baseData) baseData->color = old;
}

// The sprite fades out, shows the new colour, and fades back in.
void MatchItem::FadeToColour() {
  rt::SpriteRenderer* render = itemRender();
  if (render == nullptr) {
    Refresh();
    return;
  }
  tweening = true;
  rt::Sequence change = rt::Tweens::NewSequence();
  change.Append(rt::Tweens::Fade(*render, 0.3f, 0.5f).SetEase(rt::Ease::Linear))
      .AppendCallback([this] {
        Refresh();
        tweening = false;
      })
      .Append(rt::Tweens::Fade(*render, 1.0f, 0.8f).SetEase(rt::Ease::Linear))
      .AppendCallback([this] { tweening = false; });
  change.SetLink(*this);
}

}  // namespace Tessera
