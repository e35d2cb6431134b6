/*
 * Runs fifteen achievement tracks, whose claims give points, and the scientist rank that those
 * points open. A track's stored level is an index into its threshold table, and a level equal to
 * the table's size means the track is complete. Start loads the levels, draws everything and
 * settles the dot; a claim raises the level and the points, saves both and redraws. A rank claim
 * pays quants and moves the rank held in MnPr, leaving the points as they are. Blocks are redrawn
 * while the panel is open, but the dot is looked after either way.
 */
#include "Achive/Achivement.h"

#include <algorithm>
#include <string>

#include "Achive/AchBlock.h"
#include "Achive/AchivePanel.h"
#include "Atoms/FieldSound.h"
#include "Card_Generator/TotalCardBonus.h"
#include "Engine/Media/ParticleSystem.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Achive/CircleChangeObj.h"
#include "Achive/StarsBlock.h"
#include "Card_Generator/CardProgress.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Math-Text-UI/Calc.h"
#include "Math-Text-UI/TXTForm.h"

namespace {

// Turns a stored level into a valid table index. For the 21 tap thresholds, level 20 gives the
// last one, 750000; level 21 means they are all claimed, so the block is marked complete and 20 is
// returned again to keep the lookup in range. Reading a level can thus hide the claim button.
template <class T>
int LevelOf(int& lvl, const std::vector<T>& table, AchBlock* block) {
  const int n = static_cast<int>(table.size());
  // A level below the table (a damaged stored value) reads as the first threshold.
  if (lvl < 0) return 0;
  if (lvl < n) return lvl;
  if (block) block->BlockFilling();
  return n - 1;
}

void Fill(AchBlock* block, float amount) {
  if (block && block->progressBar) block->progressBar->SetFillAmount(amount);
}

}  // namespace

