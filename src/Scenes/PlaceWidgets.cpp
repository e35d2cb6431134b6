#include "Scenes/PlaceWidgets.h"

#include <string>
#include <vector>

#include "Ads/Ads.h"
#include "Ads/CheckRewBttn.h"
#include "Ads/InternetAccess.h"
#include "Ads/RewBlocks/AntimaterBonus.h"
#include "Ads/RewBlocks/AutoMergeBonus.h"
#include "Ads/RewBlocks/CreateTimeBonus.h"
#include "Ads/RewBlocks/DoubleEnergyProfit.h"
#include "Atoms/Corefuser.h"
#include "Atoms/InfoPanelAtoms.h"
#include "Engine/Core/Camera.h"
#include "Engine/Core/Canvas.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Media/ParticleSystem.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/LinkSettings.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Main_Singlton/Save.h"
#include "Main_Singlton/Widgets/NeuronTiles.h"
#include "Main_Singlton/Widgets/Salut.h"
#include "Main_Singlton/Widgets/Signal.h"
#include "Math-Text-UI/ColorChange.h"
#include "Math-Text-UI/QuantQuaText.h"
#include "Math-Text-UI/RwrdBttnWithTimerVisual.h"
#include "Scenes/MainScene.h"
#include "Scenes/SceneKit.h"
#include "Scenes/ShowTogether.h"
#include "Shop/Scaner.h"
#include "Upgrade/UpForReward.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;
using namespace Palette;

// Above the panel layer (100): the greeting's fireworks belong to the greeting.
constexpr int kFireworksOrder = 110;

void RewardService(Engine::Scene& scene) {
  Ads* ads = scene.FindObjectOfType<Ads>(true);
  if (ads == nullptr) return;
  // Never asked by the game; the addresses are the game's own pages.
  auto* probe = ads->gameObject()->AddComponent<InternetAccess>();
  probe->urls = {LinkSettings::storeGooglePlay, LinkSettings::community};
  // The HUD's reward button opens the boosts panel, whose quant buttons never wait.
  if (GameObject* button = scene.Find("HUD/RewardButton")) button->AddComponent<CheckRewBttn>();
}

void QuantBalance(SceneKit& ui, Engine::Scene& scene, LnObj& hub) {
  GameObject* panel = hub.openClosePanels ? hub.openClosePanels->adsPanel : nullptr;
  if (panel == nullptr) return;
  // Left of the cool-down, under the title: what the quant buttons can spend.
  GameObject* holder = ui.Box(panel, "Quants", {-385.0f, 625.0f}, {170.0f, 60.0f});
  ui.Img(ui.Box(holder, "Icon", {-55.0f, 0.0f}, {50.0f, 50.0f}), "icon_quant", kAccent);
  auto* balance = holder->AddComponent<QuantQuaText>();
  balance->quantTxt = ui.Label(holder, "Value", {30.0f, 0.0f}, {110.0f, 60.0f}, 36, kInk, TextAnchor::MiddleLeft);
  if (Save* save = hub.save) {
    for (RewardBlocks* boost : std::vector<RewardBlocks*>{save->doubleEnergyProfit, save->antimaterBonus,
                                                          save->createTimeBonus})
      if (boost) boost->quantQuaText = balance;
  }
  if (auto* autoMerge = scene.FindObjectOfType<AutoMergeBonus>(true)) autoMerge->quantQuaText = balance;
}

// The superposition row's free reward waits for the shared cool-down: dimmed, with the seconds
// left under its caption. Its model decides whether it can be pressed.
void SuperpositionCountdown(SceneKit& ui, LnObj& hub) {
  UpForReward* model = hub.upForReward;
  if (model == nullptr || model->rwrdBtn == nullptr) return;
  GameObject* button = model->rwrdBtn->gameObject();
  auto* look = button->AddComponent<RwrdBttnWithTimerVisual>();
  look->bttnType = 0;
  look->thisBttn = model->rwrdBtn;
  look->bttn_img = button->GetComponent<Engine::Image>();
  look->timer_Go = ui.Box(button, "Timer", {0.0f, -72.0f}, {170.0f, 26.0f});
  look->timerText = ui.AddText(look->timer_Go, 22, kInk);
}

// A tap on the end-of-game bar paints its fill in the next colour.
void BarPalette(SceneKit& ui, Engine::Scene& scene) {
  GameObject* bar = scene.Find("HUD/InfinityBar");
  GameObject* fillArea = bar ? bar->Find("Fill") : nullptr;
  Engine::Image* fill = fillArea ? fillArea->GetComponent<Engine::Image>() : nullptr;
  if (fill == nullptr) return;
  GameObject* o = ui.Stretch(bar, "Palette");
  auto* palette = o->AddComponent<ColorChange>();
  palette->allImg = {fill};
  palette->allColors = {kAccent, Color{1.0f, 0.80f, 0.30f, 1.0f}, Color{0.40f, 0.95f, 0.55f, 1.0f},
                        Color{0.95f, 0.50f, 0.85f, 1.0f}};
  Engine::Button* press = ui.AddButton(o, ui.Img(o, "", Color{1.0f, 1.0f, 1.0f, 0.0f}, true));
  press->onClick.AddListener(palette, [palette] { palette->PressColorChange(); });
}

