// The home screen as the player meets it: Play (the very first one goes straight into level 1),
// the sound and music switches and what they keep across starts, Rank and More.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "app/app_facade.h"
#include "app/noti_const.h"
#include "app/sound_manager.h"
#include "engine/level_manager.h"
#include "levels/game_enums.h"
#include "platform/sdk_id.h"
#include "progress/init_script.h"
#include "runtime/prefs/prefs_store.h"
#include "start_up_fixture.h"
#include "ui/framework/brui_page.h"
#include "ui/framework/class_name.h"
#include "ui/screens/game_level_page.h"
#include "ui/shop/login_page.h"

namespace start_up_test {
namespace {

constexpr std::string_view kClick = "Sounds/sound_button_clicked";

bool Playing() { return LevelManager::Instance().GameState() == GameState::PLAYING; }

// The level of the loaded data, or 0 when none is loaded, so a check made too early fails on the
// number and does not read through null.
int32_t LevelPlayed() {
  const auto& data = LevelManager::Instance().data;
  return data != nullptr ? data->level : 0;
}

// Counts exact matches. The cast from the signed result of std::count lets it be compared with
// unsigned numbers.
size_t Count(const std::vector<std::string>& paths, std::string_view path) {
  return static_cast<size_t>(std::count(paths.begin(), paths.end(), path));
}

using HomeScreenTest = LaunchTest;

TEST_F(HomeScreenTest, TheFirstPlayEverGoesStraightIntoLevelOne) {
  Start();
  // The rest of the test means nothing if a play is already recorded, so it ends here in that
  // case.
  ASSERT_TRUE(InitScript::CheckFirstPlay());
  TapHome("Buttons/Button-Play");
  EXPECT_FALSE(Bramble::UI::LoginPage::Current()->IsShown());
  EXPECT_EQ(Count(PlayedPaths(rt::SoundKind::Effect), kClick), 1u);
  // The level is not running right after the tap; frames are stepped until it is, with a limit of
  // 10 so that a start that never comes fails the test.
  ASSERT_TRUE(game_.AdvanceUntil(Playing, 10));
  EXPECT_EQ(LevelPlayed(), 1);
  EXPECT_FALSE(InitScript::CheckFirstPlay());
}

TEST_F(HomeScreenTest, ALaterPlayOpensTheLevelMap) {
  Start();
  // Both the first-play mark and a finished level are stored before the restart, so the home
  // screen comes up as it does for a returning player.
  InitScript::SetFirstPlay();
  InitScript::LevelComplete({.level = 1, .starCount = 3, .score = 5000});
  Restart();
  TapHome("Buttons/Button-Play");
  EXPECT_FALSE(Bramble::UI::LoginPage::Current()->IsShown());
  const Bramble::UI::BRUIPage* map =
      Bramble::UI::BRUIPage::FindPage(Bramble::UI::FullClassName<Bramble::UI::GameLevelPage>());
  // FindPage may yield null, and the next line reads through the pointer.
  ASSERT_NE(map, nullptr);
  EXPECT_TRUE(map->isActive());
  EXPECT_FALSE(Playing()) << "no level starts until the player picks one";
}

TEST_F(HomeScreenTest, TheSwitchesTurnSoundAndMusicOffAndOnAndAreKeptAcrossStarts) {
  Start();
  SoundManager& sound = *SoundManager::Find();

  TapHome("Buttons/Button-Sound");
  EXPECT_FALSE(sound.CanPlaySoundEffect());
  EXPECT_TRUE(HomeShows("Buttons/Button-Sound-mute"));
  EXPECT_FALSE(HomeShows("Buttons/Button-Sound"));
  EXPECT_EQ(Count(PlayedPaths(rt::SoundKind::Effect), kClick), 0u) << "turning sound off makes no click";

  TapHome("Buttons/Button-Music");
  EXPECT_FALSE(sound.CanPlayBackSound());
  EXPECT_FALSE(sound.IsBackSoundPlaying());
  EXPECT_TRUE(HomeShows("Buttons/Button-Music-mute"));
  // The fallback of 1 makes a key that was never written fail the check: just a stored 0 passes.
  EXPECT_EQ(rt::Prefs::Get().GetInt(SoundManager::BACK_SOUND_KEY, 1), 0);
  EXPECT_EQ(rt::Prefs::Get().GetInt(SoundManager::SOUND_EFFECT_KEY, 1), 0);

  Restart();
  EXPECT_TRUE(HomeShows("Buttons/Button-Sound-mute"));
  EXPECT_TRUE(HomeShows("Buttons/Button-Music-mute"));
  // The manager is looked up again here and below, as `sound` was bound before the restart.
  EXPECT_FALSE(SoundManager::Find()->IsBackSoundPlaying()) << "no menu music with music off";

  // Taken as a baseline, so the check looks at the one click added by the next tap, whatever was
  // recorded before.
  const size_t clicks = Count(PlayedPaths(rt::SoundKind::Effect), kClick);
  TapHome("Buttons/Button-Sound-mute");
  EXPECT_TRUE(HomeShows("Buttons/Button-Sound"));
  EXPECT_EQ(Count(PlayedPaths(rt::SoundKind::Effect), kClick), clicks + 1) << "sound back on clicks";
  TapHome("Buttons/Button-Music-mute");
  EXPECT_TRUE(HomeShows("Buttons/Button-Music"));
  EXPECT_TRUE(SoundManager::Find()->IsBackSoundPlaying());
  EXPECT_EQ(PlayedPaths(rt::SoundKind::Music).back(), "Sounds/music_menu");
}

TEST_F(HomeScreenTest, WithSoundEffectsOffAWholeStartAndPlayMakeNoSound) {
  // Written before the start, so that sounds made while starting up are covered as well.
  rt::Prefs::Get().SetInt(SoundManager::SOUND_EFFECT_KEY, 0);
  Start();
  TapHome("Buttons/Button-Play");
  ASSERT_TRUE(game_.AdvanceUntil(Playing, 10));
  // Runs on into the level, so that sounds played just after it begins would be caught too.
  game_.Advance(2);
  EXPECT_TRUE(Plays(rt::SoundKind::Effect).empty());
  // Also shows that the recorder was listening, without which an empty effect list would prove
  // nothing.
  EXPECT_FALSE(PlayedPaths(rt::SoundKind::Music).empty()) << "music is its own switch";
}

TEST_F(HomeScreenTest, RankSendsTheHighestLevelThenOpensTheLeaderboard) {
  Start();
  InitScript::LevelComplete({.level = 1, .starCount = 3, .score = 5000});
  // Drops what the start and the finished level sent, leaving the list to the Rank button alone.
  bridge.ClearRequests();
  TapHome("Buttons/Button-Rank");
  // Compares the whole list, so an extra request or a swapped order fails as well.
  EXPECT_EQ(bridge.RequestIds(), (std::vector<int32_t>{static_cast<int32_t>(SDKID::submitHightLevelScore),
                                                       static_cast<int32_t>(SDKID::showGoogleLeaderboard)}));
  // Finishing level 1 makes 2 the highest level sent. The fallback of 0 turns a missing field into
  // a failure.
  EXPECT_EQ(bridge.requests()[0].Payload().value("intValue", 0), 2);
  EXPECT_FALSE(bridge.requests()[1].json.has_value());
}

TEST_F(HomeScreenTest, MoreShowsOnlyWhenThereAreMoreGamesAndHidesItsBadgeOncePressed) {
  Start();
  EXPECT_FALSE(HomeShows("Buttons/Button-More"));

  // The first program ends before the answer changes, so the second start is the one that meets
  // it.
  program_.reset();
  bridge.Answer(RecordingNativeBridge::Query::HasMore, true);
  Start();
  ASSERT_TRUE(HomeShows("Buttons/Button-More"));
  EXPECT_TRUE(HomeShows("Buttons/Button-More/Image"));
  bridge.ClearRequests();
  TapHome("Buttons/Button-More");
  EXPECT_EQ(bridge.RequestIds(), std::vector<int32_t>{static_cast<int32_t>(SDKID::showMore)});
  EXPECT_FALSE(HomeShows("Buttons/Button-More/Image"));
  // The page also remembers the press, apart from the hidden badge.
  EXPECT_TRUE(Bramble::UI::LoginPage::Current()->clickedMore());
}

TEST_F(HomeScreenTest, ShowHomePageHidesAndShowsItAndShowingItMakesItTheHomeState) {
  Start();
  AppFacade::Instance().SendMessageCommand(NotiConst::SHOW_HOME_PAGE, std::any(false));
  EXPECT_FALSE(Bramble::UI::LoginPage::Current()->IsShown());
  // Moves the state away from home first; otherwise the last check could pass without the message
  // doing anything.
  LevelManager::Instance().SetGameState(GameState::GAME_LEVEL_PAGE);
  AppFacade::Instance().SendMessageCommand(NotiConst::SHOW_HOME_PAGE, std::any(true));
  EXPECT_TRUE(Bramble::UI::LoginPage::Current()->IsShown());
  EXPECT_EQ(LevelManager::Instance().GameState(), GameState::HOME_PAGE);
}

}  // namespace
}  // namespace start_up_test
