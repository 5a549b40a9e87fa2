// What squares and items set off outside the board: the match engine's special eliminations and
// its evaluation of a finished swap, and the effect manager's bursts and lights. The match engine
// and the effect manager implement these under the names they give the operations; the current
// App holds the implementations in use. Effects go to the scene's effect manager unless another
// implementation is installed; without either they are dropped, except that a colourful light's
// callback runs at once, so that whatever waits for the light goes on. Match-engine requests are
// dropped until the engine installs itself.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "levels/base_item_data.h"
#include "levels/item_enums.h"
#include "runtime/core/app.h"
#include "runtime/core/math.h"

namespace rt {
class Transform;
}

namespace Tessera {

class BoardWorld;
class Square;

class MatchEngineRequests {
 public:
  virtual ~MatchEngineRequests() = default;
  // Clears the area of `type` around `target`; `source` is the partner piece's square for
  // SAME_COLOR and null otherwise.
  virtual void SpecialEliminate(Square* target, EliminateType type, Square* source) = 0;
  // Decides what a finished swap does; `beSelect` now holds the piece the player selected first.
  virtual void CheckSwitchType(Square& beSelect, Square& beSwitch) = 0;
};

class EffectRequests {
 public:
  virtual ~EffectRequests() = default;
  // The crash burst of an item record at a world position.
  virtual void PlayParticle(const BaseItemData& data, rt::Vec3 point) = 0;
  // Attaches the named effect to an object; it leaves with the object.
  virtual void AddParticelAtTrans(std::string_view effectName, rt::Transform& parent) = 0;
  // Lights from `target` to every listed square; `callback` runs when they are done.
  virtual void PlayColorfulEffect(Square* target, const std::vector<Square*>& squarelist,
                                  std::function<void()> callback) = 0;
};

class BoardRequests : public rt::Service {
 public:
  // The current App's requests.
  static BoardRequests& Get() { return rt::App::Current().Get<BoardRequests>(); }

  // Installs an implementation; null goes back to dropping the requests.
  void SetMatchEngine(std::shared_ptr<MatchEngineRequests> engine) { engine_ = std::move(engine); }
  void SetEffects(std::shared_ptr<EffectRequests> effects) { effects_ = std::move(effects); }

  MatchEngineRequests& engine();
  EffectRequests& effects();

  // The board's world (board_world.h): set and cleared by the world itself.
  BoardWorld* world() const { return world_; }
  void SetWorld(BoardWorld* world) { world_ = world; }

 private:
  BoardWorld* world_ = nullptr;
  std::shared_ptr<MatchEngineRequests> engine_;
  std::shared_ptr<EffectRequests> effects_;
};

}  // namespace Tessera
