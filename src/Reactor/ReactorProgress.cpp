/*
 * Turns the counts of chosen bonuses into six static values and rescales the shared rod tables to
 * the reactor level. The counts live in a vector shared with the save record, so a choice counted
 * here is in the record at once. UpReactor carries a choice through: level, tables, then count,
 * values and the recalculation that depends on them, and last the display. StartBlock has to run
 * after the save is loaded, because it adopts the record's vector and checks the loaded level.
 */
#include "Reactor/ReactorProgress.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/Save.h"
#include "Math-Text-UI/TXTForm.h"
#include "Reactor/DataBaseReactor.h"
#include "Reactor/UpSomeLvlRods.h"
#include "ComputerLocation/AllLines.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "Sciens/AI/AI.h"
#include "Sciens/AllScienist.h"

namespace {

// A missing or short vector reads as 0, so the values can be computed before the record's counts
// are adopted.
int Count(size_t k) {
  const auto& counts = ReactorProgress::reactorlvls_ToFilling;
  return counts && k < counts->size() ? (*counts)[k] : 0;
}

// A count of 0 gives the neutral factor 1; step 2 chosen three times gives 8, and step 4 chosen
// three times gives 64.
float Power(size_t k) {
  const float p = std::pow(static_cast<float>(ReactorProgress::bonusToUps[k]), static_cast<float>(Count(k)));
  return p > 0 ? p : 1.0f;
}

// A float as the platform's default conversion writes it: the shortest digits that read back
// as the same float, in fixed notation up to nine integer digits, otherwise as d.dddE+XX.
std::string DefaultFloatText(float v) {
  // NaN and the infinities go first: their text has no exponent for the parsing below.
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  if (v == 0) return "0";
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  if (res.ec != std::errc()) return "0";
  const std::string sci(buf, res.ptr);
  const size_t e = sci.find('e');
  const bool negative = sci[0] == '-';
  std::string digits;
  // Gathers the digits without the point: 12.5 arrives as 1.25e+01 and leaves the digits 125 with
  // exponent 1.
  for (size_t i = negative ? 1 : 0; i < e; ++i)
    if (sci[i] != '.') digits += sci[i];
  const int exponent = std::stoi(sci.substr(e + 1));
  std::string out = negative ? "-" : "";
  // Exponent 9 is the first large one to leave fixed notation, so 1000000000 becomes 1E+09, while
  // 0.00001 with exponent -5 is still written out.
  if (exponent >= 9 || exponent < -5) {
    out += digits[0];
    if (digits.size() > 1) out += "." + digits.substr(1);
    const int a = std::abs(exponent);
    out += exponent < 0 ? "E-" : "E+";
    // The exponent has at least two digits, so 9 is written 09.
    if (a < 10) out += '0';
    out += std::to_string(a);
    return out;
  }
  // The zeros after the point number one less than the exponent's size: 0.05 has digit 5 and
  // exponent -2, so one zero goes in between.
  if (exponent < 0) {
    out += "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    return out;
  }
  // The exponent tells where the point belongs: 1200 has digits 12 and four integer places, so two
  // zeros are added, while 12.5 has digits 125 and two integer places, so the point falls after
  // 12.
  const size_t intDigits = static_cast<size_t>(exponent) + 1;
  if (digits.size() <= intDigits) return out + digits + std::string(intDigits - digits.size(), '0');
  return out + digits.substr(0, intDigits) + "." + digits.substr(intDigits);
}

float BonusValue(int k) {
  switch (k) {
    case 0: return ReactorProgress::antimaterBust_Reactor;
    case 1: return ReactorProgress::know_Reactor;
    case 2: return ReactorProgress::fcoins_Reactor;
    case 3: return ReactorProgress::transitors_Reactor;
    case 4: return ReactorProgress::neirons_Reactor;
    default: return ReactorProgress::neitrino_Reactor;
  }
}

void Show(Engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

// The values are a cache of the counts, so a change of a count has to be followed by this call.
// Bonus 0 chosen twice gives 12 x 2 = 24; without choices the sums are 0 and the factors 1.
void ReactorProgress::AppointBonus() {
  antimaterBust_Reactor = static_cast<float>(bonusToUps[0] * Count(0));
  know_Reactor = Power(1);
  fcoins_Reactor = Power(2);
  transitors_Reactor = Power(3);
  neirons_Reactor = static_cast<float>(bonusToUps[4] * Count(4));
  neitrino_Reactor = Power(5);
}

// Formats the cached value, not the count, so AppointBonus must have run since the last change.
std::string ReactorProgress::BonusValueText(int k) {
  const std::string value = DefaultFloatText(BonusValue(k));
  switch (k) {
    case 0: return "+ " + value + " /sec";
    case 4: return "+ " + value;
    default: return "x " + value;
  }
}

std::string ReactorProgress::LevelText(int lvl) { return "R-" + std::to_string(lvl + 1); }

// Adopts the record's vector instead of copying it, which lets later choices reach the save
// without a write-back. Without a save the current vector stays in use; a null one is replaced by
// a new vector that the record, if there is one, shares.
void ReactorProgress::TakeRecordCounts(bool fresh) {
  Save* save = Save::instance ? Save::instance : (LnObj::sin ? LnObj::sin->save : nullptr);
  std::shared_ptr<std::vector<int>> counts = save ? save->SVM.reactorFilling_Bonus_Lvl : reactorlvls_ToFilling;
  if (!counts) {
    counts = std::make_shared<std::vector<int>>();
    if (save) save->SVM.reactorFilling_Bonus_Lvl = counts;
  }
  if (fresh || counts->empty()) {
    // In place: whoever shares the record's array sees the zeros too.
    counts->assign(all_reactor_Bonus_Quantity, 0);
  } else {
    if (counts->size() < static_cast<size_t>(all_reactor_Bonus_Quantity)) {
      Engine::Debug::LogWarning("ReactorProgress: the saved bonus counts hold " + std::to_string(counts->size()) +
                                " entries; the missing ones count 0");
      // The saved entries keep their values and the new ones are 0: four saved counts stay and two
      // zeros follow.
      counts->resize(all_reactor_Bonus_Quantity, 0);
    }
    // Each choice raises one count by one, and there is one choice per reactor level: a count
    // outside 0..25 was not written by the game, and one beyond it would overflow the bonus.
    constexpr int mostChoices = lastReactorLvl + 1;
    // The reference writes the corrected count into the shared vector, so the record is corrected
    // too: -2 becomes 0 and 30 becomes 25.
    for (int& n : *counts) {
      if (n < 0 || n > mostChoices) {
        const int used = std::clamp(n, 0, mostChoices);
        Engine::Debug::LogError("ReactorProgress: a saved bonus count of " + std::to_string(n) + " counts as " +
                                std::to_string(used));
        n = used;
      }
    }
  }
  reactorlvls_ToFilling = counts;
}

void ReactorProgress::StartBlock() {
  if (ReactorLvl < 0 || ReactorLvl > lastReactorLvl) {
    Engine::Debug::LogError("ReactorProgress: reactor level " + std::to_string(ReactorLvl) + " is outside 0..24");
    // The clamp comes before the calls below because they use the level as a table index and an
    // exponent.
    ReactorLvl = std::clamp(ReactorLvl, 0, lastReactorLvl);
  }
  // Below the last level the reactor cannot be finished, so a leftover flag is dropped. At level
  // 24 the flag is kept, since the final choice may already have been made.
  if (ReactorLvl <= lastReactorLvl - 1) maxLvlReactorUp = false;
  bonusToUps = {12, 2, 2, 2, 25, 4};
  // Counts first, then values, then BonusView, which prints those values.
  TakeRecordCounts(false);
  AppointBonus();
  ReCalcCostUpUranRods();
  BonusView();
  ShowLevel();
  MultiplierTextView();
}

void ReactorProgress::ResetGame() {
  // The level drops before the tables are rebuilt: ReCalcCostUpUranRods reads it and at level 0
  // leaves the base values.
  ReactorLvl = 0;
  maxLvlReactorUp = false;
  // BonusView switches this object on again once a bonus has been chosen.
  Show(mainBonus_Go, false);
  TakeRecordCounts(true);
  AppointBonus();
  ReCalcCostUpUranRods();
  ShowLevel();
  MultiplierTextView();
  UpSomeLvlRods::haveEczo = false;
}

void ReactorProgress::ShowLevel() {
  if (reactorLvl_Txt) reactorLvl_Txt->text = LevelText(ReactorLvl);
  const DataBaseReactor* db = DataBaseReactor::instanse;
  if (reactor_Img && db && ReactorLvl >= 0 && static_cast<size_t>(ReactorLvl) < db->reactor_Sprts.size())
    reactor_Img->sprite = db->reactor_Sprts[static_cast<size_t>(ReactorLvl)];
}

void ReactorProgress::ReCalcCostUpUranRods() {
  DataBaseReactor* db = DataBaseReactor::instanse;
  if (!db) return;
  // The steps below multiply in place, so they must start from base values; otherwise a second
  // call at the same level would scale the tables twice.
  db->ResetGame();
  const int L = ReactorLvl;
  // Level 0 keeps the base tables, and so does a level that has no entry in the multiplier table.
  if (L < 1 || static_cast<size_t>(L) >= db->up_Reactor_Multiplier.size()) return;
  // At level 1 this is 1.33 squared, about 1.77, so the first level already raises prices by more
  // than one step.
  const float raise = static_cast<float>(std::pow(static_cast<double>(costAntimaterCoef), static_cast<double>(L + 1)));
  for (float& c : db->rod_UP_cost_arr) c *= raise;
  const double profit = db->up_Reactor_Multiplier[static_cast<size_t>(L)];
  for (double& p : db->rod_profits_Ar) p *= profit;
  // At level 3 a new rod costs 1000 times its base price, and the slot below 4 times.
  const float newRod = static_cast<float>(std::pow(10.0, static_cast<double>(L)));
  for (float& c : db->costUranRod) c *= newRod;
  db->costSlotForRod *= L + 1;
}

void ReactorProgress::BonusView() {
  // The count vector may be null or longer than six, so the loop takes the smaller of its size and
  // the number of bonuses.
  const size_t n = std::min<size_t>(reactorlvls_ToFilling ? reactorlvls_ToFilling->size() : 0,
                                    static_cast<size_t>(all_reactor_Bonus_Quantity));
  for (size_t i = 0; i < n; ++i) {
    const bool chosen = Count(i) > 0;
    // The block is switched on by the first chosen bonus and is not switched off here; that is
    // left to ResetGame.
    if (chosen && mainBonus_Go && !mainBonus_Go->activeSelf()) mainBonus_Go->SetActive(true);
    if (i < bonusIcons_Go.size()) Show(bonusIcons_Go[i], chosen);
    if (i < valueBonus_Txt.size() && valueBonus_Txt[i]) valueBonus_Txt[i]->text = BonusValueText(static_cast<int>(i));
  }
}

// Level 0 has no multiplier to show, so the whole object is hidden instead of printing a factor.
void ReactorProgress::MultiplierTextView() {
  if (ReactorLvl == 0) {
    Show(multiplierEczoLvl_Go, false);
    return;
  }
  Show(multiplierEczoLvl_Go, true);
  const DataBaseReactor* db = DataBaseReactor::instanse;
  if (db && ReactorLvl > 0 && static_cast<size_t>(ReactorLvl) < db->up_Reactor_Multiplier.size())
    TXTForm::FormStr(multiplierEczoLvl_Txt, db->up_Reactor_Multiplier[static_cast<size_t>(ReactorLvl)], "x");
}

void ReactorProgress::CalcNewBonusValue(int k) {
  if (k < 0 || k >= all_reactor_Bonus_Quantity) {
    Engine::Debug::LogError("ReactorProgress: no reactor bonus " + std::to_string(k));
    return;
  }
  // A null or short vector is brought to six entries first, which makes the index below valid.
  if (!reactorlvls_ToFilling || reactorlvls_ToFilling->size() <= static_cast<size_t>(k)) TakeRecordCounts(false);
  (*reactorlvls_ToFilling)[static_cast<size_t>(k)] += 1;
  // The values are renewed before the switch, so the recalculations it starts find the new bonus.
  AppointBonus();
  Engine::Debug::Log("Reactor bonus " + std::to_string(k) + " chosen, now " + BonusValueText(k));
  LnObj* hub = LnObj::sin;
  if (!hub) return;
  // Each case refreshes what depends on its bonus, and only when the managers it tests are
  // present; the count and the value are already updated either way.
  switch (k) {
    case 0:
      if (hub->mnPr && hub->infoTxt && hub->cardBonus) hub->Antimater_Speed();
      break;
    case 1:
      if (hub->allScienist && hub->mnPr) hub->allScienist->KnowSpeedReactor();
      break;
    case 4:
      if (hub->ai) hub->ai->ReactorBonus();
      break;
    case 5:
      if (hub->mnPr && hub->computerLinePr && hub->cardBonus) hub->TotatNeitrino_MultiplierBonus();
      break;
    case 2:
      // The lines keep their computed profit: without this they pay the old flops per fill.
      if (hub->computerLinePr) {
        hub->computerLinePr->CalcProfit();
        // The flops per second and the rows follow the new profits.
        if (hub->infoTxt) hub->Flops_Speed();
        if (hub->allLines) hub->allLines->AppointVatText();
      }
      break;
    case 3:
      // Through the screen, so the prestige button shows the new value.
      if (hub->allLines) {
        hub->allLines->CalcPrestige();
      } else if (hub->computerLinePr) {
        hub->computerLinePr->CalcPrestige();
      }
      break;
    default:
      break;
  }
}

// Levels 0 to 23 each take one choice that raises the level, and level 24 takes one more, which
// makes the 25 choices that TakeRecordCounts allows.
void ReactorProgress::UpReactor(int k) {
  if (ReactorLvl >= lastReactorLvl) {
    // The last level takes the final choice instead of another level.
    UpReactorLastLvl(k);
    return;
  }
  // The level rises first because both the display and the table rescaling read it.
  ReactorLvl += 1;
  ShowLevel();
  ReCalcCostUpUranRods();
  CalcNewBonusValue(k);
  BonusView();
  MultiplierTextView();
}

void ReactorProgress::UpReactorLastLvl(int k) {
  // The flag makes the final choice count once; later calls leave the counts alone.
  if (maxLvlReactorUp) return;
  CalcNewBonusValue(k);
  BonusView();
  MultiplierTextView();
  maxLvlReactorUp = true;
}

void ReactorProgress::ResetStatics() {
  ReactorLvl = 0;
  maxLvlReactorUp = false;
  bonusToUps = {12, 2, 2, 2, 25, 4};
  // A new vector is made instead of zeroing the old one, so a record that still shares the old one
  // keeps its counts.
  reactorlvls_ToFilling = std::make_shared<std::vector<int>>(6, 0);
  AppointBonus();
}
