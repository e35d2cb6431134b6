#pragma once
#include <cstdint>

#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

// The short-lived card of one technology: name, picture and price, and for one not yet bought
// how far the flops have come and how long they still need. It hides itself after 3 s.
class TechnoCardInfo : public Engine::Component {
 public:
  // The technology to show, set by its marker.
  static inline int32_t currentTehnoNum = 0;

  Engine::Text* name_TrTxt = nullptr;
  Engine::Text* cost_TrTxt = nullptr;
  Engine::Text* technologyStud_TrTxt = nullptr;
  Engine::Text* cost_ValTxt = nullptr;
  Engine::Text* time_ValTxt = nullptr;
  Engine::Text* percent_Txt = nullptr;
  Engine::Image* mainImge = nullptr;
  Engine::Image* fillingImage = nullptr;
  Engine::GameObject* thisGO = nullptr;
  Engine::GameObject* noStudy = nullptr;
  Engine::GameObject* study = nullptr;

  void AppointText();
  void CalcTime_ToCanBy();
  void ReseacrhStatus();
  void AppointTranslate();

  static void ResetStatics() { currentTehnoNum = 0; }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  Engine::Routine ClosePanel();
  // The technology shown, kept inside the tables.
  int Shown() const;
};
