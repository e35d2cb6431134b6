// The online bonus shop: the points, the event countdown with its two captions and nine rows of
// three level blocks (value, duration, price, buy button, and the running-timer block over the
// running level) in a scroll column; the list of running bonuses with its rows and bars; the
// bonus icon on the HUD and the location bar's shop button.
#include "Scenes/BuildOnlineBonusShop.h"

#include <array>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Debug.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/LocationButton.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "OnlineControl/BonusForOnlinePoints.h"
#include "OnlineControl/BonusForOnlinePoints/LineOfBonusLists.h"
#include "OnlineControl/BonusForOnlinePoints/OnlineBonusListPanel.h"
#include "OnlineControl/LineBonusOnline.h"
#include "OnlineControl/OnlineUpgradeEffect.h"
#include "OnlineControl/OnlineUpgradeSystemPanel.h"
#include "Scenes/SceneKit.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;
using Engine::Vector2;
using namespace Palette;
using ShopCaptions = OnlineUpgradeSystemPanel_Translate;
using ListCaptions = OnlineBonusListPanel_Translate;

const Color kRow{0.14f, 0.17f, 0.31f, 1.0f};
const Color kBlock{0.19f, 0.23f, 0.40f, 1.0f};
const Color kRunning{0.18f, 0.36f, 0.30f, 1.0f};
const Color kPoints{1.0f, 0.82f, 0.35f, 1.0f};

constexpr Vector2 kShopWindow{1000.0f, 1800.0f};
constexpr float kShopRowW = 960.0f;
constexpr float kShopRowH = 300.0f;
constexpr Vector2 kBlockSize{300.0f, 236.0f};
constexpr Vector2 kListWindow{900.0f, 1350.0f};
constexpr float kListRowW = 860.0f;
constexpr float kListRowH = 124.0f;

// What differs between the nine lines, in line order.
struct LineSpec {
  const char* name;
  const char* icon;
  // Pointers to members name a caption field without an object, so one table serves both panels:
  // the shop applies shopCaption to its own trTexts and the list applies listCaption to its own.
  Engine::Text* ShopCaptions::*shopCaption;
  Engine::Text* ListCaptions::*listCaption;
};
// The index here is the line number: BuildShop stores it in numLine, and both panels push their
// rows in this order. Reordering the entries therefore moves icons and captions onto other lines.
const std::array<LineSpec, 9> kLines{{
    {"Antimatter", "icon_antimatter", &ShopCaptions::antimater_OnlineBonus, &ListCaptions::antimater_OnlineBonus},
    {"AntimatterForMerge", "icon_atom_merge", &ShopCaptions::antimater_forMerge__OnlineBonus,
     &ListCaptions::antimater_forMerge__OnlineBonus},
    {"Neutrino", "icon_neutrino", &ShopCaptions::neitrino_OnlineBonus, &ListCaptions::neitrino_OnlineBonus},
    {"Energy", "icon_energy", &ShopCaptions::energy__OnlineBonus, &ListCaptions::energy__OnlineBonus},
    {"ModulesSpeed", "icon_module_speed", &ShopCaptions::modulesSpeed__OnlineBonus,
     &ListCaptions::modulesSpeed__OnlineBonus},
    {"Knowledge", "lamp_knowledge", &ShopCaptions::knowledge_OnlineBonus, &ListCaptions::knowledge_OnlineBonus},
    {"FCoins", "icon_flops", &ShopCaptions::fcoins_OnlineBonus, &ListCaptions::fcoins_OnlineBonus},
    {"Transistors", "icon_transistor", &ShopCaptions::transistors_OnlineBonus, &ListCaptions::transistors_OnlineBonus},
    {"HandChance", "icon_hand_choice", &ShopCaptions::hadleDistrid_OnlineBonus,
     &ListCaptions::hadleDistrid_OnlineBonus},
}};
// Both loops run to allBonusQua and index this table, so a differing size would read past its end
// or drop lines. Only the declared size is checked: with fewer than nine entries it would still
// compile, leaving null names and member pointers in the rest.
static_assert(kLines.size() == BonusForOnlinePoints::allBonusQua);

