// The legendary seats: their tables, hire, studies and levels on the manual clock, each
// location's boost, the shop card and the legend's card, and save and reload seat by seat.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Card_Generator/CardProgress.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/EventMaster.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/SaveMain.h"
#include "ScientistsScene.h"
#include "Sciens/LegendaryScientist.h"
#include "Sciens/LittleLegendary/IfnoLegendCard.h"
#include "Sciens/LittleLegendary/InfoLegenShopCard.h"
#include "Sciens/ShopLegend.h"
#include "Sciens/ShopSlot.h"

namespace {

using Loc = Enums::Locations;

// The lab's scene with five seats, one per location, each with its texts and pictures.
struct LegendScene : ScientistsScene {
  // Indexed by location number. These are plain pointers to components that belong to the scene's
  // objects.
  std::vector<LegendaryScientist*> seats;

  // The lambda runs while the base class is being built, when the seats member does not exist yet.
  // It therefore fills only the hub's list, and the constructor body copies that list afterwards.
  LegendScene()
      : ScientistsScene([](LocationsScene& s) {
          // These bare seats stand in for the screens' own.
          s.hub->allScienist->legendaryScientists.clear();
          // The old list is cleared first so that the new seat i lands at index i, which is the
          // rule Legend() relies on.
          Engine::GameObject* root = s.scene->CreateObject("LegendSeats");
          for (int i = 0; i < 5; ++i) {
            Engine::GameObject* o = s.scene->CreateObject("Seat" + std::to_string(i), root);
            auto* seat = o->AddComponent<LegendaryScientist>();
            seat->locations = static_cast<Loc>(i);
            seat->plus = s.scene->CreateObject("Plus", o);
            seat->sceintisrPhotoImg = s.scene->CreateObject("Photo", o)->AddComponent<Engine::Image>();
            seat->fillingImage = s.scene->CreateObject("Fill", o)->AddComponent<Engine::Image>();
            seat->levelNowTxt = s.scene->CreateObject("Level", o)->AddComponent<Engine::Text>();
            seat->bonusTxt = s.scene->CreateObject("Bonus", o)->AddComponent<Engine::Text>();
            s.hub->allScienist->legendaryScientists.push_back(seat);
          }
        }) {
    seats = all->legendaryScientists;
  }

  LegendaryScientist& Legend(Loc l) const { return *seats.at(static_cast<size_t>(l)); }
  // Hires legend v into the seat as the shop card's neutrino button does.
  void HireLegend(Loc l, int v) {
    // Both statics have to be set before the call: one names the seat being filled, the other the
    // legend, whose number becomes the seat's variant.
    LegendaryScientist::choosenScient = &Legend(l);
    ShopLegend::numLegSceinist = v;
    Legend(l).HireLegendaryScientist();
    // The count of seated legends picks the next hire price, so it has to rise with each hire made
    // this way.
    ++all->allOpenLegendaryScientist;
  }
};

// Copies the first n entries. n must not exceed the size of v, so the callers assert the table
// size before they call it.
template <class T>
std::vector<T> Head(const std::vector<T>& v, size_t n) {
  return std::vector<T>(v.begin(), v.begin() + static_cast<long>(n));
}

}  // namespace

