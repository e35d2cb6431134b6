// The bonus set's refill after a card is applied: which kinds recalculate what depends on them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "CardScene.h"
#include "Main_Singlton/EventMaster.h"

namespace {

// Counts the raises of the injection event, which shows whether and how often a refill
// recalculated the kind behind it.
struct Counter {
  int calls = 0;
  void On() { ++calls; }
};

// Three run-time cards in slot order; the set starts from them.
struct BonusFixture {
  CardScene s;
  EnergoCard a, b, c;
  Counter injections;
  // The progress is set up before the set starts from the cards, and the counter subscribes last,
  // so raises during the set-up are not counted.
  BonusFixture() {
    s.cp().StartBlock();
    s.cp().MaxIterationOnOneTime();
    s.cp().DrawingBox();
    s.cards->StartBlock(&a, &b, &c);
    EventMaster::moreIngectionOfCollider_Event.Add(&injections, &Counter::On);
  }
  // The event outlives the fixture, so a listener left in it would later be called on a destroyed
  // counter.
  ~BonusFixture() { EventMaster::moreIngectionOfCollider_Event.Remove(&injections, &Counter::On); }
  void Apply() { s.cards->CalcAllBonusesValue(&a, &b, &c); }
};

TEST(CardBonusSet, SumsOverTheThreeCards) {
  BonusFixture f;
  EXPECT_EQ(f.s.cards->allBonuses, std::vector<float>(33, 0.0f));
  f.a.ApointBonusValue(8, 12.5f);
  f.c.ApointBonusValue(8, 30.25f);
  f.b.ApointBonusValue(20, 7.5f);
  f.Apply();
  // 12.5 from the first card and 30.25 from the third give 42.75. All three are exact in binary,
  // so plain equality holds, and the named field must agree with the list entry of its kind.
  EXPECT_EQ(f.s.cards->energy_multiplier_8, 42.75f);
  EXPECT_EQ(f.s.cards->allBonuses[8], 42.75f);
  EXPECT_EQ(f.s.cards->reactor_Dicount_20, 7.5f);
  // A missing card counts nothing.
  f.s.cards->StartBlock(&f.a, nullptr, nullptr);
  EXPECT_EQ(f.s.cards->energy_multiplier_8, 12.5f);
}

TEST(CardBonusSet, AChangedKindRecalculatesItsOwnerOnce) {
  struct Case {
    int kind;
    float value;
    std::function<bool(const BonusFixture&)> recalculated;
  };
  const Case cases[] = {
      {9, 3, [](const BonusFixture& f) { return f.s.cp().max_Drawing_Cost == 5; }},
      {11, 2.9f, [](const BonusFixture& f) { return f.s.cp().box_FiveLvl == 7; }},
      {22, 4, [](const BonusFixture& f) { return f.injections.calls == 1; }},
      {2, 1.5f, [](const BonusFixture& f) { return f.s.mn->antimatterSpeed >= 1.5f; }},
      {3, 2.5f,
       [](const BonusFixture& f) {
         return f.s.mn->antimatterForMerge == f.s.comp->upPrgs.antimater_UpTecno + 2.5f;
       }},
      {19, 2.25f, [](const BonusFixture& f) { return f.s.comp->totalManualChance == 2.25f; }},
      {24, 50, [](const BonusFixture& f) { return f.s.collider->volume_N13 == 1.5f; }},
  };
  for (const Case& c : cases) {
    // A new fixture for each kind keeps the sums and the injection count of one case out of the
    // next; kind 22 expects exactly one raise, counted from zero.
    BonusFixture f;
    f.b.ApointBonusValue(c.kind, c.value);
    f.Apply();
    EXPECT_EQ(*f.s.cards->KindField(c.kind), c.value) << "kind " << c.kind;
    EXPECT_TRUE(c.recalculated(f)) << "kind " << c.kind;
  }
}

TEST(CardBonusSet, UnchangedOrCopiedKindsRecalculateNothing) {
  BonusFixture f;
  f.a.ApointBonusValue(22, 3);
  f.a.ApointBonusValue(9, 3);
  f.Apply();
  ASSERT_EQ(f.injections.calls, 1);
  ASSERT_EQ(f.s.cp().max_Drawing_Cost, 5);

  // The same sums from another card, and kinds that are read where they act.
  f.a.DestroyCard();
  f.c.ApointBonusValue(22, 3);
  f.c.ApointBonusValue(9, 3);
  // The sums of these kinds do change, from 0 to 2, so the set must store them while neither the
  // raise count nor the marker set below moves.
  for (int kind : {1, 6, 7, 10, 17, 20, 25}) f.b.ApointBonusValue(kind, 2);
  f.s.cp().max_Drawing_Cost = -1;  // would be rewritten by a recalculation
  f.Apply();
  EXPECT_EQ(f.injections.calls, 1);
  EXPECT_EQ(f.s.cp().max_Drawing_Cost, -1);
  for (int kind : {1, 6, 7, 10, 17, 20, 25}) EXPECT_EQ(*f.s.cards->KindField(kind), 2.0f) << kind;
}

}  // namespace
