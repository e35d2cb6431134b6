/*
 * Drives the offline bonus through a fresh OfflineScene per case: the rates and exit time are set
 * first, then the game starts, and the panel, amounts and balances are read back. The time away is
 * fixed at the start of the game, while the panel follows about a second later, so rates, cap and
 * exit time have to be in place before StartAndWaitForBonus. Later returns go through
 * CalcOfflineTime and then StartBlock. The exit time and the pending flag offlineBonusON are
 * statics shared by these steps, and the scene's destructor resets the bonus statics between
 * cases.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Math-Text-UI/LargeNum.h"
#include "Math-Text-UI/TXTForm.h"
#include "OfflineBonus/OfflineScene.h"

namespace {

double Energy(LargeNum n) { return LargeNum::ParseToDouble(n); }

// The fixture's rates pay, per second counted: 2500 energy, 1 antimatter, 1 knowledge, 5 flops.
void ExpectAmountsFor(const OfflineBonus& b, double counted, double fixedAntimatter) {
  EXPECT_DOUBLE_EQ(b.CountedSeconds(), counted);
  // Compared as a ratio because the energy has a single-precision mantissa, so the error grows
  // with the amount. The counted time must not be zero here.
  EXPECT_NEAR(Energy(b.bonusNow) / (2500.0 * counted), 1.0, 1e-6);
  // The fixed antimatter is added once, whatever the time: 180 s with 25 fixed gives 205.
  EXPECT_DOUBLE_EQ(b.antimater_bonusNow, counted + fixedAntimatter);
  EXPECT_DOUBLE_EQ(b.know_bonusNow, counted);
  EXPECT_DOUBLE_EQ(b.flop_bonusNow, 5.0 * counted);
}

}  // namespace

// Both ends are inclusive: 180 s is the shortest paid absence, and 1800 s under a 30-minute cap is
// paid in full.
TEST(OfflineBonusAmounts, TimeAwayIsPaidFromTheMinimumUpToTheCap) {
  struct Case {
    const char* name;
    double away;
    int capMinutes;
    bool sciensVisited;
    bool paid;
    // Seconds paid for after the cap; not read when the case is unpaid.
    double counted;
  };
  const Case cases[] = {
      {"just under three minutes", 179, 30, false, false, 0},
      {"three minutes", 180, 30, false, true, 180},
      {"exactly the cap", 1800, 30, false, true, 1800},
      {"two hours on a 30-minute cap", 7200, 30, false, true, 1800},
      {"two hours on a 2-hour cap", 7200, 120, false, true, 7200},
      {"a month on the top cap", 30 * 86400.0, 1440, false, true, 86400},
      {"after the first visit of the science lab", 180, 30, true, true, 180},
      {"the clock was set back while away", -3600, 30, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OfflineScene s;
    // Has to be stored before the start, when the bonus is worked out. It raises the fixed
    // antimatter from 25 to 100, so 180 s pays 280.
    if (c.sciensVisited) Engine::PlayerPrefs::SetString("SciensFirstOpen", "SciensFirstOpen");
    s.mn->offlineTime = c.capMinutes;
    s.LeftAgo(c.away);
    s.StartAndWaitForBonus();

    EXPECT_EQ(s.PanelShown(), c.paid);
    EXPECT_EQ(OfflineBonus::offlineBonusON, c.paid);
    // The raw span is neither capped nor clamped: a month stays 2,592,000 s though 86,400 are
    // counted, and a clock set back leaves it negative.
    EXPECT_DOUBLE_EQ(s.bonus->totalSecond, c.away);
    if (!c.paid) {
      EXPECT_EQ(s.bonus->bonusNow.vaL, 0.0f);
      // Skips the ratio check, which would divide by zero counted seconds.
      continue;
    }
    ExpectAmountsFor(*s.bonus, c.counted, c.sciensVisited ? 100.0 : 25.0);
  }
}

// The capped antimatter and knowledge are single-precision results; the uncapped ones double.
TEST(OfflineBonusAmounts, CappedAntimatterAndKnowledgeAreSinglePrecision) {
  const float speed = 0.1f, offline = 0.15f, know = 0.3f, knowOffline = 0.7f;
  // Every operand is a float, so each step rounds to single precision and only the finished sum is
  // widened.
  const double cappedAntimatter = static_cast<double>(1800.0f * speed * offline / 100.0f + 25.0f);
  const double cappedKnowledge = static_cast<double>(1800.0f * know * knowOffline / 100.0f);
  // The leading double literal makes every multiplication double; only the rates themselves keep
  // their float rounding.
  const double openAntimatter = 1000.0 * speed * offline / 100 + 25;
  const double openKnowledge = 1000.0 * know * knowOffline / 100;
  // Otherwise the cases below could not tell the two precisions apart.
  ASSERT_NE(cappedAntimatter, 1800.0 * speed * offline / 100 + 25);
  ASSERT_NE(cappedKnowledge, 1800.0 * know * knowOffline / 100);

  struct Case {
    double away;
    double antimatter, knowledge;
  };
  // With the fixture's 1800 s cap, 7200 s takes the capped formula and 1000 s the uncapped one.
  for (const Case& c : {Case{7200, cappedAntimatter, cappedKnowledge}, Case{1000, openAntimatter, openKnowledge}}) {
    SCOPED_TRACE(c.away);
    OfflineScene s;
    s.mn->antimatterSpeed = speed;
    s.mn->antimatterOffline = offline;
    s.mn->knowledgeSpeed = know;
    s.mn->knowledgeOffline = knowOffline;
    s.LeftAgo(c.away);
    s.StartAndWaitForBonus();
    // Exact equality on purpose: even a changed order of the multiplications could alter the last
    // bits.
    EXPECT_EQ(s.bonus->antimater_bonusNow, c.antimatter);
    EXPECT_EQ(s.bonus->know_bonusNow, c.knowledge);
  }
}

TEST(OfflineBonusPanel, ShowsTheTimeAwayAndTheAmountsAndHidesEmptyRows) {
  OfflineScene s;
  TXTForm::numberFormat = 1;
  // New-game research: no offline knowledge or flops.
  s.mn->knowledgeOffline = 0;
  s.comp->flops_offline = 0;
  s.LeftAgo(7200);
  s.StartAndWaitForBonus();
  ASSERT_TRUE(s.PanelShown());

  // The time text shows the whole time away, the amounts only the capped 1800 s.
  EXPECT_EQ(s.bonus->timerTxt->text, "7,200sec");
  // 1800 s at 2500 energy per second is 4,500,000.
  EXPECT_EQ(s.bonus->bonusTxt->text, "4.50E+6");
  // 1800 s at 1 per second plus the fixed 25.
  EXPECT_EQ(s.bonus->antimater_bonusTxt->text, "1,825");
  EXPECT_FALSE(s.bonus->knowBonusBlock->activeSelf());
  EXPECT_FALSE(s.bonus->flopsBonusBlock->activeSelf());
  EXPECT_TRUE(s.PanelButton("Reward")->interactable);
  EXPECT_TRUE(s.PanelButton("Quant")->interactable);
  EXPECT_TRUE(s.panels->infoPanelOpen);
}

// With no quants held the button still accepts the press, but it opens the shop and leaves the
// bonus single and collectable.
TEST(OfflineBonusDoubling, OnceFreeOrForOneQuant) {
  enum class Path { Free, Quant };
  struct Case {
    const char* name;
    Path path;
    int quants;
    bool doubled;
    int quantsAfter;
    bool shopOpened;
  };
  const Case cases[] = {
      {"free", Path::Free, 0, true, 0, false},
      {"one quant", Path::Quant, 3, true, 2, false},
      {"one quant, none held", Path::Quant, 0, false, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OfflineScene s;
    s.mn->quant = c.quants;
    s.LeftAgo(180);
    s.StartAndWaitForBonus();
    ASSERT_TRUE(s.PanelShown());
    // Drops the sounds queued up to now, so the counts below belong to the press alone.
    OfflineScene::Played();

    const char* first = c.path == Path::Free ? "Reward" : "Quant";
    EXPECT_TRUE(s.PanelButton(first)->Press());
    // Kept in a variable because draining empties the queue and two counts need the same list.
    const std::vector<std::string> sounds = OfflineScene::Played();
    EXPECT_EQ(s.mn->quant, c.quantsAfter);
    EXPECT_EQ(s.shop->activeSelf(), c.shopOpened);
    EXPECT_EQ(s.bonus->Doubled(), c.doubled);
    // Too few quants: the sound, then the shop opening.
    EXPECT_EQ(OfflineScene::Count(sounds, "menuopen"), c.shopOpened ? 2 : 0);
    EXPECT_EQ(OfflineScene::Count(sounds, "upparams"), c.path == Path::Quant && c.doubled ? 1 : 0);

    // Doubling doubles all four amounts, the fixed antimatter included.
    const double factor = c.doubled ? 2.0 : 1.0;
    // For 180 s the single amounts are 450,000 energy, 180 + 25 = 205 antimatter, 180 knowledge
    // and 900 flops.
    EXPECT_NEAR(Energy(s.bonus->bonusNow) / (factor * 450000.0), 1.0, 1e-6);
    EXPECT_DOUBLE_EQ(s.bonus->antimater_bonusNow, factor * 205.0);
    EXPECT_DOUBLE_EQ(s.bonus->know_bonusNow, factor * 180.0);
    EXPECT_DOUBLE_EQ(s.bonus->flop_bonusNow, factor * 900.0);

    // A second doubling by either button does nothing and takes nothing.
    if (c.doubled) {
      // Enough quants to pay, so a refusal can't come from lack of them.
      s.mn->quant = 5;
      EXPECT_FALSE(s.PanelButton("Reward")->interactable);
      EXPECT_FALSE(s.PanelButton("Quant")->interactable);
      // Called directly, past the disabled buttons, so the methods themselves have to refuse a
      // second doubling.
      s.bonus->ShowRewardAds();
      s.bonus->RewardBonus();
      s.bonus->RewardBonus_Quant();
      EXPECT_EQ(s.mn->quant, 5);
      EXPECT_DOUBLE_EQ(s.bonus->antimater_bonusNow, 410.0);
    }

    const float antimatterBefore = s.mn->antimatterScore;
    EXPECT_TRUE(s.PanelButton("Collect")->Press());
    EXPECT_EQ(s.mn->antimatterScore, antimatterBefore + static_cast<float>(factor * 205.0));
    EXPECT_DOUBLE_EQ(s.comp->flops, factor * 900.0);
  }
}

TEST(OfflineBonusCollect, CreditsEveryAmountExactlyOnce) {
  // Closing the panel pays just as collecting does; nothing is forfeited.
  for (const char* button : {"Collect", "Close"}) {
    SCOPED_TRACE(button);
    OfflineScene s;
    s.LeftAgo(600);
    s.StartAndWaitForBonus();
    ASSERT_TRUE(s.PanelShown());
    // Balances after the first tick's own income.
    s.mn->enegry_scoreNow = LargeNum(1.0f, 3);
    s.mn->antimatterScore = 10.0f;
    s.mn->knowledge = 1.0f;
    OfflineScene::Played();

    EXPECT_TRUE(s.PanelButton(button)->Press());
    // The collect sound, then the switchboard's closing one.
    EXPECT_EQ(OfflineScene::Count(OfflineScene::Played(), "button"), 2);
    s.bonus->GetBonus();  // a second collect pays nothing

    EXPECT_FALSE(s.PanelShown());
    EXPECT_FALSE(s.panels->infoPanelOpen);
    EXPECT_FALSE(OfflineBonus::offlineBonusON);
    EXPECT_NEAR(Energy(s.mn->enegry_scoreNow), 1000.0 + 2500.0 * 600, 1.0);
    // The payment is added to this total too, but the 1000 placed by hand in enegry_scoreNow is
    // not part of it.
    EXPECT_NEAR(Energy(s.mn->enegry_scoreAll), 2500.0 * 600, 1.0);
    EXPECT_EQ(s.mn->antimatterScore, 10.0f + 625.0f);
    EXPECT_EQ(s.mn->knowledge, 1.0f + 600.0f);
    EXPECT_DOUBLE_EQ(s.comp->flops, 3000.0);
    EXPECT_EQ(s.bonus->bonusNow.vaL, 0.0f);
  }
}

TEST(OfflineBonusReturn, APendingBonusIsKeptUntilCollectedThenTheNextReturnPaysAgain) {
  OfflineScene s;
  s.LeftAgo(180);
  s.StartAndWaitForBonus();
  ASSERT_TRUE(s.PanelShown());

  // Focus comes back while the panel is still up: the first amounts stay.
  s.ReturnAfter(900);
  EXPECT_TRUE(s.PanelShown());
  ExpectAmountsFor(*s.bonus, 180, 25);

  s.PanelButton("Collect")->Press();
  // One second below the minimum. Each return measures from a new exit time, so these 179 s are
  // not carried into the next one.
  s.ReturnAfter(179);
  EXPECT_FALSE(s.PanelShown());
  s.ReturnAfter(600);
  EXPECT_TRUE(s.PanelShown());
  ExpectAmountsFor(*s.bonus, 600, 25);
}

// A bonus left pending without its panel must not block every later return of the run.
TEST(OfflineBonusReturn, APendingBonusWhosePanelIsGoneIsComputedAnew) {
  enum class Lost { NoEnergyToShow, PanelClosedByReset };
  for (Lost lost : {Lost::NoEnergyToShow, Lost::PanelClosedByReset}) {
    SCOPED_TRACE(static_cast<int>(lost));
    OfflineScene s;
    // Without energy the panel stays hidden, yet the bonus still counts as pending.
    if (lost == Lost::NoEnergyToShow) s.mn->moneySpeed = LargeNum(0.0f, 0);
    s.LeftAgo(3600);
    s.StartAndWaitForBonus();
    if (lost == Lost::NoEnergyToShow) {
      EXPECT_FALSE(s.PanelShown());
      s.mn->moneySpeed = LargeNum(2.5f, 3);
    } else {
      ASSERT_TRUE(s.PanelShown());
      // Closes the panel through the switchboard instead of GetBonus, so nothing is collected and
      // the pending flag stays set.
      s.panels->ClosePanel(s.panels->offlinePanel);
    }
    ASSERT_TRUE(OfflineBonus::offlineBonusON);

    s.ReturnAfter(300);
    EXPECT_TRUE(s.PanelShown());
    // The new absence replaces the lost amounts: 300 s are counted, with nothing added from the
    // first 3600.
    ExpectAmountsFor(*s.bonus, 300, 25);
  }
}

TEST(OfflineBonusClock, TimeAlreadyCollectedIsNotPaidAgainAndAClockSetBackPaysNothing) {
  OfflineScene s;
  // The two-hour cap lies above every span used here, so it can't hide a double payment.
  s.mn->offlineTime = 120;
  s.LeftAgo(3600);
  const Engine::DateTime exit = OfflineBonus::dateTime_Exit;
  s.StartAndWaitForBonus();
  ExpectAmountsFor(*s.bonus, 3600, 25);
  s.PanelButton("Collect")->Press();

  // The exit time could not be updated (an unreadable focus record): only the span after the
  // collected bonus counts. The bonus was computed one second before it appeared.
  OfflineBonus::dateTime_Exit = exit;
  // With the one second already passed, the clock is 600 s after the first calculation. Measured
  // from the restored exit time, the span would be 4200 s.
  s.clock->Advance(599);
  s.bonus->CalcOfflineTime();
  s.bonus->StartBlock();
  ASSERT_TRUE(s.PanelShown());
  ExpectAmountsFor(*s.bonus, 600, 25);
  s.PanelButton("Collect")->Press();

  // The device clock is set back an hour while away: nothing is paid or shown.
  const float antimatter = s.mn->antimatterScore;
  s.LeftAgo(0);
  s.clock->SetLocal(s.clock->LocalNow().AddSeconds(-3600));
  s.bonus->CalcOfflineTime();
  s.bonus->StartBlock();
  EXPECT_LT(s.bonus->totalSecond, 0);
  EXPECT_FALSE(s.PanelShown());
  EXPECT_FALSE(OfflineBonus::offlineBonusON);
  // Long enough for a delayed panel to turn up, which takes twelve ticks when it waits for the
  // reward service.
  s.Ticks(15);
  EXPECT_FALSE(s.PanelShown());
  EXPECT_EQ(s.mn->antimatterScore, antimatter);
}

// Whole seconds away are subtracted, with a floor of 2 for a running countdown: 999.75 s counts as
// 999, leaving 2601. A negative span doesn't lengthen it, and an idle 0 stays 0.
TEST(OfflineBonusStart, TheRunningGenerationIsShortenedByTheTimeAway) {
  struct Case {
    const char* name;
    int countdown;
    double away;
    bool exitKnown;
    int expected;
  };
  const Case cases[] = {
      {"away longer than the generation", 3600, 5000, true, 2},
      {"away exactly as long", 3600, 3600, true, 2},
      {"away part of it", 3600, 1000, true, 2600},
      {"part seconds are dropped", 3600, 999.75, true, 2601},
      {"the clock was set back", 3600, -500, true, 3600},
      {"no generation running", 0, 5000, true, 0},
      {"no exit time known", 3600, 0, false, 3600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OfflineScene s;
    GenerationPogressPanel::time_generation = c.countdown;
    if (c.exitKnown) s.LeftAgo(c.away);
    // Only the start, without any steps, so the countdown has not begun to run down by itself.
    s.Begin();
    EXPECT_EQ(GenerationPogressPanel::time_generation, c.expected);
  }
}

TEST(OfflineBonusPanel, WaitsForTheRewardServiceAndTakesTheFlopsOfADataCentreRestart) {
  OfflineScene s(false);
  s.LeftAgo(180);
  s.StartAndWaitForBonus();
  // The bonus is already pending while its panel still waits.
  EXPECT_TRUE(OfflineBonus::offlineBonusON);
  EXPECT_FALSE(s.PanelShown());

  // The data centre is restarted while the panel waits.
  s.comp->allCompleted = 1;
  s.comp->flops_speed = 40.0;
  s.Ticks(11);
  EXPECT_FALSE(s.PanelShown());
  s.Ticks(1);
  ASSERT_TRUE(s.PanelShown());
  // The flops use the rate in force when the panel appears: 180 × 40 × 0.5 = 3600, where the
  // starting rate of 10 would give 900.
  EXPECT_DOUBLE_EQ(s.bonus->flop_bonusNow, 180.0 * 40.0 * 0.5);
  EXPECT_TRUE(s.bonus->flopsBonusBlock->activeSelf());
  // No reward service: only the quant doubling is offered.
  EXPECT_FALSE(s.PanelButton("Reward")->interactable);
  EXPECT_TRUE(s.PanelButton("Quant")->interactable);
}
