// Two whole games one after the other in one process, each in a world of its own: whatever the
// first game installed (listeners, handlers, its engine) never reaches the second.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>

#include "app/event_slot.h"
#include "app/global_delegate.h"
#include "board/item.h"
#include "board/middle_item.h"
#include "board/square.h"
#include "engine/game_data.h"
#include "engine/level_manager.h"
#include "levels/game_enums.h"
#include "progress/progress_state.h"
#include "runtime/backend/headless/headless_app.h"
#include "runtime/core/object.h"
#include "session/program.h"

namespace {

using namespace Tessera;

// What the first game's listeners heard.
struct Heard {
  int squareHits = 0;
  int itemHits = 0;
  int falls = 0;
  int clicks = 0;
  int screenChanges = 0;
  bool operator==(const Heard&) const = default;
};

// The first game's hold on every kind of event; kept past the end of its world on purpose.
struct FirstGameListening {
  EventListening squareHits;
  EventListening itemHits;
  EventListening falls;
  EventListening screenChanges;
};

LevelManager& Engine() { return LevelManager::Instance(); }

// Starts level 1 in the current world and makes its guided swap: the colour-0 piece at (2, 3) moves
// down next to (3, 1) and (3, 2).
void PlayLevelOnesFirstMove(rt::HeadlessApp& game, Program& program) {
  ASSERT_TRUE(program.RunUntilReady());
  program.StartLevel(1);
  ASSERT_TRUE(game.AdvanceUntil([] { return Engine().GameState() == GameState::PLAYING; }, 10));
  for (const auto& [row, col] : {std::pair{2, 3}, std::pair{3, 3}}) {
    Square* square = Engine().GetSquare(row, col);
    ASSERT_NE(square, nullptr);
    game.TapWorld(square->transform().position());
  }
  ASSERT_TRUE(game.AdvanceUntil(
      [] { return Engine().GameState() == GameState::PLAYING && Engine().IsAllItemsFallFinish(); }, 10));
}

// The programs find the shipped content by themselves.
TEST(TwoGames, NothingTheFirstGameInstalledReachesTheSecond) {
  ResetProgressState();
  Heard heard;
  FirstGameListening first;
  rt::Ref<LevelManager> firstEngine;
  int32_t movesLeftAfterFirst = 0;
  {
    rt::HeadlessApp game;
    Program program;
    first.squareHits = Square::OnSquareInterCrash().Listen([&](Square&, int32_t, CrashType) { ++heard.squareHits; });
    first.itemHits = Item::OnInterCrush().Listen([&](Item&, CrashType) { ++heard.itemHits; });
    first.falls = MiddleItem::OnBeginFall().Listen([&](MiddleItem&) { ++heard.falls; });
    first.screenChanges = GlobalDelegate::ScreenChangeEvent().Listen([&](int32_t, int32_t) { ++heard.screenChanges; });
    PlayLevelOnesFirstMove(game, program);
    GlobalDelegate::OnButtonClick() = [&heard] { ++heard.clicks; };  // after start-up has set its own
    GlobalDelegate::OnButtonClick()();
    GlobalDelegate::ScreenChangeEvent()(720, 1280);
    ASSERT_GT(heard.squareHits, 0) << "the listeners work in their own world";
    ASSERT_GT(heard.itemHits, 0);
    ASSERT_GT(heard.falls, 0);
    ASSERT_GT(heard.clicks, 0);
    ASSERT_GT(heard.screenChanges, 0);
    firstEngine = &Engine();
    movesLeftAfterFirst = Engine().gameData->remainStep;
  }
  EXPECT_FALSE(first.squareHits.Active()) << "the first world's events went with it";
  EXPECT_EQ(firstEngine.Get(), nullptr);

  const Heard afterFirst = heard;
  rt::HeadlessApp game;
  Program program;
  PlayLevelOnesFirstMove(game, program);
  GlobalDelegate::OnButtonClick()();
  GlobalDelegate::ScreenChangeEvent()(720, 1280);
  EXPECT_EQ(heard, afterFirst) << "no handler of the first game was called";
  EXPECT_NE(&Engine(), firstEngine.Get());
  EXPECT_EQ(Engine().gameData->remainStep, movesLeftAfterFirst) << "the second game starts from its level";
  EXPECT_EQ(Engine().data->level, 1);
}

}  // namespace
