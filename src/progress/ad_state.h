// Whether the native layer has an ad ready for a page: synchronous queries, with the ad removal
// and the development editor taken into account. A failed query (and every query where there is no
// native layer) answers false.
#pragma once

#include <cstdint>
#include <string_view>

#include "progress/progress_state.h"

namespace Tessera {

class ADState {
 public:
  ADState() = delete;

  static void Init() {}

  // false with ads removed (the native layer is not asked).
  static bool hasNative(std::string_view page);
  // Asked even with ads removed; true in the editor without asking.
  static bool hasVideo(std::string_view page);
  // false with ads removed (not asked).
  static bool hasInterstitialGift(std::string_view page);
  // false with ads removed (not asked).
  static bool hasBanner(std::string_view page);
  static bool hasMore();
  static bool hasOffer(int32_t taskType, bool listMode);

  // What the native layer's availability callbacks last reported; decisions do not read it.
  static AvailabilityCache& Availability() { return GetProgressState().availability; }

  // Running in the development editor (the desktop program's --dev).
  static bool IsEditor() { return GetProgressState().editor; }
  static void SetEditor(bool editor) { GetProgressState().editor = editor; }
};

}  // namespace Tessera
