/*
 * Runs one box of nine cards from the deal to the close. Enabling the panel deals nine kinds
 * without repeats and draws their values; the phase then goes dealt, shuffling, pickable,
 * revealing, taken, and a button press that does not fit the current phase is ignored. The shuffle
 * and the reveal are routines with real-time pauses, and each moves the phase on at its end. Swaps
 * change only the cards themselves, so payment reads the picked card, while numBonuses and
 * value_Bonuses keep the order of the deal.
 */
#include "Medals/SredingerPanel.h"

#include <algorithm>
#include <climits>
#include <string>

#include "Ads/RewBlocks/AntimaterBonus.h"
#include "Ads/RewBlocks/AutoMergeBonus.h"
#include "Ads/RewBlocks/CreateTimeBonus.h"
#include "Ads/RewBlocks/DoubleEnergyProfit.h"
#include "Atoms/FieldSound.h"
#include "ComputerLocation/GoldTranzistorPanel.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Debug.h"
#include "Engine/UI/Image.h"
#include "Main_Singlton/DataBase.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Main_Singlton/Save.h"
#include "Medals/MedalManag.h"
#include "Medals/SredingerBonus.h"
#include "Sciens/AI/AI.h"
#include "Upgrade/UpgradeMoney.h"

namespace {

// Levels per circle. Whole-number division turns a level into its circle: with 118 levels, 0 to
// 117 are circle 0 and 118 starts circle 1.
constexpr int kCircle = DataBase::cyrcleLength;

// The highest level as a circle index; a level outside the atom levels counts as the nearest.
int CircleReached(const MnPr& mn) { return std::clamp(mn.maxAtomsLVL, 0, DataBase::maxAtomLvl - 1) / kCircle; }

// Adds the first part of a boost's card time, then grants the boost once, which adds the rest
// and starts its countdown unless it runs.
void ExtendBoost(RewardBlocks* boost, int extra, const char* name) {
  // A missing boost is logged and left out, so the other boosts of the same card are still
  // granted.
  if (!boost) {
    Engine::Debug::LogError(std::string("SredingerPanel: no ") + name + " boost, its card time is not granted");
    return;
  }
  boost->AddTime(extra);
  boost->RewardBonus();
}

}  // namespace

// Assigns the count instead of adding to it, so a repeated call with the same level changes
// nothing. With circles of 118 levels, a valid level 130 gives 130 / 118 = 1 box, and a negative
// level gives 0.
void SredingerPanel::CountBoxesTaken(int maxAtomsLVL) {
  const int level = std::clamp(maxAtomsLVL, 0, DataBase::maxAtomLvl - 1);
  allsredingerBox = level / kCircle;
}

// The pauses shrink from 0.3 s to 0.02 s, so the passes follow each other faster and faster; all
// 24 together last 3.15 s. The table needs one entry per pass, since an entry left out would be
// zero, a pass without a pause.
float SredingerPanel::PassDelay(int pass) {
  // Slows down towards the end, like a wheel running out.
  static constexpr float delays[shufflePasses] = {0.3f,  0.25f, 0.2f,  0.15f, 0.15f, 0.15f, 0.15f, 0.15f,
                                                  0.15f, 0.15f, 0.15f, 0.15f, 0.15f, 0.15f, 0.15f, 0.1f,
                                                  0.1f,  0.1f,  0.1f,  0.05f, 0.05f, 0.05f, 0.03f, 0.02f};
  if (pass < 0 || pass >= shufflePasses) return 0.0f;
  return delays[pass];
}

// Null for a position outside the list or a slot left unset, so callers test the result and a box
// with fewer cards still runs.
SredingerBonus* SredingerPanel::Card(int i) const {
  if (i < 0 || i >= static_cast<int>(all_bonusObj.size())) return nullptr;
  return all_bonusObj[static_cast<size_t>(i)];
}

// Each enabling deals a new box; the phase, kinds and values of one left unfinished are
// overwritten.
void SredingerPanel::OnEnable() { OpenBox(); }

