// The gun event's side panels and what opens them: the prestige panel with its purchase blocks,
// the offer of prestige for the time away, the timed boosts and the auto contracts, each with
// its button in the row under the gun; the boosts' running signs over the gun's charge; and
// the tutorial's four bubbles over the controls they point at.
#include "Scenes/BuildOnlineFirstPanels.h"

#include <string>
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
#include "Math-Text-UI/TXTForm.h"
#include "OnlineFirstEvent/Learning/LearnOnlineFirst_Bubl.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"
#include "OnlineFirstEvent/OpenClose_OnlineFirst_Panel.h"
#include "OnlineFirstEvent/Prestige/PrestigeOnlineFirst.h"
#include "OnlineFirstEvent/Prestige/PrestigeOnlineFirstPanel.h"
#include "OnlineFirstEvent/Prestige/PrestigeOnlineFirst_OfflinePanel.h"
#include "OnlineFirstEvent/Prestige/PrestigeUPBlock.h"
#include "OnlineFirstEvent/RewardBonus/OnlineOne_5x60_Panel.h"
#include "OnlineFirstEvent/RewardBonus/OnlineOne_5x60sec.h"
#include "OnlineFirstEvent/RewardBonus/OnlineOne_RwrdBonus.h"
#include "Scenes/SceneKit.h"
#include "Scenes/ShowTogether.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;
using Engine::Vector2;
using namespace Palette;

const Color kMev{0.55f, 0.85f, 1.0f, 1.0f};
const Color kFire{0.85f, 0.35f, 0.25f, 1.0f};
const Color kPrestige{0.80f, 0.60f, 1.0f, 1.0f};
const Color kRow{0.13f, 0.15f, 0.28f, 1.0f};
const Color kReward{0.55f, 0.35f, 0.75f, 1.0f};
const Color kQuantButton{0.20f, 0.40f, 0.70f, 1.0f};
const Color kAction{0.18f, 0.22f, 0.40f, 1.0f};
const Color kBubble{0.16f, 0.20f, 0.38f, 0.98f};

using Entry = const TranslateData::Text TranslateData::*;
using Field = Engine::Text* OnlineFirstTR::*;

// The event screen's translator writes a caption when its label is still free; the panels
// that may open before the screen was first shown bind their own.
struct Captions {
  OnlineFirstTR* tr = nullptr;

  // Gives a label its text by one of two routes and returns it. The first label offered for a
  // translator field takes that field; a later one for the same field, a call without a field, or
  // a missing translator falls through to TextBinding, so an earlier caption is not displaced. The
  // order of the calls thus decides which label the translator owns.
  Engine::Text* Put(Engine::Text* label, Entry entry, Field field = nullptr) const {
    if (tr && field && !(tr->*field)) {
      tr->*field = label;
      return label;
    }
    return TextBinding::On(label, entry);
  }
};

// One row of the prestige bonus names, in the current language.
Engine::Text* BonusName(Engine::Text* label, int row) {
  // row picks one entry of bonusForPrestige. The panels use 0 for the auto-next option, 1 for
  // prestige while away, 2 for prestige speed and 3 for gun speed, the same numbers as bonusOption
  // in the purchase blocks.
  label->gameObject()->AddComponent<TextBinding>()->BindRow(label, &TranslateData::bonusForPrestige, row);
  return label;
}

// A bonus name the translator writes when its label is free, else bound to its row.
Engine::Text* BonusName(const Captions& c, Engine::Text* label, Field field, int row) {
  if (c.tr && field && !(c.tr->*field)) {
    c.tr->*field = label;
    return label;
  }
  return BonusName(label, row);
}

// Buttons that look and act disabled while its own object is shown.
class LockWhileShown : public Engine::Component {
 public:
  // Raw pointers, not owned; null entries are skipped. The list is read when the object is shown
  // and again when it is hidden, so it should be filled before the first showing and not changed
  // in between.
  std::vector<Engine::Button*> locked;

 protected:
  void OnEnable() override {
    for (Engine::Button* b : locked)
      if (b) b->interactable = false;
  }
  void OnDisable() override {
    // While the scene is being torn down the listed buttons may already be gone, so their pointers
    // must not be touched.
    if (gameObject()->scene().tearingDown()) return;
    // The listed buttons are enabled whatever their state was before the lock. A button that other
    // code keeps disabled for its own reason should therefore not be put in the list.
    for (Engine::Button* b : locked)
      if (b) b->interactable = true;
  }
};

// A quant price: the quant's icon and the number beside it.
Engine::Text* QuantPrice(SceneKit& ui, GameObject* parent, Vector2 pos, int font) {
  // pos lies between the two parts: the icon is centred 45 left of it and the number starts 20
  // left of it. With pos.x = -10 the icon covers -77 to -33 and the label -30 to 70.
  ui.Img(ui.Box(parent, "QuantIcon", {pos.x - 45.0f, pos.y}, {44.0f, 44.0f}), "icon_quant", kInk);
  return ui.Label(parent, "Price", {pos.x + 30.0f, pos.y}, {100.0f, 54.0f}, font, kInk, TextAnchor::MiddleLeft);
}

// A button of the row under the gun: an icon and a short caption.
Engine::Button* ActionButton(SceneKit& ui, GameObject* row, const std::string& name, const std::string& icon,
                             Color tint, float iconX = 0.0f) {
  // Made at the origin because the row places its buttons itself. iconX moves the icon aside when
  // a number has to stand next to it, as on the prestige button.
  Engine::Button* b = ui.Button(row, name, {0.0f, 0.0f}, {140.0f, 100.0f}, "button_round", kAction);
  ui.Img(ui.Box(b->gameObject(), "Icon", {iconX, 22.0f}, {44.0f, 44.0f}), icon, tint);
  return b;
}

