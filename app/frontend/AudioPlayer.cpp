/*
 * Plays the engine's audio commands through SDL_mixer, using clips synthesised in memory. Open
 * must succeed before anything sounds; it takes over the device's real format and renders the
 * known effects. Pump then drains the queued commands and turns them into channel calls, with
 * voices_ recording which source holds each channel. ClipFor renders on demand and caches, and
 * Close frees the clips before the device. Without a device, Pump still drains the queue and the
 * game goes on silently.
 */
#include "frontend/AudioPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "Engine/Debug.h"
#include "Engine/Media/AudioClipRegistry.h"
#include "Engine/Media/AudioMixer.h"

namespace Frontend {

namespace {
constexpr int kChannels = 32;
}

AudioPlayer::AudioPlayer() = default;

AudioPlayer::~AudioPlayer() { Close(); }

// Can be called again: with the device already open it only registers the lengths once more and
// returns true.
bool AudioPlayer::Open() {
  // The lengths are the engine's to know whether a sound still plays, with or without a device.
  for (const std::string& key : SoundSynth::KnownKeys())
    Engine::AudioClipRegistry::SetLength(key, SoundSynth::LengthSeconds(key));
  if (open_) return true;
  std::string why;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    why = SDL_GetError();
  } else {
    sdlAudio_ = true;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
      why = Mix_GetError();
    }
  }
  if (!why.empty()) {
    // Said once per run, however often the window is opened again.
    if (!silentNoticeGiven_) Engine::Debug::LogWarning("No audio device (" + why + "): the game runs silent");
    silentNoticeGiven_ = true;
    // SDL audio may have started although the mixer failed, so it is shut down here and a later
    // call begins afresh.
    if (sdlAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    sdlAudio_ = false;
    return false;
  }
  int freq = 44100;
  Uint16 format = AUDIO_S16SYS;
  int channels = 2;
  // The device may differ from what was asked for. The real values are needed before the synth is
  // made and any clip is rendered, since both depend on them.
  Mix_QuerySpec(&freq, &format, &channels);
  rate_ = freq;
  format_ = format;
  channelsOut_ = channels;
  synth_ = SoundSynth(rate_);
  Mix_AllocateChannels(kChannels);
  voices_.assign(kChannels, Voice{});
  open_ = true;
  // Every effect is made now, so the first play of a key never waits for synthesis.
  for (const std::string& key : SoundSynth::KnownKeys()) ClipFor(key, 1.0f);
  Engine::Debug::Log("Audio: " + std::to_string(rate_) + " Hz, " + std::to_string(clips_.size()) +
                     " synthesised clips");
  return true;
}

void AudioPlayer::Close() {
  if (open_) {
    // Channels are halted before their chunks are freed, as a playing channel still reads from its
    // chunk.
    Mix_HaltChannel(-1);
    for (auto& [key, clip] : clips_) {
      if (clip.chunk != nullptr) Mix_FreeChunk(clip.chunk);
      clip.chunk = nullptr;
    }
    clips_.clear();
    Mix_CloseAudio();
    open_ = false;
  }
  // Kept apart from open_, because the subsystem and the mixer are started in separate steps.
  if (sdlAudio_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    sdlAudio_ = false;
  }
}

