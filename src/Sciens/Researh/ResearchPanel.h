#pragma once
#include <vector>

#include "Engine/Core/Component.h"
#include "Sciens/Researh/BlockResearch.h"

class CounterLockationResearch;
class SlotReserch;

// The research tree screen of the science lab: 13 rows of tiered branches and 10 single cells.
class ResearchPanel : public Engine::Component {
 public:
  BlockResearch antimterSpeedBlock;
  BlockResearch antimterOfflineBlock;
  BlockResearch moreKnowledgeBlock;
  BlockResearch offlineKnowledgeBlock;
  BlockResearch studySpeedBlock;
  BlockResearch reactorBlock;
  BlockResearch neitrinoBlock;
  BlockResearch collider_Antim_Block;
  BlockResearch collider_Partic_Block;
  BlockResearch compLineProfit_Block;
  BlockResearch compLinePrestige_Block;
  BlockResearch offlineCompLine_Block;
  BlockResearch cardGenerator_Block;

  SlotReserch* reactor_Max_Ecxo_Block = nullptr;
  SlotReserch* autoMerge = nullptr;
  SlotReserch* slotUp = nullptr;
  SlotReserch* carriage = nullptr;
  SlotReserch* firstMedal = nullptr;
  SlotReserch* secondMedal = nullptr;
  SlotReserch* thirdMedal = nullptr;
  SlotReserch* fourthMedal = nullptr;
  SlotReserch* more_fragments = nullptr;
  SlotReserch* more_Drawing = nullptr;

  // The tree has been built from the research model since start-up or the last restart.
  bool startCalc = false;

  // The counters of the locations still locked: data centre, reactor, collider, module generator.
  CounterLockationResearch* dataCentrC = nullptr;
  CounterLockationResearch* reactorC = nullptr;
  CounterLockationResearch* colliderC = nullptr;
  CounterLockationResearch* cardGenerator = nullptr;

  // The rows and cells that belong to no location.
  void BaseAppoint();
  // The rows and cells of the four locations, built or closed by their flags.
  void CheckNewLocation();
  // The medal cells of the medals received so far become open.
  void CheckMedalsLine();

  // Every can-research mark set again from the knowledge held.
  void CheckPuschase();
  // The mark of one cell that is not complete: the price at lvl is affordable.
  void CheckCostOneSlot(SlotReserch* slot, int lvl, const std::vector<float>& costArr);
  // The same, tested only while canReseacrh (a medal cell whose medal was received).
  void CheckCostOneSlot(SlotReserch* slot, bool canReseacrh, const std::vector<float>& costUP, int lvl);
  // Each location counter shown exactly while its location is locked.
  void CloseOpenCounters();
  // The energy held against each locked location's price.
  void AppointCounter_VatTxt();
  // The next showing builds the whole tree again.
  void RestartGame() { startCalc = false; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool subscribed_ = false;
};
