// The gun event's upgrade panels on the panel layer: the gun's six upgrades, the event
// scientist's hire and upgrades, and the bullet choice. Their buttons sit in the row under the
// gun; the bullet in use and its bonus show beside the gun's charge.
#include "Scenes/BuildOnlineFirstUpgrades.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Language/Little/OnlineFirstTR.h"
#include "Language/TextBinding.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "OnlineFirstEvent/ElectronBullet/AllBulletsList.h"
#include "OnlineFirstEvent/ElectronBullet/ElectronBulletPanel.h"
#include "OnlineFirstEvent/Gun/EnergoGun.h"
#include "OnlineFirstEvent/Gun/UpgradeGun.h"
#include "OnlineFirstEvent/Gun/UpgradeGunPanel.h"
#include "OnlineFirstEvent/LegendaryScientist/OnlineFirstLegendary.h"
#include "OnlineFirstEvent/LegendaryScientist/OnlineLegendary_Panel.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"
#include "OnlineFirstEvent/OpenClose_OnlineFirst_Panel.h"
#include "OnlineFirstEvent/Visual/ChooseQuanityToBy.h"
#include "OnlineFirstEvent/Visual/UpGunBlockVis.h"
#include "Scenes/SceneKit.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;
using Engine::Vector2;
using namespace Palette;

// kMev tints everything counted in MeV: the icons, the player's score, the hire price and its
// progress bar. kRate belongs to the scientist: his portrait, his title and his button under the
// gun.
const Color kMev{0.55f, 0.85f, 1.0f, 1.0f};
const Color kRate{1.0f, 0.80f, 0.35f, 1.0f};
const Color kRow{1.0f, 1.0f, 1.0f, 0.05f};
const Color kQuantButton{0.20f, 0.45f, 0.85f, 1.0f};
const Color kAction{0.16f, 0.18f, 0.32f, 1.0f};
// Both states of the quant lock draw the same icon_lock image, so these two tints are what tells
// shut from open.
const Color kLockShut{1.0f, 0.70f, 0.30f, 1.0f};
const Color kLockOpen{0.45f, 1.0f, 0.55f, 0.75f};
const Color kTab{0.14f, 0.16f, 0.28f, 1.0f};
// The standard bullet and the alpha, beta and gamma protons.
const Color kBullet[4] = {Color{0.70f, 0.74f, 0.85f, 1.0f}, Color{1.0f, 0.85f, 0.35f, 1.0f},
                          Color{0.40f, 0.90f, 1.0f, 1.0f}, Color{1.0f, 0.45f, 0.85f, 1.0f}};

// Both panels of upgrade rows step by kRowH plus a gap of 10, that is 178 per row. A change of
// height here moves the rows of both, and the gun's six already fill most of its 1400-high window.
constexpr float kRowW = 940.0f;
constexpr float kRowH = 168.0f;

// Carries what the panel builders share. ui is a reference to a local of BuildOnlineFirstUpgrades
// and the Kit itself lives on that stack, so no button callback may capture either; the listeners
// below copy plain pointers instead. tr may be null, and then the captions fall back to bindings
// of their own.
struct Kit {
  SceneKit& ui;
  OnlineFirstTR* tr;

  // A caption the event's translator writes when it has a free label for it; otherwise a
  // binding of its own.
  Engine::Text* Caption(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size, int font,
                        const TranslateData::Text TranslateData::*entry, Color color = kDim,
                        Engine::Text* OnlineFirstTR::*field = nullptr, TextAnchor align = TextAnchor::MiddleCenter) {
    Engine::Text* label = ui.Label(parent, name, pos, size, font, color, align);
    // First come, first served: a field of the translator holds one label, so a label already
    // there is kept and a later caption for the same field takes the binding below. Without the
    // test the earlier label would drop out of the field and no longer be reached through it.
    if (tr && field && !(tr->*field)) {
      tr->*field = label;
      return label;
    }
    return TextBinding::On(label, entry);
  }

  // A quant purchase. With too few quants the purchase opens the shop, which lies below the
  // event's panels on the panel layer: the panel steps aside so the shop is seen.
  static std::function<void()> ByQuants(GameObject* overlay, std::function<int()> price, std::function<void()> buy) {
    // The price is a function, not a number, because upgrade prices change after the panel is
    // built; it is asked again at each press. The comparison is strict: at a price of 50, a player
    // with 49 quants sees the panel hidden, one with 50 keeps it open. The purchase is called in
    // either case, and also when there is no game data to compare with, so refusing it is left to
    // the purchase itself.
    return [overlay, price = std::move(price), buy = std::move(buy)] {
      const MnPr* game = LnObj::sin ? LnObj::sin->mnPr : nullptr;
      if (game && game->quant < price()) overlay->SetActive(false);
      buy();
    };
  }

  // The MeV of the player at the top of a panel.
  Engine::Text* MevLine(GameObject* window, float y) {
    ui.Img(ui.Box(window, "MevIcon", {-440.0f, y}, {52.0f, 52.0f}), "icon_energy", kMev);
    // Left without text here; the label is returned so that the caller can store it in its panel's
    // scoreMev_Txt. Its box spans x from -405 to -105, exactly up to where the unit's box begins,
    // so a longer number needs both moved.
    Engine::Text* mev = ui.Label(window, "Mev", {-255.0f, y}, {300.0f, 60.0f}, 38, kMev, TextAnchor::MiddleLeft);
    ui.Label(window, "MevUnit", {-60.0f, y}, {90.0f, 44.0f}, 26, kDim, TextAnchor::MiddleLeft, "MeV");
    return mev;
  }

