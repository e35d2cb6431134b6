/*
 * Builds the twelve seats in the lab's grid and the windows around them: the hire shop and its
 * card, the hired scientist's card with the break confirmation, and the offer of a university
 * slot. Each builder creates the widgets, stores those that change in the component that fills
 * them, and wires the buttons to that component or to the switchboard, OpenCloseSciensPanels. The
 * switchboard receives the object to show for each window, while ScienceSeats collects the buttons
 * and components for the caller. The shop has to be built before the two cards, which copy its
 * pointer.
 */
#include "Scenes/BuildScienceSeats.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Language/TextBinding.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/LnObj.h"
#include "Scenes/SceneKit.h"
#include "Sciens/AllScienist.h"
#include "Sciens/DataBaseSciens.h"
#include "Sciens/Litlle/InfoByUniversitetSlot.h"
#include "Sciens/Litlle/InfoScienistCard.h"
#include "Sciens/Litlle/InfoShopSceinitst.h"
#include "Sciens/Litlle/UniversSlots.h"
#include "Sciens/OpenCloseSciensPanels.h"
#include "Sciens/Scientist.h"
#include "Sciens/ShopSciens.h"
#include "Sciens/ShopSlot.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;
using Engine::Vector2;
using namespace Palette;

// One seat per hire the price table allows.
constexpr int kSeats = 12;

const Color kSeatBody{0.13f, 0.20f, 0.30f, 1.0f};
// kKnowledge, kQuantButton and kBarBack repeat the values in BuildScienceLabPanels.cpp, so a new
// tint has to be set in both places to keep the lab's look uniform.
const Color kKnowledge{0.55f, 1.0f, 0.65f, 1.0f};
const Color kAntimatter{0.75f, 0.55f, 1.0f, 1.0f};
const Color kNeutrino{0.55f, 0.85f, 1.0f, 1.0f};
const Color kLevel{0.95f, 0.78f, 0.35f, 1.0f};
const Color kReward{1.0f, 0.85f, 0.3f, 1.0f};
const Color kQuantButton{0.20f, 0.45f, 0.85f, 1.0f};
const Color kBreak{0.70f, 0.25f, 0.25f, 1.0f};
const Color kBarBack{1.0f, 1.0f, 1.0f, 0.15f};

// The text is named by a pointer to a TranslateData member instead of a string, and TextBinding
// ties the label to that entry. The label is returned so that a caller can keep it.
Engine::Text* Caption(SceneKit& ui, GameObject* parent, const std::string& name, Vector2 pos, Vector2 size, int font,
                      const TranslateData::Text TranslateData::*entry, Color color = kInk,
                      TextAnchor align = TextAnchor::MiddleCenter) {
  return TextBinding::On(ui.Label(parent, name, pos, size, font, color, align), entry);
}

// A lab window on the panel layer, hidden until the switchboard shows it.
GameObject* Window(SceneKit& ui, GameObject* panels, const std::string& name, Vector2 size) {
  GameObject* w = ui.Box(panels, name, {0.0f, 0.0f}, size);
  ui.Img(w, "panel_window", kWindow, true);
  // The window is already off when it is returned, so a component that a caller adds to it does
  // not start before the first showing. By then the caller has finished setting its fields.
  w->SetActive(false);
  return w;
}

// A window over another lab window: its own dimming layer takes every tap outside it, so the
// window below waits until this one closes. The layer is what the switchboard shows.
GameObject* Overlay(SceneKit& ui, GameObject* panels, const std::string& name, Vector2 size, GameObject** window) {
  // Two objects come back: the layer as the result, to be shown and hidden, and the window through
  // the last parameter, to hold the content. Hiding the window alone would leave the dimming layer
  // up, still taking taps.
  GameObject* layer = ui.Stretch(panels, name);
  ui.Img(layer, "dim_overlay", Color{0.0f, 0.0f, 0.0f, 0.45f}, true);
  *window = ui.Box(layer, "Window", {0.0f, 0.0f}, size);
  ui.Img(*window, "panel_window", kWindow, true);
  layer->SetActive(false);
  return layer;
}

