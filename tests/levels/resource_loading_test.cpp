// The loaders that read the item tables, the preload list and the levels from the resources.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "levels/asset_info.h"
#include "levels/data.h"
#include "levels/data_manager.h"
#include "levels/level_loader.h"
#include "runtime/core/app.h"
#include "runtime/log/debug.h"
#include "runtime/resources/resources.h"
#include "shipped_content.h"
#include "support/temp_dir.h"

namespace Tessera {
namespace {

namespace fs = std::filesystem;

// A board of one row and three cells: a fixed colour, a stone with hp 2 and a random piece. The
// goal list is empty but present, because a missing targetList would be refused. Tests below
// depend on the level number 3 and on the third piece having colour -1.
constexpr const char* kSmallLevel = R"({"level": 3, "moves": 9, "maxRows": 1, "maxCols": 3, "colorLimit": 3,
  "squareFlag": [true, true, true], "bottomItems": [null, null, null], "coverItems": [null, null, null],
  "middleItems": [{"id": 0, "color": 1}, {"id": 3, "hp": 2}, {"id": 0, "color": -1}], "targetList": []})";

// A resource root of its own, removed again afterwards; the catalogue is reloaded for each test.
class ResourceLoading : public ::testing::Test {
 protected:
  // The resource root and the catalogue are shared by the whole process. The reset drops a
  // catalogue loaded by an earlier test, so the next access reads from this test's own root.
  ResourceLoading() {
    rt::Resources::SetRoot(root_.Path());
    Data::Reset();
  }
  // The body runs before the member root_ is destroyed, so the loaders stop pointing at the
  // directory before it goes away. The second reset keeps this test's catalogue from reaching
  // later ones.
  ~ResourceLoading() override {
    rt::Resources::SetRoot({});
    Data::Reset();
  }

  // The parent directories are created first because an output stream does not make them. Binary
  // mode keeps line ends as they are given. The temporary stream closes at the end of the
  // statement, so the file is complete when a loader reads it.
  void Write(const std::string& relativePath, const std::string& text) {
    fs::create_directories((root_ / relativePath).parent_path());
    std::ofstream(root_ / relativePath, std::ios::binary) << text;
  }
  // Puts a shipped file at the same relative path under the test root, so a test sees only the
  // resources it asks for.
  void CopyShipped(const std::string& relativePath) {
    Write(relativePath, levels_test::ReadSourceFile("resources/" + relativePath));
  }

  rt::testing::TempDir root_;
};

// The file is written after the fixture has reset the catalogue, and nothing loads it explicitly:
// the first call to ItemInfos does. ItemDatas is then served as well.
TEST_F(ResourceLoading, TheCatalogueLoadsOnFirstAccess) {
  CopyShipped("Config/ItemInfo.json");
  EXPECT_EQ(Data::ItemInfos().size(), 20u);
  EXPECT_EQ(Data::ItemInfos().at(ITEM_ID::COLORFUL_ITEM).CrashEffect, "effect_same_01");
  EXPECT_EQ(Data::ItemDatas().at(ITEM_ID::BUBBLE_ITEM).kind, 4);
}

// Entry 0 is sound, entry 3 carries id 4 and the key x is no number. One bad entry makes the whole
// catalogue empty, the sound entry included, and both faults are logged.
TEST_F(ResourceLoading, ABrokenCatalogueIsLoggedAndGivesNoItems) {
  Write("Config/ItemInfo.json", R"({"0": {"id": 0, "type": "MatchItem"}, "3": {"id": 4}, "x": {}})");
  rt::LogCapture log;
  EXPECT_TRUE(Data::ItemDatas().empty());
  EXPECT_TRUE(Data::ItemInfos().empty());
  EXPECT_EQ(log.Count(rt::LogLevel::Error), 2u);
  EXPECT_TRUE(log.Contains("Config/ItemInfo: 3.id: id 4 does not match the entry's key 3", rt::LogLevel::Error));
  EXPECT_TRUE(log.Contains("Config/ItemInfo: x: the key must be an item id", rt::LogLevel::Error));
}

// Two accesses give one error, so the failed load is remembered and not tried again until the
// catalogue is reset.
TEST_F(ResourceLoading, AMissingCatalogueIsReportedOnce) {
  rt::LogCapture log;
  EXPECT_TRUE(Data::ItemDatas().empty());
  EXPECT_TRUE(Data::ItemInfos().empty());
  EXPECT_EQ(log.Count(rt::LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains("Config/ItemInfo: the item catalogue is missing", rt::LogLevel::Error));
}

TEST_F(ResourceLoading, ALevelLoadsByNumberWithFreshRecordsEachTime) {
  CopyShipped("Config/ItemInfo.json");
  Write("Levels/3.json", kSmallLevel);
  EXPECT_EQ(LevelResourcePath(3), "Levels/3");

  auto first = LoadLevel(3);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->moves, 9);
  EXPECT_EQ(first->middleItems[1]->hp, 2);
  // The change goes through a pointer into the first level's record. If loads shared their
  // records, the second load below would show colour 2 instead of -1.
  first->middleItems[2]->color = 2;  // a game writes its random colour into the record

  const auto again = LoadLevel(3);
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(again->middleItems[2]->color, -1);
}

