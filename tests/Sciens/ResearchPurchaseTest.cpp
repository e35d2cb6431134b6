// Buying research on the card in the whole game: each branch's effect reaches the state the
// other locations read, a saved level pushes the same state at start-up and at a reload, and the
// card's refusals and deferred recalculations.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "Atoms/AllSlots.h"
#include "Atoms/Atom.h"
#include "Card_Generator/CardProgress.h"
#include "Collider/DataBaseCollider.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/Loader.h"
#include "Main_Singlton/SaveTestSupport.h"
#include "Math-Text-UI/Calc.h"
#include "Reactor/AllSlotsReactorMerge.h"
#include "Main_Singlton/InfoTexts.h"
#include "Medals/DataMedals.h"
#include "Sciens/DataBaseSciens.h"
#include "Sciens/Litlle/infoResearchCard.h"
#include "Sciens/Researh/DataBaseResearh.h"
#include "Sciens/Researh/SlotReserch.h"

namespace {

using Engine::PlayerPrefs;
using SaveTest::GameScene;
using R = DataBaseResearh;

// Every scene here is built with this same moment, so a first start and the restart from its save
// differ only by what was saved, not by the clock.
const Engine::DateTime kStart{2024, 6, 1, 10, 0, 0, 0};

// Everything the research pushes, as the other locations read it.
struct Pushed {
  // Snapshot fills these members by position, so a new one must be added at the same place in
  // both. Two swapped members of one type would still compile and still compare equal between
  // snapshots, but the branch checks that read a member by name would see the wrong value.
  float antimatterSpeed_Research, antimatterOffline, knowledgeOffline, neitrinoBonus_Research, studySpeed_Research;
  double moneySpeed_SlotBonus, rodsBonus_Research;
  int know_Univer_Bonus, studyTime, maxExzo, carriage, oneGo, autoMerging, box;
  float volume, profitBonus, prestigeBonus, flopsOffline, discount, destroyCoef, totalNeitrino;
  // One entry per medal in order, first to fourth; the reloads are the first four entries of
  // timeReloadNow.
  std::array<int, 4> reductions, reloads;
  // Compares member by member, with floats matched exactly. A level applied by loading must
  // therefore give the very same bits as the level applied by buying; a nearly equal sum fails.
  bool operator==(const Pushed&) const = default;
};

// Copies values rather than keeping references, so a snapshot stays as it was after later
// purchases and after its scene is gone. It reads R::instance, so a scene must be alive, and it
// takes the last study time to stand for the whole list.
Pushed Snapshot(GameScene& g) {
  LnObj& h = g.hub();
  const MnPr& mn = g.mn();
  const DataMedals& m = *h.dataMedals;
  return {mn.antimatterSpeed_Research,
          mn.antimatterOffline,
          mn.knowledgeOffline,
          mn.neitrinoBonus_Research,
          mn.studySpeed_Research,
          mn.moneySpeed_SlotBonus,
          mn.rodsBonus_Research,
          h.dataBaseSciens->know_Univer_Bonus,
          h.dataBaseSciens->timeForUp.back(),
          R::instance->maxExzoInReactor,
          R::instance->carriage_lvl,
          h.dataBaseCollider->oneGoAntimater,
          mn.autoMerging,
          h.cardProgress->box_FiveLvl,
          h.dataBaseCollider->volume_N13,
          h.computerLinePr->profitResearchBonus,
          h.computerLinePr->prestigeResearchBonus,
          h.computerLinePr->flops_offline,
          h.cardProgress->discount_StartGenAntimater,
          h.cardProgress->coefDestroyCard,
          mn.totalNeitrinoBonus,
          {m.speedBust_firstM, m.speedBust_secondM, m.speedBust_thirdM, m.speedBust_fourthM},
          {m.timeReloadNow[0], m.timeReloadNow[1], m.timeReloadNow[2], m.timeReloadNow[3]}};
}

// The card with its buy button and texts, and one selected cell.
struct Card {
  // Plain pointers to objects created in the scene. Card releases nothing, so it must not be used
  // after the GameScene it was built from; declaring it after the scene ensures that order.
  infoResearchCard* card;
  SlotReserch* cell;
  Engine::GameObject* cardObject;
  explicit Card(GameScene& g) {
    cardObject = g.scene->CreateObject("ResearchCard");
    // Switched off before the component is added, so the card is not shown while its button and
    // texts are still unset. Show comes after the constructor has filled them all.
    cardObject->SetActive(false);
    card = cardObject->AddComponent<infoResearchCard>();
    card->byBttn = g.scene->CreateObject("Buy", cardObject)->AddComponent<Engine::Button>();
    card->costTxt = g.scene->CreateObject("Cost", cardObject)->AddComponent<Engine::Text>();
    card->valueNowTxt = g.scene->CreateObject("Now", cardObject)->AddComponent<Engine::Text>();
    card->bonusValueText = g.scene->CreateObject("Next", cardObject)->AddComponent<Engine::Text>();
    card->blockResearchTxt = g.scene->CreateObject("Tier", cardObject)->AddComponent<Engine::Text>();
    card->noAccessToResearch = g.scene->CreateObject("NoAccess", cardObject);
    // The cell is an object of its own, not a child of the card, so hiding the card leaves it
    // active.
    cell = g.scene->CreateObject("Cell")->AddComponent<SlotReserch>();
    cell->blocked = g.scene->CreateObject("Blocked", cell->gameObject());
    cell->blocked->SetActive(false);
  }
  // Writes only the cell and the shared selection. It neither changes the research level in
  // DataBaseResearh nor refreshes the card, so a test that starts from a level other than 0 sets
  // both levels, and follows with Show, CheckPuschase or Researh.
  void Select(int branch, int level, int maxLvl, int tier = 0) {
    cell->branch = branch;
    cell->curent_lvl = level;
    cell->max_lvl = maxLvl;
    cell->block_lvl = tier;
    // The tests hand the card no cell directly; this static pointer is the only link between the
    // two.
    SlotReserch::slotReserch = cell;
  }
  void Show() { cardObject->SetActive(true); }
  // Closing is a step with effects of its own: for some branches the recalculation left over from
  // a purchase runs here.
  void Hide() { cardObject->SetActive(false); }
};

// Member pointers let one loop handle every branch: r.*c.level reads its level and (r.*c.cost)[0]
// the price of its first level.
struct BranchCase {
  int id;
  int R::*level;
  const std::vector<float> R::*cost;
  // The upper end of the selected cell, not always of the branch: branch 0 has 25 here, while its
  // levels go up to 200.
  int maxLvl;
  // The state after buying level 1 (before: the new game's state).
  std::function<void(GameScene&, const Pushed& before)> check;
};

// One row per branch id, 0 to 22. The expected numbers hold for level 1 bought in a new game;
// where the starting value matters, the check works from the snapshot taken before the purchase.
std::vector<BranchCase> Branches() {
  return {
      {0, &R::antimaterMining_lvl, &R::antimaterMinnig_Cost_Arr, 25,
       [](GameScene& g, const Pushed&) {
         EXPECT_EQ(g.mn().antimatterSpeed_Research, 0.02f);
         // The antimatter speed that the tick pays takes it in at once.
         const float before = g.mn().antimatterSpeed;
         // Recomputing by hand must change nothing. Had the purchase left the speed stale, this
         // call would move it and the next comparison would fail.
         g.hub().Antimater_Speed();
         EXPECT_EQ(g.mn().antimatterSpeed, before);
       }},
      {1, &R::antimaterOffline_lvl, &R::antimaterOfline_Cost_Arr, 25,
       [](GameScene& g, const Pushed&) { EXPECT_EQ(g.mn().antimatterOffline, 0.01f + 0.15f); }},
      {2, &R::autoMerges_lvl, &R::autoMerges_Cost_Arr, 100,
       [](GameScene& g, const Pushed& b) {
         // The level adds 100 to what the new game already has, so the check is relative; the text
         // must show the sum, not the added part.
         EXPECT_EQ(g.mn().autoMerging, b.autoMerging + 100);
         EXPECT_EQ(g.hub().infoTxt->autoMergingTxt->text, std::to_string(b.autoMerging + 100));
       }},
      {3, &R::moreKnowledge_lvl, &R::moreKnowledge_Cost_Arr, 15,
       [](GameScene& g, const Pushed&) { EXPECT_EQ(g.hub().dataBaseSciens->know_Univer_Bonus, 1); }},
      {4, &R::offlineKnowledge_lvl, &R::offlineKnowledge_Cost_Arr, 25,
       [](GameScene& g, const Pushed&) { EXPECT_EQ(g.mn().knowledgeOffline, 0.02f); }},
      {5, &R::slotUp_lvl, &R::slotUp_Cost_Arr, 9,
       [](GameScene& g, const Pushed&) { EXPECT_EQ(g.mn().moneySpeed_SlotBonus, 25.0); }},
      {6, &R::reactor_lvl, &R::reactor_Cost_Arr, 25,
       [](GameScene& g, const Pushed&) { EXPECT_DOUBLE_EQ(g.mn().rodsBonus_Research, 1.25); }},
      {7, &R::neitrino_lvl, &R::neitrino_Cost_Arr, 25,
       [](GameScene& g, const Pushed& b) {
         EXPECT_EQ(g.mn().neitrinoBonus_Research, 10.0f);
         // The bonus is a percentage: 10 turns into a factor of 1.1, so a total of 2 would become
         // 2.2. The product is rounded, hence the comparison with a float tolerance.
         EXPECT_FLOAT_EQ(g.mn().totalNeitrinoBonus, b.totalNeitrino * 1.1f);
       }},
      {8, &R::studySpeed_lvl, &R::studySpeed_Cost_Arr, 14,
       [](GameScene& g, const Pushed&) {
         EXPECT_EQ(g.mn().studySpeed_Research, 1.0f);
         EXPECT_EQ(g.hub().dataBaseSciens->timeForUp.back(), 743);  // 742.5 s rounded up
         // Snapshot holds only the last study time, so the other end of the list is checked here.
         EXPECT_EQ(g.hub().dataBaseSciens->timeForUp.front(), 5);
       }},
      {9, &R::carriage_lvl, &R::carriage_Cost_Arr, R::carriageMaxLvl,
       [](GameScene&, const Pushed&) { EXPECT_EQ(R::instance->carriage_lvl, 1); }},
      {10, &R::antimaterCollider_lvl, &R::antimaterCollider_Cost_Arr, 20,
       [](GameScene& g, const Pushed&) { EXPECT_EQ(g.hub().dataBaseCollider->volume_N13, 2.0f); }},
      {11, &R::particleQuaColl_lvl, &R::particleQuaColl_Cost_Arr, 20,
       [](GameScene& g, const Pushed&) { EXPECT_EQ(g.hub().dataBaseCollider->oneGoAntimater, 6); }},
      {12, &R::firstMedal_lvl, &R::firstMedal_Cost_Arr, 7,
       [](GameScene& g, const Pushed&) {
         // The reduction grows by 10 a level over the values tested: 10 at level 1 and 70 at level
         // 7 in the loading test.
         EXPECT_EQ(g.hub().dataMedals->speedBust_firstM, 10);
         EXPECT_EQ(g.hub().dataMedals->timeReloadNow[0], 810);
       }},
      {13, &R::secondMedal_lvl, &R::secondMedal_Cost_Arr, 7,
       [](GameScene& g, const Pushed&) { EXPECT_EQ(g.hub().dataMedals->timeReloadNow[1], 810); }},
      {14, &R::thirdMedal_lvl, &R::thirdMedal_Cost_Arr, 7,
       [](GameScene& g, const Pushed&) { EXPECT_EQ(g.hub().dataMedals->timeReloadNow[2], 810); }},
      {15, &R::fourthMedal_lvl, &R::fourthMedal_Cost_Arr, 7,
       [](GameScene& g, const Pushed&) { EXPECT_EQ(g.hub().dataMedals->timeReloadNow[3], 810); }},
      {16, &R::reactorEcxo_lvl, &R::reactorEcxo_Cost_Arr, 11,
       [](GameScene&, const Pushed&) {
         // The limit is 7 at level 1 and 34 at level 10 in the last test, which fits 4 plus 3 per
         // level. An amount of 5 lies under 7, so the check below answers false.
         EXPECT_EQ(R::instance->maxExzoInReactor, 7);
         EXPECT_FALSE(R::instance->CheckMaxExzoToReaxtor(5));
       }},
      {17, &R::compLine_Profit_lvl, &R::compLine_Profit_Cost_Arr, 25,
       [](GameScene& g, const Pushed&) { EXPECT_EQ(g.hub().computerLinePr->profitResearchBonus, 1.05f); }},
      {18, &R::compLine_Prestige_lvl, &R::compLine_Prestige_Cost_Arr, 25,
       [](GameScene& g, const Pushed&) { EXPECT_EQ(g.hub().computerLinePr->prestigeResearchBonus, 1.02f); }},
      {19, &R::compLine_Offline_lvl, &R::compLine_Offline_Cost_Arr, 14,
       [](GameScene& g, const Pushed&) { EXPECT_EQ(g.hub().computerLinePr->flops_offline, 0.01f); }},
      {20, &R::disc_StartGeneratorCard_lvl, &R::disc_StartGeneratorCard_Cost_Arr, 25,
       [](GameScene& g, const Pushed&) { EXPECT_EQ(g.hub().cardProgress->discount_StartGenAntimater, 1.04f); }},
      {21, &R::more_fragments_lvl, &R::more_fragments_Cost_Arr, 99,
       [](GameScene& g, const Pushed&) { EXPECT_EQ(g.hub().cardProgress->coefDestroyCard, 1.075f); }},
      {22, &R::more_Drawing_lvl, &R::more_Drawing_Cost_Arr, 99,
       [](GameScene& g, const Pushed& b) { EXPECT_EQ(g.hub().cardProgress->box_FiveLvl, b.box + 1); }},
  };
}

class ResearchPurchase : public ::testing::Test {
 protected:
  // Gives each test an empty store in memory, so a save made by one test cannot become the
  // starting game of another.
  void SetUp() override { PlayerPrefs::UseMemoryStore(); }
};

// Each branch goes through three scenes: buy and save, start from that save, and load the save
// into a running new game. Both loading routes must reproduce the whole snapshot taken after the
// purchase, not just the level.
TEST_F(ResearchPurchase, EachBranchAppliesItsLevelAndTheSavedLevelPushesTheSameState) {
  for (const BranchCase& c : Branches()) {
    SCOPED_TRACE("branch " + std::to_string(c.id));
    // The previous pass ends with its record still stored under SVM. Without a fresh store the
    // next branch would start with that level already bought and its "before" would not be a new
    // game.
    PlayerPrefs::UseMemoryStore();
    // Declared outside the blocks because the scene that produces them is destroyed before the
    // next one is built.
    Pushed bought{};
    std::string record;
    {
      GameScene g(kStart);
      Card card(g);
      R& r = *R::instance;
      const Pushed before = Snapshot(g);
      const float price = (r.*c.cost)[0];
      // The remainder is compared with held - price, not with 5, because the sum is rounded to a
      // float. For a price of 33554432 neighbouring floats are 4 apart, so held is 33554436 and 4
      // remain.
      const float held = price + 5;
      g.mn().knowledge = held;
      card.Select(c.id, 0, c.maxLvl);
      card.Show();
      card.card->Researh();
      EXPECT_EQ(r.*c.level, 1);
      EXPECT_EQ(g.mn().knowledge, held - price);
      // The cell keeps its own copy of the level, which the purchase must move together with the
      // one in DataBaseResearh.
      EXPECT_EQ(card.cell->curent_lvl, 1);
      c.check(g, before);
      // The card is closed before the snapshot, so work deferred to closing is already part of the
      // state that loading is compared with.
      card.Hide();
      bought = Snapshot(g);
      // Guards the comparisons below: if the purchase changed nothing in the snapshot, a load that
      // pushed nothing would pass them too.
      EXPECT_NE(bought, before);
      g.save().SaveMn();
      record = PlayerPrefs::GetString("SVM");
    }
    {
      // A new start from the saved game.
      GameScene g(kStart);
      // The store was not cleared after the save, so the scene's own start-up has read the record.
      EXPECT_EQ(R::instance->*c.level, 1);
      EXPECT_EQ(Snapshot(g), bought);
    }
    {
      // A reload over a new game.
      PlayerPrefs::UseMemoryStore();
      GameScene g(kStart);
      // Confirms the running game has the branch unbought, so the level 1 found after LoadGame can
      // only come from the record.
      EXPECT_EQ(R::instance->*c.level, 0);
      // Stored only after the scene is up; earlier, start-up would have loaded it and the reload
      // would prove nothing.
      PlayerPrefs::SetString("SVM", record);
      Loader::loader->LoadGame();
      EXPECT_EQ(R::instance->*c.level, 1);
      EXPECT_EQ(Snapshot(g), bought);
    }
  }
}

TEST_F(ResearchPurchase, RefusedWithoutKnowledgeOrPastTheCell) {
  GameScene g(kStart);
  Card card(g);
  R& r = *R::instance;
  const float price = r.antimaterMinnig_Cost_Arr[0];
  card.Select(0, 0, 25);
  card.Show();
  struct Case {
    const char* what;
    float knowledge;
    int level;
    bool bought;
  };
  // The first two cases sit on both sides of the price limit, where exactly the price is enough.
  // The third has far more knowledge than needed, so only the full cell can refuse.
  for (const Case& c : {Case{"one unit short", price - 1, 0, false}, Case{"exactly the price", price, 0, true},
                        Case{"cell complete", 1e20f, 25, false}}) {
    SCOPED_TRACE(c.what);
    // The research level and the cell's copy are set to the same value, as they would be in play.
    r.antimaterMining_lvl = c.level;
    card.Select(0, c.level, 25);
    g.mn().knowledge = c.knowledge;
    const Pushed before = Snapshot(g);
    // The card is already open and the knowledge was written straight to its field, so the button
    // is brought up to date by hand.
    card.card->CheckPuschase();
    EXPECT_EQ(card.card->byBttn->interactable, c.bought);
    // Called even when the button is off: the purchase has to refuse by itself and not rely on the
    // button.
    card.card->Researh();
    EXPECT_EQ(r.antimaterMining_lvl, c.level + (c.bought ? 1 : 0));
    EXPECT_EQ(g.mn().knowledge, c.bought ? 0.0f : c.knowledge);
    if (!c.bought) {
      // A refusal must leave all pushed state alone, not only the level and the knowledge.
      EXPECT_EQ(Snapshot(g), before);
    }
  }
  // A purchase that completes a tier: the price reads "MAX" and the button is off.
  r.antimaterMining_lvl = 24;
  // Level 24 of 25 leaves one purchase. Select does not redraw the card, so the texts checked
  // below come from Researh itself.
  card.Select(0, 24, 25);
  g.mn().knowledge = 1e20f;
  card.card->Researh();
  EXPECT_EQ(r.antimaterMining_lvl, 25);
  EXPECT_EQ(card.card->costTxt->text, "MAX");
  EXPECT_FALSE(card.card->byBttn->interactable);
  // Tier 0 is shown as 1. A complete tier is written without spaces around the slash, unlike the
  // "1 (24 / 25)" of an unfinished one.
  EXPECT_EQ(card.card->blockResearchTxt->text, "1 (25/25)");
}

TEST_F(ResearchPurchase, ABlockedCellShowsTheNoticeInsteadOfTheButton) {
  GameScene g(kStart);
  Card card(g);
  card.cell->blocked->SetActive(true);
  card.Select(12, 0, 7);
  // More than enough to pay, so the block alone keeps the purchase away.
  g.mn().knowledge = 1e20f;
  // The button made by Card has no listener, so it is wired here; otherwise the presses below
  // would buy nothing even when allowed.
  card.card->byBttn->onClick.AddListener([&] { card.card->Researh(); });
  card.Show();
  EXPECT_FALSE(card.card->byBttn->gameObject()->activeSelf());
  EXPECT_TRUE(card.card->noAccessToResearch->activeSelf());
  // A tap on the hidden button buys nothing.
  EXPECT_FALSE(card.card->byBttn->Press());
  EXPECT_EQ(DataBaseResearh::instance->firstMedal_lvl, 0);
  EXPECT_EQ(g.mn().knowledge, 1e20f);
  card.cell->blocked->SetActive(false);
  // Switching the marker off does not reach an open card; this call makes it swap the notice for
  // the button.
  card.card->CheckBlockedStatus();
  EXPECT_TRUE(card.card->byBttn->gameObject()->activeSelf());
  EXPECT_FALSE(card.card->noAccessToResearch->activeSelf());
  EXPECT_TRUE(card.card->byBttn->Press());
  EXPECT_EQ(DataBaseResearh::instance->firstMedal_lvl, 1);
}

TEST_F(ResearchPurchase, TheDeferredRecalculationsRunOnceWhenTheCardCloses) {
  GameScene g(kStart);
  Card card(g);
  R& r = *R::instance;
  g.mn().knowledge = 1e20f;
  // Slot-up: three purchases leave the atoms' profits as they were until the card closes.
  card.Select(5, 0, 9);
  card.Show();
  const LargeNum speedBefore = g.mn().moneySpeed;
  for (int i = 0; i < 3; ++i) {
    // Keeps the cell in step with the research before each purchase: 0, 1, then 2.
    card.cell->curent_lvl = r.slotUp_lvl;
    card.card->Researh();
  }
  EXPECT_EQ(r.slotUp_lvl, 3);
  // The levels add up as 25 + 50 + 75 = 150. The same rule gives 75 at level 2 and 1125 at level 9
  // in the last test.
  EXPECT_EQ(g.mn().moneySpeed_SlotBonus, 150.0);
  EXPECT_EQ(card.card->valueNowTxt->text, "150 %");
  // Collects the profits in slot order and skips null entries, so two results can be compared
  // position by position.
  const auto profits = [&] {
    std::vector<std::pair<float, int>> p;
    for (Atom* a : g.hub().allSlots->atoms)
      if (a) p.emplace_back(a->profit.vaL, a->profit.poW);
    return p;
  };
  // Taken after the three purchases but before closing, so the difference found below arises from
  // the close and the recalculation after it.
  const auto beforeClose = profits();
  card.Hide();
  g.mn().ChangeMoneySpeed();
  EXPECT_NE(profits(), beforeClose);
  EXPECT_GT(g.mn().moneySpeed, speedBefore);

  // Reactor: the rods' bonus takes up the research only when the card closes.
  card.Select(6, 0, 25);
  card.Show();
  const double rodsBefore = g.mn().rodsBonus;
  card.card->Researh();
  EXPECT_DOUBLE_EQ(g.mn().rodsBonus_Research, 1.25);
  // The research part has changed at once, while the total that includes it still holds its old
  // value.
  EXPECT_EQ(g.mn().rodsBonus, rodsBefore);
  card.Hide();
  // The expected total is computed afresh from the current rods, so it does not depend on how many
  // times or when the card recalculated.
  EXPECT_EQ(g.mn().rodsBonus, Calc::RodsBonus(g.hub().allSlotsReactorMerge->uraniumRods));

  // Another branch recomputes nothing when the card closes.
  card.Select(0, r.antimaterMining_lvl, 25);
  card.Show();
  // A marker that a recalculation would overwrite. It also shows that the reactor's pending work
  // was used up by the previous close.
  g.mn().rodsBonus = 77;
  card.Hide();
  EXPECT_EQ(g.mn().rodsBonus, 77);
}

TEST_F(ResearchPurchase, TheOfflineAntimatterShareHoldsOnEveryStart) {
  // The saved research level is the only source of the share: it is not in the record.
  {
    GameScene g(kStart);
    EXPECT_EQ(g.mn().antimatterOffline, 0.15f);
    // Only the level is set and nothing is pushed in this scene, so the next start has to derive
    // the share from the level.
    R::instance->antimaterOffline_lvl = 25;
    g.save().SaveMn();
  }
  {
    GameScene g(kStart);
    ASSERT_EQ(R::instance->antimaterOffline_lvl, 25);
    EXPECT_EQ(g.mn().antimatterOffline, R::instance->antimaterOffline_Inc_Arr[25] + 0.15f);
    // Rules out a table entry of zero, with which the comparison above would hold without any
    // research effect.
    EXPECT_GT(g.mn().antimatterOffline, 0.15f);
    Loader::loader->LoadGame();
    // A second load must set the share again, not add to it; adding would count the research part
    // twice.
    EXPECT_EQ(g.mn().antimatterOffline, R::instance->antimaterOffline_Inc_Arr[25] + 0.15f);
    Loader::loader->RestartGame();
    EXPECT_EQ(R::instance->antimaterOffline_lvl, 0);
    EXPECT_EQ(g.mn().antimatterOffline, 0.15f);
  }
}

TEST_F(ResearchPurchase, LevelsBeyondTheirTablesLoadClampedAndEveryLevelSurvivesASave) {
  SaveMain record = SaveTest::LateGameRecord();
  record.slotUp_Research = 12;
  record.firstMedal_lvl = 9;
  record.antimaterMiningLvl_Research = 500;
  // Stored before the scene is built, so the excessive levels pass through the normal start-up.
  PlayerPrefs::SetString("SVM", record.ToJson());
  GameScene g(kStart);
  R& r = *R::instance;
  EXPECT_EQ(r.slotUp_lvl, 9);
  // The bonus belongs to the clamped level 9, not to the 12 in the record.
  EXPECT_EQ(g.mn().moneySpeed_SlotBonus, 1125.0);
  EXPECT_EQ(r.firstMedal_lvl, 7);
  EXPECT_EQ(g.hub().dataMedals->speedBust_firstM, 70);
  EXPECT_EQ(r.antimaterMining_lvl, 200);
  EXPECT_EQ(g.mn().antimatterSpeed_Research, r.antimaterMining_Inc_Arr[200]);
  // The rest of the record is kept.
  EXPECT_EQ(g.mn().quant, record.quant);

  // Every level written and read back.
  int R::*levels[] = {&R::antimaterMining_lvl, &R::antimaterOffline_lvl, &R::autoMerges_lvl, &R::moreKnowledge_lvl,
                      &R::offlineKnowledge_lvl, &R::slotUp_lvl, &R::reactor_lvl, &R::neitrino_lvl,
                      &R::studySpeed_lvl, &R::carriage_lvl, &R::antimaterCollider_lvl, &R::particleQuaColl_lvl,
                      &R::firstMedal_lvl, &R::secondMedal_lvl, &R::thirdMedal_lvl, &R::fourthMedal_lvl,
                      &R::reactorEcxo_lvl, &R::compLine_Profit_lvl, &R::compLine_Prestige_lvl,
                      &R::compLine_Offline_lvl, &R::disc_StartGeneratorCard_lvl, &R::more_fragments_lvl,
                      &R::more_Drawing_lvl};
  // Paired with levels by position, so both lists need the same order and length. Only 2 and 3
  // occur twice, so nearly any two fields swapped in saving or loading would show.
  const int chosen[] = {3, 5, 7, 11, 13, 2, 17, 19, 23, 4, 29, 31, 1, 2, 3, 6, 10, 37, 41, 43, 47, 53, 59};
  for (size_t i = 0; i < std::size(levels); ++i) r.*levels[i] = chosen[i];
  g.save().SaveMn();
  Loader::loader->LoadGame();
  for (size_t i = 0; i < std::size(levels); ++i) EXPECT_EQ(R::instance->*levels[i], chosen[i]) << i;
  // The levels were written without pushing anything, so the bonus still stood at 1125 from level
  // 9. Reading 75 for level 2 shows that LoadGame applied the levels as well as restoring them.
  EXPECT_EQ(g.mn().moneySpeed_SlotBonus, 75.0);
  EXPECT_EQ(R::instance->maxExzoInReactor, 34);
}

}  // namespace
