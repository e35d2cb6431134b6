/*
 * Builds the medal interface: a row of medal icons on the HUD and five windows on the panel layer,
 * created hidden. Each widget pointer is stored where it will be used: in the medal manager for
 * the plate and its icons, in a window's own component for its texts and buttons, and in the
 * switchboard for the window itself. Presses travel the other way, from a button's listener to a
 * method of the manager, the window's component or the switchboard. Nothing here shows a medal or
 * opens a window; the code only prepares the starting state.
 */
#include "Scenes/BuildMedals.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Language/Little/SredingerTranslate.h"
#include "Language/TextBinding.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Medals/DataMedals.h"
#include "Medals/GetMedalsPanel.h"
#include "Medals/MedalManag.h"
#include "Medals/MedalsIcon.h"
#include "Medals/MiniGamePanel.h"
#include "Medals/NoLoadAbility.h"
#include "Medals/SredingerBonus.h"
#include "Medals/SredingerPanel.h"
#include "Medals/wnnerMedalPanel.h"
#include "Scenes/SceneKit.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using namespace Palette;

const Color kGold{1.0f, 0.82f, 0.3f, 1.0f};
const Color kReward{0.55f, 0.35f, 0.75f, 1.0f};
const Color kPlate{0.10f, 0.12f, 0.22f, 0.75f};

// A button whose label is a text of the table.
Engine::Button* TextButton(SceneKit& ui, GameObject* parent, const std::string& name, Vector2 pos, Vector2 size,
                           Color color, const TranslateData::Text TranslateData::*entry) {
  Engine::Text* label = nullptr;
  // The label comes back through the out pointer, so the text can be bound only after this call.
  // The entry is a pointer to a member: it names a field of the table instead of carrying a
  // string.
  Engine::Button* b = ui.Button(parent, name, pos, size, "button_panel", color, &label, 40);
  TextBinding::On(label, entry);
  return b;
}

// The same with its label left to the panel's translator.
Engine::Button* CaptionButton(SceneKit& ui, GameObject* parent, const std::string& name, Vector2 pos, Vector2 size,
                              Color color, Engine::Text** label) {
  // The caller passes the address of a translator's field, which then points at the new label; the
  // caption itself is not set here.
  return ui.Button(parent, name, pos, size, "button_panel", color, label, 40);
}

// The window is left active and centred on its layer, so the caller has to hide it.
GameObject* Window(SceneKit& ui, GameObject* layer, const std::string& name, Vector2 size) {
  GameObject* w = ui.Box(layer, name, {0.0f, 0.0f}, size);
  ui.Img(w, "panel_window", kWindow, true);
  return w;
}

// Adds the close cross to the ability, mini-game and winner windows, which pass the switchboard as
// owner and call its closing method. The award and circle box windows have no cross and are left
// through their own buttons.
template <class Fn>
void Close(SceneKit& ui, GameObject* window, Vector2 pos, const Engine::Component* owner, Fn fn) {
  ui.Button(window, "Close", pos, {100.0f, 100.0f}, "icon_close")->onClick.AddListener(owner, fn);
}

