// InitScript: first launch, the level count, won levels and the first-play and rate-prompt flags.
#include <algorithm>
#include <limits>

#include "levels/level_loader.h"
#include "progress/app_const.h"
#include "progress/init_script.h"
#include "progress/pref_keys.h"
#include "progress/progress_platform.h"
#include "progress/progress_state.h"
#include "progress/saturating.h"
#include "progress/stored_values.h"
#include "runtime/log/debug.h"
#include "runtime/resources/resources.h"

namespace Tessera {
namespace {

using Stored::Store;

// One transaction, so a start killed half-way never leaves a flagged first launch without its
// starting stock. The flag is written last for the same reason.
void GrantFirstLaunch() {
  // The debug switch of AppConst decides which starting stock is granted.
  const StartingStock stock = FirstLaunchStock(AppConst::LevelDebugMode);
  rt::PlayerPrefs& prefs = Store();
  const bool stored = prefs.RunInTransaction([&prefs, &stock] {
    // The && chain stops at the first write that fails and returns false, which fails the
    // transaction. FIRST_LAUNCH then stays absent, and that is what makes the next start try
    // again.
    return prefs.SetInt(PrefKeys::CURRENT_LEVEL, 1) && prefs.SetInt(PrefKeys::COINS, stock.coins) &&
           prefs.SetInt(PrefKeys::PropCount(PropType::HAMMER), stock.hammers) &&
           prefs.SetInt(PrefKeys::PropCount(PropType::CROSS), stock.crosses) &&
           prefs.SetInt(PrefKeys::PropCount(PropType::COLORFUL), stock.colorfuls) &&
           prefs.SetInt(PrefKeys::FIRST_LAUNCH, 1);
  });
  if (!stored) rt::Debug::LogError("InitScript: the first launch could not be stored; it is tried again next start");
}

// Level files must be numbered from 1 without gaps: the count stops at the first one missing.
int32_t CountLevelFiles() {
  int32_t found = 0;
  // The bound is tested first, so found + 1 cannot overflow. With files 1, 2 and 4 present the
  // count is 2, and without a file 1 it is 0.
  while (found < std::numeric_limits<int32_t>::max() &&
         rt::Resources::Resolve(LevelResourcePath(found + 1), rt::ResourceKind::Text)) {
    ++found;
  }
  return found;
}

}  // namespace

void InitScript::Init() {
  // The default of -1 stands for a missing key, so the stock is granted just once; the stored flag
  // is 1. This must come before CURRENT_LEVEL is loaded below.
  if (Store().GetInt(PrefKeys::FIRST_LAUNCH, -1) < 0) GrantFirstLaunch();
  ProgressState& state = GetProgressState();
  // Counted afresh at each Init, so the limit follows the level files in the build and the stored
  // MAX_LEVEL is overwritten, not trusted.
  state.maxLevel = CountLevelFiles();
  Store().SetInt(PrefKeys::MAX_LEVEL, state.maxLevel);
  state.currentLevel = Store().GetInt(PrefKeys::CURRENT_LEVEL, 1);
}

int32_t InitScript::GetMaxLevel() { return GetProgressState().maxLevel; }

int32_t InitScript::GetCurrentLevel() {
  // The stored level can be one past the last file, because winning the last level still unlocks
  // the next number. With 50 files and 51 stored this returns 50; if more files are added later,
  // 51 is already unlocked.
  return std::min(Store().GetInt(PrefKeys::CURRENT_LEVEL, 1), GetProgressState().maxLevel);
}

void InitScript::LevelComplete(const LevelCompleteData& data) {
  ProgressState& state = GetProgressState();
  if (data.level > state.maxLevel) return;
  if (data.level < 1) {
    rt::Debug::LogErrorf("InitScript: LevelComplete of level {} ignored: levels start at 1", data.level);
    return;
  }
  // Only a win at or above the highest unlocked level moves progress on; replaying an older level
  // skips to the best-result update below. Winning level 7 while 7 is the highest stores 8 and
  // submits 8, not 7.
  if (data.level >= state.currentLevel) {
    state.currentLevel = SaturatingAdd(data.level, 1);
    Store().SetInt(PrefKeys::CURRENT_LEVEL, state.currentLevel);
    // Writing 0 makes the newly unlocked level differ from one without a record, for which
    // GetStarCount and GetScore return -1.
    Store().SetInt(PrefKeys::WithNumber(PrefKeys::START_COUNT, state.currentLevel), 0);
    Store().SetInt(PrefKeys::WithNumber(PrefKeys::SCORE, state.currentLevel), 0);
    ProgressPlatform::Get().SubmitHighestLevel(state.currentLevel);
  }
  const std::string starsKey = PrefKeys::WithNumber(PrefKeys::START_COUNT, data.level);
  const std::string scoreKey = PrefKeys::WithNumber(PrefKeys::SCORE, data.level);
  // Stars and score are compared separately, so the stored pair may come from two different wins.
  // A replay with 2 stars and a higher score keeps an earlier 3 stars and raises the score alone.
  if (data.starCount > Store().GetInt(starsKey, 0)) Store().SetInt(starsKey, data.starCount);
  if (data.score > Store().GetInt(scoreKey, 0)) Store().SetInt(scoreKey, data.score);
}

int32_t InitScript::GetStarCount(int32_t level) {
  return Store().GetInt(PrefKeys::WithNumber(PrefKeys::START_COUNT, level), -1);
}

int32_t InitScript::GetScore(int32_t level) { return Store().GetInt(PrefKeys::WithNumber(PrefKeys::SCORE, level), -1); }

bool InitScript::CheckFirstPlay() { return !Stored::IsNonZero(PrefKeys::FIRST_PLAY); }

void InitScript::SetFirstPlay() { Store().SetInt(PrefKeys::FIRST_PLAY, 1); }

bool InitScript::CheckFirstShowRate() { return !Stored::IsNonZero(PrefKeys::FIRST_SHOW_RATE); }

void InitScript::SetFirstShowRate() { Store().SetInt(PrefKeys::FIRST_SHOW_RATE, 1); }

bool InitScript::CheckShowRate(int32_t level) {
  // Asked per level, with a key of its own; CheckFirstShowRate reads a separate flag, and setting
  // one does not change the other.
  return !Stored::IsNonZero(PrefKeys::WithNumber(PrefKeys::SHOW_RATE, level));
}

void InitScript::SetShowRate(int32_t level) { Store().SetInt(PrefKeys::WithNumber(PrefKeys::SHOW_RATE, level), 1); }

}  // namespace Tessera
