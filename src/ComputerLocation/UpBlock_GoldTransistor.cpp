/*
 * Shows the prices of a roll and decides which of its payment buttons can be pressed.
 * Appoint_Datas stores the prices that Bttn_Control later compares with the player's techno
 * points; tickets are compared with a static price in GoldTranzistorPanel.
 */
#include "ComputerLocation/UpBlock_GoldTransistor.h"

#include <string>

#include "ComputerLocation/ComputerLineProgress.h"
#include "ComputerLocation/GoldTranzistorPanel.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/LnObj.h"
#include "Math-Text-UI/NumberPattern.h"

namespace {

void Grouped(Engine::Text* text, int value) {
  if (!text) return;
  NumberText buf;
  text->text = std::string(NumberPattern::Number(buf, static_cast<double>(value), 0, NumberStyle::Device()));
}

// Without the hub or the lines the player counts as having no points.
int TechnoPoints() {
  const LnObj* hub = LnObj::sin;
  return hub && hub->computerLinePr ? hub->computerLinePr->MainTechoPoints : 0;
}

}  // namespace

void UpBlock_GoldTransistor::Appoint_Datas(int priceQuant, int priceTechno) {
  costQuant = priceQuant;
  costTechnoCard = priceTechno;
  Grouped(costQuant_Txt, costQuant);
  Grouped(costTechnoCard_Txt, costTechnoCard);
  GoldBilletTxt();
  // A new price can change what is affordable, so the techno button is judged again at once; the
  // ticket button waits for Bttn_Control.
  if (technoUp_Bttn) technoUp_Bttn->interactable = TechnoPoints() >= costTechnoCard;
}

void UpBlock_GoldTransistor::Bttn_Control() {
  if (technoUp_Bttn) technoUp_Bttn->interactable = TechnoPoints() >= costTechnoCard;
  if (goldBiletBttn)
    goldBiletBttn->interactable = GoldTranzistorPanel::goldBilet >= GoldTranzistorPanel::costGoldBiletUp;
}

void UpBlock_GoldTransistor::GoldBilletTxt() { Grouped(goldBilet_Txt, GoldTranzistorPanel::goldBilet); }

void UpBlock_GoldTransistor::OpenCloseBttn(bool openSt) {
  if (quantoUp_Bttn) quantoUp_Bttn->interactable = openSt;
  // Opening does not simply switch everything on: with 5 points and a price of 6 the techno button
  // stays off.
  if (openSt) {
    Bttn_Control();
    return;
  }
  if (technoUp_Bttn) technoUp_Bttn->interactable = false;
  if (goldBiletBttn) goldBiletBttn->interactable = false;
}
