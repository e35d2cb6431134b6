/*
 * Turns an atom level into a circle number, 118 levels to a circle, and writes it to the label.
 * Without outside control, Start writes the highest circle and follows the circle event. A call
 * with a number before Start keeps the label off that event.
 */
#include "Achive/CircleChangeObj.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"

namespace {

void Show(Engine::Component& self, Engine::Text* txt, int number) {
  if (self.gameObject()) self.gameObject()->SetActive(true);
  if (txt) txt->text = std::to_string(number);
}

}  // namespace

void CircleChangeObj::Start() {
  if (ExternalControl) return;
  Appints_Datas();
  EventMaster::cyrcleChange_Event.Add(this, &CircleChangeObj::Appints_Datas);
  subscribed_ = true;
}

void CircleChangeObj::OnDestroy() {
  if (subscribed_) EventMaster::cyrcleChange_Event.Remove(this, &CircleChangeObj::Appints_Datas);
}

void CircleChangeObj::Appints_Datas() {
  const MnPr* mn = LnObj::sin ? LnObj::sin->mnPr : nullptr;
  if (!mn) return;
  // Integer division: level 117 reads circle 1, level 118 already reads circle 2.
  Show(*this, cyrcleNumTxt, mn->maxAtomsLVL / 118 + 1);
}

void CircleChangeObj::Appints_Datas(int atomNum) {
  ExternalControl = true;
  int number = atomNum / 118 + 1;
  // A threshold of -118 or lower gives 0 or less and leaves the label as it was.
  if (number < 1) return;
  // A threshold that completes a circle belongs to that circle (118 reads circle 1).
  const MnPr* mn = LnObj::sin ? LnObj::sin->mnPr : nullptr;
  if (atomNum % 118 == 0 && mn && mn->maxAtomsLVL != 0) number = atomNum / 118;
  Show(*this, cyrcleNumTxt, number);
}
