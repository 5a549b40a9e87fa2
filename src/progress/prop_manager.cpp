/*
 * Keeps the booster stock in the preference store and the current selection in the game screen's
 * component. Buying and spending are static and work on the store alone, so they need no instance;
 * selecting needs one, because it moves the main camera's depth. Spending and selecting announce
 * themselves through AppFacade, while buying and spending also inform the native layer through
 * ProgressPlatform.
 */
#include "progress/prop_manager.h"

#include "app/app_facade.h"
#include "app/noti_const.h"
#include "app/world_instance.h"
#include "progress/consume_data.h"
#include "progress/init_script.h"
#include "progress/pref_keys.h"
#include "progress/progress_platform.h"
#include "runtime/log/debug.h"
#include "runtime/prefs/prefs_store.h"

namespace Tessera {
namespace {

constexpr float kSelectedCameraDepth = 100;
constexpr float kIdleCameraDepth = -1;

bool IsBooster(PropType type) {
  return type == PropType::HAMMER || type == PropType::CROSS || type == PropType::COLORFUL;
}

}  // namespace

PropManager* PropManager::Instance() { return WorldInstance<PropManager>::Find(); }

void PropManager::Awake() {
  type_ = PropType::NONE;
  mainCamera_ = rt::Camera::main();
  WorldInstance<PropManager>::Install(*this);
}

void PropManager::OnDestroy() {
  WorldInstance<PropManager>::Uninstall(*this);
}

int32_t PropManager::GetPropCount(PropType type) {
  if (!IsBooster(type)) return 0;
  return rt::Prefs::Get().GetInt(PrefKeys::PropCount(type), 0);
}

int32_t PropManager::GetPrice(PropType type) {
  // The check comes before the index, so a value outside the enumeration never reaches the
  // four-entry table.
  return IsBooster(type) ? PropPrice[static_cast<size_t>(type)] : 0;
}

int32_t PropManager::BuyThreeProp(PropType type) {
  if (!IsBooster(type)) {
    rt::Debug::LogErrorf("PropManager: BuyThreeProp of {} refused: not a booster", static_cast<int32_t>(type));
    return BUY_REFUSED;
  }
  const int32_t cost = 3 * GetPrice(type);
  const int32_t coins = InitScript::GetCoinsCount();
  // Coins are checked before the stock limit: a player short of coins gets this answer even with a
  // full stock. Three hammers cost 3 * 60 = 180, so 179 coins are too few.
  if (coins < cost) return BUY_NOT_ENOUGH_COINS;
  const int32_t count = GetPropCount(type);
  // Holding 96 still allows a purchase (99); holding 97 does not (100). The sum is 64-bit so that
  // a huge stored count cannot overflow.
  if (static_cast<int64_t>(count) + 3 > MAX_PROP_COUNT) return BUY_REFUSED;

  // Boosters, coins and the coins-spent counter change together or not at all, even if the game
  // dies in between.
  rt::PlayerPrefs& prefs = rt::Prefs::Get();
  const bool stored = prefs.RunInTransaction([&] {
    if (!prefs.SetInt(PrefKeys::PropCount(type), count + 3)) return false;
    // A write that fails in these fails the whole transaction.
    InitScript::AddCoinsCount(-cost);
    InitScript::AddTotalCoinUse(cost);
    return true;
  });
  if (!stored) return BUY_REFUSED;
  // Sent only after the transaction has succeeded, so the native layer never hears of a purchase
  // that was not stored.
  ProgressPlatform::Get().SendBuyProp(ConsumeData(std::string(ToString(type)), cost, 3));
  return BUY_DONE;
}

bool PropManager::SpendProp(PropType type) {
  const int32_t count = GetPropCount(type);
  // Also stops a negative stored count from being lowered further.
  if (count <= 0) return false;
  rt::Prefs::Get().SetInt(PrefKeys::PropCount(type), count - 1);
  AppFacade::Instance().SendMessageCommand(NotiConst::PROP_COUNT_CHANGE);
  ProgressPlatform::Get().SendUseProp(ConsumeData(std::string(ToString(type)), GetPrice(type), 1));
  return true;
}

void PropManager::SetUsingProp(PropType type) {
  if (rt::Camera* camera = mainCamera_.Get()) {
    camera->depth = type != PropType::NONE ? kSelectedCameraDepth : kIdleCameraDepth;
  }
  // Set before the message goes out, so a receiver that asks Type() gets the new selection. A
  // missing camera skips only the depth change.
  type_ = type;
  AppFacade::Instance().SendMessageCommand(NotiConst::PROP_USING_STATE_CHANGE, type);
}

}  // namespace Tessera
