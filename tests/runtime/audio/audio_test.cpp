/*
 * Checks the playback rules of music and effects on a backend that records plays and commands.
 * Tests move time by stepping the app, then compare what Audio answers with what the recorder
 * holds. There is one music track, which can be paused, resumed or replaced; exclusive effects
 * share a single voice, while parallel ones overlap freely. Clip lengths decide when a sound ends:
 * the two clips given a length last 1 s, and the short effects last half a second.
 */
#include "runtime/audio/audio.h"

#include "runtime/core/app.h"
#include "runtime/log/debug.h"
#include "runtime/resources/temp_resource_root.h"
#include "runtime/time/time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace rt {
namespace {

// Play times are sums of many frame steps, so they can miss the exact value by a rounding error.
constexpr double kTimeTolerance = 1e-4;

// Clips on disk, each with its made-up length: the recorder times plays with them.
class AudioTest : public testing::TempResourceRoot {
 protected:
  // The members are initialised in the order they are declared: the app first, then the audio it
  // provides, then the recorder taken from that audio.
  AudioTest() : audio(app.Get<Audio>()), recorder(*audio.recorder()) {
    for (const char* file : {"Sounds/music_menu.ogg", "Sounds/jingle.wav", "Sounds/sound_combo2.wav",
                             "Sounds/sound_button_clicked.wav", "Sounds/long.wav"}) {
      // The files hold these four letters and no sound, which is why lengths have to come from the
      // recorder.
      Write(file, "RIFF");
    }
    recorder.SetLength("Sounds/jingle", 1.0f);
    recorder.SetLength("Sounds/long", 1.0f);
  }

