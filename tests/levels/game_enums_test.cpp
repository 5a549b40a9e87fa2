#include "levels/game_enums.h"

#include <gtest/gtest.h>

namespace Tessera {
namespace {

TEST(GameEnums, NamesAreTheEnumerationsOwn) {
  // Booster names form preference keys ("HAMMERcount"), so they must stay exactly these.
  EXPECT_EQ(ToString(PropType::HAMMER), "HAMMER");
  EXPECT_EQ(ToString(PropType::CROSS), "CROSS");
  EXPECT_EQ(ToString(PropType::COLORFUL), "COLORFUL");
  EXPECT_EQ(ToString(GameState::Win), "Win");
  EXPECT_EQ(ToString(GameState::GAME_LEVEL_PAGE), "GAME_LEVEL_PAGE");
  EXPECT_EQ(ToString(Direction::RIGHT_DOWN), "RIGHT_DOWN");
  EXPECT_EQ(ToString(CrashType::COLOR_AND_COLOR), "COLOR_AND_COLOR");
  EXPECT_EQ(ToString(FindSeparating::VERTICAL), "VERTICAL");
  EXPECT_EQ(ToString(static_cast<GameState>(15)), "");
  EXPECT_EQ(ToString(static_cast<PropType>(-1)), "");
}

}  // namespace
}  // namespace Tessera
