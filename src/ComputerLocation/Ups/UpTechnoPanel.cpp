/*
 * Runs the techno-upgrade shop on top of the data centre's UpTechnoProgress, which holds the
 * levels, effects, prices and tables. StateOf turns one upgrade's fields into a RowState, and row
 * set-up, button checks, payment and the redraw after a purchase all work from that. A purchase
 * goes through Pay first, then raises the level and brings the effect up to date, and calls
 * Bought, which reads the state afresh. The upgrades are reached through uprg, a pointer into the
 * model that TakeUpgrades fills on first need; until there is a model, rows are left alone and
 * purchases are refused.
 */
#include "ComputerLocation/Ups/UpTechnoPanel.h"

#include "Atoms/AllSlots.h"
#include "Atoms/FieldSound.h"
#include "Card_Generator/ByDrawForKnow.h"
#include "Card_Generator/CardProgress.h"
#include "Card_Generator/GeneratorCardPanel.h"
#include "Collider/AllTraps.h"
#include "Collider/ParticleMan.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "ComputerLocation/UpTechnoProgress.h"
#include "ComputerLocation/Ups/BlockTechnoUp.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Language/Little/PanelText.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/InfoTexts.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Math-Text-UI/Calc.h"
#include "Math-Text-UI/TXTForm.h"
#include "Sciens/AllScienist.h"
#include "Sciens/Researh/DataBaseResearh.h"

namespace {

// Null without a hub, so callers test the result before use.
ComputerLineProgress* Model() { return LnObj::sin ? LnObj::sin->computerLinePr : nullptr; }

// The registered instance comes first; the hub's reference serves only while there is none.
const DataBaseResearh* Research() {
  if (DataBaseResearh::instance) return DataBaseResearh::instance;
  return LnObj::sin ? LnObj::sin->dataBaseResearh : nullptr;
}

// Null when the hub or its card progress is absent; both generator purchases then skip the screen
// refresh and still count.
GeneratorCardPanel* GeneratorScreen() {
  const LnObj* hub = LnObj::sin;
  return hub && hub->cardProgress ? hub->cardProgress->generatorPanel : nullptr;
}

// (factor - 1) × 100, the way the percent rows show a factor.
double PercentOf(float factor) { return static_cast<double>((factor - 1.0f) * 100.0f); }

void Show(BlockTechnoUp* row, bool open) {
  if (row) row->CheckLocationUPs(open);
}

}  // namespace

// ---- life cycle ------------------------------------------------------------------------------

void UpTechnoPanel::Start() {
  TakeUpgrades();
  AppointTranslate();
  AppointAllBlocks();
  // The flag keeps the handler from being added twice should Start run again.
  if (!translating_) {
    translating_ = true;
    EventMaster::changeTranslate_Event.Add(this, &UpTechnoPanel::AppointTranslate);
  }
}

// Runs on each show and refreshes what can change while the panel is hidden: the points, which
// rows are open and which prices are covered. Setting up all the rows is left to Start and
// LoadGame.
void UpTechnoPanel::OnEnable() {
  ComputerLineProgress* comp = Model();
  if (!comp || !TakeUpgrades()) return;
  // For these rows the level is one less than the number of purchases, so -1 means nothing bought.
  // A lower one, such as -2, would give -1 purchases in StateOf.
  if (uprg->cardGenerationSpeed_UpTecno_Lv < -1) uprg->cardGenerationSpeed_UpTecno_Lv = -1;
  if (uprg->drawingCost_UpTecno_Lv < -1) uprg->drawingCost_UpTecno_Lv = -1;
  if (goldTtrazistorPanel) goldTtrazistorPanel->SetActive(comp->allCompleted > 0);
  ShowPoints();
  const DataBaseResearh* research = Research();
  const bool collider = research && research->colliderResearchOpen;
  const bool generator = research && research->cardGeneratorOpen;
  Show(trapVolume, collider);
  Show(chargeParticle, collider);
  // Depends on the key being present, not on its value.
  Show(knowledge, Engine::PlayerPrefs::HasKey("SciensFirstOpen"));
  Show(cardGenerationSpeed, generator);
  Show(drawingCost, generator);
  // The charges change with every auto merge, so the row is brought up to date on each show.
  SetUpRow(autoMergeRow);
  CheckAllBttn();
}

// Takes the address once; later calls only report that it is there. False means there was no model
// to take it from.
bool UpTechnoPanel::TakeUpgrades() {
  if (!uprg) {
    ComputerLineProgress* comp = Model();
    if (comp) uprg = &comp->upPrgs;
  }
  return uprg != nullptr;
}

// Takes the address again unconditionally, unlike TakeUpgrades, then sets up every row, because
// levels, prices and effects may all differ after a load.
void UpTechnoPanel::LoadGame() {
  ComputerLineProgress* comp = Model();
  if (!comp) return;
  uprg = &comp->upPrgs;
  AppointAllBlocks();
}

