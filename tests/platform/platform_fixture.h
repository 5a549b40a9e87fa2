// The native layer's view of the game: a fresh player (empty in-memory store, fixed clock), a clean
// hub with the bridge manager registered on "GameManager", and a recording native layer that
// takes the requests and injects callbacks delivered in the next frame.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/app_facade.h"
#include "app/controller.h"
#include "app/manager_name.h"
#include "app/view_interface.h"
#include "platform/native_bridge.h"
#include "platform/recording_native_bridge.h"
#include "platform/sdk_manager.h"
#include "progress/progress_state.h"
#include "runtime/core/app.h"
#include "runtime/prefs/prefs_store.h"
#include "runtime/time/clock.h"
#include "support/fresh_world.h"

namespace platform_test {

using Tessera::RecordingNativeBridge;
using Tessera::SDKID;

// Writes down, in order, the hub messages it listens to and the openings of the received-items
// screen (as "[received items]").
class Journal final : public IView {
 public:
  static constexpr std::string_view kReceivedItems = "[received items]";

  void Listen(std::initializer_list<std::string_view> names) {
    Controller::Instance().RegisterViewCommand(*this, names);
  }
  void OnMessage(const IMessage& message) override {
    names.push_back(message.Name());
    if (const auto* data = message.BodyAs<Tessera::SDKData>()) lastData = *data;
  }

  std::vector<std::string> names;
  std::optional<Tessera::SDKData> lastData;  // body of the last message that carried one
};

class PlatformTest : public ::testing::Test {
 protected:
  // 12 March 2024, 10:00 local time.
  static constexpr rt::LocalDateTime kToday{.year = 2024, .month = 3, .day = 12, .hour = 10};

  PlatformTest() {
    Tessera::ResetProgressState();
    rt::Clock::Get().SetFixed(kToday);
    AppFacade::Instance().AddManager<SDKManager>(ManagerName::SDKManager);
    manager = AppFacade::Instance().GetManager<SDKManager>(ManagerName::SDKManager);
    journal.Listen({"COINS_CHANGE", "VIDEO_RESP", "ON_TASK_REWARD", "TASK_CALLBACK_REFRESH", "InterstitialGiftResp",
                    "REMOVE_ADS", "BUY_HOTSALE_COMPLETE", "BUY_REMOVE_COMPLETE"});
    SDKManager::OnShowReceivedItems() = [this] { journal.names.emplace_back(Journal::kReceivedItems); };
  }
  ~PlatformTest() override { Tessera::ResetProgressState(); }

  // A callback as the native layer sends it, delivered by the next frame.
  void Deliver(std::string jsonString) {
    RecordingNativeBridge::InjectCallback(std::move(jsonString));
    app.StepFrames(1);
  }

  // The event tokens of the analytics requests sent so far, in order.
  std::vector<std::string> Tokens() const {
    std::vector<std::string> tokens;
    for (const auto& request : bridge.RequestsWithId(SDKID::adjustZaruda)) {
      tokens.push_back(request.Payload().value("stringValue", std::string("<none>")));
    }
    return tokens;
  }

  rt::PlayerPrefs& store() { return store_; }

 private:
  rt::PlayerPrefs store_ = rt::PlayerPrefs::OpenInMemory();
  rt::ScopedPrefs scopedStore_{store_};

 protected:
  RecordingNativeBridge bridge;

 private:
  Tessera::ScopedNativeBridge scopedBridge_{bridge};

 protected:
  tessera::test::FreshWorld app;
  Journal journal;
  SDKManager* manager = nullptr;
};

}  // namespace platform_test
