#pragma once
#include <vector>

#include "Engine/Core/Component.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine
class FillingReactorPanel;
class UraniumRod;

// The level-all panel of the reactor: raises every rod on the field by one or up to ten levels
// at once, for antimatter or quants, never past the research cap.
class UpSomeLvlRods : public Engine::Component {
 public:
  Engine::GameObject* upPanel_thisGo = nullptr;
  // Levels per rod: 1 or 10 (0 until first shown).
  int quanity_lvl_Up = 0;
  int quantCost = 0;
  double antimaterCost = 0;
  Engine::Button* antimaterUpBttn = nullptr;
  Engine::GameObject* noAntimaterGo = nullptr;
  Engine::Text* costAntimaterTxt = nullptr;
  Engine::Text* costQuantTxt = nullptr;
  Engine::GameObject* up_One_Chose = nullptr;
  Engine::GameObject* up_Ten_Chose = nullptr;
  std::vector<UraniumRod*> uraniumRods;
  // Levels added by the last raise.
  int allUpProgressBarReactor = 0;
  // The panel's states: no rod yet, rods present, reactor full.
  Engine::GameObject* noEczo = nullptr;
  Engine::GameObject* Eczo = nullptr;
  Engine::GameObject* maxEczoLvl = nullptr;
  // A rod has been placed since the last level-up or reset.
  static inline bool haveEczo = false;
  FillingReactorPanel* fillingReactorPanel = nullptr;

  void PressBttn();
  void Close();
  // A rod was bought: the panel leaves its no-rod state.
  void ByEczo();
  void CheckEczo();
  void Choose_One_Ups();
  void Choose_Ten_Ups();
  void CheckPrise_Antimater();
  void CheckPrise_Quant();
  void CheckBttn();
  // No rod can rise any more.
  bool CheckMaxLvlResearch();
  void Antimater_Up_Rod();
  void Quants_Up_Rod();
  // Every rod below the top rises by up to quanity_lvl_Up levels, never past the cap.
  void UpAllRods();

  static void ResetStatics() { haveEczo = false; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The levels rod level l rises by under the current choice and cap.
  int Steps(int l) const;
  void Checks();
};