// Builds the threshold tables. Saved levels are positions in them: an entry inserted in the middle
// would shift what a stored level points at, and one added at the end would reopen a complete
// track.
Achivement::Achivement() {
  tapsArr = {200,   500,   1000,  2500,   5000,   7500,   10000,  12500,  15000,  20000, 25000,
             30000, 50000, 75000, 100000, 150000, 200000, 275000, 350000, 500000, 750000};

  openAtomsArr = {10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 70, 80, 90, 100, 110, 118};
  // Adds the thresholds of circle c: count steps past the previous circle's end, then the full
  // circle. circle(2, 10, 11) gives 128, 138 and so on up to 228, then 236. step * count has to
  // stay below 118 to keep the table rising.
  auto circle = [this](int c, int step, int count) {
    for (int k = 1; k <= count; ++k) openAtomsArr.push_back(118 * (c - 1) + step * k);
    openAtomsArr.push_back(118 * c);
  };
  for (int c = 2; c <= 4; ++c) circle(c, 10, 11);
  for (int c = 5; c <= 9; ++c) circle(c, 15, 7);
  circle(10, 15, 6);
  // The last entry is 118 * 15 = 1770; with the 17 listed at the start the table has 130
  // thresholds.
  for (int c = 11; c <= 15; ++c) circle(c, 20, 5);

  atomsCreatorArr = {10,    150,   500,   750,   1000,   1500,   2500,   5000,   10000,  15000,  20000,  25000,
                     32500, 40000, 50000, 75000, 100000, 175000, 250000, 350000, 500000, 750000, 1000000};

  timerArr = {900,    1800,    3600,    5400,    7200,    10800,   14400,   18000,   25200,   36000,
              43200,  50400,   57600,   64800,   72000,   79200,   86400,   93600,   100800,  129600,
              162000, 190800,  219600,  255600,  291600,  327600,  363600,  388800,  414000,  439200,
              475200, 511200,  583200,  655200,  727200,  799200,  871200,  943200,  1015200, 1087200,
              1159200, 1231200, 1296000, 1382400, 1468800, 1555200, 1641600, 1728000};

  prestigeArr = {250.f,  1000.f, 2500.f, 5000.f, 15000.f, 25000.f, 50000.f, 1e5f,    2.5e5f,  5e5f,   1e6f,   2.5e6f,
                 5e6f,   1.5e7f, 3e7f,   5e7f,   1e8f,    2.5e8f,  5e8f,    1.25e9f, 2.75e9f, 6.35e9f, 1.35e10f,
                 3.75e10f, 1e11f, 5e11f, 1e13f,  5e13f,   1e14f,   1e15f,   1e16f,   1e17f,   1e18f,  1e19f,  1e20f};

  anitmaterArr = {100.f,   500.f,   1500.f,  2500.f,  5000.f,  1e4f,     1.5e4f,  2e4f,    3.5e4f,  5e4f,   1e5f,
                  2.5e5f,  5e5f,    1.5e6f,  2.5e6f,  5e6f,    7.5e6f,   1e7f,    1.5e7f,  2.5e7f,  5.7e7f, 1.15e8f,
                  1.85e8f, 3.65e8f, 7.85e8f, 1.5e9f,  3e9f,    7.5e9f,   1.25e10f, 2.5e10f, 5e10f,  1e11f};

  knowArr = {500.f, 5000.f, 2e4f,  5e4f,  1e5f,  2.5e5f, 5e5f,  1e6f,  5e6f,  1e7f,  2.5e7f, 1e8f,  2.5e8f, 5e8f,
             1e9f,  2.5e9f, 5e9f,  1e10f, 5e10f, 1e11f,  1e12f, 1e13f, 1e14f, 1e15f, 1e16f,  1e17f, 1e18f,  1e19f};

  for (double v : {5e3, 2.5e4, 1e5, 1e6, 1e8, 1e10, 1e15, 1e20}) energyArr.emplace_back(v);
  for (int e = 30; e <= 100; e += 10) energyArr.emplace_back(LargeNum::Pow10(e));
  for (int e = 125; e <= 400; e += 25) {
    // Powers above 300 come close to the end of a double, about 1.8e308, and then pass it, so they
    // are given as 1.0f and an exponent.
    if (e <= 300) {
      energyArr.emplace_back(LargeNum::Pow10(e));
    } else {
      energyArr.emplace_back(1.0f, e);
    }
  }
  for (int e = 450; e <= 1000; e += 50) energyArr.emplace_back(1.0f, e);

  coughtParticlesArr = {20,   50,   75,   125,  200,   350,   500,   750,   1000,  1500,  2000,  3000, 4000,
                        5000, 7500, 10000, 12500, 15000, 20000, 25000, 30000, 35000, 42500, 50000, 57500};

  resetProgressArr = {2,    5,     10,    15,    20,    30,    50,    75,    100,   125,   150,   175,   200,
                      250,  300,   400,   500,   750,   1000,  1250,  1500,  2000,  2500,  3500,  5000,  6500,
                      8000, 10000, 12500, 15000, 20000, 25000, 30000, 35000, 40000, 45000, 50000, 55000};

  reactorMultArr = {25,     100,    500,     1500,   5000,   1e4,    2.5e4,  5e4,    1e5,    2.5e5,  5e5,
                    1e6,    5e6,    1.5e7,   4.5e7,  1.25e8, 3.5e8,  1e9,    2.5e9,  5e9,    2.5e10, 3e11,
                    4.5e12, 6e13,   7.5e14,  9e15,   1e17,   2.5e19, 5e21,   8e23,   1e26,   5e30,   7.5e35,
                    1e41,   2.75e47, 5e52,   1e57,   2.5e62, 1e67,   3.5e72, 1e77,   1e82,   1e87,   1e92};

  technoPointArr = {1,   5,   12,  17,  25,  33,  44,  55,  66,  77,  88,  99,   125,  150,  185,  210,  245,  270,
                    300, 330, 360, 390, 420, 460, 500, 550, 600, 650, 700, 800, 900, 1000, 1250, 1500, 2000};

  // Entries 16 and 20 keep the single-precision values of 1e14 and 1e18.
  colliderMultArr = {50,   250,  1000, 5000, 25000, 1e5,  5e5,  2.5e6, 1e7,  1e8,  1e9,  1e10, 1e11,
                     1e12, 1e13, static_cast<double>(1e14f), 1e15, 1e16, 1e17, static_cast<double>(1e18f),
                     1e20, 1e22, 1e24, 1e26, 1e28, 1e30};

  for (int i = 0; i < 29; ++i) cardGenLVL_Arr.push_back(i + 1);
  createdCard_Arr = {10,    25,    50,    100,   250,   500,   1000,  2500,  5000,  7500,
                     10000, 12500, 15000, 20000, 25000, 30000, 35000, 40000, 45000, 50000};

  // Total points needed to leave rank i, not points per rank. After the eight listed values the
  // total grows by 15 a rank: rank 8 needs 83 and rank 44 needs 68 + 15 * 37 = 623.
  const int firstRanks[8] = {2, 5, 9, 16, 27, 39, 53, 68};
  for (int i = 0; i < 45; ++i) scientStatus_Array[static_cast<size_t>(i)] = i < 8 ? firstRanks[i] : 68 + 15 * (i - 7);

  // Quants paid for leaving rank i, before the card bonus; 45 entries to match the 45 thresholds.
  qauntBonusForLvl = {1, 1, 2,  2,  2,  2,  3,  3,  3,  4,  4,  4,  5,  5,  5,  6,  6,  6,  6,  7,  7,  8,  9,
                      10, 11, 11, 11, 12, 12, 12, 13, 13, 13, 14, 14, 15, 15, 15, 15, 15, 17, 17, 17, 17, 19};
}

// The tables are indexed through these getters and not by the raw fields, because the field of a
// complete track holds the table's size, one past its last entry.
int Achivement::Taps_Lvl() { return LevelOf(taps_Lvl, tapsArr, tapsAchiveBlock); }
int Achivement::OpenAtoms_Lvl() { return LevelOf(openAtoms_Lvl, openAtomsArr, openAtomAchiveBlock); }
int Achivement::AtomsCreator_Lvl() { return LevelOf(atomsCreator_Lvl, atomsCreatorArr, createAtomsBlock); }
int Achivement::Timer_Lvl() { return LevelOf(timer_Lvl, timerArr, timeInGameBlock); }
int Achivement::Prestige_Lvl() { return LevelOf(prestige_Lvl, prestigeArr, prestigeGameBlock); }
int Achivement::Anitmater_Lvl() { return LevelOf(anitmater_Lvl, anitmaterArr, antimaterGameBlock); }
int Achivement::Know_Lvl() { return LevelOf(know_Lvl, knowArr, knowGameBlock); }
int Achivement::Energy_Lvl() { return LevelOf(energy_Lvl, energyArr, energyBlock); }
int Achivement::CoughtParticles_Lvl() {
  return LevelOf(coughtParticles_Lvl, coughtParticlesArr, caughtParticlesBlock);
}
int Achivement::ResetProgress_Lvl() { return LevelOf(resetProgress_Lvl, resetProgressArr, resetProgressGameBlock); }
int Achivement::ReactorMult_Lvl() { return LevelOf(reactorMult_Lvl, reactorMultArr, reactorMultiplierGameBlock); }
int Achivement::TecnoPoint_Lvl() { return LevelOf(technoPoint_Lvl, technoPointArr, technoPointGameBlock); }
int Achivement::ColliderMult_Lvl() { return LevelOf(colliderMult_Lvl, colliderMultArr, colliderGameBlock); }
int Achivement::CardGenLVL_Lvl() { return LevelOf(cardGenLVL_Lvl, cardGenLVL_Arr, cardGeneratorLvlGameBlock); }
int Achivement::CreatedCard_Lvl() { return LevelOf(createdCard_Lvl, createdCard_Arr, createdCardinGenGameBlock); }

