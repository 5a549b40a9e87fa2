// The shipped templates of the board: one per catalogue entry, each with the class, flags,
// renderer and sprites the item needs, and the square and level templates with their children.
#include <gtest/gtest.h>

#include <fstream>

#include "board/board_components.h"
#include "board/board_fixture.h"
#include "board/bottom_item.h"
#include "board/colorful_item.h"
#include "board/cover_item.h"
#include "board/function_item.h"
#include "board/match_item.h"
#include "board/obstacle.h"
#include "board/out_item.h"
#include "board/remain_item.h"
#include "levels/data.h"
#include "runtime/input/box_collider_2d.h"
#include "runtime/prefabs/prefabs.h"
#include "runtime/render/animator.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/resources/resources.h"

namespace board_test {
namespace {

using nlohmann::json;

class Templates : public BoardTest {};

// Whether the template's item is of the class the catalogue names.
bool IsOfType(const Item& item, const std::string& type) {
  if (type == "MatchItem") return typeid(item) == typeid(MatchItem);
  if (type == "RemainItem") return typeid(item) == typeid(RemainItem);
  if (type == "ColorfulItem") return typeid(item) == typeid(ColorfulItem);
  if (type == "FunctionItem") return typeid(item) == typeid(FunctionItem);
  if (type == "Obstacle") return typeid(item) == typeid(Obstacle);
  if (type == "FloorItem") return typeid(item) == typeid(FloorItem);
  if (type == "BottomItem") return typeid(item) == typeid(BottomItem);
  if (type == "CoverItem") return typeid(item) == typeid(CoverItem);
  if (type == "Overlay") return typeid(item) == typeid(Overlay);
  if (type == "Bar") return typeid(item) == typeid(Bar);
  if (type == "OutItem") return typeid(item) == typeid(OutItem);
  return false;
}

// Reads the file itself instead of the loaded template, because the check on sprite paths needs
// the strings as written. A missing or malformed file makes the parse throw.
json TemplateJson(const std::string& path) {
  std::ifstream in(rt::Resources::Root() / (path + ".json"));
  return json::parse(in);
}

TEST_F(Templates, EveryCatalogueEntryHasATemplateOfItsClass) {
  // The board's components have to be registered before a template that names them is loaded.
  EnsureBoardComponentsRegistered();
  for (const auto& [id, info] : Data::ItemInfos()) {
    // The catalogue name is also the file name, so renaming an entry means renaming its template.
    const std::string path = "Prefabs/Items/" + info.name;
    const rt::GameObject* itemTemplate = rt::Prefabs::Load(path);
    ASSERT_NE(itemTemplate, nullptr) << path;
    const Item* item = itemTemplate->GetComponent<Item>();
    ASSERT_NE(item, nullptr) << path;
    EXPECT_TRUE(IsOfType(*item, info.type)) << path << " is not a " << info.type;
    // The drawn sprite sits on a child, and this exact path has to exist in each item template.
    const rt::GameObject* render = itemTemplate->Find("pivot/item");
    ASSERT_NE(render, nullptr) << path;
    EXPECT_NE(render->GetComponent<rt::SpriteRenderer>(), nullptr) << path;
    const rt::Animator* animator = itemTemplate->GetComponent<rt::Animator>();
    ASSERT_NE(animator, nullptr) << path;
    EXPECT_TRUE(animator->bools().contains("onfalling")) << path;
    // The flags live in different classes, so each cast picks out the items that have them. A
    // template whose flag disagrees with the catalogue would fall, switch or lock differently from
    // what its entry says.
    if (const auto* middle = dynamic_cast<const MiddleItem*>(item)) {
      EXPECT_EQ(middle->canFall, info.canFall) << path;
      EXPECT_EQ(middle->CanSwitch, info.canSwitch) << path;
    }
    if (const auto* cover = dynamic_cast<const CoverItem*>(item)) {
      EXPECT_EQ(cover->CanLock, info.canLock) << path;
    }
    if (const auto* border = dynamic_cast<const OutItem*>(item)) {
      EXPECT_EQ(border->canLock, info.canLock) << path;
    }

    const size_t sprites = item->itemSprites.size();
    if (info.type == "MatchItem" || info.type == "RemainItem") {
      EXPECT_EQ(sprites, 6u) << path << ": one sprite per colour";
    } else if (info.type == "Bar") {
      EXPECT_EQ(sprites, 2u) << path << ": a vertical and a horizontal fence";
    } else if (info.type != "ColorfulItem" && info.type != "FunctionItem") {
      // At least one sprite is required even when maxHP is 0: a maxHP of 0 asks for 1 sprite and a
      // maxHP of 3 asks for 3. More are accepted. ColorfulItem and FunctionItem are exempt from
      // any count here.
      EXPECT_GE(sprites, static_cast<size_t>(std::max(info.maxHP, 1))) << path << ": one sprite per hit point";
    }
    const json document = TemplateJson(path);
    // This relies on the item component being the first one listed in the file and having an
    // itemSprites array.
    for (const json& sprite : document["components"][0]["itemSprites"]) {
      EXPECT_TRUE(sprite.get<std::string>().starts_with("Textures/")) << path;
    }
  }
  // Scanned after the whole catalogue is loaded, to catch templates that load but log an error on
  // the way, which the null checks above would miss.
  for (const rt::LogLine& line : log.Lines()) {
    EXPECT_FALSE(line.level == rt::LogLevel::Error && line.text.find("Prefabs/") != std::string::npos) << line.text;
  }
}

TEST_F(Templates, TheFarmAndTheCountdownCarryTheirExtras) {
  EnsureBoardComponentsRegistered();
  const auto* farm = rt::Prefabs::Load("Prefabs/Items/farm_item")->GetComponent<FunctionItem>();
  ASSERT_NE(farm, nullptr);
  // The farm's hit points, charges and sprites are all three and have to be changed together.
  EXPECT_EQ(farm->maxLife, 3);
  EXPECT_EQ(farm->genCnt, 3);
  EXPECT_EQ(farm->itemSprites.size(), 3u) << "one per charge";
  const rt::GameObject* countdown = rt::Prefabs::Load("Prefabs/Items/remain_item");
  // The countdown needs a second child next to pivot/item, on which the remaining count is shown.
  EXPECT_NE(countdown->Find("pivot/remain"), nullptr);
  EXPECT_GE(countdown->GetComponent<RemainItem>()->remainSprite.size(), 10u);
}

TEST_F(Templates, TheSquareIsOneCellWithItsFourLooks) {
  EnsureBoardComponentsRegistered();
  const rt::GameObject* square = rt::Prefabs::Load("Prefabs/Square");
  ASSERT_NE(square, nullptr);
  ASSERT_NE(square->GetComponent<Square>(), nullptr);
  EXPECT_EQ(square->GetComponent<Square>()->sprites.size(), 4u);
  EXPECT_NE(square->GetComponent<rt::SpriteRenderer>(), nullptr);
  const rt::BoxCollider2D* collider = square->GetComponent<rt::BoxCollider2D>();
  ASSERT_NE(collider, nullptr);
  // The collider size is given before scaling. Multiplied by the square's scale it has to equal
  // the cell pitch, so that the colliders of neighbouring squares meet without a gap or an
  // overlap.
  EXPECT_NEAR(collider->size.x * Square::SCALE_FACTOR, Square::CELL_PITCH, 1e-5) << "one cell at the square's scale";
}

}  // namespace
}  // namespace board_test
