/*
 * Fills the HUD text fields through StartBlock and reads the strings back, once with text objects
 * present and once with some missing. Each test builds its own FieldScene and calls Start before
 * StartBlock, so state set between the two calls is what the texts must show. The first test also
 * raises the income event to see the rate text rewritten.
 */
#include <gtest/gtest.h>

#include "Atoms/FieldScene.h"
#include "ComputerLocation/ComputerLineProgress.h"

namespace {

TEST(InfoTexts, StartBlockWritesTheHudFromTheState) {
  FieldScene f;
  // Looping over the addresses of the pointers lets the body assign the members themselves;
  // looping over the pointers would change copies.
  for (Engine::Text** field :
       {&f.info->knowledgeTxt, &f.info->knowledgeInReasearchTxt, &f.info->knowledgeSpeedTxt, &f.info->rodBonusTxt,
        &f.info->antimaterSpeedTxt, &f.info->collider_multiplierTxt, &f.info->collider_neitrino,
        &f.info->collider_antimater, &f.info->collider_knowledge, &f.info->collider_QuaAttempt,
        &f.info->neitrinoMain_Txt, &f.info->technoRes, &f.info->technoRes_speed, &f.info->TechnoPointMain_Value,
        &f.info->TechnoPointMainUPGBttn_Value, &f.info->costFirstExzoByPanel})
    *field = f.Make<Engine::Text>("Txt");
  f.Start();
  f.mn->tapsAll = 42;
  f.mn->autoMerging = 7;
  f.mn->knowledge = 12;
  f.mn->knowledgeSpeed = 2.5f;
  f.mn->prestigeScore = 3;
  f.comp->MainTechoPoints = 5;
  // A marker: StartBlock must leave this field alone, so the word has to survive the call.
  f.info->costFirstExzoByPanel->text = "kept";
  f.info->StartBlock();

  EXPECT_EQ(f.info->tapsTxt->text, "42");
  EXPECT_EQ(f.info->autoMergingTxt->text, "7");
  EXPECT_EQ(f.info->knowledgeTxt->text, "12");
  EXPECT_EQ(f.info->knowledgeInReasearchTxt->text, "12");
  EXPECT_EQ(f.info->neitrinoMain_Txt->text, "3");
  EXPECT_EQ(f.info->collider_neitrino->text, "3");
  EXPECT_EQ(f.info->TechnoPointMain_Value->text, "5");
  EXPECT_EQ(f.info->TechnoPointMainUPGBttn_Value->text, "5");
  EXPECT_FALSE(f.info->collider_QuaAttempt->text.empty());
  EXPECT_FALSE(f.info->scoreNowTxt->text.empty());
  EXPECT_EQ(f.info->costFirstExzoByPanel->text, "kept");

  // The start-up text carries " /sec"; the next change of income writes "/sec".
  const std::string& speed = f.info->moneySpeed->text;
  // On a shorter string size() - 5 would wrap round and substr would throw, so the test stops here
  // instead.
  ASSERT_GE(speed.size(), 5u);
  EXPECT_EQ(speed.front(), '+');
  EXPECT_EQ(speed.substr(speed.size() - 5), " /sec");
  EXPECT_EQ(f.info->antimaterSpeedTxt->text.substr(f.info->antimaterSpeedTxt->text.size() - 5), " /sec");
  EXPECT_EQ(f.info->knowledgeSpeedTxt->text.substr(f.info->knowledgeSpeedTxt->text.size() - 5), " /sec");
  EventMaster::moneySpeed_event.Raise();
  const std::string& after = f.info->moneySpeed->text;
  EXPECT_EQ(after.substr(after.size() - 4), "/sec");
  EXPECT_NE(after.substr(after.size() - 5), " /sec");
}

TEST(InfoTexts, MissingTextsAreSkipped) {
  FieldScene f;
  // Cleared before Start, so start-up has to cope with the null pointer too, not just StartBlock.
  f.info->scoreNowTxt = nullptr;
  f.Start();
  f.info->StartBlock();  // no text objects for most fields: nothing to write, nothing fails
  EXPECT_EQ(f.info->tapsTxt->text, "0");
}

}  // namespace
