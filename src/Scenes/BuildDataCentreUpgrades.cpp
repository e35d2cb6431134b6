/*
 * Builds three panels of the data centre on one panel layer: the techno point shop, the notice of
 * received techno points and the restart window. Each builder creates a window, adds the component
 * that runs it, stores the labels and buttons in that component's fields, and hands the panel
 * object to OpenClosePanels. Buttons call either the panel's own component or the switchboard.
 * Apart from the gold button's bound caption, no label gets its text here. The hub's pointers are
 * read during the build, so they have to be set before BuildDataCentreUpgrades is called.
 */
#include <array>
#include <string>

#include "ComputerLocation/ComputerLineProgress.h"
#include "ComputerLocation/Little/FinishCompLinePanel.h"
#include "ComputerLocation/Little/GetTechNopointPanel.h"
#include "ComputerLocation/Ups/BlockTechnoUp.h"
#include "ComputerLocation/Ups/CloseObjAnim.h"
#include "ComputerLocation/Ups/UpTechnoPanel.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/VerticalLayoutGroup.h"
#include "Language/TextBinding.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Scenes/BuildDataCentre.h"
#include "Scenes/SceneKit.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;
using Engine::Vector2;
using namespace Palette;

const Color kRow{0.15f, 0.18f, 0.32f, 1.0f};
const Color kTechno{0.45f, 0.95f, 0.75f, 1.0f};
const Color kGold{1.0f, 0.80f, 0.30f, 1.0f};
// The same colour as kTechno at 35 percent alpha, so the row stays readable under the purchase
// effect.
const Color kGlow{0.45f, 0.95f, 0.75f, 0.35f};
const Color kGoldButton{0.55f, 0.42f, 0.12f, 1.0f};

// The horizontal offsets in Row are fixed numbers chosen for this width, measured from the row's
// centre, so the row runs from -470 to 470. A new width needs new offsets as well.
constexpr float kRowWidth = 940.0f;
constexpr float kRowHeight = 220.0f;

// The picture of each row, in row order.
constexpr std::array<const char*, UpTechnoPanel::rowCount> kRowIcons{
    "icon_energy",     "icon_knowledge_star", "icon_neutrino_particle", "icon_atom_merge",      "icon_antimatter",
    "collider_trap",   "collider_charge",     "icon_module_speed",      "icon_drawing_discount"};

// Takes the window's size, not a position. For the 1000 by 1760 shop the centre lands at (430,
// 810), which leaves 20 units between the 100 unit button and the window's top and right edges.
// The caller adds the listener, as each panel closes differently.
Engine::Button* CloseButton(SceneKit& ui, GameObject* window, Vector2 size) {
  return ui.Button(window, "Close", {size.x / 2 - 70.0f, size.y / 2 - 70.0f}, {100.0f, 100.0f}, "icon_close");
}

// A column that scrolls; rows that are hidden leave no gap.
GameObject* ScrollList(SceneKit& ui, GameObject* parent, Vector2 pos, Vector2 size) {
  GameObject* view = ui.Box(parent, "Rows", pos, size);
  return ui.ScrollColumn(view, 14.0f);
}

