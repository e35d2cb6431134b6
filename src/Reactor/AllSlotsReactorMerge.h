#pragma once
#include <vector>

#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
}
class FillingPrgrsEczoLvl;
class SlotForMerge;
class UraniumRod;

// The reactor's rod field and its counters.
class AllSlotsReactorMerge : public Engine::Component {
 public:
  // The reactor is full at this filling.
  static constexpr int maxFilling = 888;

  std::vector<SlotForMerge*> slotForMerges;
  // Rod i is the rod of slot i.
  std::vector<UraniumRod*> uraniumRods;
  FillingPrgrsEczoLvl* reactor_Total_Lvl_Prgrs = nullptr;
  // The filling: the sum over the rods of (level + 1).
  static inline int totalRoadsFilling = 0;
  int fillingNow = 0;
  int maxUransRod = 0;
  bool isFull = false;
  Engine::GameObject* beacon_RectorFill_Go = nullptr;

  static void ResetStatics() { totalRoadsFilling = 0; }
};
