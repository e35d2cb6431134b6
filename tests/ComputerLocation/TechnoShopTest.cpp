// The techno-upgrade shop on the main scene: what each purchase costs and refuses, what it
// changes where the upgrade is read, the rows' texts, and what a save keeps of it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Atoms/AllSlots.h"
#include "Atoms/Atom.h"
#include "Card_Generator/ByDrawForKnow.h"
#include "Card_Generator/CardProgress.h"
#include "Card_Generator/GenerationPogressPanel.h"
#include "Card_Generator/GeneratorCardPanel.h"
#include "Collider/AllTraps.h"
#include "Collider/ParticleMan.h"
#include "Collider/Trap.h"
#include "ComputerLocation/Ups/BlockTechnoUp.h"
#include "ComputerLocation/Ups/UpTechnoPanel.h"
#include "DataCentreScene.h"
#include "Engine/UI/Button.h"
#include "Language/Language.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/Loader.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Math-Text-UI/LargeNum.h"
#include "Sciens/AllScienist.h"
#include "Sciens/Scientist.h"

namespace {

using DataCentreTest::GameScene;
using DataCentreTest::Store;
using Engine::PlayerPrefs;
using Buy = void (UpTechnoPanel::*)();

// A data centre in play with the collider, the lab and the generator open; levels as given.
SaveMain Record(const std::function<void(SaveMain&)>& edit = {}) {
  // Points and the two levels are set here whatever the base record holds, and the edit runs last
  // so that a test can override them. Levels count from -1, where nothing is bought and 0 is the
  // first purchase, except auto-merge, whose level is the number of purchases and so starts at 0.
  SaveMain r = DataCentreTest::DataCentreRecord();
  r.MainTechoPoints = 0;
  r.energy_UpTecno_Lv = -1;
  r.autoMerge_UpTechno_Lv = 0;
  if (edit) edit(r);
  return r;
}

// The main scene started on a record, with the shop open.
struct Shop {
  // The scene has to exist before the shop can be looked up, so the panel pointer stays null until
  // the constructor body fills it. It belongs to the scene and is valid as long as g is.
  GameScene g;
  UpTechnoPanel* shop = nullptr;