// With the panel closed a refresh skips the block's widgets and still looks after the dot;
// OpenAchivePanel draws what was missed.
bool Achivement::ShowVisuals() const { return achivePanel && achivePanel->activeSelf(); }

// A missing or complete block raises nothing.
void Achivement::RaiseDot(bool ready, const AchBlock* block) {
  // The refresh only ever raises the dot; CheckReadyAch is the one that hides it.
  if (ready && block && !block->isBlockFill && achiveON) achiveON->SetActive(true);
}

// Draws a track counted in whole numbers. The cost comes from a level getter run at the call, so a
// finished block is already marked by the time RaiseDot looks at isBlockFill.
void Achivement::ManageAchiveBlock(AchBlock* block, int valueNow, int cost) {
  const bool ready = valueNow >= cost;
  if (block && ShowVisuals()) {
    ready ? block->Bonus_On() : block->Bonus_Off();
    Fill(block, static_cast<float>(valueNow) / static_cast<float>(cost));
    TXTForm::FormStringTwoValue(block->valueNowTxt, cost, valueNow);
  }
  RaiseDot(ready, block);
}

// The fourth argument is not read; an int there selects this overload for opened atoms, whose
// texts pass through Calc::NumAtom instead of showing the raw counts.
void Achivement::ManageAchiveBlock(AchBlock* block, int valueNow, int cost, int /*atomCircle*/) {
  const bool ready = valueNow >= cost;
  if (block && ShowVisuals()) {
    ready ? block->Bonus_On() : block->Bonus_Off();
    Fill(block, static_cast<float>(valueNow) / static_cast<float>(cost));
    if (block->valueNowTxt) block->valueNowTxt->text = std::to_string(Calc::NumAtom(valueNow));
    if (block->valueTargetTxt) block->valueTargetTxt->text = std::to_string(Calc::NumAtom(cost));
  }
  // Stands outside the panel check, so the circle target follows the threshold with the panel
  // closed too.
  if (cyrcleAtomsTarget) cyrcleAtomsTarget->Appints_Datas(cost);
  RaiseDot(ready, block);
}

// Selected by a char as fourth argument; it prints the values as times. An int in that place would
// choose the atom overload instead.
void Achivement::ManageAchiveBlock(AchBlock* block, int valueNow, int cost, char /*format*/) {
  const bool ready = valueNow >= cost;
  if (block && ShowVisuals()) {
    ready ? block->Bonus_On() : block->Bonus_Off();
    Fill(block, static_cast<float>(valueNow) / static_cast<float>(cost));
    TXTForm::FormatToStringTime(block->valueNowTxt, cost, valueNow);
  }
  RaiseDot(ready, block);
}

// The ratio is passed on uncapped here, so 750 of 500 hands the bar 1.5.
void Achivement::ManageAchiveBlock(AchBlock* block, float valueNow, float cost) {
  const bool ready = valueNow >= cost;
  if (block && ShowVisuals()) {
    ready ? block->Bonus_On() : block->Bonus_Off();
    Fill(block, valueNow / cost);
    TXTForm::FormStringTwoValue(block->valueNowTxt, static_cast<double>(cost), static_cast<double>(valueNow));
  }
  RaiseDot(ready, block);
}

// The unread int picks FormStringTwoValue1 for the text; the rest works like the float overload
// without it.
void Achivement::ManageAchiveBlock(AchBlock* block, float valueNow, float cost, int /*flag*/) {
  const bool ready = valueNow >= cost;
  if (block && ShowVisuals()) {
    ready ? block->Bonus_On() : block->Bonus_Off();
    Fill(block, valueNow / cost);
    TXTForm::FormStringTwoValue1(block->valueNowTxt, static_cast<double>(cost), static_cast<double>(valueNow));
  }
  RaiseDot(ready, block);
}

void Achivement::ManageAchiveBlock(AchBlock* block, LargeNum valueNow, LargeNum cost) {
  const bool ready = valueNow >= cost;
  if (block && ShowVisuals()) {
    ready ? block->Bonus_On() : block->Bonus_Off();
    // Zero progress is answered without dividing, and a ratio over 1 is cut to a full bar.
    const float part = valueNow.vaL == 0 ? 0.0f : LargeNum::ParseToFloat(valueNow / cost);
    Fill(block, std::min(part, 1.0f));
    TXTForm::FormStringTwoValue(block->valueNowTxt, cost, valueNow);
  }
  RaiseDot(ready, block);
}

