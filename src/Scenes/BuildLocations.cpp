/*
 * Builds the location menus, the screens behind them and the panels that guard entry to a
 * location. BuildLocations first creates the TransitionToReactor component and puts it in the hub,
 * then fills its camera and canvas pairs one location after another, with a copy of the menu on
 * each screen. The access, notice, reminder and gift panels come last and are registered with
 * OpenClosePanels. Clicks are passed on to LocationButton, NewLocationAcces and the other
 * components, and LocationsWiring hands the built pieces back to the caller. Existing objects are
 * found by name, so "Managers", "InfoCanvas", "Reactor" and "Collider" have to exist before the
 * call.
 */
#include "Scenes/BuildLocations.h"

#include <string>

#include "Engine/Core/Camera.h"
#include "Engine/Core/Canvas.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Media/Animation.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Language/Little/LabAccessPanel.h"
#include "Language/Little/NewLocationTranslate.h"
#include "Language/Little/RememberForLocationTR.h"
#include "Language/TextBinding.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/CheckLockationAccess.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/LocationButton.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/NewLocationAcces.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Main_Singlton/TransitionToReactor.h"
#include "Reactor/ByUransRods.h"
#include "Reactor/FirstVisitToReactor.h"
#include "Scenes/LocationResearchPrompt.h"
#include "Scenes/MainScene.h"
#include "Scenes/SceneKit.h"
#include "Scenes/ShowTogether.h"
#include "Sciens/Researh/DataBaseResearh.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;
using Engine::Vector2;
using namespace Palette;

const Color kEntry{0.15f, 0.18f, 0.32f, 1.0f};
const Color kLock{1.0f, 0.75f, 0.35f, 1.0f};
const Color kAttention{1.0f, 0.62f, 0.15f, 1.0f};
const Color kDanger{1.0f, 0.45f, 0.40f, 1.0f};
const Color kNeutrino{0.55f, 1.0f, 0.75f, 1.0f};
const Color kAntimatter{0.85f, 0.55f, 1.0f, 1.0f};
const Color kQuantButton{0.20f, 0.45f, 0.85f, 1.0f};
const Color kEventActive{0.45f, 1.0f, 0.55f, 1.0f};

// Location screens lie under the HUD's menu canvas and the panel layer.
constexpr int kLocationOrder = 5;
// The main field's menu has a canvas of its own and needs this order; the menus on the other
// screens hang under their location's root instead.
constexpr int kMainMenuOrder = 20;

// The row is the location number: 0 data centre, 1 science lab, 2 reactor, 3 collider. A menu
// entry and the title of its screen bind the same row, so both show the same name.
Engine::Text* BoundName(Engine::Text* label, int row) {
  label->gameObject()->AddComponent<TextBinding>()->BindRow(label, &TranslateData::locationNamedEnergy, row);
  return label;
}

// A camera of a location: off until the location is shown.
Engine::Camera* LocationCamera(Engine::Scene& scene, const std::string& name, const Engine::Camera* main) {
  // Size and background are copied once, so a later change to the main camera does not reach this
  // one. Without a main camera the new one keeps its own defaults.
  auto* cam = scene.CreateObject(name)->AddComponent<Engine::Camera>();
  if (main) {
    cam->orthographicSize = main->orthographicSize;
    cam->backgroundColor = main->backgroundColor;
  }
  cam->SetEnabled(false);
  return cam;
}

// A screen-space root of a location, hidden until the location is shown.
Engine::Canvas* LocationCanvas(SceneKit& ui, const std::string& name, Engine::Camera* cam, Color background) {
  GameObject* root = ui.scene.CreateObject(name);
  auto* canvas = root->AddComponent<Engine::Canvas>();
  canvas->worldCamera = cam;
  canvas->sortingOrder = kLocationOrder;
  canvas->screenMatchMode = Engine::Canvas::ScreenMatchMode::Expand;
  // The object's name is also the stem of the sprite's name: "DataCentre" asks for
  // "DataCentre_background". Renaming a screen therefore changes the picture it looks for.
  ui.Img(ui.Stretch(root, "Background"), name + "_background", background);
  root->SetActive(false);
  return canvas;
}

// The icon is left visible, and the caller stores the returned object in the menu so that it can
// be hidden later. At x 280 and 70 wide it spans 245 to 315, clear of the entry's label, which
// ends at 220.
GameObject* LockIcon(SceneKit& ui, GameObject* entry) {
  GameObject* icon = ui.Box(entry, "Lock", {280.0f, 0.0f}, {70.0f, 70.0f});
  ui.Img(icon, "icon_lock", kLock);
  return icon;
}

