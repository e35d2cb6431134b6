// The bonus-for-progress lines: filling from main-game progress, the boosts they offer, the
// multipliers the event reads, their record and the reset for a new event.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "Achive/Achivement.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "Engine/Debug.h"
#include "Engine/Json/Json.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/Save.h"
#include "Main_Singlton/SaveMain.h"
#include "OnlineControl/OnlineEventControler.h"
#include "OnlineFirstEvent/BonusForOfflineProgress/OnlineFisrt_BoostForOfflineProgress.h"
#include "OnlineFirstEvent/Gun/EnergoGun.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"
#include "OnlineFirstEvent/Prestige/PrestigeOnlineFirst.h"
#include "SceneHarness.h"
#include "Scenes/GameStatics.h"

namespace {

using Status = Enums::BonusStatus;
using Lines = OnlineFisrt_BoostForOfflineProgress;

// One line on its own: an accumulator and its boost, no rows.
struct Line {
  // The boost is declared before the filling because members are built in that order. The
  // filling's constructor takes the boost's address, so it is handed a boost that already exists.
  BonusValue_OfflineProgress boost;
  BonusFilling fill;
  // `fills` goes to both parts, so the count behind the cost and the count behind the power and
  // seconds start equal. `run` is the seconds already run, with -1 for a boost that was not
  // started, and `filling` is the amount already gathered towards the next fill.
  Line(double rate, double firstCost, double factor, float power, int32_t seconds, int32_t fills = 0,
       int32_t run = -1, double filling = 0.0)
      : boost(BoostType::SpeedGun, fills, power, seconds, run, nullptr, nullptr),
        fill(rate, firstCost, factor, fills, &boost, filling) {}
};

// Returned as an unnamed value, the line is built straight in the caller's variable. A copied or
// moved line would keep a filling that still points at the boost of the line it came from.
Line Modules(double rate) { return Line(rate, 10.0, 1.01, 0.01f, 1); }

// Rate 3 against a first cost of 10: the filling goes 3, 6, 9 and the bar, filling over cost, goes
// 0.3, 0.6, 0.9. The fourth tick reaches 12, pays 10 for one fill and keeps 2 towards the next
// cost of 10.1.
TEST(OnlineBonusLines, TheOneSecondTickPaysWholeFillsAndTheBarShowsTheRest) {
  Line l = Modules(3);
  const double bars[] = {0.3, 0.6, 0.9};
  for (int t = 0; t < 3; ++t) {
    l.fill.FillingLine(1.0f);
    EXPECT_DOUBLE_EQ(l.fill.currentFilling, 3.0 * (t + 1));
    EXPECT_NEAR(l.fill.partialBar, bars[t], 1e-12);
    EXPECT_EQ(l.fill.quaLineFills, 0);
  }
  l.fill.FillingLine(1.0f);
  EXPECT_EQ(l.fill.quaLineFills, 1);
  EXPECT_NEAR(l.fill.currentFilling, 2.0, 1e-9);
  EXPECT_DOUBLE_EQ(l.fill.costNow, 10.0 * 1.01);
  // The filling writes power and seconds into the boost it was given: the count times the values
  // for one fill, here 1 x 0.01 and 1 x 1 s.
  EXPECT_EQ(l.boost.powerBonus, 0.01f);
  EXPECT_EQ(l.boost.timerBonus, 1);
}

// With a factor of 1.01, n fills cost 1000 * (1.01^n - 1) in all. Nine cost 93.6853 and leave
// 6.3147 of the 100. The tenth costs 10.9369, so the tick stops there and carries the rest over.
TEST(OnlineBonusLines, ALargeRatePaysManyFillsInOneTick) {
  Line l = Modules(100);
  l.fill.FillingLine(1.0f);
  EXPECT_EQ(l.fill.quaLineFills, 9);
  EXPECT_NEAR(l.fill.currentFilling, 6.3147, 1e-4);
  EXPECT_NEAR(l.fill.costNow, 10.9369, 1e-4);
  EXPECT_NEAR(l.fill.partialBar, l.fill.currentFilling / l.fill.costNow, 1e-12);
  // An hour at 3 a second.
  Line h = Modules(3);
  // An hour brings 10800, and 248 is the largest n whose total cost fits in it. The power is
  // compared exactly with a single product, so it has to be computed from the count; adding 0.01f
  // 248 times could gather rounding errors.
  for (int t = 0; t < 3600; ++t) h.fill.FillingLine(1.0f);
  EXPECT_EQ(h.fill.quaLineFills, 248);
  EXPECT_EQ(h.boost.powerBonus, 0.01f * 248.0f);
  EXPECT_EQ(h.boost.timerBonus, 248);
}

// At 2 s a fill the seconds leave the int range at 1073741824 fills, half the count that would
// itself overflow, so keeping the count alone in range is not enough. HUGE_VAL is infinity, and
// infinity less a cost is still infinity, hence the check that the filling ends up finite.
TEST(OnlineBonusLines, ARunawayRateNeverRunsTheCountOrTheSecondsPastAnInt) {
  for (double rate : {1e300, HUGE_VAL}) {
    Line l(rate, 25, 1.03, 0.03f, 2);
    l.fill.FillingLine(1.0f);
    // The second tick starts from the count, cost and rest left by the first, so the limits must
    // also hold once they have been reached.
    l.fill.FillingLine(1.0f);
    EXPECT_GT(l.fill.quaLineFills, 0) << rate;
    EXPECT_GT(l.boost.timerBonus, 0) << rate;
    EXPECT_TRUE(std::isfinite(l.fill.currentFilling)) << rate;
    EXPECT_GE(l.fill.currentFilling, 0.0) << rate;
  }
}

// The rate equals the first cost, so one tick lands exactly on it, and reaching the cost counts as
// paying it. The rest is compared with 0 without a tolerance, so the amount taken off must be the
// very cost that was reached. The pairs 25 with 1.03 and 750 with 1.01 fit the technocards and
// maximum atom lines in the scene tests.
TEST(OnlineBonusLines, AFillingOfExactlyTheCostMakesOneFillForEveryFactor) {
  const struct {
    double cost, factor;
  } cases[] = {{10, 1.01}, {25, 1.03}, {50, 1.025}, {750, 1.01}, {200, 1.03}, {180, 1.015}};
  for (const auto& c : cases) {
    Line l(c.cost, c.cost, c.factor, 0.01f, 1);
    l.fill.FillingLine(1.0f);
    EXPECT_EQ(l.fill.quaLineFills, 1) << c.factor;
    EXPECT_EQ(l.fill.currentFilling, 0.0) << c.factor;
    EXPECT_EQ(l.fill.partialBar, 0.0) << c.factor;
  }
}

// A step of 0.02 at 10000 a second brings 200 against a cost of 10. A one-second tick turns such
// an excess into many fills, but a short step pays one and loses the other 190, so the next step
// starts from 0 against 10.1.
TEST(OnlineBonusLines, AFixedStepMakesAtMostOneFillAndDropsTheExcess) {
  Line l = Modules(10000);
  l.fill.FillingLine(0.02f);
  EXPECT_EQ(l.fill.quaLineFills, 1);
  EXPECT_EQ(l.fill.currentFilling, 0.0);
  EXPECT_EQ(l.fill.partialBar, 0.0);
  l.fill.FillingLine(0.02f);
  EXPECT_EQ(l.fill.quaLineFills, 2);
  // Below the cost the bar moves and nothing is paid.
  Line s = Modules(10);
  s.fill.FillingLine(0.5f);
  EXPECT_EQ(s.fill.quaLineFills, 0);
  EXPECT_NEAR(s.fill.partialBar, 0.5, 1e-9);
}

TEST(OnlineBonusLines, ALineStandsStillWithoutARateOrWhileItsBoostDoesNotWait) {
  Line zero = Modules(0);
  // The bar is set by hand to a value that does not match the empty filling. Recomputing it as 0
  // over 10 would wipe the 0.25, so this shows that a zero rate leaves the bar untouched.
  zero.fill.partialBar = 0.25;
  zero.fill.FillingLine(1.0f);
  EXPECT_EQ(zero.fill.currentFilling, 0.0);
  EXPECT_EQ(zero.fill.partialBar, 0.25);
  // Five fills of 1 s make a 5 s boost, so 0 s run builds it working and 5 s run builds it ended.
  // In both states the filling must stay at 4.0 instead of moving to 7.0, so a started boost gains
  // no more power or seconds.
  for (int32_t run : {0, 5}) {
    Line l(3, 10, 1.01, 0.01f, 1, 5, run, 4.0);
    ASSERT_NE(l.boost.statusBonus, Status::waiting);
    l.fill.FillingLine(1.0f);
    EXPECT_EQ(l.fill.currentFilling, 4.0);
    EXPECT_EQ(l.fill.quaLineFills, 5);
  }
}

TEST(OnlineBonusLines, ABoostRunsItsSecondsShowsZeroOnceAndEndsOnTheNextTick) {
  Line l(1, 10, 1.01, 0.01f, 1, 50);
  EXPECT_EQ(l.boost.timerBonus, 50);
  // IncPower gives the neutral 1.0 before and after the run, so a caller can multiply by it
  // without asking for the state. While working it gives 1 plus the power, here 50 x 0.01 = 0.5.
  EXPECT_EQ(l.boost.IncPower(), 1.0f);
  l.boost.EnabledBonus();
  EXPECT_EQ(l.boost.statusBonus, Status::working);
  EXPECT_EQ(l.boost.IncPower(), 1.0f + 0.5f);
  // The 50th tick leaves 0 s but the boost still works, which lets a display show the zero. The
  // next tick takes the count past the duration and ends it, which is why the seconds run stand at
  // 51 afterwards.
  for (int t = 1; t <= 50; ++t) l.boost.BonusWork();
  EXPECT_EQ(l.boost.statusBonus, Status::working);
  l.boost.BonusWork();
  EXPECT_EQ(l.boost.statusBonus, Status::end);
  EXPECT_EQ(l.boost.IncPower(), 1.0f);
  // Spent for this event: neither a second start nor more ticks change it.
  l.boost.EnabledBonus();
  l.boost.BonusWork();
  EXPECT_EQ(l.boost.statusBonus, Status::end);
  EXPECT_EQ(l.boost.timerToEndBonus, 51);
}

// The state follows from the seconds run against the 50 s duration: -1 waits, 0 to 49 works, 50
// and more is over. This differs by one tick from a live boost, which is still working at 50.
TEST(OnlineBonusLines, ABoostRebuiltFromItsSecondsRunKnowsItsState) {
  const struct {
    int32_t run;
    Status status;
  } cases[] = {{-1, Status::waiting}, {0, Status::working}, {49, Status::working}, {50, Status::end}, {80, Status::end}};
  for (const auto& c : cases) {
    Line l(1, 10, 1.01, 0.01f, 1, 50, c.run);
    EXPECT_EQ(l.boost.statusBonus, c.status) << c.run;
  }
}

// Collects the warnings logged while it lives. The sink captures `this`, so the object must stay
// at its address; deleting the copies also rules out moves.
class Warnings {
 public:
  Warnings() {
    Engine::Debug::SetSink([this](Engine::Debug::Level level, std::string_view line) {
      // The text is copied into a string because the view's characters belong to the caller and
      // may be gone after the call.
      if (level == Engine::Debug::Level::Warning) lines.emplace_back(line);
    });
  }
  // The sink is cleared before `lines` is destroyed; a later message would otherwise be written
  // through a dangling `this`.
  ~Warnings() { Engine::Debug::SetSink({}); }
  Warnings(const Warnings&) = delete;
  Warnings& operator=(const Warnings&) = delete;
  bool Any(std::string_view part) const {
    for (const std::string& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;
};

// The main scene with a stored line record and scripted main-game progress.
struct LinesScene : MainSceneHarness {
  Lines* lines = nullptr;
  MnPr_OnlineFirst* manager = nullptr;

  // The record goes into the settings before the scene is built and begun, because the save is
  // loaded from there. `stored` is raw text, so a test can also pass a broken record. The quant
  // count of 321 is a marker that shows whether the rest of the save was loaded.
  explicit LinesScene(const std::string& stored, bool eventHeld = true) {
    RegisterGameStatics();
    Engine::PlayerPrefs::UseMemoryStore();
    SaveMain r;
    r.saveOnlineFirst_BonusForProgress = stored;
    r.quant = 321;
    Engine::PlayerPrefs::SetString("SVM", r.ToJson());
    BuildMain();
    manager = hub->mnPr_Online1;
    lines = manager->offlineProgressBoost;
    Begin();
    // While no answer is held, saving writes back the text that was loaded. Tests that look for
    // the lines' new state in the save therefore need one.
    if (eventHeld) OnlineEventControler::thisEvent = ApiResponse{};
  }
  // Raising the event directly does one second's work without moving the scene clock, so no fixed
  // steps mix into the counted fills.
  static void Tick() { EventMaster::timerMain_Event.Raise(); }
};

TEST(OnlineBonusLinesScene, LinesFillFromTheMainGameOnTheTickAndFollowTheBusEvents) {
  LinesScene s("");
  s.hub->computerLinePr->MainTechoPoints_Achive = 5;
  s.mn->maxAtomsLVL = 749;
  s.hub->achivement->sciencPoints = 0;
  // The start reads the rates from the main game: 5 points give 5 a second, level 749 gives 750
  // because one is added, and 0 stars keep that line still.
  s.lines->StartBlock();
  ASSERT_TRUE(s.lines->inizialization);
  EXPECT_EQ(s.lines->technocardsFillings->speed, 5.0);
  EXPECT_EQ(s.lines->maxAtomFillings->speed, 750.0);
  EXPECT_EQ(s.lines->achiveFillings->speed, 0.0);
  // A repeated start neither rebuilds the lines nor doubles the tick.
  BonusFilling* first = s.lines->technocardsFillings.get();
  s.lines->StartBlock();
  EXPECT_EQ(s.lines->technocardsFillings.get(), first);

  // Five ticks at 5 a second meet the first technocards cost of 25 exactly. If the repeated start
  // had subscribed twice, 50 would come in and the filling would stand at 25, short of the next
  // 25.75, instead of 0.
  for (int t = 0; t < 5; ++t) LinesScene::Tick();
  EXPECT_EQ(s.lines->technocardsFillings->quaLineFills, 1);
  EXPECT_EQ(s.lines->technocardsFillings->currentFilling, 0.0);
  EXPECT_EQ(s.lines->technocardsBonus->powerBonus, 0.03f);
  EXPECT_EQ(s.lines->technocardsBonus->timerBonus, 2);
  // 750 against 750, then 757.5, 765.075, ...: a fill on every tick but the second.
  EXPECT_EQ(s.lines->maxAtomFillings->quaLineFills, 4);
  EXPECT_EQ(s.lines->achiveFillings->currentFilling, 0.0);

  // New stars count only once their event says so.
  s.hub->achivement->sciencPoints = 180;
  // The rate is held in the line and refreshed by the event, so this tick still works with 0.
  // After the event, 180 a second pays the first fill in one tick.
  LinesScene::Tick();
  EXPECT_EQ(s.lines->achiveFillings->currentFilling, 0.0);
  EventMaster::achiveStar_Event.Raise();
  LinesScene::Tick();
  EXPECT_EQ(s.lines->achiveFillings->quaLineFills, 1);
  s.hub->computerLinePr->MainTechoPoints_Achive = 0;
  EventMaster::tecnoCardAchive_Event.Raise();
  EXPECT_EQ(s.lines->technocardsFillings->speed, 0.0);

  // With the panel shown the tick leaves the lines to it.
  Engine::GameObject* panel = s.scene->CreateObject("bonusForProgress_Panel");
  s.ocp->bonusForProgress_Panel = panel;
  const int32_t fills = s.lines->maxAtomFillings->quaLineFills;
  LinesScene::Tick();
  EXPECT_EQ(s.lines->maxAtomFillings->quaLineFills, fills);
  panel->SetActive(false);
  // After the seven ticks counted so far the line holds about 636. Another 750 passes the next
  // cost of about 796 once, so exactly one fill is added.
  LinesScene::Tick();
  EXPECT_EQ(s.lines->maxAtomFillings->quaLineFills, fills + 1);
}

TEST(OnlineBonusLinesScene, RunningBoostsMultiplyTheGunThePrestigeAndTheMevAndStopWhenTheyEnd) {
  // The counts make the two gun boosts differ in both strength and length: modules give 0.1 for 10
  // s, technocards 0.6 for 40 s. A wrong choice between them then shows in the multiplier.
  SaveOnlineFirst_Bonus r;
  r.modules_QuaFills = 10;
  r.technocards_QuaFills = 20;
  r.neirons_QuaFills = 5;
  r.maxAtom_QuaFills = 100;
  r.knowledge_QuaFills = 30;
  LinesScene s(r.ToJson());
  EXPECT_EQ(s.lines->CheckSpeedBoost(), 1.0f);  // not built yet
  s.lines->StartBlock();
  EnergoGun* gun = s.manager->gun;
  PrestigeOnlineFirst* prestige = s.manager->prestige;
  // The base speeds are computed while no boost runs, so the later comparisons measure the boosts
  // alone.
  gun->CalcGunSpeed();
  const double gunBase = gun->speed_gun;
  prestige->CalcPrestigeSpeed();
  const float prestigeBase = prestige->speed;
  ASSERT_GT(gunBase, 0.0);

  // Line 2 alone, then line 1 on top of it: only the first line's value applies.
  s.lines->technocardsBonus->EnabledBonus();
  EXPECT_EQ(s.lines->CheckSpeedBoost(), 1.0f + 0.03f * 20.0f);
  EXPECT_DOUBLE_EQ(gun->speed_gun, gunBase * static_cast<double>(1.0f + 0.03f * 20.0f));
  s.lines->modulesLvlBonus->EnabledBonus();
  // The result is 1.1, not 1.6 or a sum or product of both, so starting the first line lowers the
  // multiplier while the second still runs.
  EXPECT_EQ(s.lines->CheckSpeedBoost(), 1.0f + 0.01f * 10.0f);
  s.lines->maxAtomBonus->EnabledBonus();
  EXPECT_EQ(s.lines->CheckPrestigeBoost(), 1.0f + 0.02f * 100.0f);
  EXPECT_EQ(prestige->speed, prestigeBase * (1.0f + 0.02f * 100.0f));
  s.lines->knowledgeBonus->EnabledBonus();
  EXPECT_EQ(s.lines->CheckMevBoost(), 1.0f + 0.01f * 30.0f);

  // Line 1 runs 10 s: on the 11th tick it ends and line 2's value applies again.
  for (int t = 0; t < 11; ++t) LinesScene::Tick();
  EXPECT_EQ(s.lines->modulesLvlBonus->statusBonus, Status::end);
  EXPECT_EQ(s.lines->CheckSpeedBoost(), 1.0f + 0.03f * 20.0f);
  EXPECT_DOUBLE_EQ(gun->speed_gun, gunBase * static_cast<double>(1.0f + 0.03f * 20.0f));
  // Line 2 runs 40 s in all.
  for (int t = 0; t < 30; ++t) LinesScene::Tick();
  EXPECT_EQ(s.lines->technocardsBonus->statusBonus, Status::end);
  EXPECT_DOUBLE_EQ(gun->speed_gun, gunBase);

  // A new event drops every boost at once, the running ones too.
  s.lines->ResetData();
  EXPECT_EQ(s.lines->CheckPrestigeBoost(), 1.0f);
  EXPECT_EQ(s.lines->CheckMevBoost(), 1.0f);
  EXPECT_EQ(prestige->speed, prestigeBase);
  for (BonusValue_OfflineProgress* b : s.lines->Bonuses()) {
    EXPECT_EQ(b->statusBonus, Status::waiting);
    // -1 marks a boost that was not started; 0 would already mean working.
    EXPECT_EQ(b->timerToEndBonus, -1);
    EXPECT_EQ(b->powerBonus, 0.0f);
    EXPECT_EQ(b->timerBonus, 0);
  }
  for (BonusFilling* f : s.lines->Fillings()) {
    EXPECT_EQ(f->quaLineFills, 0);
    EXPECT_EQ(f->currentFilling, 0.0);
  }
  // The record is reset along with the live lines, otherwise the next load would bring the old
  // boosts back.
  EXPECT_EQ(s.lines->save.ToJson(), SaveOnlineFirst_Bonus().ToJson());
}

TEST(OnlineBonusLinesScene, TheSaveWritesTheLinesAndALoadRebuildsThem) {
  std::string text;
  {
    SaveOnlineFirst_Bonus r;
    r.modules_QuaFills = 50;
    r.knowledge_QuaFills = 7;
    LinesScene s(r.ToJson());
    s.lines->StartBlock();
    s.hub->computerLinePr->MainTechoPoints_Achive = 3;
    // The source changed after the start, so the event is needed to pass on the rate of 3. The 50
    // ticks bring 150: five fills cost about 132.7 (25, 25.75, 26.52, 27.32, 28.14) and about 17.3
    // stays as the filling that the save has to carry.
    EventMaster::tecnoCardAchive_Event.Raise();
    s.lines->modulesLvlBonus->EnabledBonus();
    for (int t = 0; t < 50; ++t) LinesScene::Tick();
    s.hub->save->SaveMn();
    text = s.hub->save->SVM.saveOnlineFirst_BonusForProgress;
  }
  const std::optional<Engine::Json::Document> d = Engine::Json::Parse(text);
  ASSERT_TRUE(d && d->is_object());
  EXPECT_EQ((*d)["modules_QuaFills"], 50);
  EXPECT_EQ((*d)["modules_TimerToEnd"], 50);
  EXPECT_EQ((*d)["knowledge_QuaFills"], 7);
  const double technoFilling = (*d)["technocards_CurrentFilling"].get<double>();
  EXPECT_GT(technoFilling, 0.0);
  EXPECT_GT((*d)["technocards_QuaFills"].get<int>(), 0);
  EXPECT_EQ((*d)["achive_TimerToEnd"], -1);

  LinesScene s(text);
  s.lines->StartBlock();
  // Saved at 50 s of a 50 s boost: already over.
  EXPECT_EQ(s.lines->modulesLvlBonus->statusBonus, Status::end);
  EXPECT_EQ(s.lines->CheckSpeedBoost(), 1.0f);
  EXPECT_EQ(s.lines->knowledgeBonus->timerBonus, 7);
  // An exact comparison: the number must be written with enough digits to read back as the same
  // double.
  EXPECT_EQ(s.lines->technocardsFillings->currentFilling, technoFilling);
  EXPECT_EQ(s.lines->technocardsFillings->speed, 0.0);  // rates are never stored
}

TEST(OnlineBonusLinesScene, WithoutAnEventAnswerTheSaveKeepsTheStoredText) {
  SaveOnlineFirst_Bonus r;
  r.maxAtom_QuaFills = 4;
  const std::string stored = r.ToJson();
  LinesScene s(stored, false);
  EXPECT_EQ(s.lines->SaveData(), stored);  // not built yet
  s.mn->maxAtomsLVL = 10000;
  s.lines->StartBlock();
  LinesScene::Tick();
  // Filling goes on without an answer; it is the writing that is held back. The live count passes
  // 4 while the stored text keeps saying 4.
  EXPECT_GT(s.lines->maxAtomFillings->quaLineFills, 4);
  s.hub->save->SaveMn();
  EXPECT_EQ(s.hub->save->SVM.saveOnlineFirst_BonusForProgress, stored);
}

TEST(OnlineBonusLinesScene, AnUnreadableRecordGivesFreshLinesAndTheRestOfTheSaveLoads) {
  // A text that breaks off, valid JSON that is not an object, and an object with values below the
  // lowest meaningful ones, 0 for fills and -1 for seconds.
  const struct {
    const char* text;
    const char* warning;
  } cases[] = {{"{\"modules_QuaFills\":", "the lines start afresh"},
               {"[1,2]", "the lines start afresh"},
               {"{\"modules_QuaFills\":-4,\"achive_TimerToEnd\":-9}", "out of range"}};
  for (const auto& c : cases) {
    // Declared before the scene, so it already listens when the scene loads the record and still
    // lives when the scene is torn down.
    Warnings warnings;
    LinesScene s(c.text);
    EXPECT_EQ(s.hub->save->SVM.quant, 321);
    s.lines->StartBlock();
    ASSERT_TRUE(s.lines->inizialization);
    EXPECT_EQ(s.lines->save.ToJson(), SaveOnlineFirst_Bonus().ToJson()) << c.text;
    EXPECT_EQ(s.lines->modulesLvlBonus->powerBonus, 0.0f);
    EXPECT_EQ(s.lines->achiveBonus->statusBonus, Status::waiting);
    EXPECT_TRUE(warnings.Any(c.warning)) << c.text;
    // An answer is held here, so saving replaces the unreadable text with a default record and the
    // next load finds a valid one.
    s.hub->save->SaveMn();
    EXPECT_EQ(s.hub->save->SVM.saveOnlineFirst_BonusForProgress, SaveOnlineFirst_Bonus().ToJson());
  }
}

TEST(OnlineBonusLinesScene, AResetBeforeAnyStartBuildsFreshLines) {
  SaveOnlineFirst_Bonus r;
  r.neirons_QuaFills = 9;
  LinesScene s(r.ToJson());
  // With no lines built yet, the reset has to build them itself and set `inizialization`. That
  // flag then keeps the later start from bringing back the 9 stored fills.
  s.lines->ResetData();
  ASSERT_TRUE(s.lines->inizialization);
  EXPECT_EQ(s.lines->neironFillings->quaLineFills, 0);
  // A later start reads the stored text but keeps the lines it has.
  s.lines->StartBlock();
  EXPECT_EQ(s.lines->neironFillings->quaLineFills, 0);
}

}  // namespace
