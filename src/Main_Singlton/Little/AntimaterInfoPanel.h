#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine
class AntimaterInfoPanelTR;

// The antimatter breakdown of the HUD: each source of antimatter per second and per merge.
class AntimaterInfoPanel : public Engine::Component {
 public:
  Engine::GameObject* thisGo = nullptr;
  AntimaterInfoPanelTR* translateBlock = nullptr;
  Engine::Text* base_Val_Txt = nullptr;
  Engine::Text* achivment_Val_Txt = nullptr;
  Engine::Text* reserch_Val_Txt = nullptr;
  Engine::Text* reactor_Val_Txt = nullptr;
  Engine::Text* modules_Val_Txt = nullptr;
  Engine::Text* collider_Val_Txt = nullptr;
  Engine::Text* online_Val_Txt = nullptr;
  Engine::Text* complineMer_Val_Txt = nullptr;
  Engine::Text* modulesMer_Val_Txt = nullptr;
  Engine::Text* onlineMer_Val_Txt = nullptr;
  Engine::GameObject* displayDataGO = nullptr;
  Engine::GameObject* glowGO = nullptr;
  // The merge data is shown on screen ("displayDatas", 1 or 0).
  bool displayDatas = false;

  // Writes the labels and keeps them in the current language; restores the display switch
  // from "displayDatas" when the key exists.
  void StartBlock();
  // Writes every source while the breakdown is shown.
  void AppointValue();
  // Flips whether the breakdown is shown.
  void OpenCloseObj();
  // Flips the on-screen merge data and stores it.
  void DisplayMergeData();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
