/*
 * Fills the medal info panel each time it is shown, from the static medalNum, which therefore has
 * to be set before the panel is enabled. A missing widget or table skips just its own part.
 */
#include "Sciens/Researh/MedalOffOPen.h"

#include <string>

#include "Engine/Debug.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/DataBase.h"
#include "Main_Singlton/LnObj.h"

void MedalOffOPen::OnEnable() {
  td = LnObj::sin ? LnObj::sin->td.get() : nullptr;
  // Only the four medals have a row of texts and a cycle picture.
  if (medalNum < 0 || medalNum >= medalCount) {
    Engine::Debug::LogError("MedalOffOPen: no medal " + std::to_string(medalNum));
    return;
  }
  const auto row = static_cast<size_t>(medalNum);
  const int lang = Language::langv;
  if (text && td && lang >= 0 && lang < TranslateData::languageCount)
    text->text = td->openMedalDesrc[row][static_cast<size_t>(lang)];
  // The number shown runs two ahead of the index: medal 0 gives "2", medal 3 gives "5".
  if (textNum) textNum->text = std::to_string(medalNum + 2);
  const DataBase* db = DataBase::instanse;
  if (image && db && row < db->atomsColorSprt.size()) image->sprite = db->atomsColorSprt[row];
}
