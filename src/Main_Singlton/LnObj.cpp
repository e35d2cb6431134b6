/*
 * Changes the game's resources and works out the rates that depend on several managers. The
 * balances live in MnPr, ComputerLineProgress, CardProgress and AI; a writer here adds a signed
 * amount there, and several then compare a total with an achievement threshold, rewrite texts and
 * raise an EventMaster event. The rate methods instead rebuild their result from the current
 * bonuses, so they have to run again after one of those inputs changes. Most of the managers are
 * used without a null check and must be set before the first call.
 */
#include "Main_Singlton/LnObj.h"

#include <algorithm>
#include <string>

#include "Achive/Achivement.h"
#include "Card_Generator/CardProgress.h"
#include "Card_Generator/TotalCardBonus.h"
#include "Collider/AllTraps.h"
#include "Collider/DataBaseCollider.h"
#include "Collider/Trap.h"
#include "ComputerLocation/AllLines.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "ComputerLocation/PreparedLine.h"
#include "ComputerLocation/QuickByBttn.h"
#include "Atoms/AllSlots.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/InfoTexts.h"
#include "Main_Singlton/Little/AntimaterInfoPanel.h"
#include "Main_Singlton/MnPr.h"
#include "Math-Text-UI/Calc.h"
#include "Math-Text-UI/TXTForm.h"
#include "OnlineControl/BonusForOnlinePoints.h"
#include "Reactor/ReactorProgress.h"
#include "Sciens/AI/AI.h"
#include "Sciens/AI/AIPAnel.h"
#include "Sciens/DataBaseSciens.h"
#include "Sciens/OpenCloseSciensPanels.h"
#include "Sciens/Researh/DataBaseResearh.h"
#include "Upgrade/UpgForAntimater.h"
#include "Upgrade/UpgradeMoney.h"

namespace {

// An online bonus factor counts only from 1 up (below 1 the line has not started).
float OnlineFactor(float multiplier) { return multiplier >= 1.0f ? multiplier : 1.0f; }

// A track's threshold at its level; a finished track (level past its table) keeps comparing with
// its last threshold instead of reading past the table.
template <class T>
T Entry(const std::vector<T>& table, int index) {
  // An empty table gives a zero threshold rather than a read out of range.
  if (table.empty()) return T{};
  // Has to come before the cast below: a negative index turned into size_t would be huge and pick
  // the last threshold instead of the first.
  if (index < 0) index = 0;
  // With five thresholds, level 5 is past the end and becomes index 4.
  if (static_cast<size_t>(index) >= table.size()) index = static_cast<int>(table.size()) - 1;
  return table[static_cast<size_t>(index)];
}

}  // namespace

// Defined here, where TranslateData is a complete type: the unique_ptr in the header sees just a
// forward declaration and could not delete it there.
LnObj::LnObj() = default;
LnObj::~LnObj() = default;

void LnObj::OnDestroy() {
  // A second hub that is destroyed must not unregister the one in use.
  if (sin == this) sin = nullptr;
}

void LnObj::StartBlock() {
  // The first hub to start stays registered; a later one still gets its own text table.
  if (!sin) sin = this;
  td = std::make_unique<TranslateData>();
}

// Adds to the energy held and to the running total alike. The balance is changed first because the
// achievement check, the upgrade check and the text below come after it and two of them are handed
// the new value.
void LnObj::Score_Inc(LargeNum s) {
  MnPr& mn = *mnPr;
  mn.enegry_scoreNow = mn.enegry_scoreNow + s;
  mn.enegry_scoreAll = mn.enegry_scoreAll + s;
  // The track compares the energy held now, not a running total.
  achivement->ManageAchiveBlock(achivement->energyBlock, mn.enegry_scoreNow,
                                Entry(achivement->energyArr, achivement->Energy_Lvl()));
  upgradeMoney->CheckMoneyToUpgrade(1);
  TXTForm::FormStr(infoTxt->scoreNowTxt, mn.enegry_scoreNow, 1e9);
}

// Expects the cost as a positive amount. enegry_scoreAll is left alone, so spending does not lower
// the running total, and no achievement is checked.
void LnObj::Score_Inc_Minus(LargeNum s) {
  MnPr& mn = *mnPr;
  mn.enegry_scoreNow = mn.enegry_scoreNow - s;
  upgradeMoney->CheckMoneyToUpgrade(0);
  TXTForm::FormStr(infoTxt->scoreNowTxt, mn.enegry_scoreNow, 1e9);
}