// Places the button 70 units in from the top right corner, so size must be the one the window was
// made with. A window of 860 by 1060 gives (360, 460), which leaves 20 units between the 100-unit
// button and each edge. The caller adds the listener, because the closing call differs from window
// to window.
Engine::Button* CloseButton(SceneKit& ui, GameObject* window, Vector2 size) {
  return ui.Button(window, "Close", {size.x / 2 - 70.0f, size.y / 2 - 70.0f}, {100.0f, 100.0f}, "icon_close");
}

// A price button: a caption over an icon and a price.
Engine::Button* PriceButton(SceneKit& ui, GameObject* parent, const std::string& name, Vector2 pos, Vector2 size,
                            Color tint, const TranslateData::Text TranslateData::*caption, const std::string& icon,
                            Color iconTint, Engine::Text** price) {
  Engine::Button* b = ui.Button(parent, name, pos, size, "button_panel", tint);
  GameObject* o = b->gameObject();
  // The button is split into two halves around its middle. With a height of 150 the caption is
  // centred at 35.5 and is 67 high, so it covers 2 to 69; the price row mirrors it from -69 to -2.
  Caption(ui, o, "Caption", {0.0f, size.y / 4 - 2.0f}, {size.x - 30.0f, size.y / 2 - 8.0f}, 30, caption);
  ui.Img(ui.Box(o, "Icon", {-70.0f, -size.y / 4 + 2.0f}, {50.0f, 50.0f}), icon, iconTint);
  *price = ui.Label(o, "Price", {40.0f, -size.y / 4 + 2.0f}, {180.0f, size.y / 2 - 8.0f}, 34, kInk,
                    TextAnchor::MiddleLeft);
  return b;
}

