/*
 * Fits an orthographic camera to the board by taking the larger of two half heights, one set by
 * the band and one by the least width, then moving the camera so that the board sits mid-band.
 */
#include "session/board_camera.h"

#include <algorithm>

#include "runtime/core/game_object.h"
#include "runtime/input/input.h"
#include "runtime/render/camera.h"

namespace Tessera {

float BoardCamera::OrthographicSizeFor(rt::Vec2 screenSize) {
  const float byHeight = BOARD_EXTENT / (BAND_TOP - BAND_BOTTOM) / 2.0f;
  if (screenSize.x <= 0 || screenSize.y <= 0) return byHeight;
  const float aspect = screenSize.x / screenSize.y;
  // At 1080 × 1920 the band decides (4.63 against 4.59); at 1080 × 2400 the width does (5.74).
  return std::max(byHeight, MIN_VIEW_WIDTH / 2.0f / aspect);
}

void BoardCamera::LateUpdate() {
  const rt::Vec2 screen = rt::Input::Current().screenSize();
  if (screen.x != fittedScreen_.x || screen.y != fittedScreen_.y) Fit();
}

void BoardCamera::Fit() {
  rt::Camera* camera = gameObject().GetComponent<rt::Camera>();
  if (camera == nullptr) return;
  // Recorded after the camera is found, so a missing camera is tried again in the next LateUpdate.
  fittedScreen_ = rt::Input::Current().screenSize();
  const float size = OrthographicSizeFor(fittedScreen_);
  camera->orthographicSize = size;
  // The band's middle lies above the screen's: the camera looks that far below the board.
  const float above = ((BAND_BOTTOM + BAND_TOP) / 2.0f - 0.5f) * 2.0f * size;
  const rt::Vec3 at = gameObject().transform().localPosition();
  // With size 4.63, above is 0.405, so y becomes 0.42 - 0.405 = 0.015; z is kept.
  gameObject().transform().SetLocalPosition({BOARD_CENTRE.x, BOARD_CENTRE.y - above, at.z});
}

}  // namespace Tessera
