// The pause page: holding the game, its frames and sound switches, and the three ways out.
#include "ui/screens/game_pause_page.h"

#include <gtest/gtest.h>

#include <string>

#include "app/app_facade.h"
#include "app/noti_const.h"
#include "app/global_delegate.h"
#include "progress/progress_platform.h"
#include "progress/recording_platform.h"
#include "runtime/audio/audio.h"
#include "ui/screens/game_play_page.h"
#include "ui/screens/screens_fixture.h"

namespace screens_test {
namespace {

// Checks the pause page from the HUD's pause button to each way out of it. Pause plays a level,
// opens the page and returns it with the game held. Resume, retry and menu act through a fade, so
// the tests look once right after the tap and again after the hide time, using the page hooks, the
// START_GAME journal, the log and the music path to tell the exits apart. The sound switches act
// on the shared audio object, which is why their state outlives one show of the page.
class GamePausePageTest : public ScreensTest {
 protected:
  GamePausePageTest() {
    journal.Listen({std::string(NotiConst::START_GAME)});
    GlobalDelegate::OnPageShow() = [this](BRUIPage&) { ++pageShows; };
    GlobalDelegate::OnPageHide() = [this](BRUIPage&) { ++pageHides; };
  }
  // The player pauses a level in play.
  GamePausePage& Pause() {
    Play(FixtureLevel(3));
    GamePlayPage& hud = *BRUIPage::ShowPage<GamePlayPage>();
    game_.Advance(0.8f);
    TapUI(At(hud, "Banner/Button-Pause"));
    // FindPage gives the base type; the cast yields null both for a missing page and for one of
    // another class, and either ends the test.
    auto* pause = dynamic_cast<GamePausePage*>(BRUIPage::FindPage(FullClassName<GamePausePage>()));
    if (pause == nullptr) throw std::runtime_error("the pause page did not open");
    return *pause;
  }
  static bool Showing(const BRUIPage& page) { return page.gameObject()->activeSelf(); }
  rt::Audio& audio() { return game_.app().Get<rt::Audio>(); }
  // The four switch buttons of one frame that show: sound, sound-mute, music, music-mute.
  static std::array<bool, 4> Switches(const GamePausePage& page, const std::string& frame) {
    // In each pair one button stands for "on" and the other for "muted", so a visible frame should
    // give {true, false} or {false, true} per pair, and a hidden frame gives four times false.
    return {ActiveAt(page, frame + "/Buttons/Button-Sound"), ActiveAt(page, frame + "/Buttons/Button-Sound-mute"),
            ActiveAt(page, frame + "/Buttons/Button-Music"), ActiveAt(page, frame + "/Buttons/Button-Music-mute")};
  }