// One seat of the grid: the hire prompt, the figure with its level and profit, the x2 badge and
// the study badge that carries the seat's university slot.
Scientist* Seat(SceneKit& ui, GameObject* grid, int i, ScienceSeats& out) {
  GameObject* root = ui.Box(grid, "Seat" + std::to_string(i), {0.0f, 0.0f}, {300.0f, 260.0f});
  Engine::Image* body = ui.Img(root, "slot_scientist", kSeatBody, true);
  // The button sits on the seat's root, so one listener serves the seat whether it is empty or
  // hired; Scientist::OpenInfoPanel takes it from there.
  Engine::Button* press = ui.AddButton(root, body);
  auto* s = root->AddComponent<Scientist>();
  press->onClick.AddListener(s, [s] { s->OpenInfoPanel(); });
  out.seatButtons.push_back(press);

  s->plus = ui.Box(root, "Hire", {0.0f, 0.0f}, {300.0f, 260.0f});
  ui.Img(ui.Box(s->plus, "Icon", {0.0f, 0.0f}, {110.0f, 110.0f}), "icon_plus", kAccent);

  // The figure and what it earns; a study hides both and shows its own gain in their place.
  s->sceinstist = ui.Box(root, "Figure", {0.0f, 0.0f}, {300.0f, 260.0f});
  s->photoSciensImg = ui.Img(ui.Box(s->sceinstist, "Photo", {0.0f, 20.0f}, {170.0f, 170.0f}), "scientist_00");
  s->knowSpeedTxt = ui.Label(s->sceinstist, "Profit", {0.0f, -100.0f}, {280.0f, 50.0f}, 32, kKnowledge);

  // Kept apart from Figure, so hiding the figure during a study does not take the level badge with
  // it.
  s->lvlNowObj = ui.Box(root, "Stats", {0.0f, 0.0f}, {300.0f, 260.0f});
  GameObject* badge = ui.Box(s->lvlNowObj, "Level", {-108.0f, 88.0f}, {76.0f, 76.0f});
  ui.Img(badge, "disc_level", kLevel);
  s->levelNowTxt = ui.Label(badge, "Text", {0.0f, 0.0f}, {66.0f, 66.0f}, 30, Color{0.1f, 0.08f, 0.05f, 1.0f});

  s->rewIcon = ui.Box(root, "Reward", {108.0f, 88.0f}, {76.0f, 76.0f});
  ui.Img(ui.Box(s->rewIcon, "Icon", {0.0f, 0.0f}, {56.0f, 56.0f}), "icon_x2", kReward);
  // The ring lies over the x2 icon and is hidden on its own, so the badge can be shown without a
  // running doubling. Its radial fill turns the fill amount into a share of the circle: 0.25 shows
  // a quarter.
  GameObject* ring = ui.Box(s->rewIcon, "Running", {0.0f, 0.0f}, {76.0f, 76.0f});
  s->rewBonusObj = ui.Img(ring, "timer_x2", kReward);
  s->rewBonusObj->type = Engine::Image::ImageType::Filled;
  s->rewBonusObj->fillMethod = Engine::Image::FillMethod::Radial360;
  ring->SetActive(false);

  // The study badge carries the slot: shown with each study, hidden when it ends.
  s->book = ui.Box(root, "Study", {0.0f, 0.0f}, {300.0f, 260.0f});
  auto* slot = s->book->AddComponent<UniversSlots>();
  // Seat and slot point at each other, so either can reach the other; both links have to be set
  // for each seat.
  slot->scientist = s;
  s->univerSlot = slot;
  ui.Img(ui.Box(s->book, "Book", {0.0f, 30.0f}, {120.0f, 120.0f}), "icon_book", kAccent);
  ui.Img(ui.Box(s->book, "BarBack", {0.0f, -48.0f}, {260.0f, 34.0f}), "bar_back", kBarBack);
  slot->fillngImage = ui.Img(ui.Box(s->book, "Bar", {0.0f, -48.0f}, {260.0f, 34.0f}), "bar_fill", kAccent);
  slot->fillngImage->type = Engine::Image::ImageType::Filled;
  slot->fillngImage->fillMethod = Engine::Image::FillMethod::Horizontal;
  slot->fillngImage->SetFillAmount(0.0f);
  slot->timerTxt = ui.Label(s->book, "Timer", {0.0f, -48.0f}, {250.0f, 34.0f}, 26);
  // Uses the same rectangle as the Profit label, which is hidden together with the figure while a
  // study runs.
  slot->knowBeforeTxt = ui.Label(s->book, "Gain", {0.0f, -100.0f}, {280.0f, 50.0f}, 30, kKnowledge);
  // Sits in the corner of the x2 badge. Study is created after Reward, so this button is drawn
  // above the badge when both are on.
  slot->pressBttn = ui.Button(s->book, "University", {108.0f, 88.0f}, {76.0f, 76.0f}, "button_round", kQuantButton);
  ui.Img(ui.Box(slot->pressBttn->gameObject(), "Icon", {0.0f, 0.0f}, {48.0f, 48.0f}), "icon_university", kInk);
  slot->boughtMark = ui.Box(slot->pressBttn->gameObject(), "Bought", {22.0f, -22.0f}, {36.0f, 36.0f});
  ui.Img(slot->boughtMark, "icon_check", kKnowledge);
  slot->boughtMark->SetActive(false);
  slot->pressBttn->onClick.AddListener(slot, [slot] { slot->PressUniverSlot(); });
  out.slotButtons.push_back(slot->pressBttn);
  // With these four objects off, the hire prompt is all that remains on the seat's background, so
  // every seat starts out looking empty. They are switched off last, after their parts are wired.
  s->book->SetActive(false);
  s->sceinstist->SetActive(false);
  s->lvlNowObj->SetActive(false);
  s->rewIcon->SetActive(false);
  return s;
}

