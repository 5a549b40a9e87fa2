/*
 * Checks when a canvas lays its elements out again and where they end up. The first test reads a
 * running count of walked trees, which tells a skipped pass from one that changed nothing; the
 * others make a change, step frames and compare local positions. The row and badge scenes each own
 * an app and run one frame in their constructor, so a test starts from a finished layout and its
 * change is what the next pass has to notice.
 */
#include "runtime/ui/canvas_system.h"

#include "runtime/core/scene.h"
#include "runtime/ui/grid_layout_group.h"
#include "runtime/ui/text.h"
#include "runtime/ui/ui_scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace rt {
namespace {

Vec2 LocalXY(const GameObject& object) { return object.transform().localPosition().xy(); }

TEST(CanvasSystem, AStillCanvasIsWalkedOnlyOnceSomethingMovesItsElements) {
  testing::UiScene ui;
  GameObject& score = testing::UiScene::AddImage(ui.root, "score", {0, 300}, {200, 60});
  GameObject& banner = testing::UiScene::AddImage(ui.root, "banner", {0, -300}, {400, 80});
  // Hidden before the first frame, so that showing it later is the one layout change after the
  // count is taken.
  banner.SetActive(false);
  const CanvasSystem& canvases = ui.app.Get<CanvasSystem>();
  ui.app.StepFrames(1);
  // The count only grows, so the later checks compare with this value and not with fixed numbers.
  const size_t walked = canvases.treesWalked();
  EXPECT_GE(walked, 1u) << "a new canvas is laid out";

  // What a frame of play does to the HUD without moving anything in it.
  score.AddComponent<Text>().text = "1200";
  score.GetComponent<Image>()->color = {1, 0, 0, 1};
  score.transform().SetLocalScale({1.2f, 1.2f, 1});
  ui.app.StepFrames(10);
  EXPECT_EQ(canvases.treesWalked(), walked);

  banner.SetActive(true);
  ui.app.StepFrames(1);
  EXPECT_EQ(canvases.treesWalked(), walked + 1) << "once, at the next pass";

  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(canvases.treesWalked(), walked + 2) << "a forced pass walks the still canvas too";
}

// A row of goal slots, 100 wide each, centred in a 400-wide rect: two show at -50 and 50.
struct GoalRow {
  // Members initialise in declaration order: the scene must exist before the row, and the row
  // before its grid.
  testing::UiScene ui;
  GameObject& row = ui.root.AddChild("targets");
  GridLayoutGroup& grid = row.AddComponent<GridLayoutGroup>();
  std::vector<GameObject*> slots;

