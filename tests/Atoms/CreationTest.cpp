#include <gtest/gtest.h>

#include "Achive/AchBlock.h"
#include "Atoms/FieldScene.h"
#include "Card_Generator/TotalCardBonus.h"

namespace {

int Filled(const FieldScene& f) {
  int n = 0;
  for (int l : f.Levels()) n += l >= 0 ? 1 : 0;
  return n;
}

TEST(AtomCreation, TimerCreatesOneAtomInTheFirstEmptySlot) {
  FieldScene f;
  f.Start();
  ASSERT_FLOAT_EQ(f.mn->timeToCreate, 8.0f);

  f.RunFor(7.5);
  EXPECT_EQ(f.Level(2), -1);
  EXPECT_GT(f.fillImage->fillAmount(), 0.9f);
  EXPECT_LT(f.fillImage->fillAmount(), 1.0f);

  f.Played();
  f.RunFor(1.0);
  EXPECT_EQ(f.Level(2), 0);
  EXPECT_EQ(f.Level(3), -1);
  EXPECT_EQ(AtomCreater::atomQua, 3);
  EXPECT_EQ(f.mn->allAtomsCreated_Achive, 1);
  EXPECT_LT(f.creater->timerForCreateNow, 1.0f);
  EXPECT_EQ(FieldScene::Count(FieldScene::Played(), "atomborn"), 1);
  // Energy per second followed the creation.
  EXPECT_EQ(f.mn->moneySpeed.vaL, 3.0f);
}

TEST(AtomCreation, RollsDecideTwoAtomsAndTheHigherLevel) {
  struct Case {
    int freeSlots;
    std::vector<bool> rolls;  // in draw order
    std::vector<int> created;
  };
  // With two or more free slots the two-atom roll comes first, then one level roll per atom.
  const Case cases[] = {
      {18, {false, false}, {0}},
      {18, {false, true}, {1}},
      {18, {true, false, true}, {0, 1}},
      {18, {true, true, true}, {1, 1}},
      // One free slot: no two-atom roll at all, even at a chance of 100.
      {1, {true}, {1}},
      {1, {false}, {0}},
  };
  for (const Case& c : cases) {
    FieldScene f;
    f.Start();
    std::vector<int> layout(FieldScene::slotCount - static_cast<size_t>(c.freeSlots), 5);
    f.Layout(layout);
    f.mn->chanceTwoCreate = c.freeSlots == 1 ? 100 : 50;
    f.mn->chanceCreatLvlPlusAtom = 50;
    f.creater->timerForCreateNow = f.mn->timeToCreate;
    Engine::Random::ClearQueue();
    for (bool r : c.rolls) FieldScene::Roll(r);
    // A marker draw after the scripted ones: it must still be queued afterwards.
    Engine::Random::QueueFloat(42.0f);
    f.Step(0.02);
    const size_t first = layout.size();
    for (size_t k = 0; k < c.created.size(); ++k) EXPECT_EQ(f.Level(static_cast<int>(first + k)), c.created[k]);
    if (first + c.created.size() < FieldScene::slotCount) {
      EXPECT_EQ(f.Level(static_cast<int>(first + c.created.size())), -1);
    }
    EXPECT_EQ(Engine::Random::Range(0.0f, 100.0f), 42.0f) << "draws consumed differ";
    EXPECT_EQ(AtomCreater::atomQua, Filled(f));
  }
}

TEST(AtomCreation, EachTapAdvancesTheTimerByOneSecond) {
  FieldScene f;
  f.Start();
  f.Played();
  for (int i = 0; i < 3; ++i) f.creater->TapsCreator();
  EXPECT_FLOAT_EQ(f.creater->timerForCreateNow, 3.0f);
  EXPECT_FLOAT_EQ(f.fillImage->fillAmount(), 3.0f / 8.0f);
  EXPECT_EQ(f.mn->tapsAll, 3);
  EXPECT_EQ(f.mn->tapsAll_Achive, 3);
  EXPECT_EQ(f.info->tapsTxt->text, "3");
  EXPECT_EQ(FieldScene::Count(FieldScene::Played(), "tapButton"), 3);
  EXPECT_FLOAT_EQ(f.glow->color.a, 0.7f);
  f.RunFor(0.2);
  EXPECT_EQ(f.glow->color.a, 0.0f);

  // Eight taps fill the timer: the next frame creates.
  for (int i = 0; i < 5; ++i) f.creater->TapsCreator();
  f.Step(0.01);
  EXPECT_EQ(f.Level(2), 0);
}

TEST(AtomCreation, FullFieldFreezesTheTimerUntilASlotIsFreed) {
  FieldScene f;
  f.Start();
  f.Fill(3);
  ASSERT_TRUE(AtomCreater::slotsFull);
  f.creater->timerForCreateNow = 2.0f;
  f.RunFor(20.0);
  EXPECT_FLOAT_EQ(f.creater->timerForCreateNow, 2.0f);

  // Taps still raise it, beyond the creation time.
  for (int i = 0; i < 10; ++i) f.creater->TapsCreator();
  EXPECT_FLOAT_EQ(f.creater->timerForCreateNow, 12.0f);
  f.RunFor(1.0);
  EXPECT_EQ(Filled(f), FieldScene::slotCount);

  // A merge frees one slot; the next frame creates exactly one atom, even at a two-atom
  // chance of 100.
  f.mn->chanceTwoCreate = 100;
  Engine::Random::ClearQueue();
  FieldScene::Rolls({false, false, false, false});  // the merge's three raises and its drawing
  f.slot[0]->PressSlot();
  f.slot[1]->PressSlot();
  EXPECT_EQ(f.Level(0), -1);
  EXPECT_EQ(f.Level(1), 4);
  EXPECT_FALSE(AtomCreater::slotsFull);
  f.Step(0.01);
  EXPECT_EQ(f.Level(0), 0);
  EXPECT_EQ(Filled(f), FieldScene::slotCount);
  EXPECT_TRUE(AtomCreater::slotsFull);
}

TEST(AtomCreation, CreateAtomsByPlacesOrReplacesOneAtom) {
  FieldScene f;
  f.Start();
  f.creater->CreateAtoms_By(7);
  EXPECT_EQ(f.Level(2), 7);
  EXPECT_EQ(AtomCreater::atomQua, 3);
  EXPECT_EQ(f.mn->allAtomsCreated_Achive, 1);

  // Full field: the first atom of the creation level is replaced.
  f.Layout(std::vector<int>(FieldScene::slotCount, 6));
  f.atom[4]->AtomData(0);
  f.creater->CreateAtoms_By(9);
  EXPECT_EQ(f.Level(4), 9);
  EXPECT_EQ(f.mn->allAtomsCreated_Achive, 2);

  // No atom of the creation level: nothing changes and nothing is counted.
  f.creater->CreateAtoms_By(9);
  EXPECT_EQ(f.mn->allAtomsCreated_Achive, 2);
  EXPECT_EQ(AtomCreater::atomQua, FieldScene::slotCount);
}

// A rewarded atom that fills the last slot leaves the field full, so the next one replaces an
// atom of the creation level instead of being lost.
TEST(AtomCreation, CreateAtomsByIntoTheLastSlotLeavesTheFieldFull) {
  FieldScene f;
  f.Start();
  std::vector<int> field(FieldScene::slotCount, 6);
  field[7] = -1;
  field[3] = 0;
  f.Layout(field);
  ASSERT_FALSE(AtomCreater::slotsFull);
  f.creater->CreateAtoms_By(8);
  EXPECT_EQ(f.Level(7), 8);
  EXPECT_TRUE(AtomCreater::slotsFull);
  f.creater->CreateAtoms_By(9);
  EXPECT_EQ(f.Level(3), 9);
  EXPECT_EQ(f.mn->allAtomsCreated_Achive, 2);
}

TEST(AtomCreation, FillingAllSlotsFillsEveryEmptySlot) {
  FieldScene f;
  f.Start();
  f.mn->atomLvlNow = 3;
  f.creater->timerForCreateNow = 5.0f;
  f.creater->FillingAllSlots();
  EXPECT_EQ(f.Level(0), 0);
  for (int i = 2; i < FieldScene::slotCount; ++i) EXPECT_EQ(f.Level(i), 3);
  EXPECT_EQ(AtomCreater::atomQua, FieldScene::slotCount);
  EXPECT_TRUE(AtomCreater::slotsFull);
  EXPECT_EQ(f.mn->allAtomsCreated_Achive, FieldScene::slotCount - 2);
  EXPECT_FLOAT_EQ(f.creater->timerForCreateNow, 5.0f);
}

TEST(AtomCreation, EnlargedDragTargetGetsItsSizeBackWhenFilled) {
  FieldScene f;
  f.Start();
  Slot* s = f.slot[2];
  s->gameObject()->transform.localScale = {1.1f, 1.1f, 0.0f};
  f.creater->timerForCreateNow = 8.0f;
  f.Step(0.01);
  ASSERT_EQ(f.Level(2), 0);
  EXPECT_EQ(s->gameObject()->transform.localScale, s->startSlotScale);
}

TEST(AtomCreation, MiniGamePriceTakesTheTruncatedCardBonus) {
  FieldScene f;
  f.Start();
  EXPECT_EQ(f.creater->bonusForTapQua, 180);
  f.cards->miniGame_Cost_0 = 12.9f;
  f.creater->CostMiniGame();
  EXPECT_EQ(f.creater->bonusForTapQua, 168);
}

// Mended: a level beyond the table is never placed, and nothing is counted for it.
TEST(AtomCreation, CreationNeverPassesTheLastLevel) {
  FieldScene f;
  f.Start();
  f.mn->atomLvlNow = 2359;
  f.mn->chanceCreatLvlPlusAtom = 100;
  f.creater->timerForCreateNow = 8.0f;
  f.Step(0.01);
  EXPECT_EQ(f.Level(2), 2359);
  EXPECT_EQ(AtomCreater::atomQua, 3);

  f.creater->CreateAtoms_By(2360);
  f.creater->CreateAtoms_By(-3);
  EXPECT_EQ(f.Level(3), -1);
  EXPECT_EQ(AtomCreater::atomQua, 3);
}

// Mended: asking for more atoms than there are free slots counts only those placed.
TEST(AtomCreation, CountOnlyWhatIsPlaced) {
  FieldScene f;
  f.Start();
  f.Layout(std::vector<int>(FieldScene::slotCount - 1, 2));
  f.creater->CreateAtoms(2);
  EXPECT_EQ(AtomCreater::atomQua, FieldScene::slotCount);
  f.creater->CheckEmptySlots();
  EXPECT_TRUE(AtomCreater::slotsFull);
}

}  // namespace