  // Started on the record given, or on the game saved last.
  explicit Shop(const SaveMain* r) : g(Started(r)) {
    // Set before Open(), because showing the panel is what decides which rows appear. With these
    // three in place the collider, generator and lab rows are all there, and tests that want them
    // hidden must close the shop, change the flags and open it again.
    DataBaseResearh::instance->colliderResearchOpen = true;
    DataBaseResearh::instance->cardGeneratorOpen = true;
    PlayerPrefs::SetFlag("SciensFirstOpen");
    shop = g.comp().upPrgsInfoPanel;
    Open();
  }
  explicit Shop(const SaveMain& r) : Shop(&r) {}
  // Called while g's constructor argument is being evaluated, so the record is in the store before
  // the scene is built and loads it. The function returned is empty; the work is the Store call.
  // With a null record the store is left alone, and the scene starts from whatever was saved last.
  static std::function<void(MainScene&)> Started(const SaveMain* r) {
    if (r) Store(*r);
    return {};
  }
  void Open() {
    g.hub().openClosePanels->OpenTechnoPointUpgradePanel();
    g.Step(0.02);
  }
  ComputerLineProgress& comp() const { return g.comp(); }
  UpTechnoProgress& up() const { return g.comp().upPrgs; }
  BlockTechnoUp& row(int n) const { return *shop->RowOf(n); }
  // Writes the points straight into the game state, which by itself does not touch the buttons, so
  // CheckAllBttn has to follow for them to match the new amount.
  void Points(int n) {
    comp().MainTechoPoints = n;
    shop->CheckAllBttn();
  }
};

// One shop row as the tests drive it: the row number, the panel method that buys it, its price,
// and how to read the purchases made. Price and cap are written out here rather than read from the
// rows, so a changed balance value shows up as a failure.
struct RowCase {
  int row;
  Buy buy;
  int price;
  // Purchases made, as the row counts them.
  std::function<int(const UpTechnoProgress&)> purchases;
  // Counted in purchases, not as a level: a cap of 59 for energy means the level stops at 58.
  int cap;
};

// The entries must stay in the order of the row constants, since TheRowsWriteTheirEffectByKind
// uses a row number as an index into this list. The lambdas add 1 to levels that start at -1;
// auto-merge's level is already a count and is returned as it is.
std::vector<RowCase> Rows() {
  using P = UpTechnoPanel;
  using U = UpTechnoProgress;
  return {
      {P::energyRow, &P::UP_EnergyBonus, 3, [](const U& u) { return u.energy_UpTecno_Lv + 1; }, 59},
      {P::knowledgeRow, &P::UP_KnowBonus, 5, [](const U& u) { return u.knowledge_UpTecno_Lv + 1; }, 44},
      {P::neitrinoRow, &P::UP_NeitrinoBonus, 4, [](const U& u) { return u.neitrino_UpTecno_Lv + 1; }, 59},
      {P::autoMergeRow, &P::Up_AutoMerge, 1, [](const U& u) { return u.autoMerge_UpTechno_Lv; }, 26},
      {P::antimaterRow, &P::Up_AntimaterForMerge, 7, [](const U& u) { return u.antimater_UpTecno_Lv + 1; }, 29},
      {P::trapVolumeRow, &P::Up_TrapVolumeCollider, 2, [](const U& u) { return u.trapCollider_UpTecno_Lv + 1; },
       29},
      {P::chargeParticleRow, &P::Up_ChargeParticlesCollider, 3,
       [](const U& u) { return u.chargeCollider_UpTecno_Lv + 1; }, 99},
      {P::cardGenerationSpeedRow, &P::Up_GenerationSpeed, 4,
       [](const U& u) { return u.cardGenerationSpeed_UpTecno_Lv + 1; }, 38},
      {P::drawingCostRow, &P::Up_DrawingCost, 4, [](const U& u) { return u.drawingCost_UpTecno_Lv + 1; }, 49},
  };
}

// Every upgrade bought out: each row's purchases at its cap.
SaveMain AtTheCaps() {
  // The level at the cap is one below the number of purchases, so energy's 58 stands for 59
  // bought. Auto-merge again differs: its 26 is the count itself.
  return Record([](SaveMain& r) {
    r.energy_UpTecno_Lv = 58;
    r.knowledge_UpTecno_Lv = 43;
    r.neitrino_UpTecno_Lv = 58;
    r.autoMerge_UpTechno_Lv = 26;
    r.antimater_UpTecno_Lv = 28;
    r.trapCollider_UpTecno_Lv = 28;
    r.chargeCollider_UpTecno_Lv = 98;
    r.cardGenerationSpeed_UpTecno_Lv = 37;
    r.drawingCost_UpTecno_Lv = 48;
  });
}

class TechnoShop : public ::testing::Test {
 protected:
  // The preferences and the language are shared by the whole test program, and one test below
  // leaves the language at 0, so both are set anew before each test.
  void SetUp() override {
    PlayerPrefs::UseMemoryStore();
    Language::langv = TranslateData::english;
  }
};

TEST_F(TechnoShop, EachPurchaseTakesItsPriceOnlyWhenCoveredAndBelowTheCap) {
  // One shop serves all rows. That works because each pass sets its own points and ends with them
  // spent, so nothing carries over from one row to the next.
  Shop s(Record());
  for (const RowCase& c : Rows()) {
    SCOPED_TRACE(c.row);
    BlockTechnoUp& row = s.row(c.row);
    EXPECT_EQ(row.maxLvl, c.cap);
    EXPECT_EQ(row.costNow, c.price);
    EXPECT_EQ(row.cost_ValTxt->text, std::to_string(c.price));
    EXPECT_EQ(row.lvl_lvlMax_ValTxt->text, "0/" + std::to_string(c.cap));

    // One point short: nothing is taken and the button is off.
    s.Points(c.price - 1);
    // The button and the purchase method are checked apart: the method is called directly, past
    // the disabled button, and has to refuse by itself when the points fall short.
    EXPECT_FALSE(row.upgrBttn->interactable);
    (s.shop->*c.buy)();
    EXPECT_EQ(c.purchases(s.up()), 0);
    EXPECT_EQ(s.comp().MainTechoPoints, c.price - 1);

    // Exactly the price: bought, nothing left, and the button off again.
    s.Points(c.price);
    EXPECT_TRUE(row.upgrBttn->interactable);
    (s.shop->*c.buy)();
    EXPECT_EQ(c.purchases(s.up()), 1);
    EXPECT_EQ(s.comp().MainTechoPoints, 0);
    EXPECT_EQ(s.shop->tp_ValTxt->text, "0");
    EXPECT_FALSE(row.upgrBttn->interactable);
    EXPECT_EQ(row.lvl_lvlMax_ValTxt->text, "1/" + std::to_string(c.cap));
    EXPECT_TRUE(row.animationGo->activeSelf());
  }
  // The levels went into the save record.
  const SaveMain& r = s.g.record();
  // Both rows were bought once, yet energy reads 0 and auto-merge 1, because the first moved up
  // from -1 and the second from 0.
  EXPECT_EQ(r.energy_UpTecno_Lv, 0);
  EXPECT_EQ(r.autoMerge_UpTechno_Lv, 1);
  EXPECT_EQ(r.drawingCost_UpTecno_Lv, 0);

  // The purchase effect goes again after half a second.
  s.g.Step(0.3);
  // The loop steps no scene time itself, so energy's effect still shows after 0.3 s although it
  // was bought first. The second step brings the total to 0.6 s, past the half second.
  EXPECT_TRUE(s.row(UpTechnoPanel::energyRow).animationGo->activeSelf());
  s.g.Step(0.3);
  EXPECT_FALSE(s.row(UpTechnoPanel::energyRow).animationGo->activeSelf());
}

TEST_F(TechnoShop, AtTheCapNothingIsSoldWhateverThePointsHeld) {
  Shop s(AtTheCaps());
  for (const RowCase& c : Rows()) {
    SCOPED_TRACE(c.row);
    BlockTechnoUp& row = s.row(c.row);
    // Far more than any price, so a disabled button or a refused purchase can come only from the
    // cap.
    s.Points(1000);
    EXPECT_FALSE(row.upgrBttn->interactable);
    EXPECT_EQ(row.lvl_lvlMax_ValTxt->text, std::to_string(c.cap) + "/" + std::to_string(c.cap));
    EXPECT_EQ(row.incForLvl_ValTxt->text, "Max");
    (s.shop->*c.buy)();
    EXPECT_EQ(c.purchases(s.up()), c.cap);
    EXPECT_EQ(s.comp().MainTechoPoints, 1000);
  }
  // The auto-merge charges stay as they were.
  EXPECT_EQ(s.g.hub().mnPr->autoMerging, s.g.record().autoMerging);
}

TEST_F(TechnoShop, EachPurchaseReachesWhereItsUpgradeIsRead) {
  Shop s(Record([](SaveMain& r) {
    // Generation speed already once bought (x1.5), so the next purchase rescales by 1.5 / 2.05.
    r.cardGenerationSpeed_UpTecno_Lv = 0;
  }));
  // The effects are read from the objects that use them, not from the shop. Most checks compare
  // with a value taken just before the purchase, so they hold whatever the starting figures are.
  LnObj& hub = s.g.hub();
  MnPr& mn = *hub.mnPr;
  s.Points(1000);

  // Energy: every atom's profit three times as high.
  Atom& atom = *hub.allSlots->atoms[3];
  atom.AtomData(10);
  // Profit is kept in LargeNum's own form and has to be parsed to a double, hence the comparison
  // of the ratio within a tolerance.
  const double before = LargeNum::ParseToDouble(atom.profit);
  s.shop->UP_EnergyBonus();
  EXPECT_NEAR(LargeNum::ParseToDouble(atom.profit) / before, 3.0, 1e-5);

  // Knowledge: a hired scientist's knowledge by 1.25, then by 1.55 / 1.25.
  AllScienist& lab = *hub.allScienist;
  lab.scientists[0]->HireScientist(0, 0, 1.0f);
  ++lab.allOpenScientist;
  const float know = lab.scientists[0]->knowlgeProfit;
  s.shop->UP_KnowBonus();
  EXPECT_FLOAT_EQ(lab.scientists[0]->knowlgeProfit, know * 1.25f);
  EXPECT_FLOAT_EQ(mn.knowledgeSpeed, lab.scientists[0]->knowlgeProfit);
  // The scientist already carries the first bonus, so the second purchase must multiply by new
  // over old. The bonus goes from 1.25 to 1.55, a factor of 1.24; multiplying by the full 1.55
  // would count the first 25 % twice.
  s.shop->UP_KnowBonus();
  EXPECT_FLOAT_EQ(lab.scientists[0]->knowlgeProfit, know * 1.25f * 1.55f / 1.25f);

  // Neutrinos: the total multiplier by 1.3.
  const float neutrinos = mn.totalNeitrinoBonus;
  s.shop->UP_NeitrinoBonus();
  EXPECT_FLOAT_EQ(mn.totalNeitrinoBonus, neutrinos * 1.3f);

  // Antimatter: 5 more per merge.
  const float perMerge = mn.antimatterForMerge;
  s.shop->Up_AntimaterForMerge();
  EXPECT_FLOAT_EQ(mn.antimatterForMerge, perMerge + 5.0f);

  // Auto merge: 300 charges, then 320, shown on the HUD.
  const int charges = mn.autoMerging;
  s.shop->Up_AutoMerge();
  s.shop->Up_AutoMerge();
  EXPECT_EQ(mn.autoMerging, charges + 620);
  EXPECT_EQ(hub.infoTxt->autoMergingTxt->text, std::to_string(charges + 620));

  // Trap volume: doubled, and a full trap takes hits again.
  Trap& trap = *hub.allTraps->all_traps[AllTraps::openTrapOfNewGame];
  trap.CalckVolumeAndONeAtomIncrese();
  // Read after the recalculation above, so that it is the volume for the present upgrade level and
  // the doubling is measured from there.
  const double volume = trap.volumeTrap;
  trap.filledVolume = true;
  s.shop->Up_TrapVolumeCollider();
  EXPECT_EQ(trap.volumeTrap, volume * 2);
  EXPECT_FALSE(trap.filledVolume);

  // Particle charge: doubled.
  ParticleMan::CaclOneParticleCharge(nullptr);
  // The figure is static and outlives a scene, so it is recalculated above before being taken as
  // the base.
  const double charge = ParticleMan::oneAtomIncrease;
  s.shop->Up_ChargeParticlesCollider();
  EXPECT_DOUBLE_EQ(ParticleMan::oneAtomIncrease, charge * 2);

  // Generation speed: 1000 s left at x1.5 become 1000 × 1.5 / 2.05.
  GenerationPogressPanel::time_generation = 1000;
  s.shop->Up_GenerationSpeed();
  // 1000 × 1.5 / 2.05 is about 731.7, and the fraction is dropped, not rounded.
  EXPECT_EQ(GenerationPogressPanel::time_generation, 731);

  // Drawing cost: the knowledge price of drawings halves.
  ByDrawForKnow& draw = *hub.cardProgress->generatorPanel->byDrawForKnow;
  draw.CalcCost_AppointText();
  const double price = draw.costNow;
  s.shop->Up_DrawingCost();
  EXPECT_DOUBLE_EQ(draw.costNow, price / 2);

  // Knowledge and auto-merge were bought twice and the other seven rows once, 39 points in all,
  // which leaves 961. A purchase that was refused or charged twice would show here.
  EXPECT_EQ(s.comp().MainTechoPoints, 1000 - 3 - 5 - 5 - 4 - 7 - 1 - 1 - 2 - 3 - 4 - 4);
}

TEST_F(TechnoShop, TheRowsWriteTheirEffectByKind) {
  struct Case {
    int row;
    int times;  // purchases made first
    std::string value, next, level;
  };
  // The kinds add up differently. Energy multiplies its entries, 3 × 4 = 12 after two purchases;
  // knowledge adds percentages, 25 + 30 = 55; antimatter adds plain amounts, 3 × 5 = 15; drawing
  // cost multiplies divisors, 2 × 2 × 2 = 8. The next column shows the coming entry alone, not the
  // total after it.
  const Case cases[] = {
      {UpTechnoPanel::energyRow, 0, "x 1.0", "x 3", "0/59"},
      {UpTechnoPanel::energyRow, 1, "x 3.0", "x 4", "1/59"},
      {UpTechnoPanel::energyRow, 2, "x 12.0", "x 5", "2/59"},
      {UpTechnoPanel::knowledgeRow, 0, "+ 0 %", "+ 25 %", "0/44"},
      {UpTechnoPanel::knowledgeRow, 2, "+ 55 %", "+ 35 %", "2/44"},
      {UpTechnoPanel::antimaterRow, 0, "0", "+ 5", "0/29"},
      {UpTechnoPanel::antimaterRow, 3, "15", "+ 5", "3/29"},
      {UpTechnoPanel::trapVolumeRow, 1, "x 2.0", "x 2", "1/29"},
      {UpTechnoPanel::drawingCostRow, 0, "/ 1.0", "/ 2", "0/49"},
      {UpTechnoPanel::drawingCostRow, 3, "/ 8.0", "/ 2", "3/49"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.row) + " after " + std::to_string(c.times));
    Shop s(Record());
    // Covers the dearest case, three antimatter purchases at 7 points, so none of the purchases
    // below is refused for lack of points.
    s.Points(100);
    const RowCase rc = Rows()[static_cast<size_t>(c.row)];
    for (int i = 0; i < c.times; ++i) (s.shop->*rc.buy)();
    const BlockTechnoUp& row = s.row(c.row);
    EXPECT_EQ(row.valueNow_ValTxt->text, c.value);
    EXPECT_EQ(row.incForLvl_ValTxt->text, c.next);
    EXPECT_EQ(row.lvl_lvlMax_ValTxt->text, c.level);
  }
}

