/*
 * StartMove turns the segment between the two end points into a list of way points, and Update
 * moves them one by one into the line renderer. The ends must be set before StartMove, since the
 * setters do nothing while the line runs and the list is built only there. When the list is used
 * up, the line stops, reports through onFinished and shows its end effect.
 */
#include "effects/line_flash_move.h"

#include <cmath>

#include "runtime/core/transform.h"
#include "runtime/time/time.h"

namespace Tessera {

void LineFlashMove::Awake() { line(); }

LineRenderer& LineFlashMove::line() {
  if (LineRenderer* known = line_.Get()) return *known;
  LineRenderer* found = gameObject().GetComponent<LineRenderer>();
  if (found == nullptr) found = &gameObject().AddComponent<LineRenderer>();
  found->sortingOrder = LINE_ORDER;
  line_ = found;
  return *found;
}

void LineFlashMove::SetStarPos(rt::Vec2 position) {
  if (!m_Running) m_StartPos = position;
}

void LineFlashMove::SetEndPos(rt::Vec2 position) {
  if (!m_Running) m_EndPos = position;
}

void LineFlashMove::StartMove(float delay) {
  current_ = 0;
  delay_ = delay;
  wayPoints_.clear();
  started_ = false;
  m_Running = true;
  const rt::Vec2 span = m_EndPos - m_StartPos;
  // The step is a fraction of the span, not a distance. A span of 1 unit gives 10 / 1 × 0.04 =
  // 0.4, so points lie at 0, 0.4 and 0.8, and the end point is added after the loop.
  const float step = BASE_LENGTH / span.Length() * Speed;
  // A line without length, or a speed that would never advance, is just its two ends; a step too
  // small to move the fraction on ends the walk.
  if (std::isfinite(step) && step > 0) {
    for (float s = 0; s < 1;) {
      wayPoints_.push_back(m_StartPos + span * s);
      const float next = s + step;
      if (!(next > s)) break;
      s = next;
    }
  } else {
    wayPoints_.push_back(m_StartPos);
  }
  wayPoints_.push_back(m_EndPos);
  line().positions.clear();
}

void LineFlashMove::Update() {
  // The delay is tested before it is counted down below, so growth begins in the Update after the
  // one that used it up.
  if (m_Running && delay_ <= 0) {
    if (!started_ && onStart) {
      started_ = true;
      onStart();
    }
    if (current_ < wayPoints_.size()) {
      line().positions.push_back(rt::Vec3(wayPoints_[current_++]));
    } else {
      // Reached one frame after the end point was drawn. Running() already reads false inside
      // onFinished, and the end effect is placed after that callback returns.
      m_Running = false;
      if (onFinished) onFinished();
      if (rt::GameObject* end = effect.Get()) {
        end->transform().SetPosition(rt::Vec3(m_EndPos));
        end->SetActive(true);
      }
    }
  }
  if (delay_ > 0) delay_ -= rt::Time::deltaTime();
}

}  // namespace Tessera
