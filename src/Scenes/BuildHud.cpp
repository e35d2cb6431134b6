/*
 * Creates objects on the HUD canvas and the panel layer through one SceneKit, adds components to
 * them and stores the new labels, buttons and objects in those components' fields. Clicks go
 * through listeners that capture component pointers, so the builders lay out and connect while the
 * components do the work. The hub is both source and target: switchboard, shop, merger and creator
 * are read from it during the build, and a null one leaves its link out, so whatever is to be
 * linked has to exist first. The loader is the exception, as it is looked up at the click.
 */
#include "Scenes/BuildHud.h"

#include "Atoms/AtomCreater.h"
#include "Atoms/Corefuser.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Language/TextBinding.h"
#include "Main_Singlton/Little/AntimaterInfoPanel.h"
#include "Main_Singlton/Little/AntimaterInfoPanelTR.h"
#include "Main_Singlton/Little/MainValuesPanel.h"
#include "Main_Singlton/Little/QuantsRestVisual.h"
#include "Main_Singlton/Little/ResetGameInfoPanel.h"
#include "Main_Singlton/Little/Sorts.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/Loader.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Scenes/SceneKit.h"
#include "Shop/GiftShops.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;
using Engine::Vector2;
using namespace Palette;

constexpr Color kAntimatter{0.85f, 0.55f, 1.0f, 1.0f};
constexpr Color kQuant{1.0f, 0.82f, 0.35f, 1.0f};
constexpr Color kDanger{0.75f, 0.22f, 0.22f, 1.0f};
// The shop's quanta section.
constexpr int kQuantaSection = 1;

// One row of the breakdown: the label on the left, the value on the right.
Engine::Text* Row(SceneKit& ui, GameObject* parent, const char* name, float y, Engine::Text** label) {
  GameObject* row = ui.Box(parent, name, {0.0f, y}, {900.0f, 56.0f});
  *label = ui.Label(row, "Label", {-180.0f, 0.0f}, {520.0f, 56.0f}, 32, kDim, TextAnchor::MiddleLeft);
  return ui.Label(row, "Value", {270.0f, 0.0f}, {340.0f, 56.0f}, 32, kInk, TextAnchor::MiddleRight);
}