// The expected numbers pin the rounding as well as the growth. In the lab's table 125 follows 120:
// 120 * 1.05 would be 126 exactly, but 1.05 in single precision is slightly smaller, and the
// product is cut to 125. The next entry continues from the cut value: 125 * 1.05 = 131.25, giving
// 131.
TEST(LegendaryTables, EntriesAsBuiltInSinglePrecision) {
  LegendScene s;
  const DataBaseSciens& db = *s.db;
  EXPECT_EQ(db.costLegendaruScientist,
            (std::vector<int>{300000, 600000, 1200000, 2500000, 5000000, 10000000, 10000000, 25000000, 50000000}));
  EXPECT_EQ(db.costLegendaruScientist_Quants, (std::vector<int>{150, 200, 250, 300, 400, 500, 500, 500, 500}));
  struct IntCase {
    const char* name;
    const std::vector<int>& table;
    std::vector<int> head;
    int last2, last;
  };
  // The last collider entry is above 2^24, where a float can no longer hold every whole number, so
  // it differs slightly from an exact product. The head of each row covers the early rounding, and
  // the last two entries cover the drift that has built up by the end.
  for (const IntCase& c : {IntCase{"sceint", db.legendaryBust_Sceint, {105, 110, 115, 120, 125, 131, 137}, 991, 1040},
                           IntCase{"reactor", db.legendaryBust_Reactor, {115, 132, 151, 173, 198, 227}, 91522, 105250},
                           IntCase{"collider", db.legendaryBust_Collider, {132, 174, 229, 302, 398, 525}, 80135384,
                                   105778712},
                           IntCase{"quants", db.costUpQUants_Legendary, {9, 11, 13}, 55, 55},
                           IntCase{"quants max", db.costUpQUants_Legendary_Max, {2143, 2134, 2123, 2110}, 55, 0}}) {
    ASSERT_EQ(c.table.size(), 50u) << c.name;
    EXPECT_EQ(Head(c.table, c.head.size()), c.head) << c.name;
    EXPECT_EQ(c.table[48], c.last2) << c.name;
    EXPECT_EQ(c.table[49], c.last) << c.name;
  }
  // Prices climb by 2 from 9 and stop at 55: entry 22 is 9 + 2 * 22 = 53, and entry 23 would also
  // be 55 by the same step, after which the price stays level.
  EXPECT_EQ(db.costUpQUants_Legendary[22], 53);
  EXPECT_EQ(db.costUpQUants_Legendary[23], 55);
  // Each entry of the all-levels table is the sum of the single prices still to pay, so 2143 - 9 =
  // 2134 and 2134 - 11 = 2123. Entry 47 covers two steps of 55, entry 48 one, and entry 49 is 0
  // because no level is left.
  EXPECT_EQ(db.costUpQUants_Legendary_Max[47], 110);
  struct FloatCase {
    const char* name;
    const std::vector<float>& table;
    float first, second, last, tolerance;
  };
  // The tolerance applies to the last entry, where rounding errors have piled up over 49 steps.
  // The generator's whole numbers are exact in a float, so it gets none.
  for (const FloatCase& c : {FloatCase{"data centre", db.legendaryBust_DataCentr, 1.0f, 1.3f, 15.7f, 1e-3f},
                             FloatCase{"generator", db.legendaryBust_EnergoCard, 1.0f, 2.0f, 50.0f, 0.0f},
                             FloatCase{"antimatter", db.costUpAntimater_legendary, 4500.0f, 4981.5f, 655308.56f, 1.0f},
                             FloatCase{"knowledge", db.costUpKnow_legendary, 1250000.0f, 1453125.0f, 2.0006246e9f,
                                       1e3f}}) {
    ASSERT_EQ(c.table.size(), 50u) << c.name;
    EXPECT_FLOAT_EQ(c.table[0], c.first) << c.name;
    EXPECT_FLOAT_EQ(c.table[1], c.second) << c.name;
    EXPECT_NEAR(c.table[49], c.last, c.tolerance) << c.name;
  }
  // There is one more time than there are levels. Entry 50 exists and is scaled like the rest, so
  // its presence is fixed here before other tests index it.
  ASSERT_EQ(db.timeForUp_Legendary_Base.size(), 51u);
  EXPECT_EQ(Head(db.timeForUp_Legendary_Base, 5), (std::vector<int>{10, 20, 30, 40, 60}));
  EXPECT_EQ(db.timeForUp_Legendary_Base.back(), 1950);
  EXPECT_EQ(db.timeForUp_Legendary, db.timeForUp_Legendary_Base);
  EXPECT_EQ(db.photoLegendarySciensSprt.size(), 9u);
}

