#include "engine/level_requests.h"

#include <utility>

#include "effects/effect_manager.h"
#include "engine/ai.h"
#include "engine/level_guide_manager.h"
#include "runtime/audio/audio.h"

namespace Tessera {

namespace {

// A first launch without a native layer or screens; sounds go straight to the App's audio, praise
// words to the scene's effect manager, the guide and the hints to its level guide and move finder.
class NoGameOutside final : public GameRequests {
 public:
  void SendLevelRequest(int32_t, int32_t) override {}
  void ReportStartLevelMilestones(int32_t) override {}
  bool GetRemoveAds() override { return false; }
  int32_t GetCurrentLevel() override { return 1; }
  void LevelComplete(int32_t, int32_t, int32_t) override {}
  void AddTotalLevelWinTimeAfter15(int32_t) override {}
  void AddPerLevelWinTime(int32_t, int32_t) override {}
  PropType UsingProp() override { return PropType::NONE; }
  bool SpendProp(PropType) override { return false; }
  void SetUsingProp(PropType) override {}
  void ShowPage(std::string_view) override {}
  // The scene's effect manager; without one there is no word to wait for.
  void PopPraiseWord(std::string_view name, int32_t index, std::function<void()> callback) override {
    if (EffectManager* effects = EffectManager::Instance()) {
      effects->PopPraiseWord(name, index, std::move(callback));
    } else if (callback) {
      callback();
    }
  }
  // The scene's level guide, when it has one.
  void InitGuide(const std::vector<LevelGuideData>& guides) override {
    if (LevelGuideManager* guide = LevelGuideManager::Instance()) guide->Init(guides);
  }
  void ResetGuide() override {
    if (LevelGuideManager* guide = LevelGuideManager::Instance()) guide->ResetGuide();
  }
  bool CheckDoGuide() override {
    LevelGuideManager* guide = LevelGuideManager::Instance();
    return guide != nullptr && guide->CheckDoGuide();
  }
  bool IsGuiding() override {
    const LevelGuideManager* guide = LevelGuideManager::Instance();
    return guide != nullptr && guide->guideing();
  }
  // The move finder of the scene.
  void OnCheckPossibleCombines() override { AI::Instance().OnCheckPossibleCombines(); }
  void ResetTips() override { AI::Instance().ResetTips(); }
  void PlaySound(std::string_view path, float volume, bool parallel) override {
    rt::App::Current().Get<rt::Audio>().PlayEffect(path, volume,
                                                   parallel ? rt::EffectMode::Parallel : rt::EffectMode::Exclusive);
  }
  void PlayBacksound(std::string_view path, bool loop) override {
    rt::Audio& audio = rt::App::Current().Get<rt::Audio>();
    if (audio.musicPath() != path) audio.PlayMusic(path, loop);
  }
};

}  // namespace

GameRequests& LevelRequests::game() {
  static NoGameOutside none;
  return game_ ? *game_ : none;
}

}  // namespace Tessera