void SredingerPanel::OpenBox() {
  LnObj* hub = LnObj::sin;
  MnPr* mn = hub ? hub->mnPr : nullptr;
  // New atoms appear at least at the first level of the circle reached.
  if (mn && hub->upgradeMoney) {
    // With 118 levels per circle and a highest level of 130, the circle starts at 118; a current
    // level of 100 is raised by 18. A level already at or past the start is left alone, so the
    // step is never negative.
    const int firstOfCircle = CircleReached(*mn) * kCircle;
    if (mn->atomLvlNow < firstOfCircle) hub->upgradeMoney->UpgradeThermoSintez(firstOfCircle - mn->atomLvlNow);
  }

  choosingSLot = 0;
  canTake = false;
  phase_ = Phase::dealt;
  if (startChangeBttn) startChangeBttn->SetActive(true);
  if (getBonusBttn) getBonusBttn->SetActive(false);
  if (chooseAnyStotObj) chooseAnyStotObj->SetActive(false);

  allBonusNums1 = {0, 1, 2, 3, 4};
  allBonusNums.clear();
  for (int k = 0; k < SredingerBonus::kindCount; ++k) allBonusNums.push_back(k);
  numBonuses.clear();
  // Sized before the values are drawn, because Calc_BonusValue drops an index outside this list.
  value_Bonuses.assign(quaSlotts, 0.0);

  for (int i = 0; i < quaSlotts; ++i) {
    if (SredingerBonus* card = Card(i)) card->serialNumber = i;
    // Drawing without putting back: the picked kind leaves the pool, so no two cards share one.
    // After kind 3 goes first, place 3 of the pool holds kind 4. The number of cards must not
    // exceed the number of kinds, or the pool would run empty before the last draw.
    const int pick = Engine::Random::Range(0, static_cast<int>(allBonusNums.size()));
    numBonuses.push_back(allBonusNums[static_cast<size_t>(pick)]);
    allBonusNums.erase(allBonusNums.begin() + pick);
  }

  for (int i = 0; i < quaSlotts; ++i) {
    const int kind = numBonuses[static_cast<size_t>(i)];
    Calc_BonusValue(i, kind);
    SredingerBonus* card = Card(i);
    if (!card) continue;
    // A box left half done (the panel closed mid-way) must open face up again.
    card->ShowFaceUp();
    // A kind beyond the end of the picture list gets an empty name instead of a read outside the
    // list.
    const std::string sprite =
        kind < static_cast<int>(allBonusSprites.size()) ? allBonusSprites[static_cast<size_t>(kind)] : std::string();
    card->AppointBonusValue_Image_TXT(sprite, value_Bonuses[static_cast<size_t>(i)],
                                      kind == SredingerBonus::boosts, kind);
  }
}

// Antimatter, neutrinos and knowledge scale with the player's progress and come out as 0 when MnPr
// is missing; the other kinds do not depend on it.
void SredingerPanel::Calc_BonusValue(int iter, int bonusNum) {
  if (iter < 0 || iter >= static_cast<int>(value_Bonuses.size())) return;
  const MnPr* mn = LnObj::sin ? LnObj::sin->mnPr : nullptr;
  double value = 0.0;
  switch (bonusNum) {
    case SredingerBonus::antimatter:
      // Worth 16000 to 22000 seconds of the present production: a speed of 0.5 and a draw of 20000
      // give 10000.
      value = (mn ? mn->antimatterSpeed : 0.0f) * static_cast<float>(Engine::Random::Range(16000, 22000));
      break;
    case SredingerBonus::autoMerge:
      value = Engine::Random::Range(1250, 2500);
      break;
    case SredingerBonus::technoPoints:
      value = Engine::Random::Range(5, 8);
      break;
    case SredingerBonus::neutrinos: {
      const float draw = Engine::Random::Range(40.0f, 60.0f);
      const int circles = mn ? CircleReached(*mn) : 0;
      // Grows with the circle reached: a draw of 50, a bonus of 0.1 and circle 2 give 50 * (0.1 *
      // 4500) = 22500. In circle 0 the product is 0.
      value = draw * ((mn ? mn->totalNeitrinoBonus : 0.0f) * static_cast<float>(circles * 2250));
      break;
    }
    case SredingerBonus::knowledge:
      value = (mn ? mn->knowledgeSpeed : 0.0f) * Engine::Random::Range(1800.0f, 3600.0f);
      break;
    case SredingerBonus::quants:
      value = Engine::Random::Range(7, 12);
      break;
    case SredingerBonus::boosts:
      // This number is only for show on the card; PayBonus grants the boosts with amounts of its
      // own.
      value = boostCardSeconds;
      break;
    case SredingerBonus::goldTickets:
      value = Engine::Random::Range(2, 5);
      break;
    case SredingerBonus::neurons:
      value = Engine::Random::Range(6, 12);
      break;
    default:
      Engine::Debug::LogError("SredingerPanel: no reward of kind " + std::to_string(bonusNum));
      break;
  }
  value_Bonuses[static_cast<size_t>(iter)] = value;
}

