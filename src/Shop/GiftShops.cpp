/*
 * Runs two independent countdowns held in statics, so both shop variants share one state. Appoint
 * loads them and sets the panels, then TimerWork steps them on each main tick. At zero a gift
 * becomes ready and its countdown rests until ShopPanel clears the ready flag and puts the full
 * time back.
 */
#include "Shop/GiftShops.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/Save.h"
#include "Shop/ShopPanel.h"

namespace {

// A saved countdown outside 0..600 cannot come from this game: the gift is ready below, and
// above it waits the full time rather than for ever.
int SavedCountdown(int value, const char* name) {
  // A saved 700 becomes 600, -5 becomes 0, and 250 is kept.
  if (value > GiftShops::gitfTime_Base) {
    Engine::Debug::LogWarning(std::string("GiftShops: saved ") + name + " " + std::to_string(value) +
                              " is above the gift time; it starts over");
    return GiftShops::gitfTime_Base;
  }
  return value < 0 ? 0 : value;
}

}  // namespace

template <class Fn>
void GiftShops::ForEachPanel(Fn fn) {
  if (shopPanel) fn(*shopPanel);
  // When both fields point to the same panel it is visited once, so a gift's amount is not drawn
  // twice.
  if (shopPanel_Ru && shopPanel_Ru != shopPanel) fn(*shopPanel_Ru);
}

void GiftShops::ResetStatics() {
  quant_giftTimer = 0;
  antimater_giftTimer = 0;
  giftTimer_Quant_Bool = false;
  giftTimer_Antimater_Bool = false;
}

void GiftShops::StartBlock() {
  Appoint();
  // Never twice on the tick, whoever starts it again.
  EventMaster::timerMain_Event.Remove(this, &GiftShops::TimerWork);
  EventMaster::timerMain_Event.Add(this, &GiftShops::TimerWork);
}

void GiftShops::ResetGame() { Appoint(); }

void GiftShops::Appoint() {
  quant_giftTimer = gitfTime_Base;
  antimater_giftTimer = gitfTime_Base;
  // The hub's save is preferred, with the singleton as fallback; without a record or a save object
  // both countdowns keep the full time set above.
  const Save* save = LnObj::sin && LnObj::sin->save ? LnObj::sin->save : Save::instance;
  if (Engine::PlayerPrefs::HasKey(Save::recordKey) && save) {
    quant_giftTimer = SavedCountdown(save->SVM.timerGitf_Quants, "timerGitf_Quants");
    antimater_giftTimer = SavedCountdown(save->SVM.timerGitf_Anitmater, "timerGitf_Anitmater");
  }
  // The main markers go off before the gifts are examined, because either ready gift turns them on
  // again; clearing them later would hide a ready gift.
  CloseOpenBeaconMain(false);

  if (quant_giftTimer <= 0) {
    MakeQuantReady();
  } else {
    giftTimer_Quant_Bool = false;
    ForEachPanel([](ShopPanel& p) { p.quants_Bonus.CloseOpen(false); });
  }
  if (antimater_giftTimer <= 0) {
    MakeAntimaterReady();
  } else {
    giftTimer_Antimater_Bool = false;
    ForEachPanel([](ShopPanel& p) { p.antimater_Bonus.CloseOpen(false); });
  }
  TimerWork();
}

// A countdown already at 0 is skipped, so an unclaimed gift keeps its drawn amount. A step from 1
// to 0 makes the gift ready within the same call.
void GiftShops::TimerWork() {
  if (quant_giftTimer > 0) {
    --quant_giftTimer;
    ForEachPanel([](ShopPanel& p) { p.quants_Bonus.TimerWork_Quant(); });
    if (quant_giftTimer <= 0) MakeQuantReady();
  }
  if (antimater_giftTimer > 0) {
    --antimater_giftTimer;
    ForEachPanel([](ShopPanel& p) { p.antimater_Bonus.TimerWork_Antimater(); });
    if (antimater_giftTimer <= 0) MakeAntimaterReady();
  }
}

void GiftShops::MakeQuantReady() {
  giftTimer_Quant_Bool = true;
  CloseOpenBeaconMain(true);
  // Each panel draws its own amount, so the two variants may offer different values for the same
  // gift.
  ForEachPanel([](ShopPanel& p) {
    p.quants_Bonus.CloseOpen(true);
    p.quants_Bonus.CalcMergeBonus();
  });
  quant_giftTimer = 0;
}

void GiftShops::MakeAntimaterReady() {
  giftTimer_Antimater_Bool = true;
  CloseOpenBeaconMain(true);
  ForEachPanel([](ShopPanel& p) {
    p.antimater_Bonus.CloseOpen(true);
    p.antimater_Bonus.CalcAntimaterBonus();
  });
  antimater_giftTimer = 0;
}

void GiftShops::CloseOpenBeaconMain(bool isOpen) {
  for (Engine::GameObject* b : beaconMain)
    if (b) b->SetActive(isOpen);
}