TEST(LegendaryTables, StudySpeedRoundsTheLegendsDown) {
  LegendScene s;
  struct Case {
    float speed;
    int first, last;
  };
  // Speed is a percentage taken off the time, and the fraction is dropped: at 15, 10 * 0.85 = 8.5
  // becomes 8 and 1950 * 0.85 = 1657.5 becomes 1657. The base table must stay at 10, or repeated
  // recalculations would compound.
  for (const Case& c : {Case{0, 10, 1950}, Case{15, 8, 1657}, Case{50, 5, 975}}) {
    s.mn->studySpeed_Research = c.speed;
    s.db->TimeArrayRecalculation();
    EXPECT_EQ(s.db->timeForUp_Legendary[0], c.first) << c.speed;
    EXPECT_EQ(s.db->timeForUp_Legendary[50], c.last) << c.speed;
    EXPECT_EQ(s.db->timeForUp_Legendary_Base[0], 10);
  }
}

// Emptiness is marked by -1 in both variant and levelNow, because 0 is a real legend and a real
// level. The reset is tried on a seat with a study running, so a leftover timer or flag would
// show.
TEST(LegendarySeat, StartsEmptyAndResetEmptiesEverything) {
  LegendScene s;
  for (LegendaryScientist* seat : s.seats) {
    EXPECT_FALSE(seat->haveScient);
    EXPECT_EQ(seat->levelNow, -1);
    EXPECT_EQ(seat->variant, -1);
    EXPECT_TRUE(seat->plus->activeSelf());
  }
  s.HireLegend(Loc::collider, 4);
  s.Legend(Loc::collider).studyNow = true;
  s.Legend(Loc::collider).timerStudy = 7;
  s.Legend(Loc::collider).ResetGame();
  const LegendaryScientist& c = s.Legend(Loc::collider);
  EXPECT_EQ(c.variant, -1);
  EXPECT_EQ(c.levelNow, -1);
  EXPECT_FALSE(c.haveScient);
  EXPECT_FALSE(c.studyNow);
  EXPECT_EQ(c.timerStudy, 0);
  EXPECT_TRUE(c.plus->activeSelf());
  EXPECT_FALSE(c.sceintisrPhotoImg->gameObject()->activeSelf());
}

// The five locations use their boost differently. The reactor, lab and collider hold a percent of
// the plain value, so 115 shows as 15 %, while the data centre and the generator add their table
// value to a chance or a limit and show it as it is.
TEST(LegendarySeat, HireAppliesEachLocationsLevelZeroBoost) {
  LegendScene s;
  s.HireLegend(Loc::reactor, 0);
  EXPECT_EQ(s.mn->bonus_Legendary_Reactor, 115);
  EXPECT_EQ(s.Legend(Loc::reactor).bonusTxt->text, "15 %");
  s.HireLegend(Loc::scientist, 1);
  EXPECT_EQ(s.mn->bonus_Legendary_Sciens, 105);
  EXPECT_EQ(s.Legend(Loc::scientist).bonusTxt->text, "5 %");
  s.HireLegend(Loc::collider, 2);
  EXPECT_DOUBLE_EQ(s.mn->bonus_Legendary_Collider, 132.0);
  // The chance is recalculated first so the baseline is current. No recalculation follows the
  // hire, so the extra 1.0 can only appear if the hire refreshes the total itself; the generator's
  // limit is checked in the same way.
  s.hub->computerLinePr->CalcManualChance();
  const float chance = s.hub->computerLinePr->totalManualChance;
  s.HireLegend(Loc::dataCentr, 3);
  EXPECT_FLOAT_EQ(s.hub->computerLinePr->totalManualChance, chance + 1.0f);
  EXPECT_EQ(s.Legend(Loc::dataCentr).bonusTxt->text, "1.0 %");
  s.hub->cardProgress->MaxIterationOnOneTime();
  const int most = s.hub->cardProgress->max_Drawing_Cost;
  s.HireLegend(Loc::energoCard, 4);
  EXPECT_EQ(s.hub->cardProgress->max_Drawing_Cost, most + 1);
  EXPECT_EQ(s.Legend(Loc::energoCard).bonusTxt->text, "1");
  for (LegendaryScientist* seat : s.seats) {
    EXPECT_TRUE(seat->haveScient);
    EXPECT_EQ(seat->levelNow, 0);
    EXPECT_EQ(seat->levelNowTxt->text, "1");
    EXPECT_FALSE(seat->plus->activeSelf());
    EXPECT_EQ(seat->sceintisrPhotoImg->sprite, s.db->photoLegendarySciensSprt[static_cast<size_t>(seat->variant)]);
  }
}

