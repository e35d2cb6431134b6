#pragma once
#include <string>

#include "Engine/Core/Component.h"

namespace Engine {
class Image;
}

// The language choice: the index of the current language (0 to 16) that every text is read at,
// kept under the settings key "Lang".
class Language : public Engine::Component {
 public:
  // Order: Russian, English, Spanish, German, Portuguese, French, Italian, Korean, Japanese,
  // Norwegian, Swedish, Polish, Chinese, Turkish, Hungarian, Czech, Romanian.
  static inline int langv = 0;
  static constexpr int languageCount = 17;
  static constexpr const char* langKey = "Lang";

  // The flag picture of the chosen language.
  Engine::Image* flagImg = nullptr;

  // The language from "Lang", else from the device language (stored under "Lang"); then the
  // flag and the language's texts.
  void StartBlock();
  // Applies the current language: its texts, then changeTranslate_Event.
  void LanguageActivation();
  // A language chosen by the player.
  void LanguageActivationBttn(int lang);
  // Re-applies the texts of the current language (the rank labels among them).
  void AppointText();

  // The index of a device language code ("ru", "en", ...): Russian and Belarusian 0, the
  // sixteen other languages their own index, anything else English (1).
  static int IndexOfSystemLanguage(const std::string& code);

  static void ResetStatics() { langv = 0; }
};
