// The player's progress across restarts: levels, coins and boosters, launch days, purchase and
// spending counters, the rate prompt, the ad removal and the timed offers' bookkeeping. A static
// class over the preference store (rt::Prefs::Get()); every write goes to the store at once.
// The key texts are in pref_keys.h; the in-memory fields in progress_state.h.
//
// Counters never wrap: sums are clamped to the 32-bit range, and the coin balance to 0 … 2^31 − 1.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "levels/game_enums.h"
#include "progress/hot_sale_types.h"
#include "progress/level_complete_data.h"
#include "runtime/time/clock.h"

namespace Tessera {

class InitScript {
 public:
  InitScript() = delete;

  // --- Start-up and levels ------------------------------------------------------------------------
  // First-launch stock (once per store), then counts the level files "Levels/1", "Levels/2", … up to
  // the first one missing, and loads the highest unlocked level. Run once at start-up, before
  // anything reads the state.
  static void Init();
  // Number of the last level file found by Init; 1 before Init.
  static int32_t GetMaxLevel();
  // The highest unlocked level as stored, at most GetMaxLevel().
  static int32_t GetCurrentLevel();
  // Records a won level: unlocks the next one (telling the native layer) and keeps the best stars
  // and score. A level above GetMaxLevel(), or below 1, records nothing.
  static void LevelComplete(const LevelCompleteData& data);
  // Best stars / score of a level; −1 when never stored.
  static int32_t GetStarCount(int32_t level);
  static int32_t GetScore(int32_t level);
  // True until the first level start.
  static bool CheckFirstPlay();
  static void SetFirstPlay();

  // --- Coins and boosters -------------------------------------------------------------------------
  static int32_t GetCoinsCount();
  // Adds a signed amount; the balance never goes below 0 nor past the largest int.
  static void AddCoinsCount(int32_t coins);
  // Adds to a booster's count (no upper limit here; the purchase path keeps its own). NONE, or a
  // value outside the enumeration, is refused with an error line.
  static void AddProp(PropType type, int32_t count);
  // Coins spent in total (a negative stored value reads as 0).
  static int32_t GetTotalCoinUse();
  // Counts `coin` spent coins, reports the spending and every spending milestone first reached.
  // A negative amount does nothing.
  static void AddTotalCoinUse(int32_t coin);
  static bool GetTotalCoinUseXXX(int32_t coin);
  static void SetTotalCoinUseXXX(int32_t coin, bool flag);

  // --- Purchases and ads --------------------------------------------------------------------------
  static bool GetRemoveAds();
  static void SetRemoveAds(bool flag);
  // Completed purchases (a negative stored value reads as 0).
  static int32_t GetTotalPayTimes();
  // Counts purchases, reports one purchase and every purchase-count milestone first reached.
  // A negative count does nothing.
  static void AddTotalPayTimes(int32_t time);
  static bool GetTotalPayTimesXXX(int32_t time);
  static void SetTotalPayTimesXXX(int32_t time, bool flag);
  // Money paid in total, in store price units (0.99 per cheapest pack).
  static float GetTotalExtenditure();
  // Adds money paid; a value that is not a finite number is refused with an error line.
  static void AddExtenditure(float value);

  // --- Launch and login days ----------------------------------------------------------------------
  // Adds application starts (an amount ≤ 0 does nothing) and reports the launch.
  static void AddLaunchTime(int32_t time);
  static int32_t GetLaunchTime();
  // Whether the application was started on the date (a Util::DateToString text).
  static bool GetLaunchEveryDay(std::string_view date);
  static void SetLauchEveryDay(std::string_view date, bool flag);
  // Adds consecutive days and reports every streak milestone (2 … 15) first reached.
  static void AddContinuousLogin(int32_t times);
  // Starts the streak again at 1.
  static void ResetContinuousLogin();
  static int32_t GetContinuousLogin();
  static bool GetContinuousLoginXXX(int32_t days);
  static void SetContinuousLoginXXX(int32_t days, bool flag);
  // The login-reward streak: advanced on that date; collected on that date; its day (1 = first).
  static bool IsContinueLoginRewardLaunch(const rt::LocalDateTime& date);
  static void SetContinueLoginRewardLaunch(const rt::LocalDateTime& date, bool flag);
  static bool GetContinueLoginRewardGot(const rt::LocalDateTime& date);
  static void SetContinueLoginRewardGot(const rt::LocalDateTime& date, bool flag);
  static int32_t GetContinueLoginRewardDays();
  static void AddContinueLoginRewardDays();
  static void ResetContinueLoginRewardDays();
  // Rewarded videos watched for coins on the date of `dateTime`.
  static int32_t GetTaskVideoWatchTimes(const rt::LocalDateTime& dateTime);
  static void AddTaskVideoWatchTimes(const rt::LocalDateTime& dateTime, int32_t times);

  // --- Level statistics (amounts ≤ 0 do nothing) --------------------------------------------------
  static void AddTotalLevelWinTimeAfter15(int32_t time);
  static int32_t GetTotalLevelWinTimeAfter15();
  static void AddPerLevelWinTime(int32_t level, int32_t time);
  static int32_t GetPerLevelWinTime(int32_t level);
  static void AddPerLevelFailedTime(int32_t level, int32_t time);
  static int32_t GetPerLevelFailedTime(int32_t level);
  // Level-start and level-success milestone flags.
  static bool GetStarLevelXXX(int32_t level);
  static void SetStarLevelXXX(int32_t level, bool flag);
  static bool GetSuccLevelXXX(int32_t level);
  static void SetSuccLevelXXX(int32_t level, bool flag);

  // --- Rate prompt --------------------------------------------------------------------------------
  // True while the player never answered a rate prompt.
  static bool CheckFirstShowRate();
  static void SetFirstShowRate();
  // True while the prompt was not yet offered after winning that level.
  static bool CheckShowRate(int32_t level);
  static void SetShowRate(int32_t level);

  // --- Timed offers -------------------------------------------------------------------------------
  // Whether the package of that type ("gift", "gift2", …) was bought.
  static bool GetNewcomerPackageBuyed(std::string_view type);
  static void SetNewcomerPackageBuyed(std::string_view type, bool flag);
  // Times the offer page was shown under that budget; a negative `times` adds nothing.
  static int32_t GetNewcomerPackageShowTimes(HotSaleShowTimeType type);
  static void AddNewcomerPackageShowTimes(HotSaleShowTimeType type, int32_t times);
  // Earliest next batch of that budget, in clock ticks; 0 when never set or unreadable. A negative
  // value is stored as 0.
  static int64_t GetNewcomerPackageShowTicks(HotSaleShowTimeType type);
  static void SetNewcomerPackageShowTicks(HotSaleShowTimeType type, int64_t ticksLong);
  // Expiry of the running timed offer, in clock ticks; 0 = none (also when unreadable).
  static int64_t GetTimeLimitHotSaleExpire();
  static void SetTimeLimitHotSaleExpire(int64_t ticks);
  // Package type of the running timed offer; "" when none was stored.
  static std::string GetCurrentTimeLimitHotSaletype();
  static void SetCurrentTimeLimitHotSaleType(std::string_view type);
};

}  // namespace Tessera
