// The goal counting of the HUD: the game's counter drops when a goal piece is destroyed, the count
// shown when the piece has flown into its slot.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/app_facade.h"
#include "app/noti_const.h"
#include "board/item.h"
#include "board/item_factory.h"
#include "engine/game_data.h"
#include "runtime/core/object.h"
#include "runtime/render/animation.h"
#include "runtime/ui/image.h"
#include "runtime/ui/rect_transform.h"
#include "ui/screens/game_play_page.h"
#include "ui/screens/screens_fixture.h"

namespace screens_test {
namespace {

// Announces destroyed pieces with ITEM_DESTROY and follows two counts. The game's own targetCount
// drops while the message is handled; the slot's text and hud.targetCount follow when the flying
// picture lands. Flights run on game time, so the tests look once right after the message and
// again after advancing by kLanded. Slots are numbered from 1 and counters from 0, so Slot(2) here
// goes with Counters()[1].
std::string Slot(int k, std::string_view child = "") {
  std::string path = "ScoreBoard/Collect/Collect/target" + std::to_string(k);
  if (!child.empty()) path += "/" + std::string(child);
  return path;
}

// Longest flight: the mover's start delay of up to 0.3 s, then the flight itself.
constexpr float kLanded = 0.3f + GamePlayPage::FLIGHT_TIME + 0.05f;

class GoalFlightTest : public ScreensTest {
 protected:
  // The last number of each goal is its count. The wait lets the score board come to rest, so that
  // flights head for slots that no longer move.
  GamePlayPage& ShowHud(const std::vector<Goal>& goals) {
    Play(FixtureLevel(1, goals));
    GamePlayPage& hud = *BRUIPage::ShowPage<GamePlayPage>();
    game_.Advance(0.8f);  // slid in
    return hud;
  }
  // Makes the piece without announcing it, so a test can prepare many pieces first and send them
  // later. A missing template throws, as a reference has no null to return.
  static Item& Make(ITEM_ID id, int32_t color, rt::Vec3 where = {0.5f, -0.5f, 0}) {
    Item* item = ItemFactory::Instance().CreateItem(std::make_shared<BaseItemData>(id, color, 1));
    if (item == nullptr) throw std::runtime_error("no item template");
    item->transform().SetPosition(where);
    return *item;
  }
  // What the items send when one is destroyed.
  static void Send(Item& item) { AppFacade::Instance().SendMessageCommand(NotiConst::ITEM_DESTROY, &item); }
  // A piece on the board, destroyed.
  static Item& Destroy(ITEM_ID id, int32_t color, rt::Vec3 where = {0.5f, -0.5f, 0}) {
    Item& item = Make(id, color, where);
    Send(item);
    return item;
  }
  // Hands out the live counters, so a test can also set one behind the page's back.
  static std::vector<int32_t>& Counters() { return LevelManager::Instance().gameData->targetCount; }
  // Pieces on their way into slot k, beside its "image", "anim", "Text" and "Right" (landed pieces
  // wait hidden for their next flight).
  static size_t Flying(const GamePlayPage& hud, int k) {
    const rt::GameObject& slot = At(hud, Slot(k));
    size_t flying = 0;
    // Index 4 is the first child after the slot's four fixed ones, so the number must change if
    // the slot gains another fixed child.
    for (size_t i = 4; i < slot.childCount(); ++i) flying += slot.GetChild(i).activeSelf() ? 1 : 0;
    return flying;
  }
};

TEST_F(GoalFlightTest, GameCounterDropsAtOnceAndTheShownCountWhenThePieceLands) {
  GamePlayPage& hud = ShowHud({{0, 2, 4}, {0, 1, 3}});
  // Colour 1 is the second goal, so the counters go from 4 and 3 to 4 and 2, while slot 2 goes on
  // showing 3 until the landing.
  const Item& piece = Destroy(ITEM_ID::MATCH_ITEM, 1);
  EXPECT_EQ(Counters(), (std::vector<int32_t>{4, 2}));
  EXPECT_EQ(TextAt(hud, Slot(2, "Text")), "3");
  ASSERT_EQ(Flying(hud, 2), 1u);
  // The piece in flight is the slot's last child, behind the four fixed ones and those waiting
  // hidden.
  const rt::GameObject& flying = At(hud, Slot(2)).GetChild(At(hud, Slot(2)).childCount() - 1);
  EXPECT_EQ(flying.GetComponent<rt::Image>()->sprite, piece.GetCurrentSprite());
  EXPECT_EQ(flying.GetComponent<rt::RectTransform>()->sizeDelta(), GamePlayPage::COLLECT_PIECE_SIZE);

  game_.Advance(kLanded);
  EXPECT_EQ(TextAt(hud, Slot(2, "Text")), "2");
  EXPECT_EQ(hud.targetCount(1), 2);
  EXPECT_EQ(Flying(hud, 2), 0u);
  EXPECT_TRUE(At(hud, Slot(2)).GetComponent<rt::Animation>()->isPlaying());
  ASSERT_EQ(Played(GamePlayPage::SOUND_TARGET_COLLECT), 1u);
  // Played only counts; the volume has to be read from the play record itself.
  for (const rt::PlayRecord& play : game_.Sounds()) {
    if (play.path == GamePlayPage::SOUND_TARGET_COLLECT) {
      EXPECT_FLOAT_EQ(play.volume, 0.3f);
    }
  }
  EXPECT_EQ(TextAt(hud, Slot(1, "Text")), "4") << "the other goal is untouched";
}

TEST_F(GoalFlightTest, PiecesDestroyedTogetherLandOneByOne) {
  GamePlayPage& hud = ShowHud({{0, 1, 3}});
  Destroy(ITEM_ID::MATCH_ITEM, 1);
  Destroy(ITEM_ID::MATCH_ITEM, 1, {-0.5f, 0.5f, 0});
  // Both pieces are off the game's counter at once, 3 to 1, though neither has landed.
  EXPECT_EQ(Counters(), std::vector<int32_t>{1});
  std::vector<std::string> shown{TextAt(hud, Slot(1, "Text"))};
  // The condition also records: it notes the text whenever it has changed and ends the wait once
  // no piece is flying, or after 2 s at the latest. A jump from 3 straight to 1 would leave the 2
  // out of the list.
  game_.AdvanceUntil(
      [&] {
        if (shown.back() != TextAt(hud, Slot(1, "Text"))) shown.push_back(TextAt(hud, Slot(1, "Text")));
        return Flying(hud, 1) == 0;
      },
      2);
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
}

TEST_F(GoalFlightTest, ABigClearsPiecesFlyWithoutMakingAnyAndLandedOnesFlyAgain) {
  // The goal of 40 must stay above the number of pieces sent, or it would be met early and later
  // pieces would not fly.
  GamePlayPage& hud = ShowHud({{0, 1, 40}});
  std::vector<Item*> pieces;
  // The pieces are all made before the objects are counted, so that they do not show up as growth.
  // The extra four are kept for the second round.
  for (size_t i = 0; i < GamePlayPage::READY_COLLECT_PIECES + 4; ++i) pieces.push_back(&Make(ITEM_ID::MATCH_ITEM, 1));
  const uint32_t objects = rt::LiveObjectCount();
  for (size_t i = 0; i < GamePlayPage::READY_COLLECT_PIECES; ++i) Send(*pieces[i]);
  EXPECT_EQ(Flying(hud, 1), GamePlayPage::READY_COLLECT_PIECES);
  EXPECT_EQ(rt::LiveObjectCount(), objects) << "the pieces made as the game began fly";

  game_.Advance(kLanded);
  EXPECT_EQ(Flying(hud, 1), 0u);
  // No piece is flying any more, so these four have to take hidden ones that landed, and the
  // object count stays the same.
  for (size_t i = GamePlayPage::READY_COLLECT_PIECES; i < pieces.size(); ++i) Send(*pieces[i]);
  EXPECT_EQ(Flying(hud, 1), 4u);
  EXPECT_EQ(rt::LiveObjectCount(), objects) << "landed pieces fly again";
  const rt::GameObject& again = At(hud, Slot(1)).GetChild(At(hud, Slot(1)).childCount() - 1);
  EXPECT_EQ(again.transform().localScale().x, 1.0f) << "each flight starts at full size";
  game_.Advance(kLanded);
  EXPECT_EQ(TextAt(hud, Slot(1, "Text")), std::to_string(40 - pieces.size()));
}

TEST_F(GoalFlightTest, TheLastPieceLandingTicksTheGoal) {
  GamePlayPage& hud = ShowHud({{0, 1, 1}});
  Destroy(ITEM_ID::MATCH_ITEM, 1);
  // The counter is already at zero here, but the number stays up until the piece arrives.
  EXPECT_TRUE(ActiveAt(hud, Slot(1, "Text")));
  game_.Advance(kLanded);
  // At zero the tick takes the place of the number instead of a "0".
  EXPECT_TRUE(ActiveAt(hud, Slot(1, "Right")));
  EXPECT_FALSE(ActiveAt(hud, Slot(1, "Text")));
  EXPECT_EQ(hud.targetCount(0), 0);
}

TEST_F(GoalFlightTest, AGoalAlreadyMetOnlyShowsItsTick) {
  GamePlayPage& hud = ShowHud({{0, 1, 1}});
  // Sets the counter alone, so the slot has not yet heard that its goal is met; the next piece
  // brings up the tick.
  Counters()[0] = 0;
  Destroy(ITEM_ID::MATCH_ITEM, 1);
  // The counter must stop at 0 and not go to -1.
  EXPECT_EQ(Counters(), std::vector<int32_t>{0});
  EXPECT_TRUE(ActiveAt(hud, Slot(1, "Right")));
  EXPECT_FALSE(ActiveAt(hud, Slot(1, "Text")));
  EXPECT_EQ(Flying(hud, 1), 0u);
  // Waits out a full flight, so that a landing sound could not slip in after the check.
  game_.Advance(kLanded);
  EXPECT_EQ(Played(GamePlayPage::SOUND_TARGET_COLLECT), 0u);
}

// A piece has to match both the kind and the colour of a goal: colour 2 misses the goal for colour
// 1, and the stone misses the goal of kind 3.
TEST_F(GoalFlightTest, PiecesOfNoGoalAreIgnored) {
  GamePlayPage& hud = ShowHud({{0, 1, 3}, {3, 0, 2}});
  Destroy(ITEM_ID::MATCH_ITEM, 2);  // another colour
  Destroy(ITEM_ID::MOVE_STONE, 0);  // another obstacle
  EXPECT_EQ(Counters(), (std::vector<int32_t>{3, 2}));
  EXPECT_EQ(Flying(hud, 1) + Flying(hud, 2), 0u);
}

TEST_F(GoalFlightTest, AGoalBeyondTheFourSlotsStillCounts) {
  GamePlayPage& hud = ShowHud({{0, 0, 1}, {0, 1, 1}, {0, 2, 1}, {3, 0, 1}, {4, 0, 2}});
  // The stone belongs to the fifth goal, whose counter goes from 2 to 1. It has no slot on the
  // HUD, so no flight starts.
  Destroy(ITEM_ID::MOVE_STONE, 0);
  EXPECT_EQ(Counters().back(), 1) << "the win check reads this counter";
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(Flying(hud, k), 0u) << k;
}

TEST_F(GoalFlightTest, PiecesStillFlyingWhenTheNextLevelStartsDoNotCount) {
  GamePlayPage& hud = ShowHud({{0, 1, 3}});
  Destroy(ITEM_ID::MATCH_ITEM, 1);
  // Two frames leave the piece in the air when the next level begins.
  game_.StepFrames(2);
  ShowHud({{0, 1, 5}});
  game_.Advance(kLanded);
  // A late landing from the old level would have turned the 5 into a 4.
  EXPECT_EQ(TextAt(hud, Slot(1, "Text")), "5");
  EXPECT_EQ(hud.targetCount(0), 5);
  EXPECT_EQ(Flying(hud, 1), 0u);
}

}  // namespace
}  // namespace screens_test