namespace {

TEST(AtomCreation, TapsAndCreationsAdvanceTheirAchievementTracks) {
  FieldScene f;
  f.ach->achiveON = f.scene->CreateObject("AchiveDot");
  f.ach->achiveON->SetActive(false);
  f.ach->tapsAchiveBlock = f.Make<AchBlock>("TapsBlock");
  f.ach->createAtomsBlock = f.Make<AchBlock>("CreatedBlock");
  f.Start();
  f.mn->tapsAll_Achive = 198;
  f.creater->TapsCreator();
  EXPECT_FALSE(f.ach->achiveON->activeSelf());
  f.creater->TapsCreator();  // 200: the first threshold
  EXPECT_TRUE(f.ach->achiveON->activeSelf());

  f.ach->achiveON->SetActive(false);
  f.mn->allAtomsCreated_Achive = 9;
  f.creater->CreateAtoms_By(0);  // 10: the first threshold of atoms created
  EXPECT_TRUE(f.ach->achiveON->activeSelf());
}

// Mended: a stored track level outside its table is never used as an index.
TEST(AtomCreation, BrokenAchievementLevelIsSkipped) {
  FieldScene f;
  f.Start();
  f.ach->taps_Lvl = -4;
  f.ach->atomsCreator_Lvl = -1;
  f.ach->openAtoms_Lvl = -2;
  f.creater->TapsCreator();
  f.creater->CreateAtoms_By(3);
  f.slot[0]->PressSlot();
  f.slot[1]->PressSlot();
  EXPECT_EQ(f.mn->tapsAll_Achive, 1);
  EXPECT_EQ(f.mn->allAtomsCreated_Achive, 1);
  EXPECT_EQ(f.mn->maxAtomsLVL, 1);
}

}  // namespace

namespace {

TEST(AtomCreation, BirthSoundOnlyOnTheFieldWithNoPanelOpen) {
  struct Case {
    bool mainscene, panelOpen;
    int sounds;
  };
  const Case cases[] = {{true, false, 1}, {false, false, 0}, {true, true, 0}};
  for (const Case& c : cases) {
    FieldScene f;
    f.Start();
    DataBase::mainscene = c.mainscene;
    f.panels->infoPanelOpen = c.panelOpen;
    f.Played();
    f.creater->CreateAtoms(1);
    EXPECT_EQ(FieldScene::Count(FieldScene::Played(), "atomborn"), c.sounds) << c.mainscene << c.panelOpen;
    EXPECT_EQ(f.Level(2), 0);
  }
}

TEST(AtomCreation, SoundEffectsSwitchedOffSilenceTheField) {
  FieldScene f;
  f.Start();
  Engine::PlayerPrefs::SetInt("music", 0);
  f.Played();
  f.creater->TapsCreator();
  f.creater->CreateAtoms(1);
  EXPECT_TRUE(FieldScene::Played().empty());
}

}  // namespace