// One entry of the menu: a wide button with its name.
Engine::Button* Entry(SceneKit& ui, GameObject* frame, const std::string& name, float y, Engine::Text** label) {
  // A null label pointer gives a button without text, which the main field uses because it shows
  // an icon instead. Otherwise the new label is handed back through the pointer for the caller to
  // bind.
  Engine::Button* b = ui.Button(frame, name, {0.0f, y}, {640.0f, 120.0f}, "button_location", kEntry);
  if (label) {
    *label = ui.Label(b->gameObject(), "Label", {-40.0f, 0.0f}, {520.0f, 100.0f}, 38, kInk, TextAnchor::MiddleLeft);
  }
  return b;
}

// A location menu under parent: its toggle at pos and the frame with one entry per location.
LocationMenuWiring BuildMenu(SceneKit& ui, GameObject* parent, Vector2 togglePos, Vector2 toggleSize,
                             Vector2 toggleAnchor) {
  // Each call makes a separate menu with its own LocationButton, so a state set in one menu is not
  // shared by the copies on other screens through anything built here.
  LocationMenuWiring w;
  GameObject* root = ui.scene.CreateObject("LocationMenu", parent);
  // Anchored to the parent's corners, so toggleAnchor refers to the parent's own area: kBottom is
  // the bottom of the screen and not of some smaller box.
  root->rect.anchorMin = {0.0f, 0.0f};
  root->rect.anchorMax = {1.0f, 1.0f};
  LocationButton* menu = root->AddComponent<LocationButton>();
  w.menu = menu;

  w.toggle = ui.Button(root, "LocationMenuButton", togglePos, toggleSize, "hud_round_button",
                       Color{0.20f, 0.24f, 0.45f, 1.0f}, toggleAnchor);
  ui.Img(ui.Box(w.toggle->gameObject(), "Icon", {0.0f, 0.0f}, {toggleSize.x * 0.6f, toggleSize.y * 0.6f}),
         "icon_arrow_left", kInk);
  // The toggle and the frame's close button both call AnimOpen; there is no separate call for
  // closing. A change to AnimOpen has to keep both uses working.
  w.toggle->onClick.AddListener(menu, [menu] { menu->AnimOpen(); });

  // The frame: its clips only play; what the open frame shows is its content.
  GameObject* frame = ui.Stretch(root, "Frame");
  auto* anim = frame->AddComponent<Engine::Animation>();
  // No clip may start by itself when a location is shown; the menu plays them on request. The
  // animation sits on the frame, which stays active while its entries are hidden.
  anim->playAutomatically = false;
  menu->animatedObj = frame;
  GameObject* entries = ui.Box(frame, "Entries", {0.0f, 0.0f}, {760.0f, 1300.0f});
  ui.Img(entries, "panel_window", kWindow, true);
  menu->toRight_bttn = entries;
  w.entries = entries;
  TextBinding::On(ui.Label(entries, "Title", {-40.0f, 570.0f}, {560.0f, 90.0f}, 48), &TranslateData::relocation_OnlineBonus);
  ui.Button(entries, "Close", {310.0f, 570.0f}, {100.0f, 100.0f}, "icon_arrow_right")
      ->onClick.AddListener(menu, [menu] { menu->AnimOpen(); });

  // The main field.
  Engine::Button* home = Entry(ui, entries, "MainField", 420.0f, nullptr);
  ui.Img(ui.Box(home->gameObject(), "Icon", {0.0f, 0.0f}, {90.0f, 90.0f}), "icon_atom", kAccent);
  home->onClick.AddListener(menu, [menu] { menu->ToMainScene(); });

  struct Named {
    const char* name;
    int num;
    float y;
  };
  // One number serves three uses: the row of the name, the argument of AnotherLocation and the
  // index in locks. Entries are 120 high and 140 apart, which leaves gaps of 20; the main field
  // above and the two entries below keep the same step, from 420 down to -420.
  const Named named[] = {{"DataCentre", 0, 280.0f}, {"ScienceLab", 1, 140.0f}, {"Reactor", 2, 0.0f},
                         {"Collider", 3, -140.0f}};
  GameObject* locks[4] = {};
  for (const Named& n : named) {
    Engine::Text* label = nullptr;
    Engine::Button* b = Entry(ui, entries, n.name, n.y, &label);
    BoundName(label, n.num);
    // Copied so that the listener owns its number. It runs long after this loop and this function
    // have ended, when a reference to n would dangle.
    const int num = n.num;
    b->onClick.AddListener(menu, [menu, num] { menu->AnotherLocation(num); });
    locks[n.num] = LockIcon(ui, b->gameObject());
  }
  // The order follows the numbers in the table above: a lock stored under the wrong index would
  // mark another location as closed.
  menu->computer_LockIcon = locks[0];
  menu->scince_LockIcon = locks[1];
  menu->reactor_LockIcon = locks[2];
  menu->collider_LockIcon = locks[3];

  // The module generator with its countdown and the sign that a new module waits.
  Engine::Text* cardLabel = nullptr;
  Engine::Button* card = Entry(ui, entries, "ModuleGenerator", -280.0f, &cardLabel);
  // The module generator is location 4 and the online event location 5. They stand outside the
  // table because their labels come from other text fields and they carry timers and markers of
  // their own.
  TextBinding::On(cardLabel, &TranslateData::modulePanel_Txt);
  card->onClick.AddListener(menu, [menu] { menu->AnotherLocation(4); });
  menu->card_LockIcon = LockIcon(ui, card->gameObject());
  menu->attentionGo = ui.Box(card->gameObject(), "Attention", {290.0f, 40.0f}, {36.0f, 36.0f});
  ui.Img(menu->attentionGo, "beacon_dot", kAttention);
  menu->attentionGo->SetActive(false);
  menu->timerCardReady =
      ui.Label(card->gameObject(), "Timer", {190.0f, -36.0f}, {220.0f, 40.0f}, 28, kDim, TextAnchor::MiddleRight);

  // The online event with its status.
  Engine::Text* onlineLabel = nullptr;
  Engine::Button* online = Entry(ui, entries, "OnlineEvent", -420.0f, &onlineLabel);
  TextBinding::On(onlineLabel, &TranslateData::top_OnlineLearning);
  online->onClick.AddListener(menu, [menu] { menu->AnotherLocation(5); });
  // The icons in this group share places in pairs: Closed and Open at x 80, Active and Pending at
  // x -60. Whoever switches the state has to hide one of a pair when showing the other, or they
  // overlap.
  GameObject* status = ui.Box(online->gameObject(), "Status", {200.0f, 0.0f}, {220.0f, 110.0f});
  menu->event_LockIcon = status;
  menu->eventClosed_LockIcon = ui.Box(status, "Closed", {80.0f, 0.0f}, {60.0f, 60.0f});
  ui.Img(menu->eventClosed_LockIcon, "icon_lock", kLock);
  menu->eventOpen_LockIcon = ui.Box(status, "Open", {80.0f, 0.0f}, {60.0f, 60.0f});
  ui.Img(menu->eventOpen_LockIcon, "icon_check", kEventActive);
  menu->eventOpen_LockIcon->SetActive(false);
  menu->eventActive_Go = ui.Box(status, "Active", {-60.0f, 30.0f}, {30.0f, 30.0f});
  ui.Img(menu->eventActive_Go, "beacon_dot", kEventActive);
  menu->eventActive_Go->SetActive(false);
  menu->eventPending_Go = ui.Box(status, "Pending", {-60.0f, 30.0f}, {34.0f, 34.0f});
  ui.Img(menu->eventPending_Go, "icon_timer", kDim);
  menu->eventPending_Go->SetActive(false);
  menu->timerEvent_Txt = ui.Label(status, "Timer", {-20.0f, -30.0f}, {200.0f, 40.0f}, 26, kDim);
  // Hiding the group hides its children whatever their own flags say. Once it is shown again, the
  // closed icon and the timer appear, since Open, Active and Pending were switched off one by one.
  status->SetActive(false);
  // The event's prize, shown by the online event itself.
  menu->prizeFor_LockIcon = ui.Box(online->gameObject(), "Prize", {-280.0f, 0.0f}, {60.0f, 60.0f});
  Engine::Button* prize = ui.Button(menu->prizeFor_LockIcon, "Button", {0.0f, 0.0f}, {60.0f, 60.0f}, "icon_star",
                                    kAttention);
  prize->onClick.AddListener(menu, [menu] { menu->GetPrizePanel(); });
  menu->timerPrize_Txt = ui.Label(menu->prizeFor_LockIcon, "Timer", {0.0f, -40.0f}, {120.0f, 30.0f}, 22, kDim);
  menu->prizeFor_LockIcon->SetActive(false);
  // In a scene without the panel of the bonus lines the entry leads only to a running event:
  // while none runs it is shown locked, with the reason, instead of offering a tap that does
  // nothing. The panel is built after the menus, so the menu decides when it is shown.
  menu->onlineEntry = online;
  GameObject* locked = ui.Box(online->gameObject(), "Unavailable", {190.0f, 0.0f}, {260.0f, 110.0f});
  // The box lies at 190 and the icon at 90 within it, so this lock stands at x 280, in line with
  // the locks of the other entries.
  ui.Img(ui.Box(locked, "Lock", {90.0f, 0.0f}, {70.0f, 70.0f}), "icon_lock", kLock);
  // Above the event's status and left of its marker, which share this corner.
  TextBinding::On(ui.Label(locked, "Reason", {-150.0f, 34.0f}, {170.0f, 36.0f}, 22, kLock, TextAnchor::MiddleRight),
                  &TranslateData::noAccessToLacation);
  locked->SetActive(false);
  menu->onlineUnavailable_Go = locked;

  // The menu starts closed. The toggle lies outside the entries, so it stays usable while they are
  // hidden.
  entries->SetActive(false);
  return w;
}

