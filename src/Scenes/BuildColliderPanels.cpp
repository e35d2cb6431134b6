/*
 * Fills the collider's empty panels and adds the antimatter field, the tap handling of the traps
 * and the buttons that open the panels. It works from the ColliderWiring that BuildCollider has
 * filled, so the root, the traps and the panel objects must exist by then. Buttons that open or
 * close a panel call OpenCloseCollider, while those that buy or upgrade call the component on
 * their own panel. Captions are mostly handed to the Language through member pointers, and the
 * labels for figures are stored in the panel components. The parts a caller may need are returned
 * in a ColliderPanels.
 */
#include "Scenes/BuildColliderPanels.h"

#include <string>
#include <utility>

#include "Collider/AntimaterCreator.h"
#include "Collider/BoxAntimater.h"
#include "Collider/ByAttemps.h"
#include "Collider/Carriage.h"
#include "Collider/InfoByTraps.h"
#include "Collider/OpenCloseCollider.h"
#include "Collider/ParticleMan.h"
#include "Collider/Trap.h"
#include "Collider/UpTrapInfo.h"
#include "Collider/infoBoxAntim.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Physics/PhysicsWorld2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/TextBinding.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/LnObj.h"
#include "Scenes/BuildCollider.h"
#include "Scenes/SceneKit.h"
#include "Sciens/Researh/DataBaseResearh.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;
using Engine::Vector2;
using namespace Palette;

constexpr float kFieldSize = 880.0f;
// Inside the trap grid, and within the second a particle flies (5 units of 100).
constexpr float kOrbit = 380.0f;
constexpr float kWindowWidth = 960.0f;
// Hides the colour of the same name that Palette brings in: the windows built here use this one,
// while the auto panel in BuildCollider takes the palette's.
const Color kWindow{0.10f, 0.12f, 0.22f, 0.97f};
const Color kCarriage{0.85f, 0.55f, 1.0f, 1.0f};
const Color kAntimatter{0.95f, 0.60f, 1.0f, 1.0f};
const Color kQuant{0.55f, 0.85f, 1.0f, 1.0f};

// A caption the language writes: one of its label fields.
using LanguageLabel = Engine::Text* Language::*;

// What the panel builders share. ui refers to the SceneKit local to BuildColliderPanels, so a Kit
// must not outlive that call. language may be null; the captions are then still created, but no
// language field points to them.
struct Kit {
  SceneKit& ui;
  Language* language;

  // A caption written by the language on every switch.
  Engine::Text* Caption(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size, int font,
                        LanguageLabel label, Color color = kInk, TextAnchor align = TextAnchor::MiddleCenter) {
    Engine::Text* t = ui.Label(parent, name, pos, size, font, color, align);
    // label is a pointer to a member, so this one line can fill whichever Language field the
    // caller names.
    if (language) language->*label = t;
    return t;
  }
  // The same label without a language field, for text that this code or a panel component sets.
  Engine::Text* Value(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size, int font,
                      Color color = kInk, TextAnchor align = TextAnchor::MiddleCenter) {
    return ui.Label(parent, name, pos, size, font, color, align);
  }

  // The panel's window over the backdrop: it takes the taps inside it.
  GameObject* Window(GameObject* panel, float height) {
    // Centred in the panel, so positions inside run from -480 to 480 across and from -height / 2
    // to height / 2 upwards.
    GameObject* w = ui.Box(panel, "Window", {0.0f, 0.0f}, {kWindowWidth, height});
    ui.Img(w, "panel_collider", kWindow, true);
    return w;
  }
  Engine::Button* Close(GameObject* window, float height) {
    // height must be the one given to Window. For 1060 the button is centred at (410, 460), and
    // its edges stay 20 inside the window's top right corner.
    return ui.Button(window, "Close", {kWindowWidth / 2 - 70.0f, height / 2 - 70.0f}, {100.0f, 100.0f}, "icon_close");
  }
  // A price: its icon and its figure side by side.
  Engine::Text* Price(GameObject* parent, const std::string& name, Vector2 pos, const std::string& icon, Color tint,
                      int font = 40) {
    // The icon ends at x = -144 and the figure begins at 40 - 165 = -125, so they do not overlap.
    // The figure's label is returned, since the icon does not change.
    GameObject* row = ui.Box(parent, name, pos, {420.0f, 60.0f});
    ui.Img(ui.Box(row, "Icon", {-170.0f, 0.0f}, {52.0f, 52.0f}), icon, tint);
    return Value(row, "Value", {40.0f, 0.0f}, {330.0f, 60.0f}, font, kInk, TextAnchor::MiddleLeft);
  }
};