  // The quant lock's switch: the shut lock while the quant buttons are locked, the open one
  // while not.
  Engine::Button* LockSwitch(GameObject* window, Vector2 pos, GameObject** shut, GameObject** open) {
    // Adds no listener: each caller attaches its own panel's LockQuantBttn to the returned button.
    // shut and open are out parameters, written straight into the panel's fields, and both must be
    // valid pointers. The two icons share one spot, so one of them has to be hidden whenever the
    // other shows; the switch starts as shut.
    Engine::Button* b = ui.Button(window, "QuantLock", pos, {150.0f, 72.0f}, "button_round", kTab);
    *shut = ui.Box(b->gameObject(), "Shut", {-32.0f, 0.0f}, {46.0f, 46.0f});
    ui.Img(*shut, "icon_lock", kLockShut);
    *open = ui.Box(b->gameObject(), "Open", {-32.0f, 0.0f}, {46.0f, 46.0f});
    ui.Img(*open, "icon_lock", kLockOpen);
    (*open)->SetActive(false);
    ui.Img(ui.Box(b->gameObject(), "Quant", {34.0f, 0.0f}, {42.0f, 42.0f}), "icon_quant", kAccent);
    return b;
  }

  // The buy-amount control: one tab per option, its glow lit on the option in force. A tab
  // passes the option before its own, so the choice lands on the tab pressed.
  ChooseQuanityToBy* Tabs(GameObject* window, Vector2 centre, const std::vector<std::string>& names, float tabW,
                          const std::function<void(int)>& choose) {
    // Each tab takes tabW plus a gap of 16, so four tabs of 200 make a row 864 wide and three of
    // 180 one of 588.
    GameObject* row = ui.Box(window, "BuyAmount", centre, {(tabW + 16.0f) * static_cast<float>(names.size()), 70.0f});
    auto* control = row->AddComponent<ChooseQuanityToBy>();
    const int n = static_cast<int>(names.size());
    for (int i = 0; i < n; ++i) {
      // Centres the tabs on the row whatever their number. With four tabs of 200 the step is 216
      // and x runs -324, -108, 108, 324; with three of 180 it is 196 and x runs -196, 0, 196.
      const float x = (static_cast<float>(i) - 0.5f * static_cast<float>(n - 1)) * (tabW + 16.0f);
      Engine::Button* tab = ui.Button(row, "Tab" + std::to_string(i), {x, 0.0f}, {tabW, 64.0f}, "button_round", kTab);
      GameObject* glow = ui.Box(tab->gameObject(), "Glow", {0.0f, 0.0f}, {tabW, 64.0f});
      ui.Img(glow, "button_round", Color{0.45f, 0.75f, 1.0f, 0.55f});
      // Option 0 is lit from the start, before any press.
      glow->SetActive(i == 0);
      // Pushed in tab order, so the index of a glow is the number of its option.
      control->glows.push_back(glow);
      ui.Label(tab->gameObject(), "Label", {0.0f, 0.0f}, {tabW - 16.0f, 52.0f}, 28, kInk, TextAnchor::MiddleCenter,
               names[static_cast<std::size_t>(i)]);
      // Wraps round: with four tabs, tab 0 passes 3, tab 1 passes 0, tab 2 passes 1 and tab 3
      // passes 2. Adding n first matters for tab 0, since -1 % n is negative in C++ and would not
      // name an option.
      const int before = (i + n - 1) % n;
      // Both values are copied into the listener. choose is a reference to the caller's temporary
      // and before is a local of the loop, and neither exists any more when the tab is pressed.
      tab->onClick.AddListener(control, [choose, before] { choose(before); });
    }
    return control;
  }

