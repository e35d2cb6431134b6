// The neuron printer: order prices, orders, the queue's production and the saved printer.
#include <cmath>
#include <limits>

#include "AILabFixture.h"
#include "Sciens/AI/NeironPrinter.h"

namespace {

using AILabTest::AILab;
using AILabTest::Counter;

struct PriceCase {
  const char* what;
  float discount;
  int size;
  int boughtForAntimatter;
  int boughtForQuants;
  float antimatter;
  int quants;
};

// Antimatter: 7500 * 1.07^n for n earlier antimatter orders; a tenfold order costs ten times the
// mean of the prices at n and n + 10. For n = 3 these are 9187.8 and 18073.8, which gives
// 136308.3. Quants: 10 plus one for each earlier quant order, so 30 of them make 40.
TEST_F(AILab, OrderPricesFollowSizeOrdersAndTheModuleDiscount) {
  const PriceCase cases[] = {
      {"first single order", 0, 1, 0, 0, 7500.0f, 10},
      {"first tenfold order: mean of two single prices, times ten", 0, 10, 0, 0, 111268.2f, 145},
      {"ten bought for antimatter", 0, 1, 10, 0, 14753.6f, 10},
      {"quant orders leave the antimatter price", 0, 1, 0, 30, 7500.0f, 40},
      {"antimatter orders leave the quant price", 0, 10, 3, 0, 136308.3f, 145},
      {"half off", 50, 1, 0, 0, 3750.0f, 5},
      {"all off: floors of 1000 and 1", 100, 1, 0, 0, 1000.0f, 1},
      {"all off, tenfold: 5 % of the price", 100, 10, 0, 0, 5563.4f, 7},
      {"more than all off counts as 5 %", 250, 10, 0, 0, 5563.4f, 7},
  };
  for (const PriceCase& c : cases) {
    SCOPED_TRACE(c.what);
    s.cards->scient_neirons_Discount_13 = c.discount;
    ai.neironPrinter = NeironPrinter(c.boughtForAntimatter + c.boughtForQuants, 0, 0.0f, c.boughtForQuants);
    NeironPrinter::lvlToUps = c.size;
    ai.CalcCostNow();
    // A discount of 100 or more still charges 5 %. For a single order that is 375 and 0.5, under
    // the floors of 1000 and 1; for ten it is 5563.4 and 7.25, which becomes 7.
    EXPECT_NEAR(ai.neironPrinter.costAntimater, c.antimatter, 0.1f);
    EXPECT_EQ(ai.neironPrinter.costQuantNow, c.quants);
  }
}

TEST_F(AILab, AnOrderSizeOtherThanOneOrTenKeepsThePricesAboveTheFloors) {
  ai.StartBlock();
  NeironPrinter::lvlToUps = 1;
  ai.CalcCostNow();
  // Prices were just worked out for one neuron; with the size then set to 3, CalcCostNow must
  // leave them at 7500 and 10.
  NeironPrinter::lvlToUps = 3;
  ai.CalcCostNow();
  EXPECT_EQ(ai.neironPrinter.costAntimater, 7500.0f);
  EXPECT_EQ(ai.neironPrinter.costQuantNow, 10);
}

TEST_F(AILab, AnAbsurdDiscountGivesAFiniteWholeQuantPrice) {
  // A discount read from a broken save; the quant price must stay a defined int.
  for (float discount : {-std::numeric_limits<float>::infinity(), -1e30f, std::numeric_limits<float>::quiet_NaN()}) {
    SCOPED_TRACE(discount);
    s.cards->scient_neirons_Discount_13 = discount;
    // Two billion earlier orders put the price close to the int limit of 2147483647 before the
    // discount even applies. Converting a NaN or an out-of-range float to int is undefined in C++,
    // so the price must be bounded first.
    ai.neironPrinter = NeironPrinter(0, 0, 0.0f, 2000000000);
    ai.CalcCostNow();
    EXPECT_GE(ai.neironPrinter.costQuantNow, 1);
  }
}

TEST_F(AILab, AnOrderQueuesItsSizeAndRaisesOnlyItsOwnPrice) {
  ai.StartBlock();
  NeironPrinter::lvlToUps = 10;
  // false orders for antimatter, true for quants. The size is read when ordering, so ten go to the
  // first count and one to the second, and each raises only its own price.
  ai.OrderedNeirons(false);
  ai.CalcCostNow();
  NeironPrinter::lvlToUps = 1;
  ai.OrderedNeirons(true);
  ai.CalcCostNow();
  const NeironPrinter& p = ai.neironPrinter;
  EXPECT_EQ(p.neiron_in_Porduct, 11);
  EXPECT_EQ(p.all_ordered_Neiron, 11);
  EXPECT_EQ(p.all_ordered_Antimater_Neiron, 10);
  EXPECT_EQ(p.all_ordered_Quant_Neiron, 1);
  EXPECT_NEAR(p.costAntimater, 14753.6f, 0.05f);
  EXPECT_EQ(p.costQuantNow, 11);
}

TEST_F(AILab, TheQueuePrintsOneNeuronEveryFortySecondsOfGameTime) {
  ai.StartBlock();
  ai.neironPrinter.neiron_in_Porduct = 2;
  Counter neurons(EventMaster::neironsInc_Event);
  s.Begin();
  Run(39.9);
  EXPECT_EQ(AI::neironReady, 0);
  // 39.9 s at 0.25 a second make 9.975 of the 10 needed; the next 0.2 s cross the end.
  EXPECT_NEAR(ai.neironPrinter.val_Now_NeironCreated, 9.975f, 0.01f);
  Run(0.2);
  EXPECT_EQ(AI::neironReady, 1);
  EXPECT_EQ(ai.neironPrinter.neiron_in_Porduct, 1);
  EXPECT_EQ(neurons.calls, 1);
  EXPECT_LT(ai.neironPrinter.val_Now_NeironCreated, 0.1f);
  Run(40.0);
  EXPECT_EQ(AI::neironReady, 2);
  EXPECT_EQ(ai.neironPrinter.neiron_in_Porduct, 0);
  // An empty queue makes nothing and holds its progress.
  const float held = ai.neironPrinter.val_Now_NeironCreated;
  Run(100.0);
  EXPECT_EQ(AI::neironReady, 2);
  EXPECT_EQ(ai.neironPrinter.val_Now_NeironCreated, held);
}

TEST_F(AILab, AStepPastTheEndFinishesOneNeuronAndDropsTheRest) {
  ai.StartBlock();
  ai.neironPrinter.neiron_in_Porduct = 3;
  ai.neironPrinter.val_Now_NeironCreated = 9.5f;
  // The 7 units past the end are not carried into the next neuron, so this long step still
  // finishes just one.
  ai.WorkStep(30.0f);  // 9.5 + 7.5: enough for more than one
  EXPECT_EQ(AI::neironReady, 1);
  EXPECT_EQ(ai.neironPrinter.neiron_in_Porduct, 2);
  EXPECT_EQ(ai.neironPrinter.val_Now_NeironCreated, 0.0f);
}

struct SavedPrinterCase {
  const char* what;
  bool saveExists;
  float savedProgress;
  int ordered, quantOrdered;
  int expectOrdered, expectForAntimatter;
  float expectProgress;
  int expectReady;
};

TEST_F(AILab, TheSavedPrinterIsRebuiltOnlyWhenASavedGameExists) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const SavedPrinterCase cases[] = {
      {"saved game", true, 2.5f, 12, 5, 12, 7, 2.5f, 640},
      {"no saved game: the record is not read", false, 2.5f, 12, 5, 0, 0, 0.0f, 0},
      {"unreadable progress starts at 0", true, nan, 12, 5, 12, 7, 0.0f, 640},
      {"negative progress starts at 0", true, -3.0f, 12, 5, 12, 7, 0.0f, 640},
      {"more quant orders than orders: none for antimatter", true, 1.0f, 4, 9, 4, 0, 1.0f, 640},
  };
  for (const SavedPrinterCase& c : cases) {
    SCOPED_TRACE(c.what);
    Engine::PlayerPrefs::DeleteAll();
    // The presence of this key is what counts as a saved game. The record below is filled in
    // either way, so zeros in the row without the key prove that the record was not read.
    if (c.saveExists) Engine::PlayerPrefs::SetString("SVM", "{}");
    record.neironReady = 640;
    record.all_ordered_Neiron = c.ordered;
    record.all_ordered_Quant_Neiron = c.quantOrdered;
    record.neiron_in_Porduct = 6;
    record.val_Now_NeironCreated = c.savedProgress;
    // Set to 10 so that the 1 expected below can come only from StartBlock.
    NeironPrinter::lvlToUps = 10;
    ai.StartBlock();
    const NeironPrinter& p = ai.neironPrinter;
    EXPECT_EQ(p.all_ordered_Neiron, c.expectOrdered);
    // Total less quant orders: 12 - 5 = 7. With 4 and 9 the difference would be negative, and 0 is
    // expected.
    EXPECT_EQ(p.all_ordered_Antimater_Neiron, c.expectForAntimatter);
    EXPECT_EQ(p.val_Now_NeironCreated, c.expectProgress);
    EXPECT_EQ(p.neiron_in_Porduct, c.saveExists ? 6 : 0);
    EXPECT_EQ(AI::neironReady, c.expectReady);
    EXPECT_EQ(NeironPrinter::lvlToUps, 1);
    EXPECT_EQ(p.speed_NeironCreated, 0.25f);
    EXPECT_EQ(p.val_NeironCreated, 10.0f);
    // The prices follow the rebuilt counts.
    EXPECT_GE(p.costAntimater, 7500.0f);
  }
}

TEST_F(AILab, ReactorAndCircleBoxAddFreeNeurons) {
  ai.StartBlock();
  Counter neurons(EventMaster::neironsInc_Event);
  ai.ReactorBonus();
  // Without an argument the bonus is 25 neurons, and each call raises the event once.
  EXPECT_EQ(AI::neironReady, 25);
  ai.ReactorBonus(7);
  EXPECT_EQ(AI::neironReady, 32);
  EXPECT_EQ(neurons.calls, 2);
}

}  // namespace
