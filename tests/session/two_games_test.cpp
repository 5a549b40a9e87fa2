// Two whole games one after the other in one process, each in a world of its own: whatever the
// first game installed (listeners, handlers, its hub, its managers) never reaches the second, and
// nothing is made on first use between them.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>

#include "app/app_facade.h"
#include "app/controller.h"
#include "app/event_slot.h"
#include "app/global_delegate.h"
#include "app/noti_const.h"
#include "app/view_interface.h"
#include "board/item.h"
#include "board/item_factory.h"
#include "board/middle_item.h"
#include "board/sprite_manager.h"
#include "board/square.h"
#include "effects/effect_manager.h"
#include "engine/ai.h"
#include "engine/game_data.h"
#include "engine/level_guide_manager.h"
#include "engine/level_manager.h"
#include "progress/prop_manager.h"
#include "ui/framework/brui_root.h"
#include "levels/game_enums.h"
#include "progress/progress_state.h"
#include "runtime/backend/headless/headless_app.h"
#include "runtime/core/object.h"
#include "runtime/log/debug.h"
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
  int messages = 0;
  bool operator==(const Heard&) const = default;
};

// A listener of the first game's hub.
class CoinsView final : public IView {
 public:
  explicit CoinsView(int& heard) : heard_(heard) {}
  void OnMessage(const IMessage&) override { ++heard_; }

 private:
  int& heard_;
};

// Every manager start-up makes, as handles: they read as gone once their world has ended.
struct Managers {
  rt::Ref<LevelManager> engine;
  rt::Ref<AI> moveFinder;
  rt::Ref<ItemFactory> factory;
  rt::Ref<EffectManager> effects;
  rt::Ref<PropManager> boosters;
  rt::Ref<LevelGuideManager> guide;
  rt::Ref<Bramble::UI::BRUIRoot> ui;

  static Managers OfThisWorld() {
    return {&LevelManager::Instance(), &AI::Instance(), &ItemFactory::Instance(), EffectManager::Instance(),
            PropManager::Instance(),   LevelGuideManager::Instance(), &Bramble::UI::BRUIRoot::Instance()};
  }
  bool AllLive() const {
    return engine && moveFinder && factory && effects && boosters && guide && ui;
  }
  bool NoneLive() const {
    return !engine && !moveFinder && !factory && !effects && !boosters && !guide && !ui;
  }
};

// Outside a started game every manager is missing: the ones asked for by reference are a checked
// failure, the ones that may be absent are null. None is made by being asked for.
void ExpectNoManagers() {
  const rt::LogCapture log;
  EXPECT_THROW(AppFacade::Instance(), std::logic_error);
  EXPECT_THROW(Controller::Instance(), std::logic_error);
  EXPECT_THROW(LevelManager::Instance(), std::logic_error);
  EXPECT_THROW(AI::Instance(), std::logic_error);
  EXPECT_THROW(ItemFactory::Instance(), std::logic_error);
  EXPECT_THROW(Bramble::UI::BRUIRoot::Instance(), std::logic_error);
  EXPECT_EQ(EffectManager::Instance(), nullptr);
  EXPECT_EQ(PropManager::Instance(), nullptr);
  EXPECT_EQ(LevelGuideManager::Instance(), nullptr);
  EXPECT_EQ(SpriteManager::Instance(), nullptr);
  EXPECT_TRUE(log.Contains("LevelManager::Instance: there is none", rt::LogLevel::Error)) << "said, not silent";
  EXPECT_EQ(AppFacade::Find(), nullptr) << "asking made nothing";
}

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
  Managers firstManagers;
  auto firstView = std::make_unique<CoinsView>(heard.messages);
  int32_t movesLeftAfterFirst = 0;
  {
    rt::HeadlessApp game;
    ExpectNoManagers();  // before start-up
    Program program;
    Controller::Instance().RegisterViewCommand(*firstView, {NotiConst::COINS_CHANGE});
    first.squareHits = Square::OnSquareInterCrash().Listen([&](Square&, int32_t, CrashType) { ++heard.squareHits; });
    first.itemHits = Item::OnInterCrush().Listen([&](Item&, CrashType) { ++heard.itemHits; });
    first.falls = MiddleItem::OnBeginFall().Listen([&](MiddleItem&) { ++heard.falls; });
    first.screenChanges = GlobalDelegate::ScreenChangeEvent().Listen([&](int32_t, int32_t) { ++heard.screenChanges; });
    PlayLevelOnesFirstMove(game, program);
    GlobalDelegate::OnButtonClick() = [&heard] { ++heard.clicks; };  // after start-up has set its own
    GlobalDelegate::OnButtonClick()();
    GlobalDelegate::ScreenChangeEvent()(720, 1280);
    AppFacade::Instance().SendMessageCommand(NotiConst::COINS_CHANGE);
    ASSERT_GT(heard.squareHits, 0) << "the listeners work in their own world";
    ASSERT_GT(heard.itemHits, 0);
    ASSERT_GT(heard.falls, 0);
    ASSERT_GT(heard.clicks, 0);
    ASSERT_GT(heard.screenChanges, 0);
    ASSERT_GT(heard.messages, 0);
    firstManagers = Managers::OfThisWorld();
    ASSERT_TRUE(firstManagers.AllLive()) << "start-up made every manager";
    firstEngine = &Engine();
    movesLeftAfterFirst = Engine().gameData->remainStep;
  }
  EXPECT_FALSE(first.squareHits.Active()) << "the first world's events went with it";
  EXPECT_EQ(firstEngine.Get(), nullptr);
  EXPECT_TRUE(firstManagers.NoneLive()) << "the first world's managers went with it";

  const Heard afterFirst = heard;
  rt::HeadlessApp game;
  ExpectNoManagers();  // a new world before its start-up: nothing survived from the first
  Program program;
  PlayLevelOnesFirstMove(game, program);
  GlobalDelegate::OnButtonClick()();
  GlobalDelegate::ScreenChangeEvent()(720, 1280);
  AppFacade::Instance().SendMessageCommand(NotiConst::COINS_CHANGE);
  EXPECT_EQ(heard, afterFirst) << "no handler or view of the first game was called";
  EXPECT_TRUE(Managers::OfThisWorld().AllLive()) << "the second start-up made its own";
  EXPECT_NE(&Engine(), firstEngine.Get());
  EXPECT_EQ(Engine().gameData->remainStep, movesLeftAfterFirst) << "the second game starts from its level";
  EXPECT_EQ(Engine().data->level, 1);
}

}  // namespace