// The hire shop: every portrait not hired, each opening its hire card.
void BuildShop(SceneKit& ui, GameObject* panels, LnObj& hub, OpenCloseSciensPanels* ocp, ScienceSeats& out) {
  const Vector2 size{1000.0f, 1640.0f};
  GameObject* w = Window(ui, panels, "ScientistShop", size);
  Caption(ui, w, "Title", {0.0f, size.y / 2 - 80.0f}, {760.0f, 90.0f}, 48, &TranslateData::typicalScienShopScn, kAccent);
  out.shopClose = CloseButton(ui, w, size);
  out.shopClose->onClick.AddListener(ocp, [ocp] { ocp->CloseShopPanel(); });
  GameObject* gridObj = ui.Box(w, "Portraits", {0.0f, -60.0f}, {940.0f, 1400.0f});
  auto* grid = gridObj->AddComponent<Engine::GridLayoutGroup>();
  // Three cells of 290 and two gaps of 35 fill the 940 width. In height, six rows of 215 with five
  // gaps of 22 make exactly 1400, so the box holds 18 portraits; more would run out below it.
  grid->cellSize = {290.0f, 215.0f};
  grid->spacing = {35.0f, 22.0f};
  grid->constraint = Engine::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->SetConstraintCount(3);
  // Off before the shop is added, so it fills itself when first shown.
  auto* shop = w->AddComponent<ShopSciens>();
  for (int k = 0; k < DataBaseSciens::portraits; ++k) {
    GameObject* o = ui.Box(gridObj, "Portrait" + std::to_string(k), {0.0f, 0.0f}, grid->cellSize);
    Engine::Image* body = ui.Img(o, "slot_scientist", kSeatBody, true);
    Engine::Button* b = ui.AddButton(o, body);
    auto* slot = o->AddComponent<ShopSlot>();
    // The slot knows its portrait only by this number, which is also its index in shop->shopslots
    // and in out.shopSlots. The photo starts as the same picture for every slot.
    slot->num = k;
    slot->mainImg = ui.Img(ui.Box(o, "Photo", {0.0f, 20.0f}, {140.0f, 140.0f}), "scientist_00");
    GameObject* badge = ui.Box(o, "Level", {-100.0f, 62.0f}, {64.0f, 64.0f});
    ui.Img(badge, "disc_level", kLevel);
    slot->levelScientistTxt = ui.Label(badge, "Text", {0.0f, 0.0f}, {56.0f, 56.0f}, 30, Color{0.1f, 0.08f, 0.05f, 1.0f});
    slot->multiplierTxt = ui.Label(o, "Profit", {0.0f, -80.0f}, {270.0f, 44.0f}, 30, kKnowledge);
    b->onClick.AddListener(slot, [slot] { slot->PressSlot(); });
    shop->shopslots.push_back(slot);
    out.shopSlots.push_back(b);
  }
  // The hub and the result both get the shop here; BuildHireCard and BuildCard read it from
  // out.shop afterwards.
  hub.shopSciens = shop;
  ocp->shopSciensPanel = w;
  out.shop = shop;
}

// The hire card over the shop: the portrait, its start values and the price in neutrinos.
void BuildHireCard(SceneKit& ui, GameObject* panels, OpenCloseSciensPanels* ocp, ScienceSeats& out) {
  const Vector2 size{860.0f, 1060.0f};
  GameObject* w = nullptr;
  GameObject* layer = Overlay(ui, panels, "ScientistHireCard", size, &w);
  // The component goes on the layer rather than on the inner window, because the layer is the
  // object that is switched on and off.
  auto* card = layer->AddComponent<InfoShopSceinitst>();
  // Copied at build time: if BuildShop had not run yet, the card would keep a null shop.
  card->shopSciens = out.shop;
  Caption(ui, w, "Title", {0.0f, size.y / 2 - 80.0f}, {620.0f, 80.0f}, 44, &TranslateData::topSceinsCardShopScn, kAccent);
  out.hireClose = CloseButton(ui, w, size);
  out.hireClose->onClick.AddListener(ocp, [ocp] { ocp->CloseInfoShopScienistPanel(); });
  card->mainPhotoImg = ui.Img(ui.Box(w, "Photo", {0.0f, 200.0f}, {280.0f, 280.0f}), "scientist_00");
  card->nameTxt = ui.Label(w, "Name", {0.0f, 20.0f}, {780.0f, 70.0f}, 44);
  // Captions are aligned right and values left, so that they meet at one line whatever the length
  // of the translation. Here the caption ends at -150 + 210 = 60 and the value starts at 200 - 130
  // = 70. In the cost row the icon takes 75 to 125 and the number starts at 130.
  Caption(ui, w, "LevelCaption", {-150.0f, -70.0f}, {420.0f, 60.0f}, 36, &TranslateData::lvlNowExzoPart_Rct, kDim,
          TextAnchor::MiddleRight);
  card->levelText = ui.Label(w, "Level", {200.0f, -70.0f}, {260.0f, 60.0f}, 40, kLevel, TextAnchor::MiddleLeft);
  Caption(ui, w, "KnowCaption", {-150.0f, -140.0f}, {420.0f, 60.0f}, 36, &TranslateData::knowSceinsCardShopScn, kDim,
          TextAnchor::MiddleRight);
  card->knowSpeedText = ui.Label(w, "Know", {200.0f, -140.0f}, {260.0f, 60.0f}, 40, kKnowledge, TextAnchor::MiddleLeft);
  Caption(ui, w, "CostCaption", {-150.0f, -210.0f}, {420.0f, 60.0f}, 36, &TranslateData::costHireSciensCardShopScn,
          kDim, TextAnchor::MiddleRight);
  ui.Img(ui.Box(w, "CostIcon", {100.0f, -210.0f}, {50.0f, 50.0f}), "icon_neutrino", kNeutrino);
  card->costText = ui.Label(w, "Cost", {240.0f, -210.0f}, {220.0f, 60.0f}, 40, kNeutrino, TextAnchor::MiddleLeft);
  Engine::Text* hire = nullptr;
  out.hire = ui.Button(w, "Hire", {0.0f, -380.0f}, {520.0f, 130.0f}, "button_panel", kBuy, &hire, 44);
  TextBinding::On(hire, &TranslateData::hireSciensCardShopScn);
  // The card holds the button as well as handling its press, so it can change the button's state
  // itself.
  card->hireWorker = out.hire;
  out.hire->onClick.AddListener(card, [card] { card->HireScientist(); });
  ocp->shopInfoSciensPanel = layer;
  out.hireCard = card;
}

