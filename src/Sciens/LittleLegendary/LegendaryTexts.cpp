/*
 * Writes the texts that depend on a legend's variant or on a seat's location into UI elements
 * supplied by the caller. Boost numbers come from the tables of DataBaseSciens, wording from the
 * hub's TranslateData, picked by the current language. Nothing is stored here, and a missing hub,
 * table owner or text source leaves the text as it was or gives an empty string.
 */
#include "Sciens/LittleLegendary/LegendaryTexts.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/LnObj.h"
#include "Math-Text-UI/TXTForm.h"
#include "Sciens/DataBaseSciens.h"

namespace LegendaryTexts {
namespace {

const DataBaseSciens* Lab() {
  if (DataBaseSciens::instanse) return DataBaseSciens::instanse;
  return LnObj::sin ? LnObj::sin->dataBaseSciens : nullptr;
}
// A language number outside the tables falls back to English, so the result can be used as an
// index directly.
size_t Lang() {
  const int l = Language::langv;
  return static_cast<size_t>(l >= 0 && l < TranslateData::languageCount ? l : TranslateData::english);
}
// Guards the variant before it is cast to size_t, where a negative number would become a huge
// index.
bool Known(int variant) { return variant >= 0 && variant < DataBaseSciens::legendaries; }

}  // namespace

void Boost(Engine::Text* text, Enums::Locations location, int lvl) {
  const DataBaseSciens* lab = Lab();
  if (!lab) return;
  switch (location) {
    case Enums::Locations::reactor:
      // The table holds whole percentages of the base value, so 100 is taken off to show the gain:
      // 125 is written as 25 %. The fallback of 100 therefore reads as 0 %.
      TXTForm::FormStr(text, DataBaseSciens::At(lab->legendaryBust_Reactor, lvl, 100) - 100, " %");
      break;
    case Enums::Locations::scientist:
      TXTForm::FormStr(text, DataBaseSciens::At(lab->legendaryBust_Sceint, lvl, 100) - 100, " %");
      break;
    case Enums::Locations::collider:
      TXTForm::FormStr(text, DataBaseSciens::At(lab->legendaryBust_Collider, lvl, 100) - 100, " %");
      break;
    case Enums::Locations::dataCentr:
      // This value is already the percentage to show, so nothing is subtracted and the fallback is
      // 0.
      TXTForm::FormStrFloat(text, static_cast<double>(DataBaseSciens::At(lab->legendaryBust_DataCentr, lvl, 0.0f)),
                            " %");
      break;
    case Enums::Locations::energoCard:
      TXTForm::FormStr(text, DataBaseSciens::At(lab->legendaryBust_EnergoCard, lvl, 0.0f), "");
      break;
  }
}

void Caption(Engine::Text* text, Enums::Locations location) {
  const LnObj* hub = LnObj::sin;
  if (!text || !hub || !hub->td) return;
  text->text = location == Enums::Locations::dataCentr ? hub->td->chacneHandleTranzitorDescript[Lang()]
                                                       : hub->td->multiplierLegendary[Lang()];
}

std::string Name(int variant) {
  const LnObj* hub = LnObj::sin;
  if (!hub || !hub->td || !Known(variant)) return {};
  // Names are indexed by variant alone, while About picks the language first.
  return hub->td->nameLegendaryScientist[static_cast<size_t>(variant)];
}

std::string About(int variant) {
  const LnObj* hub = LnObj::sin;
  if (!hub || !hub->td || !Known(variant)) return {};
  return hub->td->aboutLegendaryScientist[Lang()][static_cast<size_t>(variant)];
}

void Explanations(Enums::Locations location, Engine::GameObject* sciens, Engine::GameObject* rods,
                  Engine::GameObject* collider, Engine::GameObject* dataCentr, Engine::GameObject* energoCard) {
  if (rods) rods->SetActive(location == Enums::Locations::reactor);
  if (sciens) sciens->SetActive(location == Enums::Locations::scientist);
  if (collider) collider->SetActive(location == Enums::Locations::collider);
  if (dataCentr) dataCentr->SetActive(location == Enums::Locations::dataCentr);
  if (energoCard) energoCard->SetActive(location == Enums::Locations::energoCard);
}

}  // namespace LegendaryTexts
