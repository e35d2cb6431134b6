#include "Sciens/AllScienist.h"

#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Reactor/ReactorProgress.h"
#include "Sciens/LegendaryScientist.h"
#include "Sciens/Litlle/UniversSlots.h"
#include "Sciens/Scientist.h"

void AllScienist::StartBlock() {
  for (Scientist* s : scientists) s->AppointData_Start();
  for (LegendaryScientist* l : legendaryScientists) l->ResetGame();
  allOpenScientist = 0;
  allOpenLegendaryScientist = 0;
}

void AllScienist::ResetGame() {
  StopStudy_All();
  for (Scientist* s : scientists) s->AppointData_Start();
  for (LegendaryScientist* l : legendaryScientists) l->ResetGame();
  allOpenScientist = 0;
  allOpenLegendaryScientist = 0;
}

void AllScienist::Reset_AfterLoadGame() {
  for (LegendaryScientist* l : legendaryScientists) l->ResetGame();
}

void AllScienist::StopStudy_All() {
  for (Scientist* s : scientists) {
    if (s->univerSlot && s->univerSlot->timer > 0) s->univerSlot->GetStudyBonus();
  }
}

void AllScienist::KnowSpeedReactor() {
  LnObj& hub = *LnObj::sin;
  hub.mnPr->knowledgeSpeed = 0;
  for (Scientist* s : scientists) {
    if (!s->Hired()) {
      s->knowlgeProfit = 0;
      continue;
    }
    s->knowlgeProfit *= static_cast<float>(ReactorProgress::bonusToUps[1]);
    if (!s->Studying()) hub.KnowledgeSpeed_Change(s->knowlgeProfit);
  }
}