// The card of a hired scientist and, over it, the break confirmation.
void BuildCard(SceneKit& ui, GameObject* panels, OpenCloseSciensPanels* ocp, ScienceSeats& out) {
  const Vector2 size{900.0f, 1500.0f};
  GameObject* w = Window(ui, panels, "ScientistCard", size);
  auto* card = w->AddComponent<InfoScienistCard>();
  card->shopSciens = out.shop;
  Caption(ui, w, "Title", {0.0f, size.y / 2 - 80.0f}, {640.0f, 80.0f}, 44, &TranslateData::topSceinsCardShopScn, kAccent);
  out.cardClose = CloseButton(ui, w, size);
  out.cardClose->onClick.AddListener(ocp, [ocp] { ocp->CloseInfoScienistPanel(); });
  card->mainPhotoImg = ui.Img(ui.Box(w, "Photo", {-230.0f, 450.0f}, {300.0f, 300.0f}), "scientist_00");
  card->nameTxt = ui.Label(w, "Name", {170.0f, 540.0f}, {460.0f, 110.0f}, 42);
  Caption(ui, w, "LevelCaption", {80.0f, 440.0f}, {260.0f, 56.0f}, 32, &TranslateData::lvlNowExzoPart_Rct, kDim,
          TextAnchor::MiddleRight);
  card->levelText = ui.Label(w, "Level", {320.0f, 440.0f}, {180.0f, 56.0f}, 38, kLevel, TextAnchor::MiddleLeft);
  Caption(ui, w, "KnowCaption", {80.0f, 370.0f}, {260.0f, 56.0f}, 32, &TranslateData::knowSceinsCardShopScn, kDim,
          TextAnchor::MiddleRight);
  card->knowSpeedText = ui.Label(w, "Know", {320.0f, 370.0f}, {180.0f, 56.0f}, 38, kKnowledge, TextAnchor::MiddleLeft);

  // The running doubling and its time left.
  card->rwrdBonusObj = ui.Box(w, "Doubling", {170.0f, 290.0f}, {460.0f, 60.0f});
  // The icon and the timer are children of the strip, so switching rwrdBonusObj shows or hides
  // them together. It starts off, as no doubling is running yet.
  ui.Img(ui.Box(card->rwrdBonusObj, "Icon", {-170.0f, 0.0f}, {56.0f, 56.0f}), "icon_x2", kReward);
  card->timerValTxt = ui.Label(card->rwrdBonusObj, "Timer", {40.0f, 0.0f}, {340.0f, 56.0f}, 36, kReward);
  card->rwrdBonusObj->SetActive(false);

  out.levelUp = PriceButton(ui, w, "LevelUp", {0.0f, 130.0f}, {700.0f, 150.0f}, kBuy,
                            &TranslateData::costStudySceinsCardScn, "icon_antimatter", kAntimatter, &card->costText);
  card->upScientist = out.levelUp;
  out.levelUp->onClick.AddListener(card, [card] { card->UpScientist(); });
  // Covers the same rectangle as the LevelUp button, so the book stands in for that button during
  // a study. It is hidden at first, which leaves the button on view.
  card->univerFillng = ui.Box(w, "Studying", {0.0f, 130.0f}, {700.0f, 150.0f});
  ui.Img(ui.Box(card->univerFillng, "Book", {0.0f, 0.0f}, {110.0f, 110.0f}), "icon_book", kAccent);
  card->univerFillng->SetActive(false);

  out.maxLevel = PriceButton(ui, w, "MaxLevel", {0.0f, -50.0f}, {700.0f, 150.0f}, kQuantButton,
                             &TranslateData::costStudySceinsCardScnMAX, "icon_quant", kInk, &card->costMaxStudyTxt);
  card->maxLvlBttn = out.maxLevel;
  out.maxLevel->onClick.AddListener(card, [card] { card->UpMaxStudyLvl_Quants(); });

  // x2: for a free reward or for quants.
  Engine::Text* rewardCaption = nullptr;
  // The two x2 buttons share the 700 width of the price buttons above: this one spans -350 to -10
  // and the quant one 10 to 350, with a gap of 20 between them.
  out.reward = ui.Button(w, "Reward", {-180.0f, -250.0f}, {340.0f, 150.0f}, "button_panel", kBuy, &rewardCaption, 32);
  TextBinding::On(rewardCaption, &TranslateData::rewardSciensCardSScn);
  card->rewardBttn = out.reward;
  out.reward->onClick.AddListener(card, [card] { card->ShowRewardAds(); });
  out.rewardQuants = ui.Button(w, "RewardQuants", {180.0f, -250.0f}, {340.0f, 150.0f}, "button_quant", kQuantButton);
  GameObject* rq = out.rewardQuants->gameObject();
  ui.Img(ui.Box(rq, "X2", {-80.0f, 0.0f}, {70.0f, 70.0f}), "icon_x2", kReward);
  ui.Img(ui.Box(rq, "Icon", {20.0f, 0.0f}, {50.0f, 50.0f}), "icon_quant", kInk);
  card->quantcostForBonusText = ui.Label(rq, "Price", {100.0f, 0.0f}, {100.0f, 70.0f}, 40, kInk, TextAnchor::MiddleLeft);
  out.rewardQuants->onClick.AddListener(card, [card] { card->RewardBonusQuant(); });

  Engine::Text* breakCaption = nullptr;
  out.breakContract =
      ui.Button(w, "Break", {0.0f, -520.0f}, {600.0f, 110.0f}, "button_panel", kBreak, &breakCaption, 32);
  TextBinding::On(breakCaption, &TranslateData::breakContractSciense);
  // This press only opens the confirmation; BreakContract is called from the Accept button there.
  out.breakContract->onClick.AddListener(card, [card] { card->OpenBreakInfoPanel(); });
  ocp->infoSciensPanel = w;
  out.card = card;

  // The confirmation, above the card.
  const Vector2 bsize{820.0f, 700.0f};
  GameObject* b = nullptr;
  // Created after the card on the same layer, so it is drawn above it. It has no component of its
  // own: Accept calls the card, and its close control closes just the confirmation, leaving the
  // card to the switchboard's other call.
  GameObject* confirmation = Overlay(ui, panels, "BreakContract", bsize, &b);
  Caption(ui, b, "Title", {0.0f, 230.0f}, {600.0f, 80.0f}, 42, &TranslateData::breakContractSciense, kAccent);
  Caption(ui, b, "Text", {0.0f, 50.0f}, {720.0f, 220.0f}, 34, &TranslateData::breakContractDescriptSciense, kDim);
  out.breakClose = CloseButton(ui, b, bsize);
  out.breakClose->onClick.AddListener(ocp, [ocp] { ocp->CloseInfoBreakScientPanel(); });
  Engine::Text* accept = nullptr;
  out.breakAccept = ui.Button(b, "Accept", {0.0f, -200.0f}, {560.0f, 120.0f}, "button_panel", kBreak, &accept, 32);
  // The same entry also serves the card's break button and the title above, so a changed
  // translation shows in all three.
  TextBinding::On(accept, &TranslateData::breakContractSciense);
  out.breakAccept->onClick.AddListener(card, [card] { card->BreakContract(); });
  ocp->breakScientInfo = confirmation;
}