// The emitter at the centre, the particle it copies, and one carriage per research level.
void BuildAntimatterField(SceneKit& ui, LnObj& hub, const ColliderWiring& w, ColliderPanels& out) {
  // Centred on the same point as the trap grid but larger, 880 against 760, so that the orbit has
  // room around the middle.
  GameObject* field = ui.Box(w.root, "AntimatterField", {0.0f, 120.0f}, {kFieldSize, kFieldSize});
  // Over the traps but under the panels: an open panel covers the carriages and their catches.
  if (GameObject* panels = w.root->Find("Panels")) field->SetSiblingIndex(panels->GetSiblingIndex());
  // A world apart from the one on the trap grid: carriages and antimatter particles lie under this
  // one, the trap boxes and the shot under the other.
  field->AddComponent<Engine::PhysicsWorld2D>();
  out.antimatterField = field;
  ui.Img(ui.Box(field, "Orbit", {0.0f, 0.0f}, {2 * kOrbit + 40.0f, 2 * kOrbit + 40.0f}), "collider_orbit_ring",
         Color{0.85f, 0.55f, 1.0f, 0.18f});

  // The pattern for the antimatter particles, with a collision radius of 17, half its width. It is
  // switched off below so that it does not itself appear as a particle in the field.
  GameObject* tmpl = ui.Box(field, "AntimatterParticle", {0.0f, 0.0f}, {34.0f, 34.0f});
  ui.Img(tmpl, "collider_antimatter_particle", kAntimatter);
  tmpl->AddComponent<Engine::CircleCollider2D>()->radius = 17.0f;
  ui.Burst(tmpl, 12, 0.2f, 0.4f);
  tmpl->SetActive(false);

  // Levels count from 0, so there is one more carriage than the highest level number: a maximum of
  // 3 would give Carriage0 to Carriage3.
  const int carriages = DataBaseResearh::carriageMaxLvl + 1;
  for (int k = 0; k < carriages; ++k) {
    // The carriages all start at the same point, the bottom of the orbit at (0, -380). Just the
    // first is active, so they do not lie on top of one another.
    GameObject* o = ui.Box(field, "Carriage" + std::to_string(k), {0.0f, -kOrbit}, {96.0f, 54.0f});
    o->tag = "carriage";
    ui.Img(o, "collider_carriage", kCarriage);
    o->AddComponent<Engine::Rigidbody2D>();
    o->AddComponent<Engine::CircleCollider2D>()->radius = 34.0f;
    Carriage* c = o->AddComponent<Carriage>();
    // The same constant as in the starting position above, so a carriage begins on its orbit.
    c->orbitRadius = kOrbit;
    out.carriages.push_back(c);
    o->SetActive(k == 0);
  }

  GameObject* emitterObj = ui.Box(field, "AntimaterCreator", {0.0f, 0.0f}, {10.0f, 10.0f});
  // Made after the carriages because it takes the finished list. The loop below gives each
  // carriage the pointer back, so the two sides know each other.
  AntimaterCreator* creator = emitterObj->AddComponent<AntimaterCreator>();
  creator->startTransph = field;
  creator->antimaterPrtcl = tmpl;
  creator->allCarriage = out.carriages;
  for (Carriage* c : out.carriages) c->antimaterPar = creator;
  out.antimaterCreator = creator;
  hub.antimaterCreator = creator;
  // The shot controller gets the creator here, since it was built before the antimatter field
  // existed.
  if (w.particleMan) w.particleMan->antimaterPart = creator;
}

// Every trap answers its tap.
void WireTraps(SceneKit& ui, const ColliderWiring& w) {
  for (Trap* t : w.traps) {
    // A trap without its main picture is passed over, because that picture is what the button
    // reacts to.
    if (!t || !t->trapMainImg) continue;
    // BuildTrap makes the picture without tap handling, so it has to be switched on here for the
    // button to be reached.
    t->trapMainImg->raycastTarget = true;
    Engine::Button* b = ui.AddButton(t->gameObject(), t->trapMainImg);
    b->onClick.AddListener(t, [t] { t->PressTrap(); });
  }
}

