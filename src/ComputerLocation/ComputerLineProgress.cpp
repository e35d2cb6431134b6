/*
 * Runs the data centre's production: line timers fill in FixedUpdate and pay flops, at fill times,
 * profits and costs derived from levels, boosts, restarts and bonuses. The levels, boosts and
 * timers live in vectors shared with the save record, so changing them changes the record. The
 * derived arrays are not refreshed by themselves; whoever changes an input must run the matching
 * Calc methods, profit and speed before Flops_Speed and cost before Calc_UpLvl_Sum. Setup has to
 * run before anything else, because it takes the arrays, repairs them and calculates it all.
 */
#include "ComputerLocation/ComputerLineProgress.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "Atoms/FieldSound.h"
#include "Card_Generator/TotalCardBonus.h"
#include "ComputerLocation/AllLines.h"
#include "ComputerLocation/DataBaseComputer.h"
#include "ComputerLocation/Line_UI/CurrentLine.h"
#include "ComputerLocation/Line_UI/LineComp.h"
#include "ComputerLocation/GoldTranzistorPanel.h"
#include "ComputerLocation/Reward/RewardBlockCompLine.h"
#include "ComputerLocation/Ups/UpTechnoPanel.h"
#include "Engine/Core/Time.h"
#include "Engine/Debug.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/Save.h"
#include "Math-Text-UI/Calc.h"
#include "OnlineControl/BonusForOnlinePoints.h"
#include "Reactor/ReactorProgress.h"
#include "Sciens/AllScienist.h"
#include "Sciens/DataBaseSciens.h"
#include "Sciens/LegendaryScientist.h"
#include "Sciens/Researh/DataBaseResearh.h"

namespace {

constexpr size_t kLines = ComputerLineProgress::lineCount;
constexpr int kLastLevel = DataBaseComputer::MaxLvl_UPComputer - 1;
constexpr int kDataCentreLegend = 3;

SaveMain* Record() {
  LnObj* hub = LnObj::sin;
  return hub && hub->save ? &hub->save->SVM : nullptr;
}

DataBaseResearh* Research() {
  if (DataBaseResearh::instance) return DataBaseResearh::instance;
  return LnObj::sin ? LnObj::sin->dataBaseResearh : nullptr;
}

const TotalCardBonus* Cards() { return LnObj::sin ? LnObj::sin->cardBonus : nullptr; }

// An index outside the table reads as 0, so a missing level such as -1 adds nothing to a bonus.
template <class Table>
float EntryAt(const Table& table, int index) {
  if (index < 0 || static_cast<size_t>(index) >= table.size()) return 0.0f;
  return static_cast<float>(table[static_cast<size_t>(index)]);
}

// The research and the lab carry the data centre's increment tables only once their branches
// are built; until then a branch adds nothing.
template <class R>
float ProfitIncrement(const R& research) {
  // Decided at compile time. The function has to stay a template: only with a dependent type does
  // a missing member make the requires expression false instead of failing to compile.
  if constexpr (requires { research.compLine_Profit_Inc_Arr; })
    return EntryAt(research.compLine_Profit_Inc_Arr, research.compLine_Profit_lvl);
  else
    return 0.0f;
}

template <class R>
float PrestigeIncrement(const R& research) {
  if constexpr (requires { research.compLine_Prestige_Inc_Arr; })
    return EntryAt(research.compLine_Prestige_Inc_Arr, research.compLine_Prestige_lvl);
  else
    return 0.0f;
}

template <class S>
float LegendaryChance(const S& lab, int level) {
  if constexpr (requires { lab.legendaryBust_DataCentr; })
    return EntryAt(lab.legendaryBust_DataCentr, level);
  else
    return 0.0f;
}

const DataBaseSciens* Lab() {
  if (DataBaseSciens::instanse) return DataBaseSciens::instanse;
  return LnObj::sin ? LnObj::sin->dataBaseSciens : nullptr;
}

// Study level of the data centre's legendary scientist; -1 while nobody is hired.
int DataCentreLegendLevel() {
  const AllScienist* lab = LnObj::sin ? LnObj::sin->allScienist : nullptr;
  if (!lab || lab->legendaryScientists.size() <= static_cast<size_t>(kDataCentreLegend)) return -1;
  const LegendaryScientist* legend = lab->legendaryScientists[kDataCentreLegend];
  return legend ? legend->levelNow : -1;
}

// An empty array (an old record) is replaced by a new one; one of another length (a damaged
// record) is cut or padded in place, so whoever shares it keeps doing so.
template <class T>
void EnsureLine(SaveMain::Shared<T>& shared, T fill, const char* name) {
  if (!shared || shared->empty()) {
    shared = std::make_shared<std::vector<T>>(kLines, fill);
  } else if (shared->size() != kLines) {
    Engine::Debug::LogWarning(std::string("ComputerLineProgress: saved ") + name + " has " +
                              std::to_string(shared->size()) + " lines; made 9");
    shared->resize(kLines, fill);
  }
}

// New contents written into the record's own array, so the record and every holder stay on
// the same object.
template <class T>
void Refill(SaveMain::Shared<T>& shared, T fill) {
  if (!shared) shared = std::make_shared<std::vector<T>>();
  shared->assign(kLines, fill);
}

// The Calc methods index these tables without further checks, so they all test this first.
// prestigeValues needs one entry more than allLine_Research because its index runs from 0 up to
// and including that number.
bool Built(const DataBaseComputer* db) {
  return db && db->startProfit.size() == kLines && db->time_base.size() == kLines &&
         db->coefUp.size() == kLines && db->costUpStartData.size() == kLines &&
         db->costUPAntimater_DC.size() == kLines && db->incBustSum.size() == kLines &&
         db->limit_points.size() == kLines && db->technologyCost_Base.size() == DataBaseComputer::MaxQua_Reseach &&
         db->prestigeValues.size() == DataBaseComputer::allLine_Research + 1 && !db->quaToUpsTime.empty() &&
         db->quaToUpsTime.size() == db->subTime.size();
}

}  // namespace

