// Settings of the native layer that come from the app's packaging, not from game code.
#pragma once

#include <string>
#include <utility>

namespace Tessera {

struct PlatformSettings {
  // The application identifier ("com.example.game"); store product ids are it up to its last "."
  // followed by the product name. Empty (no packaging, as on the desktop): the bare name.
  std::string applicationIdentifier;
  // Removed from a product id before it is matched to its attribution token.
  std::string attributionProductPrefix = "com.wobblehive.pipspopper.";

  // The settings in force. Transient reference, valid for the process.
  static PlatformSettings& Get();
};

// Replaces the settings for a scope and restores them afterwards.
class ScopedPlatformSettings {
 public:
  explicit ScopedPlatformSettings(PlatformSettings settings) : previous_(PlatformSettings::Get()) {
    PlatformSettings::Get() = std::move(settings);
  }
  ~ScopedPlatformSettings() { PlatformSettings::Get() = std::move(previous_); }
  ScopedPlatformSettings(const ScopedPlatformSettings&) = delete;
  ScopedPlatformSettings& operator=(const ScopedPlatformSettings&) = delete;

 private:
  PlatformSettings previous_;
};

}  // namespace Tessera
