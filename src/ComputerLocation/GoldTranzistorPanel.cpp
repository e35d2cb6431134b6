/*
 * Takes the price of a roll, settles on one line and one of three boosts, and books the gain in
 * ComputerLineProgress. The three paying methods meet in RandomUp, which either draws at random
 * and starts PrestigeAccrual, or switches to hand choice and waits for HandleDistribution to start
 * the same routine. The static bonus_GoldTranzistor tells the two modes apart. RandomUp disables
 * the close button and calls OpenCloseBttn(false) on the roll block; the end of PrestigeAccrual or
 * the next OnEnable reverses both.
 */
#include "ComputerLocation/GoldTranzistorPanel.h"

#include <algorithm>

#include "Atoms/FieldSound.h"
#include "ComputerLocation/AllLines.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "ComputerLocation/DataBaseComputer.h"
#include "ComputerLocation/Line_UI/CurrentLine.h"
#include "ComputerLocation/Line_UI/LineComp.h"
#include "ComputerLocation/Prestige/PrestLines.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/UI/Button.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/FireBStats.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Math-Text-UI/TXTForm.h"
#include "Reactor/ReactorProgress.h"

namespace {

// The smallest positive prestige value's place in the table.
constexpr size_t kFirstPrestige = 4;

ComputerLineProgress* Model() { return LnObj::sin ? LnObj::sin->computerLinePr : nullptr; }

OpenClosePanels* Panels() {
  if (OpenClosePanels::instance) return OpenClosePanels::instance;
  return LnObj::sin ? LnObj::sin->openClosePanels : nullptr;
}

void Show(Engine::GameObject* o, bool shown) {
  if (o) o->SetActive(shown);
}

// Gives null for a number outside the list, so an empty allCompLine only loses the highlights of a
// roll, not its gain.
PrestLines* Row(const std::vector<PrestLines*>& rows, int line) {
  if (line < 0 || static_cast<size_t>(line) >= rows.size()) return nullptr;
  return rows[static_cast<size_t>(line)];
}

}  // namespace

void GoldTranzistorPanel::Start() {
  costGoldBiletUp = 1;
  randomBlock.Appoint_Datas(quantPrice, technoPrice);
  randomBlock.Bttn_Control();
  AppointCellValuesAndVisuals();
  // Subscribed in Start because OnEnable runs at every showing and would call Add each time.
  EventMaster::handleGoldTranzistors_Event.Add(this, &GoldTranzistorPanel::HandleDistribution);
}

void GoldTranzistorPanel::OnEnable() {
  // A showing starts ready: nothing rolls now, whatever the last showing left.
  randomBlock.OpenCloseBttn(true);
  if (closeBttn) closeBttn->interactable = true;
  randomBlock.GoldBilletTxt();
  translator.AppointTranslate();
  // Also clears the static flag, so a hand choice left open by the last showing does not carry
  // over.
  OpenCloseBonusObjects(false);
  goldTransistorQua = AmountPerRoll();
  TXTForm::FormStrFloat(goldTransistorQua_Txt, goldTransistorQua);
}

// Without the table the first value is 2, without the model the bonus is 1. With those and a
// reactor factor of 1 the product is 2 x 1 x 1 x 0.5 = 1, which the floor raises to 2; a factor of
// 6 gives 6.
double GoldTranzistorPanel::AmountPerRoll() {
  const DataBaseComputer* db =
      DataBaseComputer::instance ? DataBaseComputer::instance : (LnObj::sin ? LnObj::sin->dataComputerLine : nullptr);
  const ComputerLineProgress* comp = Model();
  const double first = db && db->prestigeValues.size() > kFirstPrestige ? db->prestigeValues[kFirstPrestige] : 2.0;
  const double bonus = comp ? static_cast<double>(comp->prestigeResearchBonus) : 1.0;
  return std::max(2.0, first * bonus * static_cast<double>(ReactorProgress::transitors_Reactor) * 0.5);
}

void GoldTranzistorPanel::AppointCellValuesAndVisuals() {
  for (size_t i = 0; i < allCompLine.size(); ++i) {
    PrestLines* row = allCompLine[i];
    if (!row) continue;
    // The place in the list becomes the line number, so allCompLine must be in the model's line
    // order: RandomUp draws from the same places.
    row->numLine = static_cast<int>(i);
    row->TranslateChange();
    row->AppointValue_GoldText();
  }
}

void GoldTranzistorPanel::OpenCloseBonusObjects(bool bonusOn) {
  bonus_GoldTranzistor = bonusOn;
  Show(animHandle_Go, bonusOn);
  Show(textHandle_Go, bonusOn);
  Show(animRandom_Go, !bonusOn);
  Show(textRandom_Go, !bonusOn);
}

