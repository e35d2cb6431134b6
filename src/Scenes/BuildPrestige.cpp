/*
 * Builds the prestige manager, its panel and the HUD counter, and links them by pointers in both
 * directions. The manager is made first because both builders store their objects in it. Clicks
 * inside the panel go straight to the manager, while a click on the counter goes through the
 * switchboard, which holds the panel's window. Word labels are handed to the language object, and
 * the figures to the panel and the counter. A missing layer, canvas, switchboard or language
 * object skips only the part that needs it.
 */
#include "Scenes/BuildPrestige.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Main_Singlton/InfoTexts.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Pressitge/NeitrinoBttn.h"
#include "Pressitge/Prestige.h"
#include "Pressitge/PrestigePanel.h"
#include "Scenes/SceneKit.h"
#include "Upgrade/UpgradeMoney.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;
using namespace Palette;

const Color kNeutrino{0.55f, 1.0f, 0.75f, 1.0f};
const Color kBeacon{1.0f, 0.62f, 0.15f, 1.0f};
const Color kReward{0.55f, 0.35f, 0.80f, 1.0f};
const Color kQuant{0.20f, 0.45f, 0.85f, 1.0f};
const Color kButtonBg{0.12f, 0.16f, 0.30f, 0.95f};

// A label left of its value in one row of the panel.
Engine::Text* Row(SceneKit& ui, GameObject* panel, const std::string& name, float y, Engine::Text** value) {
  // The two labels have different writers, so they leave by different ways: the caption is
  // returned for the language object, and the value is stored straight into the panel field whose
  // address was passed. The caption ends at x 180 and the value starts at 200.
  Engine::Text* caption =
      ui.Label(panel, name + "Caption", {-130.0f, y}, {620.0f, 70.0f}, 34, kDim, TextAnchor::MiddleLeft);
  *value = ui.Label(panel, name, {330.0f, y}, {260.0f, 70.0f}, 44, kAccent, TextAnchor::MiddleRight);
  return caption;
}

void BuildPanel(SceneKit& ui, GameObject* layer, Prestige* prestige, OpenClosePanels* ocp, Language* lang) {
  GameObject* window = ui.Box(layer, "PrestigePanel", {0.0f, 0.0f}, {1000.0f, 1400.0f});
  ui.Img(window, "panel_window", kWindow, true);
  auto* panel = window->AddComponent<PrestigePanel>();
  // Panel and manager point at each other, so both links must be set before either one uses the
  // other.
  panel->prestige = prestige;
  prestige->prestigePanel = panel;

  Engine::Text* title = ui.Label(window, "Title", {0.0f, 610.0f}, {700.0f, 90.0f}, 64);
  panel->closePanBttn = ui.Button(window, "Close", {430.0f, 610.0f}, {100.0f, 100.0f}, "icon_close");
  // Closing goes to the manager, although opening goes through the switchboard.
  panel->closePanBttn->onClick.AddListener(prestige, [prestige] { prestige->ClosePrestigePanel(); });
  Engine::Text* description = ui.Label(window, "Description", {0.0f, 470.0f}, {880.0f, 170.0f}, 34, kDim);

  // The offer, large, then the neutrinos owned.
  ui.Img(ui.Box(window, "OfferIcon", {-230.0f, 280.0f}, {130.0f, 130.0f}), "icon_neutrino_particle", kNeutrino);
  // The offer and the owned figure below it both start at x -160, so the numbers line up although
  // their icons differ in size.
  panel->quaTxt = ui.Label(window, "Offer", {60.0f, 280.0f}, {440.0f, 130.0f}, 96, kNeutrino, TextAnchor::MiddleLeft);
  ui.Img(ui.Box(window, "OwnedIcon", {-230.0f, 130.0f}, {70.0f, 70.0f}), "icon_neutrino_particle", kAccent);
  panel->pretsigeScoreTxt = ui.Label(window, "Owned", {60.0f, 130.0f}, {440.0f, 80.0f}, 52, kInk, TextAnchor::MiddleLeft);

  Engine::Text* perNeutrino = Row(ui, window, "PerNeutrino", -20.0f, &panel->prestigeWeghtTxt);
  Engine::Text* total = Row(ui, window, "TotalBonus", -110.0f, &panel->allBonusFromPrestigeTxt);

  // Doubling for free, tripling for quants; the player's quants above the second.
  Engine::Text* x2 = nullptr;
  panel->rwrdBttn = ui.Button(window, "Double", {-230.0f, -320.0f}, {380.0f, 130.0f}, "button_reward", kReward, &x2, 56);
  // The factors are fixed text and are not given to the language object, so a language switch
  // leaves them alone.
  x2->text = "x2";
  Engine::Text* x3 = nullptr;
  panel->quantBttn = ui.Button(window, "Triple", {230.0f, -320.0f}, {380.0f, 130.0f}, "button_buy", kQuant, &x3, 56);
  x3->text = "x3";
  // The 380 wide button holds three things in a row: the factor moved left to -60, the icon from
  // 45 to 95 and the price from 95 to 165.
  x3->gameObject()->rect.anchoredPosition = {-60.0f, 0.0f};
  ui.Img(ui.Box(panel->quantBttn->gameObject(), "QuantIcon", {70.0f, 0.0f}, {50.0f, 50.0f}), "icon_quant", kInk);
  // The price is turned into text once, from the manager's own constant, so the label follows a
  // change of that value without an edit here.
  ui.Label(panel->quantBttn->gameObject(), "Price", {130.0f, 0.0f}, {70.0f, 60.0f}, 44, kInk, TextAnchor::MiddleCenter,
           std::to_string(Prestige::quantCost));
  ui.Img(ui.Box(window, "OwnedQuantIcon", {150.0f, -210.0f}, {44.0f, 44.0f}), "icon_quant", kAccent);
  panel->quantTxt = ui.Label(window, "Quants", {300.0f, -210.0f}, {240.0f, 56.0f}, 36, kDim, TextAnchor::MiddleLeft);

  Engine::Text* takeLabel = nullptr;
  panel->yesBttn = ui.Button(window, "Take", {0.0f, -530.0f}, {760.0f, 130.0f}, "button_upgrade_all", kBuy, &takeLabel, 40);

  panel->rwrdBttn->onClick.AddListener(prestige, [prestige] { prestige->ShowRewardAds(); });
  panel->quantBttn->onClick.AddListener(prestige, [prestige] { prestige->RewardBonusQuant(); });
  panel->yesBttn->onClick.AddListener(prestige, [prestige] { prestige->GetBonus(); });
  // The manager holds the same two buttons as the panel, not copies. Code that replaces a button
  // has to update both owners.
  prestige->rwrdBttn = panel->rwrdBttn;
  prestige->quantBttn = panel->quantBttn;

  // The word labels are the language's: it writes them now and on every switch.
  if (lang) {
    lang->topText_NTR = title;
    lang->descriotions_NTR = description;
    lang->oneNeitrinoBust_NTR = perNeutrino;
    lang->totalBust_NTR = total;
    lang->neitrinoNow_NTR = takeLabel;
  }

  // The window starts closed, and the switchboard gets the pointer to open it. Without a
  // switchboard nothing built here can show it.
  window->SetActive(false);
  if (ocp) ocp->prestigePanel = window;
}

