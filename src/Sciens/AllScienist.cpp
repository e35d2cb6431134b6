/*
 * Sets up and resets the scientists' seats, and has every stored profit rescaled when a knowledge
 * multiplier changes. Each rescale clears the shared knowledge speed and then calls every ordinary
 * scientist once; the clearing must come first, because the seats add their new profits to that
 * speed. Null entries in both lists are skipped.
 */
#include "Sciens/AllScienist.h"

#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "OnlineControl/BonusForOnlinePoints.h"
#include "Sciens/LegendaryScientist.h"
#include "Sciens/Litlle/UniversSlots.h"
#include "Sciens/Scientist.h"
#include "Sciens/ShopLegend.h"
#include "Sciens/ShopSciens.h"

void AllScienist::StartBlock() {
  allOpenScientist = 0;
  allOpenLegendaryScientist = 0;
  for (Scientist* s : scientists) {
    if (!s) continue;
    s->AppointData_Start();
    // Subscribing belongs to this first setup: ResetGame repeats AppointData_Start but neither of
    // the two subscriptions.
    s->SubscribeEvent();
    if (s->univerSlot) s->univerSlot->SubscribeEvent();
  }
  for (LegendaryScientist* l : legendaryScientists)
    if (l) l->AppointData_Start();
}

void AllScienist::ResetGame() {
  // Has to come first: the seats are set up anew below, and a study still running then would end
  // without its bonus.
  StopStudy_All();
  if (LnObj::sin && LnObj::sin->shopSciens) LnObj::sin->shopSciens->ResetGame();
  if (LnObj::sin && LnObj::sin->shopLegend) LnObj::sin->shopLegend->ResetGame();
  allOpenScientist = 0;
  allOpenLegendaryScientist = 0;
  for (Scientist* s : scientists)
    if (s) s->AppointData_Start();
  for (LegendaryScientist* l : legendaryScientists)
    if (l) l->ResetGame();
}

void AllScienist::Reset_AfterLoadGame() {
  for (LegendaryScientist* l : legendaryScientists)
    if (l) l->AppointData_Start();
}

void AllScienist::StopStudy_All() {
  // Only a timer above 0 is ended, so a seat with no study running is paid nothing.
  for (Scientist* s : scientists)
    if (s && s->univerSlot && s->univerSlot->timer > 0) s->univerSlot->GetStudyBonus();
}

void AllScienist::ClearSpeed() {
  LnObj* hub = LnObj::sin;
  if (!hub || !hub->mnPr) return;
  hub->mnPr->knowledgeSpeed = 0;
  // The HUD shows the cleared speed even when every seat studies.
  hub->KnowledgeSpeed_Change(0.0f);
}

void AllScienist::KnowSpeedReactor() {
  ClearSpeed();
  for (Scientist* s : scientists)
    if (s) s->Bust_From_Reactor();
}

void AllScienist::KnowSpeedLegendScient(int level) {
  ClearSpeed();
  for (Scientist* s : scientists)
    if (s) s->Bust_From_Legenary(level);
}

void AllScienist::KnowSpeedLegendScient(int level, int carriedPercent) {
  ClearSpeed();
  for (Scientist* s : scientists)
    if (s) s->Bust_From_Legenary(level, carriedPercent);
}

void AllScienist::KnowSpeedTechnoUPScient(int level) {
  ClearSpeed();
  for (Scientist* s : scientists)
    if (s) s->Bust_From_TechnoUp(level);
}

void AllScienist::KnowSpeedEnergoCard(float oldValue, float valueNow) {
  ClearSpeed();
  for (Scientist* s : scientists)
    if (s) s->Bust_From_EnergoCard(oldValue, valueNow);
}

void AllScienist::KnowSpeedOnlineBonus() {
  ClearSpeed();
  for (Scientist* s : scientists)
    if (s) s->Bust_From_OnlineBonus();
  // Brought up to date only after the loop, so the seats are rescaled while knowledge_MultAfter
  // still holds the earlier multiplier.
  BonusForOnlinePoints::knowledge_MultAfter = BonusForOnlinePoints::knowledge_Multip;
}

void AllScienist::LegendarySceintist() {
  for (Scientist* s : scientists)
    if (s && s->univerSlot) s->univerSlot->AppointText_Legendary();
}
