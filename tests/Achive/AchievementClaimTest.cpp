/*
 * Checks how achievement tracks and scientist ranks are claimed, what a claim pays and saves, and
 * which rows and marks the panel shows. Most tests set counters, saved values or research flags
 * first and then call StartAndOpen, so the panel opens on that state; after that they press
 * buttons or call the claim methods directly to get past a closed button. Claiming track levels
 * earns science points, and enough points open a rank claim that pays quants. The scroll hint test
 * stands apart and builds its own scenes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Achive/AchivePanel.h"
#include "Achive/AchiveLineInInfoPanel.h"
#include "Achive/DestroyAchiveScrollAnim.h"
#include "Achive/InfoSciensStatus.h"
#include "Achive/StarsBlock.h"
#include "Achive/StatusInfoPanel.h"
#include "Engine/Media/Animator.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/TranslateData.h"
#include "AchievementsSceneFixture.h"

namespace {

class Claims : public AchievementsScene {};

TEST_F(Claims, ReachingAThresholdLetsTheTrackBeClaimedOnce) {
  // Member pointers let one loop body run every track: block finds the row, level the claimed
  // level, and key the PlayerPrefs entry where that level is saved.
  struct Case {
    const char* key;
    std::function<void(HubScene&)> reach;
    AchBlock* Achivement::*block;
    int Achivement::*level;
  };
  // The cases share one scene, so counters stay reached and points add up from case to case. In
  // the research case the highest level is counted from 0, so a value of 9 means 10 levels
  // reached.
  const Case cases[] = {
      {"taps", [](HubScene& h) { h.mn->tapsAll_Achive = 200; }, &Achivement::tapsAchiveBlock, &Achivement::taps_Lvl},
      // 118 levels reached meets the circle's last threshold only once earlier ones are claimed;
      // the first threshold is 10 levels.
      {"research", [](HubScene& h) { h.mn->maxAtomsLVL = 9; }, &Achivement::openAtomAchiveBlock,
       &Achivement::openAtoms_Lvl},
      {"timeingame", [](HubScene& h) { h.mn->timeInGame_Achive = 900; }, &Achivement::timeInGameBlock,
       &Achivement::timer_Lvl},
      {"energyA", [](HubScene& h) { h.mn->enegry_scoreNow = LargeNum(5000.0); }, &Achivement::energyBlock,
       &Achivement::energy_Lvl},
      {"technoPointA", [](HubScene& h) { h.comp->MainTechoPoints_Achive = 1; }, &Achivement::technoPointGameBlock,
       &Achivement::technoPoint_Lvl},
      {"cardGenLVL", [](HubScene& h) { h.cardProgress->generatorLvl = 1; }, &Achivement::cardGeneratorLvlGameBlock,
       &Achivement::cardGenLVL_Lvl},
  };
  // The rows for techno points and the card generator are hidden until their research is done, so
  // both flags have to be set before the panel opens.
  s.research->compLineResearched = true;
  s.research->cardGeneratorOpen = true;
  StartAndOpen();
  int stars = 0;
  EventMaster::achiveStar_Event.Add(&ach, "count", [&stars] { ++stars; });
  int points = 0;
  for (const Case& c : cases) {
    AchBlock* block = ach.*c.block;
    // One short of the threshold the button stays shut.
    ach.OpenAchivePanel();
    // This claim comes before the counter is raised and must leave the level at 0, which shows
    // that the later success is due to the counter.
    Claim(block);
    EXPECT_EQ(ach.*c.level, 0) << c.key;

    c.reach(s);
    ach.OpenAchivePanel();
    EXPECT_TRUE(ach.achiveON->activeSelf()) << c.key;
    Claim(block);
    ++points;
    EXPECT_EQ(ach.*c.level, 1) << c.key;
    // Each first claim is worth one point whatever the track, so the sum runs from 1 to 6 over the
    // cases, and the saved total has to keep pace with it.
    EXPECT_EQ(ach.sciencPoints, points) << c.key;
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(c.key), 1) << c.key;
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("scienPoints"), points) << c.key;
    EXPECT_FALSE(block->getBonus->interactable) << c.key;
    // The same counter does not reach the next threshold.
    Claim(block);
    EXPECT_EQ(ach.*c.level, 1) << c.key;
  }
  // Every case also makes two claims that must be refused. Had one of them raised the event, there
  // would be more stars than points.
  EXPECT_EQ(stars, points);
  // Two points open the first rank claim, so the dot stays up for it.
  EXPECT_TRUE(ach.achiveON->activeSelf());
  EXPECT_TRUE(ach.sciensStatusBlock->getBonus->interactable);
}

TEST_F(Claims, ClaimingTheLastLevelCompletesTheTrack) {
  // A track's level is the number of thresholds already claimed, so the array size means complete
  // and last - 1 leaves a single claim to make.
  const int last = static_cast<int>(ach.tapsArr.size());
  Engine::PlayerPrefs::SetInt("taps", last - 1);
  s.mn->tapsAll_Achive = 1000000;
  StartAndOpen();
  Claim(ach.tapsAchiveBlock);
  EXPECT_EQ(ach.taps_Lvl, last);
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("taps"), last);
  EXPECT_TRUE(ach.tapsAchiveBlock->isBlockFill);
  EXPECT_FALSE(ach.tapsAchiveBlock->getBonus->gameObject()->activeSelf());
  // The last threshold stays shown.
  EXPECT_NE(ach.tapsAchiveBlock->valueNowTxt->text.find("/750"), std::string::npos)
      << ach.tapsAchiveBlock->valueNowTxt->text;
  const int points = ach.sciencPoints;
  // A stray call on the complete track gives nothing more.
  ach.GetAchiveBonus_Taps();
  // The direct call does not go through the button, which is hidden by now, so the method itself
  // has to refuse a complete track.
  EXPECT_EQ(ach.sciencPoints, points);
  EXPECT_EQ(ach.taps_Lvl, last);
  // The finished track no longer asks for attention, and the one point earned here is short of the
  // two that the first rank claim needs, so the dot goes out.
  ach.CheckReadyAch();
  EXPECT_FALSE(ach.achiveON->activeSelf());
}

class Rank : public AchievementsScene {
 protected:
  Engine::GameObject* changePanel() const { return s.panels->sceinsStatusChange; }
  InfoSciensStatus* info() const { return changePanel()->GetComponent<InfoSciensStatus>(); }
};

TEST_F(Rank, TheRankClaimPaysQuantsWithTheModuleBonusAndRaisesTheRank) {
  Engine::PlayerPrefs::SetInt("scienPoints", 2);
  s.cards->quant_25 = 3.0f;
  StartAndOpen();
  ASSERT_TRUE(ach.sciensStatusBlock->getBonus->interactable);
  Press(ach.sciensStatusBlock->getBonus->gameObject());
  ASSERT_TRUE(changePanel()->activeSelf());
  const auto lang = static_cast<size_t>(Language::langv);
  // The amount is checked twice, as the text promised here and as the quants received after Take,
  // so the display and the payment cannot drift apart.
  EXPECT_EQ(info()->quant_ValTxt->text, "+4");
  EXPECT_EQ(info()->statusNowTxt->text, s.hub->td->sciensStatus[lang][1]);
  EXPECT_EQ(info()->congratulatedTxt->text, s.hub->td->congratulated_ACH[lang]);

  // Read after the panel has opened and before Take is pressed, so the difference of 4 is what
  // pressing Take pays.
  const int quants = s.mn->quant;
  Press(changePanel()->Find("Take"));
  EXPECT_EQ(s.mn->quant, quants + 4);
  EXPECT_EQ(s.mn->ScientistRank(), 1);
  EXPECT_FALSE(changePanel()->activeSelf());
  // A rank claim does not spend points: both remain, and the next threshold of 5 is a total. With
  // 2 of 5 the rank button has to be shut again.
  EXPECT_EQ(ach.sciencPoints, 2);
  EXPECT_EQ(ach.RankThreshold(), 5);
  EXPECT_EQ(ach.statusTxt->text, s.hub->td->sciensStatus[lang][1]);
  EXPECT_EQ(AchivePanel::status_Val_Stat->text, "2");
  EXPECT_FALSE(ach.sciensStatusBlock->getBonus->interactable);
  // Rank 1 steps from 2 to 5 points: three stars, none lit yet.
  int shown = 0, lit = 0;
  // The star objects and their images are parallel lists, so one index serves both. Shown stars
  // are counted by their active state and lit ones by their colour.
  for (size_t i = 0; i < ach.starsBlock->allStars.size(); ++i) {
    shown += ach.starsBlock->allStars[i]->activeSelf() ? 1 : 0;
    lit += ach.starsBlock->allStarsImg[i]->color == ach.starsBlock->openClr ? 1 : 0;
  }
  EXPECT_EQ(shown, 3);
  EXPECT_EQ(lit, 0);
  // This is a lower bound: the speed must be at least the array entry for rank 1, not equal to it.
  // The comparison is turned into 1 or 0 for the float check.
  EXPECT_FLOAT_EQ(s.mn->antimatterSpeed >= s.mn->antimaterProfitArray[1] ? 1.0f : 0.0f, 1.0f);

  // Without the points a direct call pays nothing.
  ach.GetAchiveBonus_Scienist();
  EXPECT_EQ(s.mn->quant, quants + 4);
  EXPECT_EQ(s.mn->ScientistRank(), 1);
}

// Starts at rank 40 with as many points as all the tracks can give, which spares the test forty
// claims. The first call reaches 41; the second must change neither rank nor quants, because the
// total is below the 578 points it would take.
TEST_F(Rank, EveryTrackCompleteReachesRank41AndNoFurther) {
  Engine::PlayerPrefs::SetInt("scienPoints", Achivement::allTrackLevels);
  s.mn->scienistStatusNow = static_cast<MnPr::SceinistStatus>(40);
  StartAndOpen();
  ach.GetAchiveBonus_Scienist();
  EXPECT_EQ(s.mn->ScientistRank(), 41);
  const int quants = s.mn->quant;
  ach.GetAchiveBonus_Scienist();  // 578 points would be needed
  EXPECT_EQ(s.mn->ScientistRank(), 41);
  EXPECT_EQ(s.mn->quant, quants);
}

// Ranks run from 0 to 42, so -1 and 43 are the nearest values outside. A refused value leaves the
// rank where it was, at 0. Rank 42 can be set directly, although claims with the full number of
// points stop at 41.
TEST_F(Rank, TheRankMovesOnlyWithinTheRanks) {
  s.Begin();
  for (int bad : {-1, 43, 1000}) {
    ach.ScienistStatus(bad);
    EXPECT_EQ(s.mn->ScientistRank(), 0) << bad;
  }
  ach.ScienistStatus(42);
  EXPECT_EQ(s.mn->ScientistRank(), 42);
}

TEST_F(Rank, TheListMarksPassedCurrentAndAheadWithTheirQuants) {
  s.mn->scienistStatusNow = static_cast<MnPr::SceinistStatus>(3);
  s.cards->quant_25 = 2.0f;
  StartAndOpen();
  Engine::GameObject* list = ach.achivePanel->Find("RanksList");
  ASSERT_NE(list, nullptr);
  Press(ach.sciensStatusBlock->gameObject()->Find("RanksButton"));
  ASSERT_TRUE(list->activeInHierarchy());
  s.scene->Frame();
  const auto& lines = list->GetComponent<StatusInfoPanel>()->allStatusLine;
  ASSERT_EQ(lines.size(), 43u);
  struct Case {
    size_t line;
    bool ready, now, ahead;
    const char* quants;
  };
  // The line index equals the rank. With rank 3 the cases take both neighbours of the current
  // line, where a mark off by one would show, and the first and last lines, 0 and 42.
  for (const Case& c : {Case{0, true, false, false, "+3"}, Case{2, true, false, false, "+4"},
                        Case{3, false, true, false, "+4"}, Case{4, false, false, true, "+4"},
                        Case{44 - 2, false, false, true, "+19"}}) {
    EXPECT_EQ(lines[c.line]->readyGo->activeSelf(), c.ready) << c.line;
    EXPECT_EQ(lines[c.line]->nowGo->activeSelf(), c.now) << c.line;
    EXPECT_EQ(lines[c.line]->aheadGo->activeSelf(), c.ahead) << c.line;
    EXPECT_EQ(lines[c.line]->quantBonusTxt->text, c.quants) << c.line;
  }
  // Ranks count from 0, but the printed number starts at 1.
  EXPECT_EQ(lines[0]->numTxt->text, "1");
  // Closing the panel closes the list with it.
  s.panels->CloseAchivePanal();
  EXPECT_FALSE(list->activeSelf());
}

TEST_F(Rank, PanelRowsFollowWhatIsOpen) {
  s.research->reactorResearchOpen = true;
  s.research->colliderResearchOpen = false;
  s.research->cardGeneratorOpen = true;
  s.research->compLineResearched = false;
  auto* header = ach.achivePanel->GetComponent<AchivePanel>();
  int pastEvents = 0;
  // The lambda captures the counter by reference, so setting it to 1 later reaches the panel
  // without installing a new function.
  header->pastOnlineEvents = [&pastEvents] { return pastEvents; };
  StartAndOpen();
  EXPECT_TRUE(ach.reactorMultiplierGameBlock->gameObject()->activeSelf());
  EXPECT_FALSE(ach.colliderGameBlock->gameObject()->activeSelf());
  EXPECT_TRUE(ach.cardGeneratorLvlGameBlock->gameObject()->activeSelf());
  EXPECT_TRUE(ach.createdCardinGenGameBlock->gameObject()->activeSelf());
  EXPECT_FALSE(ach.technoPointGameBlock->gameObject()->activeSelf());
  EXPECT_FALSE(ach.knowGameBlock->gameObject()->activeSelf());
  EXPECT_FALSE(header->medalBttnGO->activeSelf());

  Engine::PlayerPrefs::SetString("SciensFirstOpen", "SciensFirstOpen");
  pastEvents = 1;
  // The panel is closed and opened again so that the rows are checked on a fresh opening, with the
  // saved key and the past event in place.
  s.panels->CloseAchivePanal();
  Press(hud->Find("AchievementsButton"));
  EXPECT_TRUE(ach.knowGameBlock->gameObject()->activeSelf());
  EXPECT_TRUE(header->medalBttnGO->activeSelf());
}

// The first run starts without the saved key: the animator survives the start, and DestroyAnim
// removes it and saves the key. The second run has the key before Begin, so the animator must be
// gone without any call to DestroyAnim.
TEST(ScrollHint, TheFirstScrollEndsTheHintForGood) {
  for (int run = 0; run < 2; ++run) {
    HubScene s;
    if (run == 1) Engine::PlayerPrefs::SetString("AchiveScrollAnim", "AchiveScrollAnim");
    Engine::GameObject* o = s.Panel("hint");
    o->AddComponent<Engine::Animator>();
    auto* hint = o->AddComponent<DestroyAchiveScrollAnim>();
    s.Begin();
    if (run == 0) {
      ASSERT_NE(o->GetComponent<Engine::Animator>(), nullptr);
      hint->DestroyAnim();
      // The removal is checked after a frame has passed, not straight after the call.
      s.scene->Frame();
      EXPECT_EQ(Engine::PlayerPrefs::GetString("AchiveScrollAnim"), "AchiveScrollAnim");
    }
    EXPECT_EQ(o->GetComponent<Engine::Animator>(), nullptr) << run;
    // Nothing left to remove: a second call does nothing.
    hint->DestroyAnim();
  }
}

}  // namespace
