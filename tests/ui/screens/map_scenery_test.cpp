// The scenery behind the level map's road: a handful of panel images follow the scroll, show the
// panels in view with their pictures, go round the pictures on a long map and stop at its end.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/core/game_object.h"
#include "runtime/render/sprite.h"
#include "runtime/ui/image.h"
#include "runtime/ui/rect_transform.h"
#include "runtime/ui/ui_scene.h"
#include "ui/screens/map_scenery.h"

namespace screens_test {
namespace {

using rt::GameObject;
using rt::RectTransform;

// A content of `height` units with scenery of three images over four pictures, 880 units a panel.
struct SceneryScene : rt::testing::UiScene {
  RectTransform* content = nullptr;
  MapScenery* scenery = nullptr;
  std::vector<rt::SpritePtr> pictures;

  explicit SceneryScene(float height) {
    content = &RectTransform::Require(root.AddChild("Content"));
    content->SetAnchors({0.5f, 1}, {0.5f, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({480, height});
    auto made = std::make_unique<GameObject>("Scenery");
    RectTransform::Require(*made);
    for (int k = 0; k < 3; ++k) {
      GameObject& panel = made->AddChild("panel" + std::to_string(k));
      RectTransform::Require(panel).SetSizeDelta({720, 880});
      panel.AddComponent<rt::Image>();
    }
    for (int k = 0; k < 4; ++k) {
      pictures.push_back(std::make_shared<rt::Sprite>(rt::Sprite::Definition{.resourcePath = "p" + std::to_string(k)}));
    }
    MapScenery& made_scenery = made->AddComponent<MapScenery>();
    made_scenery.pictures = pictures;
    made_scenery.offsetX = -120;
    scenery = &made_scenery;
    content->gameObject().AdoptChild(std::move(made));
  }
  void ScrollTo(float y) {
    content->SetAnchoredPosition({0, y});
    app.StepFrames(1);
  }
  std::string PictureOf(size_t image) const {
    const GameObject& panel = scenery->gameObject().GetChild(image);
    if (!panel.activeSelf()) return "-";
    return panel.GetComponent<rt::Image>()->sprite->resourcePath();
  }
};

TEST(MapSceneryTest, ImagesFollowTheScrollGoRoundThePicturesAndStopAtTheEnd) {
  struct Case {
    float scrolled;
    std::vector<int32_t> shown;
    std::vector<std::string> pictures;
  };
  SceneryScene ui(880 * 10.5f);
  const std::vector<Case> cases = {
      {0, {0, 1, 2}, {"p0", "p1", "p2"}},
      {879, {0, 1, 2}, {"p0", "p1", "p2"}},
      {880 * 3 + 10, {3, 4, 5}, {"p3", "p0", "p1"}},  // four pictures: panel 4 shows the first again
      {880 * 9 + 500, {9, 10, -1}, {"p1", "p2", "-"}},  // the content ends inside panel 10
      {-60, {0, 1, 2}, {"p0", "p1", "p2"}},  // pulled past the top
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("scrolled " + std::to_string(c.scrolled));
    ui.ScrollTo(c.scrolled);
    EXPECT_EQ(ui.scenery->shown(), c.shown);
    EXPECT_EQ((std::vector<std::string>{ui.PictureOf(0), ui.PictureOf(1), ui.PictureOf(2)}), c.pictures);
    for (size_t j = 0; j < c.shown.size(); ++j) {
      if (c.shown[j] < 0) continue;
      const RectTransform& panel = *ui.scenery->gameObject().GetChild(j).GetComponent<RectTransform>();
      EXPECT_EQ(panel.anchoredPosition(), (rt::Vec2{-120, -880.0f * static_cast<float>(c.shown[j])}));
    }
  }
  EXPECT_EQ(ui.scenery->gameObject().childCount(), 3u) << "no image is made while scrolling";
}

}  // namespace
}  // namespace screens_test
