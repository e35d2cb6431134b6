#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine
class BonusFilling;
class BonusValue_OfflineProgress;

// One row of the bonus-for-progress panel: the line's source value, its bar, what a fill adds,
// the boost on offer, the start button and the waiting / running / used state.
class LineFillingBonus : public Engine::Component {
 public:
  Engine::Text* value_Txt = nullptr;
  Engine::Text* powerForOneLine_Txt = nullptr;
  Engine::Text* timerForOneLine_Txt = nullptr;
  Engine::Text* currentPower_Txt = nullptr;
  Engine::Text* currentTimer_Txt = nullptr;
  Engine::Text* timer_WorkBonus_Txt = nullptr;
  Engine::Image* fillingImage = nullptr;
  Engine::GameObject* lineClosed_Go = nullptr;
  Engine::GameObject* bonusClosed_Go = nullptr;
  Engine::GameObject* bonusActive_Go = nullptr;
  Engine::GameObject* bonus_Go = nullptr;
  Engine::Button* getBonus_Go = nullptr;
  LineFillingBonus* smegniyBonus_Obj = nullptr;
  bool isActive = false;
  bool isUsed = false;
  bool atomLineVisual = false;
  Engine::Text* atomCircle_Txt = nullptr;

  void BaseAppoints(const BonusValue_OfflineProgress& bonus);
  void ValueAppoint(const BonusFilling& line);
  void ValueAppoint1(const BonusFilling& line, int scientists);
  void CurrentDatas(const BonusValue_OfflineProgress& bonus);
  void ImageFilling(double fraction);
  void Off_On_Bttn(bool on);
  void OnOffButton(bool on);
  void CheckAllPanels_Status(const BonusValue_OfflineProgress& bonus);
  void AppointTimerWorkText(float seconds);
  void Reset(const BonusValue_OfflineProgress& bonus);
  void OnOFfPanel(bool on) { isActive = on; }
  void CheckClosed(bool closed);
};
