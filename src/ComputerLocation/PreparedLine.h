#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

// The offer of the next data-centre line: its price and how far the flops held reach towards it.
class PreparedLine : public Engine::Component {
 public:
  Engine::GameObject* thisObj = nullptr;
  // The line offered.
  int hierarchyNumber = 0;
  Engine::Text* lineNameTxt = nullptr;
  Engine::Text* costTrTxt = nullptr;
  Engine::Text* costValuext = nullptr;
  Engine::Text* percentToFullTxt = nullptr;
  Engine::Text* timerTxt = nullptr;
  Engine::Image* fillingImg = nullptr;
  Engine::Image* mainImg = nullptr;
  Engine::Image* processorImage = nullptr;
  Engine::Color cantBy{0.6f, 0.6f, 0.6f, 1};
  Engine::Color readyToBy{0.3f, 0.9f, 0.4f, 1};

  // The row became the offer.
  void StartAppoints();
  // The price text.
  void AppointAllText();
  void TranslateTxtData();
  // Progress of the line offer, then the time until it is affordable.
  void Img_Txt_Filling_Appoint();
  // The time the flops income needs to reach the next price.
  void CalcTime_ToCanBy();
  // The press: the line opens once the flops reach its price; nothing is spent.
  void ByNewComputerLine();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Bar, background and percent text for a ratio of flops to price.
  void ShowProgress(double ratio);
  // The translation handler, added once at the first enable.
  void SubscribeTranslateOnce();

 private:
  bool translateAdded_ = false;
};
