#pragma once
#include <string>

#include "Engine/Core/Component.h"

namespace Engine {

// A sound player on an object. It does not make sound itself: each operation queues a command
// on AudioEvents for the front end, and the source keeps the state the game reads. A clip plays
// for its registered length (AudioClipRegistry) divided by |pitch|, in real time; while
// looping it plays until stopped. One-shots overlap the clip and count as playing too. Being
// disabled (or its object deactivated) stops it; enabling with playOnAwake plays the clip.
class AudioSource : public Component {
 public:
  AudioSource();

  std::string clip;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = true;
  std::string outputMixerGroup = "SoundFX";

  // Starts clip from the beginning (restarting it if playing). Nothing without a clip, and
  // nothing but a warning while the source is disabled or its object inactive.
  void Play();
  // key at volume x volumeScale, over whatever plays. Nothing for an empty key.
  void PlayOneShot(const std::string& key, float volumeScale = 1.0f);
  // The clip and every one-shot.
  void Stop();
  void Pause();
  void UnPause();

  bool isPlaying() const;
  bool isPaused() const { return paused_; }
  // Seconds into the clip (speed applied; within the cycle when looping), 0 when stopped.
  float time() const;
  // Tells this source's commands apart.
  int id() const { return id_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Sends an Update command when volume, pitch, loop or mute changed while playing.
  void Update(float deltaTime) override;

 private:
  static double Now();
  bool CanPlay() const;
  void Send(int kind, const std::string& key, float vol);
  double ClipDuration() const;
  void Remember();

  int id_;
  bool clipPlaying_ = false;  // Play called and not stopped (may have run out)
  bool paused_ = false;
  double clipStart_ = 0.0;
  double clipEnd_ = 0.0;       // for a clip that does not loop
  double oneShotsEnd_ = 0.0;   // latest end of a one-shot
  double pausedAt_ = 0.0;
  float sentVolume_ = 1.0f;
  float sentPitch_ = 1.0f;
  bool sentLoop_ = false;
  bool sentMute_ = false;
  bool clipLooping_ = false;  // the clip loops (as of Play, or as Update saw loop change)
};

}  // namespace Engine
