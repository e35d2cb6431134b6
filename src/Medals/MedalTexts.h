#pragma once
#include <algorithm>
#include <string>

#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/LnObj.h"
#include "Medals/DataMedals.h"

// The medal panels' texts in the current language, read from the hub's table.
namespace MedalTexts {

inline const TranslateData* Table() { return LnObj::sin ? LnObj::sin->td.get() : nullptr; }

inline size_t Lang() { return static_cast<size_t>(std::clamp(Language::langv, 0, TranslateData::languageCount - 1)); }

inline void Write(Engine::Text* label, const TranslateData::Text TranslateData::*entry) {
  const TranslateData* t = Table();
  if (label && t) label->text = (t->*entry)[Lang()];
}

// The ability description of a medal.
inline void WriteAbility(Engine::Text* label, int medal) {
  const TranslateData* t = Table();
  if (label && t && DataMedals::IsMedal(medal)) label->text = t->descriptAbility1[static_cast<size_t>(medal)][Lang()];
}

}  // namespace MedalTexts
