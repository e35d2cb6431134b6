// The seven bonus lines: start from the record, filling and levels, assignment, payouts, save
// and new game.
#include <cmath>
#include <limits>
#include <string>

#include "AILabFixture.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Math-Text-UI/TXTForm.h"
#include "Sciens/AI/AIPAnel.h"

namespace {

using AILabTest::AILab;
using AILabTest::Counter;

TEST_F(AILab, LinesAreOrderedByNumberAndGroupedInTheirPairs) {
  ai.StartBlock();
  AI_BonusLine* expected[] = {ai.energy_Bonus->multiplierLine,    ai.energy_Bonus->timeLine,
                              ai.know_Bonus->multiplierLine,      ai.know_Bonus->timeLine,
                              ai.dataCentr_Bonus->multiplierLine, ai.dataCentr_Bonus->timeLine,
                              ai.ingections};
  for (int i = 0; i < AI::lineCount; ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(expected[i], nullptr);
    EXPECT_EQ(ai.all_BonusLines[static_cast<size_t>(i)], expected[i]);
    EXPECT_EQ(expected[i]->number, i);
  }
  EXPECT_EQ(ai.energy_Bonus->BonusNum(), 0);
  EXPECT_EQ(ai.know_Bonus->BonusNum(), 1);
  EXPECT_EQ(ai.dataCentr_Bonus->BonusNum(), 2);
  // A second start keeps the same lines.
  ai.StartBlock();
  // Pointers to the lines are held by the pairs and by the widgets' owners, so a restart must
  // reuse the objects and not replace them.
  EXPECT_EQ(ai.all_BonusLines[6], expected[6]);
}

TEST_F(AILab, EachLineStartsFromItsSavedLevelNeuronsAndFilling) {
  SavedLines({5, 2, 0, 7, 1, 0, 3}, {1, 0, 2, 0, 0, 4, 3}, {10.5, 0, 0, 1.25, 0, 0, 49.0});
  ai.StartBlock();
  struct Want {
    float value;
    float speed;
    double fillingMax;
  };
  const Want want[] = {
      {1.05f, 1, 50.0 * std::pow(1.04, 5)}, {11.0f, 0, 50.0 * std::pow(1.04, 2)}, {1.0f, 2, 50.0},
      {36.0f, 0, 50.0 * std::pow(1.04, 7)}, {1.01f, 0, 52.0},                     {1.0f, 4, 50.0},
      {4.0f, 3, 50.0 * std::pow(1.04, 3)},
  };
  for (int i = 0; i < AI::lineCount; ++i) {
    SCOPED_TRACE(i);
    const AI_BonusLine& l = Line(i);
    EXPECT_FLOAT_EQ(l.total_Bonus, want[i].value);
    EXPECT_EQ(l.speedVal, want[i].speed);
    EXPECT_NEAR(l.fillingMax, want[i].fillingMax, 1e-4);
    // The partial filling comes over unchanged, so it is compared exactly, unlike the computed
    // maximum above.
    EXPECT_EQ(l.fillingNow, record.fillingNow_AILine[static_cast<size_t>(i)]);
  }
  EXPECT_EQ(ai.ingections->total_Bonus, 4.0f);
}

TEST_F(AILab, SavedValuesNoGameCanReachCountAsZero) {
  // A NaN compares false with every number, so a plain check for less than zero would let it
  // through; that is why it is tried beside the negative values.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  SavedLines({-4, 0, 0, 0, 0, 0, -1}, {-2, 0, 0, 0, 0, 0, 0}, {nan, -5.0, 0, 0, 0, 0, 0});
  ai.StartBlock();
  EXPECT_EQ(Line(0).all_filling, 0);
  EXPECT_EQ(Line(0).neiron_Work, 0);
  EXPECT_EQ(Line(0).fillingNow, 0.0);
  EXPECT_EQ(Line(1).fillingNow, 0.0);
  // The collider never gets fewer than one injection per run.
  EXPECT_EQ(ai.ingections->total_Bonus, 1.0f);
}

TEST_F(AILab, OneNeuronFillsTheFirstLevelInFiftySecondsAndTheOverflowIsDropped) {
  SavedLines({0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0});
  ai.StartBlock();
  // Registered after the start, so the count holds just the raises caused by the steps below.
  Counter ups(EventMaster::ai_Ups_Event);
  AI_BonusLine& l = Line(0);
  // Stops one second short of the 50 that the first level needs, which fixes the exact step on
  // which the level comes.
  for (int i = 0; i < 49; ++i) ai.WorkStep(1.0f);
  EXPECT_EQ(l.all_filling, 0);
  EXPECT_EQ(l.fillingNow, 49.0);
  ai.WorkStep(1.0f);
  EXPECT_EQ(l.all_filling, 1);
  EXPECT_EQ(l.fillingNow, 0.0);
  // The second level needs four per cent more: 50 * 1.04 = 52.
  EXPECT_FLOAT_EQ(static_cast<float>(l.fillingMax), 52.0f);
  EXPECT_FLOAT_EQ(l.total_Bonus, 1.01f);
  EXPECT_EQ(ups.calls, 1);
  // A step worth several levels gives one, and starts the next one from 0.
  ai.WorkStep(500.0f);
  EXPECT_EQ(l.all_filling, 2);
  EXPECT_EQ(l.fillingNow, 0.0);
  EXPECT_EQ(ups.calls, 2);
  // Lines without neurons stay idle.
  EXPECT_EQ(Line(1).fillingNow, 0.0);
  EXPECT_EQ(Line(1).all_filling, 0);
}

TEST_F(AILab, LinesFillOnTheFixedStepsOfTheRunningGame) {
  SavedLines({0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 2}, {0, 0, 0, 0, 0, 0, 0});
  ai.StartBlock();
  s.Begin();
  Run(10.0);
  // Two neurons for 10 s give 20. The tolerance of 0.05 equals 0.025 s of filling at that speed.
  EXPECT_NEAR(ai.ingections->fillingNow, 20.0, 0.05);
  Run(15.1);
  // 25.1 s at 2 per second make 50.2, just past the 50 needed.
  EXPECT_EQ(ai.ingections->all_filling, 1);
  EXPECT_EQ(ai.ingections->total_Bonus, 2.0f);
}

TEST_F(AILab, AssigningTakesAFreeNeuronOrShowsTheNoNeuronsPanel) {
  s.Begin();
  ai.StartBlock();
  AI_BonusLine& l = Line(3);
  l.noNeironsPanel = s.Panel("noNeirons");
  l.noNeironsPanel->SetActive(false);
  l.lineVisual.nieronWork_Txt = s.Label("count");
  l.lineVisual.speedVal_Txt = s.Label("speed");
  l.parent = s.Panel("effects");
  l.reserchEffect = s.Panel("effect");

  l.HireNeiron();
  EXPECT_TRUE(l.noNeironsPanel->activeSelf());
  EXPECT_EQ(l.neiron_Work, 0);
  // A refused assignment must not leave an effect behind either.
  EXPECT_EQ(l.parent->childCount(), 0);

  // Adds two free neurons, so exactly two of the three attempts below can succeed.
  ai.ReactorBonus(2);
  Counter neurons(EventMaster::neironsInc_Event);
  l.HireNeiron();
  l.HireNeiron();
  l.HireNeiron();  // none left: refused
  EXPECT_EQ(l.neiron_Work, 2);
  EXPECT_EQ(AI::neironReady, 0);
  EXPECT_EQ(l.speedVal, 2.0f);
  // The event is raised once for each neuron taken, and the refused third attempt raises nothing.
  EXPECT_EQ(neurons.calls, 2);
  std::string count, speed;
  TXTForm::FormStr(count, 2.0);
  TXTForm::FormStrSceins(speed, 2.0, '+', " /sec");
  EXPECT_EQ(l.lineVisual.nieronWork_Txt->text, count);
  EXPECT_EQ(l.lineVisual.speedVal_Txt->text, speed);
  // Each assignment shows its effect under the parent for a short while.
  EXPECT_EQ(l.parent->childCount(), 2);
  // Half a second of margin past the lifetime, after which both effects must have removed
  // themselves.
  Run(AI_BonusLine::effectLifetime + 0.5);
  EXPECT_EQ(l.parent->childCount(), 0);
}

TEST_F(AILab, ALineLoadedWithNeuronsShowsThemBeforeAnyAssignment) {
  SavedLines({3, 0, 0, 0, 0, 0, 3}, {0, 0, 0, 0, 0, 0, 3}, {0, 0, 0, 0, 0, 0, 12.5});
  // A static flag that opening the lines' panel would set; no panel is opened here, so it is set
  // by hand.
  AIPAnel::panelOpen = true;
  // Creates the lines ahead of the start so that there is a visual to attach the labels to.
  // StartBlock keeps these same lines and fills in the labels.
  ai.EnsureLines();
  AI_BonusLineVisual& v = ai.ingections->lineVisual;
  v.nieronWork_Txt = s.Label("count");
  v.speedVal_Txt = s.Label("speed");
  v.total_Bonus_Txt = s.Label("value");
  v.fillings_Txt = s.Label("progress");
  v.filling = s.Make<Engine::Image>("bar");
  ai.StartBlock();
  std::string count, speed, value, progress;
  TXTForm::FormStr(count, 3.0);
  TXTForm::FormStrSceins(speed, 3.0, '+', " /sec");
  TXTForm::FormStr(value, 4.0);
  // The maximum goes first, then the current filling. Level 3 needs 50 * 1.04^3, about 56.24, so
  // 12.5 fills the bar to about 0.22.
  TXTForm::FormStringTwoValue2(progress, ai.ingections->fillingMax, 12.5);
  EXPECT_EQ(v.nieronWork_Txt->text, count);
  EXPECT_EQ(v.speedVal_Txt->text, speed);
  EXPECT_EQ(v.total_Bonus_Txt->text, value);
  EXPECT_EQ(v.fillings_Txt->text, progress);
  EXPECT_FLOAT_EQ(v.filling->fillAmount(), static_cast<float>(12.5 / ai.ingections->fillingMax));
}

struct PayoutCase {
  const char* what;
  int pair;  // 0 energy, 1 knowledge, 2 data centre
  int multiplierLevel, timeLevel;
};

TEST_F(AILab, APairPaysMultiplierTimesSecondsOfProductionThenStartsAgain) {
  const PayoutCase cases[] = {
      {"energy", 0, 5, 2},
      {"knowledge", 1, 0, 3},
      {"data centre", 2, 10, 0},
  };
  s.mn->StartBlock();
  for (const PayoutCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<int> levels(7, 0), neirons(7, 0);
    levels[static_cast<size_t>(2 * c.pair)] = c.multiplierLevel;
    levels[static_cast<size_t>(2 * c.pair + 1)] = c.timeLevel;
    neirons[static_cast<size_t>(2 * c.pair)] = 3;
    // Each line starts partly filled, so the checks for 0 after the payout really show a reset.
    SavedLines(levels, neirons, std::vector<double>(7, 1.5));
    // Starting again for each case loads the new levels over what the previous payout left.
    ai.StartBlock();
    AI_MultiBonus* pairs[] = {ai.energy_Bonus, ai.know_Bonus, ai.dataCentr_Bonus};
    AI_MultiBonus& pair = *pairs[c.pair];

    // All three rates are nonzero and all three balances start at 0, so a payment into the wrong
    // resource would be seen.
    s.mn->moneySpeed = LargeNum(2000.0);
    s.mn->knowledgeSpeed = 4.0f;
    s.comp->flops_speed = 8.0;
    s.mn->enegry_scoreNow = LargeNum(0.0);
    s.mn->knowledge = 0;
    s.comp->flops = 0;

    // Works out to 1.05 * 11 = 11.55 for energy, 1 * 16 = 16 for knowledge and 1.1 * 1 = 1.1 for
    // the data centre. The payouts are then 23100 energy, 64 knowledge and 8.8 flops.
    const float factor = (0.01f * static_cast<float>(c.multiplierLevel) + 1.0f) *
                         (5.0f * static_cast<float>(c.timeLevel) + 1.0f);
    EXPECT_FLOAT_EQ(pair.BonusFactor(), factor);
    ASSERT_TRUE(pair.CanGetBonus());
    Counter ups(EventMaster::ai_Ups_Event);
    pair.GetBonus(pair.CalcBonusValue());

    // The two resources that the case does not pay are expected to stay at 0.
    EXPECT_NEAR(LargeNum::ParseToDouble(s.mn->enegry_scoreNow), c.pair == 0 ? factor * 2000.0 : 0.0, 0.01);
    EXPECT_NEAR(s.mn->knowledge, c.pair == 1 ? factor * 4.0f : 0.0f, 0.001f);
    EXPECT_NEAR(s.comp->flops, c.pair == 2 ? factor * 8.0 : 0.0, 0.001);
    // One raise covers the whole payout, although two lines are reset.
    EXPECT_EQ(ups.calls, 1);
    for (AI_BonusLine* l : {pair.multiplierLine, pair.timeLine}) {
      EXPECT_EQ(l->all_filling, 0);
      EXPECT_EQ(l->total_Bonus, 1.0f);
      EXPECT_EQ(l->fillingNow, 0.0);
      EXPECT_EQ(l->fillingMax, 50.0);
    }
    // The neurons stay and keep filling from 0.
    EXPECT_EQ(pair.multiplierLine->neiron_Work, 3);
    ai.WorkStep(1.0f);
    // Three neurons for one second, counted from 0 and not from the old 1.5.
    EXPECT_EQ(pair.multiplierLine->fillingNow, 3.0);
    // Nothing more to pay until a line gains a level.
    EXPECT_FALSE(pair.CanGetBonus());
  }
}

TEST_F(AILab, EnergyLevelsFiveAndTwoPayElevenPointFiftyFiveSecondsOfEnergy) {
  SavedLines({5, 2, 0, 0, 0, 0, 0}, std::vector<int>(7, 0), std::vector<double>(7, 0.0));
  ai.StartBlock();
  // (1 + 5 * 0.01) * (1 + 2 * 5) = 1.05 * 11 = 11.55.
  EXPECT_FLOAT_EQ(ai.energy_Bonus->BonusFactor(), 11.55f);
}

TEST_F(AILab, APayoutWithNothingToPayOrOfAnotherKindChangesNothing) {
  s.mn->StartBlock();
  // The knowledge pair gets level 4 so that it does have something to pay; its refusal below is
  // then due to the kind of the figure and not to empty lines.
  SavedLines({0, 0, 4, 0, 0, 0, 0}, std::vector<int>(7, 0), std::vector<double>(7, 0.0));
  ai.StartBlock();
  s.mn->moneySpeed = LargeNum(2000.0);
  s.mn->enegry_scoreNow = LargeNum(0.0);
  Counter ups(EventMaster::ai_Ups_Event);
  // The energy pair is at level 0 on both lines.
  ai.energy_Bonus->GetBonus(ai.energy_Bonus->CalcBonusValue());
  // A figure computed for the energy pair is not paid by the knowledge pair.
  ai.know_Bonus->GetBonus(ai.energy_Bonus->CalcBonusValue());
  EXPECT_EQ(LargeNum::ParseToDouble(s.mn->enegry_scoreNow), 0.0);
  // A refused payout must not use up the levels.
  EXPECT_EQ(ai.know_Bonus->multiplierLine->all_filling, 4);
  EXPECT_EQ(ups.calls, 0);
}

TEST_F(AILab, TotalNeuronsCountsFreeAndAssignedButNotTheQueue) {
  SavedLines(std::vector<int>(7, 0), {4, 0, 0, 0, 2, 0, 0}, std::vector<double>(7, 0.0));
  record.neironReady = 3;
  record.neiron_in_Porduct = 50;
  ai.StartBlock();
  // 3 free plus 4 and 2 assigned make 9; the 50 in production are left out.
  EXPECT_EQ(ai.TotalNeironsInGame(), 9);
  // Six are assigned, so the plain sum would be -14; the total stops at 0.
  AI::neironReady = -20;
  EXPECT_EQ(ai.TotalNeironsInGame(), 0);
  AI::neironReady = 2147483647;
  // Adding the six assigned neurons to the largest int would overflow, so the total has to stay at
  // that limit.
  EXPECT_EQ(ai.TotalNeironsInGame(), 2147483647);
}

TEST_F(AILab, SavingWritesEveryLineIntoSevenLongArrays) {
  struct Case {
    const char* what;
    std::vector<int> levels;
  };
  const Case cases[] = {
      {"fresh record", {}},
      {"short array keeps its entries", {4, 5}},
      {"long array: entries past the seventh belong to no line", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SavedLines(c.levels, {}, {});
    ai.StartBlock();
    Line(5).SetState(9, 2, 0.75);
    ai.Save();
    std::vector<int> want(7, 0);
    // The bound on both sizes gives the expected arrays: {4, 5} becomes {4, 5, 0, 0, 0, 9, 0}, and
    // the nine entries become {1, 2, 3, 4, 5, 9, 7}.
    for (size_t i = 0; i < 7 && i < c.levels.size(); ++i) want[i] = c.levels[i];
    want[5] = 9;
    EXPECT_EQ(record.all_fillings_AILine, want);
    EXPECT_EQ(record.neironWorksAt_AILine, (std::vector<int>{0, 0, 0, 0, 0, 2, 0}));
    EXPECT_EQ(record.fillingNow_AILine, (std::vector<double>{0, 0, 0, 0, 0, 0.75, 0}));
  }
}

TEST_F(AILab, ASaveBeforeTheLabStartedLeavesTheSavedLinesAlone) {
  // A save that runs between the record's load and the lab's start must not write empty lines
  // over the saved ones.
  SavedLines({3, 1, 4, 1, 5, 9, 2}, {2, 7, 1, 8, 2, 8, 1}, std::vector<double>(7, 0.5));
  ai.Save();
  EXPECT_EQ(record.all_fillings_AILine, (std::vector<int>{3, 1, 4, 1, 5, 9, 2}));
  EXPECT_EQ(record.neironWorksAt_AILine, (std::vector<int>{2, 7, 1, 8, 2, 8, 1}));
  EXPECT_EQ(record.fillingNow_AILine, std::vector<double>(7, 0.5));
}

TEST_F(AILab, ANewGameEmptiesThePrinterAndEveryLine) {
  SavedLines({9, 9, 9, 9, 9, 9, 9}, {1, 1, 1, 1, 1, 1, 1}, std::vector<double>(7, 3.0));
  record.neironReady = 40;
  record.all_ordered_Neiron = 30;
  record.neiron_in_Porduct = 4;
  // The panel and its label are attached by hand so that the test can see the free count being
  // redrawn as well as reset.
  ai.aiPanel = s.Make<AIPAnel>("aiPanel");
  ai.aiPanel->freeNeironsValTxt = s.Label("free");
  ai.StartBlock();
  // A static value, moved off its starting 1 so that the reset can be seen.
  NeironPrinter::lvlToUps = 10;

  ai.RestartGame();

  EXPECT_EQ(AI::neironReady, 0);
  EXPECT_EQ(ai.aiPanel->freeNeironsValTxt->text, "0");
  EXPECT_EQ(ai.neironPrinter.all_ordered_Neiron, 0);
  EXPECT_EQ(ai.neironPrinter.neiron_in_Porduct, 0);
  EXPECT_EQ(NeironPrinter::lvlToUps, 1);
  // The prices return to their starting values, 7500 antimatter and 10 quants.
  EXPECT_EQ(ai.neironPrinter.costAntimater, 7500.0f);
  EXPECT_EQ(ai.neironPrinter.costQuantNow, 10);
  // The test makes no Save call, so the zeros in the record must come from RestartGame itself.
  EXPECT_EQ(record.all_fillings_AILine, std::vector<int>(7, 0));
  EXPECT_EQ(record.neironWorksAt_AILine, std::vector<int>(7, 0));
  EXPECT_EQ(record.fillingNow_AILine, std::vector<double>(7, 0.0));
  for (int i = 0; i < AI::lineCount; ++i) {
    SCOPED_TRACE(i);
    // An emptied line has the neutral bonus of 1, not 0, since the factors of a pair are
    // multiplied.
    EXPECT_EQ(Line(i).total_Bonus, 1.0f);
    EXPECT_EQ(Line(i).neiron_Work, 0);
    EXPECT_EQ(Line(i).speedVal, 0.0f);
  }
  EXPECT_EQ(ai.ingections->total_Bonus, 1.0f);
}

}  // namespace