// The offer of a university slot: its price in neutrinos.
void BuildSlotOffer(SceneKit& ui, GameObject* panels, OpenCloseSciensPanels* ocp, ScienceSeats& out) {
  const Vector2 size{820.0f, 760.0f};
  GameObject* w = Window(ui, panels, "UniversitySlotOffer", size);
  auto* offer = w->AddComponent<InfoByUniversitetSlot>();
  Caption(ui, w, "Title", {0.0f, 240.0f}, {620.0f, 130.0f}, 40, &TranslateData::byUniverSlotScn, kAccent);
  out.slotClose = CloseButton(ui, w, size);
  // Closing goes through the offer's own ClosePanel, while the other windows here call the
  // switchboard directly.
  out.slotClose->onClick.AddListener(offer, [offer] { offer->ClosePanel(); });
  ui.Img(ui.Box(w, "University", {-110.0f, 60.0f}, {150.0f, 150.0f}), "icon_university", kAccent);
  // Half the study time.
  ui.Img(ui.Box(w, "Time", {90.0f, 60.0f}, {110.0f, 110.0f}), "icon_timer", kInk);
  ui.Img(ui.Box(w, "Half", {200.0f, 60.0f}, {90.0f, 90.0f}), "icon_half", kKnowledge);
  Engine::Text* price = nullptr;
  out.slotBuy = ui.Button(w, "Buy", {0.0f, -200.0f}, {440.0f, 130.0f}, "button_panel", kBuy, &price, 44);
  // The price moves right to make room for the icon: it spans -100 to 180 and the icon -170 to
  // -110, within the button's half width of 220.
  price->gameObject()->rect.anchoredPosition = {40.0f, 0.0f};
  price->gameObject()->rect.sizeDelta = {280.0f, 110.0f};
  ui.Img(ui.Box(out.slotBuy->gameObject(), "Icon", {-140.0f, 0.0f}, {60.0f, 60.0f}), "icon_neutrino", kNeutrino);
  offer->costTxt = price;
  offer->byBttn = out.slotBuy;
  out.slotBuy->onClick.AddListener(offer, [offer] { offer->ByUniversitySlot(); });
  ocp->byUniverSlotPanel = w;
  out.slotOffer = offer;
}

}  // namespace

