/*
 * Runs the economy of the module generator: it grants drawings, prices a start, turns accumulated
 * progress into a level and rolls new cards. The generator level feeds the card chances, and the
 * drawings per start feed both chances and price, so a change of either input needs the matching
 * Calc method afterwards. StartBlock rebuilds this derived state in a fixed order and binds the
 * waiting card to the save record; RestartGame wipes totals and record first, then goes through
 * StartBlock again. GenerationCard rolls a level against the prepared chances and fills the
 * waiting card.
 */
#include "Card_Generator/CardProgress.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Achive/Achivement.h"
#include "Card_Generator/ChooseGeneratorQuaPanel.h"
#include "Card_Generator/DataBaseCardGenerator.h"
#include "Card_Generator/EnergoCard.h"
#include "Card_Generator/GeneratorCardPanel.h"
#include "Card_Generator/SlotForEnergoCard.h"
#include "Card_Generator/TotalCardBonus.h"
#include "Engine/Core/Random.h"
#include "Engine/Debug.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/Save.h"
#include "Math-Text-UI/Calc.h"
#include "Sciens/AllScienist.h"
#include "Sciens/LegendaryScientist.h"
#include "Sciens/Researh/DataBaseResearh.h"

using G = DataBaseCardGenerator;

namespace {

constexpr int kLastGeneratorLvl = G::maxGeneratorLvl - 1;
constexpr int kLastCardLvl = G::maxLvl_energo_Card - 1;
constexpr int kMaxKinds = 5;
// The module generator's seat among the legendary scientists.
constexpr size_t kGeneratorLegend = 4;
// Research increment of the destroy points per level, for a research record that lacks it.
constexpr float kFragmentsIncPerLvl = 0.075f;

// The whole part of a card sum, read as an int (a damaged sum beyond int reads as its bound).
int WholePart(float v) {
  // NaN fails both comparisons below and would reach the cast, which is undefined for it.
  // 2147483520 is the largest float under 2^31, so whatever passes the bounds fits an int.
  if (std::isnan(v)) return 0;
  if (v >= 2147483520.0f) return std::numeric_limits<int>::max();
  if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

int ClampLogged(int v, int lo, int hi, const char* what) {
  if (v >= lo && v <= hi) return v;
  const int fixed = std::clamp(v, lo, hi);
  Engine::Debug::LogWarning(std::string("CardProgress: ") + what + " " + std::to_string(v) + " read as " +
                            std::to_string(fixed));
  return fixed;
}

const DataBaseResearh* Research() {
  if (DataBaseResearh::instance) return DataBaseResearh::instance;
  return LnObj::sin ? LnObj::sin->dataBaseResearh : nullptr;
}

// The research's destroy-points increment per level and its start-discount table, read where
// its record carries them.
template <class R>
float FragmentsInc(const R& research) {
  // The member test only works because R is a template parameter: the branch not taken is
  // discarded instead of failing to compile.
  if constexpr (requires { research.more_fragments_Inc; }) {
    return static_cast<float>(research.more_fragments_Inc);
  } else {
    return kFragmentsIncPerLvl;
  }
}

template <class R>
std::optional<float> StartDiscountInc(const R& research) {
  if constexpr (requires { research.disc_StartGeneratorCard_Inc_Arr; }) {
    const auto& table = research.disc_StartGeneratorCard_Inc_Arr;
    const int lvl = research.disc_StartGeneratorCard_lvl;
    // An empty result makes CalcDiscount_StartGen keep the divisor it already has.
    if (lvl < 0 || static_cast<size_t>(lvl) >= table.size()) {
      Engine::Debug::LogError("CardProgress: no start discount for research level " + std::to_string(lvl));
      return std::nullopt;
    }
    return static_cast<float>(table[static_cast<size_t>(lvl)]);
  } else {
    Engine::Debug::LogWarning("CardProgress: the research has no start-discount table; the discount stays");
    return std::nullopt;
  }
}

// Drawings per five-level step for an old save, by the highest atom level reached.
int OldPlayerRate(int maxAtomLvl) {
  static constexpr int bounds[] = {25, 50, 75, 100, 125, 150, 175, 200, 225, 250};
  static constexpr int rates[] = {5, 8, 12, 16, 20, 25, 28, 30, 33, 36};
  // The first bound not below the level decides: 60 passes 25 and 50, stops at 75 and yields 12.
  // Levels above 250 fall through to 50.
  for (size_t i = 0; i < std::size(bounds); ++i)
    if (maxAtomLvl <= bounds[i]) return rates[i];
  return 50;
}

// 4 * n without overflow, as the price's int term.
float Step(std::int64_t n) { return static_cast<float>(G::antimaterCost_Increase * n); }

}  // namespace

void CardProgress::SetGeneratorLvl(int lvl) { generatorLvl = std::min(lvl, kLastGeneratorLvl); }

EnergoCard* CardProgress::SlotCard(int slot) const {
  const SlotForEnergoCard* s = allCardCells.allSlots[static_cast<size_t>(slot)];
  return s ? s->card : nullptr;
}

// ---- start, restart --------------------------------------------------------------------------

void CardProgress::StartBlock() {
  // A saved divisor that is not positive would make the price free or negative.
  if (!(discount_StartGenAntimater > 0)) discount_StartGenAntimater = 1;
  // Chances and price are both multiplied by this count, so it has to be at least 1 before either
  // is computed below.
  if (startGen_Drawing_Cost <= 0) startGen_Drawing_Cost = 1;

  pointsForDestroyCard.assign(G::maxLvl_energo_Card, 0.0f);
  current_Chanse_MakeCard.assign(G::maxLvl_energo_Card, 0.0f);
  curentGeneratorProgress = generatrProgress;
  // Needed even though Appoint_GeneratorLvl follows, because that recomputes the chances only when
  // the level rises.
  CalcCurrentValueCanceGenerationCard();
  GivePointOldPlayers();
  Appoint_GeneratorLvl();

  // The slots are loaded before one is selected and before their cards are handed to the card
  // bonus.
  allCardCells.LoadData();
  AppointSlotForChange();
  CalcCost_StartGen();
  if (LnObj::sin && LnObj::sin->cardBonus) LnObj::sin->cardBonus->StartBlock(SlotCard(0), SlotCard(1), SlotCard(2));

  if (newCard) newCard->isNewCard = true;
  if (card_ForCompare) card_ForCompare->isCompareCard = true;
  LoadNewCardDataas();
}

void CardProgress::RestartGame() {
  LnObj* hub = LnObj::sin;
  // Must be zero before StartBlock runs. With the paid steps and the drawings spent also at 0, a
  // kept atom level above 10 would make GivePointOldPlayers grant drawings again.
  if (hub && hub->mnPr) hub->mnPr->maxAtomsLVL = 0;
  allCardDrawing = 0;
  drawingGets_lvl = 0;
  startGen_TotalVal = 0;
  // Destroying a card pays out its points, so this comes before the progress is zeroed; otherwise
  // a new game could begin with that payout.
  if (newCard) newCard->DestroyCard();
  curentGeneratorProgress = 0;
  generatorLvl = 0;
  generatrProgress = 0;
  totalCreatedCards = 0;
  // Raised by hand, since Appoint_GeneratorLvl raises the event only on a rise and the level is
  // already 0 by then.
  EventMaster::generatorCardChangeLvl_Event.Raise();

  if (hub && hub->save) {
    SaveMain& r = hub->save->SVM;
    // Each call makes a separate array. One array shared by the four fields would let a change of
    // one card show up in the others.
    auto values = [] { return std::make_shared<std::vector<float>>(G::quaDifferentBonuses, 0.0f); };
    r.newCardBonusValue = values();
    r.newCardLvl = -1;
    r.newCardBonusQuanity = 0;
    r.cardLvl.assign(cardSlots, -1);
    r.cardBonusQuanity.assign(cardSlots, 0);
    r.firstCardBonusValue = values();
    r.seciondCardBonusValue = values();
    r.thirdCardBonusValue = values();
    // Only the first slot comes free.
    r.byCardsSlots = {true, false, false};
  }

  // Comes after the record is reset, because StartBlock binds the waiting card to the array the
  // record holds at that moment.
  StartBlock();
  if (generatorPanel) {
    generatorPanel->RestartGame();
    generatorPanel->GeneratorStart_OnLoad();
  }
}

void CardProgress::Start() {
  if (generatorPanel) generatorPanel->GeneratorStart_OnLoad();
}

void CardProgress::AppointSlotForChange() {
  SlotForEnergoCard* first = allCardCells.allSlots[0];
  slotForChange = first;
  allCardCells.MarkSelectedCard(first);
}

void CardProgress::LoadNewCardDataas() {
  if (!LnObj::sin || !LnObj::sin->save) return;
  SaveMain& r = LnObj::sin->save->SVM;
  if (!r.newCardBonusValue) r.newCardBonusValue = std::make_shared<std::vector<float>>();
  if (r.newCardBonusValue->size() < static_cast<size_t>(G::quaDifferentBonuses))
    r.newCardBonusValue->resize(G::quaDifferentBonuses, 0.0f);
  if (!newCard) return;
  // The card takes the record's own array, not a copy, so values drawn into it later land in the
  // record. This precedes the call below, which passes the card to its view.
  newCard->bonusValue = r.newCardBonusValue;
  const int lvl = ClampLogged(r.newCardLvl, -1, kLastCardLvl, "the waiting card's level");
  const int kinds = ClampLogged(r.newCardBonusQuanity, 0, kMaxKinds, "the waiting card's kind count");
  newCard->AppointData_CreateNewCard(lvl, kinds, card_ForCompare);
  // Zero kinds means no card is waiting; destroying it resets the level to -1 and closes its view.
  if (!newCard->HasBonuses()) newCard->DestroyCard();
}

// ---- drawings --------------------------------------------------------------------------------

void CardProgress::FiveAtomPack() {
  LnObj& hub = *LnObj::sin;
  // Counts completed steps: atom level 4 completes the first, and level 23 gives 24 / 5 = 4. With
  // 2 steps paid and a box of 5, the grant is 10 drawings.
  const int a = (hub.mnPr->maxAtomsLVL + 1) / G::atomQua_ToGetDrawings;
  if (a <= drawingGets_lvl) return;
  hub.CardInc(static_cast<float>(static_cast<std::int64_t>(box_FiveLvl) * (a - drawingGets_lvl)));
  drawingGets_lvl = a;
}

void CardProgress::GivePointOldPlayers() {
  LnObj* hub = LnObj::sin;
  if (!hub || !hub->mnPr) return;
  const int maxAtom = hub->mnPr->maxAtomsLVL;
  // Applies only while no step has been paid and no drawing spent. Level 60, for example, has 61 /
  // 5 = 12 steps at a rate of 12, which grants 144 drawings.
  if (drawingGets_lvl != 0 || startGen_TotalVal != 0 || maxAtom <= 10) return;
  Engine::Debug::Log("Если это старый игрок выдаем ему очки которые он должен получить");
  const int steps = (maxAtom + 1) / G::atomQua_ToGetDrawings;
  if (steps <= drawingGets_lvl) return;
  hub->CardInc(static_cast<float>((steps - drawingGets_lvl) * OldPlayerRate(maxAtom)));
  // Marks these steps as paid, so FiveAtomPack continues from here and doesn't grant them a second
  // time.
  drawingGets_lvl = steps;
}

void CardProgress::DrawingBox() {
  const LnObj& hub = *LnObj::sin;
  const DataBaseResearh* research = Research();
  // Summed in 64 bits and held within the int: no level or card value, however damaged, wraps
  // the box round to a negative size.
  const std::int64_t fromResearch =
      research ? static_cast<std::int64_t>(research->more_Drawing_Inc) * research->more_Drawing_lvl : 0;
  const std::int64_t fromCards = hub.cardBonus ? WholePart(hub.cardBonus->drawing_5Atom_11) : 0;
  box_FiveLvl = Calc::HoldInInt(fromCards + fromResearch + G::drawingBoxStandart);
  if (generatorPanel) generatorPanel->AppointEver5LvlIncext();
}

// ---- generator level and chances -------------------------------------------------------------

void CardProgress::Appoint_GeneratorLvl() {
  const int old = generatorLvl;
  // The level is rebuilt from zero out of the total progress, so repeated calls with the same
  // total give the same level.
  SetGeneratorLvl(0);
  curentGeneratorProgress = generatrProgress;
  for (int i = 0; i < G::maxGeneratorLvl && generatorLvl < kLastGeneratorLvl; ++i) {
    const float need = G::generator_lv_Up_Points[static_cast<size_t>(generatorLvl)];
    // Each level passed uses up its own need. If the first two needs were 10 and 20, a total of 35
    // would reach level 2 with 5 left over. Written as a negation so that NaN also ends the loop.
    if (!(curentGeneratorProgress >= need)) break;
    curentGeneratorProgress -= need;
    SetGeneratorLvl(generatorLvl + 1);
  }
  if (generatorLvl > old) {
    CalcCurrentValueCanceGenerationCard();
    EventMaster::generatorCardChangeLvl_Event.Raise();
  }
}

void CardProgress::CalcCurrentValueCanceGenerationCard() {
  const int g = ClampLogged(generatorLvl, 0, kLastGeneratorLvl, "generator level");
  const auto& row = G::probability_CardGenerations[static_cast<size_t>(g)];
  if (current_Chanse_MakeCard.size() != row.size()) current_Chanse_MakeCard.assign(row.size(), 0.0f);
  float pool = 100;
  // Runs from the highest level down, so rare cards claim their share first. With percents of 60,
  // 30 and 10 and two drawings, the top level gets 20, the middle 60, and the lowest asks for 120
  // but gets the remaining 20.
  for (size_t l = row.size(); l-- > 0;) {
    const float p = row[l];
    if (p <= 0) {
      // Written explicitly, since the array still holds the chances of the previous calculation.
      current_Chanse_MakeCard[l] = 0;
      continue;
    }
    const float b = p * static_cast<float>(startGen_Drawing_Cost);
    if (pool >= b) {
      current_Chanse_MakeCard[l] = b;
      pool -= b;
    } else {
      current_Chanse_MakeCard[l] = pool;
      pool = 0;
    }
  }
}

// ---- start price and drawings per start ------------------------------------------------------

void CardProgress::CalcCost_StartGen() {
  // Widened to 64 bits so that adding the drawings to a large total can't overflow.
  const std::int64_t total = startGen_TotalVal;
  const std::int64_t perStart = startGen_Drawing_Cost;
  const float first = Step(total) + G::startGen_FirstAntimaterCost;
  const float last = Step(total + perStart) + G::startGen_FirstAntimaterCost;
  // The unit price rises by 4 per drawing already spent, and the start costs the mean of its first
  // and last price times the count. With 10 spent, 3 drawings and divisor 1: (75 + 87) * 3 * 0.5 =
  // 243.
  startGen_Antim_Cost = (first + last) * static_cast<float>(startGen_Drawing_Cost) * 0.5f / discount_StartGenAntimater;
  if (generatorPanel) {
    generatorPanel->AppointAntimaterTextVal();
    generatorPanel->CheckBttnWork();
  }
}

void CardProgress::CalcDiscount_StartGen() {
  const DataBaseResearh* research = Research();
  if (!research) return;
  // The table holds the part above 1: an entry of 0.25 makes the divisor 1.25, so a price of 100
  // becomes 80. The price itself is not refreshed here.
  if (std::optional<float> inc = StartDiscountInc(*research)) discount_StartGenAntimater = *inc + 1;
}

void CardProgress::ChangeStartGen_DrawingCost(int sum) {
  int d = startGen_Drawing_Cost + sum;
  // A maximum of 0 means MaxIterationOnOneTime has not set one yet, so no cap applies.
  if (max_Drawing_Cost > 0) d = std::min(d, max_Drawing_Cost);
  startGen_Drawing_Cost = std::max(d, 1);
  CalcCurrentValueCanceGenerationCard();
  CalcCost_StartGen();
  if (generatorPanel) {
    generatorPanel->Color_TextStartBttn();
    generatorPanel->AppointAntimaterTextVal();
  }
}

void CardProgress::MaxIterationOnOneTime() {
  const LnObj* hub = LnObj::sin;
  // A bonus of 3.7 counts as 3, giving a maximum of 5 before the scientist is added.
  int most = (hub && hub->cardBonus ? WholePart(hub->cardBonus->iteration_CardGenerator_9) : 0) + 2;
  if (hub && hub->allScienist && hub->allScienist->legendaryScientists.size() > kGeneratorLegend) {
    const LegendaryScientist* legend = hub->allScienist->legendaryScientists[kGeneratorLegend];
    if (legend && legend->levelNow >= 0) most += legend->levelNow + 1;
  }
  max_Drawing_Cost = most;
  // The chosen count is only ever lowered here; a higher maximum leaves it alone.
  if (startGen_Drawing_Cost > max_Drawing_Cost) {
    startGen_Drawing_Cost = max_Drawing_Cost;
    CalcCurrentValueCanceGenerationCard();
    CalcCost_StartGen();
  }
  if (generatorPanel) {
    generatorPanel->Color_TextStartBttn();
    generatorPanel->AppointAntimaterTextVal();
  }
  if (quaDrawingObj) {
    quaDrawingObj->AppointText(static_cast<float>(max_Drawing_Cost), static_cast<float>(startGen_Drawing_Cost));
    quaDrawingObj->CheckBttn();
  }
}

void CardProgress::CalcPointForDestroyCard() {
  if (pointsForDestroyCard.size() != static_cast<size_t>(G::maxLvl_energo_Card))
    pointsForDestroyCard.assign(G::maxLvl_energo_Card, 0.0f);
  const DataBaseResearh* research = Research();
  // An increment of 0.075 at research level 4 gives a factor of 1.3.
  coefDestroyCard = research ? FragmentsInc(*research) * static_cast<float>(research->more_fragments_lvl) + 1 : 1.0f;
  // Multiplies the fixed table, not the previous results, so repeated calls don't compound the
  // factor.
  for (size_t l = 0; l < pointsForDestroyCard.size(); ++l)
    pointsForDestroyCard[l] = G::detsrtoyCardPoint[l] * coefDestroyCard;
}

// ---- making a card ---------------------------------------------------------------------------

void CardProgress::GenerationCard() {
  DefineBonusesAndValue(DefineCardLevel());
  ++totalCreatedCards;
  Achivement* ach = LnObj::sin ? LnObj::sin->achivement : nullptr;
  if (!ach || ach->createdCard_Arr.empty()) return;
  // A negative step turns into a huge size_t and fails the check below, just like a step past the
  // last threshold.
  const size_t step = static_cast<size_t>(ach->CreatedCard_Lvl());
  if (step < ach->createdCard_Arr.size())
    ach->ManageAchiveBlock(ach->createdCardinGenGameBlock, static_cast<double>(totalCreatedCards),
                           ach->createdCard_Arr[step]);
}

void CardProgress::GenerationCard(int cardLvl) { DefineBonusesAndValue(cardLvl); }

int CardProgress::DefineCardLevel() const {
  // The roll walks through the chances, subtracting each one it passes. With 20, 60 and 20, a roll
  // of 70 leaves 50 after level 0, which is under 60, so level 1 is made.
  float r = Engine::Random::Range(0.0f, 100.0f);
  for (size_t l = 0; l < current_Chanse_MakeCard.size(); ++l) {
    if (r < current_Chanse_MakeCard[l]) return static_cast<int>(l);
    r -= current_Chanse_MakeCard[l];
  }
  // Reached when the chances add up to less than the roll.
  return 0;
}

float CardProgress::RoundValue(float value) {
  double v = value;
  // 0.125 becomes 12.5, then 12, so 0.12 results. Doubles of 1e16 and more have no fractional
  // digits left to round.
  if (std::fabs(v) < 1e16) v = std::nearbyint(v * 100.0) / 100.0;
  return static_cast<float>(v);
}

void CardProgress::DefineBonusesAndValue(int cardLvl) {
  if (!newCard) {
    Engine::Debug::LogError("CardProgress: no pending card to make a card into");
    return;
  }
  const int lvl = ClampLogged(cardLvl, 0, kLastCardLvl, "card level");
  const size_t l = static_cast<size_t>(lvl);
  // Only the drawn kinds are written: whatever the card held before goes.
  if (newCard->bonusValue) std::fill(newCard->bonusValue->begin(), newCard->bonusValue->end(), 0.0f);

  const int n = G::bonusQuanityInCard[l];
  // A copy, because each drawn kind is erased from it: this keeps a card from carrying the same
  // kind twice.
  std::vector<int> candidates = G::bonusOptions[l];
  for (int i = 0; i < n && !candidates.empty(); ++i) {
    const size_t pick = static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())));
    const int kind = candidates[pick];
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
    const G::ValueRange& range = G::bonusValue[static_cast<size_t>(kind)][l];
    float value;
    if (G::IsWholeKind(kind)) {
      value = static_cast<float>(Engine::Random::Range(static_cast<int>(range[0]), static_cast<int>(range[1])));
    } else {
      value = RoundValue(Engine::Random::Range(static_cast<float>(range[0]), static_cast<float>(range[1])));
    }
    newCard->ApointBonusValue(kind, value);
  }
  // Called last, so the view is given the card with its values already drawn.
  newCard->AppointData_CreateNewCard(lvl, n, card_ForCompare);
}