void UpTechnoPanel::AppointTranslate() { PanelText::Write(topText_TrTxt, &TranslateData::tecnoPoints); }

// ---- rows ------------------------------------------------------------------------------------

BlockTechnoUp* UpTechnoPanel::RowOf(int32_t num) const {
  // The result can be null for a known number too, when no row object is assigned, so callers test
  // it.
  switch (num) {
    case energyRow: return energy;
    case knowledgeRow: return knowledge;
    case neitrinoRow: return neitrino;
    case autoMergeRow: return autoMerge;
    case antimaterRow: return antimater;
    case trapVolumeRow: return trapVolume;
    case chargeParticleRow: return chargeParticle;
    case cardGenerationSpeedRow: return cardGenerationSpeed;
    case drawingCostRow: return drawingCost;
    default: return nullptr;
  }
}

// The one place that maps an upgrade's fields to what its row shows. On false, s is left as it
// was; on true its table is set, which is why callers dereference it without a test. A new upgrade
// needs a case here and in RowOf, and a number below rowCount, or the loops pass it over.
bool UpTechnoPanel::StateOf(int32_t num, RowState& s) const {
  if (!uprg) return false;
  const UpTechnoProgress& u = *uprg;
  using K = BlockTechnoUp::Kind;
  switch (num) {
    case energyRow:
      // Level + 1 is the number of purchases: level -1 gives 0 and level 2 gives 3. The auto-merge
      // row is the exception.
      s = {u.energy_UpTecno_Lv + 1, u.energy_UpTecno_MaxLv, u.energy_UpTecno, u.energy_UpTecno_Cost,
           &u.energy_UpTecno_Icn, K::multiply};
      return true;
    case knowledgeRow:
      // A factor of 1.25 is shown as 25, from (1.25 - 1) × 100.
      s = {u.knowledge_UpTecno_Lv + 1, u.knowledge_UpTecno_MaxLv, PercentOf(u.knowledge_UpTecno),
           u.knowledge_UpTecno_Cost, &u.knowledge_UpTecno_Icn, K::percent};
      return true;
    case neitrinoRow:
      s = {u.neitrino_UpTecno_Lv + 1, u.neitrino_UpTecno_MaxLv, PercentOf(u.neitrino_UpTecno),
           u.neitrino_UpTecno_Cost, &u.neitrino_UpTecno_Icn, K::percent};
      return true;
    case autoMergeRow: {
      // The level counts purchases, and every entry of the table can be bought; the row shows
      // the charges held.
      const LnObj* hub = LnObj::sin;
      // Without the main object the row shows 0 charges, and Up_AutoMerge refuses to sell.
      const int charges = hub && hub->mnPr ? hub->mnPr->autoMerging : 0;
      // No + 1 here, and the cap is the table's length: with 5 entries, level 5 leaves nothing to
      // buy.
      s = {u.autoMerge_UpTechno_Lv, static_cast<int32_t>(u.autoMerge_UpTechno_Icn.size()),
           static_cast<double>(charges), u.autoMerge_UpTechno_Cost, &u.autoMerge_UpTechno_Icn, K::plus};
      return true;
    }
    case antimaterRow:
      s = {u.antimater_UpTecno_Lv + 1, u.antimater_UpTecno_MaxLv, static_cast<double>(u.antimater_UpTecno),
           u.antimater_UpTecno_Cost, &u.antimater_UpTecno_Icn, K::plus};
      return true;
    case trapVolumeRow:
      s = {u.trapCollider_UpTecno_Lv + 1, u.trapCollider_UpTecno_MaxLv, u.trapCollider_UpTecno,
           u.trapCollider_UpTecno_Cost, &u.trapCollider_UpTecno_Icn, K::multiply};
      return true;
    case chargeParticleRow:
      s = {u.chargeCollider_UpTecno_Lv + 1, u.chargeCollider_UpTecno_MaxLv, PercentOf(u.chargeCollider_UpTecno),
           u.chargeCollider_UpTecno_Cost, &u.chargeCollider_UpTecno_Icn, K::percent};
      return true;
    case cardGenerationSpeedRow:
      s = {u.cardGenerationSpeed_UpTecno_Lv + 1, u.cardGenerationSpeed_UpTecno_MaxLv,
           PercentOf(u.cardGenerationSpeed_UpTecno), u.cardGenerationSpeed_UpTecno_Cost,
           &u.cardGenerationSpeed_UpTecno_Inc, K::percent};
      return true;
    case drawingCostRow:
      // The effect is computed like that of the multiply rows, with CalcBonusResult_X in
      // Up_DrawingCost; only the writing differs.
      s = {u.drawingCost_UpTecno_Lv + 1, u.drawingCost_UpTecno_MaxLv, u.drawingCost_UpTecno,
           u.drawingCost_UpTecno_Cost, &u.drawingCost_UpTecno_Inc, K::divide};
      return true;
    default: return false;
  }
}

