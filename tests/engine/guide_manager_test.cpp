// The tutorial steps on a built board: what a step dims, raises, frees and pulses, what it tells
// the screens, and how steps follow one another.
#include "engine/level_guide_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/controller.h"
#include "app/noti_const.h"
#include "board/remain_item.h"
#include "engine/engine_board_fixture.h"
#include "runtime/render/sprite_renderer.h"

namespace board_test {
namespace {

// The guide's messages and page calls, in the order they happen.
class GuideLog final : public IView {
 public:
  // Messages and page calls go into the same list, so a test can compare their order against each
  // other, not just check that each took place. The hooks capture this log, so the list it fills
  // has to live as long as they can be called.
  GuideLog() {
    Controller::Instance().RegisterViewCommand(*this, {NotiConst::GUIDE_STATE_CHANGED, NotiConst::DO_GUIDE});
    GuidePageHooks& hooks = GuidePageHooks::Get();
    hooks.showPage = [this] { events.emplace_back("show page"); };
    hooks.closePage = [this] { events.emplace_back("close page"); };
  }
  // The body's type decides the entry, not the message's name: a bool gives "guiding on" or
  // "guiding off", a LevelGuideData gives "DO_GUIDE " and its imageUrl. A message with any other
  // body still leaves an entry, which matches no expected list and so makes the comparison fail.
  void OnMessage(const IMessage& message) override {
    if (const bool* guiding = message.BodyAs<bool>()) {
      events.push_back(std::string("guiding ") + (*guiding ? "on" : "off"));
    } else if (const auto* step = message.BodyAs<LevelGuideData>()) {
      events.push_back("DO_GUIDE " + step->imageUrl);
    } else {
      events.push_back(message.Name() + " without its body");
    }
  }
  std::vector<std::string> events;
};

// In these points x is the row and y the column: {2, 1} is the cell in row 2, column 1. Inputs are
// the cells the player may touch, views the cells lifted above the mask; the two lists are
// independent and either may hold cells the other lacks.
LevelGuideData Step(std::vector<Point> inputs, std::vector<Point> views, std::string image) {
  LevelGuideData step;
  step.inputPoints = std::move(inputs);
  step.ViewPoints = std::move(views);
  step.imageUrl = std::move(image);
  return step;
}

class GuideManagerTest : public EngineBoardTest {
 protected:
  // The board is built before the manager is added. The manager has its mask from then on, before
  // any Init, which is why tests may read guideMask() first.
  GuideManagerTest() {
    // Four colours that make no line; (0, 3) has no cell.
    Build(Sketch{.middle = {"0/0 0/1 0/2 .",
                            "0/1 0/2 0/3 0/0",
                            "0/2 0/3 0/0 0/1",
                            "0/3 0/0 0/1 0/2"}});
    guide = &app.scene().CreateObject("Guide").AddComponent<LevelGuideManager>();
  }

  // The order must be exactly one VIEW_ORDER above the original. A square raised twice stands at
  // originalOrder + 2 * VIEW_ORDER and fails just like one never raised. A square without a piece
  // is judged by its own renderer alone.
  static bool Raised(Square& square) {
    const int32_t expected = square.originalOrder + LevelGuideManager::VIEW_ORDER;
    bool raised = square.squareRender()->sortingOrder == expected;
    if (MiddleItem* piece = square.MiddleItem()) {
      raised = raised && piece->itemRender()->sortingOrder == piece->originalOrder + LevelGuideManager::VIEW_ORDER;
    }
    return raised;
  }
  // This is not the opposite of Raised: a square lifted twice, or one whose piece alone was
  // lifted, is neither raised nor normal.
  static bool AtNormalOrder(Square& square) {
    bool normal = square.squareRender()->sortingOrder == square.originalOrder;
    if (MiddleItem* piece = square.MiddleItem()) normal = normal && piece->itemRender()->sortingOrder == piece->originalOrder;
    return normal;
  }
  bool Pulsing(int32_t row, int32_t col) { return Middle(row, col)->tipsTween().IsPlaying(); }

