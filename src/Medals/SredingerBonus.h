#pragma once
#include <string>

#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

// One card of the circle box: the reward it hides (kind and amount), its picture and value
// text, and the shine, frame, cover and dimming drawn over it.
class SredingerBonus : public Engine::Component {
 public:
  // Reward kinds, in the order of the box's picture table.
  enum Kind : int {
    antimatter = 0,
    autoMerge = 1,
    technoPoints = 2,
    neutrinos = 3,
    knowledge = 4,
    quants = 5,
    boosts = 6,
    goldTickets = 7,
    neurons = 8,
  };
  static constexpr int kindCount = 9;

  // Its position in the box, 0 to 8.
  int serialNumber = 0;
  Engine::Image* bonusImage = nullptr;
  Engine::Text* bonusTxt = nullptr;
  Engine::GameObject* shineObj = nullptr;
  // Frame of the picked card.
  Engine::GameObject* choseObj = nullptr;
  // The face-down cover.
  Engine::GameObject* closedCardObj = nullptr;
  // Dims the cards not picked once they are revealed.
  Engine::GameObject* halfColor = nullptr;
  int bonusNum = 0;
  double bonusValue = 0;

  // Sets the card's picture, value and kind; the value reads as a duration when itTime is set
  // (the boost card), else as a number.
  void AppointBonusValue_Image_TXT(const std::string& bonusSprite, double value, bool itTime, int numB);
  // Face up, nothing over it: the look of a freshly dealt card.
  void ShowFaceUp();
};
