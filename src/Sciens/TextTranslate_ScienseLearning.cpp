/*
 * Writes the seven science tutorial texts in the current language, falling back to English when
 * the language number is outside the table.
 */
#include "Sciens/TextTranslate_ScienseLearning.h"

#include <array>

#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/LnObj.h"

void TextTranslate_ScienseLearning::AppointTrText() {
  const TranslateData* td = LnObj::sin ? LnObj::sin->td.get() : nullptr;
  if (!td) return;
  const int lang = Language::langv >= 0 && Language::langv < TranslateData::languageCount ? Language::langv
                                                                                           : TranslateData::english;
  // The order here pairs each field with its row in scenceLearning, fisrt with row 0 up to seventh
  // with row 6; swapping two would swap their texts.
  const std::array<Engine::Text*, stepCount> fields{fisrt, second, third, fourth, fifth, sixth, seventh};
  for (size_t k = 0; k < fields.size(); ++k)
    if (fields[k]) fields[k]->text = td->scenceLearning[k][static_cast<size_t>(lang)];
}
