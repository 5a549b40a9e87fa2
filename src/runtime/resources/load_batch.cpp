/*
 * Folds the state of several loads into one count and one fraction, asking the loads afresh on
 * every call so that nothing here goes stale as they complete.
 */
#include "runtime/resources/load_batch.h"

#include "runtime/log/debug.h"

#include <algorithm>
#include <cmath>

namespace rt {

void LoadBatch::Add(std::shared_ptr<const AsyncLoad> load) {
  RT_ASSERT(load != nullptr, "LoadBatch::Add: no load");
  loads_.push_back(std::move(load));
}

size_t LoadBatch::pending() const {
  return static_cast<size_t>(std::count_if(loads_.begin(), loads_.end(), [](const auto& load) {
    return !load->isDone();
  }));
}

float LoadBatch::progress() const {
  if (loads_.empty()) return 1.0f;
  // Loads weigh the same whatever their file size: one done and one at 0.45 give 0.725.
  double sum = 0;
  bool allDone = true;
  for (const auto& load : loads_) {
    sum += load->progress();
    allDone = allDone && load->isDone();
  }
  const float mean = static_cast<float>(sum / static_cast<double>(loads_.size()));
  // Rounding must not show a full bar while something is still loading.
  return allDone ? 1.0f : std::min(mean, std::nextafter(1.0f, 0.0f));
}

}  // namespace rt
