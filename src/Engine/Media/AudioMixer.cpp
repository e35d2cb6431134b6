/*
 * Keeps a map from parameter name to a current and a start level in decibels, and turns a level
 * into a linear gain on request. Expose creates entries, SetFloat and ClearFloat change existing
 * ones only, and the reset registered by Main rebuilds the map with its two default entries.
 */
#include "Engine/Media/AudioMixer.h"

#include <cmath>

#include "Engine/Core/StaticReset.h"

namespace Engine {

AudioMixer::AudioMixer() { Reset(); }

AudioMixer& AudioMixer::Main() {
  static AudioMixer* mixer = [] {
    static AudioMixer instance;
    StaticReset::Register([] { instance.Reset(); });
    return &instance;
  }();
  return *mixer;
}

void AudioMixer::Reset() {
  params_.clear();
  params_["SoundFX"] = Param{0.0f, 0.0f};
  params_["MusicFX"] = Param{0.0f, 0.0f};
}

void AudioMixer::Expose(const std::string& name, float startDb) {
  // SetFloat refuses NaN as well, so no stored level is ever NaN.
  if (std::isnan(startDb)) startDb = 0.0f;
  params_[name] = Param{startDb, startDb};
}

bool AudioMixer::SetFloat(const std::string& name, float dB) {
  auto it = params_.find(name);
  if (it == params_.end() || std::isnan(dB)) return false;
  it->second.value = dB;
  return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& out) const {
  auto it = params_.find(name);
  if (it == params_.end()) return false;
  out = it->second.value;
  return true;
}

bool AudioMixer::ClearFloat(const std::string& name) {
  auto it = params_.find(name);
  if (it == params_.end()) return false;
  it->second.value = it->second.start;
  return true;
}

std::vector<std::string> AudioMixer::ExposedNames() const {
  std::vector<std::string> out;
  for (const auto& [name, p] : params_) out.push_back(name);
  return out;
}

float AudioMixer::GroupGain(const std::string& group) const {
  auto it = params_.find(group);
  return it == params_.end() ? 1.0f : DbToLinear(it->second.value);
}

float AudioMixer::DbToLinear(float dB) {
  // At -80 dB the formula would still give 0.0001; the cutoff makes it true silence.
  if (std::isnan(dB) || dB <= kSilenceDb) return 0.0f;
  if (dB == 0.0f) return 1.0f;
  return std::pow(10.0f, dB / 20.0f);
}

float AudioMixer::LinearToDb(float gain) {
  // Written as a negated test so that NaN also ends up as silence.
  if (!(gain > 0.0f)) return kSilenceDb;
  const float dB = 20.0f * std::log10(gain);
  // A gain of 0.00001 works out at -100 dB and is raised to -80.
  return dB < kSilenceDb ? kSilenceDb : dB;
}

}  // namespace Engine
