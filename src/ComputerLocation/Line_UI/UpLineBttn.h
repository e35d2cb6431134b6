#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

// The level-up button of one running line: how many levels the next press buys by the shared
// option, their flops and antimatter prices and how far the owned amounts reach.
class UpLineBttn : public Engine::Component {
 public:
  int heirarchyNumber = 0;
  Engine::Text* quaLvlFOrUpTxt = nullptr;
  Engine::Text* cost_TechnoPointTxt = nullptr;
  Engine::Text* cost_AntimaterTxt = nullptr;
  Engine::Image* fillingImg_Technopoints = nullptr;
  Engine::Image* fillingImg_Antimater = nullptr;
  Engine::Image* techoResoursePointImg = nullptr;
  Engine::Image* antimaterPointImg = nullptr;
  Engine::Button* upBttn = nullptr;
  // The pending purchase: its flops and antimatter prices and the levels it adds.
  double cost_techoPoints = 0;
  float cost_Antimater = 0;
  int lvlToUps = 1;
  // Flops paid so far for the line's current level.
  double spentTechoRes = 0;
  Engine::Color readyColor{0.55f, 1.0f, 0.65f, 1.0f};
  Engine::Color noReadyColor{1.0f, 0.45f, 0.40f, 1.0f};

  void CalcAllDatas();
  void CalcCost_Lvl_UpAll();
  void CostLvl(int howLvlUps);
  void FindMaxLvlAndCost();
  void CheckBttn();
  void FillingImg_ColorAppoints(bool EnoughMoney);
  // The press: both prices taken at once and the levels added, when both are covered.
  void UpLineLvl();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The line's level, or -1 while the model is not there.
  int Level() const;
  // Running price of the levels from 0 up to level index j + 1.
  double P(int j) const;
};
