// Where content sits inside a rectangle: text inside its label, cells inside a grid.
#pragma once

#include "runtime/core/math.h"

namespace rt {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// The anchor as fractions from the left (x) and from the top (y): UpperLeft (0, 0), LowerRight (1, 1).
constexpr Vec2 AlignmentFromTopLeft(TextAnchor anchor) {
  const int index = static_cast<int>(anchor);
  return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

}  // namespace rt
