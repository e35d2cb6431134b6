// The prestige in the game's main scene: the offer recomputed every 3 s behind its 27-second
// counter, taking it (what resets and what survives), doubling for free and tripling for
// quants, and the panel's and the HUD counter's texts.
#include <gtest/gtest.h>

#include <string>

#include "Ads/Ads.h"
#include "Atoms/AllSlots.h"
#include "Atoms/Atom.h"
#include "Atoms/AtomCreater.h"
#include "Atoms/Corefuser.h"
#include "Engine/Media/ParticleSystem.h"
#include "Language/Language.h"
#include "Language/TranslateData.h"
#include "Math-Text-UI/Calc.h"
#include "Math-Text-UI/NumberStyles.h"
#include "Math-Text-UI/TXTForm.h"
#include "Pressitge/PrestigeScene.h"
#include "Upgrade/UpgForAntimater.h"
#include "Upgrade/UpgradeMoney.h"

namespace {

// Expected texts go through TXTForm::FormStr, so these tests check which value is shown and leave
// the digits and suffixes to the formatter. Float arguments widen to double on the way in.
std::string Formatted(double v) {
  std::string s;
  TXTForm::FormStr(s, v);
  return s;
}

// A null button counts as locked, so an EXPECT_FALSE on this also holds for a button that was not
// built; the Press calls next to it need a real one.
bool Interactable(const Engine::Button* b) { return b && b->interactable; }

TEST(PrestigeLoop, OfferIsRecomputedEveryThreeSecondsAndShownFromTwentySevenSeconds) {
  PrestigeScene s;
  Prestige& p = *s.prestige;
  Engine::GameObject* beacon = p.beacon_prestige_GO;
  ASSERT_NE(beacon, nullptr);
  // The first pass ran when the game started.
  EXPECT_EQ(p.timerPrestige, 3);
  EXPECT_EQ(p.valueNow, 0.0f);

  s.mn->enegry_scoreAll = LargeNum(1e6);
  // 2.9 s and then 0.1 s bracket the 3 s period: new energy changes nothing before the pass falls
  // due, and the pass itself turns exactly 1e6 into one step.
  s.Step(2.9);
  EXPECT_EQ(p.valueNow, 0.0f);
  EXPECT_EQ(p.timerPrestige, 3);
  s.Step(0.1);
  EXPECT_EQ(p.valueNow, 1.0f);
  EXPECT_EQ(p.timerPrestige, 6);

  // Pass n runs 3(n - 1) s after start, because the first one runs at once. Seven more passes take
  // the timer from 6 to 27 at 24 s, and the tenth, at 27 s, brings it to 30 and lights the beacon.
  for (int pass = 3; pass <= 9; ++pass) s.Step(3.0);
  EXPECT_EQ(p.timerPrestige, 27);
  s.Step(2.9);
  EXPECT_FALSE(beacon->activeSelf()) << "26.9 s after start";
  s.Step(0.1);
  EXPECT_EQ(p.timerPrestige, 30);
  EXPECT_TRUE(beacon->activeSelf()) << "27 s after start";

  // Steps keep coming while the counter stays at its mark.
  s.mn->enegry_scoreAll = LargeNum(2e6);
  // This pass would take the timer to 33 if it went on counting; it holds at 30 while the ladder
  // still climbs.
  s.Step(3.0);
  EXPECT_EQ(p.valueNow, 2.0f);
  EXPECT_EQ(p.timerPrestige, 30);
}

// Climbing one million at a time must end where a single climb to 5e7 does. Steps 1 to 10 come at
// 1e6 to 1e7, steps 11 to 20 from 1.1e7 every 1.75e6, and step 21 at 2.85e7. At 3.0625e6 each,
// step 28 needs 4.99375e7 and step 29 would need 5.3e7, which leaves room for the field's own
// income.
TEST(PrestigeLoop, OneMillionMoreEveryPassUpToFiftyMillionOffersTwentyEightSteps) {
  PrestigeScene s;
  for (int pass = 0; pass < 50; ++pass) {
    s.mn->enegry_scoreAll += LargeNum(1e6);
    s.Step(3.0);
  }
  EXPECT_EQ(s.prestige->valueNow, 28.0f);
}

TEST(PrestigeLoop, NothingEarnedKeepsTheBeaconOff) {
  PrestigeScene s;
  // Short of the first step even with the field's income of half a minute.
  s.mn->enegry_scoreAll = LargeNum(9e5);
  s.Awaken();
  s.Step(3.0);
  // The counter has run out here, so the empty offer alone is what keeps the beacon dark.
  EXPECT_EQ(s.prestige->timerPrestige, 30);
  EXPECT_EQ(s.prestige->valueNow, 0.0f);
  EXPECT_FALSE(s.prestige->beacon_prestige_GO->activeSelf());
}

// A whole-game restart (the loader's reset) clears the offer and restarts the ladder, so the new
// game's first neutrino needs 1e6 again instead of the old run's next threshold.
TEST(PrestigeLoop, FullRestartClearsTheOfferAndRestartsTheLadder) {
  PrestigeScene s;
  s.mn->enegry_scoreAll = LargeNum(5e7);
  s.Awaken();
  ASSERT_EQ(s.prestige->valueNow, 28.0f);
  ASSERT_TRUE(s.prestige->beacon_prestige_GO->activeSelf());

  // Called directly, without the panel, so no neutrinos are credited. The offer and the beacon
  // must clear inside the call, since both are checked before another pass runs.
  s.prestige->ResetGame();
  s.mn->enegry_scoreAll = LargeNum(1.5e6);
  EXPECT_EQ(s.prestige->valueNow, 0.0f);
  EXPECT_FALSE(s.prestige->beacon_prestige_GO->activeSelf());
  // 1.5e6 pays for one step at the restarted price of 1e6 and uses one of its ten, leaving 9. On
  // the old ladder the next threshold was 5.3e7 and the offer would stay at 0.
  s.Step(3.0);
  EXPECT_EQ(s.prestige->valueNow, 1.0f);
  EXPECT_EQ(s.prestige->increaseThreshold, 9);
}

TEST(PrestigePanelTest, ShowsZeroAndLocksItsButtonsUntilTheCounterRunsOut) {
  PrestigeScene s;
  PrestigePanel& panel = *s.panel;
  s.mn->enegry_scoreAll = LargeNum(5e6);
  s.Step(3.0);
  ASSERT_EQ(s.prestige->valueNow, 5.0f);

  s.OpenPanel();
  ASSERT_TRUE(s.PanelShown());
  // The ladder already holds 5 steps, but the panel shows 0 until the counter has run out.
  EXPECT_EQ(panel.quaTxt->text, "0");
  EXPECT_FALSE(Interactable(panel.yesBttn));
  EXPECT_FALSE(Interactable(panel.quantBttn));
  EXPECT_FALSE(Interactable(panel.rwrdBttn));
  EXPECT_TRUE(Interactable(panel.closePanBttn));
  // Press returns false on a locked button, so the refusal is visible without looking at the
  // prestige's state.
  EXPECT_FALSE(panel.yesBttn->Press());
  ASSERT_TRUE(panel.closePanBttn->Press());
  EXPECT_FALSE(s.PanelShown());

  // One pass was stepped above; eight more reach 27 s, the tenth pass. The panel is then opened
  // again so that its text and buttons are checked against the finished counter.
  for (int pass = 0; pass < 8; ++pass) s.Step(3.0);
  s.OpenPanel();
  EXPECT_EQ(panel.quaTxt->text, Formatted(5.0f * s.mn->totalNeitrinoBonus));
  EXPECT_TRUE(Interactable(panel.yesBttn));
  EXPECT_TRUE(Interactable(panel.quantBttn));
  EXPECT_TRUE(Interactable(panel.rwrdBttn));
}

// A run far along: a field of high atoms, bought run upgrades, resources of every kind.
class TakingAPrestige : public ::testing::Test {
 protected:
  // The order matters: the offer is settled at 28 from 5e7 first, and only then is the late-game
  // state written over it. No frame runs in between or afterwards, so no pass recomputes the offer
  // from the 8e76 set below. The checks are EXPECT because googletest's ASSERT macros cannot be
  // used in a constructor.
  TakingAPrestige() {
    s.mn->enegry_scoreAll = LargeNum(5e7);
    s.Awaken();
    EXPECT_EQ(s.prestige->valueNow, 28.0f);

    MnPr& mn = *s.mn;
    mn.totalNeitrinoBonus = 1.5f;
    mn.prestigeScore = 100;
    mn.prestigeScore_Achive = 100;
    mn.resetGameAll = 2;
    mn.maxAtomsLVL = 250;
    mn.maxAtomsLVL_Now = 250;
    mn.atomLvlNow = 240;
    mn.enegry_scoreNow = LargeNum(7.5f, 76);
    mn.enegry_scoreAll = LargeNum(8.0f, 76);
    mn.antimatterScore = 512.5f;
    mn.knowledge = 77.0f;
    mn.quant = 9;
    mn.autoMerging = 40;
    UpgradeMoney& up = *s.hub->upgradeMoney;
    up.createSpeedUP_Lv = 5;
    up.twoAtomsChanceUP_Lv = 3;
    up.atomPlusOneLvlUP_Lv = 2;
    s.hub->upgForAntimater->morePreatigeUP_Lv = 4;
    const std::vector<Atom*>& atoms = s.hub->allSlots->atoms;
    // Levels 240 to 244 fill every slot, all above the 236 that the reset must leave. The static
    // atom count is written by hand to match the field.
    for (size_t i = 0; i < atoms.size(); ++i) atoms[i]->AtomData(240 + static_cast<int>(i % 5));
    AtomCreater::atomQua = static_cast<int>(atoms.size());
    s.hub->corefuser->StartAutoMerging();
    EXPECT_TRUE(Corefuser::autoMergeOn);

    s.OpenPanel();
    EXPECT_TRUE(Interactable(s.panel->yesBttn));
    // Read last, so bursts played during the setup do not count against the single one expected
    // from the confirm.
    playsBefore = s.counter->particleS->playCount();
  }