// Card a is copied first because the first call overwrites it, while b can still be read directly.
// Position, cover, frame and shine stay where they are; only the reward moves.
void SredingerPanel::SlotDatatranspher(SredingerBonus& a, SredingerBonus& b) {
  if (&a == &b) return;
  const std::string spriteA = a.bonusImage ? a.bonusImage->sprite : std::string();
  const std::string spriteB = b.bonusImage ? b.bonusImage->sprite : std::string();
  const double valueA = a.bonusValue;
  const int kindA = a.bonusNum;
  a.AppointBonusValue_Image_TXT(spriteB, b.bonusValue, b.bonusNum == SredingerBonus::boosts, b.bonusNum);
  b.AppointBonusValue_Image_TXT(spriteA, valueA, kindA == SredingerBonus::boosts, kindA);
}

void SredingerPanel::StartChange() {
  if (phase_ != Phase::dealt || !gameObject()->activeInHierarchy()) return;
  // The phase changes before the routine starts, so a second press cannot start another shuffle
  // beside it.
  phase_ = Phase::shuffling;
  if (startChangeBttn) startChangeBttn->SetActive(false);
  FieldSound::Play("button");
  FieldSound::Play("CellsMixing");
  StartCoroutine(VisualCHanged());
}

// Makes 24 passes of 9 swaps, 216 in all, each card in turn with a random partner that may be
// itself. The covers go on only at the end, in CloseShine.
Engine::Routine SredingerPanel::VisualCHanged() {
  for (int pass = 0; pass < shufflePasses; ++pass) {
    for (int j = 0; j < quaSlotts; ++j) {
      const int a = Engine::Random::Range(0, quaSlotts);
      SredingerBonus* first = Card(j);
      SredingerBonus* second = Card(a);
      if (first && second) SlotDatatranspher(*first, *second);
    }
    co_await Engine::WaitForSecondsRealtime(PassDelay(pass));
  }
  for (SredingerBonus* card : all_bonusObj) {
    if (card && card->shineObj) card->shineObj->SetActive(true);
  }
  co_await Engine::WaitForSecondsRealtime(0.2f);
  // There is no pause between here and CloseShine, so no press can come in while the cards still
  // lie open.
  canTake = true;
  phase_ = Phase::pickable;
  if (chooseAnyStotObj) chooseAnyStotObj->SetActive(true);
  CloseShine();
}

void SredingerPanel::CloseShine() {
  for (SredingerBonus* card : all_bonusObj) {
    if (!card) continue;
    if (card->shineObj) card->shineObj->SetActive(false);
    if (card->closedCardObj) card->closedCardObj->SetActive(true);
  }
}

// A position without a card returns before anything changes, so the player can still pick another.
void SredingerPanel::PressBonusSlot(int numSlot) {
  if (!canTake || phase_ != Phase::pickable) return;
  SredingerBonus* card = Card(numSlot);
  if (!card) {
    Engine::Debug::LogWarning("SredingerPanel: no card at " + std::to_string(numSlot));
    return;
  }
  choosingSLot = numSlot;
  if (card->choseObj) card->choseObj->SetActive(true);
  // Closed first, so a reward that opens or refreshes something cannot pay twice.
  canTake = false;
  phase_ = Phase::revealing;
  PayBonus(card->bonusNum, card->bonusValue);
  // Uncovered before OpenSlots starts, which takes every card still covered for one not picked and
  // would dim this one too.
  if (card->closedCardObj) card->closedCardObj->SetActive(false);
  if (chooseAnyStotObj) chooseAnyStotObj->SetActive(false);
  StartCoroutine(OpenSlots());
}

