#pragma once
#include <map>
#include <string>
#include <vector>

namespace Engine {

// The game's one audio mixer: named levels in decibels that the front end applies to every
// source routed to the group of the same name. "SoundFX" (effects) and "MusicFX" (music) are
// exposed at 0 dB. A scene's teardown puts every exposed level back to its start value.
class AudioMixer {
 public:
  static constexpr float kSilenceDb = -80.0f;

  static AudioMixer& Main();

  // False (and no change) for a parameter that is not exposed. NaN is refused too.
  bool SetFloat(const std::string& name, float dB);
  bool GetFloat(const std::string& name, float& out) const;
  // Back to the start value; false when not exposed.
  bool ClearFloat(const std::string& name);
  // Makes a parameter settable, with its start value.
  void Expose(const std::string& name, float startDb);
  bool IsExposed(const std::string& name) const { return params_.count(name) != 0; }
  std::vector<std::string> ExposedNames() const;

  // Linear gain of the group's level: 1 at 0 dB, 0 at -80 dB and below, 10^(dB / 20) between
  // (levels above 0 dB amplify). 1 for a name that is not exposed.
  float GroupGain(const std::string& group) const;

  // Every exposed parameter back to its start value; only "SoundFX" and "MusicFX" stay exposed.
  void Reset();

  static float DbToLinear(float dB);
  // 0 and below give -80 dB.
  static float LinearToDb(float gain);

 private:
  AudioMixer();
  struct Param {
    float value = 0.0f;
    float start = 0.0f;
  };
  std::map<std::string, Param> params_;
};

}  // namespace Engine
