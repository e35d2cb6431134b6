#pragma once
// The main scene with the lab's seats, the hire shop, the cards and the university slot offer,
// on view, and the checks the scientists' tests share.
#include <functional>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "LabShellScene.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Sciens/AllScienist.h"
#include "Sciens/DataBaseSciens.h"
#include "Sciens/Litlle/InfoByUniversitetSlot.h"
#include "Sciens/Litlle/InfoScienistCard.h"
#include "Sciens/Litlle/InfoShopSceinitst.h"
#include "Sciens/Litlle/UniversSlots.h"
#include "Sciens/Scientist.h"
#include "Sciens/ShopSciens.h"

struct ScientistsScene : LabShellScene {
  AllScienist* all = nullptr;
  DataBaseSciens* db = nullptr;

  explicit ScientistsScene(const std::function<void(LocationsScene&)>& beforeBegin = {})
      : LabShellScene(beforeBegin) {
    all = hub->allScienist;
    db = hub->dataBaseSciens;
    EnterLab();
  }

  Scientist& Seat(int i) const { return *all->scientists.at(static_cast<size_t>(i)); }
  Engine::GameObject* ShopPanel() const { return lab->shopSciensPanel; }
  InfoScienistCard& Card() const { return *lab->infoSciensPanel->GetComponent<InfoScienistCard>(); }
  InfoShopSceinitst& HireCard() const { return *lab->shopInfoSciensPanel->GetComponent<InfoShopSceinitst>(); }
  InfoByUniversitetSlot& Offer() const { return *lab->byUniverSlotPanel->GetComponent<InfoByUniversitetSlot>(); }

  // Presses a seat, as the player taps it.
  bool PressSeat(int i) const { return Seat(i).gameObject()->GetComponent<Engine::Button>()->Press(); }
  Engine::Button* PortraitButton(int portrait) const {
    return ButtonAt(ShopPanel(), "Portraits/Portrait" + std::to_string(portrait));
  }

  // Hires the portrait through the screens: the first empty seat, its shop, the portrait, HIRE.
  void Hire(int portrait) {
    int free = 0;
    while (Seat(free).Hired()) ++free;
    PressSeat(free);
    PortraitButton(portrait)->Press();
    ButtonAt(lab->shopInfoSciensPanel, "Window/Hire")->Press();
    ButtonAt(ShopPanel(), "Close")->Press();
  }
  // Opens the card of a hired seat.
  void OpenCard(int i) { PressSeat(i); }

  // What the knowledge speed must be: the profits of the seats that hold a scientist and do
  // not study.
  float Producing() const {
    float sum = 0;
    for (const Scientist* s : all->scientists)
      if (s->Hired() && !s->onStudy) sum += s->knowlgeProfit;
    return sum;
  }
};