TEST(LegendarySeat, TimedStudyFillsByTenthsAndEndsTenTicksLater) {
  LegendScene s;
  s.HireLegend(Loc::reactor, 0);
  LegendaryScientist& r = s.Legend(Loc::reactor);
  int raised = 0;
  // The handler holds a reference to the local counter, so it must be removed under the same owner
  // and name before the test ends. Left in place, a later event would write to a dead variable.
  EventMaster::studyOverLegendary.Add(&r, "count", [&raised] { ++raised; });
  r.studyNow = true;
  // Setting the flag and the timer is enough to start a study without paying. The timer counts
  // down and the picture shows the part done: after 3 of 10 ticks, 7 are left and the fill is 0.3.
  r.timerStudy = s.db->timeForUp_Legendary[0];
  for (int t = 1; t < 10; ++t) {
    s.Ticks(1);
    EXPECT_NEAR(r.fillingImage->fillAmount(), t / 10.0f, 1e-5f) << t;
    EXPECT_EQ(r.levelNow, 0);
  }
  // The tenth tick brings the timer to 0 and finishes the study within that same tick: the level,
  // boost and text change together and the event is raised once.
  s.Ticks(1);
  EXPECT_FALSE(r.studyNow);
  EXPECT_EQ(r.levelNow, 1);
  EXPECT_EQ(r.timerStudy, 0);
  EXPECT_FLOAT_EQ(r.fillingImage->fillAmount(), 1.0f);
  EXPECT_EQ(s.mn->bonus_Legendary_Reactor, 132);
  EXPECT_EQ(r.levelNowTxt->text, "2");
  EXPECT_EQ(raised, 1);
  EventMaster::studyOverLegendary.Remove(&r, "count");
}

TEST(LegendarySeat, LabSeatRescalesTheScientistsOnceThroughAJump) {
  LegendScene s;
  s.mn->prestigeScore = 1000;
  s.Hire(0);
  s.Hire(3);
  // These plain profits are the yardstick for the whole test. Each new boost must replace the old
  // one: level 1 gives base * 1.10, whereas multiplying on top of level 0 would give 1.05 * 1.10 =
  // 1.155.
  const float base0 = s.Seat(0).knowlgeProfit;
  const float base1 = s.Seat(1).knowlgeProfit;
  s.HireLegend(Loc::scientist, 5);
  LegendaryScientist& lab = s.Legend(Loc::scientist);
  EXPECT_FLOAT_EQ(s.Seat(0).knowlgeProfit, base0 * 1.05f);
  // One level by a study, then every level left at once, as the all-levels purchase does it.
  lab.studyNow = true;
  // A running study with no time left ends on the next tick, which raises the level by one.
  lab.timerStudy = 0;
  s.Ticks(1);
  EXPECT_EQ(lab.levelNow, 1);
  EXPECT_NEAR(s.Seat(0).knowlgeProfit, base0 * 1.10f, 1e-4f);
  lab.studyNow = true;
  // Setting the level to 48 lets the ending study lift it to 49, the highest. The boost goes from
  // 110 straight to 1040, so the profits must be rescaled from the boost last applied, not from
  // the entry for level 48.
  lab.levelNow = 48;
  lab.timerStudy = 0;
  s.Ticks(1);
  EXPECT_EQ(lab.levelNow, 49);
  EXPECT_EQ(s.mn->bonus_Legendary_Sciens, 1040);
  EXPECT_NEAR(s.Seat(0).knowlgeProfit, base0 * 10.40f, 1e-3f);
  EXPECT_NEAR(s.Seat(1).knowlgeProfit, base1 * 10.40f, 1e-3f);
  // The total speed has to follow the rescaled scientists, or it would drift away from the sum of
  // what they produce.
  EXPECT_NEAR(s.mn->knowledgeSpeed, s.Producing(), 1e-3f);
  EXPECT_EQ(lab.levelNowTxt->text, "Max\n50");
  EXPECT_EQ(lab.bonusTxt->text, "940 %");
}