Engine::Text* ActionCaption(SceneKit& ui, Engine::Button* b) {
  return ui.Label(b->gameObject(), "Caption", {0.0f, -25.0f}, {132.0f, 46.0f}, 20, kInk);
}

Engine::Button* CloseButton(SceneKit& ui, GameObject* window, Vector2 size) {
  // Only the button is made; each caller adds the listener for its own panel. In a window of 1000
  // by 1620 the centre is at 440, 750, which leaves 15 to the edges.
  return ui.Button(window, "Close", {size.x * 0.5f - 60.0f, size.y * 0.5f - 60.0f}, {90.0f, 90.0f}, "icon_close");
}

// ---- the prestige panel ---------------------------------------------------------------------------

// A cash choice: what it raises, the multiplier now, and the button with the points to add.
void CashChoice(SceneKit& ui, const Captions& c, GameObject* window, const std::string& name, float y, Entry title,
                Field titleField, Field nowField, Engine::Text** now, Engine::Text** plus, Engine::Button** button) {
  // now, plus and button are addresses of the panel component's fields, so the panel can update
  // this row without searching for it. The two choices pass different translator fields for the
  // same kind of caption, since a field takes a single label.
  GameObject* row = ui.Box(window, name, {0.0f, y}, {940.0f, 220.0f});
  ui.Img(row, "panel_box", kRow);
  c.Put(ui.Label(row, "Caption", {-150.0f, 50.0f}, {600.0f, 90.0f}, 30, kInk, TextAnchor::MiddleLeft), title,
        titleField);
  c.Put(ui.Label(row, "NowCaption", {-300.0f, -55.0f}, {300.0f, 60.0f}, 24, kDim, TextAnchor::MiddleLeft),
        &TranslateData::currentPrestigeMult_online, nowField);
  *now = ui.Label(row, "Now", {20.0f, -55.0f}, {300.0f, 60.0f}, 32, kPrestige, TextAnchor::MiddleLeft);
  *button = ui.Button(row, "Cash", {320.0f, 0.0f}, {260.0f, 180.0f}, "button_round", kBuy);
  ui.Img(ui.Box((*button)->gameObject(), "StarIcon", {-80.0f, 0.0f}, {56.0f, 56.0f}), "icon_star", kPrestige);
  *plus = ui.Label((*button)->gameObject(), "Points", {35.0f, 0.0f}, {170.0f, 70.0f}, 32, kInk, TextAnchor::MiddleLeft);
  (*button)->interactable = false;
}

// A purchase block: its name, the bonus now, next and at the top, and the price on its button.
PrestigeUPBlock* UpBlock(SceneKit& ui, const Captions& c, GameObject* window, const std::string& name, float y,
                         int option, Field nameField, Field nowField) {
  // Options 1 to 3 are tracks with a value now, a next one and a top one. Option 0 shows a single
  // value, so its box has no Now and Max labels, and those two fields of the block are not set
  // here.
  const bool track = option != 0;
  GameObject* o = ui.Box(window, name, {0.0f, y}, {940.0f, track ? 230.0f : 300.0f});
  ui.Img(o, "panel_box", kRow);
  auto* b = o->AddComponent<PrestigeUPBlock>();
  b->bonusOption = option;
  b->thisGO = o;
  Engine::Text* title = ui.Label(o, "Caption", {-150.0f, track ? 65.0f : 40.0f}, {600.0f, 80.0f}, 30, kInk,
                                 TextAnchor::MiddleLeft);
  BonusName(c, title, nameField, option);
  b->bonusValue_Txt = ui.Label(o, "Next", {track ? 15.0f : -150.0f, -10.0f}, {150.0f, 50.0f}, 28, kBuy,
                               TextAnchor::MiddleLeft);
  if (track) {
    // Caption, value, arrow and next value stand in one line without overlap: -450 to -230, -230
    // to -100, -97 to -63, and the Next label from -60. Widening one means moving the rest.
    c.Put(ui.Label(o, "NowCaption", {-340.0f, -10.0f}, {220.0f, 50.0f}, 22, kDim, TextAnchor::MiddleLeft),
          &TranslateData::currentValue_AI, nowField);
    b->currentBonusValue_Txt = ui.Label(o, "Now", {-165.0f, -10.0f}, {130.0f, 50.0f}, 28, kInk, TextAnchor::MiddleLeft);
    ui.Img(ui.Box(o, "NextArrow", {-80.0f, -10.0f}, {34.0f, 34.0f}), "icon_arrow_right", kDim);
    ui.Img(ui.Box(o, "MaxIcon", {-420.0f, -70.0f}, {34.0f, 34.0f}), "icon_arrow_up", kPrestige);
    b->maxBonusValue_Txt = ui.Label(o, "Max", {-300.0f, -70.0f}, {200.0f, 44.0f}, 24, kPrestige, TextAnchor::MiddleLeft);
  }
  b->thisBttn = ui.Button(o, "Buy", {320.0f, 0.0f}, {260.0f, track ? 190.0f : 200.0f}, "button_round", kBuy);
  GameObject* bb = b->thisBttn->gameObject();
  // Only option 0 offers its cost caption to the translator, as costPanel1; the other three blocks
  // pass no field and are bound on their own.
  c.Put(ui.Label(bb, "CostCaption", {0.0f, 45.0f}, {240.0f, 44.0f}, 22, kDim), &TranslateData::cost1TRTxt,
        option == 0 ? &OnlineFirstTR::costPanel1 : nullptr);
  ui.Img(ui.Box(bb, "StarIcon", {-75.0f, -20.0f}, {48.0f, 48.0f}), "icon_star", kPrestige);
  b->costValue_Txt = ui.Label(bb, "Cost", {35.0f, -20.0f}, {160.0f, 60.0f}, 32, kInk, TextAnchor::MiddleLeft);
  // Starts disabled. Nothing in this builder enables it, so that is left to the code that compares
  // the points with the price.
  b->thisBttn->interactable = false;
  b->maxLvlGO = ui.Box(o, "MaxLevel", {150.0f, track ? 65.0f : 40.0f}, {56.0f, 56.0f});
  ui.Img(b->maxLvlGO, "icon_check", kBuy);
  b->maxLvlGO->SetActive(false);
  return b;
}

