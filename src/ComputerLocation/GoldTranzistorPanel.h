#pragma once
#include <vector>

#include "ComputerLocation/GoldTransistorTranslator.h"
#include "ComputerLocation/UpBlock_GoldTransistor.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Routine.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine
class PrestLines;

// The gold-transistor panel: rolls bought for techno points, quants or gold tickets, each adding
// a fixed amount for good to one gold boost of one line, drawn at random or, after a lucky roll,
// chosen by hand. Gold boosts outlive the restarts of the data centre.
class GoldTranzistorPanel : public Engine::Component {
 public:
  // Gold tickets each completed cycle grants before the module bonus.
  static constexpr int goldTrazistorForCircle_Base = 1;
  static constexpr int quantPrice = 100;
  static constexpr int technoPrice = 6;

  // The panel is in hand-choice mode.
  static inline bool bonus_GoldTranzistor = false;
  // What one gold roll adds to a boost; worked out each time the panel is shown.
  static inline double goldTransistorQua = 0;
  // Gold tickets (saved).
  static inline int goldBilet = 0;
  // Tickets per roll.
  static inline int costGoldBiletUp = 1;

  GoldTransistorTranslator translator;
  std::vector<PrestLines*> allCompLine;
  Engine::Text* goldTransistorQua_Txt = nullptr;
  UpBlock_GoldTransistor randomBlock;
  // The last random draw.
  int lineNum = 0;
  int bustNum = 0;
  Engine::Button* closeBttn = nullptr;
  Engine::GameObject* animRandom_Go = nullptr;
  Engine::GameObject* textRandom_Go = nullptr;
  Engine::GameObject* animHandle_Go = nullptr;
  Engine::GameObject* textHandle_Go = nullptr;

  // The rows' names and gold parts; also after a load and a full reset.
  void AppointCellValuesAndVisuals();
  void OpenCloseBonusObjects(bool bonusOn);
  void RandomUp_Techno();
  void RandomUp_Quant();
  void RandomGoldCard();
  // One roll: a lucky one lets the player choose, otherwise line and boost are drawn.
  void RandomUp();
  Engine::Routine PrestigeAccrual(int lineNum, int bustNum);
  // A boost icon was tapped in hand-choice mode.
  void HandleDistribution();
  void CloseObject();
  // max(2, smallest prestige value x transistor factors x 0.5).
  static double AmountPerRoll();

  static void ResetStatics() {
    bonus_GoldTranzistor = false;
    goldTransistorQua = 0;
    goldBilet = 0;
    costGoldBiletUp = 1;
  }

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  // Nothing is taken while a roll cannot start: the panel hidden or a hand choice waiting.
  bool CanRoll() const;
};
