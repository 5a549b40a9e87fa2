/*
 * Supplies the fallbacks behind BoardRequests, so squares and items can send requests without
 * testing for null. engine() and effects() return the installed implementation or else a static
 * fallback. The engine fallback ignores everything, while the effect fallback passes requests on
 * to the scene's effect manager.
 */
#include "board/board_requests.h"

#include "board/square.h"
#include "effects/effect_manager.h"
#include "runtime/core/game_object.h"

namespace Tessera {

namespace {

class NoMatchEngine final : public MatchEngineRequests {
 public:
  void SpecialEliminate(Square*, EliminateType, Square*) override {}
  void CheckSwitchType(Square&, Square&) override {}
};

// The effect manager of the scene, when there is one; without it the requests are dropped.
class SceneEffects final : public EffectRequests {
 public:
  // The manager is looked up on each call and not kept, because this object is static and can
  // outlive a scene.
  void PlayParticle(const BaseItemData& data, rt::Vec3 point) override {
    if (EffectManager* effects = EffectManager::Instance()) effects->PlayParticle(data, point);
  }
  void AddParticelAtTrans(std::string_view effectName, rt::Transform& parent) override {
    if (EffectManager* effects = EffectManager::Instance()) effects->AddParticelAtTrans(effectName, parent);
  }
  void PlayColorfulEffect(Square* target, const std::vector<Square*>& squarelist,
                          std::function<void()> callback) override {
    EffectManager* effects = EffectManager::Instance();
    if (effects == nullptr || target == nullptr) {
      // Nothing to watch, so the effect is over at once.
      if (callback) callback();
      return;
    }
    // Positions are copied out now, so the effect does not depend on the squares. Null entries are
    // skipped, which can make this list shorter than squarelist.
    std::vector<rt::Vec3> ends;
    ends.reserve(squarelist.size());
    for (const Square* square : squarelist) {
      if (square != nullptr) ends.push_back(square->transform().position());
    }
    effects->PlayColorfulEffect(target->transform().position(), std::move(ends), std::move(callback));
  }
};

}  // namespace

MatchEngineRequests& BoardRequests::engine() {
  // It has no state, so one instance can serve every BoardRequests.
  static NoMatchEngine none;
  return engine_ ? *engine_ : none;
}

EffectRequests& BoardRequests::effects() {
  static SceneEffects scene;
  return effects_ ? *effects_ : scene;
}

}  // namespace Tessera
