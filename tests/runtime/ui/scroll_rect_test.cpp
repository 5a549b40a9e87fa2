#include "runtime/ui/scroll_rect.h"

#include "runtime/ui/ui_scene.h"

#include <gtest/gtest.h>

#include <vector>

namespace rt {
namespace {

using testing::UiScene;

// A vertical list 300 tall around the canvas centre; content 1000 tall, anchored at the list's top.
// Content anchored y runs from 0 (top shown) to 700 (bottom shown).
struct ListScene : UiScene {
  // Has to be declared before content, whose initialiser reads the content from it. The base scene
  // is built before both, so root is ready for MakeList.
  ScrollRect& scroll;
  RectTransform& content;

  ListScene() : scroll(MakeList(root)), content(*scroll.content()) { app.StepFrames(1); }

  static ScrollRect& MakeList(GameObject& root) {
    GameObject& list = AddImage(root, "list", {0, 0}, {300, 300});
    ScrollRect& scroll = list.AddComponent<ScrollRect>();
    scroll.horizontal = false;
    RectTransform& content = RectTransform::Require(list.AddChild("Content"));
    // With anchor and pivot both at the top centre, anchored y is exactly the distance scrolled;
    // its upper end is the content's 1000 less the view's 300.
    content.SetAnchors({0.5f, 1}, {0.5f, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({300, 1000});
    scroll.SetContent(&content);
    return scroll;
  }
  float y() const { return content.anchoredPosition().y; }
  // Press, move `pixels` up over `frames` frames, release; returns nothing but leaves the list coasting.
  void Flick(float pixels, int frames) {
    // The list spans y -150 to 150 around the centre, so the press lands inside it. A long pull
    // down may end outside, and the drag must still be followed there.
    const Vec2 start = Screen({0, -100});
    Drag(start, start + Vec2{0, pixels}, frames);
  }
};

TEST(ScrollRect, InertiaDeceleratesAndStops) {
  ListScene ui;
  ui.Flick(80, 8);  // 10 pixels a frame; coasting stays well inside the content
  const float released = ui.y();
  // Without a real speed at release the loop below would end at once and prove nothing.
  ASSERT_GT(ui.scroll.velocity().y, 300);
  float previousSpeed = ui.scroll.velocity().y;
  float previousY = released;
  int frames = 0;
  // Waits for a speed of exactly 0; the frame limit keeps the test from hanging if the speed only
  // creeps towards it.
  while (ui.scroll.velocity().y != 0 && frames < 600) {
    ui.app.StepFrames(1);
    ++frames;
    EXPECT_LT(ui.scroll.velocity().y, previousSpeed);
    EXPECT_GE(ui.y(), previousY) << "coasting goes on in the direction of the flick";
    previousSpeed = ui.scroll.velocity().y;
    previousY = ui.y();
  }
  EXPECT_LT(frames, 600) << "the list comes to rest";
  EXPECT_GT(ui.y(), released + 100);
  // Well short of the end at 700, so it was the slowing down that stopped the list and not the
  // edge.
  EXPECT_LT(ui.y(), 600);
  const float rest = ui.y();
  ui.app.StepFrames(30);
  EXPECT_FLOAT_EQ(ui.y(), rest);
}

TEST(ScrollRect, APressStopsTheCoasting) {
  ListScene ui;
  ui.Flick(200, 8);
  // The pointer goes down and is not released, so the list is held for the rest of the test.
  ui.input.FeedPointerDown(UiScene::Screen({0, 0}));
  ui.app.StepFrames(1);
  EXPECT_EQ(ui.scroll.velocity(), (Vec2{0, 0}));
  const float held = ui.y();
  ui.app.StepFrames(10);
  EXPECT_FLOAT_EQ(ui.y(), held);
}

TEST(ScrollRect, EdgesStopTheContentByMovementType) {
  struct Case {
    MovementType type;
    float maxOverscroll;  // how far past the top the content may be pulled (negative y)
    bool springsBack;
  };
  for (const Case c : {Case{MovementType::Elastic, 100, true}, Case{MovementType::Clamped, 0, false},
                       Case{MovementType::Unrestricted, 120, false}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    ListScene ui;
    ui.scroll.movementType = c.type;
    // With inertia off, the only thing that can move the content after the release is the spring.
    ui.scroll.inertia = false;
    ui.Flick(-160, 4);  // pull down 40 a frame; the drag begins after the first step: 120 past the top
    // Four steps of 40 make 160, less the first step, which only starts the drag. Unrestricted
    // content takes the whole 120, clamped content stays at 0, and elastic content ends between 10
    // and 100 past the edge.
    EXPECT_GE(ui.y(), -c.maxOverscroll - 0.01f);
    if (c.type == MovementType::Elastic) {
      EXPECT_LT(ui.y(), -10) << "pulled, with resistance";
    }
    ui.app.Advance(1);
    if (c.springsBack) {
      EXPECT_NEAR(ui.y(), 0, 0.5f);
    } else {
      EXPECT_FLOAT_EQ(ui.y(), c.type == MovementType::Clamped ? 0 : -120);
    }
  }
}

TEST(ScrollRect, NormalizedPositionFollowsTheContent) {
  ListScene ui;
  struct Case {
    float anchoredY;
    float normalized;  // 1 = top shown
  };
  // The value is 1 - y / 700, so y 175 gives 0.75.
  for (const Case c : {Case{0, 1}, Case{700, 0}, Case{350, 0.5f}, Case{175, 0.75f}}) {
    ui.content.SetAnchoredPosition({0, c.anchoredY});
    EXPECT_NEAR(ui.scroll.verticalNormalizedPosition(), c.normalized, 1e-5f) << c.anchoredY;
  }
  std::vector<Vec2> reported;
  // Added only after the loop, and the frame below must sum up all earlier placements in a single
  // report with the final value.
  ui.scroll.onValueChanged.AddListener([&](Vec2 value) { reported.push_back(value); });
  ui.scroll.SetVelocity({0, 300});
  ui.scroll.SetVerticalNormalizedPosition(0.25f);
  // (1 - 0.25) × 700 = 525.
  EXPECT_NEAR(ui.y(), 525, 1e-3f);
  EXPECT_EQ(ui.scroll.velocity().y, 0) << "placing the content stops it";
  ui.app.StepFrames(1);
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_NEAR(reported[0].y, 0.25f, 1e-5f);
  ui.app.StepFrames(1);
  EXPECT_EQ(reported.size(), 1u) << "nothing moved";
}

TEST(ScrollRect, ContentShorterThanTheViewKeepsToTheTop) {
  ListScene ui;
  // Content of 100 in a view of 300 leaves nothing to scroll. The usual formula would work with a
  // negative range, so the position is fixed at 1, and content pulled 40 down returns to the top.
  ui.content.SetSizeDelta({300, 100});
  ui.content.SetAnchoredPosition({0, -40});
  ui.app.Advance(1);
  EXPECT_NEAR(ui.y(), 0, 0.5f);
  EXPECT_EQ(ui.scroll.verticalNormalizedPosition(), 1);
}

TEST(ScrollRect, AnInstantiatedListScrollsItsOwnContent) {
  ListScene ui;
  GameObject& copy = Instantiate(ui.scroll.gameObject(), &ui.root);
  ScrollRect& copied = *copy.GetComponent<ScrollRect>();
  ASSERT_NE(copied.content(), nullptr);
  // The reference to the content must lead to the copy's own child; otherwise dragging the copy
  // would move the first list.
  EXPECT_EQ(&copied.content()->gameObject(), copy.Find("Content"));
  // MakeList sets no viewport, so the list's own rectangle serves as one, and for the copy that is
  // the copy's.
  EXPECT_EQ(copied.viewport(), copy.GetComponent<RectTransform>());
}

}  // namespace
}  // namespace rt

namespace rt {
namespace {

// The mouse wheel over the list: each notch moves the content by the sensitivity, towards the end
// when turned down, and never past either edge; a wheel turned beside the list moves nothing.
TEST(ScrollRect, TheWheelScrollsTheListUnderThePointerWithinItsEdges) {
  ListScene ui;
  ui.scroll.scrollSensitivity = 50;
  const auto turn = [&ui](Vec2 at, float notches) {
    ui.input.FeedPointerMove(at);
    ui.input.FeedScroll({0, notches});
    ui.app.StepFrames(1);
  };
  turn(UiScene::Screen({0, 0}), -3);
  EXPECT_FLOAT_EQ(ui.y(), 150);
  turn(UiScene::Screen({0, 0}), 1);
  EXPECT_FLOAT_EQ(ui.y(), 100);
  turn(UiScene::Screen({0, 0}), 5);
  EXPECT_FLOAT_EQ(ui.y(), 0) << "the top edge stops it";
  turn(UiScene::Screen({0, 0}), -40);
  EXPECT_FLOAT_EQ(ui.y(), 700) << "the bottom edge stops it";
  turn(UiScene::Screen({0, 300}), 2);
  EXPECT_FLOAT_EQ(ui.y(), 700) << "beside the list";
  ui.app.StepFrames(30);
  EXPECT_FLOAT_EQ(ui.y(), 700);
}

}  // namespace
}  // namespace rt