// The paying methods use LnObj::sin without a test of their own and rely on the one here.
bool GoldTranzistorPanel::CanRoll() const { return isActiveAndEnabled() && !bonus_GoldTranzistor && LnObj::sin; }

void GoldTranzistorPanel::RandomUp_Techno() {
  const ComputerLineProgress* comp = Model();
  if (!CanRoll() || !comp || comp->MainTechoPoints < randomBlock.costTechnoCard) return;
  LnObj::sin->TechnoPoints_Inc(-randomBlock.costTechnoCard);
  RandomUp();
}

void GoldTranzistorPanel::RandomUp_Quant() {
  if (!CanRoll() || !LnObj::sin->mnPr) return;
  // At a cost of 100, a player with 99 is sent to the shop and pays nothing; one with exactly 100
  // rolls.
  if (LnObj::sin->mnPr->quant < randomBlock.costQuant) {
    FieldSound::Play("menuopen");
    if (OpenClosePanels* ocp = Panels()) ocp->OpenShopPanel();
    return;
  }
  FieldSound::Play("upparams");
  LnObj::sin->IncreaseQuants(-randomBlock.costQuant);
  RandomUp();
  FireBStats::DataCentr_HoldTransistiors();
}

void GoldTranzistorPanel::RandomGoldCard() {
  if (!CanRoll() || goldBilet < costGoldBiletUp) return;
  goldBilet -= costGoldBiletUp;
  randomBlock.GoldBilletTxt();
  RandomUp();
}

void GoldTranzistorPanel::RandomUp() {
  if (closeBttn) closeBttn->interactable = false;
  randomBlock.OpenCloseBttn(false);
  ComputerLineProgress* comp = Model();
  // A lucky roll ends here with no line drawn and no routine started. The close button stays
  // disabled until the player has chosen and PrestigeAccrual has run out.
  if (comp && comp->CheckManualChance()) {
    OpenCloseBonusObjects(true);
    return;
  }
  // With no rows assigned the draw still covers the model's lines.
  const int rows = allCompLine.empty() ? ComputerLineProgress::lineCount : static_cast<int>(allCompLine.size());
  lineNum = Engine::Random::Range(0, rows);
  bustNum = Engine::Random::Range(0, 3);
  StartCoroutine(PrestigeAccrual(lineNum, bustNum));
  FieldSound::Play("CompTransistors");
}

Engine::Routine GoldTranzistorPanel::PrestigeAccrual(int line, int boost) {
  co_await Engine::WaitForSecondsRealtime(0.5f);
  if (PrestLines* row = Row(allCompLine, line)) row->ShowHighlight(true, -1, true);
  co_await Engine::WaitForSecondsRealtime(0.5f);
  if (PrestLines* row = Row(allCompLine, line)) row->ShowHighlight(false, boost, true);
  co_await Engine::WaitForSecondsRealtime(0.5f);
  // Must come before the two refreshes below, which show the new boost values.
  if (ComputerLineProgress* comp = Model()) comp->Get_GoldTransistor(line, boost);
  co_await Engine::WaitForSecondsRealtime(0.25f);
  if (AllLines* lines = LnObj::sin ? LnObj::sin->allLines : nullptr) {
    if (line >= 0 && static_cast<size_t>(line) < lines->allLineComp.size()) {
      LineComp* lineRow = lines->allLineComp[static_cast<size_t>(line)];
      if (lineRow && lineRow->lineComp_Current) lineRow->lineComp_Current->PrestigeDatasChange();
    }
  }
  if (PrestLines* row = Row(allCompLine, line)) row->AppointValue_GoldText();
  co_await Engine::WaitForSecondsRealtime(0.75f);
  if (PrestLines* row = Row(allCompLine, line)) row->ShowHighlight(true, boost, false);
  if (closeBttn) closeBttn->interactable = true;
  randomBlock.OpenCloseBttn(true);
  OpenCloseBonusObjects(false);
}

void GoldTranzistorPanel::HandleDistribution() {
  if (!bonus_GoldTranzistor || !isActiveAndEnabled()) return;
  // Dropped at once, so a second tap during the routine starts nothing. The hand-choice objects
  // stay visible until PrestigeAccrual swaps them back.
  bonus_GoldTranzistor = false;
  StartCoroutine(PrestigeAccrual(PrestLines::numLineToUp, PrestLines::boostNumToUp));
}

void GoldTranzistorPanel::CloseObject() {
  if (OpenClosePanels* ocp = Panels()) ocp->CloseGoldTranzsistorsPanel();
}
