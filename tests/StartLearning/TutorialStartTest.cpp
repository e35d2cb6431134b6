// Whether the tutorial runs at start, which hints a saved game has already done, and the ways
// it switches itself off.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Settings/PlayerPrefs.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/Loader.h"
#include "Main_Singlton/Save.h"
#include "Sciens/Researh/DataBaseResearh.h"
#include "StartLearning/TutorialScene.h"
#include "Upgrade/UpgForAntimater.h"

using Engine::PlayerPrefs;

namespace {

// Stores the key under its own name, the same form the close buttons leave behind.
void SetKey(const char* key) { PlayerPrefs::SetString(key, key); }

TEST(TutorialStart, ANewGameRunsWithNothingDone) {
  // No hooks, so the store is empty and no saved game exists when the tutorial decides.
  TutorialScene s;
  EXPECT_TRUE(s.learn->subscribed());
  EXPECT_TRUE(TutorialScene::Shown(s.learn->mainLearnObj));
  EXPECT_FALSE(s.learn->upEnergyGet);
  EXPECT_FALSE(s.learn->miniGameGets);
  EXPECT_FALSE(s.learn->antimaterUpGet);
  EXPECT_FALSE(s.learn->getBonusAutoMerge);
  EXPECT_FALSE(s.learn->shopGift);
  // Also checks the wiring: the tutorial must hold the hub's own achievements object.
  EXPECT_EQ(s.learn->ach, s.hub->achivement);
}

struct ResearchCase {
  const char* name;
  // A pointer to the flag lets one loop raise each location's flag in turn.
  bool DataBaseResearh::*flag;
};

TEST(TutorialStart, AResearchedLocationKeepsItOff) {
  const ResearchCase cases[] = {{"data centre", &DataBaseResearh::compLineResearched},
                                {"reactor", &DataBaseResearh::reactorResearchOpen},
                                {"collider", &DataBaseResearh::colliderResearchOpen}};
  for (const ResearchCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Passed as the second hook, so the flag is raised after the saved game has been applied and
    // before the tutorial decides. One researched location is enough.
    TutorialScene s({}, [&](TutorialScene& t) { t.hub->dataBaseResearh->*c.flag = true; });
    EXPECT_FALSE(s.learn->subscribed());
    EXPECT_FALSE(TutorialScene::Shown(s.learn->mainLearnObj));
    // Nothing happens on the ticks either: no gift at the fourth element.
    s.mn->maxAtomsLVL = 4;
    // A running tutorial would add 50 charges at this element, so an unchanged count shows that
    // its tick does nothing.
    const int charges = s.mn->autoMerging;
    s.Ticks(2);
    EXPECT_EQ(s.mn->autoMerging, charges);
    // A longer stretch of time must not bring out the new game's hand either. Shown also answers
    // false when there is no hand at all.
    s.Step(0.6);
    EXPECT_FALSE(TutorialScene::Shown(s.SwipeHand()));
  }
}

TEST(TutorialStart, AnInactiveRootKeepsItOff) {
  // Passed as the first hook, so the root is already inactive before any callback runs.
  TutorialScene s([](TutorialScene& t) { t.learn->mainLearnObj->SetActive(false); });
  EXPECT_FALSE(s.learn->subscribed());
}

// What a saved game has done presets the hints; the boundaries are exclusive.
struct PresetCase {
  const char* name;
  // Runs as the scene's second hook, on top of a saved game.
  std::function<void(TutorialScene&)> setUp;
  bool LearningMngr2::*flag;
  bool expected;
};

TEST(TutorialStart, SavedProgressPresetsTheHints) {
  // Builds a setup that writes one field of MnPr. It captures by value because the returned lambda
  // is called long after this one has finished.
  auto mn = [](auto member, auto value) {
    return [member, value](TutorialScene& t) { t.mn->*member = value; };
  };
  auto key = [](const char* k) { return [k](TutorialScene&) { SetKey(k); }; };
  const PresetCase cases[] = {
      {"atom level bought", mn(&MnPr::atomLvlNow, 1), &LearningMngr2::upEnergyGet, true},
      {"a full reset done", mn(&MnPr::resetGameAll, 1), &LearningMngr2::upEnergyGet, true},
      {"energy hint closed", key("upEnergyGet"), &LearningMngr2::upEnergyGet, true},
      {"11 particles caught", mn(&MnPr::caugthPParticlesAll, 11), &LearningMngr2::miniGameGets, true},
      {"10 particles caught", mn(&MnPr::caugthPParticlesAll, 10), &LearningMngr2::miniGameGets, false},
      {"mini-game hint closed", key("miniGameGets"), &LearningMngr2::miniGameGets, true},
      {"antimatter hint closed", key("antimaterUpGet"), &LearningMngr2::antimaterUpGet, true},
      {"an antimatter level", [](TutorialScene& t) { t.hub->upgForAntimater->offlineUP_Lv = 1; },
       &LearningMngr2::antimaterUpGet, true},
      {"fourth element", mn(&MnPr::maxAtomsLVL, 4), &LearningMngr2::getBonusAutoMerge, true},
      {"third element", mn(&MnPr::maxAtomsLVL, 3), &LearningMngr2::getBonusAutoMerge, false},
      {"601 s in game", mn(&MnPr::timeInGame_Achive, 601), &LearningMngr2::shopGift, true},
      {"600 s in game", mn(&MnPr::timeInGame_Achive, 600), &LearningMngr2::shopGift, false},
  };
  for (const PresetCase& c : cases) {
    SCOPED_TRACE(c.name);
    TutorialScene s(SavedGame, c.setUp);
    // Compared with the expected value and not just with true, so the cases one step below a
    // limit, such as 10 particles or 600 s, prove that the hint is still open.
    EXPECT_EQ(s.learn->*c.flag, c.expected);
    // One finished hint never switches the tutorial off by itself: the others still keep it
    // running.
    EXPECT_TRUE(s.learn->subscribed());
  }
}

// Every hint done, the rank above 2 and the learning panel once opened: nothing is left.
void EverythingDone(TutorialScene& t) {
  // The smallest values that count as done: level 1 settles the energy hint, 11 particles the
  // mini-game and 601 s the shop gift. The antimatter hint is settled by its key below.
  t.mn->atomLvlNow = 1;
  t.mn->caugthPParticlesAll = 11;
  t.mn->timeInGame_Achive = 601;
  // Above rank 2 the rank hint needs no key, so none is set here.
  t.mn->scienistStatusNow = MnPr::SceinistStatus::Specialist;
  SetKey("antimaterUpGet");
  SetKey("Lrng2OpenPanel");
}

TEST(TutorialStart, NothingLeftKeepsItOff) {
  TutorialScene s(SavedGame, EverythingDone);
  EXPECT_FALSE(s.learn->subscribed());
  EXPECT_FALSE(TutorialScene::Shown(s.learn->mainLearnObj));
}

// Each one of the conditions alone keeps the tutorial running.
TEST(TutorialStart, OneThingLeftKeepsItRunning) {
  const std::pair<const char*, std::function<void(TutorialScene&)>> cases[] = {
      {"atom level not bought", [](TutorialScene& t) { t.mn->atomLvlNow = 0; }},
      {"rank 2 without the rank hint", [](TutorialScene& t) { t.mn->scienistStatusNow = MnPr::SceinistStatus::Bachelor; }},
      {"learning panel never opened", [](TutorialScene&) { PlayerPrefs::DeleteKey("Lrng2OpenPanel"); }},
  };
  for (const auto& [name, undo] : cases) {
    SCOPED_TRACE(name);
    // The finished state goes in first and the case then takes one piece out of it. The other way
    // round, EverythingDone would overwrite the change.
    TutorialScene s(SavedGame, [&](TutorialScene& t) {
      EverythingDone(t);
      undo(t);
    });
    EXPECT_TRUE(s.learn->subscribed());
  }
  // Rank 2 with the rank hint closed counts as done.
  TutorialScene s(SavedGame, [](TutorialScene& t) {
    EverythingDone(t);
    // The same rank kept the tutorial running in the loop above. The key on the next line is the
    // only difference.
    t.mn->scienistStatusNow = MnPr::SceinistStatus::Bachelor;
    SetKey("AchiveLearning");
  });
  EXPECT_FALSE(s.learn->subscribed());
}

TEST(TutorialEnd, AllDoneSwitchesItOffAndTheNextTickUnsubscribes) {
  TutorialScene s;
  // getBonusAutoMerge is not set here, so the end does not wait for the auto-merge gift.
  s.learn->upEnergyGet = s.learn->miniGameGets = s.learn->antimaterUpGet = s.learn->shopGift = true;
  s.mn->scienistStatusNow = MnPr::SceinistStatus::Specialist;
  s.Ticks(1);
  // The learning panel has not been opened yet.
  EXPECT_TRUE(TutorialScene::Shown(s.learn->mainLearnObj));
  SetKey("Lrng2OpenPanel");
  // The end takes two ticks. This one hides the root while the tutorial is still subscribed, and
  // the next one finds the root hidden and unsubscribes.
  s.Ticks(1);
  EXPECT_FALSE(TutorialScene::Shown(s.learn->mainLearnObj));
  EXPECT_TRUE(s.learn->subscribed());
  s.Ticks(1);
  EXPECT_FALSE(s.learn->subscribed());
}

TEST(TutorialEnd, HidingTheRootEndsItOnTheNextTick) {
  TutorialScene s;
  // Left open on purpose: ending through a hidden root has to close a panel that is still up.
  s.learn->mainLaerningPanel->SetActive(true);
  s.learn->mainLearnObj->SetActive(false);
  s.Ticks(1);
  EXPECT_FALSE(s.learn->subscribed());
  EXPECT_FALSE(TutorialScene::Shown(s.learn->mainLaerningPanel));
}

TEST(TutorialEnd, ACloudLoadEndsItAndMarksTheLearningPanel) {
  TutorialScene s;
  // An open hint, so that the load has something to hide.
  s.learn->upEnergyPanel->SetActive(true);
  // A cloud copy has just been put under "SVM": the reload applies it.
  s.hub->save->SaveMn();
  ASSERT_TRUE(TutorialScene::Key("SVM"));
  // The root, the hint, the flags and the key all change inside this call. Only the unsubscribing
  // waits for a tick.
  Loader::loader->LoadGame();
  EXPECT_FALSE(TutorialScene::Shown(s.learn->mainLearnObj));
  EXPECT_FALSE(TutorialScene::Shown(s.learn->upEnergyPanel));
  EXPECT_TRUE(TutorialScene::Key("Lrng2OpenPanel"));
  for (bool LearningMngr2::*flag : {&LearningMngr2::upEnergyGet, &LearningMngr2::miniGameGets,
                                    &LearningMngr2::antimaterUpGet, &LearningMngr2::getBonusAutoMerge,
                                    &LearningMngr2::handleOver})
    EXPECT_TRUE(s.learn->*flag);
  // The hints' own keys are not written: a later start may run them again.
  EXPECT_FALSE(TutorialScene::Key("upEnergyGet"));
  s.Ticks(1);
  EXPECT_FALSE(s.learn->subscribed());
  // Reaching the fourth element now gives nothing.
  s.mn->maxAtomsLVL = 4;
  // Read after the load, because the load puts the saved values back.
  const int charges = s.mn->autoMerging;
  s.Ticks(1);
  EXPECT_EQ(s.mn->autoMerging, charges);
}

TEST(TutorialEnd, ACloudLoadAfterTheEndWritesNothing) {
  TutorialScene s;
  s.learn->mainLearnObj->SetActive(false);
  // With the root already hidden the call changes nothing. In the test above, where the root was
  // still shown at the load, both the flags and the key were written.
  s.learn->LearningStop();
  EXPECT_FALSE(TutorialScene::Key("Lrng2OpenPanel"));
  EXPECT_FALSE(s.learn->upEnergyGet);
}

}  // namespace
