#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"

// The science lab's static tables and the flag that the lab is on screen.
class DataBaseSciens : public Engine::Component {
 public:
  static inline DataBaseSciens* instanse = nullptr;
  // The science lab is the location on screen.
  static inline bool sciensOpen = false;
  // Seconds of doubled profit one x2 purchase grants.
  static inline int timerRwwBonus = 2700;

  static constexpr int portraits = 18;
  static constexpr int levels = 25;
  static constexpr int legendaryLevels = 50;
  static constexpr int legendaries = 9;

  // Level index and knowledge base of a newly hired scientist.
  int lvlSciensNow = 0;
  int knowStartValue = 1;
  // The portraits' sprite names, by portrait number.
  std::vector<std::string> photoSciensSprt;
  // Neutrinos for a hire, by the number hired now; its length is the most that can be hired.
  std::vector<int> costScientist;
  // Antimatter for, knowledge gained by, and seconds of the study of each level index.
  std::vector<int> upScientist;
  std::vector<float> knowForUp;
  std::vector<int> timeForUp_Base;
  std::vector<int> timeForUp;
  // Knowledge added to the gain of every study (research and modules).
  int know_Univer_Bonus = 0;
  // Neutrinos for a university slot.
  int costOpenUniversitiSlot = 2000;

  // Bonus percents of the legendary scientists of the lab, the reactor and the collider, by level.
  std::vector<int> legendaryBust_Sceint;
  std::vector<int> legendaryBust_Reactor;
  std::vector<int> legendaryBust_Collider;
  // Percentage points of manual chance of the data centre, drawings per start of the generator.
  std::vector<float> legendaryBust_DataCentr;
  std::vector<float> legendaryBust_EnergoCard;
  // Hire prices by the number of legends hired so far.
  std::vector<int> costLegendaruScientist;
  std::vector<int> costLegendaruScientist_Quants;
  // Prices of the study from level L to L + 1; the Max table sums the quant prices of L to 48.
  std::vector<float> costUpAntimater_legendary;
  std::vector<float> costUpKnow_legendary;
  std::vector<int> costUpQUants_Legendary;
  std::vector<int> costUpQUants_Legendary_Max;
  // Seconds of the study from level L; the second table is shortened by the study-speed research.
  std::vector<int> timeForUp_Legendary_Base;
  std::vector<int> timeForUp_Legendary;
  // The nine legends' portraits.
  std::vector<std::string> photoLegendarySciensSprt;

  // Registers the instance and builds the scientist, study and legendary bonus tables.
  void StartBlock();
  // Study times shortened by the study-speed research's percent, rounded up to whole seconds.
  void TimeArrayRecalculation();
  // The university bonus from the more-knowledge research and the modules; running studies
  // rewrite their previews.
  void KnowUniverBonus();

  // The entry at i, or the fallback outside the table.
  template <class T>
  static T At(const std::vector<T>& table, int i, T fallback = T{}) {
    return i >= 0 && static_cast<size_t>(i) < table.size() ? table[static_cast<size_t>(i)] : fallback;
  }
  // The portrait's sprite name; empty outside the table.
  std::string Photo(int variant) const { return At(photoSciensSprt, variant, std::string{}); }

  static void ResetStatics() {
    instanse = nullptr;
    sciensOpen = false;
    timerRwwBonus = 2700;
  }

 protected:
  void OnDestroy() override {
    if (instanse == this) instanse = nullptr;
  }
};
