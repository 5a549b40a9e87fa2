// Draws the desktop stand-in of the native layer (SimNativeBridge) over every page: the sheet on
// screen with its text, the video's countdown, Buy and Cancel for a purchase, and the test banner.
// It also runs the sheets' clock in real time, so a video ends and a placeholder closes by itself.
// While a sheet shows, it catches every touch, as a phone's own screens do.
#pragma once

#include <string_view>

#include "runtime/core/component.h"
#include "runtime/core/object.h"

namespace rt {
class GameObject;
class Text;
}  // namespace rt

namespace Tessera {
class SimNativeBridge;
}

namespace Bramble::UI {

class SimNativeView final : public rt::ComponentOf<SimNativeView> {
 public:
  static constexpr std::string_view TEMPLATE = "UI/Native/SimNative";

  // Builds the view above the UI root's layers of the current scene, for `bridge`, which must
  // outlive the scene. Null (logged) when the template is missing.
  static SimNativeView* Attach(Tessera::SimNativeBridge& bridge);

 protected:
  void Update() override;

 private:
  void Bind(rt::GameObject& view);
  void Show();

  Tessera::SimNativeBridge* bridge_ = nullptr;
  rt::Ref<rt::GameObject> banner_;
  rt::Ref<rt::GameObject> blocker_;
  rt::Ref<rt::GameObject> countdownObject_;
  rt::Ref<rt::GameObject> buttons_;
  rt::Ref<rt::Text> note_;
  rt::Ref<rt::Text> title_;
  rt::Ref<rt::Text> text_;
  rt::Ref<rt::Text> countdown_;
};

}  // namespace Bramble::UI