  App app;
  Audio& audio;
  RecordingAudioBackend& recorder;
};

TEST_F(AudioTest, RecordsEveryPlayWithTimeVolumeAndKind) {
  ASSERT_TRUE(audio.PlayMusic("Sounds/music_menu", true));
  // Thirty frames bring the clock to 0.5 s, which tells the effects' recorded times from the
  // music's 0.
  app.StepFrames(30);
  struct Case {
    float volume;
    float recorded;
  };
  // Volumes are clamped to 0…1 and the play still goes ahead. NaN has its own case because it
  // compares false with both bounds and could slip through a plain clamp; it must be recorded as
  // 0.
  for (const Case c : {Case{0.7f, 0.7f}, Case{1.5f, 1.0f}, Case{-0.2f, 0.0f},
                       Case{std::numeric_limits<float>::quiet_NaN(), 0.0f}}) {
    EXPECT_TRUE(audio.PlayEffect("Sounds/sound_combo2", c.volume, EffectMode::Parallel));
  }
  const std::vector<PlayRecord>& plays = recorder.plays();
  ASSERT_EQ(plays.size(), 5u);
  EXPECT_EQ(plays[0].path, "Sounds/music_menu");
  EXPECT_EQ(plays[0].kind, SoundKind::Music);
  EXPECT_TRUE(plays[0].loop);
  EXPECT_NEAR(plays[0].time, 0.0, kTimeTolerance);
  const std::vector<float> volumes = {0.7f, 1.0f, 0.0f, 0.0f};
  // The music is record 0, so effect i belongs to volume i - 1.
  for (size_t i = 1; i < plays.size(); ++i) {
    EXPECT_EQ(plays[i].path, "Sounds/sound_combo2");
    EXPECT_EQ(plays[i].kind, SoundKind::Effect);
    EXPECT_EQ(plays[i].volume, volumes[i - 1]);
    EXPECT_NEAR(plays[i].time, 0.5, kTimeTolerance);
  }
}

TEST_F(AudioTest, ExclusiveEffectsAreSkippedWhileTheSharedVoicePlaysParallelOnesAlwaysPlay) {
  struct Step {
    float waitBefore;  // seconds stepped before this play
    const char* path;
    EffectMode mode;
    bool plays;
  };
  // The waits put the plays at 0, 0.25, 0.4, 0.5 and 1.0 s. The exclusive play at 0 holds the
  // voice until 0.5 s, and the one accepted at 0.5 s holds it until 1.0 s.
  const std::vector<Step> steps = {
      {0.0f, "Sounds/sound_combo2", EffectMode::Exclusive, true},
      {0.0f, "Sounds/sound_combo2", EffectMode::Exclusive, false},          // same clip, still playing
      {0.0f, "Sounds/sound_button_clicked", EffectMode::Exclusive, false},  // another clip: voice busy
      {0.0f, "Sounds/sound_combo2", EffectMode::Parallel, true},
      {0.25f, "Sounds/sound_combo2", EffectMode::Parallel, true},
      {0.15f, "Sounds/sound_button_clicked", EffectMode::Exclusive, false},  // 0.4 s of 0.5
      {0.1f, "Sounds/sound_button_clicked", EffectMode::Exclusive, true},    // the first one ended
      {0.5f, "Sounds/long", EffectMode::Parallel, true},
      {0.0f, "Sounds/sound_combo2", EffectMode::Exclusive, true},  // parallel plays never hold the voice
  };
  size_t played = 0;
  for (size_t i = 0; i < steps.size(); ++i) {
    if (steps[i].waitBefore > 0) app.Advance(steps[i].waitBefore);
    EXPECT_EQ(audio.PlayEffect(steps[i].path, 1.0f, steps[i].mode), steps[i].plays) << "step " << i;
    played += steps[i].plays ? 1 : 0;
  }
  // A skipped play leaves no record, so only the six accepted ones are counted.
  EXPECT_EQ(recorder.plays().size(), played);
  EXPECT_TRUE(audio.IsEffectPlaying("Sounds/long"));
  EXPECT_TRUE(audio.IsExclusiveEffectPlaying());
  // Both sounds began at 1.0 s. At 1.5 s the half-second exclusive effect is over, while the long
  // one has 0.5 s to go.
  app.Advance(0.5f);
  EXPECT_FALSE(audio.IsExclusiveEffectPlaying());
  EXPECT_TRUE(audio.IsEffectPlaying("Sounds/long"));
  app.Advance(0.5f);
  EXPECT_FALSE(audio.IsEffectPlaying("Sounds/long"));
}

TEST_F(AudioTest, EffectsKeepRealTimeWhileTheGameIsPaused) {
  ASSERT_TRUE(audio.PlayEffect("Sounds/sound_combo2", 1.0f, EffectMode::Exclusive));
  // With a time scale of 0 game time stands still. If effects followed it, the first one would
  // still hold the voice and the second play would be refused.
  Time::SetTimeScale(0.0f);
  app.Advance(0.5f);
  EXPECT_TRUE(audio.PlayEffect("Sounds/sound_combo2", 1.0f, EffectMode::Exclusive));
}

TEST_F(AudioTest, MusicPausesResumesStopsAndEndsUnlessItLoops) {
  ASSERT_TRUE(audio.PlayMusic("Sounds/jingle", false));  // lasts 1 s
  app.Advance(0.5f);
  audio.PauseMusic();
  EXPECT_FALSE(audio.IsMusicPlaying());
  EXPECT_EQ(audio.musicPath(), "Sounds/jingle");
  // This wait is longer than the 0.5 s left of the track, so a pause that let the clip run on
  // would end it here.
  app.Advance(2.0f);
  audio.ResumeMusic();
  EXPECT_TRUE(audio.IsMusicPlaying());
  // 0.5 + 0.4 = 0.9 s of the 1 s clip has been played; the next step takes it to 1.1 s, past the
  // end.
  app.Advance(0.4f);
  EXPECT_TRUE(audio.IsMusicPlaying());
  app.Advance(0.2f);
  EXPECT_FALSE(audio.IsMusicPlaying()) << "half a second was left after the pause";
  // A track that ends by itself keeps its path, while StopMusic clears it.
  EXPECT_EQ(audio.musicPath(), "Sounds/jingle");

  ASSERT_TRUE(audio.PlayMusic("Sounds/music_menu", true));  // replaces the track
  app.Advance(5.0f);
  EXPECT_TRUE(audio.IsMusicPlaying());
  audio.StopMusic();
  EXPECT_FALSE(audio.IsMusicPlaying());
  EXPECT_EQ(audio.musicPath(), "");
  audio.ResumeMusic();  // nothing to resume
  EXPECT_FALSE(audio.IsMusicPlaying());

  // Resuming is recorded as a command and not as a new play, so only the two PlayMusic calls
  // count.
  ASSERT_EQ(recorder.plays().size(), 2u);
  EXPECT_EQ(recorder.plays()[1].path, "Sounds/music_menu");
  std::vector<AudioCommand> commands;
  for (const CommandRecord& record : recorder.commands()) commands.push_back(record.command);
  // One resume only: the call after StopMusic had no track and sent nothing. Neither the natural
  // end nor the change of track adds a command.
  EXPECT_EQ(commands, (std::vector<AudioCommand>{AudioCommand::PauseMusic, AudioCommand::ResumeMusic,
                                                 AudioCommand::StopMusic}));
}

TEST_F(AudioTest, MasterSwitchesSilenceTheirKindAndMusicComesBack) {
  ASSERT_TRUE(audio.PlayMusic("Sounds/music_menu", true));
  ASSERT_TRUE(audio.PlayEffect("Sounds/long", 1.0f, EffectMode::Exclusive));
  // Forgets the two plays above, so the checks below see only what the switches cause.
  recorder.ClearRecords();

  audio.SetMusicEnabled(false);
  audio.SetEffectsEnabled(false);
  EXPECT_FALSE(audio.IsMusicPlaying());
  EXPECT_FALSE(audio.IsEffectPlaying("Sounds/long"));
  // A play refused while its kind is switched off does not replace the current track: the path
  // stays that of the menu music.
  EXPECT_FALSE(audio.PlayMusic("Sounds/jingle", true));
  EXPECT_FALSE(audio.PlayEffect("Sounds/sound_combo2", 1.0f, EffectMode::Parallel));
  // A resume during the switch-off has no effect and sends no command, as the list below confirms.
  audio.ResumeMusic();
  EXPECT_FALSE(audio.IsMusicPlaying());
  EXPECT_TRUE(recorder.plays().empty());
  EXPECT_EQ(audio.musicPath(), "Sounds/music_menu");

  audio.SetMusicEnabled(true);
  audio.SetEffectsEnabled(true);
  EXPECT_TRUE(audio.IsMusicPlaying());
  // No time has passed since the 1 s exclusive effect began, so the voice is free only because
  // switching effects off stopped it.
  EXPECT_TRUE(audio.PlayEffect("Sounds/sound_combo2", 1.0f, EffectMode::Exclusive));  // the voice was freed
  std::vector<AudioCommand> commands;
  for (const CommandRecord& record : recorder.commands()) commands.push_back(record.command);
  EXPECT_EQ(commands, (std::vector<AudioCommand>{AudioCommand::PauseMusic, AudioCommand::StopEffects,
                                                 AudioCommand::ResumeMusic}));

  // A track the player paused stays paused when music is switched back on.
  audio.PauseMusic();
  audio.SetMusicEnabled(false);
  audio.SetMusicEnabled(true);
  EXPECT_FALSE(audio.IsMusicPlaying());
}

TEST_F(AudioTest, AMissingClipPlaysNothingAndIsLoggedOnce) {
  LogCapture log;
  // Six failed plays of one missing clip, through both effects and music, give a single warning.
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(audio.PlayEffect("Sounds/sound_missing", 1.0f, EffectMode::Parallel));
    EXPECT_FALSE(audio.PlayMusic("Sounds/sound_missing", true));
  }
  // A path that climbs out with ".." is refused as an error and does not add to the warnings about
  // missing clips.
  EXPECT_FALSE(audio.PlayEffect("../Sounds/sound_combo2", 1.0f, EffectMode::Parallel));
  EXPECT_TRUE(recorder.plays().empty());
  EXPECT_EQ(audio.musicPath(), "");
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains("\"Sounds/sound_missing\"", LogLevel::Warning));
  EXPECT_TRUE(log.Contains("rejected", LogLevel::Error));

  // Clips are asked for without an extension; the lookup finds the .ogg file.
  const AudioClip* music = audio.Clip("Sounds/music_menu");
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->file, root() / "Sounds/music_menu.ogg");
}

}  // namespace
}  // namespace rt
