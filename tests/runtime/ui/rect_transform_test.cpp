/*
 * Checks how anchors, pivot, size delta and anchored position together place a UI element in its
 * parent, and how that holds when the parent is resized or replaced or the element is copied. Most
 * tests hang elements under a plain panel and read positions right after the setters, because
 * layout must be up to date without a frame. The canvas scaler and screen point tests use a whole
 * UI scene instead, and there the screen size is set first and a frame stepped before anything is
 * read.
 */
#include "runtime/ui/rect_transform.h"

#include "runtime/ui/rect_transform_utility.h"
#include "runtime/ui/ui_scene.h"

#include <gtest/gtest.h>

namespace rt {
namespace {

using testing::UiScene;

// Allows a thousandth of a unit per axis for rounding in the transforms; the label tells the
// checks of one test apart.
void ExpectNear(Vec2 actual, Vec2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// A 400 × 200 panel whose pivot sits at the world origin.
RectTransform& MakePanel(App& app) {
  RectTransform& panel = app.scene().CreateObject("panel").AddComponent<RectTransform>();
  // The panel therefore spans (-200, -100) to (200, 100), and the expected numbers in the tests
  // below count from these corners.
  panel.SetSizeDelta({400, 200});
  return panel;
}

TEST(RectTransform, AnchorsPlaceAndSizeTheElementInItsParent) {
  struct Case {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot;
    Vec2 sizeDelta, anchoredPosition;
    Vec2 expectLocal;  // pivot position in the panel
    // In the child's own space, with the pivot as origin: the lower-left corner, then width and
    // height.
    Rect expectRect;
  };
  // Top-left case: the anchor is the panel corner (-200, 100), and adding (5, -5) gives (-195,
  // 95); with the pivot at the rect's own top-left, its lower-left corner is (0, -30). Narrowed
  // case: the size delta adds to the stretched size, so 400 - 40 = 360 and 200 - 60 = 140. Bottom
  // bar: the pivot hangs from the middle of the lower edge, so y is -100 + 12 = -88.
  const Case cases[] = {
      {"point at the centre",
       {.5f, .5f},
       {.5f, .5f},
       {.5f, .5f},
       {50, 30},
       {10, 20},
       {10, 20},
       {-25, -15, 50, 30}},
      {"point at the top-left", {0, 1}, {0, 1}, {0, 1}, {50, 30}, {5, -5}, {-195, 95}, {0, -30, 50, 30}},
      {"stretched over the parent",
       {0, 0},
       {1, 1},
       {.5f, .5f},
       {0, 0},
       {0, 0},
       {0, 0},
       {-200, -100, 400, 200}},
      {"stretched, narrower by the size delta",
       {0, 0},
       {1, 1},
       {.5f, .5f},
       {-40, -60},
       {-10, -10},
       {-10, -10},
       {-180, -70, 360, 140}},
      {"a bar along the bottom", {0, 0}, {1, 0}, {.5f, 0}, {0, 50}, {0, 12}, {0, -88}, {-200, 0, 400, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    App app;
    RectTransform& panel = MakePanel(app);
    RectTransform& child = panel.gameObject().AddChild("child").AddComponent<RectTransform>();
    child.SetAnchors(c.anchorMin, c.anchorMax);
    child.SetPivot(c.pivot);
    child.SetSizeDelta(c.sizeDelta);
    child.SetAnchoredPosition(c.anchoredPosition);
    ExpectNear(child.transform().localPosition().xy(), c.expectLocal, "local position");
    EXPECT_EQ(child.rect(), c.expectRect);
    ExpectNear(child.anchoredPosition(), c.anchoredPosition, "anchored position reads back");
  }
}

TEST(RectTransform, InsetsOfAStretchedElement) {
  App app;
  RectTransform& panel = MakePanel(app);
  RectTransform& child = panel.gameObject().AddChild("child").AddComponent<RectTransform>();
  child.StretchToParent();
  child.SetOffsetMin({10, 20});
  child.SetOffsetMax({-30, -40});
  // The edges are -200 + 10 = -190 and 200 - 30 = 170 across, -100 + 20 = -80 and 100 - 40 = 60
  // upwards. That makes 360 × 140 with its centre at (-10, -10); the rect itself is given from
  // that centre.
  EXPECT_EQ(child.rect(), (Rect{-180, -70, 360, 140}));
  ExpectNear(child.transform().localPosition().xy(), {-10, -10}, "centre of the inset rect");
  ExpectNear(child.offsetMin(), {10, 20}, "offsetMin");
  ExpectNear(child.offsetMax(), {-30, -40}, "offsetMax");
}

TEST(RectTransform, ResizingTheParentLaysOutItsDescendantsAtOnce) {
  App app;
  RectTransform& panel = MakePanel(app);
  RectTransform& fill = panel.gameObject().AddChild("fill").AddComponent<RectTransform>();
  fill.StretchToParent();
  // A grandchild of the panel, so that a resize has to pass through the stretched element in
  // between to reach it.
  RectTransform& corner = fill.gameObject().AddChild("corner").AddComponent<RectTransform>();
  corner.SetAnchors({1, 1}, {1, 1});
  corner.SetSizeDelta({20, 20});
  corner.SetAnchoredPosition({-10, -10});
  ExpectNear(corner.transform().position().xy(), {190, 90}, "before");

  // Only the panel is touched and no frame follows. Its top-right corner moves from (200, 100) to
  // (300, 200), and the corner element must stay 10 inside it on both axes.
  panel.SetSizeDelta({600, 400});
  ExpectNear(corner.transform().position().xy(), {290, 190}, "the corner follows the grown parent");
  ExpectNear(corner.anchoredPosition(), {-10, -10}, "anchored position kept");
  EXPECT_EQ(fill.size(), (Vec2{600, 400}));
}

TEST(RectTransform, ReparentingKeepsTheWorldPositionAndReadsTheNewParent) {
  App app;
  RectTransform& panel = MakePanel(app);
  RectTransform& other = app.scene().CreateObject("other").AddComponent<RectTransform>();
  other.transform().SetLocalPosition({100, 0, 0});
  other.SetSizeDelta({50, 50});
  RectTransform& button = panel.gameObject().AddChild("button").AddComponent<RectTransform>();
  button.SetAnchors({0, 0}, {0, 0});
  button.SetAnchoredPosition({30, 40});
  // The panel's lower-left corner (-200, -100) plus (30, 40).
  ExpectNear(button.transform().position().xy(), {-170, -60}, "under the panel");

  // The world position is kept, so the anchored position has to change: -170 - 75 = -245 and -60 +
  // 25 = -35.
  button.gameObject().SetParent(&other.gameObject());
  ExpectNear(button.transform().position().xy(), {-170, -60}, "same place on screen");
  // Anchored at the new parent's lower-left corner (75, -25).
  ExpectNear(button.anchoredPosition(), {-245, -35}, "read against the new parent");
  button.SetAnchoredPosition({0, 0});
  ExpectNear(button.transform().position().xy(), {75, -25}, "placed against the new parent");
}

TEST(RectTransform, AnInstantiatedCopyKeepsItsAnchoredPositionUnderAnyParent) {
  App app;
  RectTransform& panel = MakePanel(app);
  // Lives outside the scene and has no parent, so its anchors have no rectangle to refer to yet.
  // What must survive the copy is the anchored position, not a place in the world.
  GameObject templateRoot("item");
  RectTransform& original = templateRoot.AddComponent<RectTransform>();
  original.SetAnchors({0, 1}, {0, 1});
  original.SetAnchoredPosition({30, -40});
  original.SetSizeDelta({58, 58});

  GameObject& copy = Instantiate(templateRoot, &panel.gameObject());
  RectTransform& placed = *copy.GetComponent<RectTransform>();
  ExpectNear(placed.anchoredPosition(), {30, -40}, "anchored position");
  // The corner (-200, 100) plus (30, -40).
  ExpectNear(copy.transform().position().xy(), {-170, 60}, "from the panel's top-left corner");
  EXPECT_EQ(placed.size(), (Vec2{58, 58}));
}

TEST(CanvasScaler, TheCanvasMatchesTheScreenAtTheReferenceScale) {
  struct Case {
    int width, height;
    float match;
    float expectScale;
    Vec2 expectCanvasSize;
  };
  // The reference is 480 × 800. Match 1 scales by height alone: 1920 / 800 = 2.4, which leaves a
  // canvas 1080 / 2.4 = 450 wide. Match 0 scales by width alone: 960 / 480 = 2, which leaves 800 /
  // 2 = 400 in height.
  const Case cases[] = {
      {480, 800, 1, 1, {480, 800}}, {960, 1600, 1, 2, {480, 800}}, {1080, 1920, 1, 2.4f, {450, 800}},
      {600, 800, 1, 1, {600, 800}}, {960, 800, 0, 2, {480, 400}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " match " << c.match);
    UiScene ui;
    ui.scaler.matchWidthOrHeight = c.match;
    ui.input.SetScreenSize(c.width, c.height);
    RectTransform& full = RectTransform::Require(ui.root.AddChild("NormalRoot"));
    full.StretchToParent();
    // The new scale is worked out during a frame, so nothing may be read before this.
    ui.app.StepFrames(1);
    EXPECT_NEAR(ui.canvas.scaleFactor(), c.expectScale, 1e-5f);
    const Vec2 size = ui.root.GetComponent<RectTransform>()->size();
    ExpectNear(size, c.expectCanvasSize, "canvas size");
    // On this canvas world units are screen pixels, so the corners of a stretched child must meet
    // those of the screen. Index 0 is the lower-left corner, 2 the upper-right.
    const auto corners = full.GetWorldCorners();
    ExpectNear(corners[0], {0, 0}, "bottom-left of the screen");
    ExpectNear(corners[2], {static_cast<float>(c.width), static_cast<float>(c.height)}, "top-right");
  }
}

TEST(RectTransformUtility, ScreenPointsBecomeRectLocalPointsOnAnyScreen) {
  for (const int scale : {1, 2}) {
    SCOPED_TRACE(scale);
    UiScene ui;
    // Both screens keep the reference shape, so the canvas scale is exactly 1 or 2.
    ui.input.SetScreenSize(480 * scale, 800 * scale);
    RectTransform& slot =
        *UiScene::AddImage(ui.root, "slot", {100, 0}, {100, 100}).GetComponent<RectTransform>();
    ui.app.StepFrames(1);
    const Vec2 centre{240.0f * static_cast<float>(scale), 400.0f * static_cast<float>(scale)};
    // The slot's centre is 100 canvas units right of the middle, so 110 and 20 units from the
    // middle is (10, 20) inside the slot, whatever the scale.
    const Vec2 screen = centre + Vec2{110, 20} * static_cast<float>(scale);
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(slot, screen, nullptr);
    ASSERT_TRUE(local.has_value());
    ExpectNear(*local, {10, 20}, "local point");
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(slot, screen, nullptr));
    // 50 units further right is local x 60, past the slot's half width of 50.
    EXPECT_FALSE(
        RectTransformUtility::RectangleContainsScreenPoint(slot, screen + Vec2{50.0f * scale, 0}, nullptr));
  }
}

}  // namespace
}  // namespace rt
