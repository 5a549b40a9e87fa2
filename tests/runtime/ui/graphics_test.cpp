/*
 * Checks the small drawing pieces of the UI in isolation: how an image turns its fill settings and
 * its sprite into rectangles and sizes, what a label does by default, and how a listener list
 * behaves when it is changed during a call. The image and label cases build their own App and read
 * results straight after the setters, without stepping a frame. The listener case needs no App at
 * all.
 */
#include "runtime/ui/image.h"

#include "runtime/core/app.h"
#include "runtime/core/game_object.h"
#include "runtime/render/texture.h"
#include "runtime/ui/multicast.h"
#include "runtime/ui/rect_transform.h"
#include "runtime/ui/text.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace rt {
namespace {

TEST(Image, FillAmountIsClampedAndShapesTheFilledRect) {
  App app;
  Image& bar = app.scene().CreateObject("FillArea").AddComponent<Image>();
  bar.rectTransform()->SetSizeDelta({200, 20});
  bar.type = ImageType::Filled;
  bar.fillMethod = FillMethod::Horizontal;
  struct Case {
    float set;
    float expect;
  };
  for (const Case c :
       {Case{0.25f, 0.25f}, Case{1.5f, 1}, Case{-2, 0}, Case{std::numeric_limits<float>::quiet_NaN(), 0}}) {
    bar.SetFillAmount(c.set);
    // NaN must come out as 0, not pass through the clamp; an exact comparison catches that,
    // because NaN equals nothing, itself included.
    EXPECT_EQ(bar.fillAmount(), c.expect) << c.set;
  }
  bar.SetFillAmount(0.25f);
  EXPECT_EQ(bar.FilledRect(), (Rect{-100, -10, 50, 20})) << "from the left";
  // Origin 1 counts from the far end of the fill axis: a quarter of 200 is 50, so the part starts
  // at 100 - 50. It stays 1 for the vertical case below, where a quarter of 20 leaves y 5 to 10.
  bar.fillOrigin = 1;
  EXPECT_EQ(bar.FilledRect(), (Rect{50, -10, 50, 20})) << "from the right";
  bar.fillMethod = FillMethod::Vertical;
  EXPECT_EQ(bar.FilledRect(), (Rect{-100, 5, 200, 5})) << "from the top";
  bar.type = ImageType::Simple;
  EXPECT_EQ(bar.FilledRect(), (Rect{-100, -10, 200, 20}));
}

TEST(Image, NativeSizeIsTheSpritesPixels) {
  App app;
  GameObject& parent = app.scene().CreateObject("slot");
  RectTransform::Require(parent).SetSizeDelta({300, 300});
  Image& icon = parent.AddChild("icon").AddComponent<Image>();
  icon.rectTransform()->StretchToParent();
  icon.SetNativeSize();
  EXPECT_EQ(icon.rectTransform()->size(), (Vec2{300, 300})) << "without a sprite nothing changes";
  // The sprite's 58 × 30 rect counts, not the 64 × 32 texture around it.
  icon.sprite = Sprite::Create(Texture::Create(64, 32), {0, 0, 58, 30}, {0.5f, 0.5f}, 50);
  icon.SetNativeSize();
  EXPECT_EQ(icon.rectTransform()->size(), (Vec2{116, 60})) << "50 pixels per unit draw at double size";
  // The stretch had spread the anchors; they must be collapsed, or the size would go on following
  // the parent.
  EXPECT_EQ(icon.rectTransform()->anchorMax(), icon.rectTransform()->anchorMin());
}

TEST(Text, LabelsDoNotCatchThePointerByDefault) {
  App app;
  Text& label = app.scene().CreateObject("label").AddComponent<Text>();
  EXPECT_FALSE(label.raycastTarget);
  EXPECT_NE(label.rectTransform(), nullptr);
}

TEST(Multicast, ListenersMayChangeTheListWhileItIsInvoked) {
  Multicast<int> event;
  std::vector<int> calls;
  // Captured by reference, since the id is known only after the first listener has been added.
  int second = 0;
  event.AddListener([&](int v) {
    calls.push_back(v);
    event.RemoveListener(second);                                 // removed before its turn: not called
    event.AddListener([&](int w) { calls.push_back(100 + w); });  // joins from the next invocation
  });
  second = event.AddListener([&](int v) { calls.push_back(-v); });
  EXPECT_EQ(event.AddListener(nullptr), 0);
  event.Invoke(1);
  EXPECT_EQ(calls, (std::vector<int>{1}));
  calls.clear();
  // The first listener removes the same id again, which must do no harm, and adds one more
  // listener that waits its turn; only the one from the first call answers, with 100 + 2.
  event.Invoke(2);
  EXPECT_EQ(calls, (std::vector<int>{2, 102}));

  const Multicast<int> copy(event);
  EXPECT_EQ(copy.listenerCount(), 0u) << "a copy starts unwired";
}

}  // namespace
}  // namespace rt
