/*
 * Computes the road's x from a sine that repeats on every panel.
 */
#include "ui/screens/map_road.h"

#include <cmath>
#include <numbers>

namespace Bramble::UI::MapRoad {

float NodeX(int32_t index) {
  // Adding a panel keeps k non-negative: index -1 gives 7.
  const int32_t k = ((index % kLevelsPerPanel) + kLevelsPerPanel) % kLevelsPerPanel;
  return kCentreX + kSwing * std::sin(2 * std::numbers::pi_v<float> * static_cast<float>(k) / kLevelsPerPanel);
}

}  // namespace Bramble::UI::MapRoad
