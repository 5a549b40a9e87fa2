/*
 * Builds the object tree the UI is drawn in and hands out its parts. Create makes the root object,
 * adds the component and runs Build, which sets up the camera first because the canvas needs it,
 * then the layers, then the event system. Awake and OnDestroy register and remove the component as
 * the world's instance. The parts are held as rt::Ref, so the getters answer null for one that is
 * gone.
 */
#include "ui/framework/brui_root.h"

#include "app/world_instance.h"
#include "runtime/core/app.h"
#include "runtime/core/game_object.h"
#include "runtime/core/scene.h"
#include "runtime/render/camera.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/canvas_scaler.h"
#include "runtime/ui/event_system.h"
#include "runtime/ui/rect_transform.h"

namespace Bramble::UI {

namespace {

rt::GameObject& AddLayer(rt::GameObject& root, const char* name) {
  rt::GameObject& layer = root.AddChild(name);
  layer.SetLayer(BRUIRoot::kLayerUI);
  rt::RectTransform::Require(layer).StretchToParent();
  layer.transform().SetLocalScale({1, 1, 1});
  return layer;
}

}  // namespace

BRUIRoot& BRUIRoot::Instance() { return WorldInstance<BRUIRoot>::Get("BRUIRoot"); }

BRUIRoot& BRUIRoot::Create() {
  rt::GameObject& object = rt::App::Current().scene().CreateObject("UIRoot");
  BRUIRoot& made = object.AddComponent<BRUIRoot>();
  made.Build();
  return made;
}

void BRUIRoot::Awake() { WorldInstance<BRUIRoot>::Install(*this); }

void BRUIRoot::OnDestroy() { WorldInstance<BRUIRoot>::Uninstall(*this); }

void BRUIRoot::Build() {
  rt::GameObject& object = gameObject();
  // The camera's mask is 1u << 5 = 32, so an object left on another layer would not be drawn by
  // it. That is why each object made here is given kLayerUI.
  object.SetLayer(kLayerUI);
  rt::RectTransform::Require(object);

  rt::GameObject& cameraObject = object.AddChild("UICamera");
  cameraObject.SetLayer(kLayerUI);
  cameraObject.transform().SetLocalPosition({0, 0, -100});
  rt::Camera& camera = cameraObject.AddComponent<rt::Camera>();
  camera.cullingMask = kUICullingMask;
  uiCamera_ = &camera;

  rt::Canvas& canvas = object.AddComponent<rt::Canvas>();
  canvas.renderMode = rt::RenderMode::ScreenSpaceCamera;
  canvas.worldCamera = &camera;
  canvas_ = &canvas;
  rt::CanvasScaler& scaler = object.AddComponent<rt::CanvasScaler>();
  scaler.uiScaleMode = rt::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = {480, 800};
  // 1 scales by height alone: a 1080 × 1600 screen gives a factor of 1600 / 800 = 2 and a canvas
  // 540 units wide.
  scaler.matchWidthOrHeight = 1;
  canvas.FitToScreen();  // pages shown before the first frame are laid out on the real screen

  // Creation order is drawing order.
  wordRoot_ = &AddLayer(object, "WordRoot");
  normalRoot_ = &AddLayer(object, "NormalRoot");
  fixedRoot_ = &AddLayer(object, "FixedRoot");
  popupRoot_ = &AddLayer(object, "PopupRoot");

  // One event system, owned by the UI: an earlier one goes at once.
  rt::Scene& scene = rt::App::Current().scene();
  while (rt::GameObject* old = scene.Find("EventSystem")) rt::DestroyImmediate(old);
  // Added only after the loop above has ended, since that loop destroys whatever Find returns
  // under this name.
  object.AddChild("EventSystem").SetLayer(kLayerUI);
  rt::App::Current().Get<rt::EventSystem>();
}

// Build fills canvas_ already, so the lookup runs only when that reference is empty.
rt::Canvas* BRUIRoot::Canvas() {
  if (canvas_.Get() == nullptr) canvas_ = gameObject().GetComponent<rt::Canvas>();
  return canvas_.Get();
}

rt::Camera* BRUIRoot::uiCamera() const { return uiCamera_.Get(); }

rt::Transform* BRUIRoot::root() const { return &gameObject().transform(); }

rt::Transform* BRUIRoot::TransformOf(const rt::Ref<rt::GameObject>& layer) {
  rt::GameObject* object = layer.Get();
  return object != nullptr ? &object->transform() : nullptr;
}

rt::Transform* BRUIRoot::LayerOf(UIType type) const {
  switch (type) {
    case UIType::Normal:
      return normalRoot();
    case UIType::Fixed:
      return fixedRoot();
    case UIType::PopUp:
      return popupRoot();
    case UIType::None:
      return nullptr;
  }
  // Reached only by a value outside the listed cases, which an enum variable can hold.
  return nullptr;
}

}  // namespace Bramble::UI
