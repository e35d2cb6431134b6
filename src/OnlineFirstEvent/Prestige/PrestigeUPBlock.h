#pragma once
#include <cstdint>

#include "Engine/Core/Component.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

// One purchase block of the event's prestige panel: the auto-next-block option or one level of
// a bonus track, with its price, its bonus now, next and at the top, and its buy button.
class PrestigeUPBlock : public Engine::Component {
 public:
  // 0 auto-next-block, 1 offline track, 2 prestige-speed track, 3 gun-speed track.
  int32_t bonusOption = 0;
  Engine::GameObject* thisGO = nullptr;
  Engine::Button* thisBttn = nullptr;
  Engine::Text* costValue_Txt = nullptr;
  Engine::Text* currentBonusValue_Txt = nullptr;
  Engine::Text* bonusValue_Txt = nullptr;
  Engine::Text* maxBonusValue_Txt = nullptr;
  Engine::GameObject* maxLvlGO = nullptr;

  // Fills the block, when it is shown, from the next level's bonus and price.
  void StartBlock(float bonusValue, float costValue, float moneyNow, float maxBonusValue, float curVal,
                  bool maxLvlUp);
  void AppointBLock(float bonusValue, float costValue, float curval);
  void CheckBttn(bool isInteracteble, bool maxLvl);
  // The buy button: the prestige learns which purchase was chosen.
  void UpBonuses();
  void OpenCloseObject(bool isOpen);

 private:
  Engine::GameObject* Block() const;
};