void Achivement::ManageAchiveBlock(AchBlock* block, double valueNow, double cost) {
  const bool ready = valueNow >= cost;
  if (block && ShowVisuals()) {
    ready ? block->Bonus_On() : block->Bonus_Off();
    // Progress can run far past the threshold: 500 of 25 gives 20, cut to 1.
    Fill(block, std::min(static_cast<float>(valueNow / cost), 1.0f));
    TXTForm::FormStringTwoValue(block->valueNowTxt, cost, valueNow);
  }
  RaiseDot(ready, block);
}

// Total points needed to leave the current rank: 2 at rank 0, 9 at rank 2. Without the hub the
// rank counts as 0, and a rank outside the table takes the nearest entry.
int Achivement::RankThreshold() const {
  const MnPr* mn = LnObj::sin ? LnObj::sin->mnPr : nullptr;
  int rank = mn ? mn->ScientistRank() : 0;
  rank = std::clamp(rank, 0, static_cast<int>(scientStatus_Array.size()) - 1);
  return scientStatus_Array[static_cast<size_t>(rank)];
}

// Total at which the current rank began: 5 at rank 2, and 0 at rank 0, which has no entry before
// it.
int Achivement::PreviousRankThreshold() const {
  const MnPr* mn = LnObj::sin ? LnObj::sin->mnPr : nullptr;
  int rank = mn ? mn->ScientistRank() : 0;
  rank = std::clamp(rank, 0, static_cast<int>(scientStatus_Array.size()) - 1);
  return rank == 0 ? 0 : scientStatus_Array[static_cast<size_t>(rank - 1)];
}

// Points between two ranks, used as the number of stars to create: 9 - 5 = 4 at rank 2.
int Achivement::RankStep() const { return RankThreshold() - PreviousRankThreshold(); }

// Points are not spent on a rank, so the total at its start is taken off: 7 points at rank 2 give
// 7 - 5 = 2.
void Achivement::StarsColors() {
  if (starsBlock) starsBlock->ChangeColor(sciencPoints - PreviousRankThreshold());
}

// Draws the rank block, whose glow and rays are images switched on and off here instead of the
// starGlow object that Bonus_On uses.
void Achivement::ManageAchiveBlock_Sciens(AchBlock* block, int valueNow, int cost) {
  const MnPr* mn = LnObj::sin ? LnObj::sin->mnPr : nullptr;
  // Has to come before RaiseDot: at the last rank nothing is left to claim, and marking the block
  // complete keeps the dot from being raised for it.
  if (block && mn && mn->ScientistRank() >= MnPr::statusCount - 1) block->BlockFilling();
  const bool ready = valueNow >= cost;
  if (block && ShowVisuals()) {
    if (block->getBonus) block->getBonus->interactable = ready;
    if (block->imageStar) block->imageStar->color = ready ? block->onClr : block->offClr;
    if (block->imageGlow) block->imageGlow->SetEnabled(ready);
    if (block->imageRays) block->imageRays->SetEnabled(ready);
    Fill(block, static_cast<float>(valueNow) / static_cast<float>(cost));
    TXTForm::FormStringTwoValue(block->valueNowTxt, cost, valueNow);
  }
  RaiseDot(ready, block);
}

// Decides the dot from the current values and can switch it off as well as on, unlike the
// refreshes.
void Achivement::CheckReadyAch() {
  if (!LnObj::sin || !LnObj::sin->mnPr) return;
  MnPr& mn = *LnObj::sin->mnPr;
  auto open = [](bool ready, const AchBlock* block) { return ready && !(block && block->isBlockFill); };
  const ComputerLineProgress* comp = LnObj::sin->computerLinePr;
  const CardProgress* cards = LnObj::sin->cardProgress;

  // The chain stops at the first open claim, so the getters after it do not run. Within one check
  // the getter runs before open reads isBlockFill, so a track that turns out complete does not
  // count. maxAtomsLVL counts from 0, hence the + 1: a value of 9 meets the first threshold of 10.
  // Tracks fed by comp or cards are left out while that pointer is null.
  bool any = open(mn.tapsAll_Achive >= tapsArr[static_cast<size_t>(Taps_Lvl())], tapsAchiveBlock) ||
             open(sciencPoints >= RankThreshold(), sciensStatusBlock) ||
             open(mn.maxAtomsLVL + 1 >= openAtomsArr[static_cast<size_t>(OpenAtoms_Lvl())], openAtomAchiveBlock) ||
             open(mn.allAtomsCreated_Achive >= atomsCreatorArr[static_cast<size_t>(AtomsCreator_Lvl())],
                  createAtomsBlock) ||
             open(mn.timeInGame_Achive >= timerArr[static_cast<size_t>(Timer_Lvl())], timeInGameBlock) ||
             open(mn.prestigeScore_Achive >= prestigeArr[static_cast<size_t>(Prestige_Lvl())], prestigeGameBlock) ||
             open(mn.antimatterScore_Achive >= anitmaterArr[static_cast<size_t>(Anitmater_Lvl())],
                  antimaterGameBlock) ||
             open(mn.knowledgeAchive >= knowArr[static_cast<size_t>(Know_Lvl())], knowGameBlock) ||
             open(mn.enegry_scoreNow >= energyArr[static_cast<size_t>(Energy_Lvl())], energyBlock) ||
             open(mn.caugthPParticlesAll >= coughtParticlesArr[static_cast<size_t>(CoughtParticles_Lvl())],
                  caughtParticlesBlock) ||
             open(mn.resetGameAll >= resetProgressArr[static_cast<size_t>(ResetProgress_Lvl())],
                  resetProgressGameBlock) ||
             open(mn.rodsBonus >= reactorMultArr[static_cast<size_t>(ReactorMult_Lvl())], reactorMultiplierGameBlock) ||
             (comp && open(comp->MainTechoPoints_Achive >= technoPointArr[static_cast<size_t>(TecnoPoint_Lvl())],
                           technoPointGameBlock)) ||
             open(mn.colliderMultiplier >= colliderMultArr[static_cast<size_t>(ColliderMult_Lvl())], colliderGameBlock) ||
             (cards && open(cards->generatorLvl >= cardGenLVL_Arr[static_cast<size_t>(CardGenLVL_Lvl())],
                            cardGeneratorLvlGameBlock)) ||
             (cards && open(cards->totalCreatedCards >= createdCard_Arr[static_cast<size_t>(CreatedCard_Lvl())],
                            createdCardinGenGameBlock));
  if (achiveON) achiveON->SetActive(any);
}

