// One lightning line of the colourful piece: after its delay the line grows from its start to its end
// by one way point per frame (way points 0.4 world units apart with the default speed, so about 24
// units a second at 60 frames a second), then shows its end effect at the end point. Lines are
// pooled: start and end change only while the line is not running, and a line that is put away
// (deactivated) stops.
#pragma once

#include <functional>
#include <vector>

#include "effects/line_renderer.h"
#include "runtime/core/component.h"
#include "runtime/core/game_object.h"
#include "runtime/core/math.h"
#include "runtime/core/object.h"

namespace Tessera {

class LineFlashMove : public rt::ComponentOf<LineFlashMove> {
 public:
  // Way points lie BASE_LENGTH × Speed world units apart.
  static constexpr float BASE_LENGTH = 10;
  static constexpr int LINE_ORDER = 50;  // the line's drawing order

  float Speed = 0.04f;
  std::function<void()> onStart;     // once, when the line starts to grow
  std::function<void()> onFinished;  // when the end point has been drawn
  rt::Ref<rt::GameObject> effect;    // activated at the end point on arrival

  rt::Vec2 StarPos() const { return m_StartPos; }
  rt::Vec2 EndPos() const { return m_EndPos; }
  // Ignored while the line runs.
  void SetStarPos(rt::Vec2 position);
  void SetEndPos(rt::Vec2 position);
  bool Running() const { return m_Running; }

  // Lays out the way points and starts growing after `delay` seconds; the drawn line is cleared.
  void StartMove(float delay);

  const std::vector<rt::Vec2>& wayPoints() const { return wayPoints_; }
  // The object's line, added (drawing order 50) when it had none.
  LineRenderer& line();

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override { m_Running = false; }

 private:
  rt::Vec2 m_StartPos{};
  rt::Vec2 m_EndPos{};
  bool m_Running = false;
  std::vector<rt::Vec2> wayPoints_;
  size_t current_ = 0;  // the next way point to draw
  float delay_ = 0;
  bool started_ = false;
  rt::Ref<LineRenderer> line_;
};

}  // namespace Tessera