  // One upgrade row: title and description, the level, the effect now and after, the levels
  // the purchase buys, and the MeV and quant buttons with their prices. Works for the gun's
  // rows and the scientist's alike.
  template <class RowT>
  GameObject* Row(GameObject* parent, const std::string& name, float y, RowT& row,
                  const TranslateData::Text TranslateData::*title, Engine::Text* OnlineFirstTR::*titleField,
                  const TranslateData::Text TranslateData::*descript, Engine::Text* OnlineFirstTR::*descriptField,
                  const std::function<void()>& byMev, const std::function<void()>& byQuants,
                  const Engine::Component* owner) {
    // RowT needs no common base, only the label, button and lock fields assigned below under these
    // very names. The gun passes a component of its own for each row, the scientist passes parts
    // of his panel. The row object is filled in place and its address must stay valid for as long
    // as the panel uses it.
    GameObject* o = ui.Box(parent, name, {0.0f, y}, {kRowW, kRowH});
    ui.Img(o, "row_box", kRow);
    Caption(o, "Title", {-235.0f, 54.0f}, {440.0f, 40.0f}, 28, title, kInk, titleField, TextAnchor::MiddleLeft);
    Caption(o, "Descript", {-235.0f, 6.0f}, {440.0f, 50.0f}, 22, descript, kDim, descriptField, TextAnchor::MiddleLeft);
    // The labels for level, effect, count and prices are created empty. This code only hands them
    // over through the row's fields; the numbers are written elsewhere.
    row.lvl_Now_Max_Text = ui.Label(o, "Level", {100.0f, 50.0f}, {210.0f, 40.0f}, 24, kDim);
    row.value_Now_AfterUp_PlusLVLUP_Text = ui.Label(o, "Effect", {100.0f, 4.0f}, {210.0f, 44.0f}, 26, kInk);
    row.lvlToUp_Text = ui.Label(o, "Count", {100.0f, -46.0f}, {210.0f, 38.0f}, 24, kAccent);
    row.upForMev = ui.Button(o, "ByMev", {337.0f, 38.0f}, {236.0f, 70.0f}, "button_round", kBuy);
    ui.Img(ui.Box(row.upForMev->gameObject(), "Icon", {-88.0f, 0.0f}, {38.0f, 38.0f}), "icon_energy", kMev);
    row.costUP_Text = ui.Label(row.upForMev->gameObject(), "Price", {18.0f, 0.0f}, {162.0f, 54.0f}, 26, kInk);
    row.upForQuants = ui.Button(o, "ByQuants", {337.0f, -42.0f}, {236.0f, 70.0f}, "button_round", kQuantButton);
    ui.Img(ui.Box(row.upForQuants->gameObject(), "Icon", {-88.0f, 0.0f}, {36.0f, 36.0f}), "icon_quant", kAccent);
    row.costQuants_Text = ui.Label(row.upForQuants->gameObject(), "Price", {0.0f, 0.0f}, {126.0f, 54.0f}, 26, kInk);
    // A child of the quant button and visible at first, which agrees with the shut state the lock
    // switch starts in.
    row.lockStatYes = ui.Box(row.upForQuants->gameObject(), "Lock", {88.0f, 0.0f}, {38.0f, 38.0f});
    ui.Img(row.lockStatYes, "icon_lock", kLockShut);
    // The callbacks are copied, because the references point to temporaries of the call to Row.
    // The MeV purchase is passed on as it is, while the quant one usually comes wrapped by
    // ByQuants and may hide the panel before buying.
    row.upForMev->onClick.AddListener(owner, [byMev] { byMev(); });
    row.upForQuants->onClick.AddListener(owner, [byQuants] { byQuants(); });
    return o;
  }

  // A button of the row under the gun: an icon over a short caption.
  Engine::Button* Action(GameObject* actions, const std::string& name, const std::string& icon, Color tint,
                         const TranslateData::Text TranslateData::*caption, GameObject** iconBox = nullptr) {
    // Every button is made at {0, 0}, so this function does no spacing along the row.
    Engine::Button* b = ui.Button(actions, name, {0.0f, 0.0f}, {140.0f, 100.0f}, "button_round", kAction);
    GameObject* box = ui.Box(b->gameObject(), "Icon", {0.0f, 22.0f}, {44.0f, 44.0f});
    // An empty icon name leaves the box without an image. With iconBox given, the caller receives
    // the box either way.
    if (!icon.empty()) ui.Img(box, icon, tint);
    if (iconBox) *iconBox = box;
    Caption(b->gameObject(), "Caption", {0.0f, -24.0f}, {134.0f, 48.0f}, 22, caption, kInk);
    return b;
  }
};

// ---- the gun's upgrades -----------------------------------------------------------------------

