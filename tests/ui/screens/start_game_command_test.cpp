// "StartGame" with a level number: the level is loaded, reported and either played at once with the
// HUD, or held for the gift page.
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app_facade.h"
#include "app/controller.h"
#include "app/noti_const.h"
#include "engine/level_requests.h"
#include "levels/level_info.h"
#include "platform/native_bridge.h"
#include "platform/progress_link.h"
#include "platform/recording_native_bridge.h"
#include "progress/ad_state.h"
#include "progress/init_script.h"
#include "ui/screens/game_play_page.h"
#include "ui/screens/game_screens.h"
#include "ui/screens/start_game_command.h"
#include "ui/screens/target_page.h"
#include "ui/screens/screens_fixture.h"

namespace screens_test {
namespace {

using nlohmann::json;

// What the program gives a game: here only the screens, by name; everything else as on a first
// launch without a native layer.
class ScreensOnly final : public FirstLaunchRequests {
 public:
  // The test that plays a level through to PLAYING installs this class so that pages asked for by
  // name, such as the goal preview, really open.
  void ShowPage(std::string_view pageName) override { ShowGameScreen(pageName); }
  // The callback runs at once, so whatever waits for the word to finish goes on without it. The
  // check is needed because calling an empty std::function throws.
  void PopPraiseWord(std::string_view, int32_t, std::function<void()> callback) override {
    if (callback) callback();
  }
  void InitGuide(const std::vector<LevelGuideData>&) override {}
  void ResetGuide() override {}
  bool CheckDoGuide() override { return false; }
  bool IsGuiding() override { return false; }
  void OnCheckPossibleCombines() override {}
  void ResetTips() override {}
  void PlaySound(std::string_view, float, bool) override {}
  void PlayBacksound(std::string_view, bool) override {}
};

// The levels "READY_START_GAME" carried.
class GiftJournal final : public IView {
 public:
  // Listening starts with construction, so a journal has to exist before the level is started.
  GiftJournal() { Controller::Instance().RegisterViewCommand(*this, {NotiConst::READY_START_GAME}); }
  void OnMessage(const IMessage& message) override {
    // Stores a copy, which stays readable after the message and its body are gone.
    if (const auto* info = message.BodyAs<LevelInfo>()) levels.push_back(*info);
  }
  std::vector<LevelInfo> levels;
};

// The tests send START_GAME through the hub and read the traces a start leaves: the engine's level
// data, the HUD page, the setLevel requests at the bridge and the first-play mark.
class StartGameCommandTest : public ScreensTest {
 protected:
  StartGameCommandTest() { StartGameCommand::Register(); }

  // std::any keeps the exact type it is given, so callers spell out int32_t for a level number.
  static void Start(std::any body) { AppFacade::Instance().SendMessageCommand(NotiConst::START_GAME, std::move(body)); }
  // Collects the numbers in the order the bridge recorded them; an empty result means no level was
  // reported.
  std::vector<int32_t> LevelsReported() const {
    std::vector<int32_t> levels;
    for (const auto& request : bridge_.RequestsWithId(SDKID::setLevel)) {
      levels.push_back(request.Payload().at("intValue"));
    }
    return levels;
  }
  static bool HudShowing() {
    const BRUIPage* hud = BRUIPage::FindPage(FullClassName<GamePlayPage>());
    // A page that was never made and one that is hidden both count as not showing.
    return hud != nullptr && hud->isActive();
  }
  // The gift is on offer from now on, unless the level itself rules it out.
  void OfferGift() {
    // SetFirstPlay marks the first play as over, after which CheckFirstPlay is false. Without it
    // no gift would be offered, since the first start of a level never gets one.
    InitScript::SetFirstPlay();
    bridge_.Answer(RecordingNativeBridge::Query::HasInterstitialGift, true);
  }

  RecordingNativeBridge bridge_;

