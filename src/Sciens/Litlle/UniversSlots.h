#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine
class Scientist;

// The study timer of one seat: the seconds of study left, their display and the university slot
// offer's mark.
class UniversSlots : public Engine::Component {
 public:
  // The slot whose offer is open.
  static inline UniversSlots* chosenSlot = nullptr;

  Scientist* scientist = nullptr;
  // A study runs.
  bool filling = false;
  // Seconds of study left; 0 or below when idle.
  int timer = 0;
  Engine::Text* timerTxt = nullptr;
  Engine::Image* fillngImage = nullptr;
  // The knowledge per second the study will add.
  Engine::Text* knowBeforeTxt = nullptr;
  // The slot was bought through its offer: its studies take half the time.
  bool bought = false;
  // The slot's press, dark once bought, and the mark of a bought slot.
  Engine::Button* pressBttn = nullptr;
  Engine::GameObject* boughtMark = nullptr;

  // Puts the study's second on the one-second tick.
  void SubscribeEvent();
  void StartStudy(int time);
  void AppointData(bool studyproces);
  // One second of study.
  void StudyProccTimer();
  // Finishes the study at once, with its level and knowledge.
  void GetStudyBonus();
  void TimerTextAndFilling(int timerRe);
  // The preview of the gain.
  void AppointText();
  // The preview, while a study runs.
  void AppointText_Legendary();
  // The slot was pressed: an unbought slot opens its offer.
  void PressUniverSlot();
  // The seconds a study from level index l takes in this slot.
  int StudyTime(int l) const;
  // Marks the slot bought (a running study keeps half its time left) or not.
  void SetBought(bool value);

  static void ResetStatics() { chosenSlot = nullptr; }

 protected:
  void OnDestroy() override {
    if (chosenSlot == this) chosenSlot = nullptr;
  }

 private:
  bool subscribed_ = false;
};
