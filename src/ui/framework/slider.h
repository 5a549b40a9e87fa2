// A value bar drawn as an image's fill amount (the home screen's loading bar). The fill image is the
// child "FillArea" of the bar's object unless set otherwise; templates name the component "Slider".
#pragma once

#include <string_view>

#include "app/event_slot.h"
#include "runtime/core/component.h"
#include "runtime/core/object.h"
#include "runtime/ui/image.h"

namespace rt {
class ComponentRegistry;
}

namespace Bramble::UI {

using SliderEvent = MulticastEvent<float>;

class Slider final : public rt::ComponentOf<Slider> {
 public:
  static constexpr std::string_view FILL_AREA = "FillArea";

  Slider() = default;
  // A copy starts with no listeners and finds its own fill image.
  Slider(const Slider& other) : ComponentOf(other), m_Value(other.m_Value) {}

  rt::Ref<rt::Image> m_FillArea;

  float value() const { return m_Value; }
  // Clamps to [0, 1] (a value that is not a number counts as 0), stores it, fills the image that far
  // and reports the stored value.
  void Set(float value);
  SliderEvent& onValueChanged() { return m_OnValueChanged; }

  // Makes "Slider" known to templates.
  static void Register(rt::ComponentRegistry& registry);

 protected:
  void Awake() override;

 private:
  float m_Value = 0;
  SliderEvent m_OnValueChanged;
};

}  // namespace Bramble::UI
