/*
 * Opens one sound device and plays clips on it through SDL_mixer, whose channels and music slot
 * are shared by the whole process. MixerDevice::Open must succeed first, and each backend then
 * holds the device through a shared_ptr. Effects and track lengths go through caches keyed by file
 * path, failures included, while music is loaded anew for every play. The backend's destructor
 * frees its sounds in its body, before its hold on the device ends, so the mixer is still open at
 * that point.
 */
#include "runtime/backend/sdl/mixer_audio_backend.h"

#include "runtime/log/debug.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace rt::sdl {

namespace {

// Asked for, not guaranteed: Open reads back what the device really runs at.
constexpr int kFrequency = 44100;
// Mix_OpenAudio counts this in sample frames, so at 44100 Hz one buffer lasts about 23 ms.
constexpr int kChunkBytes = 1024;

bool StartAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) return true;
  // Copied now, because the second attempt overwrites SDL's error text.
  const std::string failure = SDL_GetError();
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    Debug::LogWarningf("SDL: no sound device ({}); sound is mixed silently", failure);
    return true;
  }
  // Drops the forced driver, so that a later start tries the normal choice again.
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  Debug::LogWarningf("SDL: no sound ({}; dummy: {})", failure, SDL_GetError());
  return false;
}

}  // namespace

std::shared_ptr<MixerDevice> MixerDevice::Open() {
  if (!StartAudio()) return nullptr;
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkBytes) != 0) {
    Debug::LogWarningf("SDL: the sound device does not open: {}", Mix_GetError());
    // Balances the start made by StartAudio; no MixerDevice exists yet whose destructor would do
    // it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);  // WAV needs nothing; OGG tracks play when the decoder is there
  Mix_AllocateChannels(MixerAudioBackend::kEffectChannels);
  std::shared_ptr<MixerDevice> device(new MixerDevice());
  device->driver_ = SDL_GetCurrentAudioDriver() != nullptr ? SDL_GetCurrentAudioDriver() : "";
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  // With 44100 Hz, 2 channels and 16-bit samples this is 44100 × 2 × 2 = 176400.
  device->bytesPerSecond_ = static_cast<double>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
  return device;
}

MixerDevice::~MixerDevice() {
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerDevice::Suspend(bool suspended) {
  if (suspended) {
    Mix_Pause(-1);
    Mix_PauseMusic();
  } else {
    Mix_Resume(-1);
    Mix_ResumeMusic();
  }
}

MixerAudioBackend::MixerAudioBackend(std::shared_ptr<MixerDevice> device) : device_(std::move(device)) {}

MixerAudioBackend::~MixerAudioBackend() {
  // Playback stops before the chunks are freed, since the channels read straight from their
  // memory.
  Mix_HaltChannel(-1);
  StopMusic();
  for (auto& [file, chunk] : chunks_) {
    if (chunk != nullptr) Mix_FreeChunk(chunk);
  }
}

Mix_Chunk* MixerAudioBackend::Chunk(const AudioClip& clip) {
  const std::string file = clip.file.string();
  if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
  // The stream is closed here: SDL_mixer forgets to on some of its error paths.
  SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
  Mix_Chunk* chunk = stream != nullptr ? Mix_LoadWAV_RW(stream, 0) : nullptr;
  if (stream != nullptr) SDL_RWclose(stream);
  if (chunk == nullptr) Debug::LogWarningf("SDL: the sound {} cannot be decoded: {}", file, Mix_GetError());
  // A null is stored too, so a file that fails is neither decoded nor logged again.
  chunks_.emplace(file, chunk);
  return chunk;
}

float MixerAudioBackend::ClipLength(const AudioClip& clip) {
  const std::string file = clip.file.string();
  if (auto it = lengths_.find(file); it != lengths_.end()) return it->second;
  // The track's own length when the music decoder can tell it; else the decoded samples.
  double seconds = 0;
  if (Mix_Music* music = Mix_LoadMUS(file.c_str())) {
    seconds = Mix_MusicDuration(music);
    Mix_FreeMusic(music);
  }
  // Written as a negation so that NaN takes the fallback as well as zero and SDL_mixer's negative
  // error value.
  if (!(seconds > 0)) {
    const Mix_Chunk* chunk = Chunk(clip);
    // Decoded samples are in the device's format: 352800 bytes at 176400 per second are 2 seconds.
    seconds = chunk != nullptr && device_->bytesPerSecond() > 0 ? chunk->alen / device_->bytesPerSecond() : 0;
  }
  const float length = std::isfinite(seconds) && seconds > 0 ? static_cast<float>(seconds) : 0.0f;
  lengths_.emplace(file, length);
  return length;
}

void MixerAudioBackend::PlayMusic(const AudioClip& clip, bool loop) {
  StopMusic();
  music_ = Mix_LoadMUS(clip.file.string().c_str());
  if (music_ == nullptr) {
    Debug::LogWarningf("SDL: the track {} cannot be played: {}", clip.file.string(), Mix_GetError());
    return;
  }
  // For SDL_mixer -1 repeats without end and 1 plays the track once.
  Mix_PlayMusic(music_, loop ? -1 : 1);
}

void MixerAudioBackend::PauseMusic() { Mix_PauseMusic(); }
void MixerAudioBackend::ResumeMusic() { Mix_ResumeMusic(); }

void MixerAudioBackend::StopMusic() {
  if (music_ == nullptr) return;
  // Halted before it is freed, and cleared after, so a second call returns at once.
  Mix_HaltMusic();
  Mix_FreeMusic(music_);
  music_ = nullptr;
}

void MixerAudioBackend::PlayEffect(const AudioClip& clip, float volume) {
  Mix_Chunk* chunk = Chunk(clip);
  if (chunk == nullptr) return;
  // A free channel, else the one playing longest: a new effect matters more than the tail of an old one.
  int channel = Mix_GroupAvailable(-1);
  if (channel < 0) {
    // Group -1 means all channels, so this is reached when all of them are busy.
    channel = Mix_GroupOldest(-1);
    if (channel >= 0) Mix_HaltChannel(channel);
  }
  if (channel < 0) return;
  // The volume stays with the channel, so it is set for each effect; 0.5 becomes 64 of 128.
  Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  Mix_PlayChannel(channel, chunk, 0);
}

void MixerAudioBackend::StopEffects() { Mix_HaltChannel(-1); }

}  // namespace rt::sdl