 private:
  // Declared after bridge_, so it is destroyed first and never outlasts the bridge it was given.
  ScopedNativeBridge scopedBridge_{bridge_};
  ScopedProgressPlatform scopedLink_{ProgressLink()};
};

TEST_F(StartGameCommandTest, StartsTheLevelAndShowsTheHud) {
  WriteLevel(FixtureLevel(3, {{0, 1, 7}}));
  // The mark has to be pending here, or finding it gone after the start would prove nothing.
  ASSERT_TRUE(InitScript::CheckFirstPlay());
  Start(int32_t{3});
  ASSERT_NE(LevelManager::Instance().data, nullptr);
  EXPECT_EQ(LevelManager::Instance().data->level, 3);
  EXPECT_EQ(LevelsReported(), std::vector<int32_t>{3});
  EXPECT_FALSE(InitScript::CheckFirstPlay());
  ASSERT_TRUE(HudShowing());
  const std::vector<BRUIPage*> stack = BRUIPage::currentPageNodes();
  ASSERT_FALSE(stack.empty());
  EXPECT_EQ(stack.back()->name(), "GamePlayPage");
  // The 7 is the goal's count from the fixture, followed from the level file to the HUD's text.
  EXPECT_EQ(TextAt(*stack.back(), "ScoreBoard/Collect/Collect/target1/Text"), "7");
}

TEST_F(StartGameCommandTest, SendingTheLevelNumberPlaysThatLevel) {
  LevelRequests::Get().Set(std::make_shared<ScreensOnly>());
  WriteLevel(FixtureLevel(2));
  Start(int32_t{2});
  // The two steps end at 0.55 s and 0.65 s, on either side of the 0.6 s wait, so a preview that
  // opens too early fails as well as one that is late.
  game_.Advance(0.55f);
  EXPECT_EQ(BRUIPage::FindPage(FullClassName<TargetPage>()), nullptr) << "the preview waits 0.6 s";
  game_.Advance(0.1f);
  TargetPage* preview = dynamic_cast<TargetPage*>(BRUIPage::FindPage(FullClassName<TargetPage>()));
  ASSERT_NE(preview, nullptr);
  ASSERT_TRUE(preview->isActive());
  TapUI(At(*preview, "Trigger"));
  // The tap ends the preview, but the engine passes through FALLING before PLAYING, so the test
  // waits up to 3 s for the state.
  EXPECT_TRUE(game_.AdvanceUntil([] { return LevelManager::Instance().GameState() == GameState::PLAYING; }, 3));
  EXPECT_TRUE(HudShowing());
  EXPECT_TRUE(LevelManager::Instance().CanShowUI());
}

TEST_F(StartGameCommandTest, NothingStartsWithoutAPlayableLevel) {
  json broken = FixtureLevel(6);
  broken["middleItems"][0]["id"] = 99;  // no such item
  WriteLevel(broken);
  struct Case {
    const char* name;
    std::any body;
    bool dropsGift;  // a level was asked for: a gift waiting for it goes
  };
  const Case cases[] = {
      {"missing file", int32_t{5}, true}, {"broken level", int32_t{6}, true}, {"no number", std::string("5"), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set anew for each case because the one before may have dropped it. A level number clears the
    // gift even when its level cannot be loaded, while a body of the wrong type leaves it alone.
    LevelManager::Instance().GiftData = std::make_shared<BaseItemData>(ITEM_ID::ROW_ITEM, 0, 1);
    Start(c.body);
    EXPECT_EQ(LevelManager::Instance().data, nullptr);
    EXPECT_FALSE(HudShowing());
    EXPECT_TRUE(LevelsReported().empty());
    EXPECT_TRUE(InitScript::CheckFirstPlay());
    EXPECT_EQ(LevelManager::Instance().GiftData == nullptr, c.dropsGift);
  }
  // Checked once after the loop, as the log gathers the errors of all cases.
  EXPECT_TRUE(log().Contains("Levels/6", rt::LogLevel::Error));
  EXPECT_TRUE(log().Contains("StartGame", rt::LogLevel::Error));
}

TEST_F(StartGameCommandTest, GiftPageComesFirstOnlyWhereTheGiftIsOnOffer) {
  const json guide = json::parse(R"([{"inputPoints": [{"x": 0, "y": 0}], "imageUrl": "guide", "textUrl": "guide"}])");
  struct Case {
    const char* name;
    int32_t level;
    bool giftReady;
    bool firstPlay;
    bool editor;
    json extra;
    bool giftPage;
  };
  // The first row is the reference, and the later ones change what their names say. The editor row
  // has no interstitial ready, so it shows that the editor alone is enough for the gift page.
  const Case cases[] = {
      {"gift on offer", 3, true, false, false, json::object(), true},
      {"no gift interstitial", 3, false, false, false, json::object(), false},
      {"in the editor", 3, false, false, true, json::object(), true},
      {"first level start", 3, true, true, false, json::object(), false},
      {"level with a guide", 3, true, false, false, json::object({{"guideDataList", guide}}), false},
      {"level 9", 9, true, false, false, json::object(), false},
      {"level 11", 11, true, false, false, json::object(), false},
      {"level 14", 14, true, false, false, json::object(), false},
  };
  int giftPages = 0;
  StartGameCommand::OnShowGiftPage() = [&giftPages] { ++giftPages; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The HUD and the level data of the case before have to go, or the checks below could pass on
    // leftovers.
    BRUIPage::ResetRegistry();
    GiftJournal gifts;
    LevelManager::Instance().data.reset();
    WriteLevel(FixtureLevel(c.level, {{0, 0, 10}}, c.extra));
    bridge_.Answer(RecordingNativeBridge::Query::HasInterstitialGift, c.giftReady);
    ADState::SetEditor(c.editor);
    if (c.firstPlay) {
      // Emptying the prefs brings the first play back, which the cases before have already used
      // up.
      game_.prefs().DeleteAll();
    } else {
      InitScript::SetFirstPlay();
    }
    giftPages = 0;

    Start(c.level);
    EXPECT_FALSE(InitScript::CheckFirstPlay());
    EXPECT_EQ(giftPages, c.giftPage ? 1 : 0);
    EXPECT_EQ(HudShowing(), !c.giftPage);
    EXPECT_EQ(LevelManager::Instance().data != nullptr, !c.giftPage) << "the gift page starts the game later";
    // This has to stop the test on failure, because the first entry is read next.
    ASSERT_EQ(gifts.levels.size(), c.giftPage ? 1u : 0u);
    if (c.giftPage) {
      EXPECT_EQ(gifts.levels[0].data.level, c.level);
    }
  }
}

TEST_F(StartGameCommandTest, TheGiftPageLearnsTheLevelsPlaceOnTheMap) {
  // An empty handler is enough for the gift to be offered. No page opens, so the starts can follow
  // one another directly.
  StartGameCommand::OnShowGiftPage() = [] {};
  OfferGift();
  GiftJournal gifts;
  // A big level holds 48 small ones, with big counted from 0 and small from 1. Level 48 is (48 -
  // 1) / 48 = 0 and 47 + 1 = 48; level 49 gives 1 and 1; level 96 gives 95 / 48 = 1 and 47 + 1 =
  // 48.
  for (int32_t level : {48, 49, 96}) {
    WriteLevel(FixtureLevel(level));
    Start(level);
  }
  ASSERT_EQ(gifts.levels.size(), 3u);
  EXPECT_EQ(gifts.levels[0].small_level, 48);
  EXPECT_EQ(gifts.levels[0].big_level, 0);
  EXPECT_EQ(gifts.levels[1].small_level, 1);
  EXPECT_EQ(gifts.levels[1].big_level, 1);
  EXPECT_EQ(gifts.levels[2].small_level, 48);
  EXPECT_EQ(gifts.levels[2].big_level, 1);
}

// Everything else speaks for a gift here; only the OnShowGiftPage handler is not set. The start
// must then skip READY_START_GAME too, or the level would wait for a page that does not come.
TEST_F(StartGameCommandTest, WithoutAGiftPageAGiftLevelStartsAtOnce) {
  OfferGift();
  GiftJournal gifts;
  WriteLevel(FixtureLevel(3));
  Start(int32_t{3});
  EXPECT_TRUE(gifts.levels.empty());
  EXPECT_TRUE(HudShowing());
  ASSERT_NE(LevelManager::Instance().data, nullptr);
}

}  // namespace
}  // namespace screens_test
