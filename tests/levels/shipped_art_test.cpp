// The pictures the shipped templates name. A template that names a missing picture draws nothing
// where a piece, a cell or a spark should be, and only says so in the log; these checks catch it
// before anyone plays. The item lists are also checked against the catalogue, so that a piece
// shows its own colour and a blocker the picture for the hit points it has left.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/resources/resources.h"
#include "shipped_content.h"

namespace Tessera {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The colours in the order levels number them.
constexpr std::array<std::string_view, 6> kColourNames = {"red", "yellow", "green", "blue", "purple", "orange"};

struct PictureUse {
  std::string file;     // relative to resources/
  std::string pointer;  // where in the file
  std::string path;     // the resource path it names
};

void CollectPictures(const json& value, const json::json_pointer& at, const std::string& file,
                     std::vector<PictureUse>& out) {
  if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    if (text.starts_with("Textures/")) out.push_back({file, at.to_string(), text});
  } else if (value.is_array()) {
    for (size_t i = 0; i < value.size(); ++i) CollectPictures(value[i], at / i, file, out);
  } else if (value.is_object()) {
    for (const auto& [key, element] : value.items()) CollectPictures(element, at / key, file, out);
  }
}

// Every picture path in the templates under the given folders of resources/.
std::vector<PictureUse> PicturesNamedUnder(std::initializer_list<std::string_view> folders) {
  std::vector<PictureUse> uses;
  const fs::path root = levels_test::ResourceRoot();
  for (std::string_view folder : folders) {
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
      const std::string file = fs::relative(entry.path(), root).generic_string();
      CollectPictures(levels_test::ReadResourceJson(file), json::json_pointer(), file, uses);
    }
  }
  return uses;
}

// The shipped resources as the game's root, for the length of a test.
class ShippedArt : public ::testing::Test {
 protected:
  ShippedArt() { rt::Resources::SetRoot(levels_test::ResourceRoot()); }
  ~ShippedArt() override { rt::Resources::SetRoot({}); }
};

TEST_F(ShippedArt, EveryPictureATemplateNamesExists) {
  const std::vector<PictureUse> uses = PicturesNamedUnder({"Prefabs", "Effects", "UI"});
  // The item templates alone name over a hundred; far fewer means the folders were not read.
  ASSERT_GT(uses.size(), 100u);
  for (const PictureUse& use : uses) {
    EXPECT_TRUE(rt::Resources::Resolve(use.path, rt::ResourceKind::Sprite).has_value())
        << use.file << " " << use.pointer << ": no picture \"" << use.path << "\"";
  }
}

// The sprites the first component of a template lists under the key; empty when none does.
json SpriteList(const json& prefab, std::string_view key) {
  const auto components = prefab.find("components");
  if (components == prefab.end() || !components->is_array()) return json::array();
  for (const json& component : *components) {
    if (auto it = component.find(key); it != component.end() && it->is_array()) return *it;
  }
  return json::array();
}

// The picture index i of an item shows: a colour for the coloured pieces, the hit points (or charge)
// left minus one for the rest; the fence's two pictures are its left and top borders.
std::string ExpectedItemPicture(const json& entry, size_t i) {
  const std::string base = "Textures/Items/" + entry.at("spriteName").get<std::string>();
  const std::string type = entry.at("type").get<std::string>();
  if (type == "Bar") return base + (i == 0 ? "_vertical" : "_horizontal");
  if ((type == "MatchItem" || type == "RemainItem") && entry.at("spriteCnt").get<int>() == 6) {
    return base + "_" + std::string(kColourNames.at(i));
  }
  return base + "_" + std::to_string(i + 1);
}

TEST_F(ShippedArt, ItemPicturesFollowTheCatalogue) {
  const json catalogue = levels_test::ReadResourceJson("Config/ItemInfo.json");
  for (const auto& [id, entry] : catalogue.items()) {
    const std::string name = entry.at("name").get<std::string>();
    SCOPED_TRACE("item " + id + " (" + name + ")");
    const json prefab = levels_test::ReadResourceJson("Prefabs/Items/" + name + ".json");
    const json sprites = SpriteList(prefab, "itemSprites");
    ASSERT_FALSE(sprites.empty());
    // One picture per colour, hit point or charge: an oil of three layers needs three.
    EXPECT_EQ(sprites.size(), entry.at("spriteCnt").get<size_t>());
    // A single picture needs no index: it may carry the bare name.
    const std::string bare = "Textures/Items/" + entry.at("spriteName").get<std::string>();
    for (size_t i = 0; i < sprites.size(); ++i) {
      const std::string path = sprites.at(i).get<std::string>();
      if (sprites.size() == 1 && path == bare) continue;
      EXPECT_EQ(path, ExpectedItemPicture(entry, i)) << "itemSprites[" << i << "]";
    }
  }
}

// A lock never redraws itself (only oil picks a picture by its layers), so its template's renderer
// must show the picture from the start, or locked pieces look free.
TEST_F(ShippedArt, CoversThatNeverRedrawShowTheirPictureFromTheTemplate) {
  const json catalogue = levels_test::ReadResourceJson("Config/ItemInfo.json");
  for (const auto& [id, entry] : catalogue.items()) {
    if (entry.at("type") != "CoverItem") continue;
    const std::string name = entry.at("name").get<std::string>();
    const json prefab = levels_test::ReadResourceJson("Prefabs/Items/" + name + ".json");
    const json& renderer = prefab.at("children").at(0).at("children").at(0).at("components").at(0);
    EXPECT_EQ(renderer.value("sprite", ""), SpriteList(prefab, "itemSprites").at(0)) << "item " << id << " (" << name << ")";
  }
}

TEST_F(ShippedArt, CountdownBadgesRunFromZeroToThirty) {
  const json badges = SpriteList(levels_test::ReadResourceJson("Prefabs/Items/remain_item.json"), "remainSprite");
  ASSERT_EQ(badges.size(), 31u);
  for (size_t count = 0; count < badges.size(); ++count) {
    EXPECT_EQ(badges.at(count), "Textures/Items/remain_count_" + std::to_string(count));
  }
}

}  // namespace
}  // namespace Tessera