// One row: picture, name and description, then the levels over the cap, the effect now and
// that of the next level; the buy button with its price in techno points on the right.
BlockTechnoUp* Row(SceneKit& ui, GameObject* content, const std::string& name, const char* icon) {
  GameObject* o = ui.scene.CreateObject(name, content);
  o->rect.sizeDelta = {kRowWidth, kRowHeight};
  // The height is given twice: as the rect's own size and as the preferred height that a layout
  // group reads. Keep both on kRowHeight.
  o->AddComponent<Engine::LayoutElement>()->preferredHeight = kRowHeight;
  ui.Img(o, "panel_row_bg", kRow);
  auto* row = o->AddComponent<BlockTechnoUp>();
  row->thisGo = o;

  ui.Img(ui.Box(o, "Icon", {-400.0f, 20.0f}, {100.0f, 100.0f}), icon, kAccent);
  // Name and description run from x -340 to 220, and the buy button starts at 230, so a wider text
  // box would slide under the button.
  row->upgradeName_TrTxt = ui.Label(o, "Name", {-60.0f, 68.0f}, {560.0f, 56.0f}, 34, kInk, TextAnchor::MiddleLeft);
  row->descpipt_TrTxt = ui.Label(o, "Description", {-60.0f, 12.0f}, {560.0f, 52.0f}, 24, kDim, TextAnchor::MiddleLeft);
  // The lower line reads from left to right without overlap: level -455 to -305, value -295 to
  // -65, arrow -60 to -20, next value -10 to 210.
  row->lvl_lvlMax_ValTxt =
      ui.Label(o, "Level", {-380.0f, -62.0f}, {150.0f, 50.0f}, 28, kDim, TextAnchor::MiddleCenter);
  row->valueNow_ValTxt = ui.Label(o, "Value", {-180.0f, -62.0f}, {230.0f, 56.0f}, 34, kAccent, TextAnchor::MiddleLeft);
  ui.Img(ui.Box(o, "Arrow", {-40.0f, -62.0f}, {40.0f, 40.0f}), "icon_arrow_right", kDim);
  row->incForLvl_ValTxt = ui.Label(o, "Next", {100.0f, -62.0f}, {220.0f, 56.0f}, 32, kTechno, TextAnchor::MiddleLeft);

  row->upgrBttn = ui.Button(o, "Buy", {340.0f, 0.0f}, {220.0f, 170.0f}, "button_buy", kBuy);
  GameObject* buy = row->upgrBttn->gameObject();
  // Icon and price are children of the button, so they move and hide together with it.
  ui.Img(ui.Box(buy, "Icon", {-50.0f, 0.0f}, {64.0f, 64.0f}), "icon_techno_card", kTechno);
  row->cost_ValTxt = ui.Label(buy, "Cost", {30.0f, 0.0f}, {110.0f, 80.0f}, 46);

  // The purchase effect over the whole row; it hides itself.
  GameObject* glow = ui.Stretch(o, "Bought");
  ui.Img(glow, "panel_row_bg", kGlow);
  glow->AddComponent<CloseObjAnim>()->thisGo = glow;
  // Hidden only after its component is wired. The row keeps the object in animationGo so that a
  // purchase can show it again.
  glow->SetActive(false);
  row->animationGo = glow;
  return row;
}

