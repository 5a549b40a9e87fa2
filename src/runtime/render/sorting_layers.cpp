/*
 * Turns layer names into positions for sorting; names_ holds "Default" from construction on, so
 * the fallback lookup in IndexOf succeeds.
 */
#include "runtime/render/sorting_layers.h"

#include <algorithm>
#include <utility>

namespace rt {

void SortingLayers::Define(std::vector<std::string> backToFront) {
  // Defining {"Back", "Front"} gives Default 0, Back 1, Front 2; a list that already names
  // "Default" keeps its order.
  if (std::find(backToFront.begin(), backToFront.end(), "Default") == backToFront.end()) {
    backToFront.insert(backToFront.begin(), "Default");
  }
  names_ = std::move(backToFront);
}

int SortingLayers::IndexOf(std::string_view name) const {
  auto it = std::find(names_.begin(), names_.end(), name);
  if (it == names_.end()) it = std::find(names_.begin(), names_.end(), "Default");
  return static_cast<int>(it - names_.begin());
}

int SortingLayerIndex(std::string_view name) {
  App* app = App::TryCurrent();
  return app != nullptr ? app->Get<SortingLayers>().IndexOf(name) : 0;
}

}  // namespace rt
