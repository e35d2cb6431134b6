#pragma once
#include "Engine/Core/Component.h"
#include "Math-Text-UI/LargeNum.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

// One atom of the main field: its level, what is shown with it and the energy it earns per
// second.
class Atom : public Engine::Component {
 public:
  int number = -1;  // the level; -1 empty
  Engine::Image* atomImge = nullptr;
  Engine::Text* atomTxt = nullptr;
  Engine::Image* shineImge = nullptr;
  Engine::GameObject* atomImgeLattice = nullptr;
  LargeNum profit{0.0f, 0};
  Engine::GameObject* conturImg = nullptr;
  Engine::GameObject* conturForTextImg = nullptr;
  Engine::Text* atomChosenNameTxt = nullptr;
  Engine::GameObject* sameObjImg = nullptr;
  Engine::GameObject* profirEffect = nullptr;
  Engine::Text* profitTXT = nullptr;
  Engine::Text* numTXT = nullptr;

  // The one operation that sets a slot's level and everything shown with it. A level above the
  // last one is ignored, a negative one empties the atom. Raises no event, counts nothing.
  void AtomData(int num);
  // profit := base profit x the current energy multiplier.
  void ChangeProfit();
  // profit := base profit x multiplier; an empty atom is left unchanged.
  void ChangeProfit(double multiplier);
  // Shows the element number of num (which AtomData passes as level + 1), or hides it.
  void NumberText(bool on, int num);
  // The per-second income: adds profit to energy through the hub.
  void AddMoney1();
  // Writes profit into profitTXT again.
  void AppointText();
  // Name label of a chosen atom (only while auto-merge is off).
  void AppointChosenAtomText();

  bool Empty() const { return number < 0; }

 protected:
  void Awake() override;
};