void BuildBreakdown(SceneKit& ui, LnObj& hub, GameObject* hudCanvas) {
  GameObject* box = ui.Box(hudCanvas, "AntimatterBreakdown", {0.0f, -720.0f}, {980.0f, 880.0f}, SceneKit::kTop);
  // On the breakdown itself: showing it enables the component, which writes the values.
  AntimaterInfoPanel* info = hub.antimaterInfoPanel = box->AddComponent<AntimaterInfoPanel>();

  // The toggle sits on the header's antimatter line, beside the rate.
  if (GameObject* header = hudCanvas->Find("Header")) {
    // Without a Header on the canvas the breakdown is still built, but no toggle is made for it.
    // The toggle and the cross further down both call OpenCloseObj.
    Engine::Button* toggle =
        ui.Button(header, "AntimatterInfoButton", {490.0f, -95.0f}, {50.0f, 50.0f}, "icon_info", kAntimatter);
    toggle->onClick.AddListener(info, [info] { info->OpenCloseObj(); });
  }

  ui.Img(box, "panel_window", kWindow, true);
  // Captions and values live in two components: Row returns the value label, which goes to info,
  // and hands the caption out through its last parameter, which goes to tr. Both fields in one
  // call must mean the same source.
  AntimaterInfoPanelTR* tr = box->AddComponent<AntimaterInfoPanelTR>();
  info->thisGo = box;
  info->translateBlock = tr;
  Engine::Button* close = ui.Button(box, "Close", {430.0f, 390.0f}, {80.0f, 80.0f}, "icon_close");
  close->onClick.AddListener(info, [info] { info->OpenCloseObj(); });
  tr->topTxt = ui.Label(box, "Title", {0.0f, 390.0f}, {760.0f, 70.0f}, 42, kAntimatter);

  // The rows step down by 60 and are 56 high, which leaves 4 units between neighbours: 310, 250
  // and so on to -50. A further row needs the same step and room above the merge data.
  info->base_Val_Txt = Row(ui, box, "Base", 310.0f, &tr->baseTxt);
  info->achivment_Val_Txt = Row(ui, box, "Achievements", 250.0f, &tr->achivmentTxt);
  info->reserch_Val_Txt = Row(ui, box, "Research", 190.0f, &tr->reserchTxt);
  info->reactor_Val_Txt = Row(ui, box, "Reactor", 130.0f, &tr->reactorTxt);
  info->modules_Val_Txt = Row(ui, box, "Modules", 70.0f, &tr->modulesTxt);
  info->collider_Val_Txt = Row(ui, box, "Collider", 10.0f, &tr->colliderTxt);
  info->online_Val_Txt = Row(ui, box, "Online", -50.0f, &tr->onlineTxt);

  // The per-merge rows are the merge data the switch shows or hides.
  GameObject* merge = ui.Box(box, "MergeData", {0.0f, -220.0f}, {940.0f, 260.0f});
  // The heading and the three rows are children of this object, so a single SetActive shows or
  // hides them together.
  info->displayDataGO = merge;
  tr->antimaterforMergeTxt = ui.Label(merge, "Title", {0.0f, 100.0f}, {900.0f, 56.0f}, 34, kAntimatter);
  info->complineMer_Val_Txt = Row(ui, merge, "Techno", 40.0f, &tr->complineMerTxt);
  info->modulesMer_Val_Txt = Row(ui, merge, "Modules", -20.0f, &tr->modulesMerTxt);
  info->onlineMer_Val_Txt = Row(ui, merge, "Online", -80.0f, &tr->onlineMerTxt);

  Engine::Button* sw = ui.Button(box, "DisplaySwitch", {-400.0f, -390.0f}, {70.0f, 70.0f}, "toggle_box", kDim);
  info->glowGO = ui.Box(sw->gameObject(), "Glow", {0.0f, 0.0f}, {60.0f, 60.0f});
  ui.Img(info->glowGO, "icon_check", kAccent);
  sw->onClick.AddListener(info, [info] { info->DisplayMergeData(); });
  // A child of the box and not of the merge data, so the switch keeps its caption while the rows
  // are hidden.
  tr->inputValueTxt =
      ui.Label(box, "DisplayLabel", {70.0f, -390.0f}, {800.0f, 70.0f}, 32, kDim, TextAnchor::MiddleLeft);
  // The switch starts off until the stored choice says otherwise.
  merge->SetActive(false);
  // The check mark and the rows have to start in the same state, or the switch would show the
  // opposite of what is visible.
  info->glowGO->SetActive(false);
  box->SetActive(false);
}

void BuildQuants(SceneKit& ui, LnObj& hub, GameObject* hudCanvas) {
  // Above the two-line ticker along the bottom edge.
  GameObject* o = ui.Box(hudCanvas, "QuantsBalance", {-275.0f, 100.0f}, {270.0f, 80.0f}, SceneKit::kBottom);
  Engine::Button* button = ui.AddButton(o, ui.Img(o, "panel_row_bg", Color{0.10f, 0.12f, 0.22f, 0.9f}, true));
  ui.Img(ui.Box(o, "Icon", {-100.0f, 0.0f}, {56.0f, 56.0f}), "icon_quant", kQuant);
  QuantsRestVisual* rest = o->AddComponent<QuantsRestVisual>();
  rest->quantsRest = ui.Label(o, "Quants", {5.0f, 0.0f}, {150.0f, 70.0f}, 36, kInk, TextAnchor::MiddleLeft);
  ui.Img(ui.Box(o, "Plus", {105.0f, 0.0f}, {46.0f, 46.0f}), "icon_plus", kAccent);
  MainValuesPanel* values = o->AddComponent<MainValuesPanel>();
  button->onClick.AddListener(values, [values] { values->GoToShop(kQuantaSection); });
  // A marker of the shop's free gifts.
  GameObject* beacon = ui.Box(o, "Beacon", {120.0f, 30.0f}, {30.0f, 30.0f});
  ui.Img(beacon, "beacon_dot", Color{1.0f, 0.35f, 0.35f, 1.0f});
  beacon->SetActive(false);
  // The beacon starts hidden and joins the shop's list of markers; without a gift shop nothing
  // here turns it on.
  if (hub.giftShop) hub.giftShop->beaconMain.push_back(beacon);
}