// Lays out the two cash choices and the four purchase blocks, then wires them. The cash buttons
// call the event manager, while the purchase buttons work on the prestige component and refresh
// the panel afterwards. m->prestige is read at the press rather than captured, so the purchase
// listeners check it for null.
void PrestigePanel(SceneKit& ui, const Captions& c, GameObject* layer, MnPr_OnlineFirst* m,
                   OpenClose_OnlineFirst_Panel* sw) {
  const Vector2 size{1000.0f, 1620.0f};
  GameObject* window = nullptr;
  GameObject* slot = ui.Overlay(layer, "OnlinePrestige", size, &window);
  c.Put(ui.Label(window, "Title", {0.0f, 740.0f}, {760.0f, 80.0f}, 44, kInk), &TranslateData::prestige,
        &OnlineFirstTR::prestigeTopInPanel);
  c.Put(ui.Label(window, "Descript", {0.0f, 620.0f}, {920.0f, 130.0f}, 26, kDim), &TranslateData::desriptprestige,
        &OnlineFirstTR::descriptInPrestigePanel);
  auto* panel = window->AddComponent<PrestigeOnlineFirstPanel>();
  CashChoice(ui, c, window, "SpeedChoice", 420.0f, &TranslateData::upSpeedPrestige, &OnlineFirstTR::upSpeedPrestige,
             &OnlineFirstTR::curentValSpeedPanel, &panel->currentSpeedPrestigeTxt, &panel->plusSpeedPrestigeTxt,
             &panel->speedUpBttn);
  CashChoice(ui, c, window, "MevChoice", 185.0f, &TranslateData::upMeVPrestige, &OnlineFirstTR::upMeVPrestige,
             &OnlineFirstTR::curentValMeVPanel, &panel->currentMevPrestigeTxt, &panel->plusMevPrestigeTxt,
             &panel->mevUpBttn);
  panel->speedUpBttn->onClick.AddListener(m, [m] { m->GetPrestigeSpeed(); });
  panel->mevUpBttn->onClick.AddListener(m, [m] { m->GetPrestigeMeV(); });

  // This block lies over the first two tracks, -310 to -10 against -205 to 25 and -450 to -220, so
  // it must not be shown together with them. The tracks step by 245 with a height of 230, leaving
  // 15 between them.
  panel->nextBLockUpblock = UpBlock(ui, c, window, "AutoNextBlock", -160.0f, 0, &OnlineFirstTR::autoNextBlock, nullptr);
  panel->block1 = UpBlock(ui, c, window, "OfflineTrack", -90.0f, 1, &OnlineFirstTR::offlinePrestige,
                          &OnlineFirstTR::offlinePrestige_CurrentVal);
  panel->block2 = UpBlock(ui, c, window, "PrestigeSpeedTrack", -335.0f, 2, &OnlineFirstTR::prestigeSpeed,
                          &OnlineFirstTR::prestigeSpeed_CurrentVal);
  panel->block3 = UpBlock(ui, c, window, "GunSpeedTrack", -580.0f, 3, &OnlineFirstTR::gunSpeed,
                          &OnlineFirstTR::gunSpeed_CurrentVal);
  // The auto-next option is bought without a new event run; the panel then shuts as after
  // every other spending of the points, so its cash buttons are lit again only by new points.
  panel->nextBLockUpblock->thisBttn->onClick.AddListener(panel, [m, panel, sw] {
    // The cost is compared at the press itself. With too few points, or without the prestige
    // component, the listener leaves at once: nothing is bought and the panel stays open.
    if (!m->prestige || m->prestige->valueForCollect < static_cast<float>(PrestigeOnlineFirst::autoNextBlock_Cost))
      return;
    m->prestige->GetPrestigeNextBlock();
    panel->AppointBlock_AfterUp();
    // The same call serves the button that opens the panel and the one that closes it, so it works
    // as a toggle. Here the panel is open, because a button on it was just pressed.
    sw->Open_Prestige_Panel();
  });
  for (PrestigeUPBlock* b : {panel->block1, panel->block2, panel->block3}) {
    // b is copied into each closure, so a press acts on its own block. The block's UpBonuses comes
    // first, since UpPrestige_Bonuses is not told which block was pressed; the refresh comes last,
    // to show the state after the purchase.
    b->thisBttn->onClick.AddListener(b, [m, panel, b] {
      if (!m->prestige) return;
      b->UpBonuses();
      m->prestige->UpPrestige_Bonuses();
      panel->AppointBlock_AfterUp();
    });
  }
  // The panel starts with the auto-next option alone.
  for (PrestigeUPBlock* b : {panel->block1, panel->block2, panel->block3}) b->thisGO->SetActive(false);
  CloseButton(ui, window, size)->onClick.AddListener(slot, [sw] { sw->Open_Prestige_Panel(); });
  sw->prestige_Panel = slot;
}

