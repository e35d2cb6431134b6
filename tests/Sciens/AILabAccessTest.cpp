// The AI lab's frame on the lab's screen: the locked face follows the knowledge, the lab is bought
// once for knowledge or quants, and a new game locks it again.
#include <gtest/gtest.h>

#include "Engine/UI/Image.h"
#include "Main_Singlton/Loader.h"
#include "Main_Singlton/Save.h"
#include "Sciens/AI/AIClosed.h"
#include "Sciens/AILabScreensScene.h"

namespace {

using AILabTest::AILabScreens;

std::string Percent(double p) {
  std::string out;
  TXTForm::Percent(out, p, "%", '>');
  return out;
}

TEST_F(AILabScreens, TheLockedFrameFollowsTheKnowledgeWhileShown) {
  ASSERT_TRUE(Frame()->activeInHierarchy());
  const AIClosed& c = frame->aiClosed;
  EXPECT_TRUE(frame->closedGO->activeSelf());
  EXPECT_FALSE(frame->openGO->activeSelf());
  EXPECT_EQ(c.quantCost->text, "500");
  EXPECT_EQ(frame->translate.nameTxt->text, "Artificial Intelligence Lab");
  EXPECT_EQ(frame->translate.byForBttnTxt->text, "Buy access for Quanta");

  struct Case {
    float knowledge;
    bool enough;
    double percent;
  };
  // Up, exactly at the price, past it, and down again while the frame is shown.
  for (const Case& k : {Case{2500000.0f, false, 25.0}, Case{10000000.0f, true, 100.0}, Case{3e7f, true, 100.0},
                        Case{9999999.0f, false, 9999999.0f / 10000000.0f * 100.0f}}) {
    SCOPED_TRACE(k.knowledge);
    Knowledge(k.knowledge);
    EXPECT_EQ(c.buyEnter->interactable, k.enough);
    EXPECT_EQ(c.buyQuants->activeSelf(), !k.enough);
    EXPECT_EQ(c.aiCanOpenedAnimation->activeSelf(), k.enough);
    EXPECT_EQ(c.progressPercent->text, Percent(static_cast<float>(k.percent)));
    std::string two;
    TXTForm::FormStringTwoValue(two, 10000000.0, k.knowledge, 100000000.0);
    EXPECT_EQ(c.accsesCostTxt->text, two);
    EXPECT_FLOAT_EQ(c.fillingImg->fillAmount(), std::min(1.0f, k.knowledge / 1e7f));
  }

  // Hidden with the lab, the frame stops following; shown again, it catches up.
  s->tr->GoToMainScene();
  s->Step(0.1);
  Knowledge(2e7f);
  EXPECT_TRUE(c.buyQuants->activeSelf());
  s->tr->OpenScientists();
  s->Step(0.1);
  EXPECT_FALSE(c.buyQuants->activeSelf());
}

TEST_F(AILabScreens, KnowledgeBuysTheLabOnlyAtThePrice) {
  Engine::Button* buy = FrameButton("Locked/BuyKnowledge");
  Knowledge(9999999.0f);
  Tap(buy);
  EXPECT_FALSE(AIFrame::openStatus_AI);
  EXPECT_FLOAT_EQ(s->mn->knowledge, 9999999.0f);
  // A press the button would refuse changes nothing either.
  frame->ByAccess_ToAI_Know();
  EXPECT_FALSE(AIFrame::openStatus_AI);

  Knowledge(10000000.0f);
  s->Drain();
  Tap(buy);
  EXPECT_TRUE(AIFrame::openStatus_AI);
  EXPECT_FLOAT_EQ(s->mn->knowledge, 0.0f);
  EXPECT_FALSE(frame->closedGO->activeSelf());
  EXPECT_TRUE(frame->openGO->activeInHierarchy());
  for (AI_Bonus_BBtn* b : ai->ai_bonus_Bttn) EXPECT_TRUE(b->gameObject()->activeInHierarchy());
  EXPECT_EQ(s->Events("SQ_OpenAI"), 0);
  const std::vector<std::string> played = s->Drain();
  EXPECT_NE(std::find(played.begin(), played.end(), "button"), played.end());
  // The open lab no longer follows the knowledge.
  Knowledge(5.0f);
  EXPECT_FALSE(frame->closedGO->activeSelf());
}

TEST_F(AILabScreens, QuantsBuyTheLabOrOpenTheShop) {
  Engine::Button* buy = FrameButton("Locked/BuyQuants/Button");
  s->mn->quant = 499;
  Tap(buy);
  EXPECT_FALSE(AIFrame::openStatus_AI);
  EXPECT_EQ(s->mn->quant, 499);
  EXPECT_TRUE(ShopShown());
  EXPECT_EQ(s->Events("SQ_OpenAI"), 0);
  s->ocp->CloseShopPanal();
  s->ocp->CloseShopPanal_RU();
  s->Step(0.1);

  s->mn->quant = 500;
  Tap(buy);
  EXPECT_TRUE(AIFrame::openStatus_AI);
  EXPECT_EQ(s->mn->quant, 0);
  EXPECT_EQ(s->Events("SQ_OpenAI"), 1);
  EXPECT_TRUE(frame->openGO->activeInHierarchy());
}

TEST_F(AILabScreens, ANewGameLocksTheLabAndHidesItsShortcuts) {
  Unlock();
  frame->RestartGame();
  ai->RestartGame();
  EXPECT_FALSE(AIFrame::openStatus_AI);
  EXPECT_TRUE(frame->closedGO->activeSelf());
  EXPECT_FALSE(frame->openGO->activeSelf());
  for (AI_Bonus_BBtn* b : ai->ai_bonus_Bttn) EXPECT_FALSE(b->gameObject()->activeSelf());
  // The locked frame follows the knowledge again once it is shown anew.
  s->tr->GoToMainScene();
  s->tr->OpenScientists();
  s->Step(0.1);
  Knowledge(1e7f);
  EXPECT_TRUE(frame->aiClosed.buyEnter->interactable);
}

TEST_F(AILabScreens, ASavedOpenLabComesBackOpen) {
  Unlock();
  s->hub->save->SaveMn();
  AIFrame::openStatus_AI = false;
  Loader::loader->LoadGame();
  s->Step(0.1);
  EXPECT_TRUE(AIFrame::openStatus_AI);
  for (AI_Bonus_BBtn* b : ai->ai_bonus_Bttn) EXPECT_TRUE(b->gameObject()->activeSelf());
}

}  // namespace