// Returns the cached clip for a key, pitch and kind, rendering it on first use. The pointer is
// into clips_, so it is no longer valid after Close.
AudioPlayer::Clip* AudioPlayer::ClipFor(const std::string& key, float pitch, bool music) {
  float p = std::fabs(pitch);
  // A zero, tiny, NaN or infinite pitch falls back to 1; a negative one counts by its size.
  if (!(p > 0.01f) || !std::isfinite(p)) p = 1.0f;
  // Rounding to hundredths lets near pitches share a clip: 1.004 uses the plain key and 1.256
  // becomes "@1.26".
  p = std::round(p * 100.0f) / 100.0f;
  // The prefix keeps the music and effect renderings of one key apart.
  std::string id = music ? "music:" + key : key;
  if (p != 1.0f) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "@%.2f", static_cast<double>(p));
    id += buf;
  }
  auto it = clips_.find(id);
  if (it != clips_.end()) return &it->second;
  if (!SoundSynth::HasRecipe(key) && !Engine::AudioClipRegistry::Has(key))
    Engine::AudioClipRegistry::SetLength(key, music ? SoundSynth::MusicLengthSeconds() : SoundSynth::LengthSeconds(key));

  const std::vector<float> mono = music ? synth_.RenderMusic(key, p) : synth_.Render(key, p);
  Clip clip;
  const int bytesPerSample = static_cast<int>(SDL_AUDIO_BITSIZE(format_) / 8);
  clip.data.resize(mono.size() * static_cast<std::size_t>(channelsOut_ * bytesPerSample));
  // Convert to the device's format through SDL so any format the device picked works.
  std::vector<std::int16_t> s16(mono.size() * static_cast<std::size_t>(channelsOut_));
  for (std::size_t i = 0; i < mono.size(); ++i) {
    // Clamping first keeps loud samples from wrapping around: 1.5 becomes 32767. Every output
    // channel gets the same value.
    const auto v = static_cast<std::int16_t>(std::lround(std::clamp(mono[i], -1.0f, 1.0f) * 32767.0f));
    for (int c = 0; c < channelsOut_; ++c) s16[i * static_cast<std::size_t>(channelsOut_) + static_cast<std::size_t>(c)] = v;
  }
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(channelsOut_), rate_, format_,
                        static_cast<Uint8>(channelsOut_), rate_) > 0) {
    // SDL converts in place and may need len_mult times the input size. Afterwards only the first
    // len_cvt bytes are sound.
    std::vector<std::uint8_t> buf(s16.size() * sizeof(std::int16_t) * static_cast<std::size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(buf.data(), s16.data(), s16.size() * sizeof(std::int16_t));
    cvt.buf = buf.data();
    cvt.len = static_cast<int>(s16.size() * sizeof(std::int16_t));
    SDL_ConvertAudio(&cvt);
    clip.data.assign(buf.begin(), buf.begin() + cvt.len_cvt);
  } else {
    clip.data.resize(s16.size() * sizeof(std::int16_t));
    std::memcpy(clip.data.data(), s16.data(), clip.data.size());
  }
  auto [pos, inserted] = clips_.emplace(id, std::move(clip));
  (void)inserted;
  Clip& stored = pos->second;
  // The chunk points at these bytes and does not copy them, so it is made from the clip stored in
  // the map and data must not change while it is in use.
  stored.chunk = Mix_QuickLoad_RAW(stored.data.data(), static_cast<Uint32>(stored.data.size()));
  return &stored;
}

// A voice entry stays behind when its sound ends by itself, so the source id counts only while the
// channel still plays. A paused channel counts as playing.
bool AudioPlayer::OwnedBy(int channel, int sourceId) const {
  return channel >= 0 && channel < static_cast<int>(voices_.size()) &&
         voices_[static_cast<std::size_t>(channel)].sourceId == sourceId && Mix_Playing(channel) != 0;
}

void AudioPlayer::ApplyVolume(int channel) {
  const Voice& v = voices_[static_cast<std::size_t>(channel)];
  const float gain = Engine::AudioMixer::Main().GroupGain(v.group);
  // Volume and group gain multiply: 0.5 and 0.5 give 0.25, which is 32 of the mixer's 128.
  const float level = v.mute ? 0.0f : std::clamp(v.volume, 0.0f, 1.0f) * std::clamp(gain, 0.0f, 1.0f);
  Mix_Volume(channel, static_cast<int>(std::lround(level * MIX_MAX_VOLUME)));
}

// Frees the channels of one source. One-shots are spared unless asked for, so a new Play does not
// cut them off.
void AudioPlayer::StopSource(int sourceId, bool alsoOneShots) {
  for (int ch = 0; ch < static_cast<int>(voices_.size()); ++ch) {
    const Voice& v = voices_[static_cast<std::size_t>(ch)];
    if (!OwnedBy(ch, sourceId)) continue;
    if (v.oneShot && !alsoOneShots) continue;
    Mix_HaltChannel(ch);
    voices_[static_cast<std::size_t>(ch)] = Voice{};
  }
}

