#pragma once
#include <map>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Media/AnimEvent.h"
#include "Engine/Media/BoundedLog.h"

namespace Engine {

// A clip player: plays one named clip at a time for the clip's length of game time (looping
// clips until stopped), and logs plays and stops for the front end. Clip lengths are set per
// player; an unknown clip lasts kDefaultClipLength.
class Animation : public Component {
 public:
  static constexpr float kDefaultClipLength = 1.0f;
  static constexpr std::size_t kLogCapacity = 64;

  // The default clip, played on enable when playAutomatically.
  std::string clip;
  bool playAutomatically = true;

  void SetClipLength(const std::string& name, float seconds);
  float GetClipLength(const std::string& name) const;
  void SetClipLoop(const std::string& name, bool loop);
  bool GetClipLoop(const std::string& name) const;

  // Starts the clip from its beginning (a clip already playing restarts). False for "".
  bool Play(const std::string& clipName);
  bool Play() { return Play(clip); }
  void Stop();
  // Stops only when that clip is the one playing.
  void Stop(const std::string& clipName);

  bool isPlaying() const { return playing_; }
  bool IsPlaying(const std::string& clipName) const { return playing_ && playingClip_ == clipName; }
  // The clip playing, or the last one played.
  const std::string& playingClip() const { return playingClip_; }
  // Seconds into the clip (within the current cycle of a looping clip).
  float time() const { return time_; }

  const BoundedLog<AnimEvent>& log() const { return log_; }
  std::vector<AnimEvent> ConsumeNewEvents() { return log_.ConsumeNew(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update(float deltaTime) override;

 private:
  struct ClipInfo {
    float length = kDefaultClipLength;
    bool loop = false;
  };
  ClipInfo Info(const std::string& name) const;

  std::map<std::string, ClipInfo> clips_;
  std::string playingClip_;
  bool playing_ = false;
  float time_ = 0.0f;
  BoundedLog<AnimEvent> log_{kLogCapacity};
};

}  // namespace Engine
