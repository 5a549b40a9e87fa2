/*
 * Turns a camera-shake message or the test key into a position tween on the camera of the same
 * object; both go through Shake, whose flag stays set from the tween's start until its kill
 * callback.
 */
#include "effects/camera_shake.h"

#include "app/controller.h"
#include "app/noti_const.h"
#include "runtime/core/game_object.h"
#include "runtime/input/input.h"
#include "runtime/tween/tweens.h"

namespace Tessera {

void CameraShake::Awake() {
  shakeing_ = false;
  cam_ = gameObject().GetComponent<rt::Camera>();
  Controller::Instance().RegisterViewCommand(*this, messageList);
}

void CameraShake::OnMessage(const IMessage& message) {
  if (message.Name() == NotiConst::CAMERA_SHAKE) Shake(0.6f, 0.05f);
}

void CameraShake::Update() {
  if (testShakeKey && rt::Input::Current().GetKeyDown(rt::KeyCode::Space)) Shake(0.8f, 0.2f);
}

void CameraShake::Shake(float duration, float strength) {
  rt::Camera* camera = cam_.Get();
  // Leaves before the flag is set: without a camera no tween would exist to clear it again.
  if (shakeing_ || camera == nullptr) return;
  shakeing_ = true;
  // Killed covers the end of the shake and a shake cut short by someone killing the camera's tweens.
  rt::Tweens::ShakePosition(
      camera->transform(),
      {.duration = duration, .strength = strength, .vibrato = 10, .randomness = 90, .fadeOut = true})
      .OnKill([self = rt::Ref<CameraShake>(this)] {
        // The tween may outlive this component, so the reference is checked before the flag is
        // touched.
        if (CameraShake* shake = self.Get()) shake->shakeing_ = false;
      });
}

}  // namespace Tessera
