// Several loads watched as one, for a loading bar over a list of assets.
#pragma once

#include "runtime/resources/load_request.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace rt {

class LoadBatch {
 public:
  void Add(std::shared_ptr<const AsyncLoad> load);

  size_t total() const { return loads_.size(); }
  // Loads not done yet.
  size_t pending() const;
  bool isDone() const { return pending() == 0; }
  // The mean progress of the loads, 0–1; 1 for an empty batch. Below 1 while any load is pending.
  float progress() const;

 private:
  std::vector<std::shared_ptr<const AsyncLoad>> loads_;
};

}  // namespace rt