// Needs the switchboard to be in the hub already. Without it, the grid or the panel layer, the
// result is returned empty before anything is created, and the hub's scientist list is left as it
// was.
ScienceSeats BuildScienceSeats(Engine::Scene& scene, LnObj& hub, Engine::GridLayoutGroup* grid, GameObject* panels) {
  SceneKit ui{scene};
  ScienceSeats out;
  OpenCloseSciensPanels* ocp = hub.openCloseSciens;
  if (!grid || !panels || !ocp) return out;
  // Four rows of full-size cells would reach under the lab's bottom controls: the grid is
  // drawn smaller around its top edge, its layout untouched.
  grid->gameObject()->transform.localScale = {0.8f, 0.8f, 1.0f};
  // Seat appends to out.seatButtons and out.slotButtons itself, while its return value goes into
  // out.seats, so index i means the same seat in all three lists.
  for (int i = 0; i < kSeats; ++i) out.seats.push_back(Seat(ui, grid->gameObject(), i, out));
  // The list is handed over once all twelve seats exist; an absent AllScienist is tolerated and
  // the windows are still built.
  if (hub.allScienist) hub.allScienist->scientists = out.seats;
  // The order of these calls is also the stacking order on the panel layer: the hire card has to
  // follow the shop it covers.
  BuildShop(ui, panels, hub, ocp, out);
  BuildHireCard(ui, panels, ocp, out);
  BuildCard(ui, panels, ocp, out);
  BuildSlotOffer(ui, panels, ocp, out);
  return out;
}