// ---- life cycle ------------------------------------------------------------------------------

void ComputerLineProgress::StartBlock() {
  Setup();
  // Once per game: a new one starts with one free hand distribution, and a save from before
  // the grant gets one per restart done plus one.
  if (!(give_Player_HandleDistib && Engine::PlayerPrefs::HasKey("SVM"))) {
    // Three restarts give four distributions and a new game gives one. The comparison keeps the
    // sum from overflowing.
    give_Player_HandleDistib = true;
    handleDistrb_Current = allCompleted < std::numeric_limits<int>::max() ? allCompleted + 1 : allCompleted;
  }
}

void ComputerLineProgress::LoadGame() {
  Setup();
  if (upPrgsInfoPanel) upPrgsInfoPanel->LoadGame();
  if (goldTransistorInfoPanel) goldTransistorInfoPanel->AppointCellValuesAndVisuals();
}

void ComputerLineProgress::Setup() {
  // Without a save record the arrays are created in this local one. They outlive it, because
  // TakeRecordArrays copies shared pointers to them into the members.
  SaveMain own;
  SaveMain& r = Record() ? *Record() : own;
  upPrgs = UpTechnoProgress(r.energy_UpTecno_Lv, r.knowledge_UpTecno_Lv, r.neitrino_UpTecno_Lv,
                            r.antimater_UpTecno_Lv, r.autoMerge_UpTechno_Lv, r.trapCollider_UpTecno_Lv,
                            r.chargeCollider_UpTecno_Lv, r.cardGenerationSpeed_UpTecno_Lv, r.drawingCost_UpTecno_Lv);
  TakeRecordArrays(r);
  RepairLines();
  // Neutral values of the right length, in place before RecalcAll. They remain if the tables are
  // not built, and a fill time of 1 keeps the division in Flops_Speed defined.
  profit_Now.assign(kLines, 0.0);
  costFlops_Now.assign(kLines, 0.0);
  speed_Now.assign(kLines, 1.0);
  costAntimater_Now.assign(kLines, 1.0f);
  // No offer survives a start or a load.
  RewardBlockCompLine::profitBonusRwrd = 1;
  RewardBlockCompLine::speedBonusRwrd = 1;
  RecalcAll();
}

// Starts the data centre over with one more restart counted. Levels, timers, milestones and
// transistor boosts go back to new, while the gold boosts are kept. The count is raised first
// because upgrade, antimatter and technology costs all scale with it. The prestige value and the
// screen are not updated here; AllLines::RestartLcation does that.
void ComputerLineProgress::RestartLocation() {
  if (allCompleted < std::numeric_limits<int>::max()) allCompleted += 1;
  SaveMain own;
  SaveMain& r = Record() ? *Record() : own;
  Refill(r.current_Lvl, 0);
  Refill(r.timeFill_Now, 0.0);
  Refill(r.limitProgressLvl, 0);
  Refill(r.profit_Bust, 1.0);
  Refill(r.cost_Bust, 1.0);
  Refill(r.speed_Bust, 1.0);
  TakeRecordArrays(r);
  allOpenLine = 1;
  allOpenTechnology = 0;
  gettingTechnoPoints = 0;
  CalcSpeed();
  CalcProfit();
  CalcCost();
  CalcAntimaterCost();
  Calc_UpLvl_Sum();
  TechnologyCost();
  Flops_Speed();
  OpenAllLines();
}