TEST_F(TechnoShop, TheAutoMergeRowShowsTheChargesAndTheNextGrant) {
  Shop s(Record([](SaveMain& r) { r.autoMerging = 40; }));
  const BlockTechnoUp& row = s.row(UpTechnoPanel::autoMergeRow);
  // Unlike the other rows, this one shows the charges held, which play can spend, and not a bonus
  // worked out from the level.
  EXPECT_EQ(row.valueNow_ValTxt->text, "40");
  EXPECT_EQ(row.incForLvl_ValTxt->text, "+ 300");
  // Enough for all 26 purchases at 1 point with 4 left over, so when the button goes off at the
  // end the cap is the reason, not the price.
  s.Points(30);
  for (int i = 0; i < 25; ++i) s.shop->Up_AutoMerge();
  // 300 + 320 + … + 780, and the last entry still to buy.
  EXPECT_EQ(s.g.hub().mnPr->autoMerging, 40 + 25 * (300 + 780) / 2);
  EXPECT_EQ(row.incForLvl_ValTxt->text, "+ 800");
  EXPECT_TRUE(row.upgrBttn->interactable);
  s.shop->Up_AutoMerge();
  EXPECT_EQ(s.g.hub().mnPr->autoMerging, 40 + 25 * (300 + 780) / 2 + 800);
  EXPECT_EQ(row.incForLvl_ValTxt->text, "Max");
  EXPECT_FALSE(row.upgrBttn->interactable);
  // Charges spent while the shop is closed show when it opens again.
  s.g.hub().openClosePanels->CloseTechnoPointUpgradePanel();
  // Changed directly with the shop closed, so the row can show 7 only if opening the panel
  // rewrites it.
  s.g.hub().mnPr->autoMerging = 7;
  s.Open();
  EXPECT_EQ(row.valueNow_ValTxt->text, "7");
}

