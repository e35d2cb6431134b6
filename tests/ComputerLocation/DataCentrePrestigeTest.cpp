// The transistor prestige panel, the gold-transistor panel and the data-centre tutorial in the
// main scene, on the manual clock with a seeded random source.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ComputerLocation/GoldTranzistorPanel.h"
#include "ComputerLocation/LearningComp.h"
#include "ComputerLocation/Prestige/PrestLines.h"
#include "ComputerLocation/Prestige/PrestigeCompPanel.h"
#include "DataCentreScene.h"
#include "Engine/Core/Random.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/Loader.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "OnlineControl/BonusForOnlinePoints.h"
#include "Reactor/ReactorProgress.h"

namespace {

using DataCentreTest::GameScene;
using Engine::GameObject;
using Engine::PlayerPrefs;

// The tutorial counts as over once this key exists. LearningEnd stores the key's own name as the
// value, which TheTutorialsThreeSteps checks.
constexpr const char* kReady = "LearningCompReady";
// While this key is missing, the hand button opens the info window first. With it stored, the
// button goes straight to choosing a cell.
constexpr const char* kNoInfo = "HandleDistibInfo";

// The main scene with the data centre researched and a run of four open lines, so a prestige of
// 2 transistors is possible.
struct Prestige : GameScene {
  // Must stay declared before panel and gold: members are initialised in declaration order, and
  // both of the others are looked up through it.
  OpenClosePanels& ocp;
  PrestigeCompPanel& panel;
  GoldTranzistorPanel& gold;

  // Binds the two panels through the hub, then prepares the run. CalcPrestige has to come after
  // allOpenLine is set, because prestigeNow is worked out from it: four open lines give 2, three
  // give 0. Tests that change the line count later must call it again for the same reason.
  Prestige()
      : ocp(*hub().openClosePanels),
        panel(*ocp.prestigeCompPanel->GetComponent<PrestigeCompPanel>()),
        gold(*ocp.goldTranzistorsPanel->GetComponent<GoldTranzistorPanel>()) {
    clearRandomQueue = true;
    // A fixed seed keeps the draws that a test does not queue the same on every run.
    Engine::Random::InitState(7);
    RecordAnalytics();
    if (DataBaseResearh::instance) DataBaseResearh::instance->compLineResearched = true;
    comp().allOpenLine = 4;
    comp().CalcPrestige();
  }

  ComputerLineProgress& c() const { return comp(); }
  int& quants() const { return hub().mnPr->quant; }