// A vertical scroll column filling a box of the window.
GameObject* Column(SceneKit& ui, GameObject* window, float top, float bottom, float width, float spacing) {
  // top and bottom are heights in the window, while the box wants a centre and a size. For the
  // shop, 615 and -870 give a centre of -127.5 and a height of 1485.
  GameObject* view = ui.Box(window, "Rows", {0.0f, (top + bottom) / 2.0f}, {width, top - bottom});
  return ui.ScrollColumn(view, spacing);
}

GameObject* ColumnRow(SceneKit& ui, GameObject* content, const std::string& name, Vector2 size) {
  GameObject* o = ui.scene.CreateObject(name, content);
  o->rect.sizeDelta = size;
  // The height is given twice, as the object's own size and as the preferred height that a layout
  // goes by. The nine shop rows need 9 x 300 + 8 x 12 = 2796, more than the 1485 in view, hence
  // the scrolling.
  o->AddComponent<Engine::LayoutElement>()->preferredHeight = size.y;
  return o;
}

// One level block: the factor, the duration and the buy button with the price; the running-timer
// block covers the factor and the duration while this level runs, and the button stays free to
// extend it. A purchase sends a wave over the block.
void Block(SceneKit& ui, GameObject* rowObj, LineBonusOnline* row, int level, BonusForOnlinePoints* shop) {
  // A reference into the row component, so filling block fills the row's own record. level must be
  // 0 to 2: it places the block and picks the handler below, where anything but 0 or 1 ends up as
  // PressBlock_3.
  BonusOnlineOneBlock& block = *row->Block(level);
  block.num = level;
  // Levels 0, 1 and 2 land at x -318, 0 and 318; blocks 300 wide leave gaps of 18 and stay inside
  // the 960 row.
  GameObject* o = ui.Box(rowObj, "Level" + std::to_string(level), {(static_cast<float>(level) - 1.0f) * 318.0f, -28.0f},
                         kBlockSize);
  ui.Img(o, "panel_box", kBlock);
  block.value_Text = ui.Label(o, "Value", {0.0f, 72.0f}, {280.0f, 60.0f}, 42, kAccent);
  ui.Img(ui.Box(o, "TimeIcon", {-80.0f, 20.0f}, {32.0f, 32.0f}), "icon_timer", kDim);
  block.timer_Text = ui.Label(o, "Duration", {35.0f, 20.0f}, {170.0f, 40.0f}, 28, kDim, TextAnchor::MiddleLeft);

  block.by_Bttn = ui.Button(o, "Buy", {0.0f, -66.0f}, {272.0f, 88.0f}, "button_round", kBuy);
  block.by_Bttn->interactable = false;
  GameObject* buy = block.by_Bttn->gameObject();
  ui.Img(ui.Box(buy, "PointsIcon", {-55.0f, 0.0f}, {44.0f, 44.0f}), "icon_online_points", kPoints);
  block.cost_Text = ui.Label(buy, "Cost", {52.0f, 0.0f}, {130.0f, 60.0f}, 38, kInk, TextAnchor::MiddleLeft);

  // Created after the labels it has to cover. It reaches from y -26 to 118, the block's top edge,
  // so the factor and the duration are hidden while the buy button, whose top is at -22, stays
  // almost wholly clear.
  block.timerBlock_Go = ui.Box(o, "Running", {0.0f, 46.0f}, {300.0f, 144.0f});
  ui.Img(block.timerBlock_Go, "panel_box", kRunning);
  block.valueInTimerBlock_Text = ui.Label(block.timerBlock_Go, "Value", {0.0f, 30.0f}, {280.0f, 56.0f}, 38, kInk);
  ui.Img(ui.Box(block.timerBlock_Go, "TimeIcon", {-85.0f, -30.0f}, {34.0f, 34.0f}), "icon_timer", kInk);
  block.timerInTimerBlock_Text = ui.Label(block.timerBlock_Go, "Left", {37.0f, -30.0f}, {180.0f, 44.0f}, 30, kInk,
                                          TextAnchor::MiddleLeft);
  block.timerBlock_Go->SetActive(false);

  auto* effect = o->AddComponent<OnlineUpgradeEffect>();
  // The wave is 40 larger than the block each way, 340 by 276, so its glow shows past the edges.
  // It is hidden until the effect uses it.
  effect->wavePref = ui.Box(o, "Wave", {0.0f, 0.0f}, {kBlockSize.x + 40.0f, kBlockSize.y + 40.0f});
  ui.Img(effect->wavePref, "spark_glow", Color{0.55f, 1.0f, 0.75f, 0.45f});
  effect->wavePref->SetActive(false);

  // The row's handler selects the level, then the shop buys it.
  void (LineBonusOnline::*press)() = level == 0   ? &LineBonusOnline::PressBlock_1
                                     : level == 1 ? &LineBonusOnline::PressBlock_2
                                                  : &LineBonusOnline::PressBlock_3;
  // The order of the listeners matters: UpAll takes no argument, so the row has to note the level
  // before the shop acts. press is copied into the closure because the local variable is gone by
  // the time the button is pressed.
  block.by_Bttn->onClick.AddListener(row, [row, press] { (row->*press)(); });
  block.by_Bttn->onClick.AddListener(shop, [shop] { shop->UpAll(); });
  block.by_Bttn->onClick.AddListener(effect, [effect] { effect->MakeWave(); });
}