TEST_F(TechnoShop, ShowingThePanelPicksTheRowsOfTheOpenLocations) {
  struct Case {
    bool collider, generator, lab;
    int restarts;
  };
  for (const Case& c : {Case{false, false, false, 0}, Case{true, false, true, 1}, Case{false, true, false, 2}}) {
    SCOPED_TRACE(std::to_string(c.restarts));
    // Cleared on every pass, so that preferences written for one case cannot open a location in
    // the next.
    PlayerPrefs::UseMemoryStore();
    Shop s(Record([&](SaveMain& r) {
      r.allCompleted = c.restarts;
      r.MainTechoPoints = 12;
    }));
    // The constructor has opened the shop with all locations available. The rows are picked when
    // the panel is shown, so it is closed here, the flags are changed, and Open() makes the choice
    // again.
    s.g.hub().openClosePanels->CloseTechnoPointUpgradePanel();
    DataBaseResearh::instance->colliderResearchOpen = c.collider;
    DataBaseResearh::instance->cardGeneratorOpen = c.generator;
    if (!c.lab) PlayerPrefs::DeleteKey("SciensFirstOpen");
    // Levels below -1 mean nothing, and opening the panel has to bring them back to -1, the state
    // of no purchase, whether or not the generator is open.
    s.up().cardGenerationSpeed_UpTecno_Lv = -5;
    s.up().drawingCost_UpTecno_Lv = -3;
    s.Open();
    EXPECT_EQ(s.row(UpTechnoPanel::trapVolumeRow).gameObject()->activeSelf(), c.collider);
    EXPECT_EQ(s.row(UpTechnoPanel::chargeParticleRow).gameObject()->activeSelf(), c.collider);
    EXPECT_EQ(s.row(UpTechnoPanel::knowledgeRow).gameObject()->activeSelf(), c.lab);
    EXPECT_EQ(s.row(UpTechnoPanel::cardGenerationSpeedRow).gameObject()->activeSelf(), c.generator);
    EXPECT_EQ(s.row(UpTechnoPanel::drawingCostRow).gameObject()->activeSelf(), c.generator);
    for (int n : {UpTechnoPanel::energyRow, UpTechnoPanel::neitrinoRow, UpTechnoPanel::autoMergeRow,
                  UpTechnoPanel::antimaterRow})
      EXPECT_TRUE(s.row(n).gameObject()->activeSelf()) << n;
    EXPECT_EQ(s.shop->goldTtrazistorPanel->activeSelf(), c.restarts > 0);
    EXPECT_EQ(s.shop->tp_ValTxt->text, "12");
    EXPECT_EQ(s.up().cardGenerationSpeed_UpTecno_Lv, -1);
    EXPECT_EQ(s.up().drawingCost_UpTecno_Lv, -1);
  }
}

