// HotSaleHelper: which package is offered, the show budgets, the occasions and the timed offer.
#include <algorithm>
#include <cmath>
#include <string>

#include "progress/app_const.h"
#include "progress/hot_sale_helper.h"
#include "progress/init_script.h"
#include "runtime/core/random.h"
#include "runtime/log/debug.h"
#include "runtime/time/clock.h"

namespace Tessera {
namespace {

// A package the rules name; the catalogue always holds it.
const HotSaleData& Package(std::string_view type) {
  const HotSaleData* package = HotSaleHelper::GetHotSaleData(type);
  // The names passed in are literals in this file, so null means the catalogue no longer matches
  // the rules. A stored name is looked up without this assertion in GetTimeLimitSaleData.
  RT_ASSERT(package != nullptr, "HotSaleHelper: a package the rules name is missing from the catalogue");
  return *package;
}

// Rounds to the nearest tick; 60 minutes gives 3600 times kTicksPerSecond.
int64_t MinutesToTicks(double minutes) {
  return static_cast<int64_t>(std::llround(minutes * 60.0 * static_cast<double>(rt::Clock::kTicksPerSecond)));
}

// The chance that a lost game opens the offer, by the goal count still missing.
float FailedGameChance(int32_t missingGoals) {
  if (missingGoals == 1) return 0.7f;
  if (missingGoals == 2 || missingGoals == 3) return 0.5f;
  if (missingGoals == 4 || missingGoals == 5) return 0.3f;
  if (missingGoals >= 6 && missingGoals <= 9) return 0.1f;
  if (missingGoals > 9) return 0.05f;
  // With nothing missing the chance is 0, which the strict comparison in OnGameFailed cannot pass
  // for a draw of 0 or more.
  return 0;
}

float Draw() { return rt::Random::Get().Value(); }

// The value's name, or its number when it has none.
template <typename Enum>
std::string NameOf(Enum value) {
  const std::string_view name = ToString(value);
  return name.empty() ? std::to_string(static_cast<int32_t>(value)) : std::string(name);
}

bool OnEnterLevelPage() {
  if (!HotSaleHelper::CheckTicksAndTime(HotSaleShowTimeType::ON_ENTER_PAGE)) return false;
  if (AppConst::LevelDebugMode) return true;
  // A draw of 0.3 with 499 coins opens the offer; with 500 coins it does not.
  return Draw() <= 0.3f && InitScript::GetCoinsCount() < 500;
}

// Shares the ON_ENTER_PAGE budget with OnEnterLevelPage, so shows consumed on the level page also
// count against the store.
bool OnEnterStore() {
  if (!HotSaleHelper::CheckTicksAndTime(HotSaleShowTimeType::ON_ENTER_PAGE)) return false;
  if (AppConst::LevelDebugMode) return true;
  return Draw() <= 0.7f && InitScript::GetCoinsCount() < 90;
}

bool OnGameFailed(const HotSaleGameResult& game) {
  if (!HotSaleHelper::CheckTicksAndTime(HotSaleShowTimeType::ON_GAME_FAILED)) return false;
  if (AppConst::LevelDebugMode) return InitScript::GetCurrentLevel() > 2;
  // With two goals missing, the draw must be below 0.5 and the unlocked level at least 16.
  return Draw() < FailedGameChance(game.missingGoals) && InitScript::GetCurrentLevel() > 15;
}

// Only a first win: replaying the level later leaves the unlocked level further on.
bool OnGameWin(const HotSaleGameResult& game) {
  const auto& levels = HotSaleHelper::TimeLimitHotSaleLevels;
  // The win must already be recorded: first winning level 45 unlocks 46, which matches, while a
  // replay with level 60 unlocked does not.
  return std::ranges::find(levels, game.level) != levels.end() && InitScript::GetCurrentLevel() == game.level + 1;
}

}  // namespace

// Between 1.0 and 9.0 spent, two calls can return different packages, so a caller that needs one
// consistent package must keep the result.
const HotSaleData& HotSaleHelper::GetCurrentHotsaleData() {
  const float spent = InitScript::GetTotalExtenditure();
  if (spent < 1.0f) return Package("gift2");
  if (spent < 9.0f) return Package(rt::Random::Get().Range(0, 2) == 0 ? "gift" : "gift3");
  return Package("gift4");
}

bool HotSaleHelper::HasTimeLimitSale() { return rt::Clock::Get().NowTicks() < InitScript::GetTimeLimitHotSaleExpire(); }

// The stored count modulo maxTime gives the position in the batch. With maxTime 2, show 1 needs
// the pause to be over, show 2 is allowed at once and sets the next pause, and a third request is
// denied until 1440 minutes later. The pause is written only on the branch for later shows, so
// this relies on maxTime being at least 2.
bool HotSaleHelper::CheckTicksAndTime(HotSaleShowTimeType type) {
  const HotSaleShowData* budget = GetShowData(type);
  if (budget == nullptr) {
    rt::Debug::LogErrorf("Not found HotSaleShowData:{}!", NameOf(type));
    return false;
  }
  const int64_t now = rt::Clock::Get().NowTicks();
  const int32_t shown = InitScript::GetNewcomerPackageShowTimes(type);
  if (shown % budget->maxTime != 0) {
    InitScript::AddNewcomerPackageShowTimes(type, 1);
    // This show ends the batch: the next one waits for the pause.
    if (InitScript::GetNewcomerPackageShowTimes(type) % budget->maxTime == 0) {
      InitScript::SetNewcomerPackageShowTicks(type, now + MinutesToTicks(budget->showTicks));
    }
    return true;
  }
  if (now < InitScript::GetNewcomerPackageShowTicks(type)) return false;
  InitScript::AddNewcomerPackageShowTimes(type, 1);
  return true;
}

bool HotSaleHelper::canShowHotSalePage(HotSalePopupType type, const HotSaleGameResult& game) {
  // Both refusals come before the switch, so they leave the show budget untouched. A running timed
  // offer also skips the package draw.
  if (HasTimeLimitSale() || InitScript::GetNewcomerPackageBuyed(GetCurrentHotsaleData().type)) return false;
  switch (type) {
    case HotSalePopupType::ON_ENTER_LEVEL_PAGE: return OnEnterLevelPage();
    case HotSalePopupType::ON_ENTER_STORE: return OnEnterStore();
    case HotSalePopupType::ON_GAME_FAILED: return OnGameFailed(game);
    case HotSalePopupType::ON_GAME_WIN: return OnGameWin(game);
    case HotSalePopupType::NONE: break;
  }
  rt::Debug::LogErrorf("Not found PopupAction:{}!", NameOf(type));
  return false;
}

// Stores the package name and expiry together; calling it again replaces the package and restarts
// the full time.
const HotSaleData& HotSaleHelper::StartTimeLimitSale() {
  const HotSaleData& package = Package(InitScript::GetTotalExtenditure() <= 9.99f ? "gift3" : "gift4");
  const double minutes = AppConst::LevelDebugMode ? TIME_LIMIT_SALE_MINUTES_LEVEL_DEBUG : TIME_LIMIT_SALE_MINUTES;
  InitScript::SetCurrentTimeLimitHotSaleType(package.type);
  InitScript::SetTimeLimitHotSaleExpire(rt::Clock::Get().NowTicks() + MinutesToTicks(minutes));
  return package;
}

const HotSaleData& HotSaleHelper::GetTimeLimitSaleData() {
  const std::string stored = InitScript::GetCurrentTimeLimitHotSaletype();
  if (!stored.empty()) {
    // A stored name missing from the catalogue falls back to "gift2" instead of asserting. The
    // expiry is not consulted here.
    if (const HotSaleData* package = GetHotSaleData(stored)) return *package;
  }
  return Package("gift2");
}

}  // namespace Tessera
