/*
 * Keeps clip lengths in one process-wide table shared by all callers, storing only positive finite
 * values, so a lookup yields such a length or the default.
 */
#include "Engine/Media/AudioClipRegistry.h"

#include <cmath>
#include <map>

namespace Engine {

namespace {
std::map<std::string, float, std::less<>>& Table() {
  // Built on first use, so calls during static initialisation find a constructed map.
  static std::map<std::string, float, std::less<>> table;
  return table;
}
}  // namespace

void AudioClipRegistry::SetLength(const std::string& key, float seconds) {
  if (std::isfinite(seconds) && seconds > 0.0f) {
    Table()[key] = seconds;
  } else {
    Table().erase(key);
  }
}

float AudioClipRegistry::Length(const std::string& key) {
  auto it = Table().find(key);
  return it != Table().end() ? it->second : kDefaultLength;
}

bool AudioClipRegistry::Has(const std::string& key) { return Table().count(key) != 0; }

void AudioClipRegistry::Clear() { Table().clear(); }

}  // namespace Engine