void ComputerLineProgress::ResetAllGame() {
  DataBaseResearh* research = Research();
  // A data centre that is still locked is left as it is.
  if (!research || !research->compLineResearched) return;

  MainTechoPoints = 0;
  MainTechoPoints_Achive = 0;
  allCompleted = 0;
  flops = 0;
  flops_speed = 0;
  // Unlike RestartLocation, a full reset also clears the restart count, the flops and the gold
  // boosts.
  handleDistrb_Current = DataBaseComputer::handleTransistorDistrib;

  SaveMain own;
  SaveMain& r = Record() ? *Record() : own;
  Refill(r.current_Lvl, 0);
  Refill(r.timeFill_Now, 0.0);
  Refill(r.limitProgressLvl, 0);
  Refill(r.goldTranzistor_profit_Bust, 0.0);
  Refill(r.goldTranzistor_cost_Bust, 0.0);
  Refill(r.goldTranzistor_speed_Bust, 0.0);
  Refill(r.profit_Bust, 1.0);
  Refill(r.cost_Bust, 1.0);
  Refill(r.speed_Bust, 1.0);
  allOpenLine = 1;
  allOpenTechnology = 0;
  gettingTechnoPoints = 0;
  TakeRecordArrays(r);

  // Locked again, as the reactor and the collider are after a reset.
  research->compLineResearched = false;

  CalcSpeed();
  CalcProfit();
  CalcCost();
  CalcAntimaterCost();
  Calc_UpLvl_Sum();
  TechnologyCost();
  Flops_Speed();
  OpenAllLines();

  // Default upgrade levels replace the old ones before the panels below are refreshed, so that the
  // panels do not read the old game's levels.
  upPrgs = UpTechnoProgress();
  upPrgs.SaveProgress();
  if (upPrgsInfoPanel) upPrgsInfoPanel->LoadGame();
  if (goldTransistorInfoPanel) goldTransistorInfoPanel->AppointCellValuesAndVisuals();
}

// ---- production ------------------------------------------------------------------------------

void ComputerLineProgress::FixedUpdate() {
  const DataBaseResearh* research = Research();
  if (!research || !research->compLineResearched) return;
  // No production before Setup has taken the record's arrays.
  if (!timeFill_Now || timeFill_Now->size() != kLines) return;
  const DataBaseComputer* db = Tables();
  const bool shown = db && db->computerLockationOpen;
  const double step = static_cast<double>(Engine::Time::fixedDeltaTime);

  // The rows of the screen, while it is shown.
  const AllLines* lines = shown && LnObj::sin ? LnObj::sin->allLines : nullptr;

  // The fills of one step are paid together: what the flops feed is refreshed once per step,
  // not once per line.
  double paid = 0;
  bool filled = false;
  const size_t open = std::min(static_cast<size_t>(std::max(allOpenLine, 0)), kLines);
  std::vector<double>& timer = *timeFill_Now;
  for (size_t i = 0; i < open; ++i) {
    // The timer is an element of the record's vector, so a partly filled line is part of the saved
    // state.
    timer[i] += step;
    CurrentLine* row = lines && i < lines->allLineComp.size() && lines->allLineComp[i]
                           ? lines->allLineComp[i]->lineComp_Current
                           : nullptr;
    // Despite its name, speed_Now holds the seconds one fill takes, so a smaller value is a faster
    // line. The remainder stays in the timer: 4.01 with a fill time of 4 leaves 0.01 for the next
    // fill.
    if (timer[i] >= speed_Now[i]) {
      // One fill per step, however many the timer holds.
      timer[i] -= speed_Now[i];
      if (shown) {
        if (row) row->OpenAnimation();
        FieldSound::Play("CompFCoinUp");
      }
      // A line fills at most once per step. One faster than the step is paid for the whole
      // step at its rate; one that needs more than a step per fill is paid per fill like any
      // other, or it would earn less than its flops per second.
      const double step02 = static_cast<double>(DataBaseComputer::updateTime);
      // If updateTime is 0.02, a line that earns 10 per fill of 0.005 s is paid 10 * 0.02 / 0.005
      // = 40 for the step, the worth of four fills.
      paid += bigestSpeed[i] && speed_Now[i] < step02 ? profit_Now[i] * step02 / speed_Now[i] : profit_Now[i];
      filled = true;
    }
    if (row) row->ProfitFilling();
  }
  if (filled) PayFlops(paid);
}

