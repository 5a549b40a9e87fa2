// The desktop stand-in of the native layer as a program uses it (`--native sim`): the layer installed
// for as long as this lives, and drawn over the program's pages once its scene exists.
//
//   Bramble::UI::SimNativeLayer sim(settings, false);   // before the program, which asks it at start-up
//   const Tessera::Program program(...);
//   sim.ShowOnScene();
#pragma once

#include <filesystem>

#include "platform/native_bridge.h"
#include "platform/sim_native_bridge.h"
#include "platform/sim_native_settings.h"

namespace Bramble::UI {

class SimNativeLayer {
 public:
  // A window waits for the player's Buy or Cancel; a headless run answers by itself.
  SimNativeLayer(Tessera::SimNativeSettings settings, bool answersByItself);
  SimNativeLayer(const SimNativeLayer&) = delete;
  SimNativeLayer& operator=(const SimNativeLayer&) = delete;

  // The settings file a program reads when it is not told another: native-sim.json in the save's folder.
  static std::filesystem::path DefaultSettingsFile(const std::filesystem::path& dataDir);

  // Draws the sheets over the current scene's pages; false (logged) when its template is missing.
  bool ShowOnScene();

  Tessera::SimNativeBridge& bridge() { return bridge_; }

 private:
  Tessera::SimNativeBridge bridge_;
  Tessera::ScopedNativeBridge installed_{bridge_};
};

}  // namespace Bramble::UI
