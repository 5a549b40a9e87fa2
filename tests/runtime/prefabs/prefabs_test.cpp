/*
 * Checks the way from a JSON template file to a detached object tree and on to live copies in the
 * scene. Each test writes its files under the fixture's resource root, loads them by path without
 * extension, and reads the resulting tree or the captured log lines. Loaded templates and failed
 * loads are both remembered within a run, so the tests count log lines and compare pointers to
 * tell a cached answer from a fresh read. A further App constructed inside a test plays the part
 * of the next run.
 */
#include "runtime/prefabs/prefabs.h"

#include "prefab_fixture.h"
#include "runtime/core/scene.h"
#include "runtime/input/box_collider_2d.h"
#include "runtime/log/debug.h"
#include "runtime/render/animator.h"
#include "runtime/render/sprite_renderer.h"

#include <gtest/gtest.h>

#include <string>

namespace rt {
namespace {

using PrefabsTest = testing::PrefabFixture;

// Leaves out several things on purpose, to show the defaults: there is no root "name", the scale
// has two numbers and gets z = 1, and the pivot's position has two numbers and gets z = 0. The
// item sits two levels down, so nesting is covered as well.
constexpr const char* kSquare = R"({
  "position": [1, 2, -1], "rotation": 90, "scale": [2, 3], "layer": 8, "tag": "Cell",
  "components": [
    {"type": "SpriteRenderer", "sprite": "Textures/cell", "sortingOrder": 3, "color": "#FF000080"},
    {"type": "BoxCollider2D", "size": [0.512, 0.512], "enabled": false}
  ],
  "children": [
    {"name": "pivot", "position": [0, 0.1],
     "children": [
       {"name": "item", "components": [{"type": "SpriteRenderer", "flipX": true},
                                       {"type": "Animator", "bools": {"onfalling": false, "shown": true}}]}
     ]},
    {"name": "frame", "active": false}
  ]
})";

TEST_F(PrefabsTest, TwoLevelTemplateLoadsDetachedAndInstantiates) {
  // The sprite file has to exist, or the renderer would load with a null sprite and a warning, as
  // in the missing-art test below.
  Write("Textures/cell.svg", "<svg width='51' height='51'/>");
  Write("Prefabs/Square.json", kSquare);
  const GameObject* square = Prefabs::Load("Prefabs/Square");
  ASSERT_NE(square, nullptr);
  EXPECT_EQ(square->name(), "Square") << "the root is named after its file";
  EXPECT_EQ(square->scene(), nullptr) << "templates stay out of the scene";
  EXPECT_EQ(square->transform().localPosition(), (Vec3{1, 2, -1}));
  EXPECT_EQ(square->transform().localRotation(), 90);
  EXPECT_EQ(square->transform().localScale(), (Vec3{2, 3, 1}));
  EXPECT_EQ(square->layer(), 8);
  EXPECT_EQ(square->tag, "Cell");
  const auto* renderer = square->GetComponent<SpriteRenderer>();
  ASSERT_NE(renderer, nullptr);
  ASSERT_NE(renderer->sprite, nullptr);
  EXPECT_EQ(renderer->sprite->resourcePath(), "Textures/cell");
  EXPECT_EQ(renderer->sortingOrder, 3);
  // The last pair of "#FF000080" is the alpha: hex 80 is 128, so 128 / 255.
  EXPECT_EQ(renderer->color, (Color{1, 0, 0, 128 / 255.0f}));
  const auto* collider = square->GetComponent<BoxCollider2D>();
  ASSERT_NE(collider, nullptr);
  EXPECT_FALSE(collider->enabled());
  EXPECT_EQ(collider->size, (Vec2{0.512f, 0.512f}));

  // Until here the tree belonged to no scene; the copy is what enters the current one, with its
  // children.
  GameObject& copy = Instantiate(*square);
  EXPECT_EQ(copy.scene(), &app_.scene());
  GameObject* item = copy.Find("pivot/item");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(copy.Find("pivot")->transform().localPosition(), (Vec3{0, 0.1f, 0}));
  EXPECT_TRUE(item->GetComponent<SpriteRenderer>()->flipX);
  // Needs both the component and its objects to be active, which holds for the copy because it is
  // in the scene and its parents are active.
  EXPECT_TRUE(item->GetComponent<SpriteRenderer>()->isActiveAndEnabled());
  const auto* animator = item->GetComponent<Animator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_FALSE(animator->GetBool("onfalling"));
  EXPECT_TRUE(animator->GetBool("shown"));
  EXPECT_FALSE(copy.Find("frame")->activeSelf());
  EXPECT_EQ(copy.GetComponent<SpriteRenderer>()->sprite, renderer->sprite) << "copies share the sprite";

  // The value 50 differs from the template's 3, so a component shared between the two would show
  // up in the next check.
  copy.GetComponent<SpriteRenderer>()->sortingOrder = 50;
  EXPECT_EQ(renderer->sortingOrder, 3) << "a copy never writes back into its template";
}

