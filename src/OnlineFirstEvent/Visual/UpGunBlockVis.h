#pragma once
#include <string>

#include "Engine/Core/Component.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

// One upgrade row of the gun panel: level, effect now and after the purchase, levels bought,
// and the MeV and quant buttons with their prices.
class UpGunBlockVis : public Engine::Component {
 public:
  Engine::Text* lvl_Now_Max_Text = nullptr;
  Engine::Text* value_Now_AfterUp_PlusLVLUP_Text = nullptr;
  Engine::Text* costUP_Text = nullptr;
  Engine::Text* costQuants_Text = nullptr;
  Engine::Text* lvlToUp_Text = nullptr;
  Engine::Button* upForMev = nullptr;
  Engine::Button* upForQuants = nullptr;
  Engine::GameObject* lockStatYes = nullptr;

  // Whole-number values.
  void StartAppoints1(int lvlNow, int lvlMax, int valueNow, int valueAfter, int quaLvlUps, double costMevs,
                      int costQuant);
  // Fractions shown as percent with two decimals.
  void StartAppoints2(int lvlNow, int lvlMax, float valueNow, float valueAfter, int quaLvlUps, double costMevs,
                      int costQuant);
  // Fractions shown as whole percent.
  void StartAppoints3(int lvlNow, int lvlMax, float valueNow, float valueAfter, int quaLvlUps, double costMevs,
                      int costQuant);
  void CheckBttn_Mev(bool maxLvlAchive, double costMev);
  void CheckBttn_Quant(bool maxLvlAchive, double costQuants);
  void LockStatus();

  // The number forms the upgrade rows share (the scientist's rows too): "f<decimals>" with a
  // "." whatever the device, and "N0" in the device's culture.
  static std::string Fixed(double value, int decimals);
  static std::string Grouped(double value);
  // The level text ("MAX" at the top, else "level/top") and the count text ("+n lv", empty at
  // the top).
  static void AppointLevels(Engine::Text* lvlText, Engine::Text* countText, int lvlNow, int lvlMax, int quaLvlUps);
  // A fraction at the top level: "+ value %".
  static void AppointTopPercent(Engine::Text* valueText, float valueNow);
  // Button and price text of one row's MeV or quant button: off with "MAX" at the top.
  static void AppointMevButton(Engine::Button* button, Engine::Text* price, bool maxLvlAchive, double costMev);
  static void AppointQuantButton(Engine::Button* button, Engine::Text* price, bool maxLvlAchive, double costQuants,
                                 bool locked);
};