// Writes the rank's name in the current language to both labels. Language and rank are clamped, so
// a value out of range shows the nearest name instead of reading past the table.
void Achivement::SciensStatusTXT() {
  const LnObj* hub = LnObj::sin;
  if (!hub || !hub->td || !hub->mnPr) return;
  const int lang = std::clamp(Language::langv, 0, TranslateData::languageCount - 1);
  const int rank = std::clamp(hub->mnPr->ScientistRank(), 0, MnPr::statusCount - 1);
  const std::string& name = hub->td->sciensStatus[static_cast<size_t>(lang)][static_cast<size_t>(rank)];
  if (statusTxt) statusTxt->text = name;
  if (statusTxt1) statusTxt1->text = name;
}

// Answers the generator level event with the same drawing as case 13 of RefreshTrack, but without
// needing mnPr.
void Achivement::CardGeneratorLVLChange() {
  const CardProgress* cards = LnObj::sin ? LnObj::sin->cardProgress : nullptr;
  if (!cards) return;
  ManageAchiveBlock(cardGeneratorLvlGameBlock, static_cast<double>(cards->generatorLvl),
                    cardGenLVL_Arr[static_cast<size_t>(CardGenLVL_Lvl())]);
}

// A missing key reads as level 0. maxLvl is the table's size, so level 21 of the 21 tap thresholds
// hides the button right away; larger values are caught by LevelOf at the first lookup.
void Achivement::LoadDataAchiveLvl(const std::string& str, int& lvl, int maxLvl, AchBlock* achBlock) {
  lvl = Engine::PlayerPrefs::HasKey(str) ? Engine::PlayerPrefs::GetInt(str) : 0;
  if (lvl == maxLvl && achBlock) achBlock->BlockFilling();
}

void Achivement::LoadDataAchive_SciensPoints(const std::string& str, int& lvl, int maxLvl, AchBlock* achBlock) {
  lvl = Engine::PlayerPrefs::HasKey(str) ? Engine::PlayerPrefs::GetInt(str) : 0;
  if (lvl == maxLvl && achBlock) achBlock->BlockFilling();
  // More points than the tracks can give: count them again from the claimed levels.
  if (lvl > allTrackLevels) {
    lvl = Taps_Lvl() + OpenAtoms_Lvl() + AtomsCreator_Lvl() + Timer_Lvl() + Prestige_Lvl() + Anitmater_Lvl() +
          Know_Lvl() + Energy_Lvl() + CoughtParticles_Lvl() + ResetProgress_Lvl() + ReactorMult_Lvl() +
          TecnoPoint_Lvl() + ColliderMult_Lvl() + CardGenLVL_Lvl() + CreatedCard_Lvl() + 15;
  }
}

// Saves the point total along with the level, so a caller has to raise sciencPoints before
// calling.
void Achivement::SaveLvlData(const std::string& str, int lvl) {
  Engine::PlayerPrefs::SetInt(str, lvl);
  Engine::PlayerPrefs::SetInt(sciencPointsStr, sciencPoints);
}

