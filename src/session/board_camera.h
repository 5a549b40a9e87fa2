// Keeps the board in view on the main camera: a 9 × 9 board (the largest a level has) with its
// outline fits in the band between the HUD's score board (150 canvas units at the top) and its
// banner (raised to 220 units above the bottom while an ad banner may show below it), centred in
// that band. The HUD scales by the screen's height, so the same world height is shown on every
// screen; a screen too narrow for the board's width shows more, so that the width still fits.
#pragma once

#include "runtime/core/component.h"
#include "runtime/core/math.h"

namespace Tessera {

class BoardCamera final : public rt::ComponentOf<BoardCamera> {
 public:
  // World units: nine cells of 0.512 and the outline's quarter cell on each side.
  static constexpr float BOARD_EXTENT = 9.5f * 0.512f;
  // The least width shown: the board and a small margin on each side.
  static constexpr float MIN_VIEW_WIDTH = BOARD_EXTENT + 0.3f;
  // The band, as fractions of the screen height from the bottom, less a margin of 5 canvas units
  // at each end.
  static constexpr float BAND_BOTTOM = 225.0f / 800.0f;
  static constexpr float BAND_TOP = 645.0f / 800.0f;
  // Where the board's centre lies in the world while ads may show (the engine puts every board
  // there; without ads it sits a little lower, still inside the band).
  static constexpr rt::Vec2 BOARD_CENTRE{0.0f, 0.42f};

  // The camera's half height for a screen of that size (pixels).
  static float OrthographicSizeFor(rt::Vec2 screenSize);
  // Sets the camera's size and position for the screen of the App's input.
  void Fit();

 protected:
  void Awake() override { Fit(); }
  // Refits only when the screen changed, so that a shake of the camera is not undone the next frame.
  void LateUpdate() override;

 private:
  rt::Vec2 fittedScreen_{};
};

}  // namespace Tessera
