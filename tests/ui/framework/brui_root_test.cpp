/*
 * Checks the object the pages hang under: what it is built from, how it treats event systems
 * already in the scene, and how it ends. The tests run on PageTest, whose constructor has already
 * called BRUIRoot::Create, so Instance() works from the first line. Create() makes a root, while
 * Instance() only hands out the existing one and throws std::logic_error when there is none.
 */
#include "ui/framework/brui_root.h"

#include "page_fixture.h"
#include "runtime/render/camera.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/canvas_scaler.h"
#include "runtime/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace page_test {
namespace {

using UIRoot = PageTest;

TEST_F(UIRoot, BuildsItsCameraCanvasAndFourLayersInDrawingOrder) {
  BRUIRoot& root = BRUIRoot::Instance();
  rt::GameObject& object = root.gameObject();
  EXPECT_EQ(object.name(), "UIRoot");
  EXPECT_EQ(object.parent(), nullptr);
  EXPECT_EQ(&BRUIRoot::Instance(), &root) << "one root";

  std::vector<std::string> children;
  for (const auto& child : object.children()) {
    children.push_back(child->name());
    EXPECT_EQ(child->layer(), BRUIRoot::kLayerUI) << child->name();
  }
  // The order is compared along with the names, so moving a layer among its siblings fails here.
  EXPECT_EQ(children, (std::vector<std::string>{"UICamera", "WordRoot", "NormalRoot", "FixedRoot", "PopupRoot",
                                                "EventSystem"}));
  EXPECT_EQ(object.layer(), BRUIRoot::kLayerUI);

  rt::Camera* camera = root.uiCamera();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(&camera->gameObject(), object.Find("UICamera"));
  // 32 is 1 << 5, a mask with a single bit set.
  EXPECT_EQ(camera->cullingMask, 32u);
  EXPECT_EQ(camera->transform().localPosition(), (rt::Vec3{0, 0, -100}));

  rt::Canvas* canvas = root.Canvas();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->renderMode, rt::RenderMode::ScreenSpaceCamera);
  EXPECT_EQ(canvas->worldCamera.Get(), camera);
  const auto* scaler = object.GetComponent<rt::CanvasScaler>();
  ASSERT_NE(scaler, nullptr);
  EXPECT_EQ(scaler->uiScaleMode, rt::ScaleMode::ScaleWithScreenSize);
  EXPECT_EQ(scaler->referenceResolution, (rt::Vec2{480, 800}));
  EXPECT_EQ(scaler->matchWidthOrHeight, 1);

  for (rt::Transform* layer : {root.wordRoot(), root.normalRoot(), root.fixedRoot(), root.popupRoot()}) {
    ASSERT_NE(layer, nullptr);
    const auto* rect = layer->gameObject().GetComponent<rt::RectTransform>();
    // Anchors at opposite corners tie each layer to its parent's edges, so the size below follows
    // from the canvas and is not a fixed one.
    EXPECT_EQ(rect->anchorMin(), (rt::Vec2{0, 0})) << layer->gameObject().name();
    EXPECT_EQ(rect->anchorMax(), (rt::Vec2{1, 1}));
    EXPECT_EQ(rect->size(), (rt::Vec2{480, 800})) << "covers the 480 x 800 canvas";
  }
  EXPECT_EQ(root.LayerOf(UIType::Normal), root.normalRoot());
  EXPECT_EQ(root.LayerOf(UIType::Fixed), root.fixedRoot());
  EXPECT_EQ(root.LayerOf(UIType::PopUp), root.popupRoot());
  // A page of this type gets no layer, so callers must be ready for null.
  EXPECT_EQ(root.LayerOf(UIType::None), nullptr);
}

TEST_F(UIRoot, TakesOverTheEventSystemObject) {
  // With the one under the fixture's root there are now three objects of this name, one of them
  // nested under Board. Create() must leave only its own, and must leave Board itself in place.
  game_.scene().CreateObject("EventSystem");
  game_.scene().CreateObject("Board").AddChild("EventSystem");
  BRUIRoot& root = BRUIRoot::Create();
  rt::GameObject* found = game_.scene().Find("EventSystem");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->parent(), &root.gameObject()) << "the earlier ones are gone";
  EXPECT_EQ(game_.scene().Find("Board")->childCount(), 0u);
}

TEST_F(UIRoot, EndsWithItsObjectAndIsNeverMadeOnFirstUse) {
  // A Ref can be asked whether its object still exists, which a plain reference could not after
  // the destruction below.
  const rt::Ref<BRUIRoot> first(&BRUIRoot::Instance());
  rt::DestroyImmediate(&first->gameObject());
  ASSERT_FALSE(first.IsValid());
  EXPECT_THROW(BRUIRoot::Instance(), std::logic_error);
  // The failed Instance() call must not have built a root as a side effect.
  EXPECT_EQ(game_.scene().Find("UIRoot"), nullptr);

  BRUIRoot& again = BRUIRoot::Create();
  EXPECT_EQ(&BRUIRoot::Instance(), &again);
  EXPECT_NE(again.normalRoot(), nullptr);
  EXPECT_EQ(game_.scene().Find("UIRoot"), &again.gameObject());
}

}  // namespace
}  // namespace page_test
