/*
 * Counts reactor actions towards the threshold of the current production level and draws the
 * progress. The level and the count live in DataBaseReactor; this component changes them and shows
 * them. After a level is passed, the price is refreshed and the panel opens, but the two rods and
 * the bar are redrawn for the new level only through ShowProgress, which the panel's button
 * reaches by IncreaseRodProdsLvl.
 */
#include "Reactor/ProgressBarRaector.h"

#include <algorithm>

#include "Atoms/FieldSound.h"
#include "Engine/Media/ParticleSystem.h"
#include "Engine/UI/Image.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Reactor/ByUransRods.h"
#include "Reactor/DataBaseReactor.h"
#include "Reactor/UraniumRod.h"

namespace {

// The threshold of a production level; a table without it never lets the level rise.
int Threshold(const DataBaseReactor& db, int lvl) {
  return lvl >= 0 && static_cast<size_t>(lvl) < db.elevation_points.size()
             ? db.elevation_points[static_cast<size_t>(lvl)]
             : 0;
}

// A new production level: the buy button's price follows it at once (it would otherwise keep
// the old level's price until the panel's button or the next entry into the reactor), then the
// new-production-level panel opens.
void OpenNewLevelPanel() {
  if (ByUransRods::instance) ByUransRods::instance->ReactorStart();
  if (OpenClosePanels::instance) OpenClosePanels::instance->OpenFillingReactorPanel();
}

}  // namespace

void ProgressBarRaector::Start() { ShowProgress(); }

void ProgressBarRaector::Fill(int actions, int lvl) {
  const DataBaseReactor* db = DataBaseReactor::instanse;
  if (!fillingLine || !db) return;
  const int need = Threshold(*db, lvl);
  // A missing or zero threshold draws a full bar and avoids a division by zero.
  fillingLine->SetFillAmount(need > 0 ? static_cast<float>(actions) / static_cast<float>(need) : 1.0f);
}

void ProgressBarRaector::Feedback() {
  if (prBarPS) prBarPS->Play();
  FieldSound::Play("button");
}

void ProgressBarRaector::ReactAction() {
  DataBaseReactor* db = DataBaseReactor::instanse;
  if (db && db->rodProdLvl < db->maxProdLvl) {
    db->actionCount += 1;
    Fill(db->actionCount, db->rodProdLvl);
    const int need = Threshold(*db, db->rodProdLvl);
    // Actions come one at a time here, so the count restarts at 0 with nothing to carry over. The
    // bar was filled against the old threshold just before, so it shows the finished level.
    if (need > 0 && db->actionCount >= need) {
      db->actionCount = 0;
      db->rodProdLvl += 1;
      OpenNewLevelPanel();
    }
  }
  Feedback();
}

void ProgressBarRaector::ReactAction(int quaLvl) {
  DataBaseReactor* db = DataBaseReactor::instanse;
  // A raise never counts backwards.
  if (db && quaLvl > 0 && db->rodProdLvl < db->maxProdLvl) {
    db->actionCount += quaLvl;
    Fill(db->actionCount, db->rodProdLvl);
    bool passed = false;
    // The threshold is read again after each level. With thresholds of 10 and then 20, a count of
    // 8 plus 25 actions gives 33, leaves 23 after the first level and 3 after the second. The
    // panel opens once, after the loop.
    for (int need = Threshold(*db, db->rodProdLvl); db->rodProdLvl < db->maxProdLvl && need > 0 && db->actionCount >= need;
         need = Threshold(*db, db->rodProdLvl)) {
      db->actionCount -= need;
      db->rodProdLvl += 1;
      passed = true;
    }
    if (passed) OpenNewLevelPanel();
  }
  Feedback();
}

void ProgressBarRaector::ResetGame() {
  if (DataBaseReactor* db = DataBaseReactor::instanse) {
    db->rodProdLvl = 0;
    db->actionCount = 0;
  }
  if (fisrtRods) fisrtRods->AppointData(0);
  if (nextRods) nextRods->AppointData(1);
  Fill(0, 0);
}

void ProgressBarRaector::ShowProgress() {
  const DataBaseReactor* db = DataBaseReactor::instanse;
  if (!db) return;
  // The inner max keeps the upper bound from falling below 0, as std::clamp requires.
  const int lvl = std::clamp(db->rodProdLvl, 0, std::max(0, db->maxProdLvl));
  if (fisrtRods) fisrtRods->AppointData(lvl);
  // There is no next rod at the last level, so both pictures show the same one and the bar is
  // full.
  if (lvl >= db->maxProdLvl) {
    if (nextRods) nextRods->AppointData(lvl);
    if (fillingLine) fillingLine->SetFillAmount(1.0f);
  } else {
    if (nextRods) nextRods->AppointData(lvl + 1);
    Fill(db->actionCount, lvl);
  }
}

void ProgressBarRaector::IncreaseRodProdsLvl() {
  ShowProgress();
  if (byUransRods) byUransRods->ReactorStart();
}