// The access panel of a locked location (the content of the location warning panel).
void BuildAccessPanel(SceneKit& ui, GameObject* layer, OpenClosePanels* ocp, TransitionToReactor* transition,
                      LocationsWiring& out) {
  // One panel serves the locked locations in turn. NewLocationTranslate holds the labels for the
  // wording and NewLocationAcces those for cost, progress and price, so both have to be brought up
  // to date for the location being shown.
  GameObject* panel = ui.Box(layer, "LocationWarningPanel", {0.0f, 40.0f}, {900.0f, 1220.0f});
  ui.Img(panel, "panel_window", kWindow, true);
  auto* translate = panel->AddComponent<NewLocationTranslate>();
  auto* access = panel->AddComponent<NewLocationAcces>();
  access->locationEnter = transition;
  access->translate = translate;
  ui.Button(panel, "Close", {380.0f, 480.0f}, {100.0f, 100.0f}, "icon_close")
      ->onClick.AddListener(ocp, [ocp] { ocp->CloseWarningScienePanal(); });

  translate->locationNameTxt = ui.Label(panel, "Name", {0.0f, 440.0f}, {640.0f, 90.0f}, 56);
  translate->noAccessTxt = ui.Label(panel, "NoAccess", {0.0f, 340.0f}, {800.0f, 70.0f}, 44, kDanger);
  translate->needenergyTxt = ui.Label(panel, "NeedEnergy", {0.0f, 230.0f}, {800.0f, 60.0f}, 36, kDim);
  ui.Img(ui.Box(panel, "EnergyIcon", {-330.0f, 150.0f}, {60.0f, 60.0f}), "icon_energy", kAccent);
  access->accsesCostTxt = ui.Label(panel, "Energy", {40.0f, 150.0f}, {680.0f, 70.0f}, 44, kAccent);

  ui.Img(ui.Box(panel, "BarBack", {0.0f, 40.0f}, {760.0f, 56.0f}), "bar_back", Color{1.0f, 1.0f, 1.0f, 0.15f});
  access->fillingImg = ui.Img(ui.Box(panel, "Bar", {0.0f, 40.0f}, {760.0f, 56.0f}), "bar_fill", kAccent);
  // The fill amount has an effect only on an image of the filled type. The bar covers the same box
  // as its backing: at 0.25 it shows 190 of the 760 units, and it starts empty.
  access->fillingImg->type = Engine::Image::ImageType::Filled;
  access->fillingImg->fillMethod = Engine::Image::FillMethod::Horizontal;
  access->fillingImg->SetFillAmount(0.0f);
  access->progressPercent = ui.Label(panel, "Percent", {0.0f, 40.0f}, {400.0f, 56.0f}, 32);

  // Entering once the energy is there: the button shows the location's picture.
  out.enterButton = ui.Button(panel, "Enter", {0.0f, -140.0f}, {520.0f, 150.0f}, "location_computer_button", kBuy);
  access->enterenceBttn = out.enterButton;
  // This is the image on the button's own object, not the arrow icon added as its child, so
  // changing its sprite changes the picture of the button itself.
  access->bttnImg = out.enterButton->gameObject()->GetComponent<Engine::Image>();
  // The names follow the location numbers used by the menu, from 0 for the data centre to 4 for
  // the module generator. The online event, number 5, has no picture here.
  access->bttnSprite = {"location_computer_button", "location_science_button", "location_reactor_button",
                        "location_collider_button", "location_module_button"};
  ui.Img(ui.Box(out.enterButton->gameObject(), "Icon", {0.0f, 0.0f}, {90.0f, 90.0f}), "icon_arrow_right", kInk);
  // The panel is closed whatever GoToNewLocation did, since no result is checked here. The
  // purchase below differs and closes only after a payment.
  out.enterButton->onClick.AddListener(access, [access, ocp] {
    access->GoToNewLocation();
    ocp->CloseWarningScienePanal();
  });

  // Buying the entry with quants: too few open the shop over this panel.
  out.buyButton = ui.Button(panel, "Buy", {0.0f, -350.0f}, {720.0f, 130.0f}, "button_quant", kQuantButton);
  GameObject* buy = out.buyButton->gameObject();
  translate->byforQuantTxt = ui.Label(buy, "Label", {-90.0f, 0.0f}, {500.0f, 110.0f}, 36, kInk, TextAnchor::MiddleLeft);
  ui.Img(ui.Box(buy, "QuantIcon", {220.0f, 0.0f}, {56.0f, 56.0f}), "icon_quant", kInk);
  access->quantCost = ui.Label(buy, "Price", {300.0f, 0.0f}, {110.0f, 80.0f}, 40, kInk, TextAnchor::MiddleLeft);
  out.buyButton->onClick.AddListener(access, [access, ocp] {
    // The hub is read at the click and not captured at build time, so the purchase works on the
    // current one. It may be null; the balance then counts as 0 and the panel stays open.
    LnObj* hub = LnObj::sin;
    const int before = hub && hub->mnPr ? hub->mnPr->quant : 0;
    access->GoToNewLocation_quants();
    // A drop in the balance is the sign that the purchase went through. With 50 quants and a price
    // of 30 the balance falls to 20 and the panel closes; with 10 quants nothing is taken, so the
    // panel stays under the shop.
    if (hub && hub->mnPr && hub->mnPr->quant < before) ocp->CloseWarningScienePanal();
  });

  // A location that research opens: the way to the lab's panel for it, once the lab is known.
  auto* prompt = panel->AddComponent<LocationResearchPrompt>();
  // The prompt sits on the panel and is given the button as a separate object, so hiding the
  // button does not switch off the component that decides about it.
  prompt->transitionTo = transition;
  Engine::Text* researchLabel = nullptr;
  out.researchButton =
      ui.Button(panel, "Research", {0.0f, -520.0f}, {720.0f, 120.0f}, "button_panel", kMax, &researchLabel, 40);
  // The label is moved right and set to 560 wide to make room for the icon: it spans -240 to 320,
  // while the icon ends at -255.
  researchLabel->gameObject()->rect.anchoredPosition = {40.0f, 0.0f};
  researchLabel->gameObject()->rect.sizeDelta = {560.0f, 100.0f};
  TextBinding::On(researchLabel, &TranslateData::reserchBttScn);
  ui.Img(ui.Box(out.researchButton->gameObject(), "Icon", {-290.0f, 0.0f}, {70.0f, 70.0f}), "icon_knowledge_star",
         Color{0.55f, 1.0f, 0.65f, 1.0f});
  prompt->button = out.researchButton->gameObject();
  // The warning panel is closed before the move to research, the reverse of the enter button's
  // order, so the close call cannot act on what GoToResearch shows.
  out.researchButton->onClick.AddListener(prompt, [prompt, ocp] {
    ocp->CloseWarningScienePanal();
    prompt->GoToResearch();
  });

  panel->SetActive(false);
  ocp->warningSciensePanel = panel;
  out.access = access;
}