TEST_F(ResourceLoading, ALevelWithProblemsOrNoFileIsNotLoaded) {
  CopyShipped("Config/ItemInfo.json");
  std::string wrongNumber = kSmallLevel;
  // The searched text is 10 characters long, hence the 10. Only the level number changes, so the
  // mismatch with file 4 is the single reason to refuse the level.
  wrongNumber.replace(wrongNumber.find("\"level\": 3"), 10, "\"level\": 5");
  Write("Levels/4.json", wrongNumber);
  // The five required arrays are all absent: the flags, the three item layers and the goals. That
  // makes the five errors counted below; the missing moves field adds none.
  Write("Levels/6.json", R"({"maxRows": 1, "maxCols": 1, "colorLimit": 2, "level": 6})");

  rt::LogCapture log;
  EXPECT_FALSE(LoadLevel(4).has_value());
  EXPECT_TRUE(log.Contains("Levels/4: level: level 5 does not match the file's number 4", rt::LogLevel::Error));

  log.Clear();
  EXPECT_FALSE(LoadLevel(6).has_value());
  EXPECT_EQ(log.Count(rt::LogLevel::Error), 5u);
  EXPECT_TRUE(log.Contains("Levels/6: squareFlag: required array is missing", rt::LogLevel::Error));

  log.Clear();
  EXPECT_FALSE(LoadLevel(8).has_value());
  EXPECT_EQ(log.Count(rt::LogLevel::Error), 0u);  // a missing level is a quiet failure
}

// Adding the component does not load anything yet; the configuration is there after one step of
// the app. Code that reads ItemConfigs before that finds it empty.
TEST_F(ResourceLoading, TheDataManagerLoadsTheItemConfigurationBeforeItsFirstFrame) {
  CopyShipped("Config/ItemConfig.json");
  rt::App app;
  auto& manager = app.scene().CreateObject("GameManager").AddComponent<DataManager>();
  EXPECT_TRUE(manager.ItemConfigs.empty());
  app.StepFrames(1);
  // at() throws for a missing key, so the test stops here if the table was not loaded.
  ASSERT_TRUE(manager.ItemConfigs.contains("NORMAL_ITEM"));
  EXPECT_EQ(manager.ItemConfigs.at("NORMAL_ITEM").name, "match_item");
  EXPECT_EQ(manager.ItemConfigs.at("5STEP_ITEM").code, 16);
  EXPECT_EQ(manager.ItemConfigs.at("5STEP_ITEM").colorCnt, 6);
}

TEST_F(ResourceLoading, ABrokenItemConfigurationLeavesItEmpty) {
  Write("Config/ItemConfig.json", R"({"NORMAL_ITEM": {"code": "zero"}})");
  rt::LogCapture log;
  DataManager manager;
  // Called directly, as this manager belongs to no scene and no frame will start it.
  manager.Initialize();
  EXPECT_TRUE(manager.ItemConfigs.empty());
  EXPECT_TRUE(log.Contains("Config/ItemConfig: NORMAL_ITEM.code: expected integer, found string", rt::LogLevel::Error));
}

TEST_F(ResourceLoading, EveryShippedPreloadPathNamesAResource) {
  // The test root holds nothing but these copies. A path added to the preload list therefore needs
  // its file copied here too, or it will not resolve.
  for (const char* file : {"Config/PreAssetsInfo.json", "Config/ItemInfo.json", "Config/ItemConfig.json"}) {
    CopyShipped(file);
  }
  const auto assets = LoadPreAssetsInfo();
  // With an empty list the loop below would check nothing and the test would pass.
  ASSERT_FALSE(assets.empty());
  for (const AssetInfo& asset : assets) {
    EXPECT_TRUE(rt::Resources::Resolve(asset.assetPath, rt::ResourceKind::Text).has_value()) << asset.assetPath;
  }
}

// The preload list is optional, unlike the item catalogue: a broken one is logged as a warning,
// and neither case may produce an error.
TEST_F(ResourceLoading, AMissingOrBrokenPreloadListCountsAsEmpty) {
  rt::LogCapture log;
  EXPECT_TRUE(LoadPreAssetsInfo().empty());
  Write("Config/PreAssetsInfo.json", R"([{"assetName": "a", "assetPath": 5}])");
  // The first call has already looked for this file. Clearing the cache makes the second one read
  // what was just written and not a remembered result.
  rt::Resources::ClearCache();
  EXPECT_TRUE(LoadPreAssetsInfo().empty());
  EXPECT_TRUE(log.Contains("Config/PreAssetsInfo: [0].assetPath: expected string, found integer", rt::LogLevel::Warning));
  EXPECT_EQ(log.Count(rt::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace Tessera
