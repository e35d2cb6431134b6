/*
 * Covers what the field shows and stores: the state of a new game, how Atom::AtomData turns a
 * level into sprite, symbol, number and profit, and how AllSlots fills the bonus bars, raises
 * levels and resets for prestige. Each test builds its own FieldScene and calls Start() before it
 * touches the field. Levels count through 118 elements and then begin the next cycle, so the
 * element is level % 118 and the sprite is level / 118, while -1 marks an empty slot. The
 * filled-slot count and the full flag are static in AtomCreater and are checked next to the atoms
 * they describe.
 */
#include <gtest/gtest.h>

#include "Atoms/FieldScene.h"
#include "Language/Language.h"
#include "Math-Text-UI/Calc.h"

namespace {

TEST(FieldLayout, NewGameHasTwoFirstLevelAtomsAndNoEnergy) {
  FieldScene f;
  f.Start();
  ASSERT_EQ(f.slots->slotQua, FieldScene::slotCount);
  ASSERT_EQ(f.slots->slots.size(), static_cast<size_t>(FieldScene::slotCount));
  for (int i = 0; i < FieldScene::slotCount; ++i) {
    EXPECT_EQ(f.slots->slots[static_cast<size_t>(i)]->ordinalNumber, i);
    EXPECT_EQ(f.slots->atoms[static_cast<size_t>(i)], f.slot[static_cast<size_t>(i)]->atom);
    // Levels count from zero, so 0 is a first-level atom and not an empty slot.
    EXPECT_EQ(f.Level(i), i < 2 ? 0 : -1) << "slot " << i;
  }
  // The label is one above the element index: level 0 reads 1.
  EXPECT_EQ(f.atom[0]->numTXT->text, "1");
  EXPECT_TRUE(f.atom[0]->numTXT->enabled());
  EXPECT_FALSE(f.atom[2]->numTXT->enabled());
  EXPECT_EQ(AtomCreater::atomQua, 2);
  EXPECT_FALSE(AtomCreater::slotsFull);
  EXPECT_EQ(f.creater->maxAtomQua, FieldScene::slotCount);
  EXPECT_EQ(f.mn->enegry_scoreNow.vaL, 0.0f);
  // Two atoms of profit 1 each.
  EXPECT_EQ(f.mn->moneySpeed.vaL, 2.0f);
  EXPECT_EQ(f.mn->moneySpeed.poW, 0);
  EXPECT_EQ(f.atom[0]->atomImge->sprite, "atom_cycle_00");
  EXPECT_EQ(f.atom[0]->atomTxt->text, "H");
}

TEST(FieldLayout, AtomDataShowsLevelsAndRejectsWhatLiesOutsideTheTable) {
  FieldScene f;
  f.Start();
  Atom* a = f.atom[5];

  struct Case {
    int level;
    int number;       // level stored afterwards
    std::string num;  // element number shown ("" when hidden)
    std::string sprite;
    std::string symbol;
  };
  // Both ends of a cycle are covered. 235 is 1 * 118 + 117, so it shows the last element, number
  // 118, with sprite 01; 2359 is 19 * 118 + 117, the last level accepted.
  const Case cases[] = {
      {117, 117, "118", "atom_cycle_00", "Og"},
      {118, 118, "1", "atom_cycle_01", "H"},
      {235, 235, "118", "atom_cycle_01", "Og"},
      {2359, 2359, "118", "atom_cycle_19", "Og"},
  };
  for (const Case& c : cases) {
    a->AtomData(c.level);
    EXPECT_EQ(a->number, c.number) << c.level;
    EXPECT_EQ(a->numTXT->text, c.num) << c.level;
    EXPECT_EQ(a->atomImge->sprite, c.sprite) << c.level;
    EXPECT_EQ(a->atomTxt->text, c.symbol) << c.level;
    EXPECT_TRUE(a->atomImge->enabled());
    EXPECT_TRUE(a->profirEffect->activeSelf());
    // The colour comes from the whole level modulo the length of the colour table, so the check
    // holds for a table of another length as long as it isn't empty.
    EXPECT_EQ(a->atomTxt->color, f.db->colors_Atomas[static_cast<size_t>(c.level) % f.db->colors_Atomas.size()]);
  }

  // Above the last level: nothing changes, not even the profit.
  const LargeNum before = a->profit;
  // The atom still holds 2359 from the last row, so a level that was accepted, wrapped or treated
  // as empty would show up as a changed number.
  a->AtomData(2360);
  EXPECT_EQ(a->number, 2359);
  EXPECT_EQ(a->profit.poW, before.poW);
  EXPECT_EQ(a->profit.vaL, before.vaL);

  // Any negative level empties the slot and is kept as -1.
  for (int empty : {-1, -7}) {
    // Filled again on each pass, otherwise -7 would be tried on a slot that -1 had already emptied
    // and the checks would prove nothing.
    a->AtomData(3);
    a->AtomData(empty);
    EXPECT_EQ(a->number, -1) << empty;
    EXPECT_FALSE(a->atomImge->enabled());
    EXPECT_FALSE(a->atomTxt->enabled());
    EXPECT_FALSE(a->shineImge->enabled());
    EXPECT_FALSE(a->atomImgeLattice->activeSelf());
    EXPECT_FALSE(a->profirEffect->activeSelf());
    EXPECT_FALSE(a->numTXT->enabled());
    EXPECT_EQ(a->profit.vaL, 0.0f);
    EXPECT_EQ(a->profit.poW, 0);
  }
  // The highest level of the run follows AtomData.
  EXPECT_EQ(f.mn->maxAtomsLVL_Now, 2359);
}

TEST(FieldLayout, ProfitIsBaseTimesMultiplierAndEmptyAtomsStayAtZero) {
  FieldScene f;
  f.Start();
  f.atom[3]->AtomData(10);
  const LargeNum base = f.db->atomsProfitArray[10];
  EXPECT_EQ(f.atom[3]->profit.vaL, base.vaL);
  EXPECT_EQ(f.atom[3]->profit.poW, base.poW);

  f.atom[3]->ChangeProfit(3.0);
  // The expected value goes through the same LargeNum multiplication, which is why it can be
  // compared exactly, without a tolerance.
  const LargeNum tripled = base * 3.0;
  EXPECT_EQ(f.atom[3]->profit.vaL, tripled.vaL);
  EXPECT_EQ(f.atom[3]->profit.poW, tripled.poW);

  f.atom[4]->ChangeProfit(3.0);  // empty
  EXPECT_EQ(f.atom[4]->profit.vaL, 0.0f);

  // A change of a multiplier reaches every atom through the recalculation.
  f.mn->rodsBonus = 2;
  // Atom 3 still carries the tripled profit here. It has to end at twice the base and not six
  // times, so the recalculation must start from the table's value and not from the current profit.
  Calc::AppointNewProfit_Atoms(f.slots->atoms);
  EXPECT_EQ(f.atom[0]->profit.vaL, 2.0f);
  const LargeNum doubled = base * 2.0;
  EXPECT_EQ(f.atom[3]->profit.vaL, doubled.vaL);
  // And the atoms' own recalculation uses the same product.
  f.atom[3]->AtomData(10);
  EXPECT_EQ(f.atom[3]->profit.vaL, doubled.vaL);
  EXPECT_EQ(f.atom[3]->profit.poW, doubled.poW);
}

// Each of the three bars takes three bonus steps: 1, 2 and 3 fill the first to 0.33, 0.66 and 1,
// step 4 starts the second at 0.33, and 9 fills the last.
TEST(FieldLayout, FillingSlotShowsTheSlotBonusBars) {
  FieldScene f;
  f.Start();
  // FillingSlot takes no slot index, so a slot from the middle of the field stands in for the
  // rest.
  Slot* s = f.slot[7];
  auto bars = [&] {
    return std::vector<float>{s->progBarImg->fillAmount(), s->progBarImg1->fillAmount(), s->progBarImg2->fillAmount()};
  };

  f.slots->FillingSlot(0);
  EXPECT_EQ(s->progBarImg->fillAmount(), 0.0f);
  EXPECT_FALSE(s->progBarImg1->gameObject()->activeSelf());
  EXPECT_FALSE(s->progBarImg2->gameObject()->activeSelf());

  f.slots->FillingSlot(1);
  EXPECT_FLOAT_EQ(s->progBarImg->fillAmount(), 0.33f);
  f.slots->FillingSlot(2);
  EXPECT_FLOAT_EQ(s->progBarImg->fillAmount(), 0.66f);
  f.slots->FillingSlot(3);
  EXPECT_EQ(s->progBarImg->fillAmount(), 1.0f);

  f.slots->FillingSlot(4);
  EXPECT_EQ(s->progBarImg->fillAmount(), 1.0f);
  EXPECT_TRUE(s->progBarImg1->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(s->progBarImg1->fillAmount(), 0.33f);

  f.slots->FillingSlot(9);
  EXPECT_EQ(s->progBarImg1->fillAmount(), 1.0f);
  EXPECT_TRUE(s->progBarImg2->gameObject()->activeSelf());
  EXPECT_EQ(s->progBarImg2->fillAmount(), 1.0f);

  const std::vector<float> atNine = bars();
  // Past nine there is no bar left to fill, so the picture must stay as it was.
  f.slots->FillingSlot(10);
  EXPECT_EQ(bars(), atNine);
}

TEST(FieldLayout, SlotUpPlaceholdersShowUntilTheLabIsVisited) {
  FieldScene f;
  f.Start();
  EXPECT_TRUE(f.slot[0]->fakeSlotUp_Obj->activeSelf());
  Engine::PlayerPrefs::SetString("SciensFirstOpen", "SciensFirstOpen");
  f.slots->OpenSlotUpLine();
  for (Slot* s : f.slot) EXPECT_FALSE(s->fakeSlotUp_Obj->activeSelf());
}

TEST(FieldLayout, ChangeAtomLvlRaisesOnlyLowerAtoms) {
  FieldScene f;
  f.Start();
  // The list has lower, equal and higher levels and a gap: 0, 4 and 2 rise to 5, 5 and 9 stay, and
  // the empty slot must not gain an atom.
  f.Layout({0, 4, -1, 5, 9, 2});
  f.slots->ChangeAtomLvl(5);
  EXPECT_EQ(f.Levels(), (std::vector<int>{5, 5, -1, 5, 9, 5, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
}

TEST(FieldLayout, PrestigeLeavesOneAtomOfTheCreationLevel) {
  FieldScene f;
  f.Start();
  // A full field makes the reset prove that it also clears the static full flag and count, not
  // just the atoms.
  f.Fill(30);
  ASSERT_TRUE(AtomCreater::slotsFull);
  f.mn->atomLvlNow = 118;
  f.slots->Reset_Prestige();
  EXPECT_EQ(f.Level(0), 118);
  for (int i = 1; i < FieldScene::slotCount; ++i) EXPECT_EQ(f.Level(i), -1);
  EXPECT_EQ(AtomCreater::atomQua, 1);
  EXPECT_FALSE(AtomCreater::slotsFull);
}

TEST(FieldLayout, DraggedCopyShowsTheAtomAndHides) {
  FieldScene f;
  f.Start();
  // 119 is 1 * 118 + 1: the second cycle's sprite with the second element, helium.
  f.fake->StartObj(true, 119);
  EXPECT_TRUE(f.fake->Dragging());
  EXPECT_EQ(f.fake->fakeImg->sprite, "atom_cycle_01");
  EXPECT_EQ(f.fake->fakeTxt->text, "He");
  EXPECT_EQ(f.fake->atomNameTr->text, "Helium");
  EXPECT_TRUE(f.fake->atomNameGO->activeSelf());
  EXPECT_TRUE(f.fake->glow->enabled());
  // Level 0 is a valid level, so it's the false flag that has to hide the copy.
  f.fake->StartObj(false, 0);
  EXPECT_FALSE(f.fake->Dragging());
  EXPECT_FALSE(f.fake->fakeTxt->enabled());
  EXPECT_FALSE(f.fake->glow->enabled());
  EXPECT_FALSE(f.fake->atomNameGO->activeSelf());
}

}  // namespace