TEST_F(TechnoShop, ALanguageChangeRewritesTheTitleAndEveryRow) {
  Shop s(Record());
  EXPECT_EQ(s.shop->topText_TrTxt->text, "Techno-upgrades");
  EXPECT_EQ(s.row(UpTechnoPanel::energyRow).upgradeName_TrTxt->text, "Supercritical carbon dioxide");
  EXPECT_EQ(s.row(UpTechnoPanel::drawingCostRow).descpipt_TrTxt->text, "Discount when buying UM5 for Knowledge");
  EXPECT_EQ(s.row(UpTechnoPanel::autoMergeRow).upgradeName_TrTxt->text, "Merger automation");

  Language::langv = 0;
  EventMaster::changeTranslate_Event.Raise();
  const TranslateData& td = *s.g.hub().td;
  EXPECT_EQ(s.shop->topText_TrTxt->text, td.tecnoPoints[0]);
  for (int n = 0; n < UpTechnoPanel::rowCount; ++n) {
    EXPECT_EQ(s.row(n).upgradeName_TrTxt->text, td.nameUpgTechnoPoints[static_cast<size_t>(n)][0]) << n;
    EXPECT_EQ(s.row(n).descpipt_TrTxt->text, td.descriptUpgTechnoPoints[static_cast<size_t>(n)][0]) << n;
  }
  // Guards the comparison above: if entry 0 held the English title, a panel that ignored the
  // language change would still pass.
  EXPECT_NE(s.shop->topText_TrTxt->text, "Techno-upgrades");
}