void BuildPlate(SceneKit& ui, MedalManag& manag, const DataMedals& data, GameObject* hudCanvas) {
  // A row in the band between the header and the field, left of the upgrade button.
  GameObject* plate = ui.Box(hudCanvas, "MedalsPlate", {-130.0f, -345.0f}, {620.0f, 120.0f}, SceneKit::kTop);
  ui.Img(plate, "panel_plate", kPlate);
  manag.medals_Plate = plate;
  // The object and its icon component are appended in the same pass, so with lists that start
  // empty, entry i of both lists and the icon's num all mean medal i. The sprite list needs at
  // least medalCount names, as it is indexed without a check.
  for (int i = 0; i < DataMedals::medalCount; ++i) {
    const auto k = static_cast<size_t>(i);
    // The centres run from -240 in steps of 120, so five medals end at 240. With icons 100 wide
    // the row covers -290 to 290, inside the 620 wide plate.
    GameObject* o = ui.Box(plate, "Medal" + std::to_string(i), {-240.0f + 120.0f * static_cast<float>(i), 0.0f},
                           {100.0f, 100.0f});
    auto* icon = o->AddComponent<MedalsIcon>();
    icon->num = i;
    icon->button = o->AddComponent<Engine::Button>();
    icon->button->targetGraphic = ui.Img(o, data.medalsSprites[k], kGold, true);
    icon->button->interactable = false;
    // The manager's address and the icon pointer are captured by value, because the callback
    // outlives this loop and function.
    icon->button->onClick.AddListener(&manag, [m = &manag, icon] { m->UseMedal(icon); });

    // The working time left, as a ring round the medal.
    GameObject* ring = ui.Box(o, "Working", {0.0f, 0.0f}, {116.0f, 116.0f});
    // The ring is 116 wide against the medal's 100, so it shows round the edge. A radial fill lets
    // the fill amount stand for the share of time left; only the picture is switched off here, its
    // object stays active.
    icon->bonusImg = ui.Img(ring, "medal_ring", Color{1.0f, 0.55f, 0.2f, 1.0f});
    icon->bonusImg->type = Engine::Image::ImageType::Filled;
    icon->bonusImg->fillMethod = Engine::Image::FillMethod::Radial360;
    icon->bonusImg->SetEnabled(false);

    icon->timerReloadTxt = ui.Label(o, "ReloadTime", {0.0f, -34.0f}, {118.0f, 34.0f}, 24, kDim);
    // The object is kept beside its text so the caption can be hidden as a whole; the count of
    // uses below works the same way.
    icon->timerReloadGO = icon->timerReloadTxt->gameObject();
    icon->timerReloadGO->SetActive(false);
    icon->quaNowTxt = ui.Label(o, "Uses", {36.0f, -36.0f}, {44.0f, 34.0f}, 26);
    icon->quaNowGO = icon->quaNowTxt->gameObject();
    icon->quaNowGO->SetActive(false);

    // Each medal is hidden by itself and the plate is hidden as well, so a medal appears only when
    // both are active.
    o->SetActive(false);
    manag.medalsIcon.push_back(o);
    manag.medalsIcons_MD.push_back(icon);
  }
  plate->SetActive(false);
}

GameObject* BuildAwardPanel(SceneKit& ui, GameObject* layer) {
  GameObject* w = Window(ui, layer, "MedalPanel", {900.0f, 1200.0f});
  auto* p = w->AddComponent<GetMedalsPanel>();
  // The congratulation is a block of up to four lines (with its blank line), then the cycle
  // line; the medal is smaller so both keep their room.
  p->congratulationsText = ui.Label(w, "Congratulations", {0.0f, 470.0f}, {800.0f, 220.0f}, 44, kGold);
  p->newCircleText = ui.Label(w, "NewCircle", {0.0f, 325.0f}, {800.0f, 60.0f}, 36);
  p->medalImg = ui.Img(ui.Box(w, "Medal", {0.0f, 165.0f}, {240.0f, 240.0f}), "medal_2", kGold);
  p->abilityText = ui.Label(w, "Ability", {0.0f, -10.0f}, {800.0f, 90.0f}, 34, kDim);
  p->bonusImg = ui.Img(ui.Box(w, "Bonus", {-200.0f, -140.0f}, {140.0f, 140.0f}), "bonus_particle", kInk);
  p->bonusText = ui.Label(w, "BonusValue", {60.0f, -140.0f}, {300.0f, 100.0f}, 64, kGold);
  p->bonusTimerText = ui.Label(w, "AbilityDescription", {0.0f, -320.0f}, {800.0f, 200.0f}, 32, kDim);
  Engine::Button* take = TextButton(ui, w, "Take", {0.0f, -500.0f}, {480.0f, 120.0f}, kBuy,
                                       &TranslateData::getSredingerString);
  take->onClick.AddListener(p, [p] { p->GetMedal(); });
  w->SetActive(false);
  return w;
}

