#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Engine/Media/AudioEvents.h"
#include "frontend/SoundSynth.h"

struct Mix_Chunk;

namespace Frontend {

// Plays the engine's audio commands through SDL2_mixer with the synthesised clips: each frame
// Pump() drains AudioEvents and applies the mixer levels ("SoundFX", "MusicFX") to every voice
// of their group. Without an audio device it says so once in the log and drains silently, so the
// game runs the same.
class AudioPlayer {
 public:
  struct Stats {
    int commands = 0;
    int started = 0;   // voices started on the device
    int dropped = 0;   // no free channel
    std::map<std::string, int> playsByKey;
  };

  AudioPlayer();
  ~AudioPlayer();
  AudioPlayer(const AudioPlayer&) = delete;
  AudioPlayer& operator=(const AudioPlayer&) = delete;

  // Initialises SDL audio and the mixer and makes every known clip. Registers every clip's length
  // with the engine (AudioClipRegistry), device or not. Returns whether sound is on.
  bool Open();
  void Close();
  bool open() const { return open_; }

  // Drains and carries out the pending commands; applies mixer level changes.
  void Pump();
  const Stats& stats() const { return stats_; }
  // Voices sounding now (0 without a device).
  int Playing() const;
  // The missing device is told once per run; a test starting a new "run" forgets it.
  static void ForgetSilentNotice() { silentNoticeGiven_ = false; }

 private:
  struct Clip {
    std::vector<std::uint8_t> data;  // device format
    Mix_Chunk* chunk = nullptr;
  };
  struct Voice {
    int sourceId = 0;
    bool oneShot = false;
    std::string group;
    float volume = 1.0f;  // before the group level
    bool mute = false;
    std::uint64_t serial = 0;
    double started = 0.0;
    float length = 0.0f;
    bool looping = false;
  };

  Clip* ClipFor(const std::string& key, float pitch, bool music = false);
  void Start(const Engine::AudioCommand& c, bool oneShot);
  void StopSource(int sourceId, bool alsoOneShots);
  void ApplyVolume(int channel);
  bool OwnedBy(int channel, int sourceId) const;

  static inline bool silentNoticeGiven_ = false;
  bool open_ = false;
  bool sdlAudio_ = false;
  int rate_ = 44100;
  int channelsOut_ = 2;
  std::uint16_t format_ = 0;
  SoundSynth synth_;
  std::map<std::string, Clip> clips_;  // key, or key@pitch
  std::vector<Voice> voices_;          // by channel
  std::uint64_t serial_ = 0;
  float lastSfxGain_ = 1.0f;
  float lastMusicGain_ = 1.0f;
  Stats stats_;
};

}  // namespace Frontend