// ---- derived values --------------------------------------------------------------------------

double ComputerLineProgress::CalcOneSpeed(int line, double timeBase, double speedBust, double goldSpeedBust) {
  // Both boosts add up to one divisor of the base time. A base of 10 s with boosts 1 and 1.5 gives
  // 10 / 2.5 = 4 s, and a boost equal to the base gives exactly 1 s.
  const double boost = speedBust + goldSpeedBust;
  double t = 1;
  if (timeBase >= boost) {
    t = timeBase / boost;
  } else if (const DataBaseComputer* db = Tables()) {
    // Boosts beyond the base time shorten the fill below a second along the sub-second table.
    const double surplus = boost - timeBase;
    if (surplus > 1) {
      const std::vector<float>& qua = db->quaToUpsTime;
      const std::vector<float>& sub = db->subTime;
      for (size_t k = 1; k < qua.size() && k < sub.size(); ++k) {
        // Interpolates linearly between two neighbouring points. If a surplus of 1 maps to 1 s and
        // one of 11 to 0.5 s, the slope is 0.05, and a surplus of 6 gives 1 - 5 * 0.05 = 0.75 s.
        if (surplus <= static_cast<double>(qua[k])) {
          const float slope = (sub[k - 1] - sub[k]) / (qua[k] - qua[k - 1]);
          t = static_cast<double>(sub[k - 1]) - (surplus - static_cast<double>(qua[k - 1])) * static_cast<double>(slope);
          break;
        }
      }
    }
  }
  if (RewardBlockCompLine::speedBonusRwrd > 0) t /= static_cast<double>(RewardBlockCompLine::speedBonusRwrd);
  // The fast-line flag that FixedUpdate uses for paying is set here as a side effect. For a line
  // outside the range the time is returned and no flag changes.
  if (line >= 0 && static_cast<size_t>(line) < kLines)
    bigestSpeed[static_cast<size_t>(line)] = t < static_cast<double>(DataBaseComputer::maxFillingSpeed);
  return t;
}

void ComputerLineProgress::CalcSpeed() {
  const DataBaseComputer* db = Tables();
  if (!Built(db) || !speed_Bust || !gold_speed_Bust) return;
  speed_Now.resize(kLines, 1.0);
  const AllLines* lines = LnObj::sin ? LnObj::sin->allLines : nullptr;
  for (size_t i = 0; i < kLines; ++i) {
    speed_Now[i] = CalcOneSpeed(static_cast<int>(i), db->time_base[i], (*speed_Bust)[i], (*gold_speed_Bust)[i]);
    // The row shows the same mode, with the new fill time.
    if (lines && i < lines->allLineComp.size() && lines->allLineComp[i])
      if (CurrentLine* row = lines->allLineComp[i]->lineComp_Current) row->BiggestSpeed_Appoint(bigestSpeed[i]);
  }
}

void ComputerLineProgress::CalcProfit() {
  for (int i = 0; i < lineCount; ++i) CalcProfitOneLine(i);
}

void ComputerLineProgress::CalcProfitOneLine(int line) {
  const DataBaseComputer* db = Tables();
  if (!Built(db) || !ValidLine(line, "CalcProfitOneLine")) return;
  const auto i = static_cast<size_t>(line);
  profit_Now.resize(kLines, 0.0);
  // Each factor multiplies, except that the two boosts are added first. Levels count from 0, hence
  // the + 1, done in 64 bits so it cannot overflow. With a start profit of 2, milestone factor 3,
  // boosts 1 and 0.5, level 9 and the other factors at 1, a fill earns 2 * 3 * 1.5 * 10 = 90.
  profit_Now[i] = db->startProfit[i] * db->incBustSum[static_cast<size_t>(Milestone(i))] *
                  ((*profit_Bust)[i] + (*gold_profit_Bust)[i]) *
                  static_cast<double>(static_cast<int64_t>((*current_Lvl)[i]) + 1) *
                  static_cast<double>(RewardBlockCompLine::profitBonusRwrd) * static_cast<double>(profitResearchBonus) *
                  static_cast<double>(ReactorProgress::fcoins_Reactor);
}