// The notice that the energy has unlocked a location.
void BuildNoticePanel(SceneKit& ui, GameObject* layer, OpenClosePanels* ocp) {
  GameObject* panel = ui.Box(layer, "LocationUnlockedPanel", {0.0f, 0.0f}, {860.0f, 900.0f});
  ui.Img(panel, "panel_window", kWindow, true);
  auto* notice = panel->AddComponent<LabAccessPanel>();
  notice->topText = ui.Label(panel, "Title", {0.0f, 370.0f}, {640.0f, 90.0f}, 56, kAttention);
  ui.Button(panel, "Close", {360.0f, 380.0f}, {100.0f, 100.0f}, "icon_close")
      ->onClick.AddListener(ocp, [ocp] { ocp->CloseCheckAccesScientistPanel(); });
  // The pictures and tints are parallel lists, so a new location needs an entry in both and a
  // higher loop limit.
  const char* pictures[] = {"icon_flops_box", "icon_knowledge_star", "icon_atom_merge", "icon_particle"};
  const Color tints[] = {Color{1.0f, 0.78f, 0.35f, 1.0f}, Color{0.55f, 1.0f, 0.65f, 1.0f},
                         Color{0.55f, 1.0f, 0.55f, 1.0f}, kAccent};
  for (int i = 0; i < 4; ++i) {
    // The four pictures share one place and start hidden, to be shown one at a time. They are told
    // apart by their position in openLoaction, so the order in which they are pushed must not
    // change.
    GameObject* pic = ui.Box(panel, "Location" + std::to_string(i), {0.0f, 170.0f}, {220.0f, 220.0f});
    ui.Img(pic, pictures[i], tints[i]);
    pic->SetActive(false);
    notice->openLoaction.push_back(pic);
  }
  notice->descriptText = ui.Label(panel, "Description", {0.0f, -170.0f}, {760.0f, 380.0f}, 36, kDim);
  panel->SetActive(false);
  ocp->checkAccesSceintistPanel = panel;
}