GameObject* GunPanel(Kit& k, GameObject* layer, MnPr_OnlineFirst& m, OpenClosePanels* panels) {
  // Neither pointer is tested here: BuildOnlineFirstUpgrades has to check the gun and its
  // upgradeGun before the call.
  EnergoGun& gun = *m.gun;
  UpgradeGun& up = *gun.upgradeGun;
  GameObject* window = nullptr;
  GameObject* overlay = k.ui.Overlay(layer, "OnlineGunUpgrades", {1000.0f, 1400.0f}, &window);
  // Panel and data are linked both ways: the panel gets the gun to read from, and the upgrades get
  // the panel. The component sits on the window, while the overlay around it is what gets opened,
  // closed and returned.
  auto* p = window->AddComponent<UpgradeGunPanel>();
  p->gun = &gun;
  up.upPanel = p;

  k.Caption(window, "Title", {0.0f, 640.0f}, {640.0f, 70.0f}, 40, &TranslateData::topText_UPG, kInk);
  // The listener is tied to the overlay it closes. Without an OpenClosePanels the press does
  // nothing.
  k.ui.Button(window, "Close", {440.0f, 640.0f}, {90.0f, 90.0f}, "icon_close")
      ->onClick.AddListener(overlay, [overlay, panels] {
        if (panels) panels->ClosePanel(overlay);
      });
  p->scoreMev_Txt = k.MevLine(window, 555.0f);
  k.LockSwitch(window, {380.0f, 555.0f}, &p->lockCloseIcon, &p->lockOpenIcon)
      ->onClick.AddListener(p, [p] { p->LockQuantBttn(); });
  // Four options here against the scientist's three, so MAX is option 3 on this panel and option 2
  // on his. The value v is the option before the one pressed, as Tabs passes it: pressing MAX
  // calls ChooseLvlQuaTOUps(2).
  p->chooseQuaToBy_Univers =
      k.Tabs(window, {0.0f, 468.0f}, {"x1", "x10", "x100", "MAX"}, 200.0f,
             [u = &up](int v) { u->ChooseLvlQuaTOUps(v); });

  // One gun upgrade described through member pointers: where the panel keeps its row and value
  // label, which texts it shows, which methods of UpgradeGun buy it and which field holds its
  // quant price. The loop below can then build the six rows with the same code.
  struct Line {
    const char* name;
    UpGunBlockVis* UpgradeGunPanel::*row;
    Engine::Text* UpgradeGunPanel::*value;
    const TranslateData::Text TranslateData::*title;
    Engine::Text* OnlineFirstTR::*titleField;
    const TranslateData::Text TranslateData::*descript;
    Engine::Text* OnlineFirstTR::*descriptField;
    void (UpgradeGun::*byMev)();
    void (UpgradeGun::*byQuants)();
    int32_t UpgradeGun::*quantPrice;
  };
  // The order here is the order on screen, top to bottom. The members in one entry must all belong
  // to the same upgrade: the compiler checks their types only, so a swapped price or method would
  // still build and charge for the wrong row.
  const Line lines[] = {
      {"GunLevel", &UpgradeGunPanel::gunLvl_BL, &UpgradeGunPanel::gunLvl_Txt, &TranslateData::gunLvl_OnlineBonus,
       &OnlineFirstTR::upGunTop, &TranslateData::upGunDescript, &OnlineFirstTR::upGunDescript,
       &UpgradeGun::UpLvlGun_Mev, &UpgradeGun::UpLvlGun_Quants, &UpgradeGun::gun_lvl_costNow_Quants},
      {"CritChance", &UpgradeGunPanel::crit_Chance_BL, &UpgradeGunPanel::crit_Chance_Txt, &TranslateData::critChance,
       &OnlineFirstTR::critChance, &TranslateData::critChanceDescript, &OnlineFirstTR::critChanceDescript,
       &UpgradeGun::UpCritChance_Mev, &UpgradeGun::UpCritChance_Quants, &UpgradeGun::crit_Chance_costNow_Quants},
      {"CritPower", &UpgradeGunPanel::crit_Power_BL, &UpgradeGunPanel::crit_Power_Txt, &TranslateData::critPower,
       &OnlineFirstTR::critPower, &TranslateData::critPowerDescript, &OnlineFirstTR::critPowerDescript,
       &UpgradeGun::UpCritPower_Mev, &UpgradeGun::UpCritPower_Quants, &UpgradeGun::crit_Power_costNow_Quants},
      {"DoubleHit", &UpgradeGunPanel::doubleHit_BL, &UpgradeGunPanel::doubleHit_Chance_Txt, &TranslateData::doulieHit,
       &OnlineFirstTR::doulieHit, &TranslateData::doulieHitDescript, &OnlineFirstTR::doulieHitDescript,
       &UpgradeGun::UpDoubleHit_Mev, &UpgradeGun::UpDoubleHit_Quants, &UpgradeGun::doubleHit_costNow_Quants},
      {"Accuracy", &UpgradeGunPanel::accuracy_BL, &UpgradeGunPanel::accuracy_Txt, &TranslateData::accuraccy,
       &OnlineFirstTR::accuraccy, &TranslateData::accuraccyDescript, &OnlineFirstTR::accuraccyDescript,
       &UpgradeGun::UpAccuracy_Mev, &UpgradeGun::UpAccuracy_Quants, &UpgradeGun::accuracy_costNow_Quants},
      {"Reliability", &UpgradeGunPanel::destroyChance_BL, &UpgradeGunPanel::destroyChance_Txt,
       &TranslateData::destroyGunChance, &OnlineFirstTR::destroyGunChance, &TranslateData::destroyGunDescript,
       &OnlineFirstTR::destroyGunDescript, &UpgradeGun::UpDestroy_Mev, &UpgradeGun::UpDestroy_Quants,
       &UpgradeGun::destroy_costNow_Quants},
  };
  // The rows are centred at 365, 187, 9, -169, -347 and -525. The last one reaches down to -609 in
  // a window whose lower edge is at -700, which leaves no space for a seventh at this step.
  float y = 365.0f;
  for (const Line& l : lines) {
    // The holder exists to carry the UpGunBlockVis component; the visible row is its child at
    // offset 0. That is why y goes to the holder and Row gets 0.
    GameObject* holder = k.ui.Box(window, std::string(l.name) + "View", {0.0f, y}, {kRowW, kRowH});
    auto* row = holder->AddComponent<UpGunBlockVis>();
    p->*(l.row) = row;
    // The member pointers are copied out of l into the callbacks. Capturing l itself would leave a
    // reference into the local table, gone once this function returns. The price is read through c
    // at the time of the press, so it follows the upgrade's current cost.
    GameObject* o = k.Row(holder, l.name, 0.0f, *row, l.title, l.titleField, l.descript, l.descriptField,
                          [u = &up, f = l.byMev] { (u->*f)(); },
                          Kit::ByQuants(overlay, [u = &up, c = l.quantPrice] { return u->*c; },
                                        [u = &up, f = l.byQuants] { (u->*f)(); }),
                          row);
    // The gun's value now, under the row's description.
    p->*(l.value) = k.ui.Label(o, "Value", {-305.0f, -46.0f}, {300.0f, 40.0f}, 30, kAccent, TextAnchor::MiddleLeft);
    // The row is recognised by its member pointer, not by its name or position, so reordering the
    // table keeps the mark on the crit power row.
    if (l.row == &UpgradeGunPanel::crit_Power_BL) {
      // The gamma proton's mark beside the crit power it strengthens.
      p->bulletCritPower_GO = k.ui.Box(o, "GammaMark", {-120.0f, -46.0f}, {40.0f, 40.0f});
      k.ui.Img(p->bulletCritPower_GO, "icon_atom", kBullet[3]);
      // Hidden at first, in step with the standard bullet being the one shown as in use at the
      // start.
      p->bulletCritPower_GO->SetActive(false);
    }
    y -= kRowH + 10.0f;
  }
  return overlay;
}