void ComputerLineProgress::CalcCost() {
  const DataBaseComputer* db = Tables();
  if (!Built(db) || !cost_Bust || !gold_cost_Bust) return;
  // Each restart multiplies the costs by the coefficient once more. With a coefficient of 2, three
  // restarts, a start cost of 100 and boosts adding up to 2, the base cost is 8 * 50 = 400.
  const double restarts = std::pow(static_cast<double>(db->passingCoeficent), allCompleted);
  costFlops_Now.resize(kLines, 0.0);
  for (size_t i = 0; i < kLines; ++i)
    costFlops_Now[i] = restarts * (db->costUpStartData[i] / ((*cost_Bust)[i] + (*gold_cost_Bust)[i]));
}

void ComputerLineProgress::Calc_UpLvl_Sum() {
  cost_Lvl_Sum.assign(kLines, std::vector<double>(static_cast<size_t>(DataBaseComputer::MaxLvl_UPComputer), 0.0));
  for (int i = 0; i < lineCount; ++i) Calc_UpLvl_Sum_OneLine(i);
}

void ComputerLineProgress::Calc_UpLvl_Sum_OneLine(int line) {
  const DataBaseComputer* db = Tables();
  if (!Built(db) || !ValidLine(line, "Calc_UpLvl_Sum_OneLine")) return;
  // The full rebuild sizes the table and then calls this method for each line, so the recursion
  // ends after one round.
  if (cost_Lvl_Sum.size() != kLines) {
    Calc_UpLvl_Sum();
    return;
  }
  const auto i = static_cast<size_t>(line);
  std::vector<double>& row = cost_Lvl_Sum[i];
  row.resize(static_cast<size_t>(DataBaseComputer::MaxLvl_UPComputer), 0.0);
  const double base = costFlops_Now[i];
  const double growth = db->coefUp[i];
  row[0] = base * growth;
  // Running totals: entry j is the cost of the first j + 1 upgrades, so the price of several
  // levels at once is the difference of two entries. A base of 100 with growth 2 gives 200, 600,
  // 1400. The base is read from costFlops_Now, so CalcCost has to run first.
  for (size_t j = 1; j < row.size(); ++j) row[j] = row[j - 1] + base * std::pow(growth, static_cast<double>(j + 1));
}

void ComputerLineProgress::CalcAntimaterCost() {
  const DataBaseComputer* db = Tables();
  if (!Built(db)) return;
  const TotalCardBonus* cards = Cards();
  // The card discount is a flat amount taken off after scaling, and the price never drops below 1.
  // A base of 5 after two restarts is 15; a discount of 3 makes it 12, one of 20 makes it 1.
  const float discount = cards ? cards->dataC_AntimaterDiscount_18 : 0.0f;
  costAntimater_Now.resize(kLines, 1.0f);
  for (size_t i = 0; i < kLines; ++i)
    costAntimater_Now[i] =
        std::max(1.0f, db->costUPAntimater_DC[i] * (static_cast<float>(allCompleted) + 1.0f) - discount);
}

void ComputerLineProgress::TechnologyCost() {
  DataBaseComputer* db = Tables();
  if (!Built(db)) return;
  const double restarts = std::pow(static_cast<double>(db->passingCoeficent), allCompleted);
  db->technologyCost.resize(db->technologyCost_Base.size());
  // Calculated from the untouched base prices and written to the separate technologyCost table, so
  // running this again does not compound the factor.
  for (size_t k = 0; k < db->technologyCost_Base.size(); ++k)
    db->technologyCost[k] = restarts * db->technologyCost_Base[k];
}

// The flag is derived from allOpenLine and has to be refreshed whenever that changes. AllLines
// reads it to choose between offering another line and starting the technologies.
void ComputerLineProgress::OpenAllLines() { openAllLines = allOpenLine > DataBaseComputer::MAxLimitLvl; }

void ComputerLineProgress::CalcPrestige() {
  const DataBaseComputer* db = Tables();
  if (!Built(db)) return;
  // Open lines and technologies count alike towards the prestige: 9 lines and 2 technologies read
  // entry 11, provided the table reaches that far.
  const int index = std::clamp(allOpenTechnology + allOpenLine, 0, DataBaseComputer::allLine_Research);
  prestigeNow = db->prestigeValues[static_cast<size_t>(index)] * static_cast<double>(prestigeResearchBonus) *
                static_cast<double>(ReactorProgress::transitors_Reactor);
}

