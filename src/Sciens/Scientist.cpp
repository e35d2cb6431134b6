#include "Sciens/Scientist.h"

#include "Main_Singlton/LnObj.h"
#include "Sciens/Litlle/UniversSlots.h"

bool Scientist::Studying() const { return univerSlot && univerSlot->timer > 0; }

void Scientist::AppointData_Start() {
  levelNow = -1;
  knowlgeProfit = 0;
  timer_RwrBonus = 0;
  if (univerSlot) univerSlot->timer = 0;
}

void Scientist::AppointData_Start(int photo, int lvl, float know, int timer) {
  scienstVariant = photo;
  levelNow = lvl;
  knowlgeProfit = know;
  timer_RwrBonus = timer;
  if (LnObj::sin) LnObj::sin->KnowledgeSpeed_Change(knowlgeProfit);
}

void Scientist::Study(bool study, int time) {
  if (!univerSlot) return;
  univerSlot->scientist = this;
  univerSlot->timer = study ? time : 0;
  univerSlot->filling = study;
}
