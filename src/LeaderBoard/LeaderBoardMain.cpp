/*
 * Computes one score from the player's progress and sends it to the games service. Two paths lead
 * to a report: the timer event, which counts while the player is signed in, and the leaderboard
 * button. Both go through LeaderBoard_ReportScore, which adds up the terms afresh, so no score is
 * stored between reports. A term whose source is not reachable through the hub counts as 0 and
 * leaves the others intact.
 */
#include "LeaderBoard/LeaderBoardMain.h"

#include "Achive/Achivement.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "Engine/Core/GameObject.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/GPServises.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Reactor/ReactorProgress.h"
#include "Sciens/AI/AI.h"
#include "Sciens/AllScienist.h"
#include "Sciens/LegendaryScientist.h"
#include "Sciens/Researh/DataBaseResearh.h"

void LeaderBoardMain::Awake() {
  currentTimer = 0;
  // Sets the button from the sign-in flag as it is now; the subscription below covers a sign-in
  // that completes later.
  BttnStatus();
  EventMaster::timerMain_Event.Add(this, &LeaderBoardMain::LeaderBoardTimer);
  EventMaster::googlePlayAuthentificated_Event.Add(this, &LeaderBoardMain::BttnStatus);
}

void LeaderBoardMain::BttnStatus() {
  if (leaderBoard_GO) leaderBoard_GO->SetActive(GPServises::auth_GooglePlayServises);
}

void LeaderBoardMain::LeaderBoardTimer() {
  // Signed out, the count pauses without being cleared: at 400 it resumes from 400 after the next
  // sign-in.
  if (!GPServises::auth_GooglePlayServises) return;
  ++currentTimer;
  if (currentTimer >= timerMain) {
    LeaderBoard_ReportScore();
    currentTimer = 0;
  }
}

void LeaderBoardMain::LeaderBoard_ReportScore() { GPServises::ReportScore(CalcAllLD_Points()); }

void LeaderBoardMain::ShowLeaderBoard() {
  // Reporting comes first so that the new score is submitted before the view opens. currentTimer
  // is left alone, so the periodic report keeps its own schedule.
  LeaderBoard_ReportScore();
  GPServises::ShowLeaderboardsUI();
}

int64_t LeaderBoardMain::CalcAllLD_Points() {
  int64_t sum = 0;
  sum += AtomCircleBilets();
  sum += ReactorCircleBilets();
  sum += DataCentrBilets();
  sum += LegendScienseBillet();
  sum += StarInAchiveBillet();
  sum += ResearchBillet();
  sum += BilletForCreate();
  sum += BilletForNeirons();
  sum += BilletModuls();
  return sum;
}

int LeaderBoardMain::AtomCircleBilets() { return MnPr::cyrcleNum * atomCircle_LD_POINT; }

int LeaderBoardMain::ReactorCircleBilets() { return ReactorProgress::ReactorLvl * reacotrCircle_LD_POINT; }

int LeaderBoardMain::DataCentrBilets() {
  const LnObj* hub = LnObj::sin;
  if (!hub || !hub->computerLinePr) return 0;
  return hub->computerLinePr->allCompleted * dataCentrCircle_LD_POINT;
}

int LeaderBoardMain::LegendScienseBillet() {
  const LnObj* hub = LnObj::sin;
  if (!hub || !hub->allScienist) return 0;
  int levels = 0;
  // An empty seat or one without a scientist adds nothing. Two owned scientists at levelNow 0 and
  // 3 give 1 + 4 = 5 levels, or 5 × 85 = 425 points.
  for (const LegendaryScientist* seat : hub->allScienist->legendaryScientists)
    if (seat && seat->haveScient) levels += seat->levelNow + 1;
  return levels * legendSientist_LD_POINT;
}

int LeaderBoardMain::StarInAchiveBillet() {
  const LnObj* hub = LnObj::sin;
  if (!hub || !hub->achivement) return 0;
  return hub->achivement->sciencPoints * starInAchive_LD_POINT;
}

int LeaderBoardMain::ResearchBillet() {
  const LnObj* hub = LnObj::sin;
  if (!hub || !hub->dataBaseResearh) return 0;
  const DataBaseResearh& r = *hub->dataBaseResearh;
  // The module generator's three branches are not counted.
  const int levels = r.antimaterMining_lvl + r.neitrino_lvl + r.antimaterOffline_lvl + r.autoMerges_lvl +
                     r.slotUp_lvl + r.moreKnowledge_lvl + r.offlineKnowledge_lvl + r.studySpeed_lvl +
                     r.reactorEcxo_lvl + r.reactor_lvl + r.firstMedal_lvl + r.secondMedal_lvl + r.thirdMedal_lvl +
                     r.fourthMedal_lvl + r.carriage_lvl + r.particleQuaColl_lvl + r.antimaterCollider_lvl +
                     r.compLine_Profit_lvl + r.compLine_Prestige_lvl + r.compLine_Offline_lvl;
  return levels * research_LD_POINT;
}

int LeaderBoardMain::BilletForCreate() {
  const LnObj* hub = LnObj::sin;
  if (!hub || !hub->mnPr) return 0;
  // Integer division: five created atoms make one point, so 14 atoms give 2 and fewer than 5 give
  // 0.
  return hub->mnPr->allAtomsCreated_Achive / 5;
}

// With 4 ready neurons this term is 600, and BilletModuls adds another 600.
int LeaderBoardMain::BilletForNeirons() { return AI::neironReady * neirons_LD_POINT; }

// The modules' term reads the ready neurons as well, so each neuron counts twice.
int LeaderBoardMain::BilletModuls() { return AI::neironReady * neirons_LD_POINT; }