void ComputerLineProgress::Calc_ProfitResearchBonus() {
  const DataBaseResearh* research = Research();
  const TotalCardBonus* cards = Cards();
  const float increment = research ? ProfitIncrement(*research) : 0.0f;
  const float card = cards ? cards->dataC_fcoins_15 : 0.0f;
  // Both bonuses are percentages that multiply each other: a research increment of 50 and a card
  // of 20 give 1.5 * 1.2 = 1.8, not 1.7.
  float bonus = (1.0f + increment / 100.0f) * ((card + 100.0f) / 100.0f);
  // A multiplier below 1 is ignored, so an unset 0 cannot wipe out the profit.
  if (BonusForOnlinePoints::fcoins_Multip >= 1) bonus *= BonusForOnlinePoints::fcoins_Multip;
  profitResearchBonus = bonus;
}

void ComputerLineProgress::Calc_PrestigeResearchBonus() {
  const DataBaseResearh* research = Research();
  const TotalCardBonus* cards = Cards();
  const float increment = research ? PrestigeIncrement(*research) : 0.0f;
  const float card = cards ? cards->dataC_transistors_16 : 0.0f;
  float bonus = (1.0f + increment / 100.0f) * ((card + 100.0f) / 100.0f);
  if (BonusForOnlinePoints::transistor_Multip >= 1) bonus *= BonusForOnlinePoints::transistor_Multip;
  prestigeResearchBonus = bonus;
}

void ComputerLineProgress::CalcAllBefereUpFcoinsBonus() {
  Calc_ProfitResearchBonus();
  // The profit has to take in the new factor before the flops rate is summed from it; the rows are
  // redrawn last, from the finished values.
  CalcProfit();
  Flops_Speed();
  if (AllLines* lines = LnObj::sin ? LnObj::sin->allLines : nullptr) lines->AppointTextMainLine();
}

void ComputerLineProgress::CalcAllBefereUp_Transistors() {
  Calc_PrestigeResearchBonus();
  // Through the screen, so the prestige button shows the new value.
  if (AllLines* lines = LnObj::sin ? LnObj::sin->allLines : nullptr) {
    lines->CalcPrestige();
  } else {
    CalcPrestige();
  }
}

void ComputerLineProgress::CalcManualChance() {
  const int level = DataCentreLegendLevel();
  const DataBaseSciens* lab = Lab();
  const float legendary = level >= 0 && lab ? LegendaryChance(*lab, level) : 0.0f;
  const TotalCardBonus* cards = Cards();
  const float card = cards ? cards->dataC_Manual_distrib_19 : 0.0f;
  // The result is in percent. The online bonus is a fraction, hence the 100: 10 from the
  // scientist, 3 from a card and an online bonus of 0.05 add up to 18.
  totalManualChance = legendary + card + BonusForOnlinePoints::handleChance_Multip * 100.0f;
}

bool ComputerLineProgress::CheckManualChance() {
  CalcManualChance();
  const float chance = totalManualChance;
  const int failures = garantia_ManualChance;
  // Success is certain once the failures in a row exceed 100 / chance. At 18 percent that limit is
  // about 5.56, so after six failures the seventh call succeeds without a roll. A chance of 0
  // makes the quotient infinite, so the guarantee never applies and every call rolls.
  if (!(100.0f / chance < static_cast<float>(failures))) {
    garantia_ManualChance = failures + 1;
    if (!Calc::RandomChecking(chance)) return false;
  }
  garantia_ManualChance = 0;
  return true;
}

// ---- transistors -----------------------------------------------------------------------------

void ComputerLineProgress::GetPrestige(int lineNum, int bustNum) {
  const DataBaseComputer* db = Tables();
  if (!Built(db) || !current_Lvl) return;
  allOpenLine = 1;
  allOpenTechnology = 0;
  // TakeRecordArrays sets these three pointers together, so the check of current_Lvl above covers
  // the other two. assign keeps the vectors themselves, so the record sees the reset as well.
  current_Lvl->assign(kLines, 0);
  timeFill_Now->assign(kLines, 0.0);
  limitProgressLvl->assign(kLines, 0);
  openAllLines = false;

  // The boost grows by the prestige value earned so far, so this must come before prestigeNow is
  // set for the new run below.
  if (ValidLine(lineNum, "GetPrestige")) AddToBoost(lineNum, bustNum, prestigeNow, profit_Bust, speed_Bust, cost_Bust);
  CalcProfit();
  Flops_Speed();
  // The counts are now 0 technologies and 1 line, so this is entry 1 of the table.
  // AllLines::GetPrestige then runs CalcPrestige, which applies the research and reactor factors.
  prestigeNow = db->prestigeValues[static_cast<size_t>(allOpenTechnology + allOpenLine)];
}

