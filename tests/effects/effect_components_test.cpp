/*
 * Checks that the effect components can be built from JSON templates. RegisterEffectComponents
 * fills a registry, ParsePrefab uses it to turn a document into a game object, and the settings
 * are read back from the components. A second document with a bad value must give no object and an
 * error that points at the field.
 */
#include "effects/effect_components.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "effects/line_flash_move.h"
#include "effects/line_renderer.h"
#include "effects/random_position.h"
#include "effects/uv_move.h"
#include "runtime/prefabs/prefab_parser.h"

namespace {

TEST(EffectComponentsTest, TemplatesCarryTheEffectComponentsWithTheirSettings) {
  // A registry of its own keeps the test independent of what other tests put in the shared one.
  rt::ComponentRegistry registry;
  Tessera::RegisterEffectComponents(registry);
  const nlohmann::json document = nlohmann::json::parse(R"({
    "name": "river",
    "components": [
      {"type": "LineRenderer", "width": 0.2, "sortingOrder": 7},
      {"type": "LineFlashMove", "Speed": 0.08},
      {"type": "UVMove", "vertical": false, "horizontalSpeed": 0.02, "direction": "NEGATIVE"},
      {"type": "RandomPosition", "x": 0.5, "y": 0, "z": 0},
      {"type": "TweenPositionArc"},
      {"type": "CameraShake"}
    ]})");
  rt::PrefabErrors errors{"Effects/Common/river"};
  std::unique_ptr<rt::GameObject> river = rt::ParsePrefab(document, registry, errors);
  // The pointer is dereferenced below, so a failed parse must stop the test here. The check for
  // empty lines keeps front() from being called on an empty list.
  ASSERT_NE(river, nullptr) << (errors.lines().empty() ? "" : errors.lines().front());
  EXPECT_FLOAT_EQ(river->GetComponent<Tessera::LineRenderer>()->width, 0.2f);
  EXPECT_EQ(river->GetComponent<Tessera::LineRenderer>()->sortingOrder, 7);
  EXPECT_FLOAT_EQ(river->GetComponent<Tessera::LineFlashMove>()->Speed, 0.08f);
  const auto* scroll = river->GetComponent<Tessera::UVMove>();
  EXPECT_FALSE(scroll->vertical);
  EXPECT_FLOAT_EQ(scroll->horizontalSpeed, 0.02f);
  EXPECT_EQ(scroll->direction, Tessera::UVMove::Direction::NEGATIVE);
  EXPECT_FLOAT_EQ(river->GetComponent<Tessera::RandomPosition>()->x, 0.5f);

  rt::PrefabErrors bad{"Effects/Common/bad"};
  const nlohmann::json wrong =
      nlohmann::json::parse(R"({"components": [{"type": "UVMove", "direction": "UP"}]})");
  // An unknown enum word rejects the whole template instead of falling back to a default
  // direction.
  EXPECT_EQ(rt::ParsePrefab(wrong, registry, bad), nullptr);
  ASSERT_FALSE(bad.lines().empty());
  // The path names the component by its index and then the key, which lets an author find the
  // entry in a long template.
  EXPECT_NE(bad.lines().front().find("components[0].direction"), std::string::npos);
}

}  // namespace
