// The booster stock and its prices: selecting a booster on the game screen, buying packs of three
// for coins and spending one when it is applied. One instance, a component of the game screen.
// Counts live in the preference store under "HAMMERcount", "CROSScount", "COLORFULcount".
#pragma once

#include <array>
#include <cstdint>

#include "levels/game_enums.h"
#include "runtime/core/component.h"
#include "runtime/core/object.h"
#include "runtime/render/camera.h"

namespace Tessera {

class PropManager : public rt::ComponentOf<PropManager> {
 public:
  // Price in coins of one booster, indexed by PropType.
  static constexpr std::array<int32_t, 4> PropPrice = {0, 60, 100, 120};
  // No purchase takes a count past this.
  static constexpr int32_t MAX_PROP_COUNT = 99;

  // What BuyThreeProp answers.
  static constexpr int32_t BUY_NOT_ENOUGH_COINS = -1;
  static constexpr int32_t BUY_DONE = 0;
  static constexpr int32_t BUY_REFUSED = 1;  // the count would pass 99, or nothing could be stored

  // The first instance created in this world; null before start-up and once it is destroyed (until
  // another one is created; nothing is made on first use).
  static PropManager* Instance();

  // The stored count; 0 when absent or for a value that is not a booster.
  static int32_t GetPropCount(PropType type);
  // Price of one booster; 0 for a value that is not a booster.
  static int32_t GetPrice(PropType type);
  // Buys three for three times the price: BUY_NOT_ENOUGH_COINS, BUY_REFUSED (nothing changed) or
  // BUY_DONE (boosters and coins changed together, spending counted, the native layer told). Sends
  // no hub message: the purchase screen does.
  static int32_t BuyThreeProp(PropType type);
  // Consumes one: false when none is left (nothing sent); else "PropCountChange" and a useProp
  // request.
  static bool SpendProp(PropType type);

  // Selects a booster, or NONE to cancel: the main camera draws at depth 100 while one is
  // selected (the board above the dimming mask), −1 otherwise; sends "PROP_USING_STATE_CHANGE".
  void SetUsingProp(PropType type);
  // The booster selected and not yet applied; NONE when none.
  PropType Type() const { return type_; }

  // The scene's main camera when this manager was created; null if there was none or it is gone.
  rt::Camera* mainCamera() const { return mainCamera_.Get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  PropType type_ = PropType::NONE;
  rt::Ref<rt::Camera> mainCamera_;
};

}  // namespace Tessera
