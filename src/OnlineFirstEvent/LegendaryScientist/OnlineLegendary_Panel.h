#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine
class ChooseQuanityToBy;
class OnlineFirstLegendary;

// One upgrade row of the scientist panel: the gun panel's row, with its own lock and its
// percentages closed by "%".
struct OnlineLegendaryUP_Block {
  Engine::Text* lvl_Now_Max_Text = nullptr;
  Engine::Text* value_Now_AfterUp_PlusLVLUP_Text = nullptr;
  Engine::Text* costUP_Text = nullptr;
  Engine::Text* costQuants_Text = nullptr;
  Engine::Text* lvlToUp_Text = nullptr;
  Engine::Button* upForMev = nullptr;
  Engine::Button* upForQuants = nullptr;
  Engine::GameObject* lockStatYes = nullptr;

  void StartAppoints1(int lvlNow, int lvlMax, int valueNow, int valueAfter, int quaLvlUps, double costMevs,
                      int costQuant);
  // Fractions as percent with one decimal.
  void StartAppoints2(int lvlNow, int lvlMax, float valueNow, float valueAfter, int quaLvlUps, double costMevs,
                      int costQuant);
  // Fractions as whole percent.
  void StartAppoints3(int lvlNow, int lvlMax, float valueNow, float valueAfter, int quaLvlUps, double costMevs,
                      int costQuant);
  void CheckBttn_Mev(bool maxLvlAchive, double costMev);
  void CheckBttn_Quant(bool maxLvlAchive, double costQuants);
  void LockStatus();
};

// The event scientist's panel: the hire view until he is hired, then his three upgrade rows,
// their quant lock and the buy-amount control.
class OnlineLegendary_Panel : public Engine::Component {
 public:
  // The panel's quant buttons are locked.
  static inline bool lockQuantBttn = true;

  Engine::Text* accsesCostTxt = nullptr;
  Engine::Text* progressPercent = nullptr;
  Engine::Text* quantCost = nullptr;
  Engine::Image* fillingImg = nullptr;
  Engine::Text* scoreMev_Txt = nullptr;
  Engine::GameObject* buyEnter = nullptr;
  Engine::GameObject* buyQuants = nullptr;
  Engine::GameObject* hirePanel = nullptr;
  Engine::GameObject* upgradePanel = nullptr;
  OnlineLegendaryUP_Block upCell;
  OnlineLegendaryUP_Block moreMev;
  OnlineLegendaryUP_Block rate;
  OnlineFirstLegendary* legendaryUpsData = nullptr;
  Engine::GameObject* lockCloseIcon = nullptr;
  Engine::GameObject* lockOpenIcon = nullptr;
  ::ChooseQuanityToBy* chooseQuaToBy_Univers = nullptr;

  void CheckAllQuantBttn();
  // The hire view while he is not hired, the upgrade view once he is.
  void PanelControl();
  // The hire progress (not hired yet) and the MeV text.
  void AppointDatas();
  void AppointAllCells(OnlineFirstLegendary* legendUpVal);
  void ApppointMeVScore();
  void CheckBttnStatus();
  // The buy amount after the one the control shows (one, ten, max, then one again).
  void ChooseQuanityToBy(int value);
  // Only the highlight.
  void Choose_QuaToBy(int val);
  // The lock button.
  void LockQuantBttn();
  void LockOpen();
  void HireLegendary();

  static void ResetStatics() { lockQuantBttn = true; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