// ---- prestige for the time away -------------------------------------------------------------------

void OfflinePanel(SceneKit& ui, GameObject* layer, OpenClose_OnlineFirst_Panel* sw) {
  // There is no Captions parameter here: the texts are bound to their own entries because this
  // offer may be shown before the event's screen has been opened and its translator has run.
  const Vector2 size{900.0f, 1000.0f};
  GameObject* window = nullptr;
  GameObject* slot = ui.Overlay(layer, "OnlineOfflinePrestige", size, &window);
  auto* panel = window->AddComponent<PrestigeOnlineFirst_OfflinePanel>();
  TextBinding::On(ui.Label(window, "Title", {0.0f, 380.0f}, {800.0f, 150.0f}, 34, kInk),
                  &TranslateData::offlinePrestige_Top);
  TextBinding::On(ui.Label(window, "AwayCaption", {-130.0f, 250.0f}, {400.0f, 56.0f}, 26, kDim, TextAnchor::MiddleRight),
                  &TranslateData::offlinePanel);
  ui.Img(ui.Box(window, "TimerIcon", {105.0f, 250.0f}, {40.0f, 40.0f}), "icon_timer", kDim);
  panel->timerOffline = ui.Label(window, "Away", {250.0f, 250.0f}, {230.0f, 56.0f}, 30, kInk, TextAnchor::MiddleLeft);
  BonusName(ui.Label(window, "ValueCaption", {0.0f, 160.0f}, {800.0f, 56.0f}, 28, kDim), 1);
  ui.Img(ui.Box(window, "StarIcon", {-150.0f, 70.0f}, {76.0f, 76.0f}), "icon_star", kPrestige);
  panel->prestigeValue = ui.Label(window, "Value", {60.0f, 70.0f}, {320.0f, 90.0f}, 52, kPrestige, TextAnchor::MiddleLeft);

  panel->rwrdBttn = ui.Button(window, "Reward", {-210.0f, -110.0f}, {380.0f, 150.0f}, "button_reward", kReward);
  // x1.5 here and x2 on the other button are fixed text. The factors applied are not read from
  // these labels, so a change to them has to be repeated here.
  ui.Label(panel->rwrdBttn->gameObject(), "Factor", {0.0f, 30.0f}, {340.0f, 60.0f}, 40, kInk, TextAnchor::MiddleCenter,
           "x1.5");
  TextBinding::On(ui.Label(panel->rwrdBttn->gameObject(), "Free", {0.0f, -35.0f}, {340.0f, 50.0f}, 24, kInk),
                  &TranslateData::forFree);
  panel->rwrdBttn->onClick.AddListener(panel, [panel] { panel->ShowRewardAds(); });
  panel->quantBonus = ui.Button(window, "Quants", {210.0f, -110.0f}, {380.0f, 150.0f}, "button_quant", kQuantButton);
  ui.Label(panel->quantBonus->gameObject(), "Factor", {0.0f, 30.0f}, {340.0f, 60.0f}, 40, kInk, TextAnchor::MiddleCenter,
           "x2");
  panel->quantCostTxt = QuantPrice(ui, panel->quantBonus->gameObject(), {-10.0f, -35.0f}, 30);
  panel->quantBonus->onClick.AddListener(panel, [panel] { panel->QuantBonus(); });

  Engine::Text* takeLabel = nullptr;
  Engine::Button* take =
      ui.Button(window, "Take", {0.0f, -340.0f}, {520.0f, 140.0f}, "button_round", kBuy, &takeLabel, 36);
  TextBinding::On(takeLabel, &TranslateData::apply);
  take->onClick.AddListener(panel, [panel] { panel->GetPrestigeBonus(); });
  // The offer is only ever taken: there is no closing it unpaid.
  sw->prestige_offline_Panel = slot;
}

// ---- timed boosts -------------------------------------------------------------------------------

struct BoostRow {
  // Addresses of the panel component's label fields, filled in while the row is built. They let
  // one loop build three rows although the component names each label separately.
  Engine::Text** factor;
  Engine::Text** rewardTime;
  Engine::Text** smallTime;
  Engine::Text** bigTime;
  Engine::Text** smallCost;
  Engine::Text** bigCost;
};

Engine::Text* Duration(SceneKit& ui, Engine::Button* b) {
  return ui.Label(b->gameObject(), "Time", {0.0f, 30.0f}, {250.0f, 90.0f}, 28, kInk);
}