void SredingerPanel::PayBonus(int kind, double value) {
  LnObj* hub = LnObj::sin;
  if (!hub) return;
  switch (kind) {
    case SredingerBonus::antimatter:
      hub->Antimater_Inc(static_cast<float>(value));
      break;
    case SredingerBonus::autoMerge:
      AutoMergeBonus::AddCharges(static_cast<int>(value));
      break;
    case SredingerBonus::technoPoints:
      hub->TechnoPoints_Inc(static_cast<int>(value));
      break;
    case SredingerBonus::neutrinos:
      hub->Neitrino_Inc(static_cast<float>(value));
      break;
    case SredingerBonus::knowledge:
      hub->Know_Inc(static_cast<float>(value));
      break;
    case SredingerBonus::quants:
      hub->IncreaseQuants(static_cast<int>(value));
      break;
    case SredingerBonus::boosts: {
      const Save* save = hub->save;
      // These amounts are only the part added ahead of RewardBonus. Change them together with
      // boostCardSeconds, the time the card shows.
      ExtendBoost(save ? save->doubleEnergyProfit : nullptr, 900, "energy");
      ExtendBoost(save ? save->createTimeBonus : nullptr, 1500, "creation");
      ExtendBoost(save ? save->antimaterBonus : nullptr, 900, "antimatter");
      break;
    }
    case SredingerBonus::goldTickets: {
      const int n = static_cast<int>(value);
      int& tickets = GoldTranzistorPanel::goldBilet;
      // Compares before adding, because signed overflow is undefined: with INT_MAX - 1 tickets and
      // n = 3 the count stops at INT_MAX.
      tickets = tickets > INT_MAX - n ? INT_MAX : tickets + n;
      break;
    }
    case SredingerBonus::neurons:
      if (hub->ai) {
        hub->ai->ReactorBonus(static_cast<int>(value));
      } else {
        Engine::Debug::LogError("SredingerPanel: no AI lab, the neurons are not paid");
      }
      break;
    default:
      Engine::Debug::LogError("SredingerPanel: no reward of kind " + std::to_string(kind));
      break;
  }
}

// The picked card is seen alone for 1.5 s, then the others open 0.05 s apart. The take button and
// the phase that GetBonus demands come only after the last one.
Engine::Routine SredingerPanel::OpenSlots() {
  co_await Engine::WaitForSecondsRealtime(1.5f);
  for (SredingerBonus* card : all_bonusObj) {
    if (!card || !card->closedCardObj || !card->closedCardObj->activeSelf()) continue;
    card->closedCardObj->SetActive(false);
    if (card->halfColor) card->halfColor->SetActive(true);
    co_await Engine::WaitForSecondsRealtime(0.05f);
  }
  phase_ = Phase::taken;
  if (getBonusBttn) getBonusBttn->SetActive(true);
}

void SredingerPanel::GetBonus() {
  // Only a paid box is counted, once: a stray press must not skip a circle's box.
  if (phase_ != Phase::taken) return;
  phase_ = Phase::dealt;
  if (SredingerBonus* card = Card(choosingSLot)) {
    if (card->choseObj) card->choseObj->SetActive(false);
  }
  for (SredingerBonus* card : all_bonusObj) {
    if (card && card->halfColor) card->halfColor->SetActive(false);
  }
  // Counted before the event is raised, so its listeners read the new number.
  allsredingerBox += 1;
  EventMaster::cyrcleChange_Event.Raise();
  OpenClosePanels* ocp = OpenClosePanels::instance;
  if (!ocp && LnObj::sin) ocp = LnObj::sin->openClosePanels;
  // The switchboard may close only the panel it holds; when that is another object or none, the
  // box closes itself below.
  if (ocp && ocp->sredingerPanel == gameObject()) {
    ocp->CloseSredingerPanel();
  } else {
    // Not the switchboard's box: close it here and give the field back the same way.
    if (MedalManag::mainSceneOpen) DataBase::mainscene = true;
    gameObject()->SetActive(false);
  }
}
