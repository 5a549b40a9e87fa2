// Store product ids: the product names of SKUID behind the application identifier.
#pragma once

#include <string>
#include <string_view>

namespace Tessera {

// The id a purchase request sends for a product name: the application identifier of the settings
// up to and including its last "." followed by the name; the bare name when it has no ".".
std::string ProductIdFor(std::string_view productName);
// The product name of a store id: the text after its last "." (all of it when there is none).
std::string_view ProductNameOf(std::string_view productId);
// `text` with every occurrence of `part` removed, scanning once from the left; an empty `part`
// removes nothing.
std::string RemoveEvery(std::string_view text, std::string_view part);

}  // namespace Tessera
