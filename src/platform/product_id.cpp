/*
 * Builds store ids from product names, takes the name back out of an id and cuts marker text from
 * strings, reading the identifier from the settings on each call.
 */
#include "platform/product_id.h"

#include "platform/platform_settings.h"

namespace Tessera {

std::string ProductIdFor(std::string_view productName) {
  const std::string& identifier = PlatformSettings::Get().applicationIdentifier;
  const size_t lastDot = identifier.rfind('.');
  // The dot is kept, so "com.example.game" with "coin100" gives "com.example.coin100".
  std::string id = lastDot == std::string::npos ? std::string() : identifier.substr(0, lastDot + 1);
  id += productName;
  return id;
}

std::string_view ProductNameOf(std::string_view productId) {
  const size_t lastDot = productId.rfind('.');
  return lastDot == std::string_view::npos ? productId : productId.substr(lastDot + 1);
}

std::string RemoveEvery(std::string_view text, std::string_view part) {
  // An empty part would match without moving from forward, and the loop below would never end.
  if (part.empty()) return std::string(text);
  std::string rest;
  size_t from = 0;
  for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, from)) {
    rest += text.substr(from, at - from);
    from = at + part.size();
  }
  rest += text.substr(from);
  return rest;
}

}  // namespace Tessera