// Adds the ways into the panels: a button for the attempts, the antimatter box itself, and two
// help buttons. Each one just asks the switchboard to open its panel.
void BuildOpeners(Kit& k, const ColliderWiring& w, ColliderPanels& out) {
  SceneKit& ui = k.ui;
  OpenCloseCollider* ocp = w.openCloseCollider;
  Engine::Text* label = nullptr;
  // Under the attempts and injections figures, beside the shot button.
  out.buyAttemptsBttn = ui.Button(w.root, "BuyAttemptsButton", {320.0f, 110.0f}, {380.0f, 90.0f},
                                  "button_collider_attempts", kBuy, &label, 32);
  // The button is created without an anchor argument, so both anchors are moved afterwards. Its
  // position (320, 110) then counts from kBottom, like those of the shot controls.
  out.buyAttemptsBttn->gameObject()->rect.anchorMin = out.buyAttemptsBttn->gameObject()->rect.anchorMax = SceneKit::kBottom;
  if (k.language) k.language->byIngections_Coll = label;
  out.buyAttemptsBttn->onClick.AddListener(ocp, [ocp] { ocp->OpenByAttemptPanel(); });

  // The box was built as a plain picture; here the same object becomes a button, and its picture
  // has to accept taps first.
  if (w.boxAntimater) {
    GameObject* box = w.boxAntimater->gameObject();
    Engine::Image* picture = box->GetComponent<Engine::Image>();
    if (picture) picture->raycastTarget = true;
    out.boxBttn = ui.AddButton(box, picture);
    out.boxBttn->onClick.AddListener(ocp, [ocp] { ocp->OpenBoxPanel(); });
  }
  // The help buttons sit over the trap grid's top corners.
  GameObject* grid = w.root->Find("Traps");
  // Without a grid the root serves as the parent, and the same offsets then count from the top of
  // the screen instead of the top of the grid.
  GameObject* helpParent = grid ? grid : w.root;
  // x = 880 / 2 - 40 = 400. The grid ends at 380, so a button 80 wide straddles its edge, and y =
  // 60 lifts it above the top row.
  out.carriageInfoBttn = ui.Button(helpParent, "CarriageInfoButton", {kFieldSize / 2 - 40.0f, 60.0f}, {80.0f, 80.0f},
                                   "icon_info_carriage", kAccent, SceneKit::kTop);
  out.carriageInfoBttn->onClick.AddListener(ocp, [ocp] { ocp->OpenCarriagePanel(); });
  out.learningBttn = ui.Button(helpParent, "LearningButton", {-kFieldSize / 2 + 40.0f, 60.0f}, {80.0f, 80.0f},
                               "icon_info_collider", kAccent, SceneKit::kTop);
  out.learningBttn->onClick.AddListener(ocp, [ocp] { ocp->OpenLearningPanel(); });
}