  int pageShows = 0;
  int pageHides = 0;
};

TEST_F(GamePausePageTest, PausingHoldsTheGameInThePlainFrameWithTheSwitchesAsSet) {
  GamePausePage& page = Pause();
  EXPECT_TRUE(Showing(page));
  EXPECT_TRUE(LevelManager::Instance().IsPause());
  EXPECT_EQ(page.currentFrame(), 0u);
  EXPECT_TRUE(ActiveAt(page, "Frame"));
  EXPECT_FALSE(ActiveAt(page, "Frame-ads"));
  EXPECT_EQ(Switches(page, "Frame"), (std::array<bool, 4>{true, false, true, false}));
  EXPECT_EQ(Switches(page, "Frame-ads"), (std::array<bool, 4>{false, false, false, false}));
  // Pause also shows the HUD, but only the pause page's show reaches the hook.
  EXPECT_EQ(pageShows, 1);
}

TEST_F(GamePausePageTest, ResumeFadesOutThenTheGameGoesOn) {
  GamePausePage& page = Pause();
  // Despite its name this button resumes: no START_GAME is sent. Button-Retry is the one that
  // starts the level over.
  TapUI(At(page, "Frame/Button-Restart"));
  // The hide hook fires at the press, while the page is still visible and the game still held.
  EXPECT_EQ(pageHides, 1);
  EXPECT_TRUE(Showing(page));
  EXPECT_TRUE(LevelManager::Instance().IsPause());
  game_.Advance(BRUIPage::HIDE_TIME + 0.05f);
  EXPECT_FALSE(Showing(page));
  EXPECT_FALSE(LevelManager::Instance().IsPause());
  EXPECT_TRUE(page.tweenFinish());
  EXPECT_EQ(journal.Count(NotiConst::START_GAME), 0u);
}

TEST_F(GamePausePageTest, TheBackKeyDoesNotResumeWhileThePageIsUp) {
  GamePausePage& page = Pause();
  game_.PressBack();
  // The key press is followed by the notification itself, so neither route may close the page.
  AppFacade::Instance().SendMessageCommand(NotiConst::ON_BACK_PRESS);
  game_.Advance(1);
  EXPECT_TRUE(Showing(page));
  EXPECT_TRUE(LevelManager::Instance().IsPause());
}

TEST_F(GamePausePageTest, RetryStartsTheLevelAgainAfterTheFade) {
  GamePausePage& page = Pause();
  TapUI(At(page, "Frame/Buttons/Button-Retry"));
  TapUI(At(page, "Frame/Buttons/Button-Menu"));  // a second choice during the fade is not taken
  // The restart waits for the fade; sending it at the press would start the level under a page
  // still on screen.
  EXPECT_EQ(journal.Count(NotiConst::START_GAME), 0u);
  game_.Advance(BRUIPage::HIDE_TIME + 0.05f);
  EXPECT_EQ(journal.Count(NotiConst::START_GAME), 1u);
  EXPECT_FALSE(Showing(page));
  // Menu writes this line at the moment it is pressed, so its absence proves that the second tap
  // was ignored.
  EXPECT_FALSE(log().Contains("Do Game Failed"));
}

TEST_F(GamePausePageTest, MenuCountsTheLevelAsFailedAtOnceThenLeavesForTheMapWithTheMenuMusic) {
  GamePausePage& page = Pause();
  TapUI(At(page, "Frame/Buttons/Button-Menu"));
  // The failure is counted before the fade, while the change of music is checked only after it.
  EXPECT_TRUE(log().Contains("Do Game Failed"));
  EXPECT_TRUE(Showing(page));
  game_.Advance(BRUIPage::HIDE_TIME + 0.05f);
  EXPECT_FALSE(Showing(page));
  EXPECT_EQ(audio().musicPath(), GamePausePage::MUSIC_MENU);
  EXPECT_EQ(journal.Count(NotiConst::START_GAME), 0u);
}

TEST_F(GamePausePageTest, MutingSurvivesANewShowInEitherFrame) {
  GamePausePage& page = Pause();
  TapUI(At(page, "Frame/Buttons/Button-Sound"));
  TapUI(At(page, "Frame/Buttons/Button-Music"));
  EXPECT_FALSE(audio().effectsEnabled());
  EXPECT_FALSE(audio().musicEnabled());
  EXPECT_EQ(Switches(page, "Frame"), (std::array<bool, 4>{false, true, false, true}));
  page.Hide();

  Tessera::testing::RecordingPlatform native;
  // Replaces the installed platform until the end of the test, so that the ad answer can be chosen
  // per round; native is declared first and therefore outlives it.
  const ScopedProgressPlatform installed(native);
  for (bool ads : {true, false}) {
    SCOPED_TRACE(ads ? "ad frame" : "plain frame");
    // The frame is chosen on show, so the answer has to be set before ShowPage.
    native.answers["HasNative pause"] = ads;
    BRUIPage::ShowPage<GamePausePage>();
    const std::string frame = ads ? "Frame-ads" : "Frame";
    // Showing again reuses the same page object, so the reference from Pause still serves here.
    EXPECT_EQ(page.currentFrame(), ads ? 1u : 0u);
    EXPECT_TRUE(ActiveAt(page, frame));
    EXPECT_FALSE(ActiveAt(page, ads ? "Frame" : "Frame-ads"));
    EXPECT_EQ(Switches(page, frame), (std::array<bool, 4>{false, true, false, true}));
    page.Hide();
  }
}

TEST_F(GamePausePageTest, TurningMusicOnStartsTheGameMusicOnlyWhenNoneIsPlaying) {
  GamePausePage& page = Pause();
  const int before = clicks();
  TapUI(At(page, "Frame/Buttons/Button-Music"));
  EXPECT_EQ(clicks(), before) << "switching off makes no click";
  TapUI(At(page, "Frame/Buttons/Button-Music-mute"));
  EXPECT_EQ(clicks(), before + 1);
  // No music was playing before, so switching it on has to pick a track, and the page picks the
  // game music.
  EXPECT_EQ(audio().musicPath(), GamePausePage::MUSIC_GAMING);

  // A track other than the game music makes a restart visible: had the switch started its own
  // track, the path would change to MUSIC_GAMING.
  audio().PlayMusic(GamePausePage::MUSIC_MENU, true);
  TapUI(At(page, "Frame/Buttons/Button-Music"));
  TapUI(At(page, "Frame/Buttons/Button-Music-mute"));
  EXPECT_EQ(audio().musicPath(), GamePausePage::MUSIC_MENU) << "music already playing is not restarted";
}

}  // namespace
}  // namespace screens_test