// The keys have to match those the claim methods pass to Claim, or claimed levels would not be
// found again at the next load.
void Achivement::LoadAllLevels() {
  LoadDataAchiveLvl(tapsStr, taps_Lvl, static_cast<int>(tapsArr.size()), tapsAchiveBlock);
  LoadDataAchiveLvl(researchStr, openAtoms_Lvl, static_cast<int>(openAtomsArr.size()), openAtomAchiveBlock);
  LoadDataAchiveLvl(atomcreatStr, atomsCreator_Lvl, static_cast<int>(atomsCreatorArr.size()), createAtomsBlock);
  LoadDataAchiveLvl(timerStr, timer_Lvl, static_cast<int>(timerArr.size()), timeInGameBlock);
  LoadDataAchiveLvl(prestigeStr, prestige_Lvl, static_cast<int>(prestigeArr.size()), prestigeGameBlock);
  LoadDataAchiveLvl(antimaterStr, anitmater_Lvl, static_cast<int>(anitmaterArr.size()), antimaterGameBlock);
  LoadDataAchiveLvl(knowStr, know_Lvl, static_cast<int>(knowArr.size()), knowGameBlock);
  LoadDataAchiveLvl(energyStr, energy_Lvl, static_cast<int>(energyArr.size()), energyBlock);
  LoadDataAchiveLvl(coughtParticlesStr, coughtParticles_Lvl, static_cast<int>(coughtParticlesArr.size()),
                    caughtParticlesBlock);
  LoadDataAchiveLvl(resetProgressStr, resetProgress_Lvl, static_cast<int>(resetProgressArr.size()),
                    resetProgressGameBlock);
  LoadDataAchiveLvl(reactorMultStr, reactorMult_Lvl, static_cast<int>(reactorMultArr.size()),
                    reactorMultiplierGameBlock);
  LoadDataAchiveLvl(technoPointStr, technoPoint_Lvl, static_cast<int>(technoPointArr.size()), technoPointGameBlock);
  LoadDataAchiveLvl(colliderMultStr, colliderMult_Lvl, static_cast<int>(colliderMultArr.size()), colliderGameBlock);
  LoadDataAchiveLvl(cardGenLVLStr, cardGenLVL_Lvl, static_cast<int>(cardGenLVL_Arr.size()),
                    cardGeneratorLvlGameBlock);
  LoadDataAchiveLvl(createdCardStr, createdCard_Lvl, static_cast<int>(createdCard_Arr.size()),
                    createdCardinGenGameBlock);
  // Comes last: a stored total above allTrackLevels is counted again from the track levels, which
  // must be loaded by then.
  LoadDataAchive_SciensPoints(sciencPointsStr, sciencPoints, scientStatus_Array.back(), sciensStatusBlock);
}

// Redraws one track from its live value and its current threshold. The numbers 0 to 14 are the
// ones passed to Claim; any other number does nothing.
void Achivement::RefreshTrack(int track) {
  if (!LnObj::sin || !LnObj::sin->mnPr) return;
  MnPr& mn = *LnObj::sin->mnPr;
  const ComputerLineProgress* comp = LnObj::sin->computerLinePr;
  const CardProgress* cards = LnObj::sin->cardProgress;
  switch (track) {
    case 0:
      ManageAchiveBlock(tapsAchiveBlock, mn.tapsAll_Achive, tapsArr[static_cast<size_t>(Taps_Lvl())]);
      break;
    case 1:
      // The count of opened atoms is one more than maxAtomsLVL, which starts at 0. The quotient
      // selects the atom overload, and its value is ignored.
      ManageAchiveBlock(openAtomAchiveBlock, mn.maxAtomsLVL + 1, openAtomsArr[static_cast<size_t>(OpenAtoms_Lvl())],
                        mn.maxAtomsLVL / 118);
      break;
    case 2:
      ManageAchiveBlock(createAtomsBlock, mn.allAtomsCreated_Achive,
                        atomsCreatorArr[static_cast<size_t>(AtomsCreator_Lvl())]);
      break;
    case 3:
      // The char literal selects the overload that prints times.
      ManageAchiveBlock(timeInGameBlock, mn.timeInGame_Achive, timerArr[static_cast<size_t>(Timer_Lvl())], 's');
      break;
    case 4:
      ManageAchiveBlock(prestigeGameBlock, mn.prestigeScore_Achive, prestigeArr[static_cast<size_t>(Prestige_Lvl())]);
      break;
    case 5:
      // The trailing 1 selects the float overload with the other text format.
      ManageAchiveBlock(antimaterGameBlock, mn.antimatterScore_Achive,
                        anitmaterArr[static_cast<size_t>(Anitmater_Lvl())], 1);
      break;
    case 6:
      ManageAchiveBlock(knowGameBlock, mn.knowledgeAchive, knowArr[static_cast<size_t>(Know_Lvl())]);
      break;
    case 7:
      ManageAchiveBlock(energyBlock, mn.enegry_scoreNow, energyArr[static_cast<size_t>(Energy_Lvl())]);
      break;
    case 8:
      ManageAchiveBlock(caughtParticlesBlock, mn.caugthPParticlesAll,
                        coughtParticlesArr[static_cast<size_t>(CoughtParticles_Lvl())]);
      break;
    case 9:
      ManageAchiveBlock(resetProgressGameBlock, mn.resetGameAll,
                        resetProgressArr[static_cast<size_t>(ResetProgress_Lvl())]);
      break;
    case 10:
      ManageAchiveBlock(reactorMultiplierGameBlock, mn.rodsBonus,
                        reactorMultArr[static_cast<size_t>(ReactorMult_Lvl())]);
      break;
    case 11:
      // Computer line and card data may be absent; their tracks then keep what they last showed.
      if (comp) {
        ManageAchiveBlock(technoPointGameBlock, comp->MainTechoPoints_Achive,
                          technoPointArr[static_cast<size_t>(TecnoPoint_Lvl())]);
      }
      break;
    case 12:
      ManageAchiveBlock(colliderGameBlock, mn.colliderMultiplier,
                        colliderMultArr[static_cast<size_t>(ColliderMult_Lvl())]);
      break;
    case 13:
      if (cards) {
        ManageAchiveBlock(cardGeneratorLvlGameBlock, static_cast<double>(cards->generatorLvl),
                          cardGenLVL_Arr[static_cast<size_t>(CardGenLVL_Lvl())]);
      }
      break;
    case 14:
      if (cards) {
        ManageAchiveBlock(createdCardinGenGameBlock, static_cast<double>(cards->totalCreatedCards),
                          createdCard_Arr[static_cast<size_t>(CreatedCard_Lvl())]);
      }
      break;
    default:
      break;
  }
}

