/*
 * Works out what the bought tickets cost, shows it and pays it back through the hub. The shared
 * counters in LeaderBoardData are the source; Refunds turns them into the cost fields, and
 * AppointTexts shows both. Refunds therefore has to run before AppointTexts whenever a counter
 * changes, or the labels keep old amounts.
 */
#include "LeaderBoard/LeaderBoardPanelOver.h"

#include <cmath>
#include <cstdint>

#include "Engine/Services/Analytics.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "LeaderBoard/LeaderBoardData.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Math-Text-UI/TXTForm.h"

namespace {

// A counter that never went below 0.
int64_t Bought(int64_t n) { return n > 0 ? n : 0; }

// price × (1 + factor + … + factor^(n-1)), in single precision.
float GeometricSum(float factor, int64_t n, float price) {
  // For n = 0 the power is 1 and the sum 0. For n = 2, factor 1.0001 and price 250 it is about
  // 500.025. A factor of exactly 1 would divide by zero.
  return (std::pow(factor, static_cast<float>(n)) - 1.0f) / (factor - 1.0f) * price;
}

}  // namespace

void LeaderBoardPanelOver::OnEnable() {
  CalckCost();
  AppointTexts();
}

bool LeaderBoardPanelOver::AnythingBought() const {
  // Each counter is clamped before adding, so a negative one cannot cancel another: -3 and 3 count
  // as 3.
  return Bought(LeaderBoardData::biletForAntimater) + Bought(LeaderBoardData::biletForKnowledge) +
             Bought(LeaderBoardData::biletForNeitrino) + Bought(LeaderBoardData::biletForQuants) >
         0;
}

void LeaderBoardPanelOver::Refunds() {
  costAntimater = GeometricSum(1.0001f, Bought(LeaderBoardData::biletForAntimater), 250.0f);
  costKnowledge = GeometricSum(1.0003f, Bought(LeaderBoardData::biletForKnowledge), 500.0f);
  costNeitrino = GeometricSum(1.0004f, Bought(LeaderBoardData::biletForNeitrino), 1000.0f);
  // Quanta tickets are refunded one for one, without price growth.
  costQuant = static_cast<int>(Bought(LeaderBoardData::biletForQuants));
}

void LeaderBoardPanelOver::CalckCost() {
  Refunds();
  // Zero passes as well, so the events are also logged when nothing was bought.
  if (costQuant >= 0) {
    Engine::Analytics::LogEvent("BySAPForQuants");
    Engine::Analytics::LogEvent("my_custom_event", "my_numeric_parameter", costQuant);
  }
}

void LeaderBoardPanelOver::ReturnAllMoney() {
  // The refund follows the counters as they are now: a second press, or a press with nothing
  // bought, gives nothing, and the gift comes only with a refund.
  Refunds();
  if (AnythingBought()) {
    if (LnObj* hub = LnObj::sin) {
      hub->Antimater_Inc(costAntimater);
      hub->Know_Inc(costKnowledge);
      hub->Neitrino_Inc(costNeitrino);
      // With 8 quanta tickets the player receives 8 + 15 = 23.
      hub->IncreaseQuants(costQuant + participationGift);
    }
  }
  LeaderBoardData::biletForAntimater = 0;
  LeaderBoardData::biletForKnowledge = 0;
  LeaderBoardData::biletForNeitrino = 0;
  LeaderBoardData::biletForQuants = 0;
  // With the counters at 0 this clears the cost fields too. Calling CalckCost instead would log
  // the analytics events again.
  Refunds();
  AppointTexts();
  EventMaster::locationBttn_Event.Raise();
}

void LeaderBoardPanelOver::AppointTexts() {
  const int64_t a = Bought(LeaderBoardData::biletForAntimater);
  const int64_t k = Bought(LeaderBoardData::biletForKnowledge);
  const int64_t n = Bought(LeaderBoardData::biletForNeitrino);
  const int64_t q = Bought(LeaderBoardData::biletForQuants);
  auto number = [](Engine::Text* label, double v) {
    if (label) TXTForm::FormStr(label, v);
  };
  number(allBilets_ValTxt, static_cast<double>(a + k + n + q));
  number(biletAntimater_ValTxt, static_cast<double>(a));
  number(biletKnowledge_ValTxt, static_cast<double>(k));
  number(biletNeitrino_ValTxt, static_cast<double>(n));
  number(biletQuants_ValTxt, static_cast<double>(q));
  number(costAntimater_ValTxt, costAntimater);
  number(costKnowledge_ValTxt, costKnowledge);
  number(costNeitrino_ValTxt, costNeitrino);
  number(costQuant_ValTxt, costQuant);
  if (returnBttn) returnBttn->interactable = a + k + n + q > 0;
}
