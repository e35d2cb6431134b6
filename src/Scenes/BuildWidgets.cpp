#include "Scenes/BuildWidgets.h"

#include "Atoms/Corefuser.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/Widgets/MergeToggle.h"
#include "Main_Singlton/Widgets/RunningLine.h"
#include "Math-Text-UI/BarTextMoving.h"
#include "Scenes/SceneKit.h"

void BuildWidgets(Engine::Scene& scene, LnObj& hub, Engine::GameObject* hudCanvas) {
  if (hudCanvas == nullptr) return;
  SceneKit b{scene};
  using Engine::Color;
  using Engine::TextAnchor;

  // The only free band of the main screen runs along the bottom edge, between the reward and
  // achievement buttons and under the creation button's glow: the ticker, then the bar.
  // The ticker starts hidden and shows its first tip at once. A tip takes up to two lines, so
  // the band is two lines high and the quanta balance sits above it.
  Engine::GameObject* tickerHolder = b.Box(hudCanvas, "RunningLine", {-132.0f, 25.0f}, {556.0f, 50.0f}, SceneKit::kBottom);
  RunningLine* ticker = tickerHolder->AddComponent<RunningLine>();
  Engine::GameObject* tickerGO = b.Stretch(tickerHolder, "Tip");
  b.Img(tickerGO, "panel_ticker", Color{0.10f, 0.12f, 0.22f, 0.6f});
  ticker->runningLineGO = tickerGO;
  ticker->text = b.AddText(b.Stretch(tickerGO, "Text"), 21, Palette::kDim, TextAnchor::MiddleCenter);
  tickerGO->SetActive(false);

  // The end-of-game bar: how far the energy is on its way to 10^1200.
  Engine::GameObject* barGO = b.Box(hudCanvas, "InfinityBar", {290.0f, 20.0f}, {272.0f, 36.0f}, SceneKit::kBottom);
  BarTextMoving* bar = barGO->AddComponent<BarTextMoving>();
  b.Img(barGO, "bar_back", Color{0.08f, 0.09f, 0.16f, 0.85f});
  Engine::GameObject* fillArea = b.Stretch(barGO, "Fill");
  Engine::Image* fill = b.Img(fillArea, "bar_fill", Palette::kAccent);
  fill->type = Engine::Image::ImageType::Filled;
  fill->fillMethod = Engine::Image::FillMethod::Horizontal;
  Engine::Slider* slider = barGO->AddComponent<Engine::Slider>();
  slider->interactable = false;  // it only shows progress
  slider->fillRect = fillArea;
  slider->SetValueWithoutNotify(0.0f);
  bar->slider = slider;
  // Caption and percentage share the bar half and half, at the smallest size still read at a
  // glance; the longest caption ("Nieskończoność") fills its half.
  bar->infinityTxt_Tr =
      b.Label(barGO, "Caption", {-61.0f, 0.0f}, {150.0f, 36.0f}, 21, Palette::kInk, TextAnchor::MiddleLeft);
  // The percentage rides at the half-way mark; past it, it moves left by its own width.
  Engine::GameObject* container = b.Box(barGO, "Percent", {75.0f, 0.0f}, {118.0f, 36.0f});
  bar->container = container;
  bar->progressValueTxt = b.AddText(container, 21, Palette::kInk, TextAnchor::MiddleLeft);

  // The auto-merge indicator: a lamp in the button's corner, and the manual caption while off.
  if (Engine::GameObject* autoObj = hudCanvas->Find("AutoMergeButton")) {
    Engine::GameObject* toggleGO = b.Stretch(autoObj, "MergeToggle");
    MergeToggle* toggle = toggleGO->AddComponent<MergeToggle>();
    toggle->autoMergeON = b.Box(toggleGO, "AutoOn", {60.0f, 60.0f}, {30.0f, 30.0f});
    b.Img(toggle->autoMergeON, "lamp", Color{0.35f, 0.95f, 0.45f, 1.0f});
    toggle->autoMergeOFF = b.Box(toggleGO, "AutoOff", {0.0f, 0.0f}, {170.0f, 170.0f});
    b.Img(b.Box(toggle->autoMergeOFF, "Lamp", {60.0f, 60.0f}, {30.0f, 30.0f}), "lamp", Palette::kDim);
    // The button's whole width, and two lines for the languages that need them.
    toggle->manualText_TXT =
        b.Label(toggle->autoMergeOFF, "Manual", {0.0f, 20.0f}, {166.0f, 52.0f}, 22, Palette::kDim);
    if (hub.corefuser != nullptr) hub.corefuser->mergeToggle = toggle;
  }
}
