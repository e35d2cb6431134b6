#include "Medals/SredingerPanel.h"

#include <algorithm>

#include "Main_Singlton/DataBase.h"

void SredingerPanel::CountBoxesTaken(int maxAtomsLVL) {
  const int level = std::clamp(maxAtomsLVL, 0, DataBase::maxAtomLvl - 1);
  allsredingerBox = level / DataBase::cyrcleLength;
}
