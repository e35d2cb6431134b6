/*
 * Shows one chance as text, fade, fill and colour. AppointData animates the bar with a coroutine
 * when the cell is active in the scene, while AppointData12 sets it at once; both end in
 * ShowValue, which turns a percentage into a share of maxPercentage for the fill and the gradient.
 * Both also stop an earlier count-up first, so that it can't overwrite the new value.
 */
#include "Card_Generator/ProbabilityScaleCell.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Math-Text-UI/TXTForm.h"

// Keys have to be in ascending order of position, since the first key at or beyond t ends the
// search. With keys at 0 and 0.5, t = 0.2 gives k = 0.4, a blend 40% of the way to the second
// colour. Outside the keys the nearest end colour holds, and no keys at all give white.
Engine::Color ProbabilityScaleCell::ColorGradient::Evaluate(float t) const {
  if (keys.empty()) return Engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
  if (t <= keys.front().first) return keys.front().second;
  for (size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].first) {
      const float span = keys[i].first - keys[i - 1].first;
      const float k = span > 0 ? (t - keys[i - 1].first) / span : 1.0f;
      return Engine::Color::Lerp(keys[i - 1].second, keys[i].second, k);
    }
  }
  return keys.back().second;
}

void ProbabilityScaleCell::AppointData(float chance) {
  TXTForm::FormStrFloat4(probabilityVal_Txt, static_cast<double>(chance), "%");
  Transparency(chance > 0);
  // Only the newest count-up runs: an older one would keep writing its own target.
  StopAllCoroutines();
  if (gameObject() && gameObject()->activeInHierarchy()) {
    StartCoroutine(SmoothPercent(chance));
  } else {
    SmoothPercent1(chance);
  }
}

void ProbabilityScaleCell::AppointData12(float chance) {
  TXTForm::FormStrFloat4(probabilityVal_Txt, static_cast<double>(chance), "%");
  Transparency(chance > 0);
  StopAllCoroutines();
  SmoothPercent1(chance);
}

void ProbabilityScaleCell::Transparency(bool on) {
  if (thisGO) thisGO->SetActive(true);
  const float a = on ? noTransparensy : semyTransparensy;
  if (probabilityVal_Txt) probabilityVal_Txt->color.a = a;
  if (image_Transparency) image_Transparency->color.a = a;
  if (cardNumVal_Txt) cardNumVal_Txt->color.a = a;
}

void ProbabilityScaleCell::CloseCell() {
  if (thisGO) thisGO->SetActive(false);
}

void ProbabilityScaleCell::ShowValue(float shown) {
  if (barValueCircle) barValueCircle->SetFillAmount(shown / maxPercentage);
  if (barColor) {
    // The gradient's colour brings its own alpha, so the bar's present alpha is saved and put
    // back.
    const float a = barColor->color.a;
    barColor->color = barGradient.Evaluate(shown / maxPercentage);
    barColor->color.a = a;
  }
}

Engine::Routine ProbabilityScaleCell::SmoothPercent(float chance) {
  if (chance == 0) {
    // Only the fill is reset here: the text keeps the zero the caller wrote, and the bar keeps its
    // last colour.
    if (barValueCircle) barValueCircle->SetFillAmount(0.0f);
    co_return;
  }
  float shown = 0.0f;
  while (true) {
    const float step = rate * Engine::Time::deltaTime;
    // The last step lands exactly on the target, which makes the equality test below reliable.
    // With a step of 1 and a chance of 2.5 the values run 1, 2, 2.5.
    if (std::fabs(chance - shown) <= step) {
      shown = chance;
    } else {
      shown += chance > shown ? step : -step;
    }
    TXTForm::FormStrFloat4(probabilityVal_Txt, static_cast<double>(shown), "%");
    ShowValue(shown);
    if (shown == chance) co_return;
    co_await Engine::NextFrame{};
  }
}

void ProbabilityScaleCell::SmoothPercent1(float chance) {
  if (chance == 0) {
    if (barValueCircle) barValueCircle->SetFillAmount(0.0f);
    return;
  }
  ShowValue(chance);
}
