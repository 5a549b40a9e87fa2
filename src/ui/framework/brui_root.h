// The UI root: one "UIRoot" object with a camera canvas scaled against 480 × 800 (matching height), its
// own "UICamera", and four full-screen layers drawn in this order, later ones on top:
// "WordRoot" (the praise words; pages never go there), "NormalRoot", "FixedRoot", "PopupRoot".
// It also runs the pages' asynchronous shows. Start-up makes it (Create) and it is the world's root while
// its object lives; nothing makes one on first use.
#pragma once

#include "runtime/core/component.h"
#include "runtime/core/object.h"
#include "ui/framework/ui_types.h"

#include <cstdint>

namespace rt {
class Camera;
class Canvas;
class GameObject;
class Transform;
}  // namespace rt

namespace Bramble::UI {

class BRUIRoot final : public rt::ComponentOf<BRUIRoot> {
 public:
  // The engine layer "UI": the UI camera sees only it.
  static constexpr int kLayerUI = 5;
  static constexpr uint32_t kUICullingMask = 1u << kLayerUI;

  // The root start-up made in this world; a checked failure before start-up or after teardown.
  static BRUIRoot& Instance();
  // Builds a root in the current scene; the first one built in a world is its Instance().
  static BRUIRoot& Create();

  // The canvas of the root object, looked up on first use.
  rt::Canvas* Canvas();
  rt::Camera* uiCamera() const;

  // The layers' transforms; null once a layer object was destroyed.
  rt::Transform* root() const;
  rt::Transform* wordRoot() const { return TransformOf(wordRoot_); }
  rt::Transform* normalRoot() const { return TransformOf(normalRoot_); }
  rt::Transform* fixedRoot() const { return TransformOf(fixedRoot_); }
  rt::Transform* popupRoot() const { return TransformOf(popupRoot_); }
  // The layer a page of that type goes under; null for UIType::None (the view is not moved).
  rt::Transform* LayerOf(UIType type) const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static rt::Transform* TransformOf(const rt::Ref<rt::GameObject>& layer);
  // Lays the root out on its own object (see the top of this file).
  void Build();

  rt::Ref<rt::Camera> uiCamera_;
  rt::Ref<rt::Canvas> canvas_;
  rt::Ref<rt::GameObject> wordRoot_;
  rt::Ref<rt::GameObject> normalRoot_;
  rt::Ref<rt::GameObject> fixedRoot_;
  rt::Ref<rt::GameObject> popupRoot_;

};

}  // namespace Bramble::UI