void BoostsPanel(SceneKit& ui, const Captions& c, GameObject* layer, OnlineOne_5x60sec* boosts,
                 OpenClose_OnlineFirst_Panel* sw) {
  const Vector2 size{1000.0f, 1300.0f};
  GameObject* window = nullptr;
  GameObject* slot = ui.Overlay(layer, "OnlineBoosts", size, &window);
  c.Put(ui.Label(window, "Title", {0.0f, 580.0f}, {760.0f, 80.0f}, 40, kInk), &TranslateData::rewardDescripion,
        &OnlineFirstTR::rewardDescripion);
  auto* captions = window->AddComponent<OnlineOne_5x60_Panel>();
  struct Kind {
    const char* name;
    const char* icon;
    Color tint;
    // The number PressBttn expects for this boost; the same value picks the caption below.
    int num;
    void (OnlineOne_5x60sec::*small)();
    void (OnlineOne_5x60sec::*big)();
    BoostRow texts;
  };
  OnlineOne_5x60_Panel& p = *captions;
  const Kind kinds[] = {
      {"GunSpeed", "icon_bolt", kFire, 0, &OnlineOne_5x60sec::UpGunSpeed_QuantSmall, &OnlineOne_5x60sec::UpGunSpeed_QuantBig,
       {&p.speedMultiplier_Txt, &p.timerRwrdSpeed_Txt, &p.timerSmallQuantSpeed_Txt, &p.timerBigQuantSpeed_Txt,
        &p.costSmallQuantSpeed_Txt, &p.costBigQuantSpeed_Txt}},
      {"Mev", "icon_energy", kMev, 1, &OnlineOne_5x60sec::UpMev_QuantSmall, &OnlineOne_5x60sec::UpMev_QuantBig,
       {&p.mevMultiplier_Txt, &p.timerRwrdMev_Txt, &p.timerSmallQuantMev_Txt, &p.timerBigQuantMev_Txt,
        &p.costSmallQuantMev_Txt, &p.costBigQuantMev_Txt}},
      {"PrestigeSpeed", "icon_star", kPrestige, 2, &OnlineOne_5x60sec::PrestigeSpeed_QuantSmall,
       &OnlineOne_5x60sec::PrestigeSpeed_QuantBig,
       {&p.prestigeMultiplier_Txt, &p.timerRwrdPrestige_Txt, &p.timerSmallQuantPrestige_Txt,
        &p.timerBigQuantPrestige_Txt, &p.costSmallQuantPrestige_Txt, &p.costBigQuantPrestige_Txt}},
  };
  float y = 340.0f;
  for (const Kind& k : kinds) {
    GameObject* row = ui.Box(window, k.name, {0.0f, y}, {940.0f, 320.0f});
    ui.Img(row, "panel_box", kRow);
    ui.Img(ui.Box(row, "Icon", {-420.0f, 105.0f}, {60.0f, 60.0f}), k.icon, k.tint);
    Engine::Text* name = ui.Label(row, "Caption", {-70.0f, 105.0f}, {620.0f, 80.0f}, 28, kInk, TextAnchor::MiddleLeft);
    // The captions come from different places: gun speed is row 3 and prestige speed row 2 of the
    // bonus names, while the Mev boost has a text of its own. The boost numbers 0 to 2 are
    // therefore not row numbers.
    if (k.num == 0) BonusName(c, name, &OnlineFirstTR::gunSpeed_F, 3);
    if (k.num == 1) TextBinding::On(name, &TranslateData::upMeVPrestige);
    if (k.num == 2) BonusName(c, name, &OnlineFirstTR::prestigeSpeed_F, 2);
    *k.texts.factor = ui.Label(row, "Factor", {375.0f, 105.0f}, {150.0f, 80.0f}, 40, k.tint);

    Engine::Button* free = ui.Button(row, "Reward", {-310.0f, -45.0f}, {290.0f, 190.0f}, "button_reward", kReward);
    *k.texts.rewardTime = Duration(ui, free);
    TextBinding::On(ui.Label(free->gameObject(), "Free", {0.0f, -55.0f}, {270.0f, 50.0f}, 24, kInk),
                    &TranslateData::forFree);
    const int num = k.num;
    // num is copied out of k because the table is local and gone when the button is pressed.
    // PressBttn must run before ShowRewardAds, which takes no argument and so is not told here
    // which boost the reward is for.
    free->onClick.AddListener(boosts, [boosts, num] {
      boosts->PressBttn(num);
      boosts->ShowRewardAds();
    });
    Engine::Button* small = ui.Button(row, "QuantsSmall", {0.0f, -45.0f}, {290.0f, 190.0f}, "button_quant", kQuantButton);
    *k.texts.smallTime = Duration(ui, small);
    *k.texts.smallCost = QuantPrice(ui, small->gameObject(), {-10.0f, -55.0f}, 30);
    // The member pointer is copied into the closure for the same reason, and (boosts->*f)() calls
    // the purchase that belongs to this row and size.
    small->onClick.AddListener(boosts, [boosts, f = k.small] { (boosts->*f)(); });
    Engine::Button* big = ui.Button(row, "QuantsBig", {310.0f, -45.0f}, {290.0f, 190.0f}, "button_quant", kQuantButton);
    *k.texts.bigTime = Duration(ui, big);
    *k.texts.bigCost = QuantPrice(ui, big->gameObject(), {-10.0f, -55.0f}, 30);
    big->onClick.AddListener(boosts, [boosts, f = k.big] { (boosts->*f)(); });
    y -= 340.0f;
  }
  CloseButton(ui, window, size)->onClick.AddListener(slot, [sw] { sw->Open_OnlineOne_5x60sec_Panel(); });
  sw->OnlineOne_5x60sec_Panel = slot;
}

