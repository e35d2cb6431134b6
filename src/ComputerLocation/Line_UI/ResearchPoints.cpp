/*
 * Switches a technology marker between three looks and opens the technology's card when pressed.
 * Each look sets all three objects, so the states can follow one another in any order.
 */
#include "ComputerLocation/Line_UI/ResearchPoints.h"

#include <string>

#include "Atoms/FieldSound.h"
#include "ComputerLocation/AllLines.h"
#include "ComputerLocation/Line_UI/TechnoCardInfo.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/LnObj.h"

namespace {

void Show(Engine::GameObject* o, bool on) {
  if (o && o->activeSelf() != on) o->SetActive(on);
}

}  // namespace

void ResearchPoints::NoOpen() {
  Show(noOpen, true);
  Show(inProgress, false);
  Show(opened, false);
}

void ResearchPoints::InProgress() {
  // The closed look stays on together with the progress mark; only Opened takes it away.
  Show(noOpen, true);
  Show(inProgress, true);
  Show(opened, false);
}

void ResearchPoints::Opened() {
  Show(noOpen, false);
  Show(inProgress, false);
  Show(opened, true);
}

void ResearchPoints::AppointTextVAlue(int qua) {
  if (quaTP) quaTP->text = std::to_string(qua);
}

void ResearchPoints::HaveResousre(bool resource_availability) { Show(resource_availabilityGO, resource_availability); }

void ResearchPoints::PressBttnTechno() {
  FieldSound::Play("CompTechnoCardInfo");
  // Stored before the card opens, since OpenTechnoCard takes no argument to say which technology
  // was pressed.
  TechnoCardInfo::currentTehnoNum = technologeNum;
  if (LnObj::sin && LnObj::sin->allLines) LnObj::sin->allLines->OpenTechnoCard();
}
