#include "Reactor/SlotForMerge.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Main_Singlton/LnObj.h"
#include "Reactor/UraniumRod.h"

void SlotForMerge::AppointData_Reactor() {
  if (uraniumRod) uraniumRod->gameObject()->SetActive(worked_ReactorSlot);
  if (slotImg) slotImg->SetEnabled(worked_ReactorSlot);
}

bool SlotForMerge::HasRod() const { return uraniumRod && uraniumRod->number >= 0; }

void SlotForMerge::Start() {
  if (LnObj::sin) fakeObj = LnObj::sin->fakeEczo;
}

void SlotForMerge::OnDestroy() {
  if (secondGardBed == this) secondGardBed = nullptr;
}
