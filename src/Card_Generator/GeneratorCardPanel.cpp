#include "Card_Generator/GeneratorCardPanel.h"

#include "Card_Generator/CardProgress.h"
#include "Card_Generator/GenerationPogressPanel.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"

void GeneratorCardPanel::StartGeneration(int seconds) {
  GenerationPogressPanel::time_generation = seconds;
  if (!running_ && seconds > 0) {
    EventMaster::timerMain_Event.Add(this, &GeneratorCardPanel::GenerationProggress);
    running_ = true;
  }
}

void GeneratorCardPanel::GenerationProggress() {
  if (GenerationPogressPanel::time_generation > 0) --GenerationPogressPanel::time_generation;
  if (GenerationPogressPanel::time_generation <= 0) Stop();
}

void GeneratorCardPanel::RestartGame() {
  Stop();
  GenerationPogressPanel::time_generation = 0;
  if (CardProgress* progress = LnObj::sin ? LnObj::sin->cardProgress : nullptr) {
    progress->MaxIterationOnOneTime();
    progress->CalcPointForDestroyCard();
  }
}

bool GeneratorCardPanel::CheckGeneratorWorks() const { return GenerationPogressPanel::IsGeneratorWork(); }

void GeneratorCardPanel::CheckTimerBeforeUPSpeed() {
  if (GenerationPogressPanel::time_generation <= 0) return;
  generationPanel.BaseGenerationTime();
  generationPanel.CheckTimerBeforeUP();
}

void GeneratorCardPanel::Stop() {
  if (!running_) return;
  EventMaster::timerMain_Event.Remove(this, &GeneratorCardPanel::GenerationProggress);
  running_ = false;
}

void GeneratorCardPanel::OnDestroy() { Stop(); }
