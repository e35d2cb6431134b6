/*
 * Runs one scientist's seat and keeps its share of the lab's total knowledge speed in step with
 * its own profit. Hiring and restoring add knowlgeProfit to the total, a study takes it out and
 * later puts it back, and the one-second tick doubles and halves it. The multipliers are folded
 * into the stored profit, so a changed multiplier is applied by dividing the old factor out and
 * multiplying the new one in, after which Recount adds the result to the total.
 */
#include "Sciens/Scientist.h"

#include <string>

#include "Atoms/FieldSound.h"
#include "Card_Generator/TotalCardBonus.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "ComputerLocation/UpTechnoProgress.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Math-Text-UI/TXTForm.h"
#include "OnlineControl/BonusForOnlinePoints.h"
#include "Reactor/ReactorProgress.h"
#include "Sciens/DataBaseSciens.h"
#include "Sciens/Litlle/UniversSlots.h"
#include "Sciens/OpenCloseSciensPanels.h"

namespace {

LnObj* Hub() { return LnObj::sin; }

DataBaseSciens* Lab() {
  if (DataBaseSciens::instanse) return DataBaseSciens::instanse;
  return Hub() ? Hub()->dataBaseSciens : nullptr;
}

// Takes a difference, not a new total; without the hub or its mnPr the change is dropped.
void SpeedChange(float delta) {
  if (LnObj* hub = Hub(); hub && hub->mnPr) hub->KnowledgeSpeed_Change(delta);
}

void Show(Engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

// The multipliers every profit carries: the reactor's R, the legendary scientist's L / 100, the
// techno upgrade's T and the modules' C.
float Reactor() { return ReactorProgress::know_Reactor; }
// A stored percent of the whole: 150 gives 1.5. Without a hub the factor is a neutral 1.
float Legendary() {
  const LnObj* hub = Hub();
  return hub && hub->mnPr ? static_cast<float>(hub->mnPr->bonus_Legendary_Sciens) / 100.0f : 1.0f;
}
float Techno() {
  const LnObj* hub = Hub();
  return hub && hub->computerLinePr ? hub->computerLinePr->upPrgs.knowledge_UpTecno : 1.0f;
}
// A percent on top, unlike Legendary: 25 gives 1.25 and 0 gives 1.
float Cards() {
  const LnObj* hub = Hub();
  const float percent = hub && hub->cardBonus ? hub->cardBonus->scient_knowledgeBust_12 : 0.0f;
  return (percent + 100.0f) / 100.0f;
}
// The online factor is 0 before the online bonus shop starts: it counts only from 1 up.
float Online(float value) {
  const float m = BonusForOnlinePoints::knowledge_Multip;
  return m >= 1.0f ? value * m : value;
}

}  // namespace

// The flag keeps the seat on the tick once; a second entry would run the doubling down two seconds
// per tick.
void Scientist::SubscribeEvent() {
  if (subscribed_) return;
  subscribed_ = true;
  EventMaster::timerMain_Event.Add(this, &Scientist::RewardBonusTimer);
}

void Scientist::ShowBadge(bool on) {
  if (rewBonusObj) rewBonusObj->gameObject()->SetActive(on);
}

void Scientist::BadgeFill() {
  if (!rewBonusObj) return;
  const int full = DataBaseSciens::timerRwwBonus;
  // A full time of 0 gives an empty badge instead of a division by zero, and a timer above the
  // full time is capped at 1 below.
  const float share = full > 0 ? static_cast<float>(timer_RwrBonus) / static_cast<float>(full) : 0.0f;
  rewBonusObj->SetFillAmount(share > 1.0f ? 1.0f : share);
}

// Leaves the knowledge speed alone while wiping the profit, so a caller that needs the old profit
// must read it before this call.
void Scientist::AppointData_Start() {
  scienstVariant = -1;
  levelNow = -1;
  knowlgeProfit = 0;
  rewardSceintBonus = 1;
  timer_RwrBonus = 0;
  rwrdBonus = false;
  OpenCloseGo(false);
  ShowBadge(false);
}

void Scientist::AppointData_Start(int photo, int lvl, float know, int timer) {
  scienstVariant = photo;
  levelNow = lvl;
  knowlgeProfit = know;
  if (photoSciensImg) {
    if (const DataBaseSciens* lab = Lab()) photoSciensImg->sprite = lab->Photo(photo);
    photoSciensImg->SetEnabled(true);
  }
  OpenCloseGo(true);
  if (timer > 0) {
    rwrdBonus = true;
    rewardSceintBonus = 2;
    ShowBadge(true);
    // One second is taken off at the restore itself. A saved profit of 20 with timer 5 stays 20
    // with 4 seconds left; with timer 1 the doubling ends here and the profit drops to 10.
    timer_RwrBonus = timer - 1;
    BadgeFill();
    if (timer_RwrBonus <= 0) {
      timer_RwrBonus = 0;
      rewardSceintBonus = 1;
      ShowBadge(false);
      rwrdBonus = false;
      knowlgeProfit *= 0.5f;
    }
  } else {
    rewardSceintBonus = 1;
    timer_RwrBonus = 0;
    rwrdBonus = false;
    ShowBadge(false);
  }
  AppointTexts();
  // Comes after the possible halving, so the total receives the profit that is really in force.
  SpeedChange(knowlgeProfit);
}

void Scientist::HireScientist(int variant, int lvl, float knowStart) {
  scienstVariant = variant;
  levelNow = lvl;
  rewardSceintBonus = 1;
  // The same product as in AppointData, without the doubling; both must carry the same factors, or
  // the rescales would divide out something that was never multiplied in.
  knowlgeProfit = Online(Reactor() * (Legendary() * knowStart * Techno()) * Cards());
  if (photoSciensImg) {
    if (const DataBaseSciens* lab = Lab()) photoSciensImg->sprite = lab->Photo(variant);
    photoSciensImg->SetEnabled(true);
  }
  SpeedChange(knowlgeProfit);
  OpenCloseGo(true);
  AppointTexts();
}

void Scientist::AppointData(float knowStart) {
  ++levelNow;
  const float w = static_cast<float>(rewardSceintBonus);
  // knowStart is the gain of this level, not the new total. With a running doubling and other
  // factors of 1, a profit of 20 and a gain of 5 become 30, which halves to 15 when the doubling
  // ends, the same as 10 plus 5.
  knowlgeProfit += Online(Reactor() * (w * knowStart * Legendary() * Techno()) * Cards());
  Show(sceinstist, true);
  AppointTexts();
}

void Scientist::Study(bool study, int time) {
  if (study) {
    Show(book, true);
    Show(sceinstist, false);
    onStudy = true;
    if (univerSlot) {
      // The slot gets its scientist before the study starts, so StartStudy can already find it.
      univerSlot->scientist = this;
      univerSlot->StartStudy(time);
    }
    SpeedChange(-knowlgeProfit);
    return;
  }
  Show(book, false);
  Show(sceinstist, true);
  onStudy = false;
  // Adds the profit as it is now, which may differ from what was taken out: the rescales still
  // change a studying seat's profit but leave the total to this line.
  SpeedChange(knowlgeProfit);
  AppointTexts();
  if (DataBaseSciens::sciensOpen) FieldSound::Play("corefuse");
}

void Scientist::RewardBonusTimer() {
  // A study pauses the doubling; the seconds left are kept until it ends.
  if (onStudy || timer_RwrBonus <= 0) return;
  if (!rwrdBonus) {
    ShowBadge(true);
    // Adds the profit before it is doubled, because that is exactly the increase: at 10 the total
    // gains 10 and the profit becomes 20.
    SpeedChange(knowlgeProfit);
    rewardSceintBonus = 2;
    knowlgeProfit *= 2.0f;
    AppointTexts();
    rwrdBonus = true;
  }
  --timer_RwrBonus;
  BadgeFill();
  if (timer_RwrBonus <= 0) {
    timer_RwrBonus = 0;
    ShowBadge(false);
    rewardSceintBonus = 1;
    knowlgeProfit *= 0.5f;
    // The mirror of the start: the profit is halved first, so 20 becomes 10 and the total loses
    // the 10 that the doubling had added.
    SpeedChange(-knowlgeProfit);
    rwrdBonus = false;
    AppointTexts();
  }
}

void Scientist::BreakContract() {
  AppointData_Start();
  AppointTexts();
}

void Scientist::OpenInfoPanel() {
  // The seat is chosen even while the book is showing; only the panels stay shut then.
  scientistChoosen = this;
  if (book && book->activeSelf()) return;
  OpenCloseSciensPanels* panels = OpenCloseSciensPanels::instanse;
  if (!panels) return;
  if (levelNow < 0)
    panels->OpenShopPanel();
  else
    panels->OpenInfoScienistPanel();
}

void Scientist::OpenCloseGo(bool scienseOpen) {
  Show(plus, !scienseOpen);
  Show(sceinstist, scienseOpen);
  Show(rewIcon, scienseOpen);
  Show(lvlNowObj, scienseOpen);
}

void Scientist::AppointTexts() {
  if (levelNow >= 0) {
    const DataBaseSciens* lab = Lab();
    const int last = lab ? static_cast<int>(lab->upScientist.size()) : DataBaseSciens::levels;
    // Levels are stored from 0 and shown from 1. With 25 levels, index 23 reads 24 and index 24
    // reads "Max" with 25 below it.
    if (levelNow + 1 < last) {
      TXTForm::FormStr(levelNowTxt, static_cast<double>(levelNow + 1));
    } else if (levelNowTxt) {
      levelNowTxt->text = "Max\n" + std::to_string(last);
    }
    TXTForm::FormStrSceins(knowSpeedTxt, knowlgeProfit, '+', " /sec");
  }
  Show(lvlNowObj, levelNow >= 0);
}

// ---- the rescales ----------------------------------------------------------------------------

void Scientist::Recount() {
  // The whole profit is added, not the change, so the total must have been cleared of this seat's
  // old share before the rescale. A studying seat contributes nothing until Study(false) adds its
  // rescaled profit.
  if (onStudy) return;
  SpeedChange(knowlgeProfit);
  AppointTexts();
}

void Scientist::Bust_From_Reactor() {
  if (levelNow < 0) {
    knowlgeProfit = 0;
    return;
  }
  knowlgeProfit *= static_cast<float>(ReactorProgress::bonusToUps[1]);
  Recount();
}

// The hub must already hold the new boost, while the old one is read from the table at lvl - 1.
// From 150 to 200 percent, a profit of 30 goes to 20 and then to 40. At level 0 there is nothing
// to divide out.
void Scientist::Bust_From_Legenary(int lvl) {
  if (levelNow < 0) {
    knowlgeProfit = 0;
    return;
  }
  const DataBaseSciens* lab = Lab();
  if (lvl > 0 && lab) {
    const int before = DataBaseSciens::At(lab->legendaryBust_Sceint, lvl - 1, 0);
    if (before > 0) knowlgeProfit = knowlgeProfit / (static_cast<float>(before) / 100.0f);
  }
  knowlgeProfit = knowlgeProfit * Legendary();
  Recount();
}

// Suits a change that skips levels: with 150 carried and 120 now in force, 30 goes to 20 and then
// to 24.
void Scientist::Bust_From_Legenary(int lvl, int carriedPercent) {
  if (levelNow < 0) {
    knowlgeProfit = 0;
    return;
  }
  // Without a known boost in force the level's own predecessor stands for it.
  if (carriedPercent <= 0) return Bust_From_Legenary(lvl);
  knowlgeProfit = knowlgeProfit / (static_cast<float>(carriedPercent) / 100.0f);
  knowlgeProfit = knowlgeProfit * Legendary();
  Recount();
}

void Scientist::Bust_From_TechnoUp(int lvl) {
  if (levelNow < 0) {
    knowlgeProfit = 0;
    return;
  }
  const LnObj* hub = Hub();
  // Without the upgrade data the profit stays as it is, but it must still be recounted or the seat
  // would be missing from the total.
  if (!hub || !hub->computerLinePr) return Recount();
  const UpTechnoProgress& up = hub->computerLinePr->upPrgs;
  knowlgeProfit = knowlgeProfit * up.knowledge_UpTecno;
  if (lvl > 0) {
    // The old factor is worked out from knowledge_UpTecno_Lv - 1, so that level must already be
    // raised when this runs; lvl only tells whether there was an earlier step.
    const float before = UpTechnoProgress::CalcBonusResult_Percent(up.knowledge_UpTecno_Icn, up.knowledge_UpTecno_Lv - 1);
    if (before > 0.0f) knowlgeProfit = knowlgeProfit / before;
  }
  Recount();
}

// Both values are percents on top: from 20 to 50, a profit of 12 goes back to 10 and then to 15.
void Scientist::Bust_From_EnergoCard(float oldValue, float valueNow) {
  if (levelNow < 0) {
    knowlgeProfit = 0;
    return;
  }
  const float base = oldValue > 0.0f ? knowlgeProfit / ((oldValue + 100.0f) / 100.0f) : knowlgeProfit;
  knowlgeProfit = (valueNow + 100.0f) / 100.0f * base;
  Recount();
}

void Scientist::Bust_From_OnlineBonus() {
  if (levelNow < 0) {
    knowlgeProfit = 0;
    return;
  }
  // knowledge_MultAfter is the factor divided out and knowledge_Multip the one put in: from 2 to
  // 3, a profit of 20 goes to 10 and then to 30.
  const float after = BonusForOnlinePoints::knowledge_MultAfter;
  const float base = after > 0.0f ? knowlgeProfit / after : knowlgeProfit;
  knowlgeProfit = BonusForOnlinePoints::knowledge_Multip * base;
  Recount();
}
