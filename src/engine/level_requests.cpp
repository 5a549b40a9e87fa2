/*
 * Passes the default requests on to the scene's effect manager, level guide and move finder and to
 * the sound service, and picks which implementation answers. The effect manager and the guide are
 * looked up anew on each call and may be absent; the move finder is used without such a check.
 */
#include "engine/level_requests.h"

#include <utility>

#include "effects/effect_manager.h"
#include "engine/ai.h"
#include "engine/level_guide_manager.h"
#include "app/sound_manager.h"

namespace Tessera {

// The scene's effect manager; without one there is no word to wait for.
void FirstLaunchRequests::PopPraiseWord(std::string_view name, int32_t index, std::function<void()> callback) {
  if (EffectManager* effects = EffectManager::Instance()) {
    effects->PopPraiseWord(name, index, std::move(callback));
  } else if (callback) {
    // Runs before PopPraiseWord returns, so a caller must be ready for its callback at once.
    callback();
  }
}

// The scene's level guide, when it has one.
void FirstLaunchRequests::InitGuide(const std::vector<LevelGuideData>& guides) {
  if (LevelGuideManager* guide = LevelGuideManager::Instance()) guide->Init(guides);
}

void FirstLaunchRequests::ResetGuide() {
  if (LevelGuideManager* guide = LevelGuideManager::Instance()) guide->ResetGuide();
}

bool FirstLaunchRequests::CheckDoGuide() {
  LevelGuideManager* guide = LevelGuideManager::Instance();
  // Without a guide the answer is false, the same as when no step starts.
  return guide != nullptr && guide->CheckDoGuide();
}

bool FirstLaunchRequests::IsGuiding() {
  const LevelGuideManager* guide = LevelGuideManager::Instance();
  return guide != nullptr && guide->guideing();
}

// The move finder of the scene.
void FirstLaunchRequests::OnCheckPossibleCombines() { AI::Instance().OnCheckPossibleCombines(); }

void FirstLaunchRequests::ResetTips() { AI::Instance().ResetTips(); }

void FirstLaunchRequests::PlaySound(std::string_view path, float volume, bool parallel) {
  SoundManager::PlayEffect(path, volume, parallel);
}

void FirstLaunchRequests::PlayBacksound(std::string_view path, bool loop) {
  SoundManager::PlayMusic(path, loop);
}

// The fallback is built on first use and shared by every LevelRequests; it holds no state of its
// own. Fetch the reference afresh rather than keeping it, since Set can release the implementation
// behind it.
GameRequests& LevelRequests::game() {
  static FirstLaunchRequests none;
  return game_ ? *game_ : none;
}

}  // namespace Tessera
