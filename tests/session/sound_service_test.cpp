// The sound service start-up registers: one background track under the music switch, one-shot
// effects under the effects switch, both switches kept in the player's store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/sound_manager.h"
#include "runtime/prefs/prefs_store.h"
#include "start_up_fixture.h"

namespace start_up_test {
namespace {

using Strings = std::vector<std::string>;

constexpr std::string_view kMenu = "Sounds/music_menu";
constexpr std::string_view kGaming = "Sounds/music_gaming";
constexpr std::string_view kClick = "Sounds/sound_button_clicked";

using SoundServiceTest = LaunchTest;

// Start-up has already begun the menu track, so the record of music plays holds one entry before
// the first call here. The second argument starts or stops a track, the third sets looping.
TEST_F(SoundServiceTest, TheBackgroundTrackStartsOnceIsReplacedAndStops) {
  Start();
  SoundManager& sound = *SoundManager::Find();
  sound.PlayBacksound(kMenu, true, true);
  EXPECT_EQ(PlayedPaths(rt::SoundKind::Music), Strings{std::string(kMenu)}) << "the current track goes on";

  sound.PlayBacksound(kGaming, true, false);
  EXPECT_EQ(PlayedPaths(rt::SoundKind::Music), (Strings{std::string(kMenu), std::string(kGaming)}));
  EXPECT_FALSE(Plays(rt::SoundKind::Music).back().loop);

  sound.PlayBacksound(kGaming, false, false);
  EXPECT_FALSE(sound.IsBackSoundPlaying());
  sound.PlayBacksound(kGaming, true, true);
  // The three are the menu track, the gaming track and the gaming track again: a stop makes the
  // same path count as new.
  EXPECT_EQ(PlayedPaths(rt::SoundKind::Music).size(), 3u) << "a stopped track starts again";
}

TEST_F(SoundServiceTest, MusicOffPausesTheTrackStartsNoOtherAndOnGoesOnWithIt) {
  Start();
  SoundManager& sound = *SoundManager::Find();
  sound.SetPlayBackSound(false);
  EXPECT_FALSE(sound.IsBackSoundPlaying());
  // The fallback is 1, so a switch that was not stored would read as on and fail the check.
  EXPECT_EQ(rt::Prefs::Get().GetInt(SoundManager::BACK_SOUND_KEY, 1), 0);
  // A request made while music is off is not kept for later: once the switch is on again, the
  // record still holds the menu track alone.
  sound.PlayBacksound(kGaming, true, true);
  EXPECT_FALSE(sound.IsBackSoundPlaying());

  sound.SetPlayBackSound(true);
  EXPECT_TRUE(sound.IsBackSoundPlaying());
  EXPECT_EQ(PlayedPaths(rt::SoundKind::Music), Strings{std::string(kMenu)}) << "resumed, not restarted";
}

TEST_F(SoundServiceTest, EffectsPlayUnderTheirSwitchAndAnExclusiveOneWaitsForTheLast) {
  Start();
  SoundManager& sound = *SoundManager::Find();
  // Counts are compared with this baseline, so effects played during start-up do not matter.
  const size_t before = Plays(rt::SoundKind::Effect).size();
  // No frame runs between these calls, so the first click is still playing at the second. With
  // false as the last argument the second is dropped; with true, as in the third call, it plays
  // over the first.
  sound.Play(kClick, {}, 1, false);
  sound.Play(kClick, {}, 1, false);
  EXPECT_EQ(Plays(rt::SoundKind::Effect).size(), before + 1) << "skipped while the previous one plays";
  sound.Play(kClick, {}, 0.5f, true);
  EXPECT_EQ(Plays(rt::SoundKind::Effect).size(), before + 2);
  EXPECT_FLOAT_EQ(Plays(rt::SoundKind::Effect).back().volume, 0.5f);

  sound.SetSoundEffect(false);
  // Passes true, so an effect still playing cannot be what holds this one back; only the switch
  // can.
  sound.Play(kClick, {}, 1, true);
  EXPECT_EQ(Plays(rt::SoundKind::Effect).size(), before + 2);
  EXPECT_EQ(rt::Prefs::Get().GetInt(SoundManager::SOUND_EFFECT_KEY, 1), 0);
}

}  // namespace
}  // namespace start_up_test