  PrestigeScene s;
  int playsBefore = 0;
};

TEST_F(TakingAPrestige, ResetsTheRunAndKeepsEverythingElse) {
  ASSERT_TRUE(s.panel->yesBttn->Press());
  MnPr& mn = *s.mn;

  // Gained: the offer times the neutrino bonus.
  EXPECT_EQ(mn.prestigeScore, 100.0f + 28.0f * 1.5f);
  EXPECT_EQ(mn.prestigeScore_Achive, 100.0f + 28.0f * 1.5f);
  EXPECT_EQ(mn.resetGameAll, 3);
  EXPECT_EQ(s.counter->neitrinoQuaTxt->text, Formatted(mn.prestigeScore));
  EXPECT_EQ(s.counter->particleS->playCount(), playsBefore + 1);

  // Reset: the field to one atom of the highest cycle's first level, the run's energy and the
  // energy shop's run upgrades.
  const std::vector<Atom*>& atoms = s.hub->allSlots->atoms;
  // The surviving atom is a new one in slot 0: 236 is lower than any level the fixture placed.
  EXPECT_EQ(mn.atomLvlNow, 236);
  EXPECT_EQ(atoms[0]->number, 236);
  for (size_t i = 1; i < atoms.size(); ++i) EXPECT_TRUE(atoms[i]->Empty()) << "slot " << i;
  EXPECT_EQ(AtomCreater::atomQua, 1);
  // A zero mantissa makes the number zero whatever its exponent, so vaL alone is compared.
  EXPECT_EQ(mn.enegry_scoreAll.vaL, 0.0f);
  EXPECT_EQ(mn.enegry_scoreNow.vaL, 0.0f);
  // The run's highest level starts again from the atom left on the field.
  EXPECT_EQ(mn.maxAtomsLVL_Now, 236);
  // The income has to be recomputed from the one atom left; the old field's speed would go on
  // paying for atoms that are gone.
  const LargeNum speed = Calc::MoneySpeed(atoms);
  EXPECT_TRUE(mn.moneySpeed.vaL == speed.vaL && mn.moneySpeed.poW == speed.poW);
  const UpgradeMoney& up = *s.hub->upgradeMoney;
  EXPECT_EQ(up.createSpeedUP_Lv, 0);
  EXPECT_EQ(up.twoAtomsChanceUP_Lv, 0);
  EXPECT_EQ(up.atomPlusOneLvlUP_Lv, 0);

  // Kept.
  EXPECT_EQ(mn.maxAtomsLVL, 250);
  EXPECT_EQ(mn.antimatterScore, 512.5f);
  EXPECT_EQ(mn.knowledge, 77.0f);
  EXPECT_EQ(mn.quant, 9);
  EXPECT_EQ(mn.autoMerging, 40);
  EXPECT_EQ(s.hub->upgForAntimater->morePreatigeUP_Lv, 4);
  EXPECT_TRUE(Corefuser::autoMergeOn) << "auto-merge goes on after the prestige";

  // The ladder and the counter start again.
  const Prestige& p = *s.prestige;
  EXPECT_EQ(p.valueNow, 0.0f);
  EXPECT_TRUE(p.firstPrise.vaL == 1.0f && p.firstPrise.poW == 6);
  EXPECT_TRUE(p.sumForByPrestige.vaL == 1.0f && p.sumForByPrestige.poW == 6);
  EXPECT_EQ(p.increaseThreshold, 10);
  // Zero and not 3: the confirm comes between two passes, so the restarted counter has not been
  // through one yet.
  EXPECT_EQ(p.timerPrestige, 0);
  EXPECT_FALSE(p.beacon_prestige_GO->activeSelf());

  // The panel closes 0.08 s later.
  s.Step(0.05);
  // The two 0.05 s steps straddle the closing delay and are too short to reach the next pass.
  EXPECT_TRUE(s.PanelShown());
  s.Step(0.05);
  EXPECT_FALSE(s.PanelShown());
  EXPECT_FALSE(s.ocp->infoPanelOpen);
}

// Until the panel closes its buttons are live again, with nothing on offer: a second confirm
// must not take an empty prestige, and the tripling must not take quants.
TEST_F(TakingAPrestige, PressesBeforeThePanelClosesTakeNothing) {
  ASSERT_TRUE(s.panel->yesBttn->Press());
  const float neutrinos = s.mn->prestigeScore;
  // A fresh atom in slot 3 makes a second wipe visible, as slot 3 was emptied by the first one.
  s.mn->atomLvlNow = 238;
  s.hub->allSlots->atoms[3]->AtomData(238);

  s.panel->yesBttn->Press();
  s.panel->quantBttn->Press();
  s.panel->rwrdBttn->Press();

  // 3 is the fixture's 2 plus the first confirm. The 9 quants would cover the tripling, so it is
  // the empty offer that stops it, and neither a charge nor the shop may follow.
  EXPECT_EQ(s.mn->resetGameAll, 3);
  EXPECT_EQ(s.mn->prestigeScore, neutrinos);
  EXPECT_EQ(s.mn->quant, 9);
  EXPECT_EQ(s.hub->allSlots->atoms[3]->number, 238) << "the new field is not wiped again";
  EXPECT_EQ(s.Events("SQ_Neitrino_x3"), 0);
  EXPECT_FALSE(s.shop->activeSelf());
}

TEST(PrestigeMultiplier, DoublesForFreeOrTriplesForFourQuantsOnce) {
  enum class Kind { free, quants };
  struct Case {
    const char* name;
    Kind kind;
    int quants;
    float factor;
    int quantsAfter;
    bool shopOpens;
    int events;
  };
  const Case cases[] = {
      {"free doubling", Kind::free, 0, 2.0f, 0, false, 0},
      {"too few quants", Kind::quants, 3, 1.0f, 3, true, 0},
      {"exactly four quants", Kind::quants, 4, 3.0f, 0, false, 1},
      {"plenty of quants", Kind::quants, 10, 3.0f, 6, false, 1},
  };
  // Each case gets its own scene because a multiplier works once per offer. The tripling costs 4
  // quants: 4 leaves 0, 10 leaves 6, and 3 is refused with nothing spent.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrestigeScene s;
    s.mn->enegry_scoreAll = LargeNum(5e6);
    s.Awaken();
    ASSERT_EQ(s.prestige->valueNow, 5.0f);
    s.mn->quant = c.quants;
    // 1.25 and the factors are exact in binary, so the products can be compared with ==: tripled,
    // 5 x 3 x 1.25 = 18.75.
    s.mn->totalNeitrinoBonus = 1.25f;
    s.OpenPanel();
    PrestigePanel& panel = *s.panel;
    Ads& ads = *Ads::instance;
    const int coolDown = ads.timerReward;
    const bool rewardTime = ads.rewardTime;

    Engine::Button* pressed = c.kind == Kind::free ? panel.rwrdBttn : panel.quantBttn;
    // Press succeeds even with 3 quants: the button is live, and its operation opens the shop
    // instead of multiplying.
    ASSERT_TRUE(pressed->Press());
    EXPECT_EQ(s.prestige->valueNow, 5.0f * c.factor);
    EXPECT_EQ(s.mn->quant, c.quantsAfter);
    EXPECT_EQ(s.shop->activeSelf(), c.shopOpens);
    EXPECT_EQ(s.Events("SQ_Neitrino_x3"), c.events);
    EXPECT_EQ(ads.timerReward, coolDown) << "the shared reward's cool-down is not touched";
    EXPECT_EQ(ads.rewardTime, rewardTime);

    const bool multiplied = c.factor != 1.0f;
    EXPECT_EQ(Interactable(panel.rwrdBttn), !multiplied);
    EXPECT_EQ(Interactable(panel.quantBttn), !multiplied);
    EXPECT_EQ(Interactable(panel.closePanBttn), !multiplied) << "a multiplied offer is confirmed, not dropped";
    EXPECT_TRUE(Interactable(panel.yesBttn));
    if (multiplied) {
      EXPECT_EQ(panel.quaTxt->text, Formatted(5.0f * c.factor * 1.25f));
      EXPECT_EQ(panel.quantTxt->text, std::to_string(c.quantsAfter));
      // Once: neither multiplier answers again.
      EXPECT_FALSE(panel.rwrdBttn->Press());
      EXPECT_FALSE(panel.quantBttn->Press());
      EXPECT_EQ(s.prestige->valueNow, 5.0f * c.factor);
      EXPECT_EQ(s.mn->quant, c.quantsAfter);
    }

    // The refused case leaves the shop open; it is closed before the confirm, which then pays the
    // plain offer, 5 x 1.25 = 6.25.
    s.shop->SetActive(false);
    ASSERT_TRUE(panel.yesBttn->Press());
    EXPECT_EQ(s.mn->prestigeScore, 5.0f * c.factor * 1.25f);
  }
}

