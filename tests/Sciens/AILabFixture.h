#pragma once
// The AI lab on the small hub scene: the lab's record is the save component's own, "SVM" is set
// only where a case wants a saved game.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/HubScene.h"
#include "Main_Singlton/SaveMain.h"
#include "Sciens/AI/AI.h"
#include "Sciens/AI/AI_BonusLine.h"
#include "Sciens/AI/AI_MultiBonus.h"

namespace AILabTest {

// Counts raises of an event while alive.
struct Counter {
  int calls = 0;
  Engine::Event<>& event;
  explicit Counter(Engine::Event<>& e) : event(e) { event.Add(this, &Counter::On); }
  ~Counter() { event.Remove(this, &Counter::On); }
  Counter(const Counter&) = delete;
  Counter& operator=(const Counter&) = delete;
  void On() { ++calls; }
};

class AILab : public ::testing::Test {
 protected:
  HubScene s;
  AI& ai = *s.ai;
  SaveMain& record = s.save->SVM;

  // A saved game with these line arrays (each entry by line number).
  void SavedLines(std::vector<int> levels, std::vector<int> neirons, std::vector<double> fillings) {
    Engine::PlayerPrefs::SetString("SVM", "{}");
    record.all_fillings_AILine = std::move(levels);
    record.neironWorksAt_AILine = std::move(neirons);
    record.fillingNow_AILine = std::move(fillings);
  }
  // Game time in frames of 0.1 s (a frame's game time is capped, so long spans need many).
  void Run(double seconds) {
    const long frames = std::lround(seconds / 0.1);
    for (long i = 0; i < frames; ++i) s.Step(0.1);
  }
  AI_BonusLine& Line(int n) { return *ai.all_BonusLines.at(static_cast<size_t>(n)); }
};

}  // namespace AILabTest
