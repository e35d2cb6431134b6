// The whole main scene, headless on a manual clock: start-up, the first field and ten minutes of
// scripted play whose energy is checked against the profits paid, tick by tick.
#include <gtest/gtest.h>

#include <cstring>

#include "Atoms/AllSlots.h"
#include "Atoms/Atom.h"
#include "Atoms/AtomCreater.h"
#include "Atoms/Corefuser.h"
#include "Atoms/Slot.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Button.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Math-Text-UI/LargeNum.h"
#include "Scenes/GameSession.h"

namespace {

SessionOptions Headless() {
  SessionOptions o;
  o.seconds = 0;  // manual clock
  o.memoryStore = true;
  o.frameStep = 1.0 / 30.0;
  return o;
}

bool SameBits(LargeNum a, LargeNum b) {
  return std::memcmp(&a.vaL, &b.vaL, sizeof(float)) == 0 && a.poW == b.poW;
}

// Checks every tick: the energy after it equals the energy before it plus every atom's profit,
// added in slot order as the atoms pay.
class TickAudit {
 public:
  explicit TickAudit(MnPr& mn) : mn_(mn), last_(mn.enegry_scoreNow) {
    EventMaster::timerMain_Event.Add(this, &TickAudit::OnTick);
  }
  ~TickAudit() { EventMaster::timerMain_Event.Remove(this, &TickAudit::OnTick); }
  // Energy changed outside the ticks (none in these scripts): start again from here.
  void Rebase() { last_ = mn_.enegry_scoreNow; }

  int ticks = 0;
  int mismatches = 0;

 private:
  void OnTick() {
    LargeNum expected = last_;
    for (Atom* a : LnObj::sin->allSlots->atoms)
      if (a->number >= 0) expected = expected + a->profit;
    ++ticks;
    if (!SameBits(expected, mn_.enegry_scoreNow)) ++mismatches;
    last_ = mn_.enegry_scoreNow;
  }
  MnPr& mn_;
  LargeNum last_;
};

// Whole frames of the session's step (1/30 s).
void PlayFor(GameSession& s, double seconds) {
  const int frames = static_cast<int>(seconds * 30.0 + 0.5);
  for (int i = 0; i < frames; ++i) s.Frame();
}

// Taps two slots holding the same level, if any pair exists.
bool MergeOnePair(const MainScene& m) {
  const auto& slots = m.slots;
  for (size_t i = 0; i < slots.size(); ++i) {
    if (slots[i]->atom->number < 0) continue;
    for (size_t j = i + 1; j < slots.size(); ++j) {
      if (slots[j]->atom->number == slots[i]->atom->number) {
        slots[i]->PressSlot();
        slots[j]->PressSlot();
        return true;
      }
    }
  }
  return false;
}

TEST(MainScene, ANewGameHasTwoFirstAtomsAndNoEnergy) {
  Engine::Random::InitState(7);
  GameSession s(Headless());
  s.Frame();
  const MainScene& m = s.main();
  ASSERT_EQ(m.slots.size(), 20u);
  ASSERT_EQ(LnObj::sin->allSlots->atoms.size(), 20u);
  for (size_t i = 0; i < m.slots.size(); ++i) EXPECT_EQ(m.slots[i]->atom->number, i < 2 ? 0 : -1) << "slot " << i;
  EXPECT_EQ(LnObj::sin->mnPr->enegry_scoreNow.vaL, 0.0f);
  EXPECT_EQ(AtomCreater::atomQua, 2);
  EXPECT_EQ(Engine::Application::targetFrameRate, 60);
}

TEST(MainScene, TenMinutesOfPlayPayExactlyTheProfits) {
  Engine::Random::InitState(20261226);
  GameSession s(Headless());
  s.Frame();
  MnPr& mn = *LnObj::sin->mnPr;
  TickAudit audit(mn);
  const MainScene& m = s.main();
  int merges = 0;
  for (int second = 0; second < 600; ++second) {
    if (second % 2 == 0) m.createButton->Press();
    if (second % 5 == 0 && MergeOnePair(m)) ++merges;
    if (second == 300) {
      mn.autoMerging = 40;
      m.autoMergeButton->Press();
    }
    PlayFor(s, 1.0);
  }
  EXPECT_EQ(audit.ticks, mn.timeInGame_Achive) << "game time " << s.GameSeconds() << " real " << Engine::Time::realtimeSinceStartup;
  EXPECT_GE(audit.ticks, 599) << "game time " << s.GameSeconds() << " real " << Engine::Time::realtimeSinceStartup;
  EXPECT_LE(audit.ticks, 601) << "game time " << s.GameSeconds() << " real " << Engine::Time::realtimeSinceStartup << " frames " << Engine::Time::frameCount;
  EXPECT_EQ(audit.mismatches, 0);
  EXPECT_GT(merges, 10);
  EXPECT_GT(mn.maxAtomsLVL, 3);
  EXPECT_LT(mn.autoMerging, 40) << "auto-merge spent charges";
  EXPECT_GT(mn.tapsAll, 250);
  // Energy per second is the sum of the profits on the field.
  LargeNum sum(0.0f, 0);
  for (Atom* a : LnObj::sin->allSlots->atoms) sum = sum + a->profit;
  EXPECT_TRUE(SameBits(sum, mn.moneySpeed));
}

TEST(MainScene, AFullFieldFreezesTheCreationTimer) {
  Engine::Random::InitState(3);
  GameSession s(Headless());
  s.Frame();
  for (Atom* a : LnObj::sin->allSlots->atoms) a->AtomData(5);
  LnObj::sin->atomCreater->CheckFillingSlots();
  EventMaster::moneySpeed_event.Raise();
  const float before = LnObj::sin->atomCreater->timerForCreateNow;
  PlayFor(s, 30.0);
  EXPECT_TRUE(AtomCreater::slotsFull);
  EXPECT_EQ(LnObj::sin->atomCreater->timerForCreateNow, before);
}

}  // namespace