TEST(PrestigeTexts, PanelShowsOwnedNeutrinosTheirWeightAndTheQuants) {
  struct Case {
    float owned;
    int weight;
    int quants;
    std::string ownedTxt, weightTxt, totalTxt;
  };
  // The device's own separator is used, so the fractional cases hold under any locale.
  const std::string point(NumberStyle::Device().decimalSeparator);
  const Case cases[] = {
      {0.0f, 1, 0, "0", "1 %", "+0 %"},
      {150.0f, 3, 4, "150", "3 %", "+450 %"},
      {2.5f, 1, 12, "2" + point + "5", "1 %", "+2" + point + "5 %"},
      {0.1f, 7, 3, "0" + point + "1", "7 %", "+0" + point + "7 %"},
  };
  PrestigeScene s;
  s.OpenPanel();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ownedTxt);
    s.mn->prestigeScore = c.owned;
    s.mn->weightprestigeIncrease = c.weight;
    s.mn->quant = c.quants;
    // The fields were written behind the panel's back, so the refresh is asked for by hand. The
    // total is owned times weight, as in 150 x 3 = 450 %.
    s.panel->ChangeText();
    EXPECT_EQ(s.panel->pretsigeScoreTxt->text, c.ownedTxt);
    EXPECT_EQ(s.panel->prestigeWeghtTxt->text, c.weightTxt);
    EXPECT_EQ(s.panel->allBonusFromPrestigeTxt->text, c.totalTxt);
    EXPECT_EQ(s.panel->quantTxt->text, std::to_string(c.quants));
  }
}

