#include "board/board_requests.h"

namespace Tessera {

namespace {

class NoMatchEngine final : public MatchEngineRequests {
 public:
  void SpecialEliminate(Square*, EliminateType, Square*) override {}
  void CheckSwitchType(Square&, Square&) override {}
};

class NoEffects final : public EffectRequests {
 public:
  void PlayParticle(const BaseItemData&, rt::Vec3) override {}
  void AddParticelAtTrans(std::string_view, rt::Transform&) override {}
  // Nothing to watch, so the effect is over at once.
  void PlayColorfulEffect(Square*, const std::vector<Square*>&, std::function<void()> callback) override {
    if (callback) callback();
  }
};

}  // namespace

MatchEngineRequests& BoardRequests::engine() {
  static NoMatchEngine none;
  return engine_ ? *engine_ : none;
}

EffectRequests& BoardRequests::effects() {
  static NoEffects none;
  return effects_ ? *effects_ : none;
}

}  // namespace Tessera
