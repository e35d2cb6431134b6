#pragma once
// The main scene with a started gun event and the switchboard's prestige panels in place, for
// the event prestige's model, panels and tutorial.
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Main_Singlton/SaveMain.h"
#include "OnlineFirstEvent/BlockCells/BlockCells.h"
#include "OnlineFirstEvent/DataBaseOnlineFirst.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"
#include "OnlineFirstEvent/OpenClose_OnlineFirst_Panel.h"
#include "OnlineFirstEvent/Prestige/PrestigeOnlineFirst.h"
#include "OnlineFirstEvent/SaveData_OnlineFirst.h"
#include "SceneHarness.h"
#include "Scenes/GameStatics.h"

struct EventPrestigeScene : MainSceneHarness {
  MnPr_OnlineFirst* manager = nullptr;
  PrestigeOnlineFirst* prestige = nullptr;
  OpenClose_OnlineFirst_Panel* sw = nullptr;
  Engine::GameObject* visualTypePanel = nullptr;
  Engine::GameObject* prestigePanel = nullptr;
  Engine::GameObject* offlinePanel = nullptr;

  // start: the event runs from the stored record, as the event cycle would start it.
  explicit EventPrestigeScene(const SaveData_OnlineFirst& stored = SaveData_OnlineFirst(), bool start = true,
                              int quants = 0) {
    RegisterGameStatics();
    Engine::PlayerPrefs::UseMemoryStore();
    SaveMain r;
    r.saveOnlineFirst = stored.ToJson();
    r.quant = quants;
    Engine::PlayerPrefs::SetString("SVM", r.ToJson());
    BuildMain();
    manager = hub->mnPr_Online1;
    prestige = manager->prestige;
    sw = hub->openCloseOnline;
    visualTypePanel = Hidden("visual_Type_Panel");
    prestigePanel = Hidden("prestige_Panel");
    offlinePanel = Hidden("prestige_offline_Panel");
    sw->visual_Type_Panel = visualTypePanel;
    sw->prestige_Panel = prestigePanel;
    sw->prestige_offline_Panel = offlinePanel;
    Begin();
    if (start) manager->StartBlock();
  }
  ~EventPrestigeScene() { DataBaseOnlineFirst::locationOpen = false; }

  Engine::GameObject* Hidden(const std::string& name) {
    Engine::GameObject* go = scene->CreateObject(name);
    go->SetActive(false);
    return go;
  }
};
