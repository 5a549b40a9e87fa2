// The program as `tessera` starts it, on a headless run with the shipped content: a fixed clock, a
// native layer that records every request, a journal of hub messages from the first one on, and a
// finger that taps the home screen's buttons where the player sees them.
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/view_interface.h"
#include "platform/native_bridge.h"
#include "platform/recording_native_bridge.h"
#include "runtime/audio/recording_audio_backend.h"
#include "runtime/backend/headless/headless_app.h"
#include "runtime/time/clock.h"
#include "session/program.h"

namespace start_up_test {

using namespace Tessera;

// Every hub message of the listened names, with its body, in order.
class Journal final : public IView {
 public:
  struct Entry {
    std::string name;
    std::any body;
  };
  void Listen(const std::vector<std::string>& names);
  void OnMessage(const IMessage& message) override { entries.push_back({message.Name(), message.Body()}); }
  std::vector<std::string> Names() const;

  std::vector<Entry> entries;
};

class LaunchTest : public ::testing::Test {
 protected:
  // 12 March 2024, 10:00 local time.
  static constexpr rt::LocalDateTime kToday{.year = 2024, .month = 3, .day = 12, .hour = 10};

  LaunchTest();
  ~LaunchTest() override;

  // Starts the program and lets it run until preloading is complete.
  void Start(ProgramDefinition definition = {});
  // Shuts the program down as closing the window does and starts it again on the same store.
  void Restart();

  // The object below the home screen's view; throws when there is none.
  static rt::GameObject& Home(std::string_view path);
  // The object and all above it are active.
  static bool HomeShows(std::string_view path);
  // Taps the middle of a home screen button as the player would, then lets `settle` seconds pass.
  void TapHome(std::string_view path, float settle = 0.5f);

  std::vector<rt::PlayRecord> Plays(rt::SoundKind kind);
  std::vector<std::string> PlayedPaths(rt::SoundKind kind);

  rt::HeadlessApp game_;
  RecordingNativeBridge bridge;
  ScopedNativeBridge scopedBridge_{bridge};
  std::unique_ptr<Program> program_;
  Journal journal;
};

}  // namespace start_up_test