GameObject* BuildAbilityPanel(SceneKit& ui, GameObject* layer, OpenClosePanels* ocp) {
  GameObject* w = Window(ui, layer, "MedalAbilityPanel", {900.0f, 1000.0f});
  auto* p = w->AddComponent<NoLoadAbility>();
  p->topTxt = ui.Label(w, "Title", {0.0f, 410.0f}, {700.0f, 90.0f}, 56);
  Close(ui, w, {380.0f, 410.0f}, ocp, [ocp] { ocp->CloseMedalNoLoadPanal(); });
  p->medalImg = ui.Img(ui.Box(w, "Medal", {0.0f, 220.0f}, {220.0f, 220.0f}), "medal_2", kGold);
  p->descriptTxt = ui.Label(w, "Description", {0.0f, 20.0f}, {800.0f, 160.0f}, 34, kDim);

  // The charged and reloading blocks share one place and size, and are meant to alternate. The
  // charged one starts active and the other is switched off below.
  p->bonusLoad = ui.Box(w, "Charged", {0.0f, -300.0f}, {800.0f, 300.0f});
  Engine::Button* start = TextButton(ui, p->bonusLoad, "Start", {0.0f, 0.0f}, {480.0f, 120.0f}, kBuy,
                                        &TranslateData::startBonusString);
  start->onClick.AddListener(p, [p] { p->Medals34GetBonus(); });

  p->bonusNoLoad = ui.Box(w, "Reloading", {0.0f, -300.0f}, {800.0f, 300.0f});
  p->descriptTimerTxt = ui.Label(p->bonusNoLoad, "ReloadCaption", {0.0f, 110.0f}, {800.0f, 60.0f}, 34, kDim);
  p->timerValueTxt = ui.Label(p->bonusNoLoad, "ReloadTime", {0.0f, 40.0f}, {800.0f, 70.0f}, 48, kGold);
  p->rwrdBttn = ui.Button(p->bonusNoLoad, "Reward", {-170.0f, -80.0f}, {300.0f, 110.0f}, "button_reward", kReward);
  ui.Img(ui.Box(p->rwrdBttn->gameObject(), "Icon", {0.0f, 0.0f}, {70.0f, 70.0f}), "icon_arrow_right", kInk);
  p->rwrdBttn->onClick.AddListener(p, [p] { p->ShowRewardAds(); });
  p->quantBttn = ui.Button(p->bonusNoLoad, "Quant", {170.0f, -80.0f}, {300.0f, 110.0f}, "button_quant", kBuy);
  ui.Img(ui.Box(p->quantBttn->gameObject(), "Icon", {-50.0f, 0.0f}, {60.0f, 60.0f}), "icon_quant", kInk);
  // The price is fixed text, not read from the panel's component, so a change of cost has to be
  // made here too.
  ui.Label(p->quantBttn->gameObject(), "Price", {40.0f, 0.0f}, {100.0f, 80.0f}, 44)->text = "1";
  p->quantBttn->onClick.AddListener(p, [p] { p->RewardBonusQuant(); });
  p->bonusNoLoad->SetActive(false);

  w->SetActive(false);
  return w;
}

