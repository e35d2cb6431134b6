#pragma once
#include <vector>

#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
}
class FillingPrgrsEczoLvl;
class SlotForMerge;
class UraniumRod;

// The reactor's rod field and its counters: the rods placed, the open slots and the filling.
class AllSlotsReactorMerge : public Engine::Component {
 public:
  // The reactor is full at this filling.
  static constexpr int maxFilling = 888;
  // Slots a reset leaves open.
  static constexpr int slotsOpenAfterReset = 4;
  // The last reactor level: at it the full recount no longer congratulates.
  static constexpr int lastReactorLvl = 24;
  static constexpr const char* congratulatedKey = "ReactorCograltulated_BeenShown";

  // The rod slots in scene order; their number is fixed by the scene.
  std::vector<SlotForMerge*> slotForMerges;
  // Rod i is the rod of slot i.
  std::vector<UraniumRod*> uraniumRods;
  FillingPrgrsEczoLvl* reactor_Total_Lvl_Prgrs = nullptr;
  // The filling: the sum over the rods of (level + 1).
  static inline int totalRoadsFilling = 0;
  // Rods on the field.
  int fillingNow = 0;
  // Open slots.
  int maxUransRod = 0;
  // No free open slot.
  bool isFull = false;
  Engine::GameObject* beacon_RectorFill_Go = nullptr;

  // Gathers the slots and their rods as the scene gives them: no rods counted, the filling 0.
  void StartBlock();
  void FillngRodsArray();
  void AppointUranRodData();

  // The start-up recount (the engine runs it when the field starts, the cloud reload again):
  // rods, open slots, isFull, the full filling count, then the rods' multiplier with the
  // research factor of the loaded game.
  void Start() override;
  void CheckFillingAfterLoad();
  void CheckMaxCountSlotForRods();

  // The full count from every rod; at 888 or more the congratulation (once, below the last
  // reactor level and while the reactor is shown) and the beacon; then the filling bar.
  void CalcTotalRoadFilling();
  // Adds lvlPlus (may be negative); at 888 or more the congratulation (once) and the beacon;
  // then the filling bar.
  void CalcTotalRoadFilling(int lvlPlus);

  bool CheckFilling(int i);
  bool CheckFilling();

  // Opens every slot.
  void OpenAllReactorSlots();
  // A full reset or a reactor level-up: no rods, slots 0 to 3 open and every other closed,
  // filling 0, and the congratulation may show again.
  void ResetGame();

  // After the rods changed: the rods' multiplier, its achievement track, every main-field
  // atom's profit and the multiplier's HUD text. Purchases and single raises call
  // LnObj::ReactorEczoPower before it; merges do not.
  void RodRefresh();

  // The first slot, by index, that is open and holds no rod; nullptr when there is none.
  SlotForMerge* FirstFreeSlot() const;

  static void ResetStatics() { totalRoadsFilling = 0; }

 private:
  void FullFillingReached(bool checkLevelAndScreen);
};
