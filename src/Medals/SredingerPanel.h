#pragma once
#include "Engine/Core/Component.h"

// The circle box: offered once per colour circle reached. Only the count of boxes taken lives
// here for now; it is never saved and is rebuilt from the highest level on every load and reset,
// so the boxes of circles already reached count as taken.
class SredingerPanel : public Engine::Component {
 public:
  // Cards per box.
  static constexpr int quaSlotts = 9;

  // Boxes taken: circles whose box is done.
  static inline int allsredingerBox = 0;
  // The card picked last.
  static inline int choosingSLot = 0;

  // A card may be picked now.
  bool canTake = false;

  // allsredingerBox := the circles below the highest level reached (maxAtomsLVL / 118); a level
  // outside the atom levels (a damaged save) counts as the nearest valid one.
  static void CountBoxesTaken(int maxAtomsLVL);

  static void ResetStatics() {
    allsredingerBox = 0;
    choosingSLot = 0;
  }
};
