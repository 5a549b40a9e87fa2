// What a game asks of the program, answered by the real services: level reports go to the native
// layer (SDKManager), progress to the player's store (InitScript), boosters to the PropManager,
// pages to the game screens, praise words to the EffectManager, the tutorial to the
// LevelGuideManager, hints to the move finder and sounds to the sound service.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/level_requests.h"
#include "progress/level_complete_data.h"

namespace Tessera {

class ProgramRequests final : public FirstLaunchRequests {
 public:
  // The win reported in the game being played; none until it is won (each level start clears it).
  const std::optional<LevelCompleteData>& lastCompletion() const { return lastCompletion_; }
  // False once a group of progress writes (a win) could not be stored in this run.
  bool everythingStored() const { return everythingStored_; }

  void SendLevelRequest(int32_t sdkId, int32_t level) override;
  void ReportStartLevelMilestones(int32_t level) override;
  bool GetRemoveAds() override;
  int32_t GetCurrentLevel() override;
  void LevelComplete(int32_t level, int32_t stars, int32_t score) override;
  void AddTotalLevelWinTimeAfter15(int32_t time) override;
  void AddPerLevelWinTime(int32_t level, int32_t time) override;
  bool StoreTogether(const std::function<void()>& writes) override;
  PropType UsingProp() override;
  bool SpendProp(PropType type) override;
  void SetUsingProp(PropType type) override;
  void ShowPage(std::string_view pageName) override;

 private:
  std::optional<LevelCompleteData> lastCompletion_;
  bool everythingStored_ = true;
};

}  // namespace Tessera
