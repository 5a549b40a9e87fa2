// The first scene's layout, which the program builds before it starts up: the UI root with the home
// screen's "Loading"/"bg" between the normal pages and the fixed and popup layers, the main camera over
// the board (kept on the board, shaking on big blasts), the "Game" object with the effects, booster and
// tutorial managers, the match engine and the move finder, and last the object carrying Main, whose
// creation starts the program up.
#pragma once

#include <string_view>

namespace rt {
class Camera;
}

namespace Tessera {

class CameraShake;

struct FirstScene {
  static constexpr std::string_view GAME_OBJECT = "Game";
  static constexpr std::string_view MAIN_CAMERA = "Main Camera";
  static constexpr std::string_view MAIN_OBJECT = "Main";
  // The home screen's template: a root "Loading" with its view "bg".
  static constexpr std::string_view LOGIN_TEMPLATE = "UI/Page/LoginPage";

  // Builds the layout in the current App's scene and adds Main last.
  static void Build();

  // The main camera and its shake; null once they are gone.
  static rt::Camera* MainCamera();
  static CameraShake* CameraShakeOf();
};

}  // namespace Tessera