// ---- the event scientist ----------------------------------------------------------------------

GameObject* ScientistPanel(Kit& k, GameObject* layer, MnPr_OnlineFirst& m, OpenClosePanels* panels) {
  // legendaryUps is dereferenced unchecked, so the caller must have tested it. As with the gun,
  // data and panel then point to each other.
  OnlineFirstLegendary& s = *m.legendaryUps;
  GameObject* window = nullptr;
  GameObject* overlay = k.ui.Overlay(layer, "OnlineScientist", {1000.0f, 900.0f}, &window);
  auto* p = window->AddComponent<OnlineLegendary_Panel>();
  p->legendaryUpsData = &s;
  s.panel = p;

  k.ui.Img(k.ui.Box(window, "Portrait", {-420.0f, 395.0f}, {80.0f, 80.0f}), "scientist_online", kRate);
  k.Caption(window, "Title", {0.0f, 395.0f}, {640.0f, 70.0f}, 38, &TranslateData::legendaryScientist_TR, kRate,
            &OnlineFirstTR::legendaryScientist_Top);
  k.ui.Button(window, "Close", {440.0f, 395.0f}, {90.0f, 90.0f}, "icon_close")
      ->onClick.AddListener(overlay, [overlay, panels] {
        if (panels) panels->ClosePanel(overlay);
      });
  // Placed on the window and not on the hire or upgrade part, so the player's MeV stays visible in
  // both.
  p->scoreMev_Txt = k.MevLine(window, 310.0f);

  // Hire: the MeV gathered toward the price, then the MeV hire once it is reached; the quant
  // hire until then.
  p->hirePanel = k.ui.Box(window, "Hire", {0.0f, 0.0f}, {1000.0f, 900.0f});
  k.Caption(p->hirePanel, "Descript", {0.0f, 175.0f}, {880.0f, 130.0f}, 28, &TranslateData::legendaryScientistDescript,
            kDim, &OnlineFirstTR::legendaryScientistDescript);
  k.Caption(p->hirePanel, "CostCaption", {-170.0f, 70.0f}, {380.0f, 52.0f}, 30, &TranslateData::costLegendary, kDim,
            &OnlineFirstTR::costLegendary, TextAnchor::MiddleRight);
  p->accsesCostTxt =
      k.ui.Label(p->hirePanel, "Cost", {170.0f, 70.0f}, {300.0f, 52.0f}, 32, kMev, TextAnchor::MiddleLeft);
  GameObject* bar = k.ui.Box(p->hirePanel, "Progress", {0.0f, -15.0f}, {800.0f, 50.0f});
  k.ui.Img(k.ui.Box(bar, "Back", {0.0f, 0.0f}, {800.0f, 50.0f}), "bar_back", Color{1.0f, 1.0f, 1.0f, 0.15f});
  // The bar is one image over its background, filled horizontally from amount 0. The panel keeps
  // the image itself, since progress is shown by changing its fill amount and not its width.
  p->fillingImg = k.ui.Img(k.ui.Box(bar, "Fill", {0.0f, 0.0f}, {800.0f, 50.0f}), "bar_fill", kMev);
  p->fillingImg->type = Engine::Image::ImageType::Filled;
  p->fillingImg->fillMethod = Engine::Image::FillMethod::Horizontal;
  p->fillingImg->SetFillAmount(0.0f);
  p->progressPercent = k.ui.Label(bar, "Percent", {0.0f, 0.0f}, {300.0f, 44.0f}, 28, kInk);
  Engine::Text* hireLabel = nullptr;
  Engine::Button* byMev =
      k.ui.Button(p->hirePanel, "HireForMev", {0.0f, -165.0f}, {540.0f, 110.0f}, "button_round", kBuy, &hireLabel, 32);
  // Makes room for icon and price inside the button. The label now covers x from -230 to 130, the
  // icon 140 to 180 and the price 185 to 265, just inside the button's edge at 270.
  hireLabel->gameObject()->rect.anchoredPosition = {-50.0f, 0.0f};
  hireLabel->gameObject()->rect.sizeDelta = {360.0f, 70.0f};
  TextBinding::On(hireLabel, &TranslateData::hireSciensCardShopScn);
  k.ui.Img(k.ui.Box(byMev->gameObject(), "Icon", {160.0f, 0.0f}, {40.0f, 40.0f}), "icon_energy", kMev);
  // Written once from the class's static price. This label is not handed to the panel, so nothing
  // reaches it through the panel if the price were to vary.
  k.ui.Label(byMev->gameObject(), "Price", {225.0f, 0.0f}, {80.0f, 50.0f}, 28, kInk, TextAnchor::MiddleCenter,
             std::to_string(OnlineFirstLegendary::costLegendary));
  byMev->onClick.AddListener(&s, [ls = &s] { ls->HireLegendary(); });
  p->buyEnter = byMev->gameObject();
  Engine::Text* quantLabel = nullptr;
  // Lies exactly over the MeV button, with the same position and size. Only one of the two may be
  // active at a time, or they would cover each other.
  Engine::Button* byQuants = k.ui.Button(p->hirePanel, "HireForQuants", {0.0f, -165.0f}, {540.0f, 110.0f},
                                         "button_round", kQuantButton, &quantLabel, 30);
  quantLabel->gameObject()->rect.anchoredPosition = {-50.0f, 0.0f};
  quantLabel->gameObject()->rect.sizeDelta = {380.0f, 70.0f};
  // The same rule as in Caption, written out because this label is created by the button and not
  // by Caption: the translator's free field first, otherwise a binding.
  if (k.tr && !k.tr->hireScientist) {
    k.tr->hireScientist = quantLabel;
  } else {
    TextBinding::On(quantLabel, &TranslateData::hireWithQuanta);
  }
  k.ui.Img(k.ui.Box(byQuants->gameObject(), "Icon", {165.0f, 0.0f}, {38.0f, 38.0f}), "icon_quant", kAccent);
  p->quantCost = k.ui.Label(byQuants->gameObject(), "Price", {225.0f, 0.0f}, {80.0f, 50.0f}, 28, kInk,
                            TextAnchor::MiddleCenter, std::to_string(OnlineFirstLegendary::costLegendary_Quant));
  // The price is static, so the callback that reads it captures nothing. The overlay is hidden as
  // a whole when quants are short, not just the hire part.
  byQuants->onClick.AddListener(&s, Kit::ByQuants(overlay, [] { return OnlineFirstLegendary::costLegendary_Quant; },
                                                  [ls = &s] { ls->HireLegendary_Quants(); }));
  p->buyQuants = byQuants->gameObject();
  // The panel starts in the state where the price is not reached yet: quant hire visible, MeV hire
  // hidden. buyEnter and buyQuants have to be switched as a pair from then on.
  p->buyEnter->SetActive(false);

  // Upgrades, once he is hired.
  p->upgradePanel = k.ui.Box(window, "Upgrades", {0.0f, 0.0f}, {1000.0f, 900.0f});
  k.LockSwitch(p->upgradePanel, {380.0f, 225.0f}, &p->lockCloseIcon, &p->lockOpenIcon)
      ->onClick.AddListener(p, [p] { p->LockQuantBttn(); });
  p->chooseQuaToBy_Univers = k.Tabs(p->upgradePanel, {-110.0f, 225.0f}, {"x1", "x10", "MAX"}, 180.0f,
                                    [ls = &s](int v) { ls->ChooseLvlQuaTOUps(v); });
  // upCell, moreMev and rate are members of the panel and not components, so the panel itself is
  // passed as the owner of the listeners. The three rows are centred at 70, -108 and -286.
  k.Row(p->upgradePanel, "UpCell", 70.0f, p->upCell, &TranslateData::upEnergoCells, &OnlineFirstTR::upEnergoCells,
        &TranslateData::upEnergoCellDescripts, &OnlineFirstTR::upEnergoCellDescripts,
        [ls = &s] { ls->UpCells_Upgrade_Mev(); },
        Kit::ByQuants(overlay, [ls = &s] { return ls->upCell_Cost_Quant; }, [ls = &s] { ls->UpCells_Upgrade_Quant(); }),
        p);
  k.Row(p->upgradePanel, "MoreMev", 70.0f - (kRowH + 10.0f), p->moreMev, &TranslateData::scientistAutoritet,
        &OnlineFirstTR::scientistAutoritet, &TranslateData::scientistAutoritetDescript,
        &OnlineFirstTR::scientistAutoritetDescript, [ls = &s] { ls->MoreMev_Upgrade_Mev(); },
        Kit::ByQuants(overlay, [ls = &s] { return ls->moreMev_Cost_Quant; },
                      [ls = &s] { ls->MoreMev_Upgrade_Quant(); }),
        p);
  k.Row(p->upgradePanel, "Rate", 70.0f - 2.0f * (kRowH + 10.0f), p->rate, &TranslateData::ratingConver,
        &OnlineFirstTR::ratingConver, &TranslateData::ratingConverterDescript, &OnlineFirstTR::ratingConverterDescript,
        [ls = &s] { ls->Rate_Upgrade_Mev(); },
        Kit::ByQuants(overlay, [ls = &s] { return ls->rate_Cost_Quant; }, [ls = &s] { ls->Rate_Upgrade_Quant(); }), p);
  // Hire and upgrades fill the same area of the window, so one of them must be off. A scientist
  // already hired needs the panel to swap the two.
  p->upgradePanel->SetActive(false);
  return overlay;
}

