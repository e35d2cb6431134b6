/*
 * Looks up the shared table afresh on every write, so callers need not hold a pointer to it or
 * check the language number themselves.
 */
#include "Language/Little/PanelText.h"

#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Main_Singlton/LnObj.h"

namespace PanelText {

const TranslateData* Table() { return LnObj::sin ? LnObj::sin->td.get() : nullptr; }

void Write(Engine::Text* label, const TranslateData::Text TranslateData::*entry) {
  const TranslateData* td = Table();
  if (!label || !td) return;
  // An out-of-range language number falls back to english instead of indexing past the entry.
  const int lang = Language::langv >= 0 && Language::langv < TranslateData::languageCount ? Language::langv
                                                                                           : TranslateData::english;
  label->text = (td->*entry)[static_cast<size_t>(lang)];
}

}  // namespace PanelText