// Fills the panel for opening a closed trap, with one button for a single trap and another for all
// of them.
void BuildByTraps(Kit& k, OpenCloseCollider* ocp, ColliderPanels& out) {
  SceneKit& ui = k.ui;
  const float h = 1060.0f;
  GameObject* win = k.Window(ocp->byTrapsInfo, h);
  // The component goes on the panel that the switchboard shows and hides, not on the window inside
  // it. The other panels with a component follow the same pattern.
  InfoByTraps* p = ocp->byTrapsInfo->AddComponent<InfoByTraps>();
  out.infoByTraps = p;
  k.Caption(win, "Title", {0.0f, 440.0f}, {700.0f, 90.0f}, 56, &Language::attentionByTrap_Info, kAccent);
  k.Caption(win, "Description", {0.0f, 260.0f}, {860.0f, 230.0f}, 36, &Language::panelsByTrapInfoDescrText_Coll, kDim);
  p->costNeitrinoTxt = k.Price(win, "NeutrinoPrice", {0.0f, 90.0f}, "icon_neutrino_particle", kAccent);
  p->costKnowledgeTxt = k.Price(win, "KnowledgePrice", {0.0f, 10.0f}, "lamp_knowledge", Color{1.0f, 0.85f, 0.4f, 1.0f});
  Engine::Text* one = nullptr;
  p->restoreTrap = ui.Button(win, "OpenOne", {0.0f, -120.0f}, {700.0f, 120.0f}, "button_collider_open", kBuy, &one, 44);
  // This caption has a binding of its own, so it does not depend on k.language; the other captions
  // of this panel go through Language fields.
  TextBinding::On(one, &TranslateData::apply_Txt);
  p->restoreTrap->onClick.AddListener(p, [p] { p->RestoreTrap(); });

  Engine::Text* all = nullptr;
  p->openAllBttn = ui.Button(win, "OpenAll", {0.0f, -330.0f}, {800.0f, 190.0f}, "button_collider_open_all", kMax, &all, 38);
  // Moves the label into the upper part of the button to make room for the price. It covers y from
  // 0 to 80 and the price row from -75 to -15, both inside a button that reaches 95 either way.
  all->gameObject()->rect.anchoredPosition = {0.0f, 40.0f};
  all->gameObject()->rect.sizeDelta = {760.0f, 80.0f};
  all->gameObject()->rect.anchorMin = all->gameObject()->rect.anchorMax = {0.5f, 0.5f};
  // The label came from Button and not from Caption, so the language field is set by hand, with
  // the same check for a missing language.
  if (k.language) k.language->panelsByTrapInfoActivateAll_Coll = all;
  p->openAllCostText = k.Price(p->openAllBttn->gameObject(), "QuantPrice", {0.0f, -45.0f}, "icon_quant", kQuant);
  p->openAllBttn->onClick.AddListener(p, [p] { p->OpenAllTraps(); });
  out.openAllTrapsBttn = p->openAllBttn;

  out.byTrapsClose = k.Close(win, h);
  out.byTrapsClose->onClick.AddListener(ocp, [ocp] { ocp->CloseByTrapsPanel(); });
}

// Fills the panel of an open trap: rows of figures above, two upgrade buttons below.
void BuildUpTraps(Kit& k, OpenCloseCollider* ocp, ColliderPanels& out) {
  SceneKit& ui = k.ui;
  const float h = 1300.0f;
  GameObject* win = k.Window(ocp->upTrapsInfo, h);
  UpTrapInfo* p = ocp->upTrapsInfo->AddComponent<UpTrapInfo>();
  out.upTrapInfo = p;
  k.Caption(win, "Title", {0.0f, 560.0f}, {700.0f, 90.0f}, 56, &Language::panelsUpTrapInfoHead_Coll, kAccent);
  k.Caption(win, "Description", {0.0f, 410.0f}, {860.0f, 190.0f}, 34, &Language::panelsUpTrapInfoDescrText_Coll, kDim);

  // Caption on the left, figure on the right, one row each.
  auto row = [&](const std::string& name, float y, LanguageLabel label) {
    // A null label makes a caption that no language field points to. The object is named name +
    // "Caption" in both cases, and the lookup of the level caption below relies on that.
    if (label)
      k.Caption(win, name + "Caption", {-200.0f, y}, {440.0f, 60.0f}, 34, label, kDim, TextAnchor::MiddleLeft);
    else
      k.Value(win, name + "Caption", {-200.0f, y}, {440.0f, 60.0f}, 34, kDim, TextAnchor::MiddleLeft);
    return k.Value(win, name, {230.0f, y}, {400.0f, 60.0f}, 38, kInk, TextAnchor::MiddleLeft);
  };
  // The level caption is the panel's own: it reads its text each time the panel is shown.
  p->lvlValueTxt = row("Level", 270.0f, nullptr);
  // row returns just the figure, so the caption is fetched by the name row gave it, "Level" +
  // "Caption". The two names have to change together.
  p->lvlTxt = win->Find("LevelCaption")->GetComponent<Engine::Text>();
  p->multiplierNowTxt = row("Fullness", 200.0f, &Language::panelsUpTrapInfoProfitValueNow_Coll);
  p->increaseOneTxt = row("ParticleCharge", 130.0f, &Language::panelsUpTrapInfoBttnIncMult_Coll);
  p->volumeNowTrap = row("Volume", 60.0f, &Language::panelsUpTrapInfoBttnVolumeTrap_Coll);
  // Narrows this row's figure to make room for the maximum beside it: it now spans 30 to 230, and
  // the maximum runs from 230 to 450.
  p->volumeNowTrap->gameObject()->rect.sizeDelta = {200.0f, 60.0f};
  p->volumeNowTrap->gameObject()->rect.anchoredPosition = {130.0f, 60.0f};
  p->maxValueTextText = k.Value(win, "MaxVolume", {340.0f, 60.0f}, {220.0f, 60.0f}, 30, kDim, TextAnchor::MiddleLeft);

  // Makes an upgrade button with its caption in the upper half and its price in the lower, and
  // returns the button with the price label. At 200 high, the two placed at -150 and -400 are 50
  // apart.
  auto upgrade = [&](const std::string& name, float y, LanguageLabel label, const std::string& icon, Color tint) {
    Engine::Button* b = ui.Button(win, name, {0.0f, y}, {820.0f, 200.0f}, "button_collider_upgrade", kBuy);
    k.Caption(b->gameObject(), "Label", {0.0f, 45.0f}, {780.0f, 90.0f}, 34, label);
    return std::pair{b, k.Price(b->gameObject(), "Price", {0.0f, -50.0f}, icon, tint)};
  };
  auto [one, onePrice] =
      upgrade("UpOne", -150.0f, &Language::panelsUpTrapInfoBttnDiscr_Coll, "icon_antimatter", kAntimatter);
  auto [max, maxPrice] =
      upgrade("UpMax", -400.0f, &Language::panelsUpMaxTrapInfoBttnDiscr_Coll, "icon_quant", kQuant);
  // upgrade gives both buttons the same colour, so the second is recoloured afterwards to stand
  // out.
  max->GetComponent<Engine::Image>()->color = kMax;
  p->upVolumeTrap = one;
  p->costUpVolumeTxt = onePrice;
  p->upVolumeTrapMax_Quants = max;
  p->costUpVolumeMAx_QuantText = maxPrice;
  one->onClick.AddListener(p, [p] { p->UpVolume(); });
  max->onClick.AddListener(p, [p] { p->UpVolume_MAXQuants(); });

  out.upTrapsClose = k.Close(win, h);
  out.upTrapsClose->onClick.AddListener(ocp, [ocp] { ocp->CloseUpTrapsPanel(); });
}

