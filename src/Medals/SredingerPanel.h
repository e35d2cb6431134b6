#pragma once
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Routine.h"

namespace Engine {
class GameObject;
}
class SredingerBonus;

// The circle box, offered once per colour circle reached: nine cards each hiding a different
// reward are dealt face up, shuffled, turned down, one is picked and paid at once, the rest
// are revealed, and the take button closes the box and counts it. Nothing of a box is saved:
// the count of boxes taken is rebuilt from the highest level on every load and reset, so the
// boxes of circles already reached count as taken.
class SredingerPanel : public Engine::Component {
 public:
  // Cards per box.
  static constexpr int quaSlotts = 9;
  // Shuffle passes, each followed by its own pause.
  static constexpr int shufflePasses = 24;
  // Seconds of boost time the boost card adds to each of the three boosts.
  static constexpr int boostCardSeconds = 1800;

  // Boxes taken: circles whose box is done.
  static inline int allsredingerBox = 0;
  // The card picked last.
  static inline int choosingSLot = 0;

  // The cards, in position order 0 to 8.
  std::vector<SredingerBonus*> all_bonusObj;
  // One picture per reward kind, by kind.
  std::vector<std::string> allBonusSprites;
  // The kind dealt to each card, by card.
  std::vector<int> numBonuses;
  // The value dealt to each card, by card.
  std::vector<double> value_Bonuses;
  // The kinds not yet dealt while dealing.
  std::vector<int> allBonusNums;
  // 0 to 4, filled when the box opens.
  std::vector<int> allBonusNums1;
  // Asks the player to pick a card.
  Engine::GameObject* chooseAnyStotObj = nullptr;
  // The shuffle button.
  Engine::GameObject* startChangeBttn = nullptr;
  // The take button.
  Engine::GameObject* getBonusBttn = nullptr;

  // A card may be picked now.
  bool canTake = false;

  // The shuffle button: shuffles the cards and turns them face down.
  void StartChange();
  // A press on the card at numSlot: pays it and reveals the others; only while cards may be
  // picked.
  void PressBonusSlot(int numSlot);
  // The take button: counts the box and closes it; only once a card was paid.
  void GetBonus();

  // Writes card iter's value for reward kind bonusNum into value_Bonuses.
  void Calc_BonusValue(int iter, int bonusNum);
  // Exchanges picture, value and kind of two cards.
  void SlotDatatranspher(SredingerBonus& a, SredingerBonus& b);
  // Every card face down, no shine.
  void CloseShine();

  // The shuffle's passes, then the shine, then the cards face down.
  Engine::Routine VisualCHanged();
  // The reveal of the cards not picked, then the take button.
  Engine::Routine OpenSlots();

  // The pause after each shuffle pass, in seconds.
  static float PassDelay(int pass);

  // allsredingerBox := the circles below the highest level reached (maxAtomsLVL / 118); a level
  // outside the atom levels (a damaged save) counts as the nearest valid one.
  static void CountBoxesTaken(int maxAtomsLVL);

  static void ResetStatics() {
    allsredingerBox = 0;
    choosingSLot = 0;
  }

 protected:
  void OnEnable() override;

 private:
  enum class Phase { dealt, shuffling, pickable, revealing, taken };

  // Deals the nine kinds to the cards and draws their values.
  void OpenBox();
  // Pays the reward of one card.
  void PayBonus(int kind, double value);
  SredingerBonus* Card(int i) const;

  Phase phase_ = Phase::dealt;
};