void AudioPlayer::Start(const Engine::AudioCommand& c, bool oneShot) {
  if (c.key.empty()) return;
  // A source on the music level with a key no effect recipe knows plays a music loop.
  const bool music = c.mixerGroup == "MusicFX" && !SoundSynth::HasRecipe(c.key);
  Clip* clip = ClipFor(c.key, c.pitch, music);
  if (clip == nullptr || clip->chunk == nullptr) return;
  const bool loop = !oneShot && c.loop;
  // The channel is set to its level before the sound starts, so nothing is heard at full volume.
  int channel = -1;
  for (int ch = 0; ch < static_cast<int>(voices_.size()); ++ch) {
    if (Mix_Playing(ch) == 0) {
      channel = ch;
      break;
    }
  }
  // With every channel busy the new sound is dropped and counted; no running sound is cut off for
  // it.
  if (channel < 0) {
    ++stats_.dropped;
    return;
  }
  Voice v;
  v.sourceId = c.sourceId;
  v.oneShot = oneShot;
  v.group = c.mixerGroup;
  v.volume = c.volume;
  v.mute = c.mute;
  v.serial = ++serial_;
  v.started = static_cast<double>(SDL_GetTicks64()) / 1000.0;
  // A higher pitch plays for a shorter time: 2 seconds at pitch 2 last 1 second.
  v.length = (music ? SoundSynth::MusicLengthSeconds() : SoundSynth::LengthSeconds(c.key)) /
             std::max(0.25f, std::fabs(c.pitch));
  v.looping = loop;
  // ApplyVolume reads the voice entry, so it has to be stored first.
  voices_[static_cast<std::size_t>(channel)] = v;
  ApplyVolume(channel);
  // -1 repeats without end and 0 plays once. If the mixer refuses, the entry is cleared again.
  if (Mix_PlayChannel(channel, clip->chunk, loop ? -1 : 0) < 0) {
    voices_[static_cast<std::size_t>(channel)] = Voice{};
    ++stats_.dropped;
    return;
  }
  ++stats_.started;
  ++stats_.playsByKey[c.key];
}

void AudioPlayer::Pump() {
  // Drained even without a device, so the queue does not grow during a silent run.
  std::vector<Engine::AudioCommand> commands = Engine::AudioEvents::Drain();
  stats_.commands += static_cast<int>(commands.size());
  if (!open_) return;
  for (const Engine::AudioCommand& c : commands) {
    switch (c.kind) {
      case Engine::AudioCommand::Kind::Play:
        StopSource(c.sourceId, false);
        Start(c, false);
        break;
      case Engine::AudioCommand::Kind::PlayOneShot:
        Start(c, true);
        break;
      case Engine::AudioCommand::Kind::Stop:
        StopSource(c.sourceId, true);
        break;
      case Engine::AudioCommand::Kind::Pause:
        for (int ch = 0; ch < static_cast<int>(voices_.size()); ++ch)
          if (OwnedBy(ch, c.sourceId)) Mix_Pause(ch);
        break;
      case Engine::AudioCommand::Kind::UnPause:
        for (int ch = 0; ch < static_cast<int>(voices_.size()); ++ch)
          if (voices_[static_cast<std::size_t>(ch)].sourceId == c.sourceId && Mix_Paused(ch)) Mix_Resume(ch);
        break;
      case Engine::AudioCommand::Kind::Update:
        for (int ch = 0; ch < static_cast<int>(voices_.size()); ++ch) {
          if (!OwnedBy(ch, c.sourceId)) continue;
          Voice& v = voices_[static_cast<std::size_t>(ch)];
          // One-shots keep the volume, mute and group they started with.
          if (v.oneShot) continue;
          v.volume = c.volume;
          v.mute = c.mute;
          v.group = c.mixerGroup;
          ApplyVolume(ch);
          if (v.looping && !c.loop && v.length > 0.0f) {
            // A loop switched off ends with its current cycle.
            const double now = static_cast<double>(SDL_GetTicks64()) / 1000.0;
            // The time into the current cycle: a loop of 8 seconds that started 19 seconds ago is
            // 3 in, so it expires after 5 more.
            const double into = std::fmod(now - v.started, static_cast<double>(v.length));
            Mix_ExpireChannel(ch, static_cast<int>((v.length - into) * 1000.0));
            v.looping = false;
          }
        }
        break;
    }
  }
  const Engine::AudioMixer& mixer = Engine::AudioMixer::Main();
  const float sfx = mixer.GroupGain("SoundFX");
  const float music = mixer.GroupGain("MusicFX");
  // Playing channels get a new level only when one of these gains has changed since the last Pump.
  if (sfx != lastSfxGain_ || music != lastMusicGain_) {
    lastSfxGain_ = sfx;
    lastMusicGain_ = music;
    for (int ch = 0; ch < static_cast<int>(voices_.size()); ++ch)
      if (Mix_Playing(ch) != 0) ApplyVolume(ch);
  }
}

int AudioPlayer::Playing() const { return open_ ? Mix_Playing(-1) : 0; }

}  // namespace Frontend