// Builds the shop screen inside an overlay and returns its panel component for the shop logic.
// Overlay hands back two objects: slot, which goes to the switchboard and carries the component,
// and w, the window that holds the controls.
OnlineUpgradeSystemPanel* BuildShop(SceneKit& ui, GameObject* layer, OpenClosePanels* ocp, BonusForOnlinePoints* shop) {
  GameObject* w = nullptr;
  GameObject* slot = ui.Overlay(layer, "OnlineUpgradePanel", kShopWindow, &w);
  auto* panel = slot->AddComponent<OnlineUpgradeSystemPanel>();
  panel->thisGo = slot;
  ShopCaptions& captions = panel->trTexts;

  const float top = kShopWindow.y / 2.0f;
  captions.top_OnlineBonus = ui.Label(w, "Title", {0.0f, top - 70.0f}, {700.0f, 80.0f}, 44, kAccent);
  ui.Button(w, "Close", {kShopWindow.x / 2.0f - 65.0f, top - 65.0f}, {90.0f, 90.0f}, "icon_close")
      ->onClick.AddListener(ocp, [ocp] { ocp->CloseOnlineUpgradePanal(); });
  // The way to the running bonuses.
  Engine::Button* list =
      ui.Button(w, "RunningList", {-kShopWindow.x / 2.0f + 65.0f, top - 65.0f}, {90.0f, 90.0f}, "button_round", kMax);
  ui.Img(ui.Box(list->gameObject(), "Icon", {0.0f, 0.0f}, {56.0f, 56.0f}), "icon_list", kInk);
  list->onClick.AddListener(ocp, [ocp] { ocp->Open_OnlineBonusList_Panel(); });

  const float pointsY = top - 160.0f;
  ui.Img(ui.Box(w, "PointsIcon", {-70.0f, pointsY}, {60.0f, 60.0f}), "icon_online_points", kPoints);
  panel->totalPoints_Txt =
      ui.Label(w, "Points", {110.0f, pointsY}, {280.0f, 64.0f}, 44, kInk, TextAnchor::MiddleLeft);

  // The countdown to the event's end while it runs, to the next one's start while it waits.
  const float headY = top - 235.0f;
  // The two captions share one place and both start hidden, so that the panel can show whichever
  // fits the event's state. They end at x 160, before the timer icon at 175 and the timer text at
  // 225.
  panel->afterTxt_GO = ui.Box(w, "UntilEnd", {-120.0f, headY}, {560.0f, 56.0f});
  captions.timeToENdEvent_OnlineBonus = ui.AddText(panel->afterTxt_GO, 28, kDim, TextAnchor::MiddleRight);
  panel->beforeTxt_GO = ui.Box(w, "UntilStart", {-120.0f, headY}, {560.0f, 56.0f});
  captions.timeToStartvent_OnlineBonus = ui.AddText(panel->beforeTxt_GO, 28, kDim, TextAnchor::MiddleRight);
  panel->afterTxt_GO->SetActive(false);
  panel->beforeTxt_GO->SetActive(false);
  ui.Img(ui.Box(w, "TimerIcon", {195.0f, headY}, {40.0f, 40.0f}), "icon_timer", kDim);
  panel->timer_Txt = ui.Label(w, "Timer", {335.0f, headY}, {220.0f, 56.0f}, 32, kInk, TextAnchor::MiddleLeft);

  GameObject* content = Column(ui, w, top - 285.0f, -top + 30.0f, kShopRowW, 12.0f);
  for (int i = 0; i < BonusForOnlinePoints::allBonusQua; ++i) {
    const LineSpec& spec = kLines[static_cast<size_t>(i)];
    GameObject* o = ColumnRow(ui, content, spec.name, {kShopRowW, kShopRowH});
    ui.Img(o, "panel_row_bg", kRow);
    auto* row = o->AddComponent<LineBonusOnline>();
    row->numLine = i;
    ui.Img(ui.Box(o, "Icon", {-435.0f, 116.0f}, {48.0f, 48.0f}), spec.icon, kAccent);
    // The .* operator binds more loosely than the dot, so this reads as
    // captions.*(spec.shopCaption): it fills the caption field that this line's table entry names.
    captions.*spec.shopCaption = ui.Label(o, "Caption", {30.0f, 116.0f}, {860.0f, 52.0f}, 30, kInk, TextAnchor::MiddleLeft);
    for (int level = 0; level < 3; ++level) Block(ui, o, row, level, shop);
    panel->allLines.push_back(row);
  }
  ocp->onlineUpgrade = slot;
  return panel;
}