// Fills the panel for getting more attempts: a slider with its amount and cost, a buy button, a
// reward button and a purchase for quants.
void BuildByAttempt(Kit& k, const ColliderWiring& w, ColliderPanels& out) {
  SceneKit& ui = k.ui;
  OpenCloseCollider* ocp = w.openCloseCollider;
  const float h = 1380.0f;
  GameObject* win = k.Window(ocp->byAttemptInfo, h);
  ByAttemps* p = ocp->byAttemptInfo->AddComponent<ByAttemps>();
  out.byAttemps = p;
  // The panel holds the very label that the shot screen shows, besides its own figure below, so it
  // can write both. ParticleMan must already have that label when this runs.
  if (w.particleMan) p->attemtQuaNow2Txt = w.particleMan->attemtQuaNow2Txt;
  k.Caption(win, "Title", {0.0f, 600.0f}, {760.0f, 90.0f}, 52, &Language::panelsByAttemptInfoHead_Coll, kAccent);
  k.Caption(win, "LeftCaption", {-150.0f, 480.0f}, {560.0f, 70.0f}, 36, &Language::panelsByAttemptInfoQuaDescr_Coll, kDim,
            TextAnchor::MiddleLeft);
  p->attemtQuaNowTxt = k.Value(win, "Left", {300.0f, 480.0f}, {300.0f, 70.0f}, 42, kInk, TextAnchor::MiddleLeft);
  k.Caption(win, "SetCaption", {0.0f, 370.0f}, {860.0f, 70.0f}, 36, &Language::panelsByAttemptInfoSetNumber_Coll, kDim);

  // The track carries the slider component and its picture takes the taps; the fill and the handle
  // are its children and are handed to the slider as parts.
  GameObject* track = ui.Box(win, "Slider", {0.0f, 270.0f}, {760.0f, 50.0f});
  ui.Img(track, "slider_track", Color{0.08f, 0.09f, 0.16f, 1.0f}, true);
  GameObject* fill = ui.Stretch(track, "Fill");
  Engine::Image* fillImg = ui.Img(fill, "slider_fill", kAccent);
  fillImg->type = Engine::Image::ImageType::Filled;
  fillImg->fillMethod = Engine::Image::FillMethod::Horizontal;
  GameObject* handle = ui.Box(track, "Handle", {0.0f, 0.0f}, {70.0f, 70.0f});
  ui.Img(handle, "slider_handle_disc", kInk);
  Engine::Slider* slider = track->AddComponent<Engine::Slider>();
  // The slider moves in whole steps, so SetValue receives its float as 3.0 and not as 3.4.
  slider->SetWholeNumbers(true);
  slider->fillRect = fill;
  slider->handleRect = handle;
  slider->onValueChanged.AddListener(p, [p](float v) { p->SetValue(v); });
  p->slider = slider;
  p->quanityAttempsTxt = k.Value(win, "Amount", {0.0f, 180.0f}, {400.0f, 70.0f}, 46);
  // Shown until something writes an amount, for instance SetValue after the slider has moved.
  p->quanityAttempsTxt->text = "0";

  k.Caption(win, "CostCaption", {-220.0f, 90.0f}, {300.0f, 60.0f}, 36, &Language::panelsByAttemptInfoCost_Coll, kDim,
            TextAnchor::MiddleRight);
  p->neitrinoCostTxt = k.Price(win, "Cost", {180.0f, 90.0f}, "icon_neutrino_particle", kAccent);

  Engine::Text* yes = nullptr;
  p->yesBttn = ui.Button(win, "Buy", {0.0f, -50.0f}, {700.0f, 120.0f}, "button_collider_buy", kBuy, &yes, 42);
  if (k.language) k.language->byAttemptBtnByBtn_Coll = yes;
  p->yesBttn->onClick.AddListener(p, [p] { p->ByAttempt(); });

  p->rwrdBttn = ui.Button(win, "Reward", {0.0f, -210.0f}, {700.0f, 120.0f}, "button_collider_reward", kMax);
  ui.Img(ui.Box(p->rwrdBttn->gameObject(), "Icon", {-250.0f, 0.0f}, {70.0f, 70.0f}), "icon_gold_box_reward",
         Color{1.0f, 0.85f, 0.4f, 1.0f});
  p->RewardPlusTxt = k.Value(p->rwrdBttn->gameObject(), "Plus", {40.0f, 0.0f}, {460.0f, 90.0f}, 44);
  p->rwrdBttn->onClick.AddListener(p, [p] { p->ShowRewardAds(); });

  Engine::Button* quants = ui.Button(win, "BuyForQuants", {0.0f, -430.0f}, {800.0f, 200.0f}, "button_collider_quants", kMax);
  k.Caption(quants->gameObject(), "Label", {0.0f, 45.0f}, {760.0f, 90.0f}, 34, &Language::buy500injQua_Coll);
  Engine::Text* price =
      k.Price(quants->gameObject(), "Price", {0.0f, -50.0f}, "icon_quant", kQuant);
  // Written once, at build time, from the constant in ByAttemps, so a new price is changed there
  // and not in this text.
  price->text = std::to_string(ByAttemps::quantPrice);
  quants->onClick.AddListener(p, [p] { p->ByAttempt_Quants(); });
  out.attemptsQuantBttn = quants;

  // This close button is kept by the panel component, while those of the trap panels are returned
  // in ColliderPanels.
  p->closeBttn = k.Close(win, h);
  p->closeBttn->onClick.AddListener(ocp, [ocp] { ocp->CloseByAttemptPanel(); });
}

