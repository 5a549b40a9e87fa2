/*
 * Keeps one integer per order id in the preference store: 1 means credited, and a missing key
 * reads as 0, not credited.
 */
#include "progress/fulfilled_orders.h"

#include "progress/pref_keys.h"
#include "progress/stored_values.h"

namespace Tessera::FulfilledOrders {

bool Contains(std::string_view orderId) {
  return Stored::Store().GetInt(PrefKeys::WithText(PrefKeys::FULFILLED_ORDER, orderId), 0) == 1;
}

bool Remember(std::string_view orderId) {
  return Stored::Store().SetInt(PrefKeys::WithText(PrefKeys::FULFILLED_ORDER, orderId), 1);
}

}  // namespace Tessera::FulfilledOrders