// The list follows the shop's scheme, an overlay slot with rows in table order, but each line gets
// one slim row instead of three blocks. Nothing is returned: the switchboard's
// onlineBonusListPanel is how the list is reached.
void BuildList(SceneKit& ui, GameObject* layer, OpenClosePanels* ocp) {
  GameObject* w = nullptr;
  GameObject* slot = ui.Overlay(layer, "OnlineBonusListPanel", kListWindow, &w);
  auto* panel = slot->AddComponent<OnlineBonusListPanel>();
  ListCaptions& captions = panel->trTexts;

  const float top = kListWindow.y / 2.0f;
  captions.top_OnlineBonus = ui.Label(w, "Title", {0.0f, top - 70.0f}, {640.0f, 80.0f}, 44, kAccent);
  ui.Button(w, "Close", {kListWindow.x / 2.0f - 65.0f, top - 65.0f}, {90.0f, 90.0f}, "icon_close")
      ->onClick.AddListener(ocp, [ocp] { ocp->Close_OnlineBonusList_Panel(); });

  GameObject* content = Column(ui, w, top - 140.0f, -top + 30.0f, kListRowW, 10.0f);
  for (int i = 0; i < BonusForOnlinePoints::allBonusQua; ++i) {
    const LineSpec& spec = kLines[static_cast<size_t>(i)];
    GameObject* o = ColumnRow(ui, content, spec.name, {kListRowW, kListRowH});
    ui.Img(o, "panel_row_bg", kRow);
    auto* row = o->AddComponent<LineOfBonusLists>();
    row->thisObj = o;
    ui.Img(ui.Box(o, "Icon", {-385.0f, 0.0f}, {60.0f, 60.0f}), spec.icon, kAccent);
    captions.*spec.listCaption =
        ui.Label(o, "Caption", {-95.0f, 28.0f}, {480.0f, 48.0f}, 26, kInk, TextAnchor::MiddleLeft);
    row->percent_Txt = ui.Label(o, "Value", {270.0f, 28.0f}, {250.0f, 52.0f}, 36, kAccent, TextAnchor::MiddleRight);
    GameObject* bar = ui.Box(o, "Bar", {-60.0f, -30.0f}, {550.0f, 26.0f});
    ui.Img(bar, "bar_back", Color{1.0f, 1.0f, 1.0f, 0.15f});
    row->fillingImg = ui.Img(ui.Box(bar, "Fill", {0.0f, 0.0f}, {550.0f, 26.0f}), "bar_fill",
                            Color{0.45f, 1.0f, 0.7f, 1.0f});
    // Filled and Horizontal make the image draw only a share of its width, so the bar can move
    // without being resized. The faint back under it keeps the full length visible.
    row->fillingImg->type = Engine::Image::ImageType::Filled;
    row->fillingImg->fillMethod = Engine::Image::FillMethod::Horizontal;
    ui.Img(ui.Box(o, "TimeIcon", {250.0f, -30.0f}, {32.0f, 32.0f}), "icon_timer", kDim);
    row->timer_Txt = ui.Label(o, "Left", {345.0f, -30.0f}, {150.0f, 44.0f}, 28, kInk, TextAnchor::MiddleRight);
    // The row starts closed but is pushed all the same, so allLine has an entry for each line and
    // its index stays the line number.
    row->OpenCloseObject(false);
    panel->allLine.push_back(row);
  }
  ocp->onlineBonusListPanel = slot;
}