// Fills the antimatter box's panel with its rate and its filling; both labels go to infoBoxAntim.
void BuildBoxInfo(Kit& k, const ColliderWiring& w, ColliderPanels& out) {
  OpenCloseCollider* ocp = w.openCloseCollider;
  const float h = 900.0f;
  GameObject* win = k.Window(ocp->boxInfo, h);
  infoBoxAntim* p = ocp->boxInfo->AddComponent<infoBoxAntim>();
  out.infoBox = p;
  // May be null. BuildOpeners makes the box a button just when there is a box, so without one that
  // way into this panel is absent too.
  p->boxAntimater = w.boxAntimater;
  k.Caption(win, "Title", {0.0f, 360.0f}, {760.0f, 90.0f}, 52, &Language::panelsAntimatterBoxHead_Coll, kAccent);
  k.Caption(win, "Description", {0.0f, 200.0f}, {860.0f, 200.0f}, 34, &Language::colliderLearningMagnStorDescr_Info, kDim);
  k.Caption(win, "RateCaption", {-150.0f, 20.0f}, {520.0f, 70.0f}, 36, &Language::panelsAntimatterBoxBonusQuaDescr_Coll,
            kDim, TextAnchor::MiddleLeft);
  p->antimaterProfit = k.Price(win, "Rate", {260.0f, 20.0f}, "icon_antimatter", kAntimatter);
  p->filingNumbers = k.Value(win, "Filling", {0.0f, -140.0f}, {860.0f, 80.0f}, 44);
  k.Close(win, h)->onClick.AddListener(ocp, [ocp] { ocp->CloseBoxPanel(); });
}

