#pragma once
// The game's main scene with the science lab's shell: the lab's switchboard, its tutorial, its
// open-a-new-location panel, the access notice and the scientists' grid, plus stand-ins for the
// lab panels other screens fill in, so that opening them shows something.
#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Main_Singlton/LocationsScene.h"
#include "Sciens/Collider/ColliderInfoBlock.h"
#include "Sciens/LearningScients.h"
#include "Sciens/Litlle/ScienceAccsesAllowedPanel.h"
#include "Sciens/OpenCloseSciensPanels.h"
#include "Sciens/PositionSciens.h"

struct LabShellScene : LocationsScene {
  OpenCloseSciensPanels* lab = nullptr;
  ColliderInfoBlock* block = nullptr;
  LearningScients* learning = nullptr;
  ScienceAccsesAllowedPanel* access = nullptr;
  PositionSciens* position = nullptr;

  explicit LabShellScene(const std::function<void(LocationsScene&)>& beforeBegin = {})
      : LocationsScene([beforeBegin](LocationsScene& s) {
          StandIns(s);
          if (beforeBegin) beforeBegin(s);
        }) {
    lab = hub->openCloseSciens;
    block = scene->FindObjectOfType<ColliderInfoBlock>(true);
    learning = scene->FindObjectOfType<LearningScients>(true);
    access = scene->FindObjectOfType<ScienceAccsesAllowedPanel>(true);
    position = scene->FindObjectOfType<PositionSciens>(true);
  }

  // The lab after its first visit, on view.
  void EnterLab() {
    Engine::PlayerPrefs::SetFlag("SciensFirstOpen");
    tr->OpenScientists();
    Step(0.1);
    Drain();
  }

  Engine::GameObject* LocationPanel() const { return lab->colliderFirstInfo; }
  Engine::Button* ButtonAt(Engine::GameObject* under, const std::string& path) const {
    Engine::GameObject* o = under ? under->Find(path) : nullptr;
    return o ? o->GetComponent<Engine::Button>() : nullptr;
  }

  // Shown as a whole: the object and everything above it.
  static bool OnView(const Engine::GameObject* o) { return o && o->activeInHierarchy(); }

 private:
  // Lab panels whose screens come with other parts of the lab.
  static void StandIns(LocationsScene& s) {
    OpenCloseSciensPanels* lab = s.hub->openCloseSciens;
    Engine::GameObject* layer = s.scene->Find("ScienceLab/Panels");
    for (Engine::GameObject** p : {&lab->shopSciensPanel, &lab->breakScientInfo, &lab->shopInfoSciensPanel,
                                   &lab->infoSciensPanel, &lab->byUniverSlotPanel, &lab->researchBlock,
                                   &lab->researchInfoPanel, &lab->medalInfo}) {
      if (*p) continue;
      *p = s.scene->CreateObject("LabStandIn", layer);
      (*p)->SetActive(false);
    }
    for (Engine::GameObject** p : {&s.ocp->shopPanel_RU, &s.ocp->miniGamePanel, &s.ocp->achivePanel}) {
      if (*p) continue;
      *p = s.scene->CreateObject("StandIn", s.scene->Find("InfoCanvas"));
      (*p)->SetActive(false);
    }
  }
};