// Fireworks over the new-element greeting, shown and hidden with it. They are placed in world
// units, so they get a world-space canvas of their own on the panel layer's camera.
void GreetingFireworks(Engine::Scene& scene, LnObj& hub) {
  OpenClosePanels* ocp = hub.openClosePanels;
  InfoPanelAtoms* greeting = hub.corefuser ? hub.corefuser->newInfoPanelAtoms : nullptr;
  if (greeting == nullptr) return;
  GameObject* root = scene.CreateObject("Fireworks");
  auto* canvas = root->AddComponent<Engine::Canvas>();
  canvas->renderMode = Engine::Canvas::RenderMode::WorldSpace;
  canvas->worldCamera = ocp ? ocp->PanelCamera : nullptr;
  canvas->sortingOrder = kFireworksOrder;
  canvas->matchWidthOrHeight = 1.0f;
  auto* salut = root->AddComponent<Salut>();
  GameObject* ps = scene.CreateObject("SalutPS", root);
  SceneKit ui{scene};
  salut->salutPS = ui.Burst(ps, 40, 0.2f, 0.9f);
  root->SetActive(false);
  greeting->gameObject()->AddComponent<ShowTogether>()->targets.push_back(root);
}

// A light running once round the slot grid while a new element is greeted. Running for good it
// would cost two updates on every frame of the whole game for a decoration.
void FieldSignal(Engine::Scene& scene, MainScene& main) {
  if (main.fieldCanvas == nullptr || main.hub == nullptr) return;
  InfoPanelAtoms* greeting = main.hub->corefuser ? main.hub->corefuser->newInfoPanelAtoms : nullptr;
  if (greeting == nullptr) return;
  GameObject* slots = main.fieldCanvas->Find("AllSlots");
  const Engine::Vector3 c = slots ? slots->transform.localPosition : Engine::Vector3{};
  const float halfW = MainScene::columns * MainScene::slotSpacing / 2.0f;
  const float halfH = (MainScene::slotCount / MainScene::columns) * MainScene::slotSpacing / 2.0f;
  GameObject* o = scene.CreateObject("Signal", main.fieldCanvas);
  auto* signal = o->AddComponent<Signal>();
  signal->statusLoop = false;
  signal->signalSpeed = 0.1f;
  const Engine::Vector3 corners[] = {{c.x - halfW, c.y + halfH, 0.0f},
                                     {c.x + halfW, c.y + halfH, 0.0f},
                                     {c.x + halfW, c.y - halfH, 0.0f},
                                     {c.x - halfW, c.y - halfH, 0.0f},
                                     {c.x - halfW, c.y + halfH, 0.0f}};
  int i = 0;
  for (const Engine::Vector3& at : corners) {
    GameObject* p = scene.CreateObject("Point" + std::to_string(i++), o);
    p->transform.localPosition = at;
    signal->points.push_back(p);
  }
  GameObject* psObj = scene.CreateObject("SignalPS", o);
  auto* ps = psObj->AddComponent<Engine::ParticleSystem>();
  ps->loop = true;
  ps->duration = 1.0f;
  ps->startLifetime = 0.35f;
  ps->emission.rateOverTime = 12.0f;
  ps->emission.burstCount = 0;
  ps->emission.enabled = false;
  ps->maxParticles = 32;
  signal->ps = ps;
  o->SetActive(false);
  greeting->gameObject()->AddComponent<ShowTogether>()->targets.push_back(o);
}

// The neuron tiles of the science lab, revealed one by one when the lab is first shown: the AI
// lab's picture in the left part of its frame, drawn over the frame.
void LabNeuronTiles(SceneKit& ui, Engine::Scene& scene) {
  GameObject* lab = scene.Find("ScienceLab");
  if (lab == nullptr) return;
  constexpr int kColumns = 6;
  constexpr int kRows = 3;
  constexpr float kStep = 56.0f;
  GameObject* grid = ui.Box(lab, "NeuronTiles", {-320.0f, 550.0f}, {kColumns * kStep, kRows * kStep});
  // Under the lab's panels, which nothing of the screen may cover.
  if (GameObject* panels = lab->Find("Panels")) grid->SetSiblingIndex(panels->GetSiblingIndex());
  auto* tiles = grid->AddComponent<NeuronTiles>();
  for (int i = 0; i < kColumns * kRows; ++i) {
    const float x = (static_cast<float>(i % kColumns) - (kColumns - 1) / 2.0f) * kStep;
    const float y = ((kRows - 1) / 2.0f - static_cast<float>(i / kColumns)) * kStep;
    GameObject* cell = ui.Box(grid, "Tile" + std::to_string(i), {x, y}, {kStep - 8.0f, kStep - 8.0f});
    Engine::Image* tile = ui.Img(cell, "neuron_tile", Color{0.55f, 0.85f, 1.0f, 0.55f});
    tile->SetEnabled(false);
    tiles->falseTiles.push_back(tile);
  }
}

// The scanner under the highest atom of either shop.
void ShopScanners(SceneKit& ui, const LnObj& hub) {
  const OpenClosePanels* ocp = hub.openClosePanels;
  if (ocp == nullptr) return;
  for (GameObject* shop : {ocp->shopPanel, ocp->shopPanel_RU}) {
    GameObject* slot = shop ? shop->Find("GiftsSection/MaxAtom") : nullptr;
    if (slot == nullptr) continue;
    // A beam along the slot's foot, clear of the atom's disc and symbol.
    GameObject* o = ui.Box(slot, "Scaner", {0.0f, -135.0f}, {220.0f, 10.0f});
    ui.Img(o, "shop_scanner", Color{0.55f, 0.85f, 1.0f, 0.8f});
    o->AddComponent<Scaner>();
  }
}

}  // namespace

void PlaceWidgets(Engine::Scene& scene, MainScene& main) {
  if (main.hub == nullptr) return;
  LnObj& hub = *main.hub;
  SceneKit ui{scene};
  RewardService(scene);
  QuantBalance(ui, scene, hub);
  SuperpositionCountdown(ui, hub);
  BarPalette(ui, scene);
  GreetingFireworks(scene, hub);
  FieldSignal(scene, main);
  LabNeuronTiles(ui, scene);
  ShopScanners(ui, hub);
}