TEST_F(PrefabsTest, ATemplateIsReadOnceForEveryRunUntilItsFileMayHaveChanged) {
  Write("Prefabs/Square.json", R"({"name": "Square"})");
  const GameObject* first = Prefabs::Load("Prefabs/Square");
  ASSERT_NE(first, nullptr);
  // Equal pointers, not just equal contents, prove that the file was not built into a second tree.
  EXPECT_EQ(Prefabs::Load("Prefabs/Square"), first);
  {
    App nextGame;
    EXPECT_EQ(Prefabs::Load("Prefabs/Square"), first) << "the next run copies from the same tree";
  }
  Write("Prefabs/Square.json", R"({"name": "Changed"})");
  // Without clearing the cache, the new file contents need not be noticed. The App for the
  // following run is made after this, so its load starts from the changed file.
  Resources::ClearCache();
  App afterTheChange;
  const GameObject* fresh = Prefabs::Load("Prefabs/Square");
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->name(), "Changed");
  // `first` is read after the cache was cleared and the new tree loaded, so the old tree must
  // outlive both.
  EXPECT_EQ(first->name(), "Square") << "the first run keeps the tree it was given";
}

TEST_F(PrefabsTest, BrokenTemplateLoadsAsNoneAndLogsOnce) {
  // Holds two separate mistakes and one sound child. Reading goes on past the first mistake so
  // that both are reported, yet the sound child does not save the template: the whole load gives
  // null.
  Write("Prefabs/X.json", R"({"components": [{"type": "SpriteRenderer", "sortingOrder": "front"},
                                            {"type": "Foo", "whatever": 1}],
                            "children": [{"name": "fine", "components": [{"type": "Animator"}]}]})");
  LogCapture log;
  EXPECT_EQ(Prefabs::Load("Prefabs/X"), nullptr);
  EXPECT_EQ(Prefabs::Load("Prefabs/X"), nullptr);
  // Two problems and two loads give 2 lines, not 4, because the failure itself is cached.
  ASSERT_EQ(log.Lines().size(), 2u) << "every problem once, the second load from the cache";
  EXPECT_EQ(log.Lines()[0].text, "Prefabs/X: components[0].sortingOrder: expected an integer");
  EXPECT_EQ(log.Lines()[1].text, "Prefabs/X: components[1].type: unknown component type \"Foo\"");
  EXPECT_EQ(log.Count(LogLevel::Error), 2u);
  App nextGame;
  EXPECT_EQ(Prefabs::Load("Prefabs/X"), nullptr);
  // The new run reports the same two problems again: 2 + 2 = 4.
  EXPECT_EQ(log.Lines().size(), 4u) << "every run is told once";
}

TEST_F(PrefabsTest, MissingArtIsQuietTheTemplateStillLoads) {
  Write("Prefabs/Gem.json", R"({"components": [{"type": "SpriteRenderer", "sprite": "Textures/not_drawn_yet"}]})");
  LogCapture log;
  const GameObject* gem = Prefabs::Load("Prefabs/Gem");
  ASSERT_NE(gem, nullptr);
  // Missing art leaves the sprite null but keeps the component, so users of a template must expect
  // a null sprite.
  EXPECT_EQ(gem->GetComponent<SpriteRenderer>()->sprite, nullptr);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("Textures/not_drawn_yet", LogLevel::Warning));
}

TEST_F(PrefabsTest, MissingOrMalformedFileIsNoneWithOneLine) {
  // The text stops after the colon, so it fails in the JSON parser, before any component is looked
  // at.
  Write("Prefabs/Torn.json", R"({"name": )");
  LogCapture log;
  EXPECT_EQ(Prefabs::Load("Prefabs/NoSuchTemplate"), nullptr);
  EXPECT_EQ(Prefabs::Load("Prefabs/Torn"), nullptr);
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_TRUE(log.Contains("Prefabs/NoSuchTemplate"));
  EXPECT_TRUE(log.Contains("malformed JSON in \"Prefabs/Torn\"", LogLevel::Error));
}

TEST_F(PrefabsTest, EachRunCanUseItsOwnRegistry) {
  struct Marker : ComponentOf<Marker> {
    int value = 0;
  };
  ComponentRegistry registry;  // no engine types at all
  // The function is called with a new Marker and a reader over its JSON object; a key the reader
  // finds is stored into the field, here 4 into `value`.
  registry.Register<Marker>("Marker", [](Marker& marker, FieldReader& in) { in.Read("value", marker.value); });
  // Set before the first load, so that both templates below are read with this registry.
  Prefabs::Get().SetRegistry(registry);
  Write("Prefabs/M.json", R"({"components": [{"type": "Marker", "value": 4}]})");
  Write("Prefabs/S.json", R"({"components": [{"type": "SpriteRenderer"}]})");
  LogCapture log;
  const GameObject* marked = Prefabs::Load("Prefabs/M");
  ASSERT_NE(marked, nullptr);
  EXPECT_EQ(marked->GetComponent<Marker>()->value, 4);
  EXPECT_EQ(Prefabs::Load("Prefabs/S"), nullptr);
  EXPECT_TRUE(log.Contains("Prefabs/S: components[0].type: unknown component type \"SpriteRenderer\""));

  // A new App starts with the engine's types again, which reverses both results: S failed before
  // and now loads, M loaded before and now fails. Neither the old tree nor the old failure may be
  // reused across registries.
  App withTheEnginesTypes;
  EXPECT_NE(Prefabs::Load("Prefabs/S"), nullptr);
  EXPECT_EQ(Prefabs::Load("Prefabs/M"), nullptr) << "a tree read with other types is not taken";
}

}  // namespace
}  // namespace rt