// Fills the shop window and publishes it in two places: the switchboard gets the panel object, the
// computer line the UpTechnoPanel component.
void BuildShop(SceneKit& ui, LnObj& hub, GameObject* layer, OpenClosePanels* ocp) {
  const Vector2 size{1000.0f, 1760.0f};
  // Overlay returns the panel and writes the window inside it to w. The component goes on the
  // panel, the visible content into the window.
  GameObject* w = nullptr;
  GameObject* panel = ui.Overlay(layer, "TechnoUpgradePanel", size, &w);
  ocp->technoPointUpgradePanel = panel;
  auto* shop = panel->AddComponent<UpTechnoPanel>();
  // The computer line is optional. If the hub has none at this moment, the shop is still built and
  // the link is simply not made.
  if (hub.computerLinePr) hub.computerLinePr->upPrgsInfoPanel = shop;

  shop->topText_TrTxt = ui.Label(w, "Title", {0.0f, size.y / 2 - 80.0f}, {700.0f, 90.0f}, 50, kAccent);
  CloseButton(ui, w, size)->onClick.AddListener(ocp, [ocp] { ocp->CloseTechnoPointUpgradePanel(); });

  ui.Img(ui.Box(w, "TechnoIcon", {-380.0f, 690.0f}, {90.0f, 90.0f}), "icon_techno_card", kTechno);
  shop->tp_ValTxt = ui.Label(w, "TechnoPoints", {-190.0f, 690.0f}, {260.0f, 90.0f}, 52, kInk, TextAnchor::MiddleLeft);

  // The way to the gold transistors, once a cycle has been completed.
  Engine::Button* gold = ui.Button(w, "GoldTransistors", {230.0f, 690.0f}, {420.0f, 110.0f}, "button_panel",
                                   kGoldButton);
  ui.Img(ui.Box(gold->gameObject(), "Icon", {-160.0f, 0.0f}, {70.0f, 70.0f}), "icon_transistor_gold", kGold);
  TextBinding::On(ui.Label(gold->gameObject(), "Label", {40.0f, 0.0f}, {310.0f, 90.0f}, 32),
                  &TranslateData::goldTransistorBttnText);
  gold->onClick.AddListener(ocp, [ocp] { ocp->OpenGoldTranzsistorsPanel(); });
  // Despite the field's name this is the button that leads to the gold transistors, not the panel
  // it opens. With this object the shop can show or hide the way there.
  shop->goldTtrazistorPanel = gold->gameObject();

  // The view is 10 units wider than a row on each side. Nine rows of 220 units need 1980 even
  // without gaps, more than the 1470 visible, hence the scrolling.
  GameObject* content = ScrollList(ui, w, {0.0f, -95.0f}, {kRowWidth + 20.0f, 1470.0f});
  static constexpr std::array<const char*, UpTechnoPanel::rowCount> names{
      "Energy", "Knowledge", "Neutrinos", "AutoMerge", "Antimatter", "TrapVolume", "ParticleCharge",
      "GenerationSpeed", "DrawingCost"};
  // Addresses of the shop's row fields, so the loop can fill them by index. Entry i must mean the
  // same upgrade in names, fields, buys and kRowIcons: index 5 is "TrapVolume", trapVolume,
  // Up_TrapVolumeCollider and "collider_trap". An array with too few entries still compiles and is
  // padded with null pointers, so a larger rowCount needs a new entry in all four.
  std::array<BlockTechnoUp**, UpTechnoPanel::rowCount> fields{
      &shop->energy,     &shop->knowledge,      &shop->neitrino,            &shop->autoMerge,  &shop->antimater,
      &shop->trapVolume, &shop->chargeParticle, &shop->cardGenerationSpeed, &shop->drawingCost};
  using Buy = void (UpTechnoPanel::*)();
  static constexpr std::array<Buy, UpTechnoPanel::rowCount> buys{
      &UpTechnoPanel::UP_EnergyBonus,        &UpTechnoPanel::UP_KnowBonus,
      &UpTechnoPanel::UP_NeitrinoBonus,      &UpTechnoPanel::Up_AutoMerge,
      &UpTechnoPanel::Up_AntimaterForMerge,  &UpTechnoPanel::Up_TrapVolumeCollider,
      &UpTechnoPanel::Up_ChargeParticlesCollider, &UpTechnoPanel::Up_GenerationSpeed,
      &UpTechnoPanel::Up_DrawingCost};
  for (size_t i = 0; i < fields.size(); ++i) {
    BlockTechnoUp* row = Row(ui, content, names[i], kRowIcons[i]);
    *fields[i] = row;
    // Copied into the listener by value, so each button keeps its own method after the loop has
    // moved on.
    const Buy buy = buys[i];
    row->upgrBttn->onClick.AddListener(shop, [shop, buy] { (shop->*buy)(); });
  }
}

void BuildTechnoPointPanel(SceneKit& ui, GameObject* layer, OpenClosePanels* ocp) {
  const Vector2 size{860.0f, 1040.0f};
  GameObject* w = nullptr;
  GameObject* panel = ui.Overlay(layer, "TechnoPointPanel", size, &w);
  ocp->oneTechoPointsPanel = panel;
  auto* tp = panel->AddComponent<GetTechNopointPanel>();
  tp->top_TrTxt = ui.Label(w, "Title", {0.0f, size.y / 2 - 80.0f}, {640.0f, 90.0f}, 48, kAccent);
  // The cross runs the same GetTechnoCard as the take button below, so both ways out of this panel
  // go through one method.
  CloseButton(ui, w, size)->onClick.AddListener(tp, [tp] { tp->GetTechnoCard(); });
  tp->yuoGetTechnoPoint_TrTxt = ui.Label(w, "Received", {0.0f, 290.0f}, {760.0f, 80.0f}, 38);
  ui.Img(ui.Box(w, "Card", {-90.0f, 120.0f}, {200.0f, 200.0f}), "icon_techno_card", kTechno);
  tp->technoPointQuanityTxt = ui.Label(w, "Amount", {120.0f, 120.0f}, {200.0f, 150.0f}, 96, kTechno,
                                       TextAnchor::MiddleLeft);
  tp->upgrades_TrTxt = ui.Label(w, "UpgradeCaption", {0.0f, -50.0f}, {700.0f, 60.0f}, 34, kDim);
  tp->technoPointDescript_TrTxt = ui.Label(w, "Description", {0.0f, -150.0f}, {760.0f, 120.0f}, 30);
  Engine::Button* take = ui.Button(w, "Take", {0.0f, -380.0f}, {360.0f, 130.0f}, "button_buy", kBuy);
  ui.Img(ui.Box(take->gameObject(), "Icon", {0.0f, 0.0f}, {80.0f, 80.0f}), "icon_check", kInk);
  take->onClick.AddListener(tp, [tp] { tp->GetTechnoCard(); });
}

