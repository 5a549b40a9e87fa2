/*
 * Queues input events as they are fed and turns them into one frame's state when the Input phase
 * runs. Feeding does not touch that state: Feed checks an event, queues it and tells the
 * observers, and BeginFrame later hands the queue to Take, oldest first. When Take returns false,
 * that event and everything behind it stay queued for the next frame, so order is kept.
 */
#include "runtime/input/input.h"

#include "runtime/log/debug.h"

#include <cmath>

namespace rt {

Input::Input(App& app) : app_(app) {
  hookId_ = app_.AddPhaseHook(FramePhase::Input, [this] { BeginFrame(); });
}

// The hook captures this, so it must not outlast the object.
Input::~Input() { app_.RemovePhaseHook(hookId_); }

Input& Input::Current() { return App::Current().Get<Input>(); }

void Input::Feed(const InputEvent& event) {
  // Scroll counts as a pointer event here because its notches travel in the position field; key
  // events skip the check.
  const bool pointer = event.kind != EventKind::KeyDown && event.kind != EventKind::KeyUp;
  if (pointer && (!std::isfinite(event.position.x) || !std::isfinite(event.position.y))) {
    Debug::LogWarning(event.kind == EventKind::Scroll ? "Input: wheel turn that is not finite dropped"
                                                      : "Input: pointer event with a position that is not finite dropped");
    return;
  }
  queue_.push_back(event);
  // A copy: an observer may stop observing while it is told.
  const auto observers = observers_;
  // An observer removed during this loop still receives the current event.
  for (const auto& [id, observer] : observers) observer(event);
}

void Input::FeedPointerDown(Vec2 screen) { Feed({EventKind::PointerDown, screen}); }
void Input::FeedPointerMove(Vec2 screen) { Feed({EventKind::PointerMove, screen}); }
void Input::FeedPointerUp(Vec2 screen) { Feed({EventKind::PointerUp, screen}); }
void Input::FeedScroll(Vec2 notches) { Feed({EventKind::Scroll, notches}); }
void Input::FeedKeyDown(KeyCode key) { Feed({EventKind::KeyDown, {}, key}); }
void Input::FeedKeyUp(KeyCode key) { Feed({EventKind::KeyUp, {}, key}); }

int Input::ObserveFeeds(FeedObserver observer) {
  const int id = nextObserverId_++;
  observers_.emplace_back(id, std::move(observer));
  return id;
}

void Input::StopObserving(int id) {
  std::erase_if(observers_, [id](const auto& entry) { return entry.first == id; });
}

void Input::SetScreenSize(int width, int height) {
  if (width < 1 || height < 1) {
    Debug::LogWarningf("Input: screen size {} x {} refused", width, height);
    return;
  }
  screenWidth_ = width;
  screenHeight_ = height;
}

bool Input::Take(const InputEvent& event) {
  switch (event.kind) {
    case EventKind::PointerDown:
      if (!pointerDown_) {
        // Down, up, down in one queue: the first two are taken, the second down stops here, and
        // the next BeginFrame clears the flag and accepts it.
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
        // A repeated down for a held key never gets here and is consumed without a second press.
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

// The per-frame flags are cleared before the queue is drained, since Take reads the release flags
// to decide what must wait.
void Input::BeginFrame() {
  pressedThisFrame_ = false;
  releasedThisFrame_ = false;
  scrollDelta_ = {};
  keysPressed_.reset();
  keysReleased_.reset();
  while (!queue_.empty() && Take(queue_.front())) queue_.pop_front();
}

}  // namespace rt
