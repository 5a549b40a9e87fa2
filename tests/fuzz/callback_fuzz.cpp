// What the native layer sends back: any text is decoded or refused, and what is decoded goes through
// the game's handlers without ever taking the player's coins below zero.
#include "app/app_facade.h"
#include "app/manager_name.h"
#include "fuzz_input.h"
#include "platform/native_bridge.h"
#include "platform/recording_native_bridge.h"
#include "platform/sdk_data.h"
#include "platform/sdk_manager.h"
#include "progress/init_script.h"
#include "runtime/core/app.h"
#include "runtime/prefs/prefs_store.h"

namespace {

// The game as the native layer meets it: the bridge manager on its hub, a store, a native layer that
// takes the requests the handlers make.
struct Game {
  Game() {
    AppFacade::Install();  // the hub start-up would install in this world
    AppFacade::Instance().AddManager<SDKManager>(ManagerName::SDKManager);
    manager = AppFacade::Instance().GetManager<SDKManager>(ManagerName::SDKManager);
  }
  rt::PlayerPrefs store = rt::PlayerPrefs::OpenInMemory();
  rt::ScopedPrefs scopedStore{store};
  Tessera::RecordingNativeBridge bridge;
  Tessera::ScopedNativeBridge scopedBridge{bridge};
  rt::App app;
  SDKManager* manager = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::SilenceLog();
  static Game game;
  const std::string_view text = fuzz::AsText(data, size);
  std::string error;
  if (const std::optional<Tessera::SDKData> decoded = Tessera::SDKData::Parse(text, error)) {
    std::string again;
    const std::optional<Tessera::SDKData> reread = Tessera::SDKData::Parse(decoded->ToJson().dump(), again);
    fuzz::Require(reread && reread->ID == decoded->ID && reread->intValue == decoded->intValue &&
                      reread->stringValue == decoded->stringValue && reread->stringValue2 == decoded->stringValue2,
                  "a decoded callback encodes to itself");
  } else {
    fuzz::Require(!error.empty(), "a refused callback says why");
  }
  game.manager->OnSDKMessage(text);
  game.bridge.ClearRequests();
  fuzz::Require(Tessera::InitScript::GetCoinsCount() >= 0, "coins never go below zero");
  return 0;
}