TEST_F(TechnoShop, APurchaseSurvivesASaveAndAReload) {
  {
    // The inner scope destroys the first scene before the second is built, so the second can know
    // the purchases only from the saved game. Two energy purchases and one auto-merge cost 3 + 3 +
    // 1, leaving 3 of the 10 points.
    Shop s(Record([](SaveMain& r) { r.MainTechoPoints = 10; }));
    s.shop->UP_EnergyBonus();
    s.shop->UP_EnergyBonus();
    s.shop->Up_AutoMerge();
    s.g.hub().save->SaveMn();
  }
  Shop s(nullptr);
  EXPECT_EQ(s.up().energy_UpTecno_Lv, 1);
  // The record holds levels; the bonus is worked out again from them, here 3 × 4 for level 1.
  EXPECT_EQ(s.up().energy_UpTecno, 12.0);
  EXPECT_EQ(s.up().autoMerge_UpTechno_Lv, 1);
  EXPECT_EQ(s.comp().MainTechoPoints, 3);
  EXPECT_EQ(s.row(UpTechnoPanel::energyRow).lvl_lvlMax_ValTxt->text, "2/59");
  EXPECT_EQ(s.row(UpTechnoPanel::energyRow).valueNow_ValTxt->text, "x 12.0");
  EXPECT_EQ(s.row(UpTechnoPanel::autoMergeRow).incForLvl_ValTxt->text, "+ 320");
}

