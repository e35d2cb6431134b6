#include "Sciens/LearningScients.h"

#include "Engine/Core/GameObject.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"

void LearningScients::OnEnable() { textTr.AppointTrText(); }

void LearningScients::Start() {
  if (thisGo) thisGo->SetActive(false);
  // A language switch while a step is on view rewrites it at once.
  EventMaster::changeTranslate_Event.Add(this, &LearningScients::Translate);
}

void LearningScients::CloseLastObj() {
  if (LnObj::sin) LnObj::sin->IncreaseQuants(bonusForLearning);
  if (seventhPanel) seventhPanel->SetActive(false);
}
