/*
 * Turns the current energy into a percentage for a label and a slider on each main timer event,
 * and sets the caption at start and on language changes. Start leaves the numbers alone, so they
 * first appear with a timer event that finds the bar active.
 */
#include "Math-Text-UI/BarTextMoving.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Math-Text-UI/NumberPattern.h"

void BarTextMoving::Start() {
  AppointTranslate();
  EventMaster::timerMain_Event.Add(this, &BarTextMoving::AppointDatas);
  EventMaster::changeTranslate_Event.Add(this, &BarTextMoving::AppointTranslate);
}

void BarTextMoving::AppointDatas() {
  if (!gameObject()->activeInHierarchy()) return;
  if (LnObj::sin == nullptr || LnObj::sin->mnPr == nullptr) return;
  const LargeNum e = LnObj::sin->mnPr->enegry_scoreNow;
  // Ten units of mantissa weigh as much as one exponent. For 6 x 10^600 this is about 50 + 0.05 =
  // 50.05 percent, and exponent 1200 alone gives about 100.
  progressValue = static_cast<float>(e.poW) * powPercent + e.vaL * valPercent;
  if (progressValueTxt != nullptr) {
    NumberText buf;
    progressValueTxt->text = std::string(NumberPattern::FixedPoint(buf, progressValue, 3, NumberStyle::Device()));
    progressValueTxt->text += " %";
  }
  if (slider != nullptr) {
    slider->SetValue(progressValue / 100.0f);
    if (container != nullptr) {
      // Past 0.52 the label moves left by its own width; otherwise it returns to its origin.
      if (slider->value() > 0.52f)
        container->transform.localPosition = Engine::Vector3{-container->rect.sizeDelta.x, 0.0f, 0.0f};
      else
        container->transform.localPosition = Engine::Vector3{0.0f, 0.0f, 0.0f};
    }
  }
}

void BarTextMoving::AppointTranslate() {
  if (infinityTxt_Tr == nullptr || LnObj::sin == nullptr || LnObj::sin->td == nullptr) return;
  const int lang = Language::langv;
  const int col = lang >= 0 && lang < TranslateData::languageCount ? lang : TranslateData::english;
  infinityTxt_Tr->text = LnObj::sin->td->infinity[static_cast<std::size_t>(col)];
}
