/*
 * Joins prefixes and values into the exact texts under which progress is stored.
 */
#include "progress/pref_keys.h"

#include <fmt/format.h>

namespace Tessera::PrefKeys {

std::string WithNumber(std::string_view prefix, int32_t number) { return fmt::format("{}{}", prefix, number); }

std::string WithText(std::string_view prefix, std::string_view text) { return fmt::format("{}{}", prefix, text); }

std::string PropCount(PropType type) {
  // NONE is turned away before its name is looked up. The empty-name test below keeps an unknown
  // value from producing the bare key "count".
  if (type == PropType::NONE) return "";
  const std::string_view name = ToString(type);
  return name.empty() ? std::string() : WithText(name, "count");
}

std::string BracketedWithDate(std::string_view prefix, std::string_view date) {
  return fmt::format("[{}][{}]", prefix, date);
}

std::string Bracketed(std::string_view prefix) { return fmt::format("[{}]", prefix); }

std::string WithOccasion(std::string_view prefix, HotSaleShowTimeType type) {
  return WithText(prefix, ToString(type));
}

}  // namespace Tessera::PrefKeys
