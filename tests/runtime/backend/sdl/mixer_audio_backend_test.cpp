// Sound through SDL2_mixer, mixed into a file by SDL's disk driver so the test can hear it.
#include "runtime/backend/sdl/mixer_audio_backend.h"

#include "runtime/audio/audio.h"
#include "runtime/core/app.h"
#include "support/temp_dir.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace rt::sdl {
namespace {

// A 16-bit mono WAV of a loud tone.
void WriteTone(const std::filesystem::path& file, double seconds, int rate = 22050) {
  // The fraction is cut off: 0.25 s at 22050 Hz gives 5512 samples, or 11024 bytes of data.
  const auto samples = static_cast<uint32_t>(seconds * rate);
  std::ofstream out(file, std::ios::binary);
  // Both helpers copy the machine's own byte order, which matches the little-endian WAV layout on
  // a little-endian machine.
  const auto u32 = [&out](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  const auto u16 = [&out](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The size counts everything after this field: 4 bytes for "WAVE", 24 for the format chunk and 8
  // for the data chunk's header make 36, plus 2 bytes per sample.
  u32(36 + samples * 2);
  out.write("WAVEfmt ", 8);
  // The format chunk is 16 bytes long: PCM, one channel, the sample rate, bytes per second, bytes
  // per sample frame and bits per sample, in that order.
  u32(16);
  u16(1);
  u16(1);
  u32(static_cast<uint32_t>(rate));
  u32(static_cast<uint32_t>(rate) * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(samples * 2);
  for (uint32_t i = 0; i < samples; ++i) {
    // The peak of 20000 stays within the 16-bit range. The value goes through the signed type
    // first, because a negative sample must keep its two's complement bits.
    u16(static_cast<uint16_t>(static_cast<int16_t>(20000 * std::sin(2 * 3.14159265 * 440 * i / rate))));
  }
}

class MixerTest : public ::testing::Test {
 protected:
  // The driver and its output file have to be set before a test opens the device, since SDL looks
  // them up at that point.
  void SetUp() override {
    WriteTone(folder / "tone.wav", 0.25);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (folder / "mix.raw").c_str(), 1);
  }
  void TearDown() override {
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
  }

  rt::testing::TempDir folder;
};

// Whether the mixed output holds any sound at all.
bool HeardAnything(const std::filesystem::path& file) {
  // Silence is all zero bytes here, and a missing or empty file also counts as silent.
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (const char byte : bytes) {
    if (byte != 0) return true;
  }
  return false;
}

TEST_F(MixerTest, EffectsAreTimedByTheirFileAndMixedAtTheirVolume) {
  {
    // Declared before the App, so it outlives the audio backend that the App holds.
    std::shared_ptr<MixerDevice> device = MixerDevice::Open();
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->driver(), "disk");
    App app;
    Audio& audio = app.Get<Audio>();
    audio.SetBackend(std::make_unique<MixerAudioBackend>(device));
    const AudioClip clip{"Sounds/tone", folder / "tone.wav"};
    EXPECT_NEAR(audio.backend().ClipLength(clip), 0.25f, 0.01f);

    audio.backend().PlayEffect(clip, 0.0f);
    // Mixing goes on in the background, so the test waits long enough for some output to be
    // written.
    SDL_Delay(150);
    EXPECT_FALSE(HeardAnything(folder / "mix.raw")) << "at volume 0 nothing sounds";
    audio.backend().PlayEffect(clip, 1.0f);
    SDL_Delay(150);
  }  // the device closes and the driver finishes its file
  EXPECT_TRUE(HeardAnything(folder / "mix.raw"));
}

TEST_F(MixerTest, AFileThatIsNoSoundIsSkippedQuietly) {
  // The temporary stream closes at the end of this statement, so the text is in the file before
  // anything tries to load it.
  std::ofstream(folder / "broken.wav") << "not a sound";
  std::shared_ptr<MixerDevice> device = MixerDevice::Open();
  ASSERT_NE(device, nullptr);
  MixerAudioBackend backend(device);
  const AudioClip broken{"Sounds/broken", folder / "broken.wav"};
  EXPECT_EQ(backend.ClipLength(broken), 0.0f);
  // Nothing is asserted after these calls; the test passes when they return normally for a clip
  // that cannot be loaded.
  backend.PlayEffect(broken, 1);
  backend.PlayMusic(broken, true);
  backend.StopMusic();
}

}  // namespace
}  // namespace rt::sdl
