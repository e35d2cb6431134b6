/*
 * Fills an element's card from the database and the translation table, then asks OpenClosePanels
 * to show it. Both StartBlock methods close a card that is already up, run Fill, and open the
 * panel only if Fill accepts the level. Fill stores the level in levelShown_, from which
 * WriteElementTexts can later rewrite the names alone when the language changes. The new-element
 * path also has to release Corefuser::standbyMode on its ways out, since the auto-merge waits on
 * it.
 */
#include "Atoms/InfoPanelAtoms.h"

#include <cstddef>
#include <string>

#include "Atoms/Corefuser.h"
#include "Atoms/FieldSound.h"
#include "Atoms/ProfitBlockAtoms.h"
#include "Atoms/SlotForEnzicklopedia.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/DataBase.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Math-Text-UI/Calc.h"

namespace {

// The hub's database wins; the static instance covers the time before the hub exists or has one.
const DataBase* Db() {
  return LnObj::sin != nullptr && LnObj::sin->dataBase != nullptr ? LnObj::sin->dataBase : DataBase::instanse;
}

const TranslateData* Table() { return LnObj::sin != nullptr ? LnObj::sin->td.get() : nullptr; }

// A language index out of range falls back to English, so the result can index the translation
// arrays directly.
std::size_t LanguageColumn() {
  const int lang = Language::langv;
  return static_cast<std::size_t>(lang >= 0 && lang < TranslateData::languageCount ? lang : TranslateData::english);
}

bool Shown(const Engine::GameObject* panel) { return panel != nullptr && panel->activeSelf(); }

void Write(Engine::Text* label, const std::string& text) {
  if (label != nullptr) label->text = text;
}

}  // namespace

// Subscribed only while enabled, so a hidden card ignores language switches; Fill writes the
// current language when it is shown again.
void InfoPanelAtoms::OnEnable() { EventMaster::changeTranslate_Event.Add(this, &InfoPanelAtoms::WriteElementTexts); }

void InfoPanelAtoms::OnDisable() {
  EventMaster::changeTranslate_Event.Remove(this, &InfoPanelAtoms::WriteElementTexts);
  // Auto-merge waits only while the greeting is up; a reset or any other path that hides it
  // must not leave the loop waiting for good.
  if (greetsNewElements_) Corefuser::standbyMode = false;
}

void InfoPanelAtoms::OnDestroy() {
  // Clears the shared pointer only if it still names this panel; the other card's destruction must
  // not unhook it.
  if (SlotForEnzicklopedia::infoPanelAtoms == this) SlotForEnzicklopedia::infoPanelAtoms = nullptr;
}

bool InfoPanelAtoms::Fill(int num) {
  const DataBase* db = Db();
  // Without a database, or when it reports a negative last level, the compile-time maximum is the
  // upper bound.
  const int last = db != nullptr && db->LastLevel() >= 0 ? db->LastLevel() : DataBase::maxAtomLvl - 1;
  if (num < 0 || num > last) {
    Engine::Debug::LogWarning("InfoPanelAtoms: no atom of level " + std::to_string(num));
    return false;
  }
  // Stored before WriteElementTexts runs below, because that method takes its level from here.
  levelShown_ = num;

  // The quotient picks the cycle's sprite and the remainder the element. With a cycle length of
  // 118, level 120 gives cycle 1 and element 2.
  const std::size_t cycle = static_cast<std::size_t>(num / DataBase::cyrcleLength);
  if (mainImge != nullptr && db != nullptr && cycle < db->atomsColorSprt.size())
    mainImge->sprite = db->atomsColorSprt[cycle];

  const std::size_t element = static_cast<std::size_t>(num % DataBase::cyrcleLength);
  if (mainTxt != nullptr) {
    const TranslateData* td = Table();
    mainTxt->text = td != nullptr ? td->atomsCharName[element] : std::string();
    if (db != nullptr && !db->colors_Atomas.empty())
      mainTxt->color = db->colors_Atomas[static_cast<std::size_t>(num) % db->colors_Atomas.size()];
  }
  Write(numberTxt, std::to_string(Calc::NumAtom(num + 1)));
  WriteElementTexts();

  if (profitBlockAtoms != nullptr) profitBlockAtoms->AssignText(num);
  RewardBonusSing();
  return true;
}

void InfoPanelAtoms::WriteElementTexts() {
  const TranslateData* td = Table();
  // The level is negative until the first Fill, and its remainder cast to size_t would be a huge
  // index.
  if (td == nullptr || levelShown_ < 0) return;
  const std::size_t element = static_cast<std::size_t>(levelShown_ % DataBase::cyrcleLength);
  const std::size_t lang = LanguageColumn();
  Write(latinNameTxt, td->atomsLatinName[element]);
  Write(translateNameTxt, td->atomsTranslateName[lang][element]);
  Write(aboutElementTxt, td->aboutElementInfo[lang][element]);
}

void InfoPanelAtoms::StartBlock_AtomInfo(int num) {
  OpenClosePanels* ocp = OpenClosePanels::instance;
  if (ocp != nullptr && Shown(ocp->AtomInfoPanel)) ocp->CloseAtomInfoPanal();
  // A refused level leaves the panel closed, as the old card was already taken down above.
  if (!Fill(num)) return;
  if (ocp != nullptr) ocp->OpenAtomInfoPanel();
}

void InfoPanelAtoms::StartBlock_NEWAtomInfo(int num) {
  greetsNewElements_ = true;
  OpenClosePanels* ocp = OpenClosePanels::instance;
  if (ocp != nullptr && Shown(ocp->newAtomInfoPanel)) ocp->CloseNewAtomInfoPanal();
  if (!Fill(num)) {
    // Nothing to greet: the auto-merge must not wait for a panel that never opens.
    Corefuser::standbyMode = false;
    return;
  }
  if (ocp != nullptr) ocp->OpenNewAtomInfoPanel();
}

void InfoPanelAtoms::RewardBonusSing() {
  const MnPr* mn = LnObj::sin != nullptr ? LnObj::sin->mnPr : nullptr;
  // A multiplier of exactly 1 means no boost; the sign is also hidden when the hub has no MnPr.
  if (rewardBonusSing != nullptr) rewardBonusSing->SetActive(mn != nullptr && mn->energyProfit_rwrdBonus != 1);
}

void InfoPanelAtoms::ClosePanel() {
  FieldSound::Play("button");
  if (OpenClosePanels::instance != nullptr) OpenClosePanels::instance->CloseAtomInfoPanal();
}

void InfoPanelAtoms::ClosePanelNewAtom() {
  FieldSound::Play("button");
  if (OpenClosePanels::instance != nullptr) OpenClosePanels::instance->CloseNewAtomInfoPanal();
  Corefuser::standbyMode = false;
}

void InfoPanelAtoms::NoInfoPanelEachNewElement() {
  // Only stores the choice: StartBlock_NEWAtomInfo does not read this key, so its callers have to
  // check it before greeting.
  Engine::PlayerPrefs::SetFlag(noNewElementKey);
  if (OpenClosePanels::instance != nullptr) OpenClosePanels::instance->CloseNewAtomInfoPanal();
  Corefuser::standbyMode = false;
}