TEST_F(TechnoShop, ACloudLoadAndAFullResetSetTheRowsUpAgain) {
  Shop s(Record([](SaveMain& r) { r.MainTechoPoints = 10; }));
  s.shop->UP_EnergyBonus();
  EXPECT_EQ(s.row(UpTechnoPanel::energyRow).lvl_lvlMax_ValTxt->text, "1/59");

  // The shop stays open and is not reopened after this, so the load itself has to refresh the
  // rows. Level 4 means five purchases, hence 5/59.
  Store(Record([](SaveMain& r) { r.energy_UpTecno_Lv = 4; }));
  Loader::loader->LoadGame();
  // The panel keeps a pointer to the progress, which must still lead to the scene's own object
  // after a load; otherwise the rows and purchases would work on different levels.
  EXPECT_EQ(s.shop->uprg, &s.comp().upPrgs);
  EXPECT_EQ(s.row(UpTechnoPanel::energyRow).lvl_lvlMax_ValTxt->text, "5/59");

  Loader::loader->RestartGame();
  EXPECT_EQ(s.row(UpTechnoPanel::energyRow).lvl_lvlMax_ValTxt->text, "0/59");
  EXPECT_EQ(s.row(UpTechnoPanel::energyRow).valueNow_ValTxt->text, "x 1.0");
}

}  // namespace
