// The neuron printer's panel: orders of one or ten neurons for antimatter or quants, the queue
// printed on the fixed steps by game time, the arrow, the working sound and the saved printer.
#include <gtest/gtest.h>

#include "Engine/Media/Animator.h"
#include "Engine/Media/AudioSource.h"
#include "Engine/UI/Image.h"
#include "Main_Singlton/Loader.h"
#include "Main_Singlton/Save.h"
#include "Sciens/AI/ArrowNeironPrinter.h"
#include "Sciens/AILabScreensScene.h"

namespace {

using AILabTest::AILabScreens;

class AILabOrder : public AILabScreens {
 protected:
  // The lab is unlocked first, then its open button is tapped, so each test body starts with the
  // order panel up. A fatal failure in here, Unlock's own included, makes gtest skip the body.
  void SetUp() override {
    Unlock();
    Tap(FrameButton("Open/CreateNeuron"));
    ASSERT_TRUE(OrderPanel()->activeInHierarchy());
  }
  Engine::Button* Button(const std::string& path) const { return Under(OrderPanel(), path); }
  std::string Queue() const { return Order()->orderedNeironsTXT->text; }
  std::string Free() const { return Order()->readyNeironsTXT->text; }
};

TEST_F(AILabOrder, TheOpenLabsButtonShowsThePrinterOnTheMainLayer) {
  EXPECT_TRUE(NeironOrderPanel::openStatus);
  EXPECT_EQ(Order()->translate.nameTxt->text, "NEURON PRINTER");
  EXPECT_EQ(Order()->antimaterCostTxt->text, Num(7500.0));
  EXPECT_EQ(Order()->quantCostTxt->text, Num(10.0));
  EXPECT_EQ(Free(), "0");
  EXPECT_EQ(Queue(), "0");
  Tap(Button("Close"));
  EXPECT_FALSE(OrderPanel()->activeSelf());
  EXPECT_FALSE(NeironOrderPanel::openStatus);
}

TEST_F(AILabOrder, AntimatterOrdersOnlyAtThePrice) {
  Engine::Button* buy = Button("BuyAntimatter");
  // Antimater_Inc takes a difference, so subtracting the current score lands on exactly 7499, one
  // below the price of 7500. Adding 1 further down reaches the price itself, which has to be
  // enough.
  s->hub->Antimater_Inc(7499.0f - s->mn->antimatterScore);
  ai->CalcCostNow();
  EXPECT_FALSE(buy->interactable);
  Tap(buy);
  // The handler is also called directly, past the disabled button: it has to refuse by itself, or
  // the count below would be 1.
  Order()->ByNeiron_Antimater();
  EXPECT_EQ(ai->neironPrinter.neiron_in_Porduct, 0);

  s->hub->Antimater_Inc(1.0f);
  ai->CalcCostNow();
  ASSERT_TRUE(buy->interactable);
  Tap(buy);
  EXPECT_EQ(ai->neironPrinter.neiron_in_Porduct, 1);
  EXPECT_FLOAT_EQ(s->mn->antimatterScore, 0.0f);
  EXPECT_EQ(Queue(), "1");
  EXPECT_EQ(Order()->antimaterCostTxt->text, Num(ai->neironPrinter.costAntimater));
  // An antimatter order raises the next price by 7 %: 7500 becomes 8025. With the score now 0, the
  // button goes off again.
  EXPECT_FLOAT_EQ(ai->neironPrinter.costAntimater, 7500.0f * 1.07f);
  EXPECT_FALSE(buy->interactable);
  // The event stays at 0 for antimatter; the quant test below expects it once after a quant order.
  EXPECT_EQ(s->Events("SQ_ByNeirons"), 0);
}

TEST_F(AILabOrder, QuantsOrderOrOpenTheShop) {
  Engine::Button* buy = Button("BuyQuants");
  // One quant short of the price of 10: the tap opens the shop, and both the queue and the balance
  // stay as they were.
  s->mn->quant = 9;
  Tap(buy);
  EXPECT_TRUE(ShopShown());
  EXPECT_EQ(ai->neironPrinter.neiron_in_Porduct, 0);
  EXPECT_EQ(s->mn->quant, 9);
  s->ocp->CloseShopPanal();
  s->ocp->CloseShopPanal_RU();

  s->mn->quant = 10;
  Tap(buy);
  EXPECT_EQ(ai->neironPrinter.neiron_in_Porduct, 1);
  EXPECT_EQ(s->mn->quant, 0);
  EXPECT_EQ(s->Events("SQ_ByNeirons"), 1);
  EXPECT_EQ(Order()->quantCostTxt->text, Num(11.0));
}

TEST_F(AILabOrder, TenAtOnceShowsTheTenfoldPriceAndQueuesTen) {
  Tap(Button("Ten"));
  EXPECT_EQ(NeironPrinter::lvlToUps, 10);
  EXPECT_TRUE(OrderPanel()->Find("TenSelected")->activeSelf());
  EXPECT_FALSE(OrderPanel()->Find("OneSelected")->activeSelf());
  EXPECT_EQ(Order()->antimaterCostTxt->text, Num(ai->neironPrinter.costAntimater));
  // Half of the sum of 7500 and 7500 * 1.07^10 = 14753.6 is 11126.8, and ten of those cost
  // 111268.2. The quant price of 145 equals 10 + 11 + ... + 19.
  EXPECT_NEAR(ai->neironPrinter.costAntimater, 111268.2f, 0.1f);
  EXPECT_EQ(Order()->quantCostTxt->text, Num(145.0));
  s->mn->quant = 145;
  Tap(Button("BuyQuants"));
  EXPECT_EQ(ai->neironPrinter.neiron_in_Porduct, 10);
  EXPECT_EQ(Queue(), "10");
  Tap(Button("One"));
  EXPECT_EQ(NeironPrinter::lvlToUps, 1);
  EXPECT_EQ(Order()->quantCostTxt->text, Num(20.0));
}

TEST_F(AILabOrder, ALoadedGameOrdersOneAtATimeAndTheSwitchSaysSo) {
  Tap(Button("Ten"));
  s->hub->save->SaveMn();
  Loader::loader->LoadGame();
  s->ocp->CloseNeironPanal();
  s->ocp->OpenNeironPanel();
  s->Step(0.02);
  EXPECT_EQ(NeironPrinter::lvlToUps, 1);
  EXPECT_TRUE(OrderPanel()->Find("OneSelected")->activeSelf());
  EXPECT_FALSE(OrderPanel()->Find("TenSelected")->activeSelf());
  EXPECT_EQ(Order()->quantCostTxt->text, Num(10.0));
}

TEST_F(AILabOrder, TheQueuePrintsOnTheFixedStepsAndTheArrowClimbs) {
  // Pays for two orders exactly, since the second costs one more: 10 + 11.
  s->mn->quant = 21;
  Tap(Button("BuyQuants"));
  Tap(Button("BuyQuants"));
  ASSERT_EQ(ai->neironPrinter.neiron_in_Porduct, 2);
  ArrowNeironPrinter* arrow = Order()->arrow;
  ASSERT_TRUE(arrow->work);
  const float bottom = arrow->startRtr->rect.anchoredPosition.y;
  EXPECT_TRUE(Order()->arrow1->enabled());
  EXPECT_TRUE(Order()->w1->enabled());

  Run(20.0);
  // Printing adds 0.25 a second toward 10, so 20 s give about 5. The taps' own frames add a
  // little, so the value is read back, and the arrow, the fill and the text are compared with it,
  // not with 5.
  const float half = ai->neironPrinter.val_Now_NeironCreated;
  EXPECT_NEAR(half, 5.0f, 0.1f);
  EXPECT_NEAR(arrow->rectRtr->rect.anchoredPosition.y, bottom + arrow->size * half / 10.0f, 0.01f);
  EXPECT_NEAR(Order()->filling->fillAmount(), half / 10.0f, 0.01f);
  std::string two;
  TXTForm::FormStringTwoValue2(two, 10.0, half);
  EXPECT_EQ(Order()->fillingProgresTXT->text, two);
  EXPECT_EQ(AI::neironReady, 0);
  // Sounds so far are thrown away, so that the chime found below belongs to the second run.
  s->Drain();

  Run(20.1);
  EXPECT_EQ(AI::neironReady, 1);
  EXPECT_EQ(ai->neironPrinter.neiron_in_Porduct, 1);
  EXPECT_EQ(Free(), "1");
  EXPECT_EQ(Queue(), "1");
  EXPECT_TRUE(Order()->neironReady_Anim->activeSelf());
  const std::vector<std::string> played = s->Drain();
  EXPECT_NE(std::find(played.begin(), played.end(), "NeironReady"), played.end());

  // Hidden, the printer goes on in silence; shown again, its sound comes back.
  Tap(Button("Close"));
  EXPECT_FALSE(Order()->arrow1->enabled());
  Run(40.0);
  EXPECT_EQ(AI::neironReady, 2);
  EXPECT_FALSE(Order()->arrow1->enabled()) << "the queue is empty";
  s->mn->quant = 12;
  s->ocp->OpenNeironPanel();
  Tap(Button("BuyQuants"));
  EXPECT_TRUE(Order()->arrow1->enabled());
}

TEST_F(AILabOrder, AFinishedNeuronChimesOnlyWhileTheLabIsOnScreen) {
  s->mn->quant = 10;
  Tap(Button("BuyQuants"));
  s->ocp->CloseNeironPanal();
  s->tr->GoToMainScene();
  s->Step(0.1);
  // Sounds of the order and the way out go away first; the 40.1 s that follow finish the neuron
  // with the lab off screen.
  s->Drain();
  Run(40.1);
  EXPECT_EQ(AI::neironReady, 1);
  const std::vector<std::string> played = s->Drain();
  EXPECT_EQ(std::find(played.begin(), played.end(), "NeironReady"), played.end());
}

TEST_F(AILabOrder, APrintingOrderComesBackFromTheSaveWithItsProgress) {
  s->mn->quant = 30;
  Tap(Button("BuyQuants"));
  Tap(Button("BuyQuants"));
  Run(25.0);
  // Kept to time the last run: with about 6.25 made, 40 - 6.25 / 0.25 = 15 s are left, and 0.1 s
  // is added to pass the end. Had the load lost the progress, the neuron would not be ready by
  // then.
  const float made = ai->neironPrinter.val_Now_NeironCreated;
  s->hub->save->SaveMn();
  Loader::loader->LoadGame();
  s->ocp->CloseNeironPanal();
  s->ocp->OpenNeironPanel();
  s->Step(0.02);
  EXPECT_EQ(ai->neironPrinter.neiron_in_Porduct, 2);
  EXPECT_EQ(ai->neironPrinter.all_ordered_Quant_Neiron, 2);
  EXPECT_EQ(Queue(), "2");
  EXPECT_NEAR(Order()->filling->fillAmount(), made / 10.0f, 0.01f);
  EXPECT_EQ(Order()->quantCostTxt->text, Num(12.0));
  // It goes on from where it was.
  Run(40.0 - made / 0.25 + 0.1);
  EXPECT_EQ(AI::neironReady, 1);
}

}  // namespace