TEST(PrestigeTexts, CounterShowsTheNeutrinosOwnedFromStartAndAfterEachChange) {
  // The save is stored before any callback runs, so the counter's first text must already come
  // from the loaded score.
  PrestigeScene s([](PrestigeScene&) {
    Engine::PlayerPrefs::SetString("SVM", R"({"neitrinoScore":4500000.0})");
  });
  NeitrinoBttn& counter = *s.counter;
  EXPECT_EQ(counter.neitrinoQuaTxt->text, Formatted(4.5e6));

  // Covers zero, a single digit, thousands, and a value too large for a 32-bit int.
  for (float owned : {0.0f, 7.0f, 12345.0f, 2.5e9f}) {
    SCOPED_TRACE(owned);
    s.Step(1.0);  // the last burst is over
    const int plays = counter.particleS->playCount();
    s.mn->prestigeScore = owned;
    counter.ChangeNeitroinoQua();
    EXPECT_EQ(counter.neitrinoQuaTxt->text, Formatted(owned));
    EXPECT_EQ(counter.particleS->playCount(), plays + 1);
  }
  // Every neutrino the hub credits shows on the same counter.
  s.hub->Neitrino_Inc(5.0f);
  EXPECT_EQ(counter.neitrinoQuaTxt->text, Formatted(2.5e9f + 5.0f));
}

TEST(PrestigeTexts, WordLabelsFollowTheLanguage) {
  PrestigeScene s;
  s.OpenPanel();
  Engine::GameObject* window = s.ocp->prestigePanel;
  const Engine::Text* title = window->Find("Title")->GetComponent<Engine::Text>();
  const Engine::Text* take = window->Find("Take/Label")->GetComponent<Engine::Text>();
  const Engine::Text* caption = s.counter->gameObject()->Find("Caption")->GetComponent<Engine::Text>();
  const TranslateData& td = *s.hub->td;
  // The first round checks the labels in the starting language, the second after the switch. The
  // same Text objects are read both times, so they must be updated in place.
  for (int step = 0; step < 2; ++step) {
    const auto lang = static_cast<size_t>(Language::langv);
    SCOPED_TRACE(lang);
    EXPECT_EQ(title->text, td.topText_NTR[lang]);
    EXPECT_EQ(take->text, td.neitrinoNow_NTR[lang]);
    EXPECT_EQ(caption->text, td.topText_NTR[lang]);
    // Without this, a missing translation would match an empty label.
    EXPECT_FALSE(title->text.empty());
    s.hub->language->LanguageActivationBttn(-1);
  }
}

}  // namespace