void UpTechnoPanel::SetUpRow(int32_t num) {
  BlockTechnoUp* row = RowOf(num);
  RowState s;
  if (row && StateOf(num, s)) row->Start_AppointDatas(num, s.purchases, s.cap, s.value, s.cost, *s.table, s.kind);
}

void UpTechnoPanel::AppointAllBlocks() {
  if (!TakeUpgrades()) return;
  // Relies on the row numbers running from 0 without gaps, with rowCount as the last enumerator.
  for (int32_t num = 0; num < rowCount; ++num) SetUpRow(num);
}

void UpTechnoPanel::CheckAllBttn() {
  for (int32_t num = 0; num < rowCount; ++num) {
    BlockTechnoUp* row = RowOf(num);
    RowState s;
    if (row && StateOf(num, s)) row->CheckBttn(s.purchases);
  }
}

void UpTechnoPanel::ShowPoints() {
  if (const ComputerLineProgress* comp = Model()) TXTForm::FormStr(tp_ValTxt, static_cast<double>(comp->MainTechoPoints));
}

// ---- purchases -------------------------------------------------------------------------------

bool UpTechnoPanel::Pay(int32_t num) {
  LnObj* hub = LnObj::sin;
  ComputerLineProgress* comp = Model();
  RowState s;
  // Tests what the purchases later use without a test of their own: the hub, its infoTxt and uprg.
  // A purchase may therefore go on only after true, and on false nothing has been spent.
  if (!hub || !comp || !hub->infoTxt || !TakeUpgrades() || !StateOf(num, s)) return false;
  // Holding exactly the price is enough: at a price of 50, 50 points buy and 49 do not.
  if (comp->MainTechoPoints < s.cost) return false;
  // The button is off at the cap; a purchase that reaches here anyway must not go past it.
  if (s.purchases >= s.cap) return false;
  // The price goes in as a negative amount: a cost of 50 adds -50.
  hub->TechnoPoints_Inc(-s.cost);
  ShowPoints();
  return true;
}

// Must come after the level and the effect have changed. StateOf is read anew here, so the row
// shows the new purchase count, effect and next entry.
void UpTechnoPanel::Bought(int32_t num) {
  BlockTechnoUp* row = RowOf(num);
  RowState s;
  if (row && StateOf(num, s)) {
    row->LvlUps(s.kind, s.purchases, s.value, *s.table);
    row->OpenAnimObject();
  }
  // The points are shared by all rows, so one purchase can put any other price out of reach.
  CheckAllBttn();
}

// The pattern of the purchases: pay, raise the level, store the new effect, recalculate what
// depends on it, redraw the row. Saving comes after the level is raised, so that the purchase is
// in what is saved.
void UpTechnoPanel::UP_EnergyBonus() {
  if (!Pay(energyRow)) return;
  UpTechnoProgress& u = *uprg;
  ++u.energy_UpTecno_Lv;
  u.SaveProgress();
  u.energy_UpTecno = UpTechnoProgress::CalcBonusResult_X(u.energy_UpTecno_Icn, u.energy_UpTecno_Lv);
  // Comes after the new effect is stored, so the atoms' profit is not worked out from the old one.
  if (LnObj::sin->allSlots) Calc::AppointNewProfit_Atoms(LnObj::sin->allSlots->atoms);
  Bought(energyRow);
  FieldSound::Play("upparams");
}

void UpTechnoPanel::UP_KnowBonus() {
  if (!Pay(knowledgeRow)) return;
  UpTechnoProgress& u = *uprg;
  ++u.knowledge_UpTecno_Lv;
  u.SaveProgress();
  u.knowledge_UpTecno = UpTechnoProgress::CalcBonusResult_Percent(u.knowledge_UpTecno_Icn, u.knowledge_UpTecno_Lv);
  // The lab is handed the raised level, not the factor. Without a lab the purchase still counts.
  if (AllScienist* lab = LnObj::sin->allScienist) {
    lab->KnowSpeedTechnoUPScient(u.knowledge_UpTecno_Lv);
    lab->LegendarySceintist();
  }
  Bought(knowledgeRow);
  FieldSound::Play("upparams");
}

void UpTechnoPanel::UP_NeitrinoBonus() {
  if (!Pay(neitrinoRow)) return;
  UpTechnoProgress& u = *uprg;
  ++u.neitrino_UpTecno_Lv;
  u.SaveProgress();
  u.neitrino_UpTecno = UpTechnoProgress::CalcBonusResult_Percent(u.neitrino_UpTecno_Icn, u.neitrino_UpTecno_Lv);
  LnObj* hub = LnObj::sin;
  // Skipped unless both objects are there; the level and the effect have already been raised.
  if (hub->mnPr && hub->cardBonus) hub->TotatNeitrino_MultiplierBonus();
  Bought(neitrinoRow);
  FieldSound::Play("upparams");
}

