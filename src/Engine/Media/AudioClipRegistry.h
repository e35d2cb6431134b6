#pragma once
#include <string>

namespace Engine {

// Lengths of the sound clips by key, in seconds, so that a source knows how long a clip plays
// without decoding any audio. The front end registers the clips it makes; unknown keys last
// kDefaultLength. Configuration, not game state: a scene's teardown keeps it.
class AudioClipRegistry {
 public:
  static constexpr float kDefaultLength = 0.5f;

  // A length that is not a positive finite number removes the entry.
  static void SetLength(const std::string& key, float seconds);
  static float Length(const std::string& key);
  static bool Has(const std::string& key);
  static void Clear();
};

}  // namespace Engine