// bustNum picks the boost: 0 profit, 1 speed, 2 cost; any other number changes nothing. Speed and
// cost are recalculated here, but profit is left to the callers, which both run CalcProfit and
// Flops_Speed afterwards. Callers must have checked lineNum, as it is used as an index directly.
void ComputerLineProgress::AddToBoost(int lineNum, int bustNum, double amount, SaveMain::Shared<double>& profit,
                                      SaveMain::Shared<double>& speed, SaveMain::Shared<double>& cost) {
  const auto i = static_cast<size_t>(lineNum);
  if (bustNum == 2) {
    (*cost)[i] += amount;
    CalcCost();
    Calc_UpLvl_Sum_OneLine(lineNum);
  } else if (bustNum == 1) {
    (*speed)[i] += amount;
    CalcSpeed();
  } else if (bustNum == 0) {
    (*profit)[i] += amount;
  }
}

void ComputerLineProgress::Get_GoldTransistor(int lineNum, int bustNum) {
  // Unlike a prestige, a gold transistor resets no levels, timers or open lines; it only adds a
  // fixed amount to one gold boost.
  if (!ValidLine(lineNum, "Get_GoldTransistor")) return;
  AddToBoost(lineNum, bustNum, GoldTranzistorPanel::goldTransistorQua, gold_profit_Bust, gold_speed_Bust,
             gold_cost_Bust);
  CalcProfit();
  Flops_Speed();
}

// ---- helpers ---------------------------------------------------------------------------------

DataBaseComputer* ComputerLineProgress::Tables() const {
  if (DataBaseComputer::instance) return DataBaseComputer::instance;
  return LnObj::sin ? LnObj::sin->dataComputerLine : nullptr;
}

bool ComputerLineProgress::HubWired() const {
  // Flops go through the hub only when it points to this very object and has its info text.
  // Otherwise Flops_Speed and PayFlops work on this object's own fields.
  const LnObj* hub = LnObj::sin;
  return hub && hub->computerLinePr == this && hub->infoTxt;
}

void ComputerLineProgress::Flops_Speed() {
  if (HubWired()) {
    LnObj::sin->Flops_Speed();
    return;
  }
  const size_t open = std::min({static_cast<size_t>(std::max(allOpenLine, 0)), profit_Now.size(), speed_Now.size()});
  double speed = 0;
  // Sums the profit per second of the open lines: 20 per 4 s and 9 per 3 s make 5 + 3 = 8.
  for (size_t i = 0; i < open; ++i) speed += profit_Now[i] / speed_Now[i];
  flops_speed = speed;
}

void ComputerLineProgress::PayFlops(double sum) {
  if (HubWired()) {
    LnObj::sin->IcnFlops(sum);
  } else {
    flops += sum;
  }
}

// Afterwards the members and the record point to the same vectors, so later changes need no
// copying back. EnsureLine has to come first: it may put a new vector into the record, and a
// pointer taken earlier would still hold the old one.
void ComputerLineProgress::TakeRecordArrays(SaveMain& record) {
  EnsureLine(record.current_Lvl, 0, "current_Lvl");
  EnsureLine(record.profit_Bust, 1.0, "profit_Bust");
  EnsureLine(record.cost_Bust, 1.0, "cost_Bust");
  EnsureLine(record.speed_Bust, 1.0, "speed_Bust");
  EnsureLine(record.timeFill_Now, 0.0, "timeFill_Now");
  EnsureLine(record.limitProgressLvl, 0, "limitProgressLvl");
  EnsureLine(record.goldTranzistor_profit_Bust, 0.0, "goldTranzistor_profit_Bust");
  EnsureLine(record.goldTranzistor_cost_Bust, 0.0, "goldTranzistor_cost_Bust");
  EnsureLine(record.goldTranzistor_speed_Bust, 0.0, "goldTranzistor_speed_Bust");
  current_Lvl = record.current_Lvl;
  profit_Bust = record.profit_Bust;
  cost_Bust = record.cost_Bust;
  speed_Bust = record.speed_Bust;
  timeFill_Now = record.timeFill_Now;
  limitProgressLvl = record.limitProgressLvl;
  goldTranzistor_profit_Bust = record.goldTranzistor_profit_Bust;
  goldTranzistor_cost_Bust = record.goldTranzistor_cost_Bust;
  goldTranzistor_speed_Bust = record.goldTranzistor_speed_Bust;
}