// Builds a panel of a title and paragraphs stacked downwards. The close button comes back through
// close without a listener, because each panel closes through a different switchboard method.
void BuildTextPanel(Kit& k, GameObject* panel, float h, LanguageLabel title,
                    std::initializer_list<LanguageLabel> paragraphs, float paragraphHeight, int font,
                    Engine::Button*& close) {
  GameObject* win = k.Window(panel, h);
  k.Caption(win, "Title", {0.0f, h / 2 - 90.0f}, {760.0f, 90.0f}, 52, title, kAccent);
  // y is the centre of a paragraph. With h = 1820 and a height of 200 the first is at 910 - 170 -
  // 100 = 640, and each next one is 210 lower. The seventh is at -620 and ends at -720, still
  // inside the window's edge at -910.
  float y = h / 2 - 170.0f - paragraphHeight / 2;
  int i = 0;
  for (LanguageLabel p : paragraphs) {
    k.Caption(win, "Text" + std::to_string(i++), {0.0f, y}, {880.0f, paragraphHeight}, font, p, kDim,
              TextAnchor::MiddleLeft);
    y -= paragraphHeight + 10.0f;
  }
  close = k.Close(win, h);
}

}  // namespace

ColliderPanels BuildColliderPanels(Engine::Scene& scene, LnObj& hub, const ColliderWiring& w) {
  SceneKit ui{scene};
  // The language is read from the hub once, here, so it has to be set before this call for the
  // captions to reach it.
  Kit k{ui, hub.language};
  ColliderPanels out;
  // Without the root or the switchboard nothing is built, the hub is left alone, and the result is
  // returned with its default values.
  if (!w.root || !w.openCloseCollider) return out;
  BuildAntimatterField(ui, hub, w, out);
  WireTraps(ui, w);
  // Adds a button to the root behind "Panels" in the order, which is why the panels are moved to
  // the end after this call and not before it.
  BuildOpeners(k, w, out);
  OpenCloseCollider* ocp = w.openCloseCollider;
  // The panels and their backdrop stay above everything the screen shows.
  if (ocp->fakePanel && ocp->fakePanel->parent()) ocp->fakePanel->parent()->SetAsLastSibling();
  BuildByTraps(k, ocp, out);
  BuildUpTraps(k, ocp, out);
  BuildByAttempt(k, w, out);
  BuildBoxInfo(k, w, out);

  // Used for both text panels: the first listener must be added before the second call puts
  // another button here.
  Engine::Button* close = nullptr;
  BuildTextPanel(k, ocp->carriageInfo, 800.0f, &Language::panelsAboutCarriegeHead_Coll,
                 {&Language::panelsAboutCarriegeDescr_Coll}, 480.0f, 36, close);
  close->onClick.AddListener(ocp, [ocp] { ocp->CloseCarriagePanel(); });
  BuildTextPanel(k, ocp->lerningInfo, 1820.0f, &Language::colliderLearningTopText_Info,
                 {&Language::colliderLearningDescrText_Info, &Language::colliderLearningTrapDescr_Info,
                  &Language::colliderLearningAMTrapDescr_Info, &Language::colliderLearningBuyInjDescr_Info,
                  &Language::colliderLearningMainBtnDescr_Info, &Language::colliderLearningMagnStorDescr_Info,
                  &Language::colliderLegendaryScDescr_Info},
                 200.0f, 28, close);
  close->onClick.AddListener(ocp, [ocp] { ocp->CloseLearningPanel(); });
  return out;
}
