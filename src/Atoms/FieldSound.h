#pragma once
#include <map>
#include <string>

#include "Engine/Core/Component.h"

namespace Engine {
class AudioSource;
}

// The way the field's code plays its sounds: every call goes to the game's sound manager
// (SoundsManager). A scene without the manager (a part of the game built on its own) plays on
// this player's own sources instead, one per key, while sound effects are on (settings key
// "music" missing or not 0).
class FieldSound : public Engine::Component {
 public:
  static inline FieldSound* instance = nullptr;

  // The field's own keys, made at start; any other key gets its source when first played.
  static constexpr const char* keys[] = {"atomborn", "tapButton", "chosencell", "corefuse",
                                         "newatom",  "menuopen",  "button"};

  // Restarts the key's source from the beginning; silent while sound effects are off.
  static void Play(const std::string& key);
  // Stops the key's source whatever the switch.
  static void Stop(const std::string& key);
  // The key's source: the sound manager's record for the key, else this player's own source,
  // made on first use (nullptr when neither exists).
  static Engine::AudioSource* Source(const std::string& key);

  static void ResetStatics();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::map<std::string, Engine::AudioSource*> sources_;
};