// The running boosts over the gun's charge bar: a sign with the seconds left for each.
void BoostSigns(SceneKit& ui, GameObject* gunBox, OnlineOne_5x60sec* boosts) {
  // The strip is exactly three signs wide: 3 x 150 plus two gaps of 5 is 460. A further boost
  // would need a wider strip or narrower signs.
  GameObject* strip = ui.Box(gunBox, "Boosts", {0.0f, 76.0f}, {460.0f, 40.0f});
  struct Sign {
    const char* name;
    const char* icon;
    Color tint;
    float x;
    BoostVisual* view;
  };
  const Sign signs[] = {{"GunSpeed", "icon_bolt", kFire, -155.0f, &boosts->speedGun_Vis},
                        {"Mev", "icon_energy", kMev, 0.0f, &boosts->mevUp_Vis},
                        {"PrestigeSpeed", "icon_star", kPrestige, 155.0f, &boosts->prestigeSpeed_Vis}};
  for (const Sign& s : signs) {
    GameObject* o = ui.Box(strip, s.name, {s.x, 0.0f}, {150.0f, 40.0f});
    ui.Img(o, "panel_box", Color{0.20f, 0.16f, 0.34f, 1.0f});
    ui.Img(ui.Box(o, "Icon", {-52.0f, 0.0f}, {30.0f, 30.0f}), s.icon, s.tint);
    // view points into the boosts component, so the label and the sign's object are stored where
    // its timers can reach them. The sign itself is hidden last and waits for its boost to run.
    s.view->timerBonus_Txt = ui.Label(o, "Timer", {18.0f, 0.0f}, {100.0f, 36.0f}, 22, kInk, TextAnchor::MiddleLeft);
    s.view->visual_Go = o;
    o->SetActive(false);
  }
}

// ---- auto contracts -----------------------------------------------------------------------------

void ContractsPanel(SceneKit& ui, const Captions& c, GameObject* layer, OnlineOne_RwrdBonus* contracts,
                    OpenClose_OnlineFirst_Panel* sw) {
  const Vector2 size{1000.0f, 1400.0f};
  GameObject* window = nullptr;
  GameObject* slot = ui.Overlay(layer, "OnlineContracts", size, &window);
  c.Put(ui.Label(window, "Title", {0.0f, 630.0f}, {760.0f, 80.0f}, 40, kInk), &TranslateData::topText_ADS,
        &OnlineFirstTR::rwrdCotntract);
  // Collects the six purchase buttons, two for each contract and one for each joint offer, for the
  // lock at the end. A new purchase button has to be added here too, or it stays usable after
  // everything has been bought to the event's end.
  std::vector<Engine::Button*> buys;

  // The two contracts: what each buys, its time left (or the until-end sign), and its buttons.
  struct Contract {
    const char* name;
    float y;
    Entry entry;
    Field field;
    Engine::Text** timer;
    GameObject** infinity;
    int num;
  };
  const Contract rows[] = {
      {"AutoFire", 400.0f, &TranslateData::auto_Impulse, &OnlineFirstTR::auto_Impulse, &contracts->timerAutoFire_Txt,
       &contracts->autoFireInfinity_GO, 0},
      {"AutoCollect", 90.0f, &TranslateData::auto_MEv, &OnlineFirstTR::auto_MEv, &contracts->timerAutoGet_Txt,
       &contracts->autoGetInfinity_GO, 1},
  };
  for (const Contract& r : rows) {
    GameObject* row = ui.Box(window, r.name, {0.0f, r.y}, {940.0f, 290.0f});
    ui.Img(row, "panel_box", kRow);
    c.Put(ui.Label(row, "Caption", {-170.0f, 95.0f}, {560.0f, 80.0f}, 28, kInk, TextAnchor::MiddleLeft), r.entry,
          r.field);
    ui.Img(ui.Box(row, "TimerIcon", {-420.0f, -45.0f}, {44.0f, 44.0f}), "icon_timer", kDim);
    *r.timer = ui.Label(row, "Timer", {-280.0f, -45.0f}, {220.0f, 60.0f}, 32, kInk, TextAnchor::MiddleLeft);
    TXTForm::FormatToStringTime3(*r.timer, 0.0);
    *r.infinity = ui.Box(row, "UntilEnd", {-280.0f, -45.0f}, {220.0f, 60.0f});
    // The sign takes the timer's own place and size, so only one of the two should be shown at a
    // time; at first that is the timer.
    ui.AddText(*r.infinity, 48, kMev, TextAnchor::MiddleLeft, "∞");
    (*r.infinity)->SetActive(false);
    Engine::Button* free = ui.Button(row, "Reward", {110.0f, -45.0f}, {250.0f, 170.0f}, "button_reward", kReward);
    TextBinding::On(ui.Label(free->gameObject(), "Free", {0.0f, 0.0f}, {230.0f, 80.0f}, 28, kInk),
                    &TranslateData::forFree);
    const int num = r.num;
    free->onClick.AddListener(contracts, [contracts, num] { contracts->PressShowRewardAds(num); });
    Engine::Button* quants = ui.Button(row, "Quants", {350.0f, -45.0f}, {210.0f, 170.0f}, "button_quant", kQuantButton);
    // The conditional yields one of the two fields, not a copy, so the assignment below stores the
    // label in autoFire_QuantCost_text for contract 0 and in autoGet_QuantCost_text for contract
    // 1.
    Engine::Text* price = QuantPrice(ui, quants->gameObject(), {-5.0f, 0.0f}, 34);
    (num == 0 ? contracts->autoFire_QuantCost_text : contracts->autoGet_QuantCost_text) = price;
    quants->onClick.AddListener(contracts, [contracts, num] { contracts->PressByToQuant(num); });
    buys.push_back(free);
    buys.push_back(quants);
  }

  // Both for an hour, and both until the event ends.
  struct Both {
    const char* name;
    float y;
    Field field;
    Entry entry;
    Engine::Text** price;
    void (OnlineOne_RwrdBonus::*buy)();
  };
  const Both both[] = {
      {"OneHour", -200.0f, &OnlineFirstTR::allOneHour_MEv, &TranslateData::allOneHour_MEv,
       &contracts->max_QuantCost_text, &OnlineOne_RwrdBonus::ByAllIn_60_Minits},
      {"UntilEnd", -450.0f, &OnlineFirstTR::infinity_MEv, &TranslateData::infinity_MEv,
       &contracts->infinity_QuantCost_text, &OnlineOne_RwrdBonus::ByAllInfinity},
  };
  for (const Both& b : both) {
    GameObject* row = ui.Box(window, b.name, {0.0f, b.y}, {940.0f, 230.0f});
    ui.Img(row, "panel_box", kRow);
    c.Put(ui.Label(row, "Caption", {-140.0f, 0.0f}, {620.0f, 150.0f}, 30, kInk, TextAnchor::MiddleLeft), b.entry,
          b.field);
    Engine::Button* quants = ui.Button(row, "Quants", {330.0f, 0.0f}, {250.0f, 170.0f}, "button_quant", kQuantButton);
    *b.price = QuantPrice(ui, quants->gameObject(), {-5.0f, 0.0f}, 34);
    quants->onClick.AddListener(contracts, [contracts, f = b.buy] { (contracts->*f)(); });
    buys.push_back(quants);
  }

  // Everything runs to the event's end: the purchases give way to the notice.
  contracts->infinityVisualGO = ui.Box(window, "UntilEndNotice", {0.0f, -325.0f}, {940.0f, 480.0f});
  ui.Img(contracts->infinityVisualGO, "panel_box", Color{0.10f, 0.12f, 0.24f, 1.0f}, true);
  c.Put(ui.Label(contracts->infinityVisualGO, "Text", {0.0f, 0.0f}, {860.0f, 400.0f}, 36, kMev),
        &TranslateData::infinityEndEvent, &OnlineFirstTR::infinityEndEvent);
  // The list is set before the notice is hidden. Hiding it enables the listed buttons, so the
  // purchases start usable; showing it later locks all six.
  contracts->infinityVisualGO->AddComponent<LockWhileShown>()->locked = buys;
  contracts->infinityVisualGO->SetActive(false);

  CloseButton(ui, window, size)->onClick.AddListener(slot, [sw] { sw->Open_RwrdContracts_Panel(); });
  sw->rewardContract_LearnPanel = slot;
}