void BuildSort(SceneKit& ui, LnObj& hub, GameObject* hudCanvas) {
  GameObject* o = ui.Box(hudCanvas, "SortButton", {475.0f, 200.0f}, {100.0f, 100.0f}, SceneKit::kBottom);
  Engine::Button* button = ui.AddButton(o, ui.Img(o, "button_round", Color{0.25f, 0.30f, 0.55f, 1.0f}, true));
  ui.Img(ui.Box(o, "Icon", {0.0f, 0.0f}, {64.0f, 64.0f}), "icon_sort", kInk);
  Sorts* sorts = o->AddComponent<Sorts>();
  sorts->linkObject = &hub;
  // The links go both ways: the sorter gets the merger, and the merger and the creator get the
  // sorter. The pointers are copied now, so a merger put into the hub later would not be linked.
  sorts->corefuser = hub.corefuser;
  if (hub.corefuser) hub.corefuser->sorts = sorts;
  if (hub.atomCreater) hub.atomCreater->sort = sorts;
  button->onClick.AddListener(sorts, [sorts] { sorts->SortAtoms(); });
}

void BuildResetPanel(SceneKit& ui, LnObj& hub, GameObject* panelLayer) {
  GameObject* panel = ui.Box(panelLayer, "ResetGamePanel", {0.0f, 0.0f}, {900.0f, 900.0f});
  ui.Img(panel, "panel_window", kWindow, true);
  ResetGameInfoPanel* reset = panel->AddComponent<ResetGameInfoPanel>();
  // Read once and captured by value below. When it is null the panel is still built, but it is not
  // registered and its buttons skip the switchboard's part.
  OpenClosePanels* ocp = hub.openClosePanels;
  if (ocp) ocp->reset_Game_WarningPanel = panel;

  TextBinding::On(ui.Label(panel, "Title", {0.0f, 370.0f}, {700.0f, 80.0f}, 46, kInk), &TranslateData::resetGameText_MN);
  Engine::Button* close = ui.Button(panel, "Close", {380.0f, 370.0f}, {90.0f, 90.0f}, "icon_close");
  close->onClick.AddListener(reset, [reset, ocp] {
    reset->CloseBttn();
    if (ocp) ocp->CloseWarningResetPanel();
  });
  ui.Img(ui.Box(panel, "WarningIcon", {0.0f, 230.0f}, {140.0f, 140.0f}), "icon_warning", kDanger);

  // While the countdown runs the panel says why the button waits; then the warning itself. The
  // sentence is the timer's child, so the two leave together when the warning comes.
  reset->timerText = ui.Label(panel, "Timer", {0.0f, -40.0f}, {300.0f, 80.0f}, 56, kAccent);
  TextBinding::On(ui.Label(reset->timerText->gameObject(), "Label", {0.0f, 110.0f}, {800.0f, 100.0f}, 32, kDim),
                  &TranslateData::resetGameCooldownText_MN);
  GameObject* descript = ui.Box(panel, "Description", {0.0f, 20.0f}, {800.0f, 260.0f});
  TextBinding::On(ui.Label(descript, "Text", {0.0f, 0.0f}, {800.0f, 260.0f}, 32, kInk), &TranslateData::resetGameDescript_MN);
  reset->descriptTextText = descript;
  descript->SetActive(false);

  Engine::Text* label = nullptr;
  reset->resetBttn =
      ui.Button(panel, "ResetButton", {0.0f, -330.0f}, {560.0f, 140.0f}, "button_buy", kDanger, &label, 40);
  TextBinding::On(label, &TranslateData::resetGameText_MN);
  // Both ways out of the panel close it in the same order, component first and switchboard second;
  // this one then restarts the game. The loader is built after the HUD, so it is looked up at the
  // click, and with none present the button just closes the panel.
  reset->resetBttn->onClick.AddListener(reset, [reset, ocp] {
    reset->CloseBttn();
    if (ocp) ocp->CloseWarningResetPanel();
    if (Loader::loader) Loader::loader->RestartGame();
  });
  panel->SetActive(false);
}

}  // namespace

void BuildHud(Engine::Scene& scene, LnObj& hub, GameObject* hudCanvas, GameObject* panelLayer) {
  SceneKit ui{scene};
  // The two parents are checked separately, so a scene without a HUD canvas can still get its
  // reset panel.
  if (hudCanvas) {
    BuildBreakdown(ui, hub, hudCanvas);
    BuildQuants(ui, hub, hudCanvas);
    BuildSort(ui, hub, hudCanvas);
  }
  if (panelLayer) BuildResetPanel(ui, hub, panelLayer);
}