// Saved values that would stop a line or index past a table are brought back into range: a
// level into 0..499, a boost that cannot divide (zero, negative, not a number) back to new, a
// broken fill timer to 0, the open counts into their ranges.
void ComputerLineProgress::RepairLines() {
  std::string repaired;
  // Collects the repairs into one text, so a badly damaged record gives a single warning instead
  // of one per value.
  auto note = [&repaired](const std::string& what) { repaired += (repaired.empty() ? "" : ", ") + what; };
  for (size_t i = 0; i < kLines; ++i) {
    const std::string at = "[" + std::to_string(i) + "]";
    int& level = (*current_Lvl)[i];
    if (level < 0 || level > kLastLevel) {
      note("current_Lvl" + at + " " + std::to_string(level));
      level = std::clamp(level, 0, kLastLevel);
    }
    for (auto* boost : {&profit_Bust, &cost_Bust, &speed_Bust}) {
      double& v = (**boost)[i];
      // These boosts are divisors for time and cost, so 0 is not acceptable here.
      if (!(std::isfinite(v) && v > 0)) {
        note("transistor boost" + at);
        v = 1;
      }
    }
    for (auto* boost : {&gold_profit_Bust, &gold_cost_Bust, &gold_speed_Bust}) {
      double& v = (**boost)[i];
      // A gold boost may be 0, because it is only added to a transistor boost, which is above 0 by
      // now, and the sum is what divides.
      if (!(std::isfinite(v) && v >= 0)) {
        note("gold boost" + at);
        v = 0;
      }
    }
    double& timer = (*timeFill_Now)[i];
    if (!(std::isfinite(timer) && timer >= 0)) {
      note("timeFill_Now" + at);
      timer = 0;
    }
  }
  if (allOpenLine < 0 || allOpenLine > lineCount) note("allOpenLine " + std::to_string(allOpenLine));
  // The first line is always open, so 0 becomes 1 without a warning, while -2 also becomes 1 but
  // is reported.
  allOpenLine = std::clamp(allOpenLine, 1, lineCount);
  if (allOpenTechnology < 0 || allOpenTechnology > DataBaseComputer::MaxQua_Reseach)
    note("allOpenTechnology " + std::to_string(allOpenTechnology));
  allOpenTechnology = std::clamp(allOpenTechnology, 0, DataBaseComputer::MaxQua_Reseach);
  if (gettingTechnoPoints < 0 || gettingTechnoPoints > DataBaseComputer::MaxQua_Reseach)
    note("gettingTechnoPoints " + std::to_string(gettingTechnoPoints));
  gettingTechnoPoints = std::clamp(gettingTechnoPoints, 0, DataBaseComputer::MaxQua_Reseach);
  if (!repaired.empty())
    Engine::Debug::LogWarning("ComputerLineProgress: saved data-centre values out of range were repaired: " +
                              repaired);
}

void ComputerLineProgress::RecalcAll() {
  if (!Built(Tables())) {
    Engine::Debug::LogError("ComputerLineProgress: the data centre's tables are not built");
    return;
  }
  // The research sets these factors at its own start too; taken here as well, the lines never
  // start from a factor of a previous game.
  Calc_ProfitResearchBonus();
  Calc_PrestigeResearchBonus();
  // The order matters: profit and speed feed the flops rate, and the upgrade sums start from the
  // costs. The two research factors above come first because the profit multiplies by one of them.
  CalcSpeed();
  CalcProfit();
  CalcCost();
  CalcAntimaterCost();
  Calc_UpLvl_Sum();
  TechnologyCost();
  Flops_Speed();
  OpenAllLines();
}

// A milestone outside the table (a damaged record) is read as the one the line's level has
// reached.
int ComputerLineProgress::Milestone(size_t line) const {
  const int saved = (*limitProgressLvl)[line];
  // The result is used directly as an index, so a saved value is trusted only inside the table's
  // range.
  if (saved >= 0 && saved <= DataBaseComputer::MAxLimitLvl) return saved;
  const DataBaseComputer* db = Tables();
  if (!db || db->limit_points.size() != kLines) return 0;
  return DataBaseComputer::MilestoneAt((*current_Lvl)[line]);
}

bool ComputerLineProgress::ValidLine(int line, const char* operation) const {
  // Before Setup this fails without a log entry; only a line number outside the range is reported
  // as an error, with the name of the operation that passed it.
  if (!current_Lvl || current_Lvl->size() != kLines) return false;
  if (line >= 0 && line < lineCount) return true;
  Engine::Debug::LogError(std::string("ComputerLineProgress: ") + operation + " for line " + std::to_string(line) +
                          ", which does not exist");
  return false;
}
