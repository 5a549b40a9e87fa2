// The guide frame, driven by the level guide as a tutorial runs: where it sits, what it shows, and
// how it goes when a step ends.
#include "ui/screens/guide_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/level_guide_manager.h"
#include "runtime/render/sprite.h"
#include "runtime/ui/canvas_group.h"
#include "runtime/ui/image.h"
#include "runtime/ui/rect_transform.h"
#include "ui/screens/screens_fixture.h"

namespace screens_test {
namespace {

// The input points are the same for every step, as these tests look only at the frame. The picture
// names are relative to "Textures/", and an empty one means no picture.
LevelGuideData Step(int32_t x, int32_t y, std::string image, std::string text) {
  LevelGuideData step;
  step.inputPoints = {{0, 0}, {0, 1}};
  step.pagePoint = {x, y};
  step.imageUrl = std::move(image);
  step.textUrl = std::move(text);
  return step;
}

class GuidePageTest : public ScreensTest {
 protected:
  // No test shows the page itself: with the hooks installed, CheckDoGuide brings it up and
  // ResetGuide sends it away. The scene object owns the manager; `guide` only points to it.
  GuidePageTest() {
    GuidePage::InstallGuideHooks();
    guide = &game_.scene().CreateObject("Guide").AddComponent<LevelGuideManager>();
  }

  // Null until a step has first shown the page. Shown checks for that, but FramePosition and Fade
  // do not, so call them only after CheckDoGuide has succeeded.
  GuidePage* page() { return dynamic_cast<GuidePage*>(BRUIPage::FindPage(FullClassName<GuidePage>())); }
  bool Shown() { return page() != nullptr && page()->gameObject()->activeSelf(); }
  rt::Vec2 FramePosition() { return At(*page(), "Frame").GetComponent<rt::RectTransform>()->anchoredPosition(); }
  rt::CanvasGroup& Fade() { return *page()->gameObject()->GetComponent<rt::CanvasGroup>(); }

  LevelGuideManager* guide = nullptr;
};

TEST_F(GuidePageTest, AStepPlacesTheFrameAndShowsItsPicturesAtTheirOwnSize) {
  guide->Init({Step(0, -290, "Frames/guide", "HUD/label_goals")});
  ASSERT_TRUE(guide->CheckDoGuide());
  ASSERT_TRUE(Shown());
  EXPECT_EQ(FramePosition(), (rt::Vec2{0, -290}));
  const struct {
    // The element in the frame, and the full resource path its sprite must report: "Frames/guide"
    // in the step becomes "Textures/Frames/guide".
    const char* path;
    const char* picture;
  } pictures[] = {{"Frame/Content", "Textures/Frames/guide"}, {"Frame/Text", "Textures/HUD/label_goals"}};
  for (const auto& expected : pictures) {
    SCOPED_TRACE(expected.path);
    rt::GameObject& element = At(*page(), expected.path);
    const rt::Image& image = *element.GetComponent<rt::Image>();
    ASSERT_NE(image.sprite, nullptr);
    EXPECT_EQ(image.sprite->resourcePath(), expected.picture);
    // The expected size is read from the picture itself, so the test still holds when the art
    // changes its size.
    const rt::Rect pixels = rt::Sprite::Load(expected.picture)->rect();
    EXPECT_EQ(element.GetComponent<rt::RectTransform>()->sizeDelta(), (rt::Vec2{pixels.width, pixels.height}));
    EXPECT_TRUE(element.activeSelf());
  }
  EXPECT_FALSE(log().Contains("[UI]")) << "the template has every child the page drives";
}

TEST_F(GuidePageTest, APictureThatIsMissingOrNotNamedLeavesItsPlaceEmpty) {
  // One picture is named but does not exist, the other has no name. Both elements are hidden, yet
  // the frame still takes its place.
  guide->Init({Step(0, 280, "guide/no_such_picture", "")});
  ASSERT_TRUE(guide->CheckDoGuide());
  EXPECT_EQ(FramePosition(), (rt::Vec2{0, 280}));
  EXPECT_FALSE(ActiveAt(*page(), "Frame/Content"));
  EXPECT_FALSE(ActiveAt(*page(), "Frame/Text"));
  EXPECT_TRUE(log().Contains("no_such_picture")) << "the missing picture is reported";
}

TEST_F(GuidePageTest, EndingAStepFadesTheFrameOutBeforeItHides) {
  guide->Init({Step(0, 280, "Frames/guide", "")});
  ASSERT_TRUE(guide->CheckDoGuide());
  guide->ResetGuide();
  // Part of the way through the fade: the page must still be active, but no longer opaque. The
  // full HIDE_TIME added below then carries it past the end.
  game_.Advance(0.2f);
  EXPECT_TRUE(Shown());
  EXPECT_LT(Fade().alpha, 1);
  game_.Advance(BRUIPage::HIDE_TIME);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(Fade().alpha, 1) << "the next step starts opaque";
}

TEST_F(GuidePageTest, TheNextStepShowsAtOnceWhenTheLastOneIsStillFading) {
  // A swap that makes no line goes back at once, so one step ends and the next begins together.
  guide->Init({Step(0, 280, "Frames/guide", ""), Step(0, -290, "Frames/guide", "")});
  ASSERT_TRUE(guide->CheckDoGuide());
  guide->ResetGuide();
  game_.Advance(0.1f);
  // The second step begins 0.1 s into the fade of the first, so the page has to drop that fade and
  // return to full alpha without waiting for a frame.
  ASSERT_TRUE(guide->CheckDoGuide());
  EXPECT_EQ(Fade().alpha, 1);
  // Time for the first fade to run out, had it been left going; it would hide the page or lower
  // its alpha.
  game_.Advance(1);
  EXPECT_TRUE(Shown()) << "the earlier fade does not hide the new step";
  EXPECT_EQ(Fade().alpha, 1);
  EXPECT_EQ(FramePosition(), (rt::Vec2{0, -290}));
}

}  // namespace
}  // namespace screens_test