// The bound has to match the cases of RefreshTrack. A track added there is not drawn until this
// loop and the one in OpenAchivePanel are extended.
void Achivement::RefreshAllTracks() {
  for (int track = 0; track < 15; ++track) RefreshTrack(track);
}

// Makes the rank's row of stars first and then colours it: with 7 points at rank 2 that is
// CreateStars(4), then ChangeColor(2).
void Achivement::RefreshRank() {
  if (starsBlock) starsBlock->CreateStars(RankStep());
  StarsColors();
  ManageAchiveBlock_Sciens(sciensStatusBlock, sciencPoints, RankThreshold());
}

void Achivement::Start() {
  // The flag keeps a second Start from adding the handler twice and tells OnDestroy whether there
  // is one to remove.
  if (!subscribed_) {
    EventMaster::generatorCardChangeLvl_Event.Add(this, &Achivement::CardGeneratorLVLChange);
    subscribed_ = true;
  }
  if (!LnObj::sin || !LnObj::sin->mnPr) return;
  // Levels come first because the refreshes below pick their thresholds by them.
  LoadAllLevels();
  RefreshRank();
  RefreshAllTracks();
  // The refreshes can raise the dot but not clear it, so its state is settled here, after them.
  CheckReadyAch();
  SciensStatusTXT();
}

// Reads the levels again from PlayerPrefs, so stored progress has to be cleared before this call
// for the tracks to begin at 0.
void Achivement::ResetGame() {
  if (!LnObj::sin || !LnObj::sin->mnPr) return;
  LoadAllLevels();
  RefreshRank();
  RefreshAllTracks();
  // Hidden after the refreshes, since they may have raised it.
  if (achiveON) achiveON->SetActive(false);
  // The rank block and the fifteen track blocks; each loses its complete flag and gets its claim
  // button back.
  for (AchBlock* block : {sciensStatusBlock, tapsAchiveBlock, openAtomAchiveBlock, createAtomsBlock, timeInGameBlock,
                          prestigeGameBlock, antimaterGameBlock, knowGameBlock, energyBlock, caughtParticlesBlock,
                          resetProgressGameBlock, reactorMultiplierGameBlock, technoPointGameBlock, colliderGameBlock,
                          cardGeneratorLvlGameBlock, createdCardinGenGameBlock}) {
    if (block) block->ResetGame();
  }
  SciensStatusTXT();
}

// The sound is requested in any case; the particles need both the object and its component.
void Achivement::PlayClaimEffect() {
  FieldSound::Play("upparams");
  if (particlsS) {
    if (auto* ps = particlsS->GetComponent<Engine::ParticleSystem>()) ps->Play();
  }
}

void Achivement::WriteAntimSpeed() {
  const MnPr* mn = LnObj::sin ? LnObj::sin->mnPr : nullptr;
  if (!mn || !antimSpeedTxt) return;
  const int rank = mn->ScientistRank();
  // A rank with no entry in the profit table leaves the label's text as it was.
  if (rank < 0 || static_cast<size_t>(rank) >= mn->antimaterProfitArray.size()) return;
  TXTForm::FormStrFloat(antimSpeedTxt, static_cast<double>(mn->antimaterProfitArray[static_cast<size_t>(rank)]), '+',
                        "/sec");
}

// Has to be called once the panel object is active: while it is inactive ShowVisuals is false and
// the blocks would keep their old contents.
void Achivement::OpenAchivePanel() {
  if (!LnObj::sin || !LnObj::sin->mnPr) return;
  RefreshTrack(0);
  ManageAchiveBlock_Sciens(sciensStatusBlock, sciencPoints, RankThreshold());
  for (int track = 1; track < 15; ++track) RefreshTrack(track);
  CheckReadyAch();
  WriteAntimSpeed();
}

// Takes one threshold of a track. lvl is the same field that level reads, so RefreshTrack sees the
// new value: from tap level 3 the level becomes 4, one point is added and the next threshold shown
// is 5000. Claiming the last tap threshold makes the level 21, and the getter called by
// RefreshTrack then marks the block complete and hides its button.
void Achivement::Claim(int track, int& lvl, int (Achivement::*level)(), const char* key, AchBlock* block) {
  // A complete track's button is hidden; a stray call must not hand out more points.
  if (block && block->isBlockFill) return;
  PlayClaimEffect();
  // Goes through the getter, so a damaged negative level counts as 0 and becomes 1.
  lvl = (this->*level)() + 1;
  // Raised before SaveLvlData, which stores this total too.
  sciencPoints += 1;
  SaveLvlData(key, lvl);
  RefreshTrack(track);
  // The rank block counts points, so a claim on any track changes it.
  ManageAchiveBlock_Sciens(sciensStatusBlock, sciencPoints, RankThreshold());
  StarsColors();
  CheckReadyAch();
  // Raised last, so listeners find the new level saved and the widgets refreshed.
  EventMaster::achiveStar_Event.Raise();
}

