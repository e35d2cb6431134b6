/*
 * Models playback by timestamps: Play and PlayOneShot work out when the sound will end, and
 * isPlaying and time compare the unscaled clock with those stamps. Each operation that takes
 * effect also queues an AudioCommand through Send, carrying the source's current settings. Update
 * compares the public fields with the values last remembered, so game code can change them
 * directly and the change still reaches the queue.
 */
#include "Engine/Media/AudioSource.h"

#include <cmath>

#include "Engine/Core/Time.h"
#include "Engine/Debug.h"
#include "Engine/Media/AudioClipRegistry.h"
#include "Engine/Media/AudioEvents.h"

namespace Engine {

namespace {
int nextSourceId = 1;
}  // namespace

AudioSource::AudioSource() : id_(nextSourceId++) {}

double AudioSource::Now() { return Time::unscaledTimeAsDouble; }

void AudioSource::Send(int kind, const std::string& key, float vol) {
  AudioCommand c;
  c.kind = static_cast<AudioCommand::Kind>(kind);
  c.sourceId = id_;
  c.key = key;
  c.volume = vol;
  c.pitch = pitch;
  c.loop = loop;
  c.mute = mute;
  c.mixerGroup = outputMixerGroup;
  c.time = Now();
  AudioEvents::Push(std::move(c));
}

double AudioSource::ClipDuration() const {
  // The sign of pitch does not affect the duration: a 10 s clip at pitch -2 lasts 5 s.
  const float p = std::fabs(pitch);
  const double length = AudioClipRegistry::Length(clip);
  // A source at pitch 0 stands still: it never ends.
  if (!(p > 0.0f) || !std::isfinite(p)) return INFINITY;
  return length / static_cast<double>(p);
}

void AudioSource::Remember() {
  sentVolume_ = volume;
  sentPitch_ = pitch;
  sentLoop_ = loop;
  sentMute_ = mute;
}

bool AudioSource::CanPlay() const {
  if (isActiveAndEnabled()) return true;
  Debug::LogWarning("Can not play a disabled audio source");
  return false;
}

void AudioSource::Play() {
  // The clip is tested first, so a disabled source without a clip logs no warning.
  if (clip.empty() || !CanPlay()) return;
  const double now = Now();
  clipPlaying_ = true;
  paused_ = false;
  clipLooping_ = loop;
  clipStart_ = now;
  clipEnd_ = now + ClipDuration();
  // Play's command carries these values already; remembering them keeps the next Update from
  // sending them again.
  Remember();
  Send(static_cast<int>(AudioCommand::Kind::Play), clip, volume);
}

void AudioSource::PlayOneShot(const std::string& key, float volumeScale) {
  if (key.empty() || !CanPlay()) return;
  const float p = std::fabs(pitch);
  const double length = AudioClipRegistry::Length(key);
  const double d = (p > 0.0f && std::isfinite(p)) ? length / static_cast<double>(p) : INFINITY;
  const double end = Now() + d;
  // Only the latest end is kept, so a short one-shot cannot cut off the count of a longer one
  // started before it.
  if (end > oneShotsEnd_) oneShotsEnd_ = end;
  Send(static_cast<int>(AudioCommand::Kind::PlayOneShot), key, volume * volumeScale);
}

void AudioSource::Stop() {
  // Has to be read before the flags are cleared. isPlaying is false during a pause, so paused_ is
  // tested too; a source that is already silent sends no Stop, for instance when it is disabled.
  const bool wasSounding = isPlaying() || paused_;
  clipPlaying_ = false;
  paused_ = false;
  oneShotsEnd_ = 0.0;
  if (wasSounding) Send(static_cast<int>(AudioCommand::Kind::Stop), clip, volume);
}

void AudioSource::Pause() {
  if (paused_ || !isPlaying()) return;
  paused_ = true;
  pausedAt_ = Now();
  Send(static_cast<int>(AudioCommand::Kind::Pause), clip, volume);
}

void AudioSource::UnPause() {
  if (!paused_) return;
  // Shifting the stamps by the time away leaves the pause out of the count: paused at 10 and
  // resumed at 14, a clip due to end at 12 now ends at 16.
  const double away = Now() - pausedAt_;
  paused_ = false;
  clipStart_ += away;
  clipEnd_ += away;
  // One-shots that had run out before the pause must not come back to life.
  if (oneShotsEnd_ > pausedAt_) oneShotsEnd_ += away;
  Send(static_cast<int>(AudioCommand::Kind::UnPause), clip, volume);
}

bool AudioSource::isPlaying() const {
  if (paused_) return false;
  const double now = Now();
  // While the clip loops, clipEnd_ is ignored.
  if (clipPlaying_ && (clipLooping_ || now < clipEnd_)) return true;
  return now < oneShotsEnd_;
}

float AudioSource::time() const {
  if (!clipPlaying_) return 0.0f;
  const double at = paused_ ? pausedAt_ : Now();
  double t = (at - clipStart_) * static_cast<double>(std::fabs(pitch));
  const double length = AudioClipRegistry::Length(clip);
  if (clipLooping_) return static_cast<float>(std::fmod(t, length));
  if (t > length) t = length;
  return static_cast<float>(t);
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Update(float deltaTime) {
  (void)deltaTime;
  if (!isPlaying()) return;
  if (volume != sentVolume_ || pitch != sentPitch_ || loop != sentLoop_ || mute != sentMute_) {
    if (clipPlaying_ && loop != clipLooping_) {
      if (!loop) {
        // A loop switched off finishes its current cycle.
        const double length = ClipDuration();
        const double now = Now();
        if (std::isfinite(length) && length > 0.0) {
          // With a 4 s cycle and 10 s since the start, the clip is 2 s into its third cycle, so it
          // ends 2 s from now.
          const double into = std::fmod(now - clipStart_, length);
          clipEnd_ = now + (length - into);
        }
      }
      clipLooping_ = loop;
    }
    Remember();
    Send(static_cast<int>(AudioCommand::Kind::Update), clip, volume);
  }
}

}  // namespace Engine
