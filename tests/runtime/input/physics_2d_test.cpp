/*
 * Puts box colliders into the scene of a live App and asks Physics2D::OverlapPoint which one
 * covers a world point. No frame is stepped between a change and the query after it, so changes to
 * transform, layer, enabled flag or active state have to show at once. The answer is a single
 * collider or null.
 */
#include "runtime/input/physics_2d.h"

#include "runtime/core/app.h"
#include "runtime/core/game_object.h"
#include "runtime/input/box_collider_2d.h"

#include <gtest/gtest.h>

namespace rt {
namespace {

// The scene's object owns the returned box, so the reference ends when that object is destroyed.
BoxCollider2D& MakeBox(App& app, const char* name, Vec3 position, Vec2 size = {1, 1}) {
  GameObject& object = app.scene().CreateObject(name);
  object.transform().SetLocalPosition(position);
  BoxCollider2D& box = object.AddComponent<BoxCollider2D>();
  box.size = size;
  return box;
}

TEST(Physics2D, RotatedAndScaledBoxesAreHitInTheirOwnFrame) {
  App app;
  BoxCollider2D& box = MakeBox(app, "square", {10, 0}, {2, 1});
  // The offset is in local units and so is scaled and turned as well: 0.5 * 2 = 1 along x becomes
  // 1 along y, which puts the world centre at (10, 1).
  box.offset = {0.5f, 0};
  GameObject& object = box.gameObject();
  object.transform().SetLocalRotation(90);
  object.transform().SetLocalScale({2, 2, 1});
  // Local box: x in [-0.5, 1.5], y in [-0.5, 0.5]; scaled ×2 then turned a quarter: world
  // x in [9, 11], y in [-1, 3].
  struct Case {
    Vec2 world;
    bool hit;
  };
  // No point lies exactly on an edge, so the outcome does not depend on whether edges count as
  // covered.
  const Case cases[] = {
      {{10, 0}, true},     {{10, 2.9f}, true},   {{10, -0.9f}, true}, {{10.9f, 1}, true},
      {{10, 3.1f}, false}, {{10, -1.1f}, false}, {{11.1f, 0}, false}, {{12, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.world.x << "," << c.world.y);
    EXPECT_EQ(Physics2D::OverlapPoint(c.world) == &box, c.hit);
  }
}

TEST(Physics2D, OnlyEnabledCollidersOfActiveObjectsCount) {
  App app;
  BoxCollider2D& box = MakeBox(app, "square", {0, 0});
  ASSERT_EQ(Physics2D::OverlapPoint({0, 0}), &box);
  box.gameObject().SetActive(false);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr) << "inactive object";
  box.gameObject().SetActive(true);
  box.SetEnabled(false);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr) << "disabled collider";
  box.SetEnabled(true);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), &box);
  DestroyImmediate(&box.gameObject());
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr) << "destroyed";
}

TEST(Physics2D, OverlappingCollidersNearestTheCameraWinThenTheLastEnabled) {
  App app;
  BoxCollider2D& back = MakeBox(app, "back", {0, 0, 5});
  BoxCollider2D& front = MakeBox(app, "front", {0, 0, -1});
  // Shares z = -1 with the front box, so the later enabling decides. Disabling the winners in turn
  // uncovers the front box and then the one at z = 5.
  BoxCollider2D& level = MakeBox(app, "level", {0, 0, -1});
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), &level) << "same z: enabled last";
  level.SetEnabled(false);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), &front);
  front.SetEnabled(false);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), &back);
}

TEST(Physics2D, LayerMaskAndDegenerateScale) {
  App app;
  BoxCollider2D& box = MakeBox(app, "square", {0, 0});
  box.gameObject().SetLayer(5);
  // The mask has one bit per layer: bit 5 admits this box, bit 4 alone leaves it out.
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, 1u << 5), &box);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, 1u << 4), nullptr);
  box.gameObject().transform().SetLocalScale({0, 1, 1});
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr) << "a box squashed flat covers nothing";
}

TEST(Physics2D, CollidersInsideADetachedTemplateAreNotQueried) {
  App app;
  GameObject template_("template");
  template_.AddComponent<BoxCollider2D>();
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
  GameObject& copy = Instantiate(template_);
  // The copy enters the scene and its collider is found; the template's, at the same place, still
  // is not.
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), copy.GetComponent<BoxCollider2D>());
}

}  // namespace
}  // namespace rt
