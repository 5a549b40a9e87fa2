// Virus growth, once per turn: the first virus of an id to update makes one attempt for all
// viruses of that id, onto a random uncovered plain piece next to a random one of them.
#include <vector>

#include "board/animation_name.h"
#include "board/board_sound.h"
#include "board/item_factory.h"
#include "board/obstacle.h"
#include "board/square.h"
#include "board/board_world.h"
#include "levels/item_id.h"
#include "runtime/core/random.h"

namespace Tessera {

namespace {

template <typename T>
T TakeRandom(std::vector<T>& list, size_t& index) {
  index = static_cast<size_t>(rt::Random::Get().Range(0, static_cast<int>(list.size())));
  return list[index];
}

bool TakesVirus(const Square& square) {
  const MiddleItem* piece = square.MiddleItem();
  return piece != nullptr && piece->id() == ITEM_ID::MATCH_ITEM && square.CoverItem() == nullptr;
}

}  // namespace

void Obstacle::UpdateVirus() {
  BoardWorld& level = BoardWorld::Get();
  if (!level.GetVirusGrowFlag()) return;
  // A virus that was made or passed over earlier waits one update.
  if (!updateFlag) {
    updateFlag = true;
    return;
  }
  std::vector<Item*> viruses = level.GetAllItemByID(id(), false);
  for (Item* virus : viruses) virus->updateFlag = false;
  updateFlag = true;

  while (!viruses.empty()) {
    size_t virusIndex = 0;
    Item* virus = TakeRandom(viruses, virusIndex);
    std::vector<Square*> neighbours;
    if (Square* home = virus->square()) {
      for (Square* next : {level.GetUpNeighbor(home), level.GetBottomNeighbor(home), level.GetLeftNeighbor(home),
                           level.GetRightNeighbor(home)}) {
        if (next != nullptr) neighbours.push_back(next);
      }
    }
    while (!neighbours.empty()) {
      size_t squareIndex = 0;
      Square* target = TakeRandom(neighbours, squareIndex);
      if (TakesVirus(*target)) {
        if (baseData) baseData->hp = 1;
        Item* grown = ItemFactory::Instance().CreateItem(baseData);
        if (grown == nullptr) return;
        grown->updateFlag = false;
        target->AddItem(grown);
        grown->PlayAnimation(AnimationName::CHANGE_TO_VIRUS);
        PlayBoardSound("Sounds/sound_create_chocolate", 1.0f);
        return;
      }
      neighbours.erase(neighbours.begin() + static_cast<std::ptrdiff_t>(squareIndex));
    }
    viruses.erase(viruses.begin() + static_cast<std::ptrdiff_t>(virusIndex));
  }
}

}  // namespace Tessera
