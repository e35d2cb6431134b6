/*
 * Fills a panel when a caller passes a location number; nothing here runs by itself, so a language
 * change shows after the next call.
 */
#include "Language/Little/NewLocationTranslate.h"

#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/LnObj.h"

namespace {

// Only the label is checked: lang must already be a valid index, which the caller ensures.
void Write(Engine::Text* text, const TranslateData::Text& entry, int lang) {
  if (text) text->text = entry[static_cast<size_t>(lang)];
}

}  // namespace

void NewLocationTranslate::AppointTextTranslate(int32_t locNum) {
  const TranslateData* td = LnObj::sin ? LnObj::sin->td.get() : nullptr;
  if (!td) return;
  const int lang = Language::langv >= 0 && Language::langv < TranslateData::languageCount ? Language::langv
                                                                                           : TranslateData::english;
  // With 3 names, numbers 0 to 2 are written; 3 or -1 skips only the name.
  if (locNum >= 0 && static_cast<size_t>(locNum) < td->locationNamedEnergy.size())
    Write(locationNameTxt, td->locationNamedEnergy[static_cast<size_t>(locNum)], lang);
  Write(noAccessTxt, td->noAccessToLacation, lang);
  Write(needenergyTxt, td->needEnergy, lang);
  Write(byforQuantTxt, td->buyLabAccess, lang);
}
