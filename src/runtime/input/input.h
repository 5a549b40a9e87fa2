// Pointer and keys as the game reads them each frame, and the size of the screen.
//
// Mouse and touch are one pointer. Screen points are pixels with the origin at the bottom-left corner
// and y up, like the world (the backend converts window coordinates; Camera uses the same convention).
//
// The backend, or a test, feeds events between frames; the Input phase of the next frame turns the
// queued events into that frame's state. A frame takes at most one press and one release of the pointer
// (and of each key): a press and its release queued together count as pressed and released in the same
// frame, while a further press waits for the next frame, so quick taps are never lost or merged.
#pragma once

#include "runtime/core/app.h"
#include "runtime/core/math.h"

#include <bitset>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

namespace rt {

// Keys the game reads. Escape is also the Android back key.
enum class KeyCode : unsigned char {
  Escape = 27,
  Return = 13,
  Space = 32,
  A = 'a',
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
};

// One event as the backend fed it: a position in screen pixels for the pointer, wheel notches for
// Scroll, the key for the key events.
struct InputEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, Scroll, KeyDown, KeyUp };
  Kind kind = Kind::PointerDown;
  Vec2 position{};
  KeyCode key = KeyCode::Escape;

  bool operator==(const InputEvent&) const = default;
};

class Input : public Service {
 public:
  explicit Input(App& app);
  ~Input() override;
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // The current App's input.
  static Input& Current();

  // --- Events, fed between frames (screen pixels). Points that are not finite are dropped. ---
  void FeedPointerDown(Vec2 screen);
  void FeedPointerMove(Vec2 screen);
  void FeedPointerUp(Vec2 screen);
  // Mouse-wheel notches: y > 0 turns the wheel away from the player (scrolls up), x > 0 tilts it right.
  void FeedScroll(Vec2 notches);
  void FeedKeyDown(KeyCode key);
  void FeedKeyUp(KeyCode key);
  // Any of the above; a replay feeds what was recorded through it.
  void Feed(const InputEvent& event);
  // Called with every event fed from now on (those dropped as not finite excepted), for recordings.
  // Returns an id for StopObserving.
  using FeedObserver = std::function<void(const InputEvent&)>;
  int ObserveFeeds(FeedObserver observer);
  void StopObserving(int id);
  // The screen (or window) size in pixels; a size below 1 × 1 is refused with a warning.
  void SetScreenSize(int width, int height);

  // --- This frame's pointer ---
  // The pointer went down this frame.
  bool GetMouseButtonDown() const { return pressedThisFrame_; }
  // The pointer is down, or went down this frame (a tap inside one frame is held for that frame).
  bool GetMouseButton() const { return pointerDown_ || pressedThisFrame_; }
  // The pointer went up this frame.
  bool GetMouseButtonUp() const { return releasedThisFrame_; }
  // Where the pointer is after this frame's events.
  Vec2 mousePosition() const { return position_; }
  // Where the last press happened.
  Vec2 pressPosition() const { return pressPosition_; }
  // Wheel notches turned this frame (all of the frame's turns added up).
  Vec2 mouseScrollDelta() const { return scrollDelta_; }

  // --- This frame's keys ---
  bool GetKeyDown(KeyCode key) const { return keysPressed_.test(Index(key)); }
  bool GetKey(KeyCode key) const { return keysHeld_.test(Index(key)) || GetKeyDown(key); }
  bool GetKeyUp(KeyCode key) const { return keysReleased_.test(Index(key)); }

  // --- Screen ---
  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }
  Vec2 screenSize() const { return {static_cast<float>(screenWidth_), static_cast<float>(screenHeight_)}; }

  // Turns the queued events into this frame's state; the Input phase of every frame runs it.
  void BeginFrame();

 private:
  using EventKind = InputEvent::Kind;
  static constexpr size_t kKeyCount = 128;
  static size_t Index(KeyCode key) { return static_cast<size_t>(key) % kKeyCount; }
  // Applies one event; false when it must wait for the next frame.
  bool Take(const InputEvent& event);

  App& app_;
  int hookId_ = 0;
  std::deque<InputEvent> queue_;
  std::vector<std::pair<int, FeedObserver>> observers_;
  int nextObserverId_ = 1;
  bool pointerDown_ = false;
  bool pressedThisFrame_ = false;
  bool releasedThisFrame_ = false;
  Vec2 position_{};
  Vec2 pressPosition_{};
  Vec2 scrollDelta_{};
  std::bitset<kKeyCount> keysHeld_;
  std::bitset<kKeyCount> keysPressed_;
  std::bitset<kKeyCount> keysReleased_;
  int screenWidth_ = 480;
  int screenHeight_ = 800;
};

}  // namespace rt
