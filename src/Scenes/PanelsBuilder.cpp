/*
 * Builds the shared panel layer with its own camera and canvas, then fills it with the energy shop
 * and the review prompt. Buttons call the upgrade manager or the panel switchboard directly, while
 * the finished widgets are handed to those managers and to the language component, which reach
 * them later through the stored pointers. The hub's managers, the field canvas and the HUD must
 * therefore exist before BuildPanels runs. Everything on the layer ends switched off, and opening
 * a panel is left to the switchboard.
 */
#include "Scenes/PanelsBuilder.h"

#include "Language/Language.h"
#include "Language/TextBinding.h"

#include <string>

#include "Engine/Core/Camera.h"
#include "Engine/Core/Canvas.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/Little/AtomCreateNowIMG.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Scenes/MainScene.h"
#include "Scenes/SceneKit.h"
#include "Upgrade/UpManager.h"
#include "Upgrade/UpgradeBlock.h"
#include "Upgrade/UpgradeMoney.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;
using namespace Palette;

const Color kRow{0.15f, 0.18f, 0.32f, 1.0f};
const Color kBeacon{1.0f, 0.62f, 0.15f, 1.0f};

// One row of the shop: picture, name, description, effect, level, and the two buy buttons.
// The creation-level row shows its circle's disc as the picture and has no level text.
// Its name and description labels go to the language's fields, which write them in the current
// language.
UpgradeBlock* Row(SceneKit& ui, GameObject* panel, const std::string& name, float y, Engine::Text** title,
                  Engine::Text** description, const std::string& iconSprite, bool withLevel,
                  Engine::Image** picture = nullptr) {
  // Positions inside the row are offsets in its 240-unit height. The name spans 52 to 108, the
  // description -14 to 50 and the value -76 to -20, so making one taller means moving its
  // neighbours.
  GameObject* o = ui.Box(panel, name, {0.0f, y}, {940.0f, 240.0f});
  ui.Img(o, "panel_row_bg", kRow);
  auto* row = o->AddComponent<UpgradeBlock>();

  Engine::Image* icon = ui.Img(ui.Box(o, "Icon", {-390.0f, 20.0f}, {120.0f, 120.0f}), iconSprite, kAccent);
  // A caller that passes picture gets the image back to swap its sprite later. The accent tint is
  // replaced by white so that the sprite keeps its own colours.
  if (picture) {
    icon->color = Color{1.0f, 1.0f, 1.0f, 1.0f};
    *picture = icon;
  }
  *title = ui.Label(o, "Name", {-60.0f, 80.0f}, {520.0f, 56.0f}, 40, kInk, TextAnchor::MiddleLeft);
  // Room for a two-line description between the name and the value.
  *description = ui.Label(o, "Description", {-60.0f, 18.0f}, {520.0f, 64.0f}, 26, kDim, TextAnchor::MiddleLeft);
  row->valueTxt = ui.Label(o, "Value", {-180.0f, -48.0f}, {280.0f, 56.0f}, 40, kAccent, TextAnchor::MiddleLeft);
  // Without a level the row's lvlNowTxt is never assigned here, so code that writes levels has to
  // leave such a row out.
  if (withLevel)
    row->lvlNowTxt = ui.Label(o, "Level", {100.0f, -48.0f}, {200.0f, 56.0f}, 34, kDim, TextAnchor::MiddleLeft);
  // The button's own label comes back through the last pointer, so the price is written straight
  // onto the button.
  row->upgradeBttn = ui.Button(o, "Buy", {330.0f, 45.0f}, {240.0f, 100.0f}, "button_buy", kBuy, &row->costNowTxt);
  row->maxUpgradeBttn =
      ui.Button(o, "BuyMax", {330.0f, -68.0f}, {240.0f, 80.0f}, "button_buy_max", kMax, &row->maxUpLvlTxt, 30);
  return row;
}

template <class Fn>
void OnClick(Engine::Button* b, const Engine::Component* owner, Fn fn) {
  // The owner is the component the handler calls. The handlers capture it as a plain pointer, so
  // it has to live as long as the button can be pressed.
  b->onClick.AddListener(owner, fn);
}

}  // namespace

