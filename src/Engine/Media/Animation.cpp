/*
 * Runs a clock over one named clip and logs when playback starts and ends. Play restarts the
 * clock, Update moves it by game time, and either Stop or Update ends playback by clearing
 * playing_, which is what keeps a run from logging its end twice.
 */
#include "Engine/Media/Animation.h"

#include <cmath>

#include "Engine/Core/Time.h"

namespace Engine {

void Animation::SetClipLength(const std::string& name, float seconds) {
  // Zero stands for any unusable length: such a clip ends on its first positive Update unless it
  // loops.
  clips_[name].length = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
}

float Animation::GetClipLength(const std::string& name) const { return Info(name).length; }

void Animation::SetClipLoop(const std::string& name, bool loop) { clips_[name].loop = loop; }

bool Animation::GetClipLoop(const std::string& name) const { return Info(name).loop; }

Animation::ClipInfo Animation::Info(const std::string& name) const {
  auto it = clips_.find(name);
  return it != clips_.end() ? it->second : ClipInfo{};
}

bool Animation::Play(const std::string& clipName) {
  if (clipName.empty()) return false;
  playingClip_ = clipName;
  playing_ = true;
  time_ = 0.0f;
  log_.Push(AnimEvent{AnimEvent::Kind::Play, clipName, Time::timeAsDouble});
  return true;
}

void Animation::Stop() {
  if (!playing_) return;
  playing_ = false;
  time_ = 0.0f;
  log_.Push(AnimEvent{AnimEvent::Kind::Stop, playingClip_, Time::timeAsDouble});
}

void Animation::Stop(const std::string& clipName) {
  if (IsPlaying(clipName)) Stop();
}

void Animation::OnEnable() {
  if (playAutomatically && !clip.empty()) Play(clip);
}

void Animation::OnDisable() { Stop(); }

void Animation::Update(float deltaTime) {
  // The negated comparison also rejects a NaN delta.
  if (!playing_ || !(deltaTime > 0.0f)) return;
  const ClipInfo info = Info(playingClip_);
  time_ += deltaTime;
  if (info.loop) {
    // With length 1, a time of 2.5 wraps to 0.5; fmod by zero would give NaN.
    if (info.length > 0.0f) time_ = std::fmod(time_, info.length);
    return;
  }
  if (time_ >= info.length) {
    // A clip that runs out keeps its end time, whereas Stop rewinds to 0.
    time_ = info.length;
    playing_ = false;
    log_.Push(AnimEvent{AnimEvent::Kind::Stop, playingClip_, Time::timeAsDouble});
  }
}

}  // namespace Engine