// ---- the tutorial -------------------------------------------------------------------------------

// A frame that marks the control a bubble is about.
GameObject* Frame(SceneKit& ui, GameObject* parent, const std::string& name, Vector2 pos, Vector2 size) {
  // parent decides what the frame follows: the learning layer for controls at a fixed place, the
  // button itself for one that the row moves.
  GameObject* o = ui.Box(parent, name, pos, size);
  ui.Img(o, "cell_select", Color{1.0f, 0.85f, 0.35f, 0.85f});
  o->SetActive(false);
  return o;
}

// A hint bubble: a banner over the lower cells with its text, its close control and a pointer
// toward its control, which a frame marks while the bubble is shown. The banner hides what
// lies under it, so nothing else is read through it.
GameObject* Bubble(SceneKit& ui, const Captions& c, GameObject* layer, const std::string& name, float pointerX,
                   Entry entry, Field field, LearnOnlineFirst_Bubl* learn, GameObject* frame) {
  // The banner stands at y -300 and is 330 high, so it ends at -465, just above the collect
  // button's frame, whose top is at -469. pointerX is measured from the banner's centre, which is
  // also the layer's, so a frame's x can be passed unchanged.
  const Vector2 size{1000.0f, 330.0f};
  GameObject* o = ui.Box(layer, name, {0.0f, -300.0f}, size);
  ui.Img(o, "panel_window", kBubble);
  ui.Img(ui.Box(o, "Pointer", {pointerX, -size.y * 0.5f + 30.0f}, {52.0f, 52.0f}), "icon_arrow_down", kInk);
  c.Put(ui.Label(o, "Text", {-20.0f, 20.0f}, {size.x - 160.0f, size.y - 110.0f}, 34, kInk), entry, field);
  ui.Button(o, "Close", {size.x * 0.5f - 50.0f, size.y * 0.5f - 50.0f}, {70.0f, 70.0f}, "icon_close")
      ->onClick.AddListener(learn, [learn] { learn->CloseBubl(); });
  // Ties the frame to the bubble's own visibility, so showing or hiding the bubble is enough. With
  // a null frame, as for the upgrade bubble, nothing is tied.
  if (frame) o->AddComponent<ShowTogether>()->targets = {frame};
  o->SetActive(false);
  return o;
}