// ---- the bullets ------------------------------------------------------------------------------

// One value line of a proton's card: its caption and its value.
Engine::Text* ValueLine(Kit& k, GameObject* card, const std::string& name, float y,
                        const TranslateData::Text TranslateData::*caption, Engine::Text* OnlineFirstTR::*field) {
  // Caption and value each take half of the card: x from -425 to 5, aligned left, and from 5 to
  // 425, aligned right. Only the value label is returned, for the panel to write into.
  k.Caption(card, name + "Caption", {-215.0f, y}, {420.0f, 56.0f}, 30, caption, kDim, field, TextAnchor::MiddleLeft);
  return k.ui.Label(card, name, {215.0f, y}, {420.0f, 56.0f}, 32, kInk, TextAnchor::MiddleRight);
}

GameObject* BulletPanel(Kit& k, GameObject* layer, AllBulletsList& bullets, OpenClose_OnlineFirst_Panel& sw) {
  GameObject* window = nullptr;
  GameObject* overlay = k.ui.Overlay(layer, "OnlineBullets", {1000.0f, 1100.0f}, &window);
  auto* p = window->AddComponent<ElectronBulletPanel>();
  // This panel keeps its overlay, not the window it is attached to.
  p->thisGo_ElBulPan = overlay;
  bullets.changeBulletPanel = p;

  k.Caption(window, "Title", {0.0f, 490.0f}, {700.0f, 70.0f}, 40, &TranslateData::chooseBullet, kInk,
            &OnlineFirstTR::chooseBullet);
  // Closing goes through the same call that the Bullets button makes to open the panel, so that
  // one method has to serve both directions. The other two panels use OpenClosePanels instead.
  k.ui.Button(window, "Close", {440.0f, 490.0f}, {90.0f, 90.0f}, "icon_close")
      ->onClick.AddListener(overlay, [s = &sw] { s->Open_ChooseBullet_Panel(); });

  // The four kinds, each framed while looked at.
  for (int i = 0; i < 4; ++i) {
    // Four buttons of 200 with gaps of 30: x is -345, -115, 115 and 345.
    const float x = -345.0f + 230.0f * static_cast<float>(i);
    Engine::Button* kind = k.ui.Button(window, "Kind" + std::to_string(i), {x, 320.0f}, {200.0f, 200.0f},
                                       "button_round",
                                       Color{0.14f, 0.16f, 0.28f, 1.0f});
    k.ui.Img(k.ui.Box(kind->gameObject(), "Icon", {0.0f, 0.0f}, {120.0f, 120.0f}), "icon_atom", kBullet[i]);
    GameObject* frame = k.ui.Box(kind->gameObject(), "Chosen", {0.0f, 0.0f}, {200.0f, 200.0f});
    k.ui.Img(frame, "research_cell_selected", kBullet[i]);
    frame->SetActive(false);
    // The index in choosenFrame is the kind's number, the same i that the button passes to
    // ChooseBullet and that picks its colour in kBullet.
    p->choosenFrame.push_back(frame);
    kind->onClick.AddListener(p, [p, i] { p->ChooseBullet(i); });
  }

  // What the kind looked at does and costs.
  const auto card = [&](int i) {
    GameObject* c = k.ui.Box(window, "Card" + std::to_string(i), {0.0f, -60.0f}, {900.0f, 500.0f});
    k.ui.Img(c, "panel_box", Color{1.0f, 1.0f, 1.0f, 0.05f});
    c->SetActive(false);
    // The place in bulletPanel comes from the order of the calls; i only goes into the object's
    // name. The cards must therefore be made as 0, 1, 2, 3, or a kind would be matched with
    // another kind's card. All four lie on the same spot and start hidden.
    p->bulletPanel.push_back(c);
    return c;
  };
  const auto cost = [&](GameObject* c, Engine::Text** value) {
    // Passes no translator field, because this caption repeats on several cards and each copy gets
    // its own binding. The value label goes out through the pointer, into the field of the proton
    // concerned.
    k.Caption(c, "CostCaption", {-215.0f, -175.0f}, {420.0f, 56.0f}, 30, &TranslateData::cost1TRTxt, kDim, nullptr,
              TextAnchor::MiddleLeft);
    k.ui.Img(k.ui.Box(c, "AntimatterIcon", {30.0f, -175.0f}, {44.0f, 44.0f}), "icon_antimatter", kBullet[3]);
    *value = k.ui.Label(c, "Cost", {250.0f, -175.0f}, {350.0f, 56.0f}, 32, kInk, TextAnchor::MiddleRight);
  };
  GameObject* standard = card(0);
  k.Caption(standard, "Descript", {0.0f, 150.0f}, {840.0f, 110.0f}, 32, &TranslateData::commonProton, kInk,
            &OnlineFirstTR::commonProton);
  k.Caption(standard, "Auto", {0.0f, 20.0f}, {840.0f, 120.0f}, 28, &TranslateData::commonProton_2, kDim,
            &OnlineFirstTR::protonAutoAtcivation);
  k.Caption(standard, "CostCaption", {-215.0f, -175.0f}, {420.0f, 56.0f}, 30, &TranslateData::cost1TRTxt, kDim, nullptr,
            TextAnchor::MiddleLeft);
  // The standard bullet shows a translated phrase where the protons show a number, so it gets a
  // caption and the panel holds no value label for it.
  k.Caption(standard, "Cost", {215.0f, -175.0f}, {420.0f, 56.0f}, 32, &TranslateData::notRequired, kBuy,
            &OnlineFirstTR::notRequired, TextAnchor::MiddleRight);

  GameObject* alpha = card(1);
  // The three protons share the text entry for power but use separate translator fields, a_power,
  // b_power and g_power, since one field can hold only one label.
  p->alfaProton_Power_Val_Txt = ValueLine(k, alpha, "Power", 150.0f, &TranslateData::power, &OnlineFirstTR::a_power);
  cost(alpha, &p->alfaProton_costImpulse_Val_Txt);

  GameObject* beta = card(2);
  p->betta_Proton_Power_Val_Txt = ValueLine(k, beta, "Power", 150.0f, &TranslateData::power, &OnlineFirstTR::b_power);
  p->betta_Proton_Speed_Val_Txt =
      ValueLine(k, beta, "Speed", 60.0f, &TranslateData::speedProton, &OnlineFirstTR::b_speed);
  cost(beta, &p->betta_Proton_costImpulse_Val_Txt);

  GameObject* gamma = card(3);
  p->gamma_Proton_Power_Val_Txt = ValueLine(k, gamma, "Power", 150.0f, &TranslateData::power, &OnlineFirstTR::g_power);
  p->gamma_Proton_Speed_Val_Txt =
      ValueLine(k, gamma, "Speed", 60.0f, &TranslateData::speedProton, &OnlineFirstTR::g_speed);
  p->gamma_Proton_CritPower_Val_Txt =
      ValueLine(k, gamma, "Crit", -30.0f, &TranslateData::critPower, &OnlineFirstTR::g_crit);
  cost(gamma, &p->gamma_Proton_costImpulse_Val_Txt);

  Engine::Text* applyLabel = nullptr;
  p->appllyBttn =
      k.ui.Button(window, "Apply", {0.0f, -440.0f}, {460.0f, 110.0f}, "button_round", kBuy, &applyLabel, 34);
  // Again the translator's free field first and a binding otherwise, by hand because the button
  // made the label.
  if (k.tr && !k.tr->apply) {
    k.tr->apply = applyLabel;
  } else {
    TextBinding::On(applyLabel, &TranslateData::apply);
  }
  p->appllyBttn->onClick.AddListener(p, [p] { p->PressApplyBttn(); });
  return overlay;
}

}  // namespace

