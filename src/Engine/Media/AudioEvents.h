#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace Engine {

// One audio command for the front end.
struct AudioCommand {
  enum class Kind {
    Play,         // the source starts its clip from the beginning (a playing one restarts)
    PlayOneShot,  // an extra overlapping sound on the source; volume includes the scale
    Stop,         // the source and its one-shots go silent
    Pause,
    UnPause,
    Update,  // volume, pitch, loop or mute of a playing source changed
  };
  Kind kind = Kind::Play;
  int sourceId = 0;
  std::string key;  // clip key
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  bool mute = false;
  std::string mixerGroup;  // "SoundFX" or "MusicFX": the mixer level that applies
  double time = 0.0;       // real time (Time::unscaledTimeAsDouble)
};

// The queue of audio commands that the front end drains each frame and tests read. Bounded:
// beyond kCapacity the oldest commands are dropped, so a game with no front end never grows.
// A scene's teardown empties it.
class AudioEvents {
 public:
  static constexpr std::size_t kCapacity = 256;

  static void Push(AudioCommand command);
  // Takes every pending command, oldest first.
  static std::vector<AudioCommand> Drain();
  static const std::deque<AudioCommand>& Pending();
  // Commands dropped for lack of room since the last Clear.
  static std::uint64_t droppedCount();
  static void Clear();
};

}  // namespace Engine