void Tutorial(SceneKit& ui, const Captions& c, GameObject* screen, GameObject* host, GameObject* prestigeButton) {
  // The checks run from an object that stays shown, so leaving the event's screen does not end
  // the tutorial for the rest of the run; the bubbles themselves lie on the screen.
  auto* learn = ui.scene.CreateObject("Learning", host)->AddComponent<LearnOnlineFirst_Bubl>();
  learn->thisObject = learn;
  GameObject* layer = ui.Box(screen, "Learning", {0.0f, 0.0f}, {1080.0f, 1920.0f});
  // The frames: the fire button, the collect button, the gun's level, the prestige button
  // (on the button itself, so it follows wherever the row places it).
  GameObject* fire = Frame(ui, layer, "FireFrame", {360.0f, -700.0f}, {262.0f, 192.0f});
  GameObject* collect = Frame(ui, layer, "CollectFrame", {-250.0f, -530.0f}, {482.0f, 122.0f});
  // This frame is handed to the tutorial instead of to its bubble, which gets no frame below, so
  // showing and hiding it is left to the tutorial's own code.
  learn->upGunGO = Frame(ui, layer, "UpgradeFrame", {-380.0f, -700.0f}, {232.0f, 192.0f});
  GameObject* prestige = Frame(ui, prestigeButton, "LearningFrame", {0.0f, 0.0f}, {160.0f, 120.0f});
  // The push order gives each bubble its index: 0 fire, 1 collect, 2 upgrade, 3 prestige. The
  // tutorial receives them only as this list, so keep the order when changing the bubbles.
  learn->bubls.push_back(Bubble(ui, c, layer, "FireBubble", 360.0f, &TranslateData::ImpulseBuble_Online,
                                &OnlineFirstTR::pressImpulseBubl, learn, fire));
  learn->bubls.push_back(Bubble(ui, c, layer, "CollectBubble", -250.0f, &TranslateData::GetMevBuble_Online,
                                &OnlineFirstTR::getMevBubl, learn, collect));
  learn->bubls.push_back(Bubble(ui, c, layer, "UpgradeBubble", 83.0f, &TranslateData::UpgradeEmitterBuble_Online,
                                &OnlineFirstTR::upgunBubl, learn, nullptr));
  learn->bubls.push_back(Bubble(ui, c, layer, "PrestigeBubble", 0.0f, &TranslateData::PrestigeBuble_Online,
                                &OnlineFirstTR::prestigeBubl, learn, prestige));
}

}  // namespace

// Needs the event's managers and its screen to exist: BuildOnline creates the manager with the
// parts checked below, and the OnlineEvent objects are found by name. If something required is
// missing it returns without a message before building anything. The gun box and the OnlineFirst
// object are optional; without them only the boost signs or the tutorial are left out.
void BuildOnlineFirstPanels(Engine::Scene& scene, LnObj& hub) {
  MnPr_OnlineFirst* m = hub.mnPr_Online1;
  OpenClose_OnlineFirst_Panel* sw = hub.openCloseOnline;
  GameObject* screen = scene.Find("OnlineEvent/Screen");
  GameObject* actions = scene.Find("OnlineEvent/Screen/Actions");
  GameObject* gunBox = scene.Find("OnlineEvent/Screen/Gun");
  GameObject* layer = scene.Find("InfoCanvas");
  if (!m || !sw || !screen || !actions || !layer || !m->prestige || !m->rwrdx5 || !m->rwrdBonus) return;
  SceneKit ui{scene};
  Captions c{screen->GetComponent<OnlineFirstTR>()};

  // The row under the gun: prestige with the points waiting, the boosts' offer with its
  // countdown while it is shut, and the contracts.
  Engine::Button* prestige = ActionButton(ui, actions, "PrestigeBttn", "icon_star", kPrestige, -45.0f);
  m->prestige->prestigeValueForCollectTxt =
      ui.Label(prestige->gameObject(), "Points", {25.0f, 22.0f}, {95.0f, 44.0f}, 24, kPrestige, TextAnchor::MiddleLeft);
  // No field is offered, so this caption is bound on its own; the panel's title, with the same
  // text, claims prestigeTopInPanel later.
  c.Put(ActionCaption(ui, prestige), &TranslateData::prestige, nullptr);
  prestige->onClick.AddListener(sw, [sw] { sw->Open_Prestige_Panel(); });

  OnlineOne_5x60sec* boosts = m->rwrdx5;
  Engine::Button* boost = ActionButton(ui, actions, "BoostsBttn", "icon_energy", kMev);
  c.Put(ActionCaption(ui, boost), &TranslateData::multiplier, nullptr);
  // bonusBttn_GO takes the button, not its object. The button starts disabled with the countdown
  // left visible over its icon, which is the state of a shut offer; the boosts component is handed
  // both so that it can change them.
  boosts->bonusBttn_GO = boost;
  boost->interactable = false;
  boost->onClick.AddListener(sw, [sw] { sw->Open_OnlineOne_5x60sec_Panel(); });
  // The countdown to the offer's reopening stands where the icon is.
  boosts->timeToBonus_Txt_Go = ui.Box(boost->gameObject(), "Countdown", {0.0f, 22.0f}, {140.0f, 46.0f});
  // The box has a background because it has to cover the icon under it: 140 by 46 at the icon's
  // own place, y 22, against an icon of 44 by 44.
  ui.Img(boosts->timeToBonus_Txt_Go, "panel_box", kAction);
  boosts->timeToBonus_Txt = ui.AddText(boosts->timeToBonus_Txt_Go, 26, kInk);

  Engine::Button* contract = ActionButton(ui, actions, "ContractsBttn", "icon_gear", kInk);
  c.Put(ActionCaption(ui, contract), &TranslateData::topText_ADS, &OnlineFirstTR::adsContract_OnlineLearning);
  contract->onClick.AddListener(sw, [sw] { sw->Open_RwrdContracts_Panel(); });

  if (gunBox) BoostSigns(ui, gunBox, boosts);

  PrestigePanel(ui, c, layer, m, sw);
  OfflinePanel(ui, layer, sw);
  BoostsPanel(ui, c, layer, boosts, sw);
  ContractsPanel(ui, c, layer, m->rwrdBonus, sw);
  // Comes last because it hangs a frame on the prestige button and puts its layer on the screen
  // after the controls it marks. Its checks live under the OnlineFirst object, outside the screen.
  if (GameObject* host = scene.Find("OnlineFirst")) Tutorial(ui, c, screen, host, prestige->gameObject());
}
