// The loss page: its frame, what it counts and shows, and its ways back to the map or to the level.
#include "ui/screens/game_failed_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/noti_const.h"
#include "engine/game_data.h"
#include "platform/native_bridge.h"
#include "platform/progress_link.h"
#include "platform/recording_native_bridge.h"
#include "progress/init_script.h"
#include "progress/progress_platform.h"
#include "runtime/audio/audio.h"
#include "runtime/ui/canvas_group.h"
#include "ui/screens/screens_fixture.h"

namespace screens_test {
namespace {

// Checks the loss page against a recording native bridge, which both decides the frame through its
// native ad answer and keeps the requests the page sends. Lose starts a level, empties its moves
// and shows the page; Press then taps a button in whichever frame is up. Leaving takes effect only
// after the fade, so the tests advance by kFade, slightly more than the hide time, before checking
// the page, the music or the START_GAME journal.
constexpr float kFade = BRUIPage::HIDE_TIME + 0.05f;

class GameFailedPageTest : public ScreensTest {
 protected:
  GameFailedPageTest() { journal.Listen({std::string(NotiConst::START_GAME)}); }

  GameFailedPage& Lose(int32_t level = 4) {
    LevelManager& engine = Play(FixtureLevel(level));
    // The state has to be in place before the page is shown: zero moves give the cause "Out of
    // moves!" and the score appears as "1234".
    engine.gameData->remainStep = 0;
    engine.gameData->totalScore = 1234;
    return *BRUIPage::ShowPage<GameFailedPage>();
  }
  // Both frames hold buttons of the same names, so paths must start from the frame that the page
  // chose on this show.
  static std::string Frame(const GameFailedPage& page) { return page.currentFrame() == 0 ? "Frame" : "Frame-adv"; }
  void Press(const GameFailedPage& page, std::string_view button) {
    TapUI(At(page, Frame(page) + "/" + std::string(button)));
  }

  RecordingNativeBridge bridge_;

 private:
  // Members are destroyed in reverse order, so this scope ends before bridge_ does; keep it
  // declared after bridge_.
  ScopedNativeBridge scopedBridge_{bridge_};
  ScopedProgressPlatform scopedLink_{ProgressLink()};
};

TEST_F(GameFailedPageTest, ShowsTheLossInTheFrameTheNativeAdAllowsAndCountsIt) {
  for (bool native : {false, true}) {
    SCOPED_TRACE(native ? "a native ad" : "no native ad");
    bridge_.ClearRequests();
    // The answer must be set before Lose, because the page picks its frame while it is being
    // shown.
    bridge_.Answer(RecordingNativeBridge::Query::HasNative, native);
    // The count carries over from the first round to the second, so each round compares with its
    // own starting value.
    const int32_t failedBefore = InitScript::GetPerLevelFailedTime(4);
    GameFailedPage& page = Lose();
    EXPECT_EQ(page.currentFrame(), native ? 1u : 0u);
    EXPECT_FALSE(ActiveAt(page, native ? "Frame" : "Frame-adv"));
    EXPECT_EQ(bridge_.RequestsWithId(SDKID::showFaildNative).size(), native ? 1u : 0u);
    EXPECT_EQ(InitScript::GetPerLevelFailedTime(4), failedBefore + 1);
    EXPECT_EQ(TextAt(page, Frame(page) + "/diban/Level/LevelText"), "Level 4");
    EXPECT_EQ(TextAt(page, Frame(page) + "/diban/SocreText"), "1234");
    EXPECT_EQ(TextAt(page, Frame(page) + "/diban/Cause"), "Out of moves!");
    EXPECT_EQ(game_.app().Get<rt::Audio>().musicPath(), GameFailedPage::MUSIC_FAIL);
    page.Hide();
  }
}

TEST_F(GameFailedPageTest, BackAndCloseLeaveForTheMapWithTheMenuMusic) {
  for (const char* button : {"Button-back", "Button-close"}) {
    SCOPED_TRACE(button);
    bridge_.ClearRequests();
    GameFailedPage& page = Lose();
    Press(page, button);
    Press(page, "Button-retry");  // too late: the page is on its way out
    EXPECT_TRUE(page.isActive());
    game_.Advance(kFade);
    EXPECT_FALSE(page.isActive());
    // START_GAME carries the level number into ints; an empty list proves that the late retry was
    // not taken.
    EXPECT_TRUE(journal.ints.empty());
    EXPECT_EQ(bridge_.RequestsWithId(SDKID::hideNative).size(), 1u);
    EXPECT_EQ(game_.app().Get<rt::Audio>().musicPath(), GameFailedPage::MUSIC_MENU);
    EXPECT_EQ(At(page, Frame(page)).GetComponent<rt::CanvasGroup>()->alpha, 1) << "the next show is opaque";
  }
}

TEST_F(GameFailedPageTest, RetryPlaysTheLevelAgain) {
  GameFailedPage& page = Lose(6);
  Press(page, "Button-retry");
  Press(page, "Button-back");
  game_.Advance(kFade);
  // One entry, the level that was lost, so the Back press during the fade neither cancels the
  // retry nor adds to it.
  EXPECT_EQ(journal.ints, std::vector<int32_t>{6});
  EXPECT_FALSE(page.isActive());
  // Two buttons were pressed, yet the native ad is hidden only once for the whole exit.
  EXPECT_EQ(bridge_.RequestsWithId(SDKID::hideNative).size(), 1u);
}

}  // namespace
}  // namespace screens_test
