// The parts of SDL the backend starts, held while they are in use (SDL counts starts and stops itself).
// Video falls back to SDL's dummy and then its offscreen driver when there is no display, so a machine
// without one still runs the game (nothing is shown) instead of failing.
#pragma once

#include <memory>
#include <string>

namespace rt::sdl {

class VideoSession {
 public:
  // Null, with an error naming every driver tried and why it failed, when no video driver starts.
  static std::unique_ptr<VideoSession> Start();
  ~VideoSession();
  VideoSession(const VideoSession&) = delete;
  VideoSession& operator=(const VideoSession&) = delete;

  // "x11", "wayland", "offscreen", "dummy" …
  const std::string& driver() const { return driver_; }

 private:
  explicit VideoSession(std::string driver) : driver_(std::move(driver)) {}
  std::string driver_;
};

// SDL_ttf, for labels.
class FontSession {
 public:
  // Null, with an error, when SDL_ttf cannot start.
  static std::unique_ptr<FontSession> Start();
  ~FontSession();
  FontSession(const FontSession&) = delete;
  FontSession& operator=(const FontSession&) = delete;

 private:
  FontSession() = default;
};

}  // namespace rt::sdl