// One card: its reward face (picture and value), then the shine, the cover, the dimming and
// the frame of the picked card drawn over it in that order; the card itself takes the press.
SredingerBonus* BuildCard(SceneKit& ui, GameObject* parent, SredingerPanel* panel, int i, Vector2 pos) {
  const Vector2 size{250.0f, 290.0f};
  GameObject* o = ui.Box(parent, "Card" + std::to_string(i), pos, size);
  auto* card = o->AddComponent<SredingerBonus>();
  // The same index goes to the press handler below and is the card's position in the panel's list,
  // so the three must stay equal.
  card->serialNumber = i;
  Engine::Button* press = ui.AddButton(o, ui.Img(o, "card_box", Color{0.16f, 0.20f, 0.36f, 1.0f}, true));
  press->onClick.AddListener(panel, [panel, i] { panel->PressBonusSlot(i); });
  card->bonusImage = ui.Img(ui.Box(o, "Reward", {0.0f, 40.0f}, {150.0f, 150.0f}), "icon_quant", kInk);
  card->bonusTxt = ui.Label(o, "Value", {0.0f, -95.0f}, {230.0f, 70.0f}, 38, kGold);
  // The shine is 40 units larger than the card and the chosen frame 20 larger, so they stick out
  // by 20 and 10 on each side and remain visible round the cover.
  card->shineObj = ui.Box(o, "Shine", {0.0f, 0.0f}, {290.0f, 330.0f});
  ui.Img(card->shineObj, "card_shine", Color{1.0f, 0.95f, 0.7f, 0.8f});
  card->closedCardObj = ui.Stretch(o, "Cover");
  ui.Img(card->closedCardObj, "card_cover_box", Color{0.30f, 0.22f, 0.55f, 1.0f});
  ui.Label(card->closedCardObj, "Mark", {0.0f, 0.0f}, {150.0f, 150.0f}, 110, kDim)->text = "?";
  card->halfColor = ui.Stretch(o, "Dim");
  ui.Img(card->halfColor, "card_dim", Color{0.0f, 0.0f, 0.0f, 0.55f});
  card->choseObj = ui.Box(o, "Chosen", {0.0f, 0.0f}, {270.0f, 310.0f});
  ui.Img(card->choseObj, "card_chosen_contour", kGold);
  // The layers are all created active. This call comes after their pointers are set and leaves the
  // card's first look to its own method.
  card->ShowFaceUp();
  return card;
}

// The circle box: a title, nine cards in a three by three grid, the hint, and the shuffle and
// take buttons in the same place (only one is ever shown).
GameObject* BuildBoxPanel(SceneKit& ui, GameObject* layer) {
  GameObject* w = Window(ui, layer, "SredingerPanel", {960.0f, 1500.0f});
  // Off before the panel is added, so its deal runs only when the box is opened.
  w->SetActive(false);
  auto* p = w->AddComponent<SredingerPanel>();
  // Pictures by reward kind: antimatter, auto-merge, techno points, neutrinos, knowledge,
  // quants, boost time, gold tickets, neurons.
  p->allBonusSprites = {"icon_antimatter",        "icon_atom_merge", "icon_gear",
                        "icon_neutrino_particle", "icon_knowledge_star", "icon_quant",
                        "icon_timer",             "icon_gold_box",   "icon_neuron_dot"};
  // The captions are written by the box's translator each time it is shown.
  auto* tr = w->AddComponent<SredingerTranslate>();
  tr->circleCompleTxt = ui.Label(w, "Title", {0.0f, 650.0f}, {880.0f, 100.0f}, 58, kGold);
  GameObject* grid = ui.Box(w, "Cards", {0.0f, 80.0f}, {840.0f, 960.0f});
  // Cards are placed row by row from the top left: card 5 has column 2 and row 1, giving x 290 and
  // y 0. A tenth card would land at y -640, outside the grid's lower edge at -480.
  for (int i = 0; i < SredingerPanel::quaSlotts; ++i) {
    const float x = -290.0f + 290.0f * static_cast<float>(i % 3);
    const float y = 320.0f - 320.0f * static_cast<float>(i / 3);
    p->all_bonusObj.push_back(BuildCard(ui, grid, p, i, {x, y}));
  }
  tr->chooseBonusTxt = ui.Label(w, "ChooseHint", {0.0f, -470.0f}, {880.0f, 80.0f}, 40, kAccent);
  // The hint has two users: the translator writes its text, while the panel holds its object to
  // show or hide it.
  p->chooseAnyStotObj = tr->chooseBonusTxt->gameObject();
  p->chooseAnyStotObj->SetActive(false);
  Engine::Button* shuffle = CaptionButton(ui, w, "Shuffle", {0.0f, -610.0f}, {480.0f, 120.0f}, kBuy, &tr->startTxt);
  shuffle->onClick.AddListener(p, [p] { p->StartChange(); });
  // The panel gets the button's object, not the button, so a whole button can be swapped for the
  // other. Shuffle starts active and Take starts hidden.
  p->startChangeBttn = shuffle->gameObject();
  Engine::Button* take = CaptionButton(ui, w, "Take", {0.0f, -610.0f}, {480.0f, 120.0f}, kBuy, &tr->getTxt);
  take->onClick.AddListener(p, [p] { p->GetBonus(); });
  p->getBonusBttn = take->gameObject();
  p->getBonusBttn->SetActive(false);
  return w;
}