  void OpenPrestige() {
    ocp.OpenPrestigeCompLinePanel();
    Step(0.02);
  }
  // Real time for the timed routines, in frames of 0.05 s.
  void Wait(double seconds) {
    // The small tolerance keeps rounding in the summed 0.05 steps from adding a frame. Wait(1.75)
    // runs 35 frames; a time that is no multiple of 0.05 is rounded up, so 0.12 s runs 3.
    for (double t = 0; t < seconds - 1e-9; t += 0.05) Step(0.05);
  }
  // A null button counts as closed, and only the interactable flag is read, not whether the button
  // is visible.
  static bool On(const Engine::Button* b) { return b && b->interactable; }
  // The cells are found by object name, Boost0 to Boost2, with the same numbering as Boost() and
  // GoldBoost().
  static Engine::Button* Cell(PrestLines* row, int boost) {
    return row->gameObject()->Find("Boost" + std::to_string(boost))->GetComponent<Engine::Button>();
  }
  // Boost 0 is profit, 1 is speed and 2 is cost. The table holds addresses, so one dereference
  // reaches the shared handle and the second its values, without copying. An untouched boost reads
  // 1.0, so a placed value v shows as 1 + v.
  double Boost(int line, int boost) const {
    const SaveMain::Shared<double>* arrays[3] = {&c().profit_Bust, &c().speed_Bust, &c().cost_Bust};
    return (**arrays[boost])[static_cast<size_t>(line)];
  }
  // Same numbering as Boost(), but gold boosts start from 0, so the first roll on a cell reads as
  // exactly the amount rolled.
  double GoldBoost(int line, int boost) const {
    const SaveMain::Shared<double>* arrays[3] = {&c().gold_profit_Bust, &c().gold_speed_Bust, &c().gold_cost_Bust};
    return (**arrays[boost])[static_cast<size_t>(line)];
  }
};

class DataCentrePrestige : public ::testing::Test {
 protected:
  // Runs once per test, before any scene is built. Tests that loop over cases therefore switch to
  // a fresh store themselves at the start of each turn, or keys from one case would reach the
  // next.
  void SetUp() override { PlayerPrefs::UseMemoryStore(); }
};

// With a value of 0 each button that would raise or place it stays closed, while the close button
// stays open so the player is not shut in.
TEST_F(DataCentrePrestige, NothingToPlaceLeavesEveryControlOfTheValueClosed) {
  Prestige g;
  g.c().allOpenLine = 3;
  g.c().CalcPrestige();
  ASSERT_EQ(g.c().prestigeNow, 0.0);
  g.OpenPrestige();
  for (Engine::Button* b : {g.panel.getPrestigeBttn, g.panel.rwrdBttn, g.panel.quantsBttn,
                            g.panel.infoBlock.useHandleDistrib_Bttn})
    EXPECT_FALSE(Prestige::On(b)) << b->gameObject()->name;
  EXPECT_TRUE(Prestige::On(g.panel.closeBttn));
  // Lines 3 to 8 are covered, and the gold entry waits for a completed cycle.
  EXPECT_FALSE(g.panel.allCompLine[2]->closeGO->activeSelf());
  // Row indices start at 0, so with three open lines index 2 is the last uncovered row and index 3
  // the first covered one.
  EXPECT_TRUE(g.panel.allCompLine[3]->closeGO->activeSelf());
  EXPECT_FALSE(g.panel.goldTtrazistorPanel->activeSelf());
}

TEST_F(DataCentrePrestige, ARandomDistributionResetsTheRunAndRemembersItsDraw) {
  struct Case {
    const char* what;
    bool tutorialOver;
    bool stored;           // "lineNum_DC"/"bustNum_DC" hold line 1, boost 2 before
    // Taken in pairs, the line first and then the boost.
    std::vector<int> draws;  // the integer draws, in order
    int line, boost;
  };
  // The draw is compared with the stored pair as a whole. In the second row 1 and 2 match it, so 3
  // and 0 are drawn and used. In the third row the new pair matches as well and is kept, so there
  // is at most one redraw. The last row queues nothing because the tutorial's place is fixed.
  const Case cases[] = {
      {"a plain draw", true, false, {2, 1}, 2, 1},
      {"the stored draw again is drawn once more", true, true, {1, 2, 3, 0}, 3, 0},
      {"the second draw stands even if it repeats", true, true, {1, 2, 1, 2}, 1, 2},
      {"only the line repeats: kept", true, true, {1, 0}, 1, 0},
      {"the tutorial places it on line 0's profit", false, true, {}, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    PlayerPrefs::UseMemoryStore();
    // Stored before the scene is built, so that the scene already starts with the tutorial
    // finished.
    if (k.tutorialOver) PlayerPrefs::SetFlag(kReady);
    if (k.stored) {
      PlayerPrefs::SetInt("lineNum_DC", 1);
      PlayerPrefs::SetInt("bustNum_DC", 2);
    }
    Prestige g;
    // A balance other than zero gives the later check for 0 something to detect.
    g.c().flops = 500;
    // Read before the press, because placing the transistors resets the run and with it the value
    // on offer.
    const double value = g.c().prestigeNow;
    ASSERT_GT(value, 0.0);
    g.OpenPrestige();
    Engine::Random::QueueFloat(100.0f);  // the hand-choice roll fails
    for (int d : k.draws) Engine::Random::QueueInt(d);
    g.panel.getPrestigeBttn->Press();
    // Every way to start a second one is closed at once.
    for (Engine::Button* b : {g.panel.getPrestigeBttn, g.panel.rwrdBttn, g.panel.quantsBttn, g.panel.closeBttn,
                              g.panel.goldTrazistorBttn, g.panel.infoBlock.useHandleDistrib_Bttn})
      EXPECT_FALSE(Prestige::On(b));
    g.Wait(1.0);
    EXPECT_TRUE(g.panel.allCompLine[static_cast<size_t>(k.line)]->mainPrestige->activeSelf());
    EXPECT_EQ(g.c().allOpenLine, 4) << "not placed before 1.5 s";
    // Brings the total to 1.75 s, a little past the 1.5 s at which the boost is written and the
    // run reset. The chosen row was already marked during the wait.
    g.Wait(0.75);
    EXPECT_EQ(g.Boost(k.line, k.boost), 1.0 + value);
    EXPECT_EQ(g.c().allOpenLine, 1);
    EXPECT_EQ(g.c().flops, 0.0);
    EXPECT_TRUE(Prestige::On(g.panel.closeBttn));
    EXPECT_TRUE(Prestige::On(g.panel.goldTrazistorBttn));
    // Stays closed although the distribution is over, since the new run has one open line and
    // nothing to place.
    EXPECT_FALSE(Prestige::On(g.panel.getPrestigeBttn));
    // The panel left open shows the reset run: nothing to place, the lines beyond the first closed.
    EXPECT_EQ(g.panel.quaPrestTxt->text, "0.00");
    EXPECT_FALSE(g.panel.allCompLine[0]->closeGO->activeSelf());
    EXPECT_TRUE(g.panel.allCompLine[1]->closeGO->activeSelf());
    if (k.tutorialOver) {
      EXPECT_EQ(PlayerPrefs::GetInt("lineNum_DC"), k.line);
      EXPECT_EQ(PlayerPrefs::GetInt("bustNum_DC"), k.boost);
    } else {
      // The tutorial's fixed placement is not recorded as a draw, so the pair stored before the
      // scene was built is still there.
      EXPECT_EQ(PlayerPrefs::GetInt("lineNum_DC"), 1);
      EXPECT_EQ(PlayerPrefs::GetInt("bustNum_DC"), 2);
    }
  }
}

// The line is drawn from the open ones, so a single open line leaves only index 0, whatever the
// seed.
TEST_F(DataCentrePrestige, WithOneOpenLineTheSeededDrawIsAlwaysLineZero) {
  for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
    SCOPED_TRACE(seed);
    PlayerPrefs::UseMemoryStore();
    PlayerPrefs::SetFlag(kReady);
    Prestige g;
    // Has to follow the construction of the scene, whose constructor seeds the generator with 7.
    Engine::Random::InitState(seed);
    g.c().allOpenLine = 1;
    // One open line alone would leave too little to place; together with three technologies the
    // value comes to 2, hence the expected boost of 1 + 2.
    g.c().allOpenTechnology = 3;
    g.c().CalcPrestige();
    ASSERT_GT(g.c().prestigeNow, 0.0);
    g.OpenPrestige();
    g.panel.GetPrestige();
    g.Wait(1.75);
    EXPECT_EQ(PlayerPrefs::GetInt("lineNum_DC"), 0);
    // The boost column still depends on the seed, so it is read back from the stored draw.
    EXPECT_EQ(g.Boost(0, PlayerPrefs::GetInt("bustNum_DC")), 1.0 + 2.0);
  }
}

TEST_F(DataCentrePrestige, TheTwoRaisesOncePerShowing) {
  struct Case {
    const char* what;
    bool byReward;
    int quants;
    double after;
    int quantsAfter;
    bool shop;
  };
  // Each row starts from a value of 3. The reward gives 3 * 1.5 = 4.5, rounded up to 5. Quants
  // give 3 * 2 = 6 and leave 7 - 5 = 2. With 4 quants the price of 5 is not met, so nothing is
  // taken and the value stays 3.
  const Case cases[] = {
      {"reward: ceiling of x1.5", true, 0, 5, 0, false},
      {"quants: x2 for 5", false, 7, 6, 2, false},
      {"too few quants open the shop", false, 4, 3, 4, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    PlayerPrefs::UseMemoryStore();
    PlayerPrefs::SetFlag(kReady);
    Prestige g;
    g.OpenPrestige();
    // An odd value makes the rounding visible: the 2 this run really offers would give exactly 3
    // with the reward.
    g.c().prestigeNow = 3;
    g.panel.GetPrestigeBttn();
    g.panel.RwrdBttn();
    g.quants() = k.quants;
    ASSERT_TRUE(Prestige::On(g.panel.rwrdBttn));
    ASSERT_TRUE(Prestige::On(g.panel.quantsBttn));
    (k.byReward ? g.panel.rwrdBttn : g.panel.quantsBttn)->Press();
    EXPECT_EQ(g.c().prestigeNow, k.after);
    EXPECT_EQ(g.quants(), k.quantsAfter);
    EXPECT_EQ(g.ocp.shopPanel->activeSelf(), k.shop);
    const bool raised = !k.shop;
    EXPECT_EQ(g.panel.checkStatusBttn, raised);
    EXPECT_EQ(g.Events("SQ_DataCentr_MoreTransistors_x2"), !k.byReward && raised ? 1 : 0);
    if (!raised) continue;
    // Raised once: no second raise, no way out before the distribution; placing stays open.
    for (Engine::Button* b : {g.panel.rwrdBttn, g.panel.quantsBttn, g.panel.closeBttn, g.panel.goldTrazistorBttn})
      EXPECT_FALSE(Prestige::On(b)) << b->gameObject()->name;
    EXPECT_TRUE(Prestige::On(g.panel.getPrestigeBttn));
    EXPECT_TRUE(Prestige::On(g.panel.infoBlock.useHandleDistrib_Bttn));
    // Called directly, since the button is already closed; the value has to hold on this path too.
    g.panel.RewardBonusQuant();
    EXPECT_EQ(g.c().prestigeNow, k.after) << "a second raise is refused";
    Engine::Random::QueueFloat(100.0f);
    g.panel.GetPrestige();
    g.Wait(1.75);
    EXPECT_EQ(g.Boost(PlayerPrefs::GetInt("lineNum_DC"), PlayerPrefs::GetInt("bustNum_DC")), 1.0 + k.after);
    EXPECT_TRUE(Prestige::On(g.panel.closeBttn));
  }
}

TEST_F(DataCentrePrestige, HandChoiceForAChargeOrForFifteenQuants) {
  struct Case {
    const char* what;
    int charges, quants;
    int chargesAfter, quantsAfter;
    bool chooses;
  };
  // A charge is used before any quants. Without one the price is 15: 20 leaves 5, while 14 falls
  // short, so the shop opens and the amount is untouched.
  const Case cases[] = {
      {"a charge, no quants", 2, 0, 1, 0, true},
      {"no charge: 15 quants", 0, 20, 0, 5, true},
      {"no charge, 14 quants: the shop", 0, 14, 0, 14, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    PlayerPrefs::UseMemoryStore();
    PlayerPrefs::SetFlag(kReady);
    // Without this key the press further down would open the info window instead of taking the
    // payment.
    PlayerPrefs::SetFlag(kNoInfo);
    Prestige g;
    g.c().handleDistrb_Current = k.charges;
    g.quants() = k.quants;
    g.OpenPrestige();
    const InfoBlock_HandleDistrib& block = g.panel.infoBlock;
    EXPECT_EQ(block.useStandart_GO->activeSelf(), k.charges > 0);
    EXPECT_EQ(block.byForQuant_GO->activeSelf(), k.charges <= 0);
    if (k.charges > 0) {
      EXPECT_EQ(block.handleDistrTxt->text, std::to_string(k.charges));
    }
    const double value = g.c().prestigeNow;
    block.useHandleDistrib_Bttn->Press();
    EXPECT_EQ(g.c().handleDistrb_Current, k.chargesAfter);
    EXPECT_EQ(g.quants(), k.quantsAfter);
    // The flag is static, so it belongs to no single panel and is read through the class.
    EXPECT_EQ(PrestigeCompPanel::bonus_Tranzistor, k.chooses);
    EXPECT_EQ(g.ocp.shopPanel->activeSelf(), !k.chooses);
    // The event is sent for a choice bought with quants, not for one paid with a charge or
    // refused.
    EXPECT_EQ(g.Events("SQ_DataCentr_HandTransistor"), k.quants >= 15 && k.charges == 0 ? 1 : 0);
    if (!k.chooses) continue;
    EXPECT_TRUE(g.panel.bonusOn_Text_GO->activeSelf());
    EXPECT_FALSE(Prestige::On(block.useHandleDistrib_Bttn));
    EXPECT_FALSE(Prestige::On(g.panel.closeBttn));
    // Line 6 is not open in this run; a hand choice may still take it.
    Prestige::Cell(g.panel.allCompLine[6], 2)->Press();
    EXPECT_FALSE(PrestigeCompPanel::bonus_Tranzistor);
    // The first cell already ended the choosing mode, so this press must neither move the pending
    // placement nor add a second one.
    Prestige::Cell(g.panel.allCompLine[1], 0)->Press();  // outside the mode: ignored
    g.Wait(1.75);
    EXPECT_EQ(g.Boost(6, 2), 1.0 + value);
    EXPECT_EQ(g.Boost(1, 0), 1.0);
    EXPECT_EQ(g.c().allOpenLine, 1);
  }
}

// A lucky roll grants the hand choice without payment. Both a charge and enough quants are at hand
// here, so a wrongly taken price would show in either count.
TEST_F(DataCentrePrestige, ALuckyRollChoosesForFree) {
  PlayerPrefs::SetFlag(kReady);
  Prestige g;
  BonusForOnlinePoints::handleChance_Multip = 1.0f;  // 100 %
  g.c().handleDistrb_Current = 1;
  g.quants() = 30;
  g.OpenPrestige();
  g.panel.getPrestigeBttn->Press();
  EXPECT_TRUE(PrestigeCompPanel::bonus_Tranzistor);
  EXPECT_FALSE(Prestige::On(g.panel.goldTrazistorBttn));
  EXPECT_EQ(g.c().handleDistrb_Current, 1);
  EXPECT_EQ(g.quants(), 30);
  const double value = g.c().prestigeNow;
  Prestige::Cell(g.panel.allCompLine[3], 1)->Press();
  g.Wait(1.75);
  EXPECT_EQ(g.Boost(3, 1), 1.0 + value);
  // The multiplier is static and would otherwise make the rolls of later tests lucky too.
  BonusForOnlinePoints::handleChance_Multip = 0.0f;
}

TEST_F(DataCentrePrestige, TheInfoWindowNeverLocksTheWayOutButARaiseDoes) {
  PlayerPrefs::SetFlag(kReady);
  Prestige g;
  g.OpenPrestige();
  GameObject* window = g.panel.infoBlock.handleTransistors_GO;
  using Close = void (PrestigeCompPanel::*)();
  // NoShowInfoBlock comes last on purpose: it stores the key that the check after the loop
  // expects, while each turn begins by deleting it so that the window opens.
  for (Close close : {&PrestigeCompPanel::CloseInfoBlock, &PrestigeCompPanel::NoShowInfoBlock}) {
    PlayerPrefs::DeleteKey(kNoInfo);
    g.panel.infoBlock.useHandleDistrib_Bttn->Press();
    ASSERT_TRUE(window->activeSelf());
    EXPECT_FALSE(Prestige::On(g.panel.closeBttn));
    EXPECT_FALSE(Prestige::On(g.panel.getPrestigeBttn));
    (g.panel.*close)();
    EXPECT_FALSE(window->activeSelf());
    EXPECT_TRUE(Prestige::On(g.panel.closeBttn));
    EXPECT_TRUE(Prestige::On(g.panel.getPrestigeBttn));
    EXPECT_TRUE(Prestige::On(g.panel.infoBlock.useHandleDistrib_Bttn));
  }
  EXPECT_TRUE(PlayerPrefs::HasKey(kNoInfo));

  // After a raise closing the window keeps the panel until the transistors are placed.
  PlayerPrefs::DeleteKey(kNoInfo);
  g.panel.rwrdBttn->Press();
  g.panel.infoBlock.useHandleDistrib_Bttn->Press();
  g.panel.CloseInfoBlock();
  EXPECT_FALSE(Prestige::On(g.panel.closeBttn));
  EXPECT_FALSE(Prestige::On(g.panel.goldTrazistorBttn));

  // With the key stored the hand button goes straight to the choice.
  PlayerPrefs::SetFlag(kNoInfo);
  // One charge pays for the choice, which is why the count drops to 0 below.
  g.c().handleDistrb_Current = 1;
  g.panel.infoBlock.useHandleDistrib_Bttn->Press();
  EXPECT_FALSE(window->activeSelf());
  EXPECT_TRUE(PrestigeCompPanel::bonus_Tranzistor);
  EXPECT_EQ(g.c().handleDistrb_Current, 0);
}

TEST_F(DataCentrePrestige, LeavingForTheGoldPanelGivesAPendingChoiceBack) {
  struct Case {
    const char* what;
    int charges, quants;
  };
  for (const Case& k : {Case{"a charge", 1, 0}, Case{"quants", 0, 40}}) {
    SCOPED_TRACE(k.what);
    PlayerPrefs::UseMemoryStore();
    PlayerPrefs::SetFlag(kReady);
    PlayerPrefs::SetFlag(kNoInfo);
    Prestige g;
    // One completed cycle is what makes the entry to the gold panel appear.
    g.c().allCompleted = 1;
    g.c().handleDistrb_Current = k.charges;
    g.quants() = k.quants;
    g.OpenPrestige();
    ASSERT_TRUE(g.panel.goldTtrazistorPanel->activeSelf());
    g.panel.infoBlock.useHandleDistrib_Bttn->Press();
    ASSERT_TRUE(PrestigeCompPanel::bonus_Tranzistor);
    // A choice that was paid for leaves this button open, unlike the free one in
    // ALuckyRollChoosesForFree, because leaving returns the price.
    ASSERT_TRUE(Prestige::On(g.panel.goldTrazistorBttn));
    g.panel.goldTrazistorBttn->Press();
    g.Step(0.02);
    EXPECT_FALSE(g.ocp.prestigeCompPanel->activeSelf());
    ASSERT_TRUE(g.ocp.goldTranzistorsPanel->activeSelf());
    EXPECT_FALSE(PrestigeCompPanel::bonus_Tranzistor);
    // The press on the hand button had already taken the payment: the charge went from 1 to 0, or
    // the quants from 40 to 25. Equality with the starting amounts therefore shows that it was
    // given back.
    EXPECT_EQ(g.c().handleDistrb_Current, k.charges);
    EXPECT_EQ(g.quants(), k.quants);

    // The gold panel's own lucky roll takes the very first tap.
    GoldTranzistorPanel::goldBilet = 1;
    // The ticket was added while the panel was already open, so the buttons are brought up to date
    // before the press.
    g.gold.randomBlock.Bttn_Control();
    BonusForOnlinePoints::handleChance_Multip = 1.0f;
    g.gold.randomBlock.goldBiletBttn->Press();
    // Put back before the assertion below, which would leave the test on failure and keep the
    // raised chance for later tests.
    BonusForOnlinePoints::handleChance_Multip = 0.0f;
    ASSERT_TRUE(GoldTranzistorPanel::bonus_GoldTranzistor);
    Prestige::Cell(g.gold.allCompLine[4], 0)->Press();
    g.Wait(2.5);
    EXPECT_EQ(g.GoldBoost(4, 0), GoldTranzistorPanel::goldTransistorQua);

    // Showing the prestige panel again offers the value afresh, with the way out open.
    g.gold.closeBttn->Press();
    g.OpenPrestige();
    EXPECT_TRUE(Prestige::On(g.panel.closeBttn));
    EXPECT_TRUE(Prestige::On(g.panel.infoBlock.useHandleDistrib_Bttn));
  }
}

TEST_F(DataCentrePrestige, TheAmountOfAGoldRoll) {
  struct Case {
    float research, reactor;
    double amount;
  };
  // The rows fit the product of the two bonuses with a floor of 2: 1 * 1 and 0.5 * 1 are lifted to
  // 2, while 2 * 2 = 4 and 3 * 1 = 3 stand as they are.
  for (const Case& k : {Case{1, 1, 2}, Case{2, 2, 4}, Case{0.5f, 1, 2}, Case{3, 1, 3}}) {
    SCOPED_TRACE(testing::Message() << k.research << " " << k.reactor);
    PlayerPrefs::UseMemoryStore();
    Prestige g;
    g.c().prestigeResearchBonus = k.research;
    // Set before the panel opens, as the amount is checked right after the opening frame. It is
    // static, so the end of the loop sets it back to 1.
    ReactorProgress::transitors_Reactor = k.reactor;
    g.ocp.OpenGoldTranzsistorsPanel();
    g.Step(0.02);
    EXPECT_EQ(GoldTranzistorPanel::goldTransistorQua, k.amount);
    ReactorProgress::transitors_Reactor = 1;
  }
}

TEST_F(DataCentrePrestige, GoldRollsForTechnoCardsQuantsAndTickets) {
  enum class Pay { techno, quants, ticket };
  struct Case {
    const char* what;
    Pay pay;
    int techno, quants, tickets;
    bool rolls, shop;
  };
  // The prices are 6 techno cards, 100 quants or 1 ticket. Each paying row owns exactly one price
  // and nothing of the other two, so all three counts must end at 0; each refused row is one
  // short.
  const Case cases[] = {
      {"6 techno cards", Pay::techno, 6, 0, 0, true, false},
      {"5 techno cards: nothing", Pay::techno, 5, 0, 0, false, false},
      {"100 quants", Pay::quants, 0, 100, 0, true, false},
      {"99 quants: the shop", Pay::quants, 0, 99, 0, false, true},
      {"1 ticket", Pay::ticket, 0, 0, 1, true, false},
      {"no ticket: nothing", Pay::ticket, 0, 0, 0, false, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    PlayerPrefs::UseMemoryStore();
    Prestige g;
    g.c().MainTechoPoints = k.techno;
    g.quants() = k.quants;
    GoldTranzistorPanel::goldBilet = k.tickets;
    g.ocp.OpenGoldTranzsistorsPanel();
    g.Step(0.02);
    UpBlock_GoldTransistor& pay = g.gold.randomBlock;
    EXPECT_EQ(Prestige::On(pay.technoUp_Bttn), k.techno >= 6);
    EXPECT_EQ(Prestige::On(pay.goldBiletBttn), k.tickets >= 1);
    // Open even when the quants do not suffice, because pressing it then leads to the shop. The
    // other two ways to pay are closed when they cannot be afforded.
    EXPECT_TRUE(Prestige::On(pay.quantoUp_Bttn));
    EXPECT_EQ(pay.goldBilet_Txt->text, std::to_string(k.tickets));
    Engine::Random::QueueFloat(100.0f);  // no lucky roll
    Engine::Random::QueueInt(8);
    Engine::Random::QueueInt(2);
    // The methods are called directly, so a refusal is tested even where the button is closed.
    if (k.pay == Pay::techno) g.gold.RandomUp_Techno();
    if (k.pay == Pay::quants) g.gold.RandomUp_Quant();
    if (k.pay == Pay::ticket) g.gold.RandomGoldCard();
    EXPECT_EQ(g.ocp.shopPanel->activeSelf(), k.shop);
    EXPECT_EQ(g.Events("SQ_DataCentr_GoldTransistiors"), k.pay == Pay::quants && k.rolls ? 1 : 0);
    if (!k.rolls) {
      EXPECT_EQ(g.c().MainTechoPoints, k.techno);
      EXPECT_EQ(g.quants(), k.quants);
      EXPECT_EQ(GoldTranzistorPanel::goldBilet, k.tickets);
      // A refused roll draws nothing; the queued numbers would otherwise still be waiting for the
      // next draws.
      Engine::Random::ClearQueue();
      continue;
    }
    EXPECT_EQ(g.c().MainTechoPoints, 0);
    EXPECT_EQ(g.quants(), 0);
    EXPECT_EQ(GoldTranzistorPanel::goldBilet, 0);
    for (Engine::Button* b : {g.gold.closeBttn, pay.technoUp_Bttn, pay.quantoUp_Bttn, pay.goldBiletBttn})
      EXPECT_FALSE(Prestige::On(b));
    g.Wait(1.5);
    // Line 8 is not open in the run; its gold boost waits for it. The run goes on.
    EXPECT_EQ(g.GoldBoost(8, 2), 2.0);
    EXPECT_EQ(g.c().allOpenLine, 4);
    // The boost is in place after 1.5 s, but the row's text, its marker and the buttons are
    // checked only once the whole 2.5 s have passed.
    g.Wait(1.0);
    EXPECT_EQ(g.gold.allCompLine[8]->costBustTxt->text, "2");
    EXPECT_FALSE(g.gold.allCompLine[8]->mainPrestige->activeSelf());
    EXPECT_TRUE(Prestige::On(g.gold.closeBttn));
    EXPECT_TRUE(Prestige::On(pay.quantoUp_Bttn));
    EXPECT_FALSE(Prestige::On(pay.goldBiletBttn));
  }
}

TEST_F(DataCentrePrestige, SeededGoldRollsLandOnEveryLineAndBoost) {
  Prestige g;
  // Enough cards for 40 rolls at 6 each, so the count must end at exactly 0.
  g.c().MainTechoPoints = 6 * 40;
  g.ocp.OpenGoldTranzsistorsPanel();
  g.Step(0.02);
  double total = 0;
  for (int roll = 0; roll < 40; ++roll) {
    g.gold.RandomUp_Techno();
    // The buttons are locked while a roll runs, so each one is given its full time before the next
    // starts.
    g.Wait(2.5);
  }
  int touched = 0;
  for (int line = 0; line < 9; ++line)
    for (int boost = 0; boost < 3; ++boost) {
      total += g.GoldBoost(line, boost);
      touched += g.GoldBoost(line, boost) > 0 ? 1 : 0;
    }
  EXPECT_EQ(total, 40 * 2.0);
  // Rolls on the same cell add up, so the total is 80 however they fall. Reaching more than 12 of
  // the 27 cells shows that they are spread out.
  EXPECT_GT(touched, 12);
  EXPECT_EQ(g.c().MainTechoPoints, 0);
}

TEST_F(DataCentrePrestige, TheTutorialsThreeSteps) {
  Prestige g;
  GameObject* screen = g.scene->Find("DataCentre");
  screen->SetActive(true);
  LearningComp& learning = *g.hub().learningComp;
  ASSERT_TRUE(learning.thisGo->activeSelf());
  // The constructor opened four lines, which would take the tutorial past its first step at once.
  // One line leaves nothing to place and holds it at step 0.
  g.c().allOpenLine = 1;
  g.c().CalcPrestige();
  g.Step(0.02);
  EXPECT_EQ(learning.step, 0);
  EXPECT_FALSE(learning.fisrtPrstigePanel->activeSelf());

  g.c().allOpenLine = 4;
  g.c().CalcPrestige();
  g.Step(0.02);
  EXPECT_EQ(learning.step, 1);
  EXPECT_TRUE(learning.fisrtPrstigePanel->activeSelf());
  EXPECT_TRUE(learning.panelInPrestigPanel->activeSelf());
  g.OpenPrestige();
  g.Step(0.02);
  EXPECT_FALSE(Prestige::On(g.panel.closeBttn));
  EXPECT_FALSE(Prestige::On(g.panel.rwrdBttn));
  EXPECT_FALSE(Prestige::On(g.panel.quantsBttn));
  EXPECT_FALSE(Prestige::On(g.panel.infoBlock.useHandleDistrib_Bttn));
  // Whatever opens them, the tutorial closes them again on the next frame.
  g.panel.GetPrestigeBttn();
  g.panel.RwrdBttn();
  g.panel.infoBlock.AppointBttn(true);
  g.Step(0.02);
  EXPECT_FALSE(Prestige::On(g.panel.quantsBttn));
  EXPECT_FALSE(Prestige::On(g.panel.rwrdBttn));
  EXPECT_FALSE(Prestige::On(g.panel.infoBlock.useHandleDistrib_Bttn));
  // Placing is the one action the tutorial leaves open, as it is what leads to step 2.
  EXPECT_TRUE(Prestige::On(g.panel.getPrestigeBttn));

  Engine::Random::QueueFloat(100.0f);
  g.panel.getPrestigeBttn->Press();
  g.Wait(1.75);
  EXPECT_GT(g.Boost(0, 0), 1.0);
  EXPECT_EQ(learning.step, 2);
  EXPECT_FALSE(learning.panelInPrestigPanel->activeSelf());
  EXPECT_FALSE(learning.fisrtPrstigePanel->activeSelf());
  EXPECT_TRUE(learning.seeWhatYuoDoPanel->activeSelf());
  EXPECT_TRUE(Prestige::On(g.panel.closeBttn));
  // With no draw stored, the first random distribution after the tutorial has no earlier pair to
  // be compared with.
  EXPECT_FALSE(PlayerPrefs::HasKey("lineNum_DC"));

  learning.LearningEnd();
  EXPECT_EQ(PlayerPrefs::GetString(kReady), kReady);
  EXPECT_FALSE(learning.thisGo->activeSelf());
}

TEST_F(DataCentrePrestige, AFinishedTutorialNeverShowsAndAResetStartsItCleanly) {
  {
    // The inner scope destroys this scene before the store is replaced and the second scene is
    // built.
    PlayerPrefs::SetFlag(kReady);
    Prestige g;
    EXPECT_FALSE(g.hub().learningComp->thisGo->activeSelf());
  }
  PlayerPrefs::UseMemoryStore();
  Prestige g;
  g.scene->Find("DataCentre")->SetActive(true);
  LearningComp& learning = *g.hub().learningComp;
  g.Step(0.02);
  ASSERT_EQ(learning.step, 1);
  g.OpenPrestige();
  EXPECT_FALSE(Prestige::On(g.panel.closeBttn));
  g.panel.CloseBlock();
  // A run restarted before the first prestige was placed: nothing to place, so the panel can be
  // left again.
  g.c().allOpenLine = 1;
  g.c().CalcPrestige();
  g.OpenPrestige();
  EXPECT_TRUE(Prestige::On(g.panel.closeBttn));
  g.panel.CloseBlock();
  // Gives the run something to place again, so that the full reset arrives in the middle of the
  // tutorial.
  g.c().allOpenLine = 4;
  g.c().CalcPrestige();
  // A full reset mid-tutorial: back to the first step, no hint over the new run, the prestige
  // panel can be left again.
  Loader::loader->RestartGame();
  // The screen recomputes the prestige of the new run.
  g.c().CalcPrestige();
  g.Step(0.02);
  EXPECT_EQ(learning.step, 0);
  EXPECT_FALSE(learning.fisrtPrstigePanel->activeSelf());
  EXPECT_FALSE(learning.panelInPrestigPanel->activeSelf());
  EXPECT_TRUE(Prestige::On(g.panel.closeBttn));
}

TEST_F(DataCentrePrestige, ChargesTicketsAndGoldBoostsSurviveASaveButARaiseDoesNot) {
  PlayerPrefs::SetFlag(kReady);
  double goldBoost = 0;
  {
    Prestige g;
    g.c().handleDistrb_Current = 3;
    GoldTranzistorPanel::goldBilet = 2;
    g.ocp.OpenGoldTranzsistorsPanel();
    g.Step(0.02);
    Engine::Random::QueueFloat(100.0f);
    Engine::Random::QueueInt(5);
    Engine::Random::QueueInt(1);
    g.gold.RandomGoldCard();
    g.Wait(2.5);
    goldBoost = g.GoldBoost(5, 1);
    ASSERT_EQ(goldBoost, 2.0);
    g.gold.CloseObject();
    g.OpenPrestige();
    g.quants() = 10;
    g.panel.RewardBonusQuant();
    ASSERT_EQ(g.c().prestigeNow, 4.0);
    // Saves the raised value of 4 along with the rest. The second scene is built on the same
    // memory store and must show the charges, ticket and gold boost again, but a value of 2.
    g.hub().save->SaveMn();
  }
  Prestige g;
  EXPECT_EQ(g.c().handleDistrb_Current, 3);
  EXPECT_EQ(GoldTranzistorPanel::goldBilet, 1);
  EXPECT_EQ(g.GoldBoost(5, 1), goldBoost);
  EXPECT_EQ(g.c().prestigeNow, 2.0) << "recomputed from the tables";
  g.OpenPrestige();
  // The mark of a used raise is gone too, so the value can be raised once more.
  EXPECT_FALSE(g.panel.checkStatusBttn);
  EXPECT_TRUE(Prestige::On(g.panel.quantsBttn));

  // A cloud load refreshes the gold rows at once.
  SaveMain r = DataCentreTest::DataCentreRecord();
  DataCentreTest::Store(r);
  Loader::loader->LoadGame();
  EXPECT_EQ(g.gold.allCompLine[1]->speedBustTxt->text, "1");
  EXPECT_EQ(g.gold.allCompLine[0]->profitBustTxt->text, "2");
}

TEST_F(DataCentrePrestige, CaptionsFollowTheLanguage) {
  Prestige g;
  g.c().allCompleted = 1;
  g.OpenPrestige();
  const TranslateData& td = *g.hub().td;
  Engine::Text* goldCaption = g.panel.goldTrazistorBttn->gameObject()->Find("Label")->GetComponent<Engine::Text>();
  const int first = Language::langv;
  EXPECT_EQ(goldCaption->text, td.goldTransistorBttnText[static_cast<size_t>(first)]);
  // Closed before the language changes, so the checks that follow tell apart what is updated while
  // hidden and what waits for the next showing.
  g.panel.CloseBlock();
  // Differs from the current language in either case: 3 becomes 5, and anything else becomes 3.
  const int other = first == 3 ? 5 : 3;
  Language::langv = other;
  EventMaster::changeTranslate_Event.Raise();
  // The rows follow at once, though hidden; the gold button's caption when shown again.
  EXPECT_EQ(g.panel.allCompLine[2]->lineNameTxt->text, td.lineName[2][static_cast<size_t>(other)]);
  EXPECT_EQ(g.panel.translator.prestigeTopTRTxt->text, td.prestigeTopTRTxt[static_cast<size_t>(other)]);
  g.OpenPrestige();
  EXPECT_EQ(goldCaption->text, td.goldTransistorBttnText[static_cast<size_t>(other)]);
}

TEST_F(DataCentrePrestige, AFinishedRestartRefreshesTheRowsOfAHiddenPanel) {
  Prestige g;
  g.OpenPrestige();
  g.panel.CloseBlock();
  ASSERT_FALSE(g.ocp.prestigeCompPanel->activeSelf());
  (*g.c().profit_Bust)[1] = 7;
  (*g.c().gold_profit_Bust)[1] = 2;
  // The boosts were written straight into the arrays, so the event is what makes the hidden rows
  // read them. The profit text is the sum of the ordinary and the gold boost, 7 + 2 = 9.
  EventMaster::resetCompLine_Event.Raise();
  EXPECT_EQ(g.panel.allCompLine[1]->profitBustTxt->text, "9");
}

}  // namespace
