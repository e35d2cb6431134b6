/*
 * Keeps the competition's ticket counters and turns game progress into ticket amounts. The
 * counters are static, so they are shared by all instances and outlive a single component;
 * ResetStatics clears the whole set, while Awake clears only part of it. The amount methods read
 * live progress through the hub and pass their result through Logged.
 */
#include "LeaderBoard/LeaderBoardData.h"

#include <string>

#include "Achive/Achivement.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "Engine/Debug.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Reactor/ReactorProgress.h"
#include "Sciens/AllScienist.h"
#include "Sciens/LegendaryScientist.h"
#include "Sciens/Researh/DataBaseResearh.h"

namespace {

// Hands the value back unchanged, so a caller can log and return in one expression.
int Logged(const char* what, int value) {
  Engine::Debug::Log(std::string(what) + " " + std::to_string(value));
  return value;
}

}  // namespace

void LeaderBoardData::ResetStatics() {
  Bilets = 0;
  bilets_readyForTransfer = 0;
  bilets_readyForTransfer_SumNow = 0;
  howQuanityBy = 1;
  biletForAntimater = 0;
  biletForNeitrino = 0;
  biletForKnowledge = 0;
  biletForQuants = 0;
  merge_For_Billet_Now = 0;
  ai_Billet_Now = 0;
}

void LeaderBoardData::Awake() {
  // Without this saved key the ticket counts start again from 0; with it they keep their current
  // values.
  if (!Engine::PlayerPrefs::HasKey("SVM")) {
    Bilets = 0;
    bilets_readyForTransfer = 0;
    biletForAntimater = 0;
    biletForNeitrino = 0;
    biletForKnowledge = 0;
    biletForQuants = 0;
  }
  howQuanityBy = 1;
}

void LeaderBoardData::BilletForMerge() {
  // At 98 the counter moves to 99; at 99 the next step would reach 100, so it returns to 0.
  merge_For_Billet_Now = merge_For_Billet_Now + 1 >= mergesPerStep ? 0 : merge_For_Billet_Now + 1;
}

void LeaderBoardData::BilletForAI() { ai_Billet_Now = ai_Billet_Now + 1 >= aiPerStep ? 0 : ai_Billet_Now + 1; }

int LeaderBoardData::AtomCircleBilets() { return Logged("circles", MnPr::cyrcleNum * 3000); }

int LeaderBoardData::ReactorCircleBilets() { return Logged("reactor", ReactorProgress::ReactorLvl * 2500); }

int LeaderBoardData::DataCentrBilets() {
  const LnObj* hub = LnObj::sin;
  return Logged("restarts", hub && hub->computerLinePr ? hub->computerLinePr->allCompleted * 100 : 0);
}

// levelNow counts from 0, so an owned scientist at level 0 is worth 1 level, or 100 tickets, and
// one at level 2 is worth 300.
int LeaderBoardData::LegendScienseBillet() {
  const LnObj* hub = LnObj::sin;
  int levels = 0;
  if (hub && hub->allScienist)
    for (const LegendaryScientist* seat : hub->allScienist->legendaryScientists)
      if (seat && seat->haveScient) levels += seat->levelNow + 1;
  return Logged("legendary", levels * 100);
}

int LeaderBoardData::StarInAchiveBillet() {
  const LnObj* hub = LnObj::sin;
  return Logged("stars", hub && hub->achivement ? hub->achivement->sciencPoints * 75 : 0);
}

int LeaderBoardData::ResearchBillet() {
  const LnObj* hub = LnObj::sin;
  if (!hub || !hub->dataBaseResearh) return Logged("research", 0);
  // Safe to dereference only after the check above, which logs and returns 0 when the database is
  // absent.
  const DataBaseResearh& r = *hub->dataBaseResearh;
  const int levels = r.antimaterMining_lvl + r.neitrino_lvl + r.antimaterOffline_lvl + r.autoMerges_lvl +
                     r.slotUp_lvl + r.moreKnowledge_lvl + r.offlineKnowledge_lvl + r.studySpeed_lvl +
                     r.reactorEcxo_lvl + r.reactor_lvl + r.firstMedal_lvl + r.secondMedal_lvl + r.thirdMedal_lvl +
                     r.fourthMedal_lvl + r.carriage_lvl + r.particleQuaColl_lvl + r.antimaterCollider_lvl +
                     r.compLine_Profit_lvl + r.compLine_Prestige_lvl + r.compLine_Offline_lvl;
  return Logged("research", levels * 15);
}