// In the header's top right corner, right of the energy figure: the band between the header and
// the field is taken by the settings button, the medal plate and the two shop buttons.
void BuildCounter(SceneKit& ui, GameObject* hud, Prestige* prestige, OpenClosePanels* ocp, LnObj& hub) {
  // The position is taken from the top edge, hence the negative y: the button reaches from 27 to
  // 137 units below it.
  Engine::Button* button =
      ui.Button(hud, "NeitrinoButton", {405.0f, -82.0f}, {200.0f, 110.0f}, "button_neutrino", kButtonBg, SceneKit::kTop);
  GameObject* o = button->gameObject();
  auto* counter = o->AddComponent<NeitrinoBttn>();
  Engine::Text* caption = ui.Label(o, "Caption", {0.0f, 30.0f}, {190.0f, 36.0f}, 24, kDim);
  ui.Img(ui.Box(o, "Icon", {-70.0f, -16.0f}, {40.0f, 40.0f}), "icon_neutrino_particle", kNeutrino);
  counter->neitrinoQuaTxt = ui.Label(o, "Count", {18.0f, -16.0f}, {150.0f, 56.0f}, 34, kInk);
  counter->particleS = ui.Burst(o, 24);
  // The marker sits on the button's upper right corner and sticks out a little: it reaches x 103
  // and y 59, while the button ends at 100 and 55. It starts hidden, and the manager gets the
  // pointer to it below.
  GameObject* beacon = ui.Box(o, "Beacon", {88.0f, 44.0f}, {30.0f, 30.0f});
  ui.Img(beacon, "beacon_dot", kBeacon);
  beacon->SetActive(false);
  if (ocp) button->onClick.AddListener(ocp, [ocp] { ocp->OpenPrestigePanel(); });

  prestige->neitrinoBttn = counter;
  prestige->beacon_prestige_GO = beacon;
  if (hub.language) hub.language->buttonTitle_NTR = caption;
  // The hub's neutrino writer keeps the same figure up to date.
  if (hub.infoTxt && !hub.infoTxt->neitrinoMain_Txt) hub.infoTxt->neitrinoMain_Txt = counter->neitrinoQuaTxt;
}

}  // namespace

void BuildPrestige(Engine::Scene& scene, LnObj& hub, GameObject* hudCanvas, GameObject* panelLayer) {
  SceneKit ui{scene};
  OpenClosePanels* ocp = hub.openClosePanels;
  Prestige* prestige = ui.Manager<Prestige>(scene.Find("Managers"), "Prestige");
  hub.prestige = prestige;
  // This copies the pointer as it stands now, so the upgrade manager must already have its atom
  // image when this runs.
  if (hub.upgradeMoney) prestige->atomCreateNowIMG = hub.upgradeMoney->atomCreateNowIMG;

  if (panelLayer) BuildPanel(ui, panelLayer, prestige, ocp, hub.language);
  if (hudCanvas) BuildCounter(ui, hudCanvas, prestige, ocp, hub);
}
