// The sprite warm-up.
#include <gtest/gtest.h>

#include <fstream>

#include "board/sprite_manager.h"
#include "runtime/core/app.h"
#include "runtime/core/scene.h"
#include "runtime/log/debug.h"
#include "runtime/resources/resources.h"
#include "support/temp_dir.h"

namespace board_test {
namespace {

using Tessera::SpriteManager;

TEST(SpriteWarmUp, IsNeverMadeOnFirstUseAndLoadsEveryPictureUnderSprite) {
  rt::testing::TempDir root;
  std::filesystem::create_directories(root / "Sprite/ui");
  const char* picture = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"></svg>)";
  std::ofstream(root / "Sprite/f0.svg") << picture;
  std::ofstream(root / "Sprite/ui/star.svg") << picture;
  // The root has to point at the temporary folder before the component is added, because the
  // pictures are counted straight after AddComponent, with no frame run in between.
  rt::Resources::SetRoot(root.Path());
  {
    rt::App app;
    rt::LogCapture log;
    app.scene().CreateObject("GameManager");
    EXPECT_EQ(SpriteManager::Instance(), nullptr) << "nothing is made on first use";
    // Adding the component by hand is what makes Instance() return something; the lookup just
    // before it left it null.
    SpriteManager* manager = &app.scene().Find("GameManager")->AddComponent<SpriteManager>();
    EXPECT_EQ(SpriteManager::Instance(), manager);
    EXPECT_EQ(manager->loadedCount(), 3) << "f0 first, then both pictures of the folder";
    EXPECT_TRUE(manager->spriteMap.empty());
  }
  // The inner scope has already destroyed the app here, so the root is reset with no scene alive,
  // and later tests do not look for resources in the temporary folder.
  rt::Resources::SetRoot({});
}

}  // namespace
}  // namespace board_test
