/*
 * Shows the panel's rows by what is open in the game and writes the rank number into a label kept
 * in a static pointer, so that AppointText can be called without a panel instance.
 */
#include "Achive/AchivePanel.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Math-Text-UI/TXTForm.h"
#include "Sciens/Researh/DataBaseResearh.h"

namespace {

void Show(Engine::GameObject* o, bool shown) {
  if (o) o->SetActive(shown);
}

}  // namespace

void AchivePanel::AppointText() {
  const MnPr* mn = LnObj::sin ? LnObj::sin->mnPr : nullptr;
  if (!status_Val_Stat || !mn) return;
  TXTForm::FormStr(status_Val_Stat, static_cast<double>(mn->ScientistRank() + 1));
}

void AchivePanel::Start() {
  // The label has to be registered first, or AppointText would return without writing.
  status_Val_Stat = statusLvl_ValTxt;
  AppointText();
}

void AchivePanel::OnEnable() {
  // Without research data the rows that depend on it are hidden.
  const DataBaseResearh* research = LnObj::sin ? LnObj::sin->dataBaseResearh : nullptr;
  Show(reactor, research && research->reactorResearchOpen);
  Show(knowledge, Engine::PlayerPrefs::HasKey("SciensFirstOpen"));
  Show(generatorLvl, research && research->cardGeneratorOpen);
  Show(createdcard, research && research->cardGeneratorOpen);
  Show(compLine, research && research->compLineResearched);
  Show(colliderR, research && research->colliderResearchOpen);
  Show(medalBttnGO, pastOnlineEvents && pastOnlineEvents() >= 1);
}

void AchivePanel::OnDestroy() {
  // Clears the pointer only while it still names this panel's label, so one registered since by
  // another panel stays.
  if (status_Val_Stat == statusLvl_ValTxt) status_Val_Stat = nullptr;
}
