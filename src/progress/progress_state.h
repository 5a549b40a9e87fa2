// The in-memory fields of the static classes of player progress (InitScript, ADState), kept in one
// place so the test harness can put them back to their start values between tests.
#pragma once

#include <cstdint>

namespace Tessera {

class ProgressPlatform;

// Availability last reported by the native layer's callbacks. Decisions never read it: they ask
// the native layer at the moment they need an answer.
struct AvailabilityCache {
  bool hasNative = false;
  bool hasInterstitialGift = false;
  bool hasVideo = false;
  bool hasMore = false;
  bool hasOffer = false;
  bool hasBanner = false;
  bool hasAllOffer = false;
};

struct ProgressState {
  int32_t maxLevel = 1;      // number of the last level file found by InitScript::Init
  int32_t currentLevel = 0;  // highest unlocked level, loaded by Init, advanced by LevelComplete
  ProgressPlatform* platform = nullptr;  // the bridge to the native layer; null: none
  AvailabilityCache availability;
  bool editor = false;  // running in the development editor (the desktop program's --dev)
};

// The fields; transient reference, valid for the process.
ProgressState& GetProgressState();
// Back to the start values: nothing initialised, no platform installed, not the editor.
void ResetProgressState();

}  // namespace Tessera