void LnObj::Antimater_Inc(float s) {
  MnPr& mn = *mnPr;
  mn.antimatterScore += s;
  // Only gains count towards the achievement: +10 and then -4 changes the balance by 6 but the
  // achievement total by 10.
  if (s > 0) {
    mn.antimatterScore_Achive += s;
    achivement->ManageAchiveBlock(achivement->antimaterGameBlock, mn.antimatterScore_Achive,
                                  Entry(achivement->anitmaterArr, achivement->Anitmater_Lvl()), 1);
  }
  // Also runs when antimatter is spent, and receives the signed change rather than the new
  // balance.
  upgForAntimater->CheckMoneyToUpgrade(s);
  TXTForm::FormStrFloat1(infoTxt->antimaterNowTxt, mn.antimatterScore);
  if (DataBaseCollider::colliderOpen) TXTForm::FormStrFloat1(infoTxt->collider_antimater, mn.antimatterScore);
  EventMaster::antimeterChange_Event.Raise();
}

// Pays flops and antimatter in one call. Unlike IcnFlops and Antimater_Inc it raises no change
// event and does not rewrite the antimatter texts; it updates the flops text, the line displays
// and the antimatter achievement.
void LnObj::Antimater_TechnoResInc(double f, float a) {
  ComputerLineProgress& comp = *computerLinePr;
  comp.flops += f;
  TXTForm::FormStr(infoTxt->technoRes, comp.flops);
  // The current line's display is refreshed only while some line is still closed; IcnFlops does it
  // without that condition.
  if (!comp.openAllLines && AllLines::preparedLine_Current) AllLines::preparedLine_Current->Img_Txt_Filling_Appoint();
  if (allLines && allLines->quickByBttn) allLines->quickByBttn->Img_Txt_Filling_Time_Appoint();

  MnPr& mn = *mnPr;
  mn.antimatterScore += a;
  if (a > 0) {
    mn.antimatterScore_Achive += a;
    achivement->ManageAchiveBlock(achivement->antimaterGameBlock, mn.antimatterScore_Achive,
                                  Entry(achivement->anitmaterArr, achivement->Anitmater_Lvl()), 1);
  }
}

void LnObj::Know_Inc(float s) {
  MnPr& mn = *mnPr;
  mn.knowledge += s;
  if (s > 0) {
    mn.knowledgeAchive += s;
    achivement->ManageAchiveBlock(achivement->knowGameBlock, mn.knowledgeAchive,
                                  Entry(achivement->knowArr, achivement->Know_Lvl()));
  }
  // The knowledge texts are written only while their screen is open; the research text also needs
  // its block to be active. The event below is raised either way.
  if (DataBaseSciens::sciensOpen) {
    TXTForm::FormStr(infoTxt->knowledgeTxt, mn.knowledge);
    const OpenCloseSciensPanels* panels = OpenCloseSciensPanels::instanse;
    if (panels && panels->researchBlock && panels->researchBlock->activeSelf())
      TXTForm::FormStr(infoTxt->knowledgeInReasearchTxt, mn.knowledge);
  }
  if (DataBaseCollider::colliderOpen) TXTForm::FormStr(infoTxt->collider_knowledge, mn.knowledge);
  EventMaster::knowChange_Event.Raise();
}

void LnObj::Neitrino_Inc(float s) {
  MnPr& mn = *mnPr;
  mn.prestigeScore += s;
  if (s > 0) mn.prestigeScore_Achive += s;
  // Spending past the balance leaves zero: 3 held and -5 gives 0, not -2. This comes before the
  // profit update, so atoms are not recalculated with a negative balance.
  if (mn.prestigeScore < 0) mn.prestigeScore = 0;
  // Neutrinos raise every atom's profit.
  Calc::AppointNewProfit_Atoms(allSlots->atoms);
  TXTForm::FormStr(infoTxt->neitrinoMain_Txt, mn.prestigeScore);
  TXTForm::FormStr(infoTxt->collider_neitrino, mn.prestigeScore);
  // Checked on spending too, but prestigeScore_Achive grows on gains alone, so a spend compares
  // the same total again.
  achivement->ManageAchiveBlock(achivement->prestigeGameBlock, mn.prestigeScore_Achive,
                                Entry(achivement->prestigeArr, achivement->Prestige_Lvl()));
  EventMaster::prestigeChange_Event.Raise();
}

void LnObj::IncreaseQuants(int n) {
  MnPr& mn = *mnPr;
  mn.quant += n;
  if (n > 0) mn.quantAchive += n;
  // The quant displays follow the event; nothing is written here.
  EventMaster::quantsRestChange_Event.Raise();
}

