/*
 * Checks ParsePrefab on JSON text held in the test source, so no template files are involved.
 * Inputs that must fail go through Problems, which parses them with a registry extended by
 * TestItem and hands back the collected error lines. Comparing that whole list catches a missing
 * report as well as an extra one. Accepted inputs are parsed directly, and the values are then
 * read from the components of the resulting tree.
 */
#include "runtime/prefabs/prefab_parser.h"

#include "runtime/core/app.h"
#include "runtime/render/sprite_renderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rt {
namespace {

// An item-like component with the field kinds templates use.
struct TestItem : ComponentOf<TestItem> {
  std::vector<SpritePtr> sprites;
  std::vector<std::string> names;
  Vec3 offset;
  Rect area;
  // Unsigned, so the tests can tell its range from that of an int: 4294967295 is accepted and -1
  // is refused.
  uint32_t mask = 0;
  float speed = 0;
};

// Adds "Item" to a local copy of the shared registry, so the engine types stay available beside it
// and the extra type does not reach code that uses the shared one.
ComponentRegistry TestRegistry() {
  ComponentRegistry registry = ComponentRegistry::Shared();
  registry.Register<TestItem>("Item", [](TestItem& item, FieldReader& in) {
    in.Read("sprites", item.sprites);
    in.Read("names", item.names);
    in.Read("offset", item.offset);
    in.Read("area", item.area);
    in.Read("mask", item.mask);
    in.Read("speed", item.speed);
  });
  return registry;
}

std::vector<std::string> Problems(const std::string& text) {
  // Declared first and so destroyed last, after the parsed tree and the registry.
  App app;
  const ComponentRegistry registry = TestRegistry();
  PrefabErrors errors("Prefabs/Square");
  // The text must be well-formed JSON, because parse throws on a syntax error before ParsePrefab
  // is reached. Only wrong structure or wrong values can be tested here.
  std::unique_ptr<GameObject> root = ParsePrefab(nlohmann::json::parse(text), registry, errors);
  // Holds in both directions: a tree together with an error fails, and so does a null result
  // without any error.
  EXPECT_EQ(root == nullptr, !errors.empty()) << "a tree only without problems";
  return errors.lines();
}

TEST(PrefabParser, ReportsEachProblemWithFileAndJsonPath) {
  // Each row holds one mistake and the one line it must produce. Several sit just past a limit:
  // layer 32 is one above 31, and 3000000000 is above the int maximum of 2147483647. The speed
  // 1e300 is a valid double but exceeds the largest float, about 3.4e38. In the first row the
  // faulty component comes second, so the path must say components[1].
  const struct {
    const char* json;
    const char* problem;
  } cases[] = {
      {R"({"components": [{"type": "SpriteRenderer"}, {"type": "Item", "sprites": "Textures/a"}]})",
       "Prefabs/Square: components[1].sprites: expected an array"},
      {R"({"components": [{"type": "Foo"}]})", "Prefabs/Square: components[0].type: unknown component type \"Foo\""},
      {R"({"components": [{"sortingOrder": 1}]})", "Prefabs/Square: components[0].type: missing field"},
      {R"({"components": [{"type": 3}]})", "Prefabs/Square: components[0].type: expected a string"},
      {R"({"components": [{"type": "SpriteRenderer", "colour": [1, 1, 1]}]})",
       "Prefabs/Square: components[0].colour: unknown field"},
      {R"({"components": [{"type": "SpriteRenderer", "sortingOrder": 1.5}]})",
       "Prefabs/Square: components[0].sortingOrder: expected an integer"},
      {R"({"components": [{"type": "SpriteRenderer", "sortingOrder": 3000000000}]})",
       "Prefabs/Square: components[0].sortingOrder: expected an integer"},
      {R"({"components": [{"type": "SpriteRenderer", "flipX": 1}]})",
       "Prefabs/Square: components[0].flipX: expected a boolean"},
      {R"({"components": [{"type": "SpriteRenderer", "color": "#12345"}]})",
       "Prefabs/Square: components[0].color: expected [r, g, b, a] or \"#RRGGBBAA\""},
      {R"({"components": [{"type": "SpriteRenderer", "color": [1, 1]}]})",
       "Prefabs/Square: components[0].color: expected [r, g, b, a] or \"#RRGGBBAA\""},
      {R"({"components": [{"type": "SpriteRenderer", "sprite": 7}]})",
       "Prefabs/Square: components[0].sprite: expected a sprite path"},
      {R"({"components": [{"type": "SpriteRenderer", "maskInteraction": "Inside"}]})",
       "Prefabs/Square: components[0].maskInteraction: expected one of \"None\", \"VisibleInsideMask\", "
       "\"VisibleOutsideMask\""},
      {R"({"components": [{"type": "Item", "sprites": [null, 4]}]})",
       "Prefabs/Square: components[0].sprites[1]: expected a sprite path"},
      {R"({"components": [{"type": "Item", "names": ["a", false]}]})",
       "Prefabs/Square: components[0].names[1]: expected a string"},
      {R"({"components": [{"type": "Item", "offset": [1, 2, 3, 4]}]})",
       "Prefabs/Square: components[0].offset: expected an array of 2 or 3 numbers"},
      {R"({"components": [{"type": "Item", "area": [0, 0, 1]}]})",
       "Prefabs/Square: components[0].area: expected an array of 4 numbers"},
      {R"({"components": [{"type": "Item", "mask": -1}]})",
       "Prefabs/Square: components[0].mask: expected a non-negative integer"},
      {R"({"components": [{"type": "Item", "speed": 1e300}]})",
       "Prefabs/Square: components[0].speed: expected a number"},
      {R"({"components": {"type": "Item"}})", "Prefabs/Square: components: expected an array"},
      {R"({"components": ["Item"]})", "Prefabs/Square: components[0]: expected an object"},
      {R"({"colour": 1})", "Prefabs/Square: colour: unknown field"},
      {R"({"layer": 32})", "Prefabs/Square: layer: expected a layer from 0 to 31"},
      {R"({"rotation": "90"})", "Prefabs/Square: rotation: expected a number"},
      {R"({"children": [{"name": "pivot", "children": [{"position": [1]}]}]})",
       "Prefabs/Square: children[0].children[0].position: expected an array of 2 or 3 numbers"},
      {R"([1, 2])", "Prefabs/Square: expected an object"},
  };
  for (const auto& c : cases) {
    // Compares the full list, so a follow-up report fails the row. The unknown type "Foo", for
    // example, must give its own line and nothing more.
    EXPECT_EQ(Problems(c.json), (std::vector<std::string>{c.problem})) << c.json;
  }
}

TEST(PrefabParser, ReportsEveryProblemNotJustTheFirst) {
  // The order of the lines is part of the check. nlohmann::json keeps object keys sorted, which
  // puts "components" before "tag", yet the tag problem is expected first, so the order does not
  // come from walking the keys.
  EXPECT_EQ(Problems(R"({"tag": 1, "components": [{"type": "Camera", "depth": true, "lens": 2}]})"),
            (std::vector<std::string>{"Prefabs/Square: tag: expected a string",
                                      "Prefabs/Square: components[0].depth: expected a number",
                                      "Prefabs/Square: components[0].lens: unknown field"}));
}

TEST(PrefabParser, ValueFormsThatAreAccepted) {
  App app;
  const ComponentRegistry registry = TestRegistry();
  PrefabErrors errors("Prefabs/Square");
  // Uses the shorter or looser forms: a colour of three numbers, lower-case hex digits, an offset
  // of two numbers, a null sprite, an empty array and a whole number for a float field.
  auto root = ParsePrefab(nlohmann::json::parse(R"({
      "name": "Renamed",
      "components": [
        {"type": "SpriteRenderer", "color": [0.5, 0.25, 1], "sprite": null},
        {"type": "SpriteRenderer", "color": "#00ff0040"},
        {"type": "Item", "offset": [1, 2], "mask": 4294967295, "speed": 2, "sprites": [], "names": ["a", "b"]}
      ]})"),
                          registry, errors);
  // Stops the test before root is dereferenced. The message checks for an empty list first, since
  // front() on an empty vector is undefined.
  ASSERT_NE(root, nullptr) << (errors.empty() ? "" : errors.lines().front());
  EXPECT_EQ(root->name(), "Renamed");
  const auto renderers = root->GetComponents<SpriteRenderer>();
  ASSERT_EQ(renderers.size(), 2u);
  EXPECT_EQ(renderers[0]->color, (Color{0.5f, 0.25f, 1, 1})) << "alpha defaults to opaque";
  EXPECT_EQ(renderers[0]->sprite, nullptr);
  // The last two hex digits are alpha: 0x40 is 64, which becomes 64 / 255.
  EXPECT_EQ(renderers[1]->color, (Color{0, 1, 0, 64 / 255.0f}));
  const auto* item = root->GetComponent<TestItem>();
  // The template gives only x and y, so z must come out as 0.
  EXPECT_EQ(item->offset, (Vec3{1, 2, 0}));
  // The largest uint32_t value, which would not survive a detour through a signed 32-bit integer.
  EXPECT_EQ(item->mask, 4294967295u);
  EXPECT_EQ(item->names, (std::vector<std::string>{"a", "b"}));
}

TEST(PrefabParser, TooDeepTreesAreRejected) {
  nlohmann::json node = nlohmann::json::object();
  // Each pass wraps the tree so far in a new parent, so the result is 80 levels of children, well
  // past the limit of 64.
  for (int i = 0; i < 80; ++i) node = {{"children", nlohmann::json::array({node})}};
  App app;
  PrefabErrors errors("Prefabs/Deep");
  EXPECT_EQ(ParsePrefab(node, ComponentRegistry::Shared(), errors), nullptr);
  // The parser must stop at the limit with one line, not add another for the levels below it.
  ASSERT_EQ(errors.lines().size(), 1u);
  // Only the end is compared, because the path in front of it repeats children[0] for the levels
  // already passed.
  EXPECT_TRUE(errors.lines()[0].ends_with("children[0]: children nested deeper than 64")) << errors.lines()[0];
}

}  // namespace
}  // namespace rt
