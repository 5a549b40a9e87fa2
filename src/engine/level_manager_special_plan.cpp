// The board-wide check after a fall: every group of three or more goes, and the shapes of the
// runs decide which specials take their place. Horizontal runs are planned first, so a run that
// crosses another makes one bomb where they meet; the vertical runs only plan what no horizontal
// run has touched.
#include <algorithm>
#include <memory>

#include "board/animation_name.h"
#include "board/gen_info.h"
#include "board/item.h"
#include "board/item_factory.h"
#include "board/middle_item.h"
#include "board/square.h"
#include "engine/level_manager.h"
#include "levels/item_id.h"

namespace Tessera {

namespace {

int32_t ColourOn(const Square& square) {
  const MiddleItem* piece = square.MiddleItem();
  return piece != nullptr ? piece->color : 0;
}

GenInfo Plan(Square& target, ITEM_ID id, int32_t colour) {
  return GenInfo{&target, std::make_shared<BaseItemData>(id, colour, 1)};
}

// Five or more in one run make a colourful piece.
constexpr size_t LONG_RUN = 5;

// The specials the groups on the board make, before any of them is destroyed.
std::vector<GenInfo> PlanSpecials(LevelManager& level) {
  std::vector<GenInfo> plan;
  for (const std::vector<Square*>& run : level.GetMatch(FindSeparating::HORIZONTAL, 3)) {
    Square& first = *run.front();
    if (run.size() >= LONG_RUN) {
      plan.push_back(Plan(first, ITEM_ID::COLORFUL_ITEM, 0));
      continue;
    }
    // From the left, the first square a vertical run of three or more crosses gets the piece.
    auto crossing = std::find_if(run.begin(), run.end(), [](Square* square) {
      return square->FindMatchAround(FindSeparating::VERTICAL, 3).size() >= 3;
    });
    if (crossing != run.end()) {
      Square& meeting = **crossing;
      const size_t vertical = meeting.FindMatchAround(FindSeparating::VERTICAL, 3).size();
      const ITEM_ID id = vertical >= LONG_RUN ? ITEM_ID::COLORFUL_ITEM : ITEM_ID::BOMB_ITEM;
      plan.push_back(Plan(meeting, id, ColourOn(meeting)));
    } else if (run.size() == 4) {
      plan.push_back(Plan(first, ITEM_ID::COL_ITEM, ColourOn(first)));
    }
  }
  for (const std::vector<Square*>& run : level.GetMatch(FindSeparating::VERTICAL, 3)) {
    const bool crossed = std::any_of(run.begin(), run.end(), [](Square* square) {
      return square->FindMatchAround(FindSeparating::HORIZONTAL, 3).size() >= 3;
    });
    if (crossed) continue;
    Square& first = *run.front();
    if (run.size() >= LONG_RUN) {
      plan.push_back(Plan(first, ITEM_ID::COLORFUL_ITEM, 0));
    } else if (run.size() == 4) {
      plan.push_back(Plan(first, ITEM_ID::ROW_ITEM, ColourOn(first)));
    }
  }
  return plan;
}

}  // namespace

bool LevelManager::DoGlobalMatch() {
  const std::vector<std::vector<Square*>> groups = GetMatch(FindSeparating::NONE, 3);
  const std::vector<GenInfo> plan = PlanSpecials(*this);
  for (const std::vector<Square*>& group : groups) {
    if (gameData && gameData->currentCombo < INT32_MAX) ++gameData->currentCombo;
    DestroyByMatchItems(group);
  }
  for (const GenInfo& info : plan) {
    Square* target = info.target.Get();
    if (target == nullptr) continue;
    Item* special = ItemFactory::Instance().CreateItem(info.data);
    if (special == nullptr) continue;
    target->AddItem(special);
    special->PlayAnimation(AnimationName::CHANGE_TO_STRIPE);
  }
  return !groups.empty();
}

}  // namespace Tessera