  GoalRow() {
    grid.childAlignment = TextAnchor::MiddleCenter;
    grid.constraint = GridConstraint::FixedRowCount;
    grid.constraintCount = 1;
    row.GetComponent<RectTransform>()->SetSizeDelta({400, 100});
    for (int i = 0; i < 2; ++i) AddSlot();
    ui.app.StepFrames(1);
  }
  GameObject& AddSlot() {
    // Names count from 1 while `slots` counts from 0: the first slot is "target1" at index 0.
    GameObject& slot = row.AddChild("target" + std::to_string(slots.size() + 1));
    RectTransform::Require(slot);
    slots.push_back(&slot);
    return slot;
  }
};

TEST(CanvasSystem, AGridIsLaidOutAgainWhateverChangedIt) {
  struct Case {
    const char* change;
    // An act that adds or removes a slot also updates `slots`, which the checks below index.
    std::function<void(GoalRow&)> act;
    int frames;
    std::vector<float> xs;  // of slots 0, 1, … after the frames
  };
  // Expected x is measured from the row's pivot to each slot's centre. Three slots fill 300, from
  // -150 to 150, so they centre at -100, 0 and 100. A spacing of 20 makes two slots 220 wide: -110
  // + 50 = -60. Aligned left, the first centre is -200 + 50 = -150. With the pivot on the left
  // edge the rect runs from 0 to 400, its middle is 200, and the slots sit at 150 and 250. A
  // hidden slot keeps its old -50 while the other takes the centre.
  const std::vector<Case> cases = {
      {"nothing", [](GoalRow&) {}, 1, {-50, 50}},
      {"a slot added", [](GoalRow& g) { g.AddSlot(); }, 1, {-100, 0, 100}},
      {"a slot copied in", [](GoalRow& g) { g.slots.push_back(&Instantiate(*g.slots[0], &g.row)); }, 1,
       {-100, 0, 100}},
      {"a slot hidden", [](GoalRow& g) { g.slots[0]->SetActive(false); }, 1, {-50, 0}},
      // The destroyed slot stays a child until the end of its frame.
      {"a slot destroyed", [](GoalRow& g) { Destroy(g.slots[0]); g.slots.erase(g.slots.begin()); }, 2, {0}},
      {"slots reordered", [](GoalRow& g) { g.slots[1]->SetAsFirstSibling(); }, 1, {50, -50}},
      {"the spacing", [](GoalRow& g) { g.grid.spacing = {20, 0}; }, 1, {-60, 60}},
      {"the cell size", [](GoalRow& g) { g.grid.cellSize = {50, 50}; }, 1, {-25, 25}},
      {"a slot moved by hand", [](GoalRow& g) { g.slots[1]->transform().SetLocalPosition({7, 7, 0}); }, 1,
       {-50, 50}},
      {"a slot resized by hand",
       [](GoalRow& g) { g.slots[0]->GetComponent<RectTransform>()->SetSizeDelta({10, 10}); }, 1, {-50, 50}},
      {"the alignment", [](GoalRow& g) { g.grid.childAlignment = TextAnchor::MiddleLeft; }, 1, {-150, -50}},
      {"the rect", [](GoalRow& g) { g.row.GetComponent<RectTransform>()->SetPivot({0, 0.5f}); }, 1, {150, 250}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    // A fresh row for each case, so no change carries over into the next one.
    GoalRow g;
    c.act(g);
    g.ui.app.StepFrames(c.frames);
    // Stops here on a mismatch, as the loop below indexes both lists.
    ASSERT_EQ(g.slots.size(), c.xs.size());
    for (size_t i = 0; i < c.xs.size(); ++i) {
      EXPECT_EQ(LocalXY(*g.slots[i]), (Vec2{c.xs[i], 0})) << "slot " << i;
      EXPECT_EQ(g.slots[i]->GetComponent<RectTransform>()->sizeDelta(), g.grid.cellSize) << "slot " << i;
    }
  }
}

TEST(CanvasSystem, AGridFollowsTheScreenItsCanvasCovers) {
  GoalRow g;
  g.grid.childAlignment = TextAnchor::MiddleLeft;
  RectTransform& rect = *g.row.GetComponent<RectTransform>();
  rect.StretchToParent();  // as wide as the canvas: 480
  g.ui.app.StepFrames(1);
  // The left edge is at -240, and half a 100-wide cell further in is -190. At 600 wide the edge
  // moves to -300 and the slot to -250.
  EXPECT_EQ(LocalXY(*g.slots[0]), (Vec2{-190, 0}));
  g.ui.input.SetScreenSize(600, 800);  // the same scale, a wider canvas
  g.ui.app.StepFrames(1);
  EXPECT_EQ(LocalXY(*g.slots[0]), (Vec2{-250, 0}));
}

// A panel stretched over its parent, with a badge pinned at its top-right corner: where the badge sits
// tells the panel's size without reading it (a read would lay the panel out by itself).
struct PinnedBadge {
  testing::UiScene ui;
  GameObject& small = testing::UiScene::AddImage(ui.root, "small", {0, 0}, {100, 60});
  GameObject& large = testing::UiScene::AddImage(ui.root, "large", {0, 0}, {300, 200});
  GameObject& panel = small.AddChild("panel");
  GameObject& badge = panel.AddChild("badge");

  PinnedBadge() {
    RectTransform::Require(panel).StretchToParent();
    RectTransform& pin = RectTransform::Require(badge);
    // Both anchors on the parent's top-right corner: in a centred 100 × 60 panel that is (50, 30),
    // in a 300 × 200 one (150, 100).
    pin.SetAnchors({1, 1}, {1, 1});
    pin.SetAnchoredPosition({0, 0});
    ui.app.StepFrames(1);
  }
};

TEST(CanvasSystem, AnElementMovedUnderAnotherParentIsLaidOutAgainstIt) {
  PinnedBadge p;
  // Confirms the starting place, so the later value can only come from the move.
  ASSERT_EQ(LocalXY(p.badge), (Vec2{50, 30}));
  p.panel.SetParent(&p.large, false);
  p.ui.app.StepFrames(1);
  EXPECT_EQ(LocalXY(p.badge), (Vec2{150, 100}));
}

TEST(CanvasSystem, AnElementMovedWhileHiddenIsLaidOutWhenItShows) {
  PinnedBadge p;
  p.panel.SetActive(false);
  p.panel.SetParent(&p.large, false);
  // Frames pass while the panel is hidden, so the move must still be noticed after passes that
  // went by without it.
  p.ui.app.StepFrames(2);
  p.panel.SetActive(true);
  p.ui.app.StepFrames(1);
  EXPECT_EQ(LocalXY(p.badge), (Vec2{150, 100}));
}

TEST(CanvasSystem, ChildrenOfARectThatGoesAreLaidOutAgainstNone) {
  PinnedBadge p;
  DestroyImmediate(p.panel.GetComponent<RectTransform>());
  p.ui.app.StepFrames(1);
  EXPECT_EQ(LocalXY(p.badge), (Vec2{0, 0})) << "pinned to its parent's origin";
}

}  // namespace
}  // namespace rt
