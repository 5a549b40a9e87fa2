/*
 * Holds a value from 0 to 1, shows it as an image's fill amount and reports it through
 * m_OnValueChanged.
 */
#include "ui/framework/slider.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/game_object.h"
#include "runtime/prefabs/component_registry.h"
#include "runtime/prefabs/field_reader.h"

namespace Bramble::UI {

void Slider::Awake() {
  if (m_FillArea.Get() != nullptr) return;
  if (rt::GameObject* fill = gameObject().Find(FILL_AREA)) m_FillArea = fill->GetComponent<rt::Image>();
}

void Slider::Set(float value) {
  // std::clamp would let NaN through, so it becomes 0 first.
  m_Value = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
  if (rt::Image* fill = m_FillArea.Get()) fill->SetFillAmount(m_Value);
  m_OnValueChanged(m_Value);
}

void Slider::Register(rt::ComponentRegistry& registry) {
  // Reads straight into m_Value, without Set's clamping, fill update or notification.
  registry.Register<Slider>("Slider", [](Slider& slider, rt::FieldReader& in) { in.Read("value", slider.m_Value); });
}

}  // namespace Bramble::UI