// A window with a title and a description, hidden until opened.
template <class PanelT>
PanelT* TextPanel(SceneKit& ui, GameObject* layer, const std::string& name, GameObject*& out) {
  // The out parameter is a reference to the switchboard's own field, so the window is registered
  // there as soon as it is made. It is hidden before its component is added, and the caller still
  // has to fill in the component's texts.
  out = Window(ui, layer, name, {860.0f, 760.0f});
  out->SetActive(false);
  return out->AddComponent<PanelT>();
}

}  // namespace

// Without the manager or the medal data nothing is built. A null HUD canvas skips just the plate,
// and a null panel layer or switchboard skips the windows but keeps the plate.
void BuildMedals(Engine::Scene& scene, LnObj& hub, GameObject* hudCanvas, GameObject* panelLayer) {
  SceneKit ui{scene};
  MedalManag* manag = hub.medalManag;
  DataMedals* data = hub.dataMedals;
  OpenClosePanels* ocp = hub.openClosePanels;
  if (!manag || !data) return;
  if (hudCanvas) BuildPlate(ui, *manag, *data, hudCanvas);
  if (!panelLayer || !ocp) return;

  ocp->medalPanel = BuildAwardPanel(ui, panelLayer);
  ocp->medalAbylityPanel = BuildAbilityPanel(ui, panelLayer, ocp);
  ocp->sredingerPanel = BuildBoxPanel(ui, panelLayer);

  auto* mini = TextPanel<MiniGamePanel>(ui, panelLayer, "MiniGameMedalPanel", ocp->miniGameMedalPanel);
  // Relies on the call above having filled the switchboard's field, which serves here as the
  // parent.
  Close(ui, ocp->miniGameMedalPanel, {380.0f, 290.0f}, ocp, [ocp] { ocp->CloseMiniGameMedalPanal(); });
  // The title ends at x 320 and the cross begins at 330, so a wider title would run under it. The
  // winner window below uses the same layout.
  mini->topText = ui.Label(ocp->miniGameMedalPanel, "Title", {0.0f, 290.0f}, {640.0f, 90.0f}, 56, kGold);
  mini->descriptionText = ui.Label(ocp->miniGameMedalPanel, "Description", {0.0f, -40.0f}, {760.0f, 480.0f}, 32, kDim);

  auto* winner = TextPanel<wnnerMedalPanel>(ui, panelLayer, "WinnerMedalPanel", ocp->winnerPanel);
  Close(ui, ocp->winnerPanel, {380.0f, 290.0f}, ocp, [ocp] { ocp->CloseWinnerMedalPanel(); });
  winner->topText = ui.Label(ocp->winnerPanel, "Title", {0.0f, 290.0f}, {640.0f, 90.0f}, 56, kGold);
  winner->desriptText = ui.Label(ocp->winnerPanel, "Description", {0.0f, -40.0f}, {760.0f, 480.0f}, 32, kDim);
}
