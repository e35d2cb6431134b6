/*
 * Adds fixed amounts to the player's resources through the hub LnObj::sin; without a hub the
 * methods do nothing. Inc_All grants five kinds at once and is the one method that gives techno
 * points.
 */
#include "Main_Singlton/PlusResuorse.h"

#include "Main_Singlton/LnObj.h"

void PlusResuorse::Inc_Antimater() {
  if (LnObj* hub = LnObj::sin) hub->Antimater_Inc(3000000);
}

void PlusResuorse::Inc_Quants() {
  if (LnObj* hub = LnObj::sin) hub->IncreaseQuants(5000);
}

void PlusResuorse::Inc_Neitrnos() {
  if (LnObj* hub = LnObj::sin) hub->Neitrino_Inc(1e8f);
}

void PlusResuorse::Inc_Knowlege() {
  if (LnObj* hub = LnObj::sin) hub->Know_Inc(1e8f);
}

void PlusResuorse::Inc_All() {
  LnObj* hub = LnObj::sin;
  if (!hub) return;
  hub->Antimater_Inc(9.995e8f);
  hub->IncreaseQuants(100000);
  hub->Neitrino_Inc(1e29f);
  hub->Know_Inc(1e9f);
  hub->TechnoPoints_Inc(300);
}
