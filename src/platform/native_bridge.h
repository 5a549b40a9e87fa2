// The one door to the phone's native layer (ads, store, offer wall, leaderboard, attribution).
//
// Requests go out through BridgeCall with a numbered id (SDKID) and, for most, a JSON payload;
// the availability queries block and answer at once. Callbacks come back as JSON texts through
// NativeCallbacks (native_callbacks.h), which hands them to the bridge manager on the main thread.
//
// Implementations: NoneNativeBridge (no native layer: requests dropped, queries fail) and
// RecordingNativeBridge (tests and tools). A process has one installed bridge; with none
// installed, the none bridge answers.
#pragma once

#include <cstdint>
#include <string_view>

#include "progress/native_queries.h"
#include "runtime/core/scoped_install.h"

namespace Tessera {

class INativeBridge : public NativeQueries {
 public:
  // The request entry point; returns nothing and never reports a failure back.
  virtual void BridgeCall(int32_t id) = 0;
  virtual void BridgeCall(int32_t id, std::string_view json) = 0;

  // The installed bridge, or the none bridge. Transient: do not store past the installation.
  static INativeBridge& Get();
  // Installs a bridge (not owned; it must outlive its installation) or, with null, removes it.
  // Returns the previous one.
  static INativeBridge* Install(INativeBridge* bridge);
};

// No native layer: every request is dropped without notice and every query fails.
class NoneNativeBridge final : public NoNativeLayer<INativeBridge> {
 public:
  void BridgeCall(int32_t) override {}
  void BridgeCall(int32_t, std::string_view) override {}
};

// Installs a bridge for a scope and restores the previous one afterwards.
using ScopedNativeBridge = rt::ScopedInstall<INativeBridge, &INativeBridge::Install>;

}  // namespace Tessera
