// A fresh player for each test: an empty in-memory store, a fixed clock, a seeded random source,
// the hub and the progress fields reset, a recording native layer, and a resource root of its own
// where the test writes level files.
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_facade.h"
#include "app/controller.h"
#include "app/view_interface.h"
#include "progress/init_script.h"
#include "progress/launch_bookkeeping.h"
#include "progress/progress_state.h"
#include "recording_platform.h"
#include "runtime/core/app.h"
#include "runtime/core/random.h"
#include "runtime/log/debug.h"
#include "runtime/prefs/prefs_store.h"
#include "runtime/resources/resources.h"
#include "runtime/time/clock.h"
#include "support/temp_dir.h"
#include "support/fresh_world.h"

namespace Tessera::testing {

// Writes down the hub messages it listens to.
class MessageRecorder final : public IView {
 public:
  struct Received {
    std::string name;
    std::any body;
  };

  explicit MessageRecorder(std::initializer_list<std::string_view> names) {
    Controller::Instance().RegisterViewCommand(*this, names);
  }

  void OnMessage(const IMessage& message) override { received.push_back({message.Name(), message.Body()}); }

  std::vector<Received> received;
};

class ProgressTest : public ::testing::Test {
 protected:
  // 12 March 2024, 10:00 local time.
  static constexpr rt::LocalDateTime kStart{.year = 2024, .month = 3, .day = 12, .hour = 10};

  ProgressTest() {
    ResetProgressState();
    rt::Resources::SetRoot(levels_.Path());
    rt::Clock::Get().SetFixed(kStart);
    rt::Random::Get().Seed(1);
    ProgressPlatform::Install(&platform);
  }
  ~ProgressTest() override {
    ResetProgressState();
    rt::Resources::SetRoot({});
  }

  // Level files first … last, each a placeholder (only their presence counts here).
  void WriteLevels(int32_t first, int32_t last) const;

  rt::PlayerPrefs& store() { return store_; }
  rt::Clock& clock() { return rt::Clock::Get(); }

  // The program starts `dayOffset` days after kStart at `hour`: the clock moves there and the
  // start-up bookkeeping runs. Returns the moment.
  rt::LocalDateTime LaunchOnDay(int dayOffset, int hour = 9) {
    rt::LocalDateTime moment = rt::Clock::AddDays(kStart, dayOffset);
    moment.hour = hour;
    clock().SetFixed(moment);
    RecordLaunch();
    return moment;
  }

  // Events and requests sent so far, then forgotten.
  std::vector<std::string> TakeSent() {
    std::vector<std::string> taken;
    taken.swap(platform.sent);
    return taken;
  }

  tessera::test::FreshWorld app;
  RecordingPlatform platform;

 private:
  rt::PlayerPrefs store_ = rt::PlayerPrefs::OpenInMemory();
  rt::ScopedPrefs scopedStore_{store_};
  rt::testing::TempDir levels_;
};

}  // namespace Tessera::testing