TEST(LegendaryShopCard, HiresForNeutrinosOrQuantsAtTheHirePriceOfTheCount) {
  LegendScene s;
  Engine::GameObject* o = s.scene->CreateObject("ShopCard");
  // The card is off while its fields are set, because switching it on is what fills the texts and
  // prices from the chosen seat and legend.
  o->SetActive(false);
  auto* card = o->AddComponent<InfoLegenShopCard>();
  card->hireWorker = s.scene->CreateObject("Hire", o)->AddComponent<Engine::Button>();
  card->costText = s.scene->CreateObject("Cost", o)->AddComponent<Engine::Text>();
  card->multiplierLegendary = s.scene->CreateObject("Mult", o)->AddComponent<Engine::Text>();
  card->nameTxt = s.scene->CreateObject("Name", o)->AddComponent<Engine::Text>();
  // Neutrinos: 300000 for the first, whatever the seat.
  s.mn->prestigeScore = 300000;
  LegendaryScientist::choosenScient = &s.Legend(Loc::dataCentr);
  // Legend 6 shows that the price goes by how many legends are seated and not by the legend's
  // number: with none seated the cost is entry 0, 300000 neutrinos or 150 quants.
  ShopLegend::numLegSceinist = 6;
  o->SetActive(true);
  EXPECT_TRUE(card->hireWorker->interactable);
  EXPECT_EQ(card->quantCostToSciense, 150);
  EXPECT_EQ(card->multiplierLegendary->text, "1.0 %");
  EXPECT_EQ(card->nameTxt->text, s.hub->td->nameLegendaryScientist[6]);
  card->HireLegendaryScientist();
  EXPECT_FLOAT_EQ(s.mn->prestigeScore, 0.0f);
  EXPECT_EQ(s.Legend(Loc::dataCentr).variant, 6);
  EXPECT_EQ(s.all->allOpenLegendaryScientist, 1);
  EXPECT_EQ(LegendaryScientist::choosenScient, nullptr);
  // Quants: too few pay nothing; enough pay the second price and log the event.
  o->SetActive(false);
  LegendaryScientist::choosenScient = &s.Legend(Loc::reactor);
  ShopLegend::numLegSceinist = 2;
  o->SetActive(true);
  EXPECT_FALSE(card->hireWorker->interactable);
  EXPECT_EQ(card->quantCostToSciense, 200);
  // One quant short of the price: neither the balance nor the seat may change.
  s.mn->quant = 199;
  card->HireLegendaryScientist_ForQuants();
  EXPECT_EQ(s.mn->quant, 199);
  EXPECT_EQ(s.Legend(Loc::reactor).levelNow, -1);
  s.mn->quant = 250;
  card->HireLegendaryScientist_ForQuants();
  EXPECT_EQ(s.mn->quant, 50);
  EXPECT_EQ(s.Legend(Loc::reactor).variant, 2);
  EXPECT_EQ(s.all->allOpenLegendaryScientist, 2);
  int logged = 0;
  // rfind with position 0 matches only at the start of the name, so this counts events that begin
  // with the prefix, whatever follows it.
  for (const auto& e : s.analytics->events) logged += e.name.rfind("SQ_ByLegendary_Reactor", 0) == 0;
  EXPECT_EQ(logged, 1);
}

