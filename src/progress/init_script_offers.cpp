// InitScript: the timed offers' bookkeeping: bought packages, shows per budget, batch times and the
// running timed offer.
#include "progress/init_script.h"
#include "progress/pref_keys.h"
#include "progress/stored_values.h"

namespace Tessera {
namespace {

// The type's name ends the key, so each show budget has its own count and its own next-show time.
std::string ShowTimesKey(HotSaleShowTimeType type) {
  return PrefKeys::WithOccasion(PrefKeys::TOTAL_NEWCOMER_PACKAGE_SHOW_TIMES, type);
}

}  // namespace

bool InitScript::GetNewcomerPackageBuyed(std::string_view type) {
  // The offer type goes into the key exactly as passed, so reader and writer must spell it the
  // same way.
  return Stored::IsOne(PrefKeys::WithText(PrefKeys::NEWCOMER_PACKAGE_BUYED, type));
}

void InitScript::SetNewcomerPackageBuyed(std::string_view type, bool flag) {
  Stored::SetFlag(PrefKeys::WithText(PrefKeys::NEWCOMER_PACKAGE_BUYED, type), flag);
}

int32_t InitScript::GetNewcomerPackageShowTimes(HotSaleShowTimeType type) {
  return Stored::Store().GetInt(ShowTimesKey(type), 0);
}

void InitScript::AddNewcomerPackageShowTimes(HotSaleShowTimeType type, int32_t times) {
  // A negative number of shows is turned into 0, so this call cannot give shows back to a budget.
  Stored::AddSaturating(ShowTimesKey(type), times < 0 ? 0 : times);
}

int64_t InitScript::GetNewcomerPackageShowTicks(HotSaleShowTimeType type) {
  return Stored::GetTicks(PrefKeys::WithOccasion(PrefKeys::NEXT_NEWCOMER_PACKAGE_SHOW_TICKS, type));
}

void InitScript::SetNewcomerPackageShowTicks(HotSaleShowTimeType type, int64_t ticksLong) {
  // Negative ticks become 0 before they are stored, so -5 is kept as 0.
  Stored::SetTicks(PrefKeys::WithOccasion(PrefKeys::NEXT_NEWCOMER_PACKAGE_SHOW_TICKS, type),
                   ticksLong < 0 ? 0 : ticksLong);
}

int64_t InitScript::GetTimeLimitHotSaleExpire() { return Stored::GetTicks(PrefKeys::TIME_LIMIT_HOTSALE_EXPIRE_TICKS); }

void InitScript::SetTimeLimitHotSaleExpire(int64_t ticks) {
  // Handed on as given, without the lower bound of the show ticks above. The expiry and the
  // offer's type are separate keys written by separate calls, so a caller that starts an offer has
  // to set both.
  Stored::SetTicks(PrefKeys::TIME_LIMIT_HOTSALE_EXPIRE_TICKS, ticks);
}

std::string InitScript::GetCurrentTimeLimitHotSaletype() {
  return Stored::Store().GetString(PrefKeys::CURRENT_TIME_LIMIT_HOTSALE_TYPE, "");
}

void InitScript::SetCurrentTimeLimitHotSaleType(std::string_view type) {
  Stored::Store().SetString(PrefKeys::CURRENT_TIME_LIMIT_HOTSALE_TYPE, type);
}

}  // namespace Tessera
