#include "session/first_scene.h"

#include <string>

#include "app/main_entry.h"
#include "effects/camera_shake.h"
#include "effects/effect_manager.h"
#include "engine/level_guide_manager.h"
#include "engine/level_manager.h"
#include "progress/prop_manager.h"
#include "runtime/core/app.h"
#include "runtime/core/game_object.h"
#include "runtime/core/scene.h"
#include "runtime/log/debug.h"
#include "runtime/prefabs/prefabs.h"
#include "runtime/render/camera.h"
#include "session/board_camera.h"
#include "ui/framework/brui_root.h"

namespace Tessera {

namespace {

constexpr float kMainCameraDepth = -1;  // below the UI camera: the HUD draws over the board
constexpr float kCameraDistance = -10;

void BuildMainCamera() {
  rt::GameObject& object = rt::App::Current().scene().CreateObject(std::string(FirstScene::MAIN_CAMERA));
  object.tag = "MainCamera";
  object.transform().SetLocalPosition({0, 0, kCameraDistance});
  rt::Camera& camera = object.AddComponent<rt::Camera>();
  camera.depth = kMainCameraDepth;
  camera.cullingMask = ~Bramble::UI::BRUIRoot::kUICullingMask;
  object.AddComponent<BoardCamera>();
  object.AddComponent<CameraShake>();
}

void BuildGameManagers() {
  rt::GameObject& object = rt::App::Current().scene().CreateObject(std::string(FirstScene::GAME_OBJECT));
  object.AddComponent<EffectManager>();
  object.AddComponent<PropManager>();  // after the main camera: it raises that camera for boosters
  object.AddComponent<LevelGuideManager>();
}

// Above the normal pages (the level map hides itself before the home screen shows), below the fixed
// and popup layers, so that a dialog opened over the home screen shows over it.
void BuildLoading(Bramble::UI::BRUIRoot& ui) {
  const rt::GameObject* layout = rt::Prefabs::Load(FirstScene::LOGIN_TEMPLATE);
  rt::Transform* normal = ui.normalRoot();
  if (layout == nullptr || normal == nullptr) {
    rt::Debug::LogErrorf("FirstScene: no home screen layout \"{}\"", FirstScene::LOGIN_TEMPLATE);
    return;
  }
  rt::GameObject& loading = rt::Instantiate(*layout, &ui.gameObject());
  loading.SetSiblingIndex(normal->gameObject().GetSiblingIndex() + 1);
}

}  // namespace

void FirstScene::Build() {
  Bramble::UI::BRUIRoot& ui = Bramble::UI::BRUIRoot::Create();
  BuildMainCamera();
  BuildGameManagers();
  // The engine installs the effects' hooks (state and tween flag) when it is made.
  LevelManager::CreateLevelObject();
  BuildLoading(ui);
  rt::App::Current().scene().CreateObject(std::string(MAIN_OBJECT)).AddComponent<Main>();
}

rt::Camera* FirstScene::MainCamera() {
  rt::GameObject* object = rt::App::Current().scene().Find(MAIN_CAMERA);
  return object != nullptr ? object->GetComponent<rt::Camera>() : nullptr;
}

CameraShake* FirstScene::CameraShakeOf() {
  rt::GameObject* object = rt::App::Current().scene().Find(MAIN_CAMERA);
  return object != nullptr ? object->GetComponent<CameraShake>() : nullptr;
}

}  // namespace Tessera