TEST(LegendaryCard, LevelsForStudyForQuantsAndEveryLevelLeft) {
  LegendScene s;
  s.HireLegend(Loc::collider, 1);
  LegendaryScientist& c = s.Legend(Loc::collider);
  Engine::GameObject* o = s.scene->CreateObject("Card");
  o->SetActive(false);
  auto* card = o->AddComponent<IfnoLegendCard>();
  auto button = [&](const char* n) { return s.scene->CreateObject(n, o)->AddComponent<Engine::Button>(); };
  auto text = [&](const char* n) { return s.scene->CreateObject(n, o)->AddComponent<Engine::Text>(); };
  card->upScientist = button("Up");
  card->upScientist_ForQuants = button("UpQ");
  card->upScientist_ForQuants_Max = button("UpMax");
  card->levelText = text("Level");
  card->multiplierText = text("Mult");
  card->costQuantsText = text("CostQ");
  card->costQuants_Max_Text = text("CostMax");
  LegendaryScientist::choosenScient = &c;
  // Both balances equal the first study's price exactly, so the button must accept an exact match
  // and the antimatter must end at 0.
  s.mn->antimatterScore = 4500;
  s.mn->knowledge = 1250000;
  o->SetActive(true);
  EXPECT_EQ(card->levelText->text, "1/50");
  EXPECT_EQ(card->multiplierText->text, "32 %");
  EXPECT_EQ(card->quant_UpCost, 9);
  EXPECT_EQ(card->quant_UpCost_Max, 2143);
  EXPECT_TRUE(card->upScientist->interactable);
  // A study for antimatter and knowledge: paid, timed, the card closes and clears the seat.
  card->UpLegenarySc();
  EXPECT_FLOAT_EQ(s.mn->antimatterScore, 0.0f);
  EXPECT_TRUE(c.studyNow);
  EXPECT_EQ(c.timerStudy, 10);
  EXPECT_EQ(LegendaryScientist::choosenScient, nullptr);
  s.Ticks(10);
  EXPECT_EQ(c.levelNow, 1);
  // The next level for quants: the buttons go off at once, the next tick shows the new level.
  LegendaryScientist::choosenScient = &c;
  o->SetActive(false);
  o->SetActive(true);
  s.mn->quant = 100;
  card->UpLegenarySc_ForQuants();
  EXPECT_EQ(s.mn->quant, 89);
  EXPECT_FALSE(card->upScientist_ForQuants->interactable);
  EXPECT_FALSE(card->upScientist_ForQuants_Max->interactable);
  s.Ticks(1);
  EXPECT_EQ(c.levelNow, 2);
  EXPECT_EQ(card->levelText->text, "3/50");
  EXPECT_TRUE(card->upScientist_ForQuants->interactable);
  // Every level left: too few quants pay nothing, enough end at 49 with "Max" prices.
  const int rest = card->quant_UpCost_Max;
  // Two levels are already behind, so their prices of 9 and 11 have dropped out of the full 2143,
  // leaving 2123. The 89 quants in hand cannot pay that, and the first call changes nothing.
  EXPECT_EQ(rest, 2143 - 9 - 11);
  card->UpMaxLvlForQuants();
  EXPECT_EQ(c.levelNow, 2);
  s.mn->quant = rest;
  card->UpMaxLvlForQuants();
  EXPECT_EQ(s.mn->quant, 0);
  s.Ticks(1);
  EXPECT_EQ(c.levelNow, 49);
  EXPECT_DOUBLE_EQ(s.mn->bonus_Legendary_Collider, 105778712.0);
  EXPECT_EQ(card->costQuantsText->text, "Max");
  EXPECT_FALSE(card->upScientist->interactable);
  EXPECT_FALSE(card->upScientist_ForQuants->interactable);
  o->SetActive(false);
}

