// The research model's start, new game and repeated loads, and the tree cells a purchase moves.
#include <gtest/gtest.h>

#include <string>

#include "Collider/DataBaseCollider.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/Loader.h"
#include "Main_Singlton/SaveTestSupport.h"
#include "Medals/DataMedals.h"
#include "Sciens/Litlle/infoResearchCard.h"
#include "Sciens/Researh/DataBaseResearh.h"
#include "Sciens/Researh/ResearchPanel.h"
#include "Sciens/Researh/SlotReserch.h"

namespace {

using Engine::PlayerPrefs;
using SaveTest::GameScene;

const Engine::DateTime kStart{2024, 6, 1, 10, 0, 0, 0};

// Switches the preferences to the memory store before each test body, and so before any scene is
// built or record written.
class ResearchModel : public ::testing::Test {
 protected:
  void SetUp() override { PlayerPrefs::UseMemoryStore(); }
};

TEST_F(ResearchModel, ANewGamePushesTheLevelZeroEffects) {
  GameScene g(kStart);
  const MnPr& mn = g.mn();
  EXPECT_EQ(mn.antimatterSpeed_Research, 0.0f);
  // Not every effect is zero without research: offline antimatter starts at 0.15, the rod cap at 4
  // and oneGoAntimater at 5.
  EXPECT_EQ(mn.antimatterOffline, 0.15f);
  EXPECT_EQ(mn.knowledgeOffline, 0.0f);
  EXPECT_EQ(mn.moneySpeed_SlotBonus, 0.0);
  EXPECT_EQ(mn.neitrinoBonus_Research, 0.0f);
  EXPECT_EQ(mn.studySpeed_Research, 0.0f);
  EXPECT_EQ(DataBaseResearh::instance->maxExzoInReactor, 4);
  EXPECT_EQ(g.hub().dataBaseCollider->oneGoAntimater, 5);
  EXPECT_EQ(g.hub().dataMedals->speedBust_firstM, 0);
  EXPECT_EQ(g.hub().computerLinePr->flops_offline, 0.0f);
}

TEST_F(ResearchModel, RepeatedLoadsAndANewGameLeaveWhatTheLevelsGive) {
  // The changed levels decide the numbers below: 3 levels of 10 give 30, 7 give 70, and rod level
  // 11 gives 4 + 11 x 3 = 37. The record is stored before the scene is built.
  SaveMain record = SaveTest::LateGameRecord();
  record.firstMedal_lvl = 3;
  record.fourthMedal_lvl = 7;
  record.reactorMaxExzo_Research = 11;
  record.reactorResearchOpen = true;
  PlayerPrefs::SetString("SVM", record.ToJson());
  GameScene g(kStart);
  DataMedals& medals = *g.hub().dataMedals;
  // The second pass is the point of the loop: an effect added to the old value instead of set
  // afresh would read 60 instead of 30.
  for (int i = 0; i < 2; ++i) {
    Loader::loader->LoadGame();
    EXPECT_EQ(medals.speedBust_firstM, 30) << i;
    EXPECT_EQ(medals.speedBust_fourthM, 70) << i;
    EXPECT_EQ(medals.timeReloadNow[3], 270) << i;
    EXPECT_EQ(DataBaseResearh::instance->maxExzoInReactor, 37) << i;
  }
  DataBaseResearh::instance->reactorResearchOpen = true;
  Loader::loader->RestartGame();
  const DataBaseResearh& r = *DataBaseResearh::instance;
  // One sum covers five levels. It is zero only when all of them are, as long as no level is
  // negative.
  EXPECT_EQ(r.firstMedal_lvl + r.fourthMedal_lvl + r.reactorEcxo_lvl + r.reactor_lvl + r.more_Drawing_lvl, 0);
  EXPECT_FALSE(r.reactorResearchOpen);
  EXPECT_EQ(medals.speedBust_firstM + medals.speedBust_fourthM, 0);
  EXPECT_EQ(medals.timeReloadNow[3], medals.reloadTimer_Base[3]);
  EXPECT_EQ(r.maxExzoInReactor, 4);
  ASSERT_NE(r.colliderCanvas, nullptr);
  EXPECT_FALSE(r.colliderCanvas->activeSelf());
}

// A tree row of two cells (limits 25, 50) for branch 0, and the card on its first cell.
struct TreeScene {
  // Declared first because the constructor body builds everything else inside this scene. The
  // other members are plain pointers that this struct never deletes.
  GameScene g{kStart};
  ResearchPanel* tree = nullptr;
  SlotReserch* cells[2]{};
  infoResearchCard* card = nullptr;
  Engine::GameObject* cardObject = nullptr;
  TreeScene() {
    tree = g.scene->CreateObject("ResearchPanel")->AddComponent<ResearchPanel>();
    g.hub().researchPanel = tree;
    for (auto*& c : cells) {
      c = g.scene->CreateObject("Cell")->AddComponent<SlotReserch>();
      c->thisObj = c->gameObject();
      c->complete = g.scene->CreateObject("Complete", c->gameObject());
      c->canReaserch = g.scene->CreateObject("Can", c->gameObject());
      c->lvlInfoText = g.scene->CreateObject("Lvl", c->gameObject())->AddComponent<Engine::Text>();
      // The order of adding matters: the first cell takes the first limit, 25, and the second
      // takes 50.
      tree->antimterSpeedBlock.slotReserches.push_back(c);
    }
    cardObject = g.scene->CreateObject("Card");
    // Hidden before the component is added, so that the card is first shown by a test, after its
    // button, its text and the selected cell have been set.
    cardObject->SetActive(false);
    card = cardObject->AddComponent<infoResearchCard>();
    card->byBttn = g.scene->CreateObject("Buy", cardObject)->AddComponent<Engine::Button>();
    card->costTxt = g.scene->CreateObject("Cost", cardObject)->AddComponent<Engine::Text>();
  }
};

TEST_F(ResearchModel, APurchaseThatEndsATierOpensTheNextCell) {
  TreeScene s;
  DataBaseResearh& r = *DataBaseResearh::instance;
  // The model's level and the level handed to StartData are set separately and must agree, here
  // one short of the first limit.
  r.antimaterMining_lvl = 24;
  s.tree->antimterSpeedBlock.StartData(0, 24, {25, 50});
  EXPECT_EQ(s.cells[0]->lvlInfoText->text, "24/25");
  EXPECT_FALSE(s.cells[1]->workingBlock);
  SlotReserch::slotReserch = s.cells[0];
  // Far above the branch's dearest price, about 5.6e16, so neither purchase can fail for lack of
  // knowledge.
  s.g.mn().knowledge = 1e20f;
  s.cardObject->SetActive(true);
  s.card->Researh();
  EXPECT_TRUE(s.cells[0]->IsComplete());
  EXPECT_EQ(s.cells[0]->lvlInfoText->text, "25/25");
  EXPECT_TRUE(s.cells[1]->workingBlock);
  EXPECT_EQ(s.cells[1]->lvlInfoText->text, "25/50");
  // The tree's marks were set again from the knowledge left.
  EXPECT_TRUE(s.cells[1]->canReaserch->activeSelf());
  // The selected cell is still the first one, now at its limit, so the card offers no price
  // although the branch itself can go on to 50.
  EXPECT_EQ(s.card->costTxt->text, "MAX");
  // The next purchase goes through the second cell.
  SlotReserch::slotReserch = s.cells[1];
  s.card->Researh();
  EXPECT_EQ(r.antimaterMining_lvl, 26);
  EXPECT_EQ(s.cells[1]->lvlInfoText->text, "26/50");
}

TEST_F(ResearchModel, TheCardFollowsTheKnowledgeOnlyWhileShown) {
  TreeScene s;
  DataBaseResearh& r = *DataBaseResearh::instance;
  const float price = r.antimaterMinnig_Cost_Arr[0];
  // StartData isn't called in this test, so the cell gets its limit by hand.
  s.cells[0]->max_lvl = 25;
  SlotReserch::slotReserch = s.cells[0];
  s.g.mn().knowledge = price - 1;
  s.cardObject->SetActive(true);
  EXPECT_FALSE(s.card->byBttn->interactable);
  // Knowledge goes from 2489 to exactly the price of 2490, which shows that having just enough is
  // enough.
  s.g.hub().Know_Inc(1);
  EXPECT_TRUE(s.card->byBttn->interactable);
  s.cardObject->SetActive(false);
  // 2480 is below the price again, yet the button stays enabled because a hidden card no longer
  // follows the change.
  s.g.hub().Know_Inc(-10);
  EXPECT_TRUE(s.card->byBttn->interactable);
}

}  // namespace
