// Carries its object from one object to another along an arc of about one second around a randomly
// shifted centre, then destroys the object 0.2 s after it arrives. Decoration that screen and effect
// content may carry; the code that places it sets `from` and `to`.
#pragma once

#include "runtime/core/component.h"
#include "runtime/core/game_object.h"
#include "runtime/core/object.h"

namespace Tessera {

class TweenPositionArc : public rt::ComponentOf<TweenPositionArc> {
 public:
  rt::Ref<rt::GameObject> from;
  rt::Ref<rt::GameObject> to;

  float mF1 = 0;       // vertical shift of the arc's centre, drawn in [-5, 5]
  float mF2 = 0;       // horizontal shift, drawn in [0, 1]
  float mFloat = 0;    // seconds travelled
  bool isYes = false;  // travelling

 protected:
  void Start() override;
  void Update() override;

 private:
  rt::Routine DestroyAfterArrival();
};

}  // namespace Tessera
