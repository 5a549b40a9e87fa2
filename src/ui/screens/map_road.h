// Where the level map's road runs: one level every line, swinging left and right of the middle in the
// same curve on every scenery panel, so that panels stack into one long picture. The panels are drawn
// by resources/Textures/make_map_textures.py on the same curve: change both together.
#pragma once

#include <cstdint>

namespace Bramble::UI::MapRoad {

inline constexpr float kLine = 110;            // canvas units from one level to the next
inline constexpr int32_t kLevelsPerPanel = 8;  // a scenery panel is eight lines tall
inline constexpr float kPanelHeight = kLine * kLevelsPerPanel;
inline constexpr float kCentreX = 240;         // the middle of an entry, 480 wide
inline constexpr float kSwing = 125;           // how far the road swings from the middle

// The x of the road, inside its entry, at the level of data index `index` (0 = level 1).
float NodeX(int32_t index);

}  // namespace Bramble::UI::MapRoad
