// The four borders of a cell, numbered as level files write an edge item's "direction".
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace Tessera {

enum class Border : int32_t {
  TOP = 0,
  BOTTOM = 1,
  LEFT = 2,
  RIGHT = 3,
};

inline constexpr std::array<Border, 4> kBorders = {Border::TOP, Border::BOTTOM, Border::LEFT, Border::RIGHT};

constexpr int32_t ToInt(Border border) { return static_cast<int32_t>(border); }

// The border a stored direction names; none for a number outside 0-3.
constexpr std::optional<Border> BorderFromInt(int32_t direction) {
  if (direction < ToInt(Border::TOP) || direction > ToInt(Border::RIGHT)) return std::nullopt;
  return static_cast<Border>(direction);
}

// Logs and traces print a border as its stored number.
constexpr int32_t format_as(Border border) { return ToInt(border); }

}  // namespace Tessera
