// The store's order ids whose purchase was credited. Stores deliver a purchase again (after a
// restart, a lost acknowledgement), and a purchase must be credited once however often it comes.
#pragma once

#include <cstddef>
#include <string_view>

namespace Tessera::FulfilledOrders {

// Longer ids are not a store's: they are refused rather than kept as keys.
inline constexpr size_t kLongestOrderId = 256;

bool Contains(std::string_view orderId);
// Remembers the order as credited; false when it could not be stored (inside a transaction,
// that undoes the credit too).
bool Remember(std::string_view orderId);

}  // namespace Tessera::FulfilledOrders