void UpTechnoPanel::Up_AutoMerge() {
  LnObj* hub = LnObj::sin;
  // mnPr is tested before Pay, so no points are taken when there is nowhere to add the charges.
  if (!hub || !hub->mnPr || !Pay(autoMergeRow)) return;
  UpTechnoProgress& u = *uprg;
  MnPr& mn = *hub->mnPr;
  // Reads the entry before the level goes up: with two purchases made, the entry at index 2 is
  // added. The charges are a stock that merges use up, so the entry is added to what is held
  // instead of being recomputed from the level.
  mn.autoMerging += static_cast<int>(UpTechnoProgress::AutoMergeEntry(u.autoMerge_UpTechno_Icn, u.autoMerge_UpTechno_Lv));
  ++u.autoMerge_UpTechno_Lv;
  TXTForm::FormStr(hub->infoTxt->autoMergingTxt, static_cast<double>(mn.autoMerging));
  u.SaveProgress();
  Bought(autoMergeRow);
  FieldSound::Play("upparams");
}

void UpTechnoPanel::Up_AntimaterForMerge() {
  if (!Pay(antimaterRow)) return;
  UpTechnoProgress& u = *uprg;
  ++u.antimater_UpTecno_Lv;
  u.antimater_UpTecno = UpTechnoProgress::CalcBonusResult_Sum(u.antimater_UpTecno_Icn, u.antimater_UpTecno_Lv);
  u.SaveProgress();
  Bought(antimaterRow);
  LnObj* hub = LnObj::sin;
  // Needs the new antimatter sum in place, hence its position after the calculation.
  if (hub->mnPr && hub->cardBonus) hub->AntimaterForMergeQua();
  FieldSound::Play("upparams");
}

void UpTechnoPanel::Up_TrapVolumeCollider() {
  if (!Pay(trapVolumeRow)) return;
  UpTechnoProgress& u = *uprg;
  ++u.trapCollider_UpTecno_Lv;
  u.trapCollider_UpTecno = UpTechnoProgress::CalcBonusResult_X(u.trapCollider_UpTecno_Icn, u.trapCollider_UpTecno_Lv);
  if (AllTraps* traps = LnObj::sin->allTraps) traps->Up_VolumeAllTraps();
  u.SaveProgress();
  Bought(trapVolumeRow);
  FieldSound::Play("upparams");
}

void UpTechnoPanel::Up_ChargeParticlesCollider() {
  if (!Pay(chargeParticleRow)) return;
  UpTechnoProgress& u = *uprg;
  ++u.chargeCollider_UpTecno_Lv;
  u.chargeCollider_UpTecno =
      UpTechnoProgress::CalcBonusResult_Percent(u.chargeCollider_UpTecno_Icn, u.chargeCollider_UpTecno_Lv);
  // infoTxt has no test here because Pay already made it.
  ParticleMan::CaclOneParticleCharge(LnObj::sin->infoTxt->oneParticleCharge_ValTxt);
  u.SaveProgress();
  Bought(chargeParticleRow);
  FieldSound::Play("upparams");
}

void UpTechnoPanel::Up_GenerationSpeed() {
  if (!Pay(cardGenerationSpeedRow)) return;
  UpTechnoProgress& u = *uprg;
  ++u.cardGenerationSpeed_UpTecno_Lv;
  u.cardGenerationSpeed_UpTecno =
      UpTechnoProgress::CalcBonusResult_Percent(u.cardGenerationSpeed_UpTecno_Inc, u.cardGenerationSpeed_UpTecno_Lv);
  // Called once the new speed factor is stored; without a generator screen only this refresh is
  // dropped.
  if (GeneratorCardPanel* screen = GeneratorScreen()) screen->CheckTimerBeforeUPSpeed();
  u.SaveProgress();
  Bought(cardGenerationSpeedRow);
  FieldSound::Play("upparams");
}

void UpTechnoPanel::Up_DrawingCost() {
  if (!Pay(drawingCostRow)) return;
  UpTechnoProgress& u = *uprg;
  ++u.drawingCost_UpTecno_Lv;
  u.drawingCost_UpTecno = UpTechnoProgress::CalcBonusResult_X(u.drawingCost_UpTecno_Inc, u.drawingCost_UpTecno_Lv);
  GeneratorCardPanel* screen = GeneratorScreen();
  // Rewrites the drawing price from the factor just stored; before that line it would still show
  // the old price.
  if (screen && screen->byDrawForKnow) screen->byDrawForKnow->CalcCost_AppointText();
  u.SaveProgress();
  Bought(drawingCostRow);
  FieldSound::Play("upparams");
}