  GuideLog log_;
  LevelGuideManager* guide = nullptr;
};

TEST_F(GuideManagerTest, AStepFreesOnlyItsInputCellsRaisesItsViewCellsAndShowsTheMask) {
  // (0, 3) is a view point without a cell: it is passed over.
  guide->Init({Step({{2, 1}, {2, 2}}, {{2, 1}, {2, 2}, {1, 2}, {0, 3}}, "guide/one")});
  ASSERT_FALSE(guide->guideMask()->activeSelf()) << "hidden until a step starts";

  ASSERT_TRUE(guide->CheckDoGuide());
  EXPECT_TRUE(guide->guideing());
  EXPECT_TRUE(guide->guideMask()->activeSelf());
  EXPECT_EQ(log_.events, (std::vector<std::string>{"guiding on", "show page", "DO_GUIDE guide/one"}))
      << "the page is up before it hears its step";
  // Of the 15 cells, (2, 1) and (2, 2) are free, pulsing and raised, (1, 2) is only raised, and
  // the other twelve are locked, still and at their normal order. Each cell here holds a piece, so
  // MiddleItem() may be used without a null check.
  for (Square* square : level().GetAllSquares()) {
    const bool input = (square->row() == 2 && (square->col() == 1 || square->col() == 2));
    const bool view = input || (square->row() == 1 && square->col() == 2);
    SCOPED_TRACE("square " + std::to_string(square->row()) + "," + std::to_string(square->col()));
    EXPECT_EQ(square->Interactable(), input);
    EXPECT_EQ(square->MiddleItem()->tipsTween().IsPlaying(), input);
    EXPECT_TRUE(view ? Raised(*square) : AtNormalOrder(*square));
  }
  // The mask lies between the board's own orders and the raised ones.
  const int32_t mask = guide->guideMask()->GetComponent<rt::SpriteRenderer>()->sortingOrder;
  // (0, 0) is outside the step, so the mask has to cover it, while the same order plus VIEW_ORDER
  // has to come out above the mask.
  EXPECT_GT(mask, Middle(0, 0)->originalOrder);
  EXPECT_LT(mask, Middle(0, 0)->originalOrder + LevelGuideManager::VIEW_ORDER);
  // True means that this call started a step, not that one is running; guideing() answers the
  // latter.
  EXPECT_FALSE(guide->CheckDoGuide()) << "a step already shows";
}

TEST_F(GuideManagerTest, EndingAStepRestoresTheBoardAndMovesOn) {
  guide->Init({Step({{2, 1}, {2, 2}}, {{2, 1}, {2, 2}}, "guide/one"), Step({{3, 0}, {3, 1}}, {{3, 0}}, "guide/two")});
  ASSERT_TRUE(guide->CheckDoGuide());
  // Drops the entries of the start, so that the list below holds only what ending the step sends.
  log_.events.clear();

  guide->ResetGuide();
  EXPECT_FALSE(guide->guideing());
  // The index moves on when a step ends, not when it starts: it is 0 while "guide/one" shows and 1
  // afterwards.
  EXPECT_EQ(guide->current(), 1);
  EXPECT_FALSE(guide->guideMask()->activeSelf());
  EXPECT_EQ(log_.events, (std::vector<std::string>{"close page", "guiding off"}));
  for (Square* square : level().GetAllSquares()) {
    EXPECT_TRUE(square->Interactable());
    EXPECT_TRUE(AtNormalOrder(*square));
    EXPECT_FALSE(square->MiddleItem()->tipsTween().IsPlaying());
  }
  guide->ResetGuide();
  EXPECT_EQ(guide->current(), 1) << "nothing shows, so nothing ends";

  // The second step frees its own cells in place of the first step's, so (2, 1), free a step ago,
  // is locked again.
  ASSERT_TRUE(guide->CheckDoGuide());
  EXPECT_TRUE(Pulsing(3, 0));
  EXPECT_TRUE(Raised(At(3, 0)));
  EXPECT_FALSE(At(2, 1).Interactable());
  guide->ResetGuide();
  // An index equal to the number of steps marks the end of the tutorial; from there CheckDoGuide
  // has nothing to start.
  EXPECT_EQ(guide->current(), 2);
  EXPECT_FALSE(guide->CheckDoGuide()) << "every step has been shown";
}

TEST_F(GuideManagerTest, AViewCellOfTwoStepsInARowIsRaisedOnlyOnce) {
  // Lifting once per listed point would put (1, 1) two VIEW_ORDERs up, which Raised rejects.
  guide->Init({Step({{2, 1}, {2, 2}}, {{1, 1}, {1, 1}}, "a"), Step({{2, 1}, {2, 2}}, {{1, 1}}, "b")});
  ASSERT_TRUE(guide->CheckDoGuide());
  EXPECT_TRUE(Raised(At(1, 1))) << "a point listed twice";
  guide->ResetGuide();
  // Step "b" now meets a cell that is already up, so it has to leave the cell at one VIEW_ORDER
  // instead of adding another.
  At(1, 1).SetOrder(LevelGuideManager::VIEW_ORDER);  // raised by someone else meanwhile
  ASSERT_TRUE(guide->CheckDoGuide());
  EXPECT_TRUE(Raised(At(1, 1)));
}

TEST_F(GuideManagerTest, ARaisedCountdownPieceShowsItsCountAboveTheMask) {
  // The count is what the step is about: under the dimming it could not be read.
  Build(Sketch{.middle = {"0/0 17/1/5 0/2", "0/1 0/2 0/3"}});
  auto& countdown = MiddleAs<RemainItem>(0, 1);
  ASSERT_NE(countdown.remainRenderer(), nullptr);
  const int32_t countOrder = countdown.remainRenderer()->sortingOrder;
  const int32_t mask = guide->guideMask()->GetComponent<rt::SpriteRenderer>()->sortingOrder;
  // Guards the test itself: if the count already lay above the mask, the checks after the step
  // would prove nothing about raising it.
  ASSERT_LT(countOrder, mask);

  guide->Init({Step({{1, 1}, {1, 2}}, {{0, 1}}, "guide/countdown")});
  ASSERT_TRUE(guide->CheckDoGuide());
  // The count has a renderer of its own, apart from the piece's. Both must rise, or the raised
  // piece would cover its own number.
  EXPECT_EQ(countdown.remainRenderer()->sortingOrder, countOrder + LevelGuideManager::VIEW_ORDER);
  EXPECT_GT(countdown.remainRenderer()->sortingOrder, countdown.itemRender()->sortingOrder) << "still over its piece";
  guide->ResetGuide();
  EXPECT_EQ(countdown.remainRenderer()->sortingOrder, countOrder);
}

TEST_F(GuideManagerTest, WithoutStepsNothingStartsOrEnds) {
  EXPECT_FALSE(guide->CheckDoGuide()) << "never initialised";
  guide->Init({});
  EXPECT_FALSE(guide->CheckDoGuide());
  guide->ResetGuide();
  // Neither an empty Init nor a ResetGuide without a step may send a message or touch the page.
  EXPECT_TRUE(log_.events.empty());
  EXPECT_TRUE(At(0, 0).Interactable());
}

TEST_F(GuideManagerTest, ANewTutorialClosesTheStepStillShowingAndStartsAgain) {
  const std::vector<LevelGuideData> steps = {Step({{2, 1}, {2, 2}}, {}, "guide/one")};
  guide->Init(steps);
  ASSERT_TRUE(guide->CheckDoGuide());
  log_.events.clear();

  // Init ends the showing step with the same two events as ResetGuide, but then sets the index to
  // 0, where ResetGuide alone would have left it at 1.
  guide->Init(steps);  // a retry while the step shows
  EXPECT_EQ(log_.events, (std::vector<std::string>{"close page", "guiding off"}));
  EXPECT_FALSE(guide->guideMask()->activeSelf());
  EXPECT_TRUE(At(0, 0).Interactable());
  EXPECT_EQ(guide->current(), 0);
  EXPECT_TRUE(guide->CheckDoGuide()) << "the tutorial begins again";
}

TEST_F(GuideManagerTest, GetSquaresKeepsThePointsOrderWithNullWhereThereIsNoCell) {
  // The answer has one entry per point, so entry i belongs to point i. A hole in the board, a
  // point beyond it and a negative row all give null, which a caller has to check.
  const std::vector<Square*> squares = guide->GetSquares({{3, 2}, {0, 3}, {0, 0}, {9, 9}, {-1, 0}});
  EXPECT_EQ(squares, (std::vector<Square*>{&At(3, 2), nullptr, &At(0, 0), nullptr, nullptr}));
  EXPECT_TRUE(guide->GetSquares({}).empty());
}

TEST_F(GuideManagerTest, TheFirstManagerIsTheInstanceUntilItGoes) {
  EXPECT_EQ(LevelGuideManager::Instance(), guide);
  rt::GameObject& second = app.scene().CreateObject("Second");
  second.AddComponent<LevelGuideManager>();
  EXPECT_EQ(LevelGuideManager::Instance(), guide);
  // The second manager is still in the scene but does not take over: Instance() stays null. From
  // here on guide points to a destroyed component and must not be used.
  rt::DestroyImmediate(&guide->gameObject());
  EXPECT_EQ(LevelGuideManager::Instance(), nullptr);
}

TEST_F(GuideManagerTest, AMaskOfTheSceneIsUsedAndHidden) {
  // The object has to exist before the component is added, so that the manager finds it and takes
  // it as its mask.
  rt::GameObject& mask = app.scene().CreateObject(std::string(LevelGuideManager::GUIDE_MASK));
  auto& other = app.scene().CreateObject("Other").AddComponent<LevelGuideManager>();
  EXPECT_EQ(other.guideMask(), &mask);
  EXPECT_FALSE(mask.activeSelf());
}

}  // namespace
}  // namespace board_test