// The one-time reminder to visit the other locations.
void BuildReminderPanel(SceneKit& ui, GameObject* layer, OpenClosePanels* ocp) {
  GameObject* panel = ui.Box(layer, "RememberLocationPanel", {0.0f, 0.0f}, {820.0f, 560.0f});
  ui.Img(panel, "panel_window", kWindow, true);
  ui.Img(ui.Box(panel, "Icon", {0.0f, 130.0f}, {140.0f, 140.0f}), "icon_atom", kAccent);
  // The label has no TextBinding, unlike the fixed texts of other panels: its wording comes from
  // this component, which needs the pointer before the reminder is shown.
  panel->AddComponent<RememberForLocationTR>()->rememberForAnotherLocationTxt =
      ui.Label(panel, "Text", {0.0f, -80.0f}, {720.0f, 200.0f}, 44);
  ui.Button(panel, "Close", {340.0f, 210.0f}, {100.0f, 100.0f}, "icon_close")
      ->onClick.AddListener(ocp, [ocp] { ocp->CloseRemeber(); });
  panel->SetActive(false);
  ocp->rememberPanel = panel;
}

// The gift of a first visit.
void BuildGiftPanel(SceneKit& ui, GameObject* layer, OpenClosePanels* ocp, TransitionToReactor* transition,
                    LocationsWiring& out) {
  GameObject* panel = ui.Box(layer, "FirstVisitPanel", {0.0f, 0.0f}, {880.0f, 1100.0f});
  ui.Img(panel, "panel_window", kWindow, true);
  auto* gift = panel->AddComponent<FirstVisitToReactor>();
  gift->transitionTo = transition;
  TextBinding::On(ui.Label(panel, "Title", {0.0f, 460.0f}, {760.0f, 90.0f}, 60, kAttention), &TranslateData::congratulated_ACH);
  TextBinding::On(ui.Label(panel, "Description", {0.0f, 300.0f}, {760.0f, 180.0f}, 40, kDim),
        &TranslateData::reactorCongratText_Rct);

  // Returns the whole row, so that hiding it takes the background, icon and value away together.
  // The value label goes straight into the gift's field through the pointer. It captures locals by
  // reference and must not outlive this function.
  auto row = [&](const std::string& name, float y, const std::string& sprite, Color tint, Engine::Text** value) {
    GameObject* r = ui.Box(panel, name, {0.0f, y}, {700.0f, 110.0f});
    ui.Img(r, "panel_row_bg", kEntry);
    ui.Img(ui.Box(r, "Icon", {-270.0f, 0.0f}, {80.0f, 80.0f}), sprite, tint);
    *value = ui.Label(r, "Value", {60.0f, 0.0f}, {520.0f, 96.0f}, 56, kInk, TextAnchor::MiddleLeft);
    return r;
  };
  row("Neutrinos", 110.0f, "icon_neutrino_particle", kNeutrino, &gift->neitronoBonusTxt);
  // The quant and antimatter rows are kept as objects so that they can be left out of a gift; the
  // neutrino row is not. Rows have fixed places 130 apart, so hiding one does not move the others.
  gift->quantGo = row("Quants", -20.0f, "icon_quant", kAccent, &gift->qauntsBonusTxt);
  gift->antimaterGo = row("Antimatter", -150.0f, "icon_antimatter", kAntimatter, &gift->antimaterBonusTxt);

  Engine::Text* take = nullptr;
  out.giftButton = ui.Button(panel, "Take", {0.0f, -420.0f}, {560.0f, 130.0f}, "button_panel", kBuy, &take, 44);
  TextBinding::On(take, &TranslateData::reactorGetPriceText_Rct);
  // This panel has no close button, unlike the other three: taking the gift is the one way out
  // built here, so GetBonus must also see to closing the panel.
  out.giftButton->onClick.AddListener(gift, [gift] { gift->GetBonus(); });

  panel->SetActive(false);
  ocp->openNewLoactionBonusPanel = panel;
  out.gift = gift;
}