void BuildPanels(Engine::Scene& scene, MainScene& out) {
  SceneKit ui{scene};
  LnObj* hub = out.hub;
  OpenClosePanels* ocp = hub->openClosePanels;
  UpgradeMoney* up = hub->upgradeMoney;

  // The layer's own camera, on while a panel is up.
  GameObject* camObj = scene.CreateObject("PanelCamera");
  auto* panelCam = camObj->AddComponent<Engine::Camera>();
  // The view size and background are copied once, so a later change to the main camera does not
  // reach this one. Without a main camera the panel camera keeps its defaults.
  if (out.camera) {
    panelCam->orthographicSize = out.camera->orthographicSize;
    panelCam->backgroundColor = out.camera->backgroundColor;
  }
  panelCam->SetEnabled(false);
  ocp->PanelCamera = panelCam;

  // The layer's canvas lies over every location's canvases and the HUD.
  GameObject* layer = scene.CreateObject("InfoCanvas");
  auto* canvas = layer->AddComponent<Engine::Canvas>();
  canvas->worldCamera = panelCam;
  // The HUD canvas uses 10, so the layer has to stay above that value.
  canvas->sortingOrder = 100;
  canvas->screenMatchMode = Engine::Canvas::ScreenMatchMode::Expand;
  ocp->infoCanvas = canvas;
  if (out.fieldCanvas) {
    ocp->mainCanvas = out.fieldCanvas->GetComponent<Engine::Canvas>();
    // The lookup happens once, by name, so the particle object must already be under the field and
    // keep this name.
    ocp->particlesGO = out.fieldCanvas->Find("MergeParticles");
  }

  // The darkening background: it also catches every tap that misses the panel.
  GameObject* backdrop = ui.Stretch(layer, "PanelPanel");
  // It is created before the panels so that it comes first under the layer and darkens what lies
  // behind them, not the panels themselves.
  ui.Img(backdrop, "panel_layer_overlay", Color{0.0f, 0.0f, 0.02f, 0.72f}, true);
  ocp->panelPanel = backdrop;

  // The energy shop.
  GameObject* panel = ui.Box(layer, "UpPanel", {0.0f, 0.0f}, {1000.0f, 1560.0f});
  ui.Img(panel, "panel_window", kWindow, true);
  auto* shop = panel->AddComponent<UpManager>();
  Language* lang = hub->language;
  lang->topText_UPG = ui.Label(panel, "Title", {0.0f, 710.0f}, {700.0f, 90.0f}, 64);
  Engine::Button* close = ui.Button(panel, "Close", {430.0f, 710.0f}, {100.0f, 100.0f}, "icon_close");
  OnClick(close, ocp, [ocp] { ocp->CloseUPPanal(); });

  ui.Img(ui.Box(panel, "EnergyIcon", {-300.0f, 610.0f}, {70.0f, 70.0f}), "icon_energy", kAccent);
  shop->scoreTXT = ui.Label(panel, "Energy", {60.0f, 610.0f}, {620.0f, 80.0f}, 52, kInk, TextAnchor::MiddleLeft);

  // The four rows step down by 260 units, 450, 190, -70 and -330, which leaves 20 between rows 240
  // high. The last row ends at -450, above the upgrade-all box, whose top is at -565.
  shop->thermoSintezUpBL = Row(ui, panel, "ThermoSintez", 450.0f, &lang->termoSintez_UPG,
                               &lang->termoSintezDescrip_UPG, "atom_cycle_00", false, &shop->mainAtomImg);
  shop->creaeTimeUpBL = Row(ui, panel, "CreateTime", 190.0f, &lang->creationTime_UPG,
                            &lang->creationTimeDescript_UPG, "icon_timer", true);
  shop->twoAtomsUpBL = Row(ui, panel, "TwoAtoms", -70.0f, &lang->doubleAtoms_UPG,
                           &lang->doubleAtomsDescript_UPG, "icon_plus", true);
  shop->plusAtomsUpBL = Row(ui, panel, "AtomPlus", -330.0f, &lang->atomLvlPlus_UPG,
                            &lang->atomLvlPlusDescript_UPG, "icon_arrow_up", true);

  // Each row has two handlers, one for a single purchase and one for the MAX variant. All of them
  // go to the upgrade manager, so the shop component itself handles no presses.
  OnClick(shop->thermoSintezUpBL->upgradeBttn, up, [up] { up->UpgradeThermoSintez(); });
  OnClick(shop->thermoSintezUpBL->maxUpgradeBttn, up, [up] { up->UpgradeThermoSintez_MAX(); });
  OnClick(shop->creaeTimeUpBL->upgradeBttn, up, [up] { up->UpgradeSpeedCreate(); });
  OnClick(shop->creaeTimeUpBL->maxUpgradeBttn, up, [up] { up->UpgradeSpeedCreate_MAX(); });
  OnClick(shop->twoAtomsUpBL->upgradeBttn, up, [up] { up->UpgradeTwoAtoms(); });
  OnClick(shop->twoAtomsUpBL->maxUpgradeBttn, up, [up] { up->UpgradeTwoAtoms_MAX(); });
  OnClick(shop->plusAtomsUpBL->upgradeBttn, up, [up] { up->UpgradeAtomPlus(); });
  OnClick(shop->plusAtomsUpBL->maxUpgradeBttn, up, [up] { up->UpgradeAtomPlus_MAX(); });

  shop->All_up_Go = ui.Box(panel, "UpAll", {0.0f, -620.0f}, {940.0f, 110.0f});
  Engine::Text* upAllLabel = nullptr;
  shop->upAll_Bttn = ui.Button(shop->All_up_Go, "UpAllButton", {0.0f, 0.0f}, {600.0f, 100.0f}, "button_upgrade_all",
                               kBuy, &upAllLabel, 40);
  // The label is known only after the Button call has filled the local pointer, so this assignment
  // cannot move above it.
  lang->upALLLines_UPG = upAllLabel;
  OnClick(shop->upAll_Bttn, up, [up] { up->UpAll(); });
  // The box is hidden rather than the button, so whoever reveals it must activate All_up_Go.
  shop->All_up_Go->SetActive(false);

  // From here the upgrade manager can reach the rows, and the switchboard can show or hide the
  // window.
  up->upManager = shop;
  ocp->upPanel = panel;

  // The review prompt, offered once after half an hour of play.
  GameObject* review = ui.Box(layer, "GameReviewPanel", {0.0f, 0.0f}, {900.0f, 900.0f});
  ui.Img(review, "panel_window", kWindow, true);
  lang->topRwv = ui.Label(review, "Title", {0.0f, 350.0f}, {700.0f, 90.0f}, 60);
  lang->descriptionRwv = ui.Label(review, "Description", {0.0f, 20.0f}, {800.0f, 520.0f}, 36, kDim);
  Engine::Button* reviewClose = ui.Button(review, "Close", {380.0f, 380.0f}, {100.0f, 100.0f}, "icon_close");
  OnClick(reviewClose, ocp, [ocp] { ocp->CloseGameRwvPanel(); });
  Engine::Text* rateLabel = nullptr;
  Engine::Button* rate = ui.Button(review, "RateUs", {0.0f, -340.0f}, {520.0f, 110.0f}, "button_upgrade_all", kBuy,
                                   &rateLabel, 44);
  // This label is bound to its text table entry directly, whereas the title and description above
  // are held in the language's own fields.
  TextBinding::On(rateLabel, &TranslateData::rateUs_MN);
  // Rating also closes the prompt, so the player does not have to dismiss it separately.
  OnClick(rate, ocp, [ocp] {
    ocp->LeaveFeedback();
    ocp->CloseGameRwvPanel();
  });
  // The prompt is switched off on its own, otherwise raising the layer for the shop would show
  // both windows together.
  review->SetActive(false);
  ocp->gamerewiev = review;

  // The HUD button: the atom the creator makes now, with the marker that an upgrade is
  // affordable.
  if (out.hudCanvas) {
    // Hung from the top edge, the button spans -285 to -405, just under the header, which ends at
    // -280.
    GameObject* hudButton =
        ui.Box(out.hudCanvas, "UpgradeButton", {430.0f, -345.0f}, {120.0f, 120.0f}, SceneKit::kTop);
    auto* button = hudButton->AddComponent<Engine::Button>();
    auto* now = hudButton->AddComponent<AtomCreateNowIMG>();
    now->image = ui.Img(hudButton, "atom_cycle_00", Color{1.0f, 1.0f, 1.0f, 1.0f}, true);
    // One image serves as both the button's graphic and the current atom's picture, so a sprite
    // change shows on the button at once.
    button->targetGraphic = now->image;
    now->atomTxt = ui.Label(hudButton, "Symbol", {0.0f, 4.0f}, {120.0f, 70.0f}, 44);
    ui.Img(ui.Box(hudButton, "Arrow", {42.0f, -42.0f}, {44.0f, 44.0f}), "icon_arrow_up", kAccent);
    GameObject* beacon = ui.Box(hudButton, "Beacon", {48.0f, 48.0f}, {34.0f, 34.0f});
    ui.Img(beacon, "beacon_dot", kBeacon);
    // The marker starts hidden and is handed to the upgrade manager below, which holds the pointer
    // needed to show it.
    beacon->SetActive(false);
    OnClick(button, ocp, [ocp] { ocp->OpenUPPanel(); });
    up->beacon = beacon;
    up->atomCreateNowIMG = now;
  }

  // The layer is down until a panel opens. The shop must stay hidden until the start-up has
  // built its tables.
  panel->SetActive(false);
  // The window, the backdrop and the layer are separate switches. Activating the layer alone would
  // show nothing, so opening the shop takes all three.
  backdrop->SetActive(false);
  layer->SetActive(false);
}