// The record keeps parallel lists with one entry per seat. An empty seat is written as -1, -1 and
// 0, so the position alone tells which location an entry belongs to.
TEST(LegendarySave, SeatsRoundTripWithStudiesRunning) {
  LegendScene s;
  s.HireLegend(Loc::reactor, 3);
  s.HireLegend(Loc::energoCard, 8);
  s.Legend(Loc::energoCard).studyNow = true;
  s.Legend(Loc::energoCard).timerStudy = 7;
  SaveMain r;
  r.SetLegendaryScientist(s.seats);
  EXPECT_EQ(r.legendVariant, (std::vector<int>{3, -1, -1, -1, 8}));
  EXPECT_EQ(r.legendLevel, (std::vector<int>{0, -1, -1, -1, 0}));
  EXPECT_EQ(r.legendStudyTimer, (std::vector<int>{0, 0, 0, 0, 7}));
  // A reload empties every seat first, stopping the study, then seats the saved ones.
  s.Legend(Loc::collider).LoadData(5, 3, 4);
  s.all->Reset_AfterLoadGame();
  for (LegendaryScientist* seat : s.seats) EXPECT_EQ(seat->levelNow, -1);
  // The timer in the record is changed from 7 to 3, so the ticks below prove that the value came
  // from the record and not from the seat's earlier study.
  r.legendStudyTimer[4] = 3;
  Engine::PlayerPrefs::SetFlag("SVM");
  r.GetLegendScientist(s.seats);
  EXPECT_EQ(s.all->allOpenLegendaryScientist, 2);
  EXPECT_EQ(s.Legend(Loc::reactor).variant, 3);
  // A saved timer of 0 means no study was running, while a timer above 0 starts the study again on
  // load.
  EXPECT_FALSE(s.Legend(Loc::reactor).studyNow);
  EXPECT_EQ(s.Legend(Loc::collider).levelNow, -1);
  EXPECT_TRUE(s.Legend(Loc::energoCard).studyNow);
  // Two ticks take the timer from 3 to 1, and the third ends the study and raises the level from 0
  // to 1.
  s.Ticks(2);
  EXPECT_EQ(s.Legend(Loc::energoCard).timerStudy, 1);
  s.Ticks(1);
  EXPECT_EQ(s.Legend(Loc::energoCard).levelNow, 1);
  EXPECT_FALSE(s.Legend(Loc::collider).studyNow);
}

TEST(LegendarySave, OlderRecordsLeaveTheirMissingSeatsEmpty) {
  struct Case {
    std::vector<int> variant, level;
  };
  // Records with three and four entries are loaded into a fresh scene each, so the count starts
  // from 0 and no seat is left over from the case before. Seats past the end of the record must
  // stay empty.
  for (const Case& c : {Case{{1, 2, 0}, {4, 0, 9}}, Case{{1, 2, 0, 5}, {4, 0, 9, 2}}}) {
    LegendScene s;
    SaveMain r;
    r.legendVariant = c.variant;
    r.legendLevel = c.level;
    r.legendStudyTimer.assign(c.level.size(), 0);
    Engine::PlayerPrefs::SetFlag("SVM");
    r.GetLegendScientist(s.seats);
    const size_t n = c.level.size();
    EXPECT_EQ(s.all->allOpenLegendaryScientist, static_cast<int>(n)) << n;
    for (size_t i = 0; i < 5; ++i) {
      EXPECT_EQ(s.seats[i]->haveScient, i < n) << n << " seat " << i;
      // The record is indexed only when i < n; the conditional skips that read for seats the
      // record does not have.
      EXPECT_EQ(s.seats[i]->levelNow, i < n ? c.level[i] : -1) << n << " seat " << i;
    }
  }
}

TEST(LegendarySave, BadSavedNumbersLeaveTheSeatEmpty) {
  LegendScene s;
  struct Case {
    int variant, level;
  };
  // Legends run from 0 to 8 and levels from 0 to 49, so 9 and 50 are the first numbers past the
  // end. One bad number is enough to refuse the pair. The same seat serves each case because a
  // refused load leaves it empty.
  for (const Case& c : {Case{9, 0}, Case{-2, 0}, Case{0, 50}, Case{0, -3}}) {
    LegendaryScientist& seat = s.Legend(Loc::reactor);
    seat.LoadData(c.variant, c.level, 0);
    EXPECT_FALSE(seat.haveScient) << c.variant << " " << c.level;
    EXPECT_EQ(seat.levelNow, -1);
  }
}