// In these handlers the number, field, getter, key and block must belong to the same track. A
// wrong number would redraw another track, and a wrong key would overwrite another track's saved
// level.
void Achivement::GetAchiveBonus_Taps() { Claim(0, taps_Lvl, &Achivement::Taps_Lvl, tapsStr, tapsAchiveBlock); }
void Achivement::GetAchiveBonus_ReserchAtoms() {
  Claim(1, openAtoms_Lvl, &Achivement::OpenAtoms_Lvl, researchStr, openAtomAchiveBlock);
}
void Achivement::GetAchiveBonus_CreateAtoms() {
  Claim(2, atomsCreator_Lvl, &Achivement::AtomsCreator_Lvl, atomcreatStr, createAtomsBlock);
}
void Achivement::GetAchiveBonus_Timer() { Claim(3, timer_Lvl, &Achivement::Timer_Lvl, timerStr, timeInGameBlock); }
void Achivement::GetAchiveBonus_Prestige() {
  Claim(4, prestige_Lvl, &Achivement::Prestige_Lvl, prestigeStr, prestigeGameBlock);
}
void Achivement::GetAchiveBonus_Antimater() {
  Claim(5, anitmater_Lvl, &Achivement::Anitmater_Lvl, antimaterStr, antimaterGameBlock);
}
void Achivement::GetAchiveBonus_Know() { Claim(6, know_Lvl, &Achivement::Know_Lvl, knowStr, knowGameBlock); }
void Achivement::GetAchiveBonus_Energy() { Claim(7, energy_Lvl, &Achivement::Energy_Lvl, energyStr, energyBlock); }
void Achivement::GetCoughtParticle() {
  Claim(8, coughtParticles_Lvl, &Achivement::CoughtParticles_Lvl, coughtParticlesStr, caughtParticlesBlock);
}
void Achivement::GetResetGame() {
  Claim(9, resetProgress_Lvl, &Achivement::ResetProgress_Lvl, resetProgressStr, resetProgressGameBlock);
}
void Achivement::GetReactorMultiplier() {
  Claim(10, reactorMult_Lvl, &Achivement::ReactorMult_Lvl, reactorMultStr, reactorMultiplierGameBlock);
}
void Achivement::GetTechnoPointsAch() {
  Claim(11, technoPoint_Lvl, &Achivement::TecnoPoint_Lvl, technoPointStr, technoPointGameBlock);
}
void Achivement::GetColliderAch() {
  Claim(12, colliderMult_Lvl, &Achivement::ColliderMult_Lvl, colliderMultStr, colliderGameBlock);
}
void Achivement::GetGeneratorLvlAch() {
  Claim(13, cardGenLVL_Lvl, &Achivement::CardGenLVL_Lvl, cardGenLVLStr, cardGeneratorLvlGameBlock);
}
void Achivement::GetStartGenerationAch() {
  Claim(14, createdCard_Lvl, &Achivement::CreatedCard_Lvl, createdCardStr, createdCardinGenGameBlock);
}

// Numbers outside 0 to statusCount - 1 are ignored, so the cast is not given a rank that does not
// exist.
void Achivement::ScienistStatus(int numStatus) {
  if (numStatus < 0 || numStatus >= MnPr::statusCount) return;
  if (LnObj::sin && LnObj::sin->mnPr) LnObj::sin->mnPr->scienistStatusNow = static_cast<MnPr::SceinistStatus>(numStatus);
}

// Base pay for the rank plus the card bonus, whose fraction is dropped: rank 6 pays 3, and a
// quant_25 of 2.5 makes it 5.
int Achivement::RankClaimQuants(int rank) const {
  rank = std::clamp(rank, 0, static_cast<int>(qauntBonusForLvl.size()) - 1);
  const TotalCardBonus* cards = LnObj::sin ? LnObj::sin->cardBonus : nullptr;
  return qauntBonusForLvl[static_cast<size_t>(rank)] + (cards ? static_cast<int>(cards->quant_25) : 0);
}

// Pays quants for a filled rank and moves up one. At rank 0 with 3 points the threshold of 2 is
// met, so 1 quant plus any card bonus is paid and the rank becomes 1. The points stay at 3: the
// next threshold is 5, and the new row gets 5 - 2 = 3 stars and ChangeColor(3 - 2).
void Achivement::GetAchiveBonus_Scienist() {
  LnObj* hub = LnObj::sin;
  if (!hub || !hub->mnPr) return;
  const int rank = hub->mnPr->ScientistRank();
  // Reachable only while the rank's claim is open; anything else would pay quants for nothing.
  if (rank < 0 || rank >= MnPr::statusCount - 1 || sciencPoints < RankThreshold() ||
      (sciensStatusBlock && sciensStatusBlock->isBlockFill))
    return;
  PlayClaimEffect();
  // Paid for the rank being left, which was read into rank before the change.
  hub->IncreaseQuants(RankClaimQuants(rank));
  // The thresholds, name and speed below are looked up by the rank in MnPr, so the redraws have to
  // follow this line.
  ScienistStatus(rank + 1);
  if (rank + 1 == MnPr::statusCount - 1 && sciensStatusBlock) sciensStatusBlock->BlockFilling();
  ManageAchiveBlock_Sciens(sciensStatusBlock, sciencPoints, RankThreshold());
  hub->Antimater_Speed();
  CheckReadyAch();
  SciensStatusTXT();
  if (starsBlock) starsBlock->CreateStars(RankStep());
  StarsColors();
  WriteAntimSpeed();
  AchivePanel::AppointText();
  if (hub->openClosePanels) hub->openClosePanels->CloseSciensStatusPanal();
}

void Achivement::OnDestroy() {
  // Takes the same object and method as Add in Start; a handler left behind would point at a
  // destroyed object.
  if (subscribed_) EventMaster::generatorCardChangeLvl_Event.Remove(this, &Achivement::CardGeneratorLVLChange);
}
