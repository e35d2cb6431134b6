#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Frontend {

// Makes every sound of the game at start-up, so no audio file is shipped: short envelopes of a
// few sine partials, glides and filtered noise, one recipe per key (a soft pop for "atomborn",
// a chime for "corefuse", a rising arpeggio for "newatom"...). A key without a recipe gets a
// blip derived from its name, so it still sounds and differs from the others. Music keys get a
// slow pad that loops without a seam. Output is mono, peak-normalised below full scale.
class SoundSynth {
 public:
  explicit SoundSynth(int sampleRate = 44100);

  int sampleRate() const { return sampleRate_; }

  // Samples of the key at a pitch (a playback speed: 2 is an octave up and half as long).
  std::vector<float> Render(std::string_view key, float pitch = 1.0f) const;
  // The key as a music loop, whatever its name (a source routed to the music level).
  std::vector<float> RenderMusic(std::string_view key, float pitch = 1.0f) const;
  // Seconds the key's clip lasts at pitch 1.
  static float LengthSeconds(std::string_view key);
  // Music loops; effects play once. Names with "music", "ambient" or "background" are music.
  static bool IsMusicKey(std::string_view key);
  static float MusicLengthSeconds();
  // Every key the game plays.
  static const std::vector<std::string>& KnownKeys();
  static bool HasRecipe(std::string_view key);

  // The highest absolute sample any clip reaches.
  static constexpr float kPeak = 0.72f;

 private:
  int sampleRate_;
};

// 64-bit FNV-1a: a stable hash of a key for derived recipes and noise seeds.
std::uint64_t StableHash(std::string_view s);

}  // namespace Frontend
