#include "runtime/input/input.h"

#include "runtime/log/debug.h"

#include <cmath>

namespace rt {

Input::Input(App& app) : app_(app) {
  hookId_ = app_.AddPhaseHook(FramePhase::Input, [this] { BeginFrame(); });
}

Input::~Input() { app_.RemovePhaseHook(hookId_); }

Input& Input::Current() { return App::Current().Get<Input>(); }

void Input::FeedPointer(EventKind kind, Vec2 screen) {
  if (!std::isfinite(screen.x) || !std::isfinite(screen.y)) {
    Debug::LogWarning("Input: pointer event with a position that is not finite dropped");
    return;
  }
  queue_.push_back({kind, screen, KeyCode::Escape});
}

void Input::FeedPointerDown(Vec2 screen) { FeedPointer(EventKind::PointerDown, screen); }
void Input::FeedPointerMove(Vec2 screen) { FeedPointer(EventKind::PointerMove, screen); }
void Input::FeedPointerUp(Vec2 screen) { FeedPointer(EventKind::PointerUp, screen); }
void Input::FeedScroll(Vec2 notches) {
  if (!std::isfinite(notches.x) || !std::isfinite(notches.y)) {
    Debug::LogWarning("Input: wheel turn that is not finite dropped");
    return;
  }
  queue_.push_back({EventKind::Scroll, notches, KeyCode::Escape});
}
void Input::FeedKeyDown(KeyCode key) { queue_.push_back({EventKind::KeyDown, {}, key}); }
void Input::FeedKeyUp(KeyCode key) { queue_.push_back({EventKind::KeyUp, {}, key}); }

void Input::SetScreenSize(int width, int height) {
  if (width < 1 || height < 1) {
    Debug::LogWarningf("Input: screen size {} x {} refused", width, height);
    return;
  }
  screenWidth_ = width;
  screenHeight_ = height;
}

bool Input::Take(const Event& event) {
  switch (event.kind) {
    case EventKind::PointerDown:
      if (!pointerDown_) {
        if (releasedThisFrame_) return false;  // a second tap: next frame
        pointerDown_ = true;
        pressedThisFrame_ = true;
        pressPosition_ = event.position;
      }
      position_ = event.position;
      return true;
    case EventKind::PointerMove:
      position_ = event.position;
      return true;
    case EventKind::Scroll:
      scrollDelta_ += event.position;
      return true;
    case EventKind::PointerUp:
      if (pointerDown_) {
        pointerDown_ = false;
        releasedThisFrame_ = true;
      }
      position_ = event.position;
      return true;
    case EventKind::KeyDown: {
      const size_t key = Index(event.key);
      if (!keysHeld_.test(key)) {
        if (keysReleased_.test(key)) return false;
        keysHeld_.set(key);
        keysPressed_.set(key);
      }
      return true;
    }
    case EventKind::KeyUp: {
      const size_t key = Index(event.key);
      if (keysHeld_.test(key)) {
        keysHeld_.reset(key);
        keysReleased_.set(key);
      }
      return true;
    }
  }
  return true;
}

void Input::BeginFrame() {
  pressedThisFrame_ = false;
  releasedThisFrame_ = false;
  scrollDelta_ = {};
  keysPressed_.reset();
  keysReleased_.reset();
  while (!queue_.empty() && Take(queue_.front())) queue_.pop_front();
}

}  // namespace rt