void LnObj::TechnoPoints_Inc(int n) {
  ComputerLineProgress& comp = *computerLinePr;
  comp.MainTechoPoints += n;
  // Spending lowers the balance without touching the achievement total, and tecnoCardAchive_Event
  // is raised for gains only; both texts below are rewritten in either case.
  if (n > 0) {
    comp.MainTechoPoints_Achive += n;
    achivement->ManageAchiveBlock(achivement->technoPointGameBlock, comp.MainTechoPoints_Achive,
                                  Entry(achivement->technoPointArr, achivement->TecnoPoint_Lvl()));
    EventMaster::tecnoCardAchive_Event.Raise();
  }
  TXTForm::FormStr(infoTxt->TechnoPointMain_Value, static_cast<double>(comp.MainTechoPoints));
  TXTForm::FormStr(infoTxt->TechnoPointMainUPGBttn_Value, static_cast<double>(comp.MainTechoPoints));
}

void LnObj::IcnFlops(double f) {
  ComputerLineProgress& comp = *computerLinePr;
  comp.flops += f;
  TXTForm::FormStr(infoTxt->technoRes, comp.flops);
  if (AllLines::preparedLine_Current) AllLines::preparedLine_Current->Img_Txt_Filling_Appoint();
  if (allLines && allLines->quickByBttn) allLines->quickByBttn->Img_Txt_Filling_Time_Appoint();
  EventMaster::techoValueCh_Event.Raise();
}

void LnObj::IncreaseMainOnlineScore(int n) { mnPr->online_BonusPoints += n; }

void LnObj::NeironReady_Inc(int n) {
  // The ready count is static, so it changes and the event is raised even when no AI object or
  // panel exists to show it.
  AI::neironReady += n;
  if (ai && ai->aiPanel) TXTForm::FormStr(ai->aiPanel->freeNeironsValTxt, static_cast<double>(AI::neironReady));
  EventMaster::neironsInc_Event.Raise();
}

// Unlike NeironReady_Inc, this changes a field of the AI object, so ai must be set.
void LnObj::NeironInProduct_Inc(int n) { ai->neironPrinter.neiron_in_Porduct += n; }

void LnObj::CardInc(float d) {
  cardProgress->allCardDrawing += d;
  EventMaster::cardInc_Event.Raise();
}

void LnObj::GeneratorCardPoint(float p) { cardProgress->generatrProgress += p; }

// Takes a change, not a new speed: calling it twice with 2 raises the speed by 4. The text shows
// the resulting total.
void LnObj::KnowledgeSpeed_Change(float v) {
  MnPr& mn = *mnPr;
  mn.knowledgeSpeed += v;
  TXTForm::FormStrSceins(infoTxt->knowledgeSpeedTxt, mn.knowledgeSpeed, '+', " /sec");
  EventMaster::knowledgeSpeed_Change_Event.Raise();
}

// Adds the rank's base and the research, collider, reactor and card parts, then multiplies the sum
// by the online factor. For example 2 + 1 + 0 + 0 + 1 gives 4, and a factor of 1.5 makes it 6.
void LnObj::Antimater_Speed() {
  MnPr& mn = *mnPr;
  const int rank = mn.ScientistRank();
  // A rank below zero or past the table contributes no base speed; the other parts still count.
  const float base = rank >= 0 && static_cast<size_t>(rank) < mn.antimaterProfitArray.size()
                         ? mn.antimaterProfitArray[static_cast<size_t>(rank)]
                         : 0.0f;
  const DataBaseCollider* collider = DataBaseCollider::instance ? DataBaseCollider::instance : dataBaseCollider;
  float speed = base + mn.antimatterSpeed_Research;
  speed += collider ? collider->collider_AntimaterProfit : 0.0f;
  speed += ReactorProgress::antimaterBust_Reactor;
  speed += cardBonus->antimater_production_2;
  speed *= OnlineFactor(BonusForOnlinePoints::antimater_inc_Multip);
  // Stored without the timed boost: with a speed of 6 and a boost of 2 the field holds 6 while the
  // text shows 12.
  mn.antimatterSpeed = speed;
  // The figure shown includes the timed double-antimatter boost.
  TXTForm::FormStrFloat(infoTxt->antimaterSpeedTxt, speed * static_cast<float>(mn.antimaterProfit_rwrdBonus), '+',
                        "/sec");
  if (antimaterInfoPanel) antimaterInfoPanel->AppointValue();
}