TEST(LegendaryShop, OffersOnlyLegendsNotSeatedWithTheLocationsBoost) {
  LegendScene s;
  Engine::GameObject* o = s.scene->CreateObject("Shop");
  o->SetActive(false);
  auto* shop = o->AddComponent<ShopLegend>();
  for (int i = 0; i < 9; ++i) {
    Engine::GameObject* p = s.scene->CreateObject("Portrait" + std::to_string(i), o);
    auto* slot = p->AddComponent<ShopSlot>();
    slot->levelScientistTxt = s.scene->CreateObject("Level", p)->AddComponent<Engine::Text>();
    slot->multiplierTxt = s.scene->CreateObject("Mult", p)->AddComponent<Engine::Text>();
    // Slots are added in legend order, since the slot's index stands for the legend's number.
    shop->shopslots.push_back(slot);
  }
  s.HireLegend(Loc::reactor, 7);
  s.HireLegend(Loc::energoCard, 2);
  // The lab is on view: every slot shows the lab's level-0 boost.
  o->SetActive(true);
  for (int i = 0; i < 9; ++i) {
    const ShopSlot& slot = *shop->shopslots[static_cast<size_t>(i)];
    // Legends 7 and 2 sit at the reactor and the generator, yet they are hidden in the lab's shop
    // as well. Their slots still get their texts filled.
    EXPECT_EQ(slot.gameObject()->activeSelf(), i != 7 && i != 2) << i;
    EXPECT_EQ(slot.multiplierTxt->text, "+5 %") << i;
    EXPECT_EQ(slot.levelScientistTxt->text, "1") << i;
  }
  // The reset shows each slot again even though the two legends are still seated; hiding them is
  // left to the next time the shop is switched on.
  shop->ResetGame();
  for (const ShopSlot* slot : shop->shopslots) EXPECT_TRUE(slot->gameObject()->activeSelf());
}

TEST(LegendaryCard, AStudyInProgressSwitchesEveryButtonOff) {
  LegendScene s;
  s.HireLegend(Loc::reactor, 0);
  LegendaryScientist& r = s.Legend(Loc::reactor);
  r.studyNow = true;
  r.timerStudy = 5;
  Engine::GameObject* o = s.scene->CreateObject("Card");
  o->SetActive(false);
  auto* card = o->AddComponent<IfnoLegendCard>();
  card->upScientist = s.scene->CreateObject("Up", o)->AddComponent<Engine::Button>();
  card->upScientist_ForQuants = s.scene->CreateObject("UpQ", o)->AddComponent<Engine::Button>();
  card->upScientist_ForQuants_Max = s.scene->CreateObject("UpMax", o)->AddComponent<Engine::Button>();
  card->levelText = s.scene->CreateObject("Level", o)->AddComponent<Engine::Text>();
  // The balances are far above any price at this level, so the running study is the one thing that
  // can switch the buttons off.
  s.mn->antimatterScore = 1e9f;
  s.mn->knowledge = 1e12f;
  s.mn->quant = 5000;
  LegendaryScientist::choosenScient = &r;
  o->SetActive(true);
  EXPECT_EQ(card->levelText->text, "1/50");
  for (const Engine::Button* b : {card->upScientist, card->upScientist_ForQuants, card->upScientist_ForQuants_Max})
    EXPECT_FALSE(b->interactable);
  // Calling the method directly bypasses the switched-off button, so the purchase itself must also
  // refuse while a study runs. Otherwise the 9 quants would be gone from the 5000.
  card->UpLegenarySc_ForQuants();
  EXPECT_EQ(s.mn->quant, 5000);
  o->SetActive(false);
}