void BuildRestartPanel(SceneKit& ui, GameObject* layer, OpenClosePanels* ocp) {
  const Vector2 size{900.0f, 1100.0f};
  GameObject* w = nullptr;
  GameObject* panel = ui.Overlay(layer, "FinishCompLinePanel", size, &w);
  ocp->finishedCompPanel = panel;
  auto* fin = panel->AddComponent<FinishCompLinePanel>();
  fin->top_TrTxt = ui.Label(w, "Title", {0.0f, size.y / 2 - 80.0f}, {680.0f, 90.0f}, 48, kAccent);
  // The button is kept in the component as well, while its click goes to the switchboard, which
  // closes the panel.
  fin->closeBttn = CloseButton(ui, w, size);
  fin->closeBttn->onClick.AddListener(ocp, [ocp] { ocp->CloseFinishedCompLinePanel(); });
  fin->finishDescpriptCompLine_TrTxt = ui.Label(w, "Description", {0.0f, 290.0f}, {800.0f, 180.0f}, 34);

  // What the cycle's last technology still gives: its techno points and the gold tickets.
  GameObject* rewards = ui.Box(w, "Rewards", {0.0f, 40.0f}, {800.0f, 260.0f});
  ui.Img(rewards, "panel_row_bg", kRow);
  ui.Img(ui.Box(rewards, "TechnoIcon", {-290.0f, 0.0f}, {130.0f, 130.0f}), "icon_techno_card", kTechno);
  fin->technoPointQuanityTxt =
      ui.Label(rewards, "TechnoPoints", {-130.0f, 0.0f}, {170.0f, 110.0f}, 64, kTechno, TextAnchor::MiddleLeft);
  ui.Img(ui.Box(rewards, "GoldIcon", {90.0f, 0.0f}, {130.0f, 130.0f}), "icon_transistor_gold", kGold);
  fin->goldtranzistor_TxtVal =
      ui.Label(rewards, "GoldTickets", {250.0f, 0.0f}, {170.0f, 110.0f}, 64, kGold, TextAnchor::MiddleLeft);
  // Both icons and both amounts are children of this box, so switching the one object shows or
  // hides all the rewards.
  fin->replayGo = rewards;

  Engine::Text* caption = nullptr;
  fin->startOverBttn = ui.Button(w, "StartOver", {0.0f, -330.0f}, {640.0f, 150.0f}, "button_buy", kBuy, &caption, 38);
  // Button hands back its caption through the pointer. The text box is set to leave 20 units at
  // the sides and 10 above and below within the 640 by 150 button.
  caption->gameObject()->rect.sizeDelta = {600.0f, 130.0f};
  fin->startOver_TrTxt = caption;
  fin->startOverBttn->onClick.AddListener(fin, [fin] { fin->RestartLocation(); });
}

}  // namespace

void BuildDataCentreUpgrades(SceneKit& ui, LnObj& hub, GameObject*, GameObject* layer) {
  OpenClosePanels* ocp = hub.openClosePanels;
  // Checked before anything is created, so a failed call leaves no half-built panels behind. The
  // builders below use both pointers without testing them again.
  if (!ocp || !layer) {
    Engine::Debug::LogError("BuildDataCentreUpgrades: the switchboard and the panel layer must exist");
    return;
  }
  BuildShop(ui, hub, layer, ocp);
  BuildTechnoPointPanel(ui, layer, ocp);
  BuildRestartPanel(ui, layer, ocp);
}
