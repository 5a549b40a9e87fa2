// Scoring: the points the squares' hits raise, the goals an item counts for, the stars of the
// score so far, the combo praise at the end of a move, and the sounds of hit items.
#include <algorithm>
#include <any>
#include <limits>
#include <string>

#include "app/app_facade.h"
#include "app/noti_const.h"
#include "board/item.h"
#include "board/square.h"
#include "effects/effect_name.h"
#include "engine/level_manager.h"
#include "engine/level_requests.h"
#include "levels/data.h"
#include "levels/item_id.h"

namespace Tessera {

namespace {

// The five-hit stone, oil and ice sound softer; hit on their own cell, they do not overlap the
// previous play.
bool IsSoftSounding(ITEM_ID id) {
  return id == ITEM_ID::FIVE_STONE || id == ITEM_ID::OIL || id == ITEM_ID::ICE;
}

// The hit sound of the item's catalogue entry, or "" when it has none.
std::string CrashSoundOf(const Item& item) {
  const ItemInfo* entry = Data::FindItemInfo(item.id());
  if (entry == nullptr || entry->soundName.empty()) return {};
  return "Sounds/" + entry->soundName;
}

}  // namespace

int32_t LevelManager::CheckTarget(const BaseItemData& item) const { return data ? data->FindCollectTarget(item) : -1; }

int32_t LevelManager::GetCurrentStarCount() const {
  if (!data || !gameData) return 0;
  const int32_t score = gameData->totalScore;
  if (score >= data->star3) return 3;
  if (score >= data->star2) return 2;
  return score >= data->star1 ? 1 : 0;
}

void LevelManager::ResetGameData() {
  if (!gameData) return;
  if (!m_IsWin && !m_IsLose && gameData->matchCombo >= 3) {
    // Combos of 3, 4, 5 and 6 or more earn the four words.
    const int32_t index = std::min(gameData->matchCombo, 6) - 3;
    LevelRequests::Game().PopPraiseWord(EffectName::COMBO_WROD, index, nullptr);
    LevelRequests::Game().PlaySound(std::string(SOUND_WORD_GOOD) + std::to_string(index + 1), 1.0f, true);
  }
  gameData->matchCombo = 0;
  gameData->currentCombo = 0;
}

void LevelManager::OnSquareInterCruash(Square&, int32_t score, CrashType) { AddScore(score); }

void LevelManager::OnSquareExterCruash(Square&, int32_t score, CrashType) { AddScore(score); }

void LevelManager::AddScore(int32_t score) {
  if (!gameData) return;
  const int64_t total = static_cast<int64_t>(gameData->totalScore) + score;
  gameData->totalScore = static_cast<int32_t>(
      std::clamp<int64_t>(total, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
  AppFacade::Instance().SendMessageCommand(NotiConst::UPDATE_SCORE);
}

void LevelManager::OnItemInterCrash(Item& item) {
  const std::string sound = CrashSoundOf(item);
  if (sound.empty()) return;
  const bool soft = IsSoftSounding(item.id());
  LevelRequests::Game().PlaySound(sound, soft ? 0.5f : 1.0f, !soft);
}

void LevelManager::OnItemExterCrash(Item& item) {
  const std::string sound = CrashSoundOf(item);
  if (sound.empty()) return;
  LevelRequests::Game().PlaySound(sound, IsSoftSounding(item.id()) ? 0.2f : 1.0f, true);
}

}  // namespace Tessera
