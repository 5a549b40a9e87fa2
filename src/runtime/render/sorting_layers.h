// The named sorting layers of a run, back to front. "Default" always exists; renderers on a name that
// was never defined draw on "Default".
#pragma once

#include "runtime/core/app.h"

#include <string>
#include <string_view>
#include <vector>

namespace rt {

class SortingLayers : public Service {
 public:
  SortingLayers() : names_{"Default"} {}

  // The current App's layers.
  static SortingLayers& Get() { return App::Current().Get<SortingLayers>(); }

  // Replaces the layers, back to front; "Default" is added at the back when missing.
  void Define(std::vector<std::string> backToFront);
  // Position of a layer, 0 at the back; unknown names give the position of "Default".
  int IndexOf(std::string_view name) const;
  const std::vector<std::string>& names() const { return names_; }

 private:
  std::vector<std::string> names_;
};

// The position of a layer in the current App's layers; 0 without an App.
int SortingLayerIndex(std::string_view name);

}  // namespace rt