// Has to run after the event's screen is built, with its OnlineEvent objects and InfoCanvas in the
// scene and the hub's pointers set. It builds the three panels first, because the buttons under
// the gun capture the finished overlays.
void BuildOnlineFirstUpgrades(Engine::Scene& scene, LnObj& hub) {
  MnPr_OnlineFirst* m = hub.mnPr_Online1;
  GameObject* screen = scene.Find("OnlineEvent/Screen");
  GameObject* actions = scene.Find("OnlineEvent/Screen/Actions");
  GameObject* gunBox = scene.Find("OnlineEvent/Screen/Gun");
  GameObject* layer = scene.Find("InfoCanvas");
  OpenClose_OnlineFirst_Panel* sw = hub.openCloseOnline;
  // All or nothing: if a single piece is missing, it returns before creating any object. The panel
  // functions rely on this test and dereference these pointers freely. openClosePanels is not part
  // of it; when that is null the panels are still built, and the buttons that need it do nothing.
  if (!m || !m->gun || !m->gun->upgradeGun || !m->legendaryUps || !m->allBulets || !screen || !actions || !gunBox ||
      !layer || !sw)
    return;
  SceneKit ui{scene};
  Kit k{ui, screen->GetComponent<OnlineFirstTR>()};
  OpenClosePanels* panels = hub.openClosePanels;

  GameObject* gunPanel = GunPanel(k, layer, *m, panels);
  GameObject* sciPanel = ScientistPanel(k, layer, *m, panels);
  // The overlay goes to the switch, whose Open_ChooseBullet_Panel is called both by the Bullets
  // button and by the panel's close button. The other two overlays are opened directly by their
  // own buttons.
  sw->bulletChosePanel_LearnPanel = BulletPanel(k, layer, *m->allBulets, *sw);

  k.Action(actions, "GunUpgrades", "icon_arrow_up", kMev, &TranslateData::topText_UPG)
      ->onClick.AddListener(gunPanel, [gunPanel, panels] {
        if (panels) panels->OpenPanels(gunPanel);
      });
  k.Action(actions, "Scientist", "scientist_online", kRate, &TranslateData::legendaryScientist_TR)
      ->onClick.AddListener(sciPanel, [sciPanel, panels] {
        if (panels) panels->OpenPanels(sciPanel);
      });
  k.Action(actions, "Bullets", "icon_atom", kAccent, &TranslateData::chooseBullet)
      ->onClick.AddListener(sw, [sw] { sw->Open_ChooseBullet_Panel(); });

  // The bullet in use beside the gun's charge: its picture and its bonus.
  AllBulletsList& bullets = *m->allBulets;
  GameObject* inUse = ui.Box(gunBox, "BulletInUse", {140.0f, -55.0f}, {190.0f, 80.0f});
  // One picture per kind, all on the same spot, with the standard bullet's shown at first. They
  // are pushed in the order of the kinds, so the index in bulletVis_Go matches the one in kBullet.
  for (int i = 0; i < 4; ++i) {
    GameObject* icon = ui.Box(inUse, "Bullet" + std::to_string(i), {-70.0f, 0.0f}, {46.0f, 46.0f});
    ui.Img(icon, "icon_atom", kBullet[i]);
    icon->SetActive(i == 0);
    bullets.bulletVis_Go.push_back(icon);
  }
  // Starts empty and is handed to the bullet list, beside the pictures it belongs to.
  bullets.newPowerTxt =
      ui.Label(inUse, "Bonus", {25.0f, 0.0f}, {140.0f, 80.0f}, 20, kBullet[3], TextAnchor::MiddleLeft);
}