// The technology and card amounts are added before the online factor applies: (0.5 + 0.25) * 2
// gives 1.5 per merge.
void LnObj::AntimaterForMergeQua() {
  MnPr& mn = *mnPr;
  float perMerge = computerLinePr->upPrgs.antimater_UpTecno + cardBonus->antimater_For_Merge_3;
  perMerge *= OnlineFactor(BonusForOnlinePoints::antimater_for_merge_Multip);
  mn.antimatterForMerge = perMerge;
  TXTForm::FormStrFloat(infoTxt->antimateForMergeTxt, perMerge, '+', "");
  if (antimaterInfoPanel) antimaterInfoPanel->AppointValue();
}

// Multiplies the bonuses one after another. Prestige, research and card values are percentages, so
// 0 is neutral there, while the reactor and technology values are plain factors, neutral at 1.
// Reactor 2, prestige 50, research 10, technology 1 and card 100 give 2 * 1.5 * 1.1 * 1 * 2 = 6.6.
void LnObj::TotatNeitrino_MultiplierBonus() {
  MnPr& mn = *mnPr;
  float total = ReactorProgress::neitrino_Reactor * (static_cast<float>(mn.prestigeIncrease) / 100.0f + 1.0f);
  total *= (mn.neitrinoBonus_Research + 100.0f) / 100.0f;
  total *= computerLinePr->upPrgs.neitrino_UpTecno;
  total *= (cardBonus->neitrino_production_4 + 100.0f) / 100.0f;
  total *= OnlineFactor(BonusForOnlinePoints::neitrino_Multip);
  mn.totalNeitrinoBonus = total;
}

void LnObj::TotatNeitrinoPower() {
  MnPr& mn = *mnPr;
  // The card bonus loses its fraction before the sum, and the final 1 is the weight without
  // bonuses: card 2.7, level 3 and increase 2 give 2 + 6 + 1 = 9. The atoms' profits are
  // recalculated right after, since the weight has changed.
  mn.weightprestigeIncrease = static_cast<int>(cardBonus->neitrino_Power_5) +
                              upgForAntimater->weightPerstigeUP_Lv * upgForAntimater->weightPerstige_Increase + 1;
  Calc::AppointNewProfit_Atoms(allSlots->atoms);
}

// Turns two percentages into factors and multiplies them: research 50 and card 20 give 1.5 * 1.2 =
// 1.8. Without research data the first factor is 1.
void LnObj::ReactorEczoPower() {
  MnPr& mn = *mnPr;
  const DataBaseResearh* research = DataBaseResearh::instance ? DataBaseResearh::instance : dataBaseResearh;
  float researchPercent = 0;
  // The empty check also protects the clamp below, whose upper bound would otherwise be -1, under
  // its lower bound 0.
  if (research && !research->reactor_Inc_Arr.empty()) {
    int lvl = research->reactor_lvl;
    const int last = static_cast<int>(research->reactor_Inc_Arr.size()) - 1;
    if (lvl < 0 || lvl > last) {
      Engine::Debug::LogError("ReactorEczoPower: reactor_lvl " + std::to_string(lvl) + " out of range");
      lvl = std::clamp(lvl, 0, last);
    }
    researchPercent = research->reactor_Inc_Arr[static_cast<size_t>(lvl)];
  }
  const float factor =
      (researchPercent + 100.0f) / 100.0f * ((cardBonus->reactor_EnergyMultiplier_21 + 100.0f) / 100.0f);
  mn.rodsBonus_Research = factor;
}

// Adds up the profits of the traps from zero, so a field without traps gives 0, not 1. The list
// entries are not checked for null.
void LnObj::CalcMultiplierCollider() {
  double sum = 0;
  if (allTraps) {
    for (const Trap* trap : allTraps->all_traps) sum += trap->profit;
  }
  mnPr->colliderMultiplier = sum;
  TXTForm::FormStr(infoTxt->collider_multiplierTxt, sum);
}

void LnObj::Flops_Speed() {
  ComputerLineProgress& comp = *computerLinePr;
  // Counts only lines that are open and present in both arrays. The max with 0 comes before the
  // cast, because a negative count would become a huge size_t.
  const size_t lines = std::min({static_cast<size_t>(std::max(comp.allOpenLine, 0)), comp.profit_Now.size(),
                                 comp.speed_Now.size()});
  double speed = 0;
  // Each line adds its profit divided by its speed_Now: 10 / 2 and 30 / 5 give 5 + 6 = 11 per
  // second. An open line therefore needs a non-zero speed_Now.
  for (size_t i = 0; i < lines; ++i) speed += comp.profit_Now[i] / comp.speed_Now[i];
  comp.flops_speed = speed;
  TXTForm::FormStrSceins(infoTxt->technoRes_speed, speed, '+', " /sec");
  EventMaster::techoSpeedCh_Event.Raise();
}
