/*
 * Walks a small canvas and checks the order in which its graphics are visited, along with the
 * alpha and clip rectangle reported for them. Walk records the visits as Seen entries, which the
 * test compares by index.
 */
#include "runtime/ui/graphic_walk.h"

#include "runtime/ui/canvas_group.h"
#include "runtime/ui/graphic.h"
#include "runtime/ui/mask.h"
#include "runtime/ui/ui_scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rt {
namespace {

using testing::UiScene;

// Holds copies of a visit's values, so they can be checked after the walk has ended.
struct Seen {
  std::string name;
  float alpha;
  bool clipped;
  Rect clip;
};

std::vector<Seen> Walk(const Canvas& canvas) {
  std::vector<Seen> seen;
  WalkGraphics(canvas, [&](const GraphicVisit& visit) {
    seen.push_back({visit.graphic.gameObject().name(), visit.alpha, visit.clipped, visit.clipRect});
  });
  return seen;
}

TEST(WalkGraphics, DrawOrderGroupAlphaAndMaskClips) {
  UiScene ui;
  GameObject& page = UiScene::AddImage(ui.root, "page", {0, 0}, {400, 600});
  page.AddComponent<CanvasGroup>().alpha = 0.5f;
  GameObject& viewport = UiScene::AddImage(page, "viewport", {0, 0}, {200, 100});
  viewport.AddComponent<RectMask2D>();
  GameObject& entry = UiScene::AddImage(viewport, "entry", {0, 0}, {300, 50});
  // Multiplies with the page's group: 0.5 * 0.5 = 0.25.
  entry.AddComponent<CanvasGroup>().alpha = 0.5f;
  GameObject& badge = UiScene::AddImage(entry, "badge", {0, 0}, {10, 10});
  badge.AddComponent<CanvasGroup>().ignoreParentGroups = true;
  GameObject& hidden = UiScene::AddImage(page, "hidden", {0, 0}, {10, 10});
  hidden.SetActive(false);
  UiScene::AddImage(page, "footer", {0, -250}, {400, 100});
  ui.app.StepFrames(1);

  const std::vector<Seen> seen = Walk(ui.canvas);
  // Stops the test on a wrong count, before the fixed indices below are used. The inactive image
  // is left out, which makes 5 of 6.
  ASSERT_EQ(seen.size(), 5u);
  const char* order[] = {"page", "viewport", "entry", "badge", "footer"};
  for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i].name, order[i]);
  EXPECT_FLOAT_EQ(seen[0].alpha, 0.5f);
  EXPECT_FLOAT_EQ(seen[2].alpha, 0.25f) << "nested groups multiply";
  EXPECT_FLOAT_EQ(seen[3].alpha, 1) << "a group ignoring its parents starts afresh";
  EXPECT_FALSE(seen[1].clipped) << "a mask clips what is below it, not itself";
  EXPECT_TRUE(seen[2].clipped);
  // The centre is at (240, 400), so a 200 by 100 box begins at 240 - 100 = 140 and 400 - 50 = 350.
  EXPECT_EQ(seen[2].clip, (Rect{140, 350, 200, 100})) << "the viewport's box on the screen";
  EXPECT_FALSE(seen[4].clipped);
}

}  // namespace
}  // namespace rt
