#pragma once
#include "Engine/Core/Component.h"

namespace Engine {
class Text;
}

// A label with a circle number: on its own it follows the highest circle reached; the research
// block drives it with a threshold instead.
class CircleChangeObj : public Engine::Component {
 public:
  Engine::Text* cyrcleNumTxt = nullptr;
  // Set once a caller drives the label; it then never follows the circle event.
  bool ExternalControl = false;

  // Shows the circle of the highest atom level reached.
  void Appints_Datas();
  // Shows the circle of a research threshold (a count of levels reached).
  void Appints_Datas(int atomNum);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  bool subscribed_ = false;
};
