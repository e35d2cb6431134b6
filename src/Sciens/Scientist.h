#pragma once
#include "Engine/Core/Component.h"

class UniversSlots;

// An ordinary scientist of the lab: hired or not, its level and the knowledge it produces.
class Scientist : public Engine::Component {
 public:
  int scienstVariant = 0;
  // -1 while not hired.
  int levelNow = -1;
  float knowlgeProfit = 0;
  int timer_RwrBonus = 0;
  UniversSlots* univerSlot = nullptr;

  bool Hired() const { return levelNow >= 0; }
  bool Studying() const;

  // Not hired.
  void AppointData_Start();
  // Hired with the saved data; its knowledge rate is added through the hub.
  void AppointData_Start(int photo, int lvl, float know, int timer);
  // Starts or resumes a study of that many seconds.
  void Study(bool study, int time);
};