// A location screen's title along its top edge.
void Title(SceneKit& ui, GameObject* root, Engine::Text** label) {
  *label = ui.Label(root, "Title", {0.0f, -120.0f}, {900.0f, 100.0f}, 60, kInk, TextAnchor::MiddleCenter);
  (*label)->gameObject()->rect.anchorMin = SceneKit::kTop;
  (*label)->gameObject()->rect.anchorMax = SceneKit::kTop;
}

}  // namespace

LocationsWiring BuildLocations(Engine::Scene& scene, MainScene& main) {
  SceneKit ui{scene};
  LocationsWiring out;
  // The hub must be set in main before the call, as it is dereferenced without a check. Its
  // openClosePanels may be null; the screens are then still built, but not the panels.
  LnObj& hub = *main.hub;
  OpenClosePanels* ocp = hub.openClosePanels;
  GameObject* managers = scene.Find("Managers");
  GameObject* layer = scene.Find("InfoCanvas");

  TransitionToReactor* tr = ui.Manager<TransitionToReactor>(managers, "TransitionToReactor");
  // Published before the menus and panels are built, so that code reaching the transition through
  // the hub finds it from then on.
  hub.transitionTo = tr;
  out.transition = tr;
  out.check = ui.Manager<CheckLockationAccess>(managers, "CheckLockationAccess");

  // The main field: its world-space canvas stands for the location; the HUD and the main menu
  // are shown and hidden with it.
  tr->CamMain = main.camera;
  // Stays null without a field canvas. In that case nothing ties the HUD and the main menu to the
  // field either, because ShowTogether lives on that canvas.
  tr->CanvasMain = main.fieldCanvas ? main.fieldCanvas->GetComponent<Engine::Canvas>() : nullptr;
  GameObject* mainMenu = scene.CreateObject("LocationMenuCanvas");
  auto* mainMenuCanvas = mainMenu->AddComponent<Engine::Canvas>();
  mainMenuCanvas->worldCamera = main.camera;
  mainMenuCanvas->sortingOrder = kMainMenuOrder;
  mainMenuCanvas->screenMatchMode = Engine::Canvas::ScreenMatchMode::Expand;
  out.mainMenuCanvas = mainMenu;
  if (main.fieldCanvas) {
    // The HUD and this menu are separate objects and not children of the field canvas, so hiding
    // the field would leave them on screen without this link.
    auto* together = main.fieldCanvas->AddComponent<ShowTogether>();
    if (main.hudCanvas) together->targets.push_back(main.hudCanvas);
    together->targets.push_back(mainMenu);
  }
  // Between the creation button and the auto-merge switch.
  out.menus.push_back(BuildMenu(ui, mainMenu, {182.0f, 180.0f}, {110.0f, 110.0f}, SceneKit::kBottom));

  // Location screens: the menu's toggle at the right edge, clear of each screen's own controls.
  const Vector2 edge{490.0f, -200.0f};
  const Vector2 edgeSize{90.0f, 90.0f};

  // The reactor.
  if (GameObject* root = scene.Find("Reactor")) {
    // The reactor's canvas was built elsewhere and only gets its own camera and a menu here. Its
    // root keeps the active state it was found in, unlike the screens made by LocationCanvas.
    tr->CamReactor = LocationCamera(scene, "ReactorCamera", main.camera);
    tr->CanvasReactor = root->GetComponent<Engine::Canvas>();
    if (tr->CanvasReactor) tr->CanvasReactor->worldCamera = tr->CamReactor;
    // The main field's menu is at index 0, but the later indexes shift when the reactor or the
    // collider is absent, so do not address menus by a fixed index.
    out.menus.push_back(BuildMenu(ui, root, edge, edgeSize, SceneKit::kCentre));
  }
  if (GameObject* buyer = scene.Find("Managers/ByUransRods")) tr->byUransRods = buyer->GetComponent<ByUransRods>();

  // The collider: its canvas object stays up once the collider is researched; what it shows
  // lives in one content object that is shown only with the collider.
  if (GameObject* root = scene.Find("Collider")) {
    tr->CamCollider = LocationCamera(scene, "ColliderCamera", main.camera);
    tr->CanvasCollider = root->GetComponent<Engine::Canvas>();
    GameObject* content = ui.Stretch(root, "Content");
    // A copy of the list, because SetParent takes children away from the root while the loop runs.
    // The content object is already a child of the root itself and has to be skipped, or it would
    // become its own parent.
    std::vector<GameObject*> children = root->children();
    for (GameObject* child : children)
      if (child != content) child->SetParent(content);
    // Appended as the last child, the menu would draw over the panels, so it is moved to their
    // index. With Panels at 3 and the menu at 6, the menu takes 3 and Panels moves to 4, where it
    // draws later and on top. The search works on the content, so it must follow the move of the
    // children.
    out.menus.push_back(BuildMenu(ui, content, edge, edgeSize, SceneKit::kCentre));
    // The collider's panels and their backdrop lie over its location menu.
    if (GameObject* panels = content->Find("Panels"))
      out.menus.back().menu->gameObject()->SetSiblingIndex(panels->GetSiblingIndex());
    content->SetActive(false);
    // The collider is switched at two levels: the transition gets the content, while the research
    // database gets the root as colliderCanvas. The screen is visible only when both are active.
    tr->colliderGO.push_back(content);
    out.colliderContent = content;
    if (hub.dataBaseResearh) hub.dataBaseResearh->colliderCanvas = root;
  }

  // The science lab, the data centre, the module generator and the online event: screens of
  // their own, filled by their locations.
  Engine::Text* title = nullptr;
  tr->CamScientists = LocationCamera(scene, "ScienceCamera", main.camera);
  tr->CanvasScientists = LocationCanvas(ui, "ScienceLab", tr->CamScientists, Color{0.05f, 0.10f, 0.08f, 1.0f});
  out.scienceRoot = tr->CanvasScientists->gameObject();
  Title(ui, out.scienceRoot, &title);
  BoundName(title, 1);
  // Created before the menu so that the menu draws over it. The transition keeps the pointer
  // because the object starts hidden apart from its screen: showing the lab alone does not reveal
  // it.
  tr->legendScientistReactor = scene.CreateObject("LegendaryScientists", out.scienceRoot);
  tr->legendScientistReactor->SetActive(false);
  out.menus.push_back(BuildMenu(ui, out.scienceRoot, edge, edgeSize, SceneKit::kCentre));

  tr->CamComputer = LocationCamera(scene, "DataCentreCamera", main.camera);
  tr->CanvasComputer = LocationCanvas(ui, "DataCentre", tr->CamComputer, Color{0.04f, 0.06f, 0.12f, 1.0f});
  // LocationCanvas hides the object; here the canvas component is switched off as well. Showing
  // the data centre therefore takes two steps, activating the object and enabling the canvas.
  tr->CanvasComputer->SetEnabled(false);
  out.dataCentreRoot = tr->CanvasComputer->gameObject();
  Title(ui, out.dataCentreRoot, &title);
  BoundName(title, 0);
  out.menus.push_back(BuildMenu(ui, out.dataCentreRoot, edge, edgeSize, SceneKit::kCentre));

  tr->CamCard = LocationCamera(scene, "ModuleGeneratorCamera", main.camera);
  tr->CanvasCard = LocationCanvas(ui, "ModuleGenerator", tr->CamCard, Color{0.08f, 0.05f, 0.12f, 1.0f});
  out.cardRoot = tr->CanvasCard->gameObject();
  Title(ui, out.cardRoot, &title);
  // Bound to the same field as the menu's entry, so the title and the entry agree; the online
  // event below follows the same rule.
  TextBinding::On(title, &TranslateData::modulePanel_Txt);
  out.menus.push_back(BuildMenu(ui, out.cardRoot, edge, edgeSize, SceneKit::kCentre));

  tr->CamOnline1 = LocationCamera(scene, "OnlineEventCamera", main.camera);
  tr->CanvasOnline1 = LocationCanvas(ui, "OnlineEvent", tr->CamOnline1, Color{0.10f, 0.05f, 0.05f, 1.0f});
  out.onlineRoot = tr->CanvasOnline1->gameObject();
  Title(ui, out.onlineRoot, &title);
  TextBinding::On(title, &TranslateData::top_OnlineLearning);
  out.menus.push_back(BuildMenu(ui, out.onlineRoot, edge, edgeSize, SceneKit::kCentre));

  // The panels on the layer.
  if (layer && ocp) {
    // These calls need the transition made above. Without the layer or the panel switch none of
    // the four panels is built, and their buttons, access and gift in the result keep their
    // initial values, so the caller has to allow for that.
    BuildAccessPanel(ui, layer, ocp, tr, out);
    BuildNoticePanel(ui, layer, ocp);
    BuildReminderPanel(ui, layer, ocp);
    BuildGiftPanel(ui, layer, ocp, tr, out);
    // Must follow BuildGiftPanel, which sets out.gift; earlier the transition would be given no
    // gift to open on a first visit.
    tr->openNewLocationBonus = out.gift;
  }
  return out;
}
