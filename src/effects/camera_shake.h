// Shakes the camera on its own object when a big blast sends "CAMERA_SHAKE": 0.6 s, strength 0.05,
// fading out. One shake at a time: messages that arrive during a shake are ignored. As a development
// aid, when the program runs in developer mode (testShakeKey), the space key shakes harder (0.8 s,
// strength 0.2).
#pragma once

#include <string>
#include <vector>

#include "app/view.h"
#include "runtime/core/component.h"
#include "runtime/core/object.h"
#include "runtime/render/camera.h"

namespace Tessera {

class CameraShake : public rt::ComponentOf<CameraShake, View> {
 public:
  CameraShake() = default;
  CameraShake(const CameraShake& other) : ComponentOf(other), testShakeKey(other.testShakeKey) {}

  const std::vector<std::string> messageList{"CAMERA_SHAKE"};
  // The space key's test shake; off unless start-up turns it on for developer mode.
  bool testShakeKey = false;

  bool shakeing() const { return shakeing_; }
  void OnMessage(const IMessage& message) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Shake(float duration, float strength);

  rt::Ref<rt::Camera> cam_;
  bool shakeing_ = false;
};

}  // namespace Tessera
