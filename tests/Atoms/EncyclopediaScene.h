#pragma once
// The game's main scene with the encyclopedia and both element panels built in, headless on a
// manual clock, an in-memory settings store and a seeded random source.
#include <memory>
#include <string>
#include <vector>

#include "Atoms/Atom.h"
#include "Atoms/AtomCreater.h"
#include "Atoms/Corefuser.h"
#include "Atoms/EnzicklopediaSlots.h"
#include "Atoms/InfoPanelAtoms.h"
#include "Atoms/ProfitBlockAtoms.h"
#include "Atoms/Slot.h"
#include "Atoms/SlotForEnzicklopedia.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Main_Singlton/DataBase.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Scenes/BuildEncyclopedia.h"
#include "Scenes/GameStatics.h"
#include "Scenes/MainScene.h"
#include "SceneHarness.h"

struct EncyclopediaScene : MainSceneHarness {
  Corefuser* fuser = nullptr;
  InfoPanelAtoms* info = nullptr;
  InfoPanelAtoms* greeting = nullptr;
  EnzicklopediaSlots* encyclopedia = nullptr;

  EncyclopediaScene() {
    RegisterGameStatics();
    Engine::PlayerPrefs::UseMemoryStore();
    Engine::Random::InitState(3107);
    BuildMain();
    fuser = hub->corefuser;
    // Until the main scene builds the encyclopedia itself.
    if (!hub->infoPanelAtoms) BuildEncyclopedia(*scene, *hub, main.hudCanvas, scene->Find("InfoCanvas"));
    info = hub->infoPanelAtoms;
    greeting = fuser->newInfoPanelAtoms;
    encyclopedia = ocp->encyclopediaPanel->GetComponent<EnzicklopediaSlots>();
    Begin();
    Language::langv = 1;  // English
    CloseEveryPanel();
  }
  // Frames of 50 ms: game time moves at most a third of a second per frame.
  void Run(double seconds) {
    for (double t = 0.0; t < seconds - 1e-9; t += 0.05) Step(0.05);
  }

  // Whatever the start-up opened (the first tutorial) is out of the way.
  void CloseEveryPanel() {
    for (Engine::GameObject* p : ocp->all_panels)
      if (p && p->activeSelf()) ocp->ClosePanel(p);
  }

  // The run's and the all-time highest levels.
  void Reach(int now, int all) {
    mn->maxAtomsLVL_Now = now;
    mn->maxAtomsLVL = all;
  }

  void OpenEncyclopedia() {
    ocp->OpenEncyclopediaPanel();
    Step(0.02);
  }

  SlotForEnzicklopedia* Element(int i) const { return encyclopedia->slots[static_cast<size_t>(i)]; }
  // The sprite of a cycle.
  const std::string& CycleSprite(int c) const { return hub->dataBase->atomsColorSprt[static_cast<size_t>(c)]; }

  bool InfoShown() const { return ocp->AtomInfoPanel->activeSelf(); }
  bool GreetingShown() const { return ocp->newAtomInfoPanel->activeSelf(); }

  // The field emptied, then the given levels from the first slot on.
  void Field(const std::vector<int>& levels) {
    for (size_t i = 0; i < main.slots.size(); ++i)
      main.slots[i]->atom->AtomData(i < levels.size() ? levels[i] : -1);
    AtomCreater::atomQua = static_cast<int>(levels.size());
    AtomCreater::slotsFull = false;
  }

  // The first object named name under o, o itself included.
  static Engine::GameObject* FindObject(Engine::GameObject* o, const std::string& name) {
    if (o->name == name) return o;
    for (Engine::GameObject* c : o->children())
      if (Engine::GameObject* f = FindObject(c, name)) return f;
    return nullptr;
  }
  // The button named name under o.
  static Engine::Button* FindButton(Engine::GameObject* o, const std::string& name) {
    Engine::GameObject* f = FindObject(o, name);
    return f ? f->GetComponent<Engine::Button>() : nullptr;
  }
};