// The bonus icon: shown by the shop logic while any line runs; opens the running list.
GameObject* BuildHudIcon(SceneKit& ui, GameObject* hudCanvas, OpenClosePanels* ocp) {
  Engine::Button* b = ui.Button(hudCanvas, "OnlineBonusButton", {-478.0f, 328.0f}, {104.0f, 104.0f},
                                "hud_round_button", kMax, SceneKit::kBottom);
  GameObject* o = b->gameObject();
  ui.Img(ui.Box(o, "Icon", {0.0f, 6.0f}, {62.0f, 62.0f}), "icon_online_points", kPoints);
  ui.Img(ui.Box(o, "Timer", {32.0f, -32.0f}, {36.0f, 36.0f}), "icon_timer", kInk);
  b->onClick.AddListener(ocp, [ocp] { ocp->Open_OnlineBonusList_Panel(); });
  // Hidden until the shop logic, which gets this object as medalOnline, shows it.
  o->SetActive(false);
  return o;
}

}  // namespace

// What is required is checked before the first object is made, so a failed call only logs and
// leaves the scene as it was. The HUD icon and the location bar are optional and are skipped when
// their objects are not found by name. Call it once: a second call would build second panels and
// move the entry's caption again.
void BuildOnlineBonusShop(Engine::Scene& scene, LnObj& hub) {
  SceneKit ui{scene};
  GameObject* layer = scene.Find("InfoCanvas");
  OpenClosePanels* ocp = hub.openClosePanels;
  BonusForOnlinePoints* shop = hub.onlineBonus;
  if (!layer || !ocp || !shop) {
    Engine::Debug::LogError("BuildOnlineBonusShop: the panel layer, the switchboard and the shop logic must exist");
    return;
  }
  // The shop logic reaches the rows from the loader's start, so both are set here.
  shop->panel = BuildShop(ui, layer, ocp, shop);
  BuildList(ui, layer, ocp);
  if (GameObject* hud = scene.Find("HUD")) shop->medalOnline = BuildHudIcon(ui, hud, ocp);

  // The location bar's shop button sits at the left end of the online entry; with the shop built it
  // is offered, and the entry's caption moves right of it.
  GameObject* bar = scene.Find("LocationMenuCanvas");
  LocationButton* menu = bar ? bar->GetComponentInChildren<LocationButton>(true) : nullptr;
  if (menu && menu->prizeFor_LockIcon) {
    menu->prizeFor_LockIcon->SetActive(true);
    if (GameObject* caption = menu->onlineEntry ? menu->onlineEntry->gameObject()->Find("Label") : nullptr) {
      constexpr float kShift = 70.0f;
      // With a centred pivot, moving the centre by 35 and cutting the width by 70 keeps the right
      // edge where it was and moves the left edge 70 to the right, which makes room for the shop
      // button.
      caption->rect.anchoredPosition.x += kShift / 2.0f;
      caption->rect.sizeDelta.x -= kShift;
    }
  }
}
