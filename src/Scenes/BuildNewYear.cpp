/*
 * Builds the holiday window on the panel layer with two alternative contents, a greeting with a
 * gift button and a plain message. The switchboard gets the window to open and close, the
 * translator gets the texts and both boxes, and the event manager gets the translator and the gift
 * button, whose press it handles.
 */
#include "Scenes/BuildNewYear.h"

#include "Engine/Cloud/DocumentService.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Debug.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Language/Little/HappyNYPanelTr.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "OnlineControl/NewYearEvent.h"
#include "Scenes/SceneKit.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using namespace Palette;

constexpr Vector2 kWindowSize{900.0f, 1000.0f};
const Color kGift{0.95f, 0.75f, 0.30f, 1.0f};

}  // namespace

void BuildNewYear(Engine::Scene& scene, LnObj& hub) {
  SceneKit ui{scene};
  GameObject* layer = scene.Find("InfoCanvas");
  GameObject* managers = scene.Find("Managers");
  OpenClosePanels* ocp = hub.openClosePanels;
  if (!layer || !ocp) {
    Engine::Debug::LogError("BuildNewYear: the panel layer and the switchboard must exist");
    return;
  }
  // An existing service is kept: the static instance is tried first, then the scene is searched,
  // so one that has not set the instance is still found and not duplicated.
  if (!Engine::Cloud::DocumentService::instance && !scene.FindObjectOfType<Engine::Cloud::DocumentService>(true))
    ui.Manager<Engine::Cloud::DocumentService>(managers, "DocumentService");

  GameObject* w = nullptr;
  // The returned slot is the outer object that the switchboard and translator use, while the
  // visible content goes into w.
  GameObject* slot = ui.Overlay(layer, "HappyNewYearPanel", kWindowSize, &w);
  ocp->HappyNYPanel = slot;
  auto* tr = slot->AddComponent<HappyNYPanelTr>();
  const float top = kWindowSize.y / 2.0f;
  // The cross is centred at 385, 435 and is 90 wide, which leaves 20 units to the window's right
  // and top edges.
  ui.Button(w, "Close", {kWindowSize.x / 2.0f - 65.0f, top - 65.0f}, {90.0f, 90.0f}, "icon_close")
      ->onClick.AddListener(ocp, [ocp] { ocp->CloseHappyNewYearPanel(); });

  auto* sw = ui.Manager<NewYearEvent>(managers, "NewYearEvent");
  sw->panel = tr;

  // The greeting with the gift.
  tr->boxNY = ui.Box(w, "Greeting", {0.0f, -40.0f}, {kWindowSize.x - 60.0f, kWindowSize.y - 120.0f});
  tr->newYearTr = ui.Label(tr->boxNY, "Title", {0.0f, 330.0f}, {700.0f, 100.0f}, 50, kAccent);
  tr->newYeardescriptNYTr = ui.Label(tr->boxNY, "Greeting", {0.0f, 150.0f}, {780.0f, 220.0f}, 32, kInk);
  // Created before the gift picture so that it lies beneath it, showing round its edge.
  ui.Img(ui.Box(tr->boxNY, "Glow", {0.0f, -90.0f}, {300.0f, 300.0f}), "spark_glow", kGift.WithAlpha(0.4f));
  ui.Img(ui.Box(tr->boxNY, "Gift", {0.0f, -90.0f}, {190.0f, 190.0f}), "icon_gold_box", kGift);
  Engine::Text* amount = nullptr;
  sw->giftBttn = ui.Button(tr->boxNY, "Gift", {0.0f, -320.0f}, {420.0f, 120.0f}, "button_round", kBuy, &amount, 44);
  // The label is narrowed and moved left to make room for the quant icon centred at 110.
  amount->gameObject()->rect.sizeDelta = {260.0f, 100.0f};
  amount->text = "+" + std::to_string(NewYearEvent::giftQuants);
  amount->gameObject()->rect.anchoredPosition = {-40.0f, 0.0f};
  ui.Img(ui.Box(sw->giftBttn->gameObject(), "Quant", {110.0f, 0.0f}, {70.0f, 70.0f}), "icon_quant", kAccent);
  sw->giftBttn->onClick.AddListener(sw, [sw] { sw->GetNYGift(); });

  // The operators' message, shown as it came.
  tr->boxD = ui.Box(w, "Message", {0.0f, -40.0f}, {kWindowSize.x - 60.0f, kWindowSize.y - 120.0f});
  ui.Img(ui.Box(tr->boxD, "Icon", {0.0f, 300.0f}, {120.0f, 120.0f}), "icon_exclamation", kAccent);
  tr->messageTr = ui.Label(tr->boxD, "Text", {0.0f, -60.0f}, {780.0f, 560.0f}, 34, kInk);
  // Tags in the message appear as plain characters instead of changing its look.
  tr->messageTr->supportRichText = false;
  // Both boxes fill the same area, so the greeting is what shows unless they are swapped.
  tr->boxD->SetActive(false);
}
