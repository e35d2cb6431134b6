/*
 * Gives five location screens a seat for a legendary scientist and builds the shop, the hire card
 * and the scientist's own card that go with them. The seats come first: they enter the hub's
 * scientist list in table order, and unless all five could be placed the list is emptied and no
 * panel is built. The panels are overlays on the info canvas; each fills its own field of the
 * switchboard, and its cross calls the matching Close method there. The shop precedes the hire
 * card, which keeps a pointer to it. Clicks are handled by the components, which receive their
 * labels and buttons from the builders.
 */
#include "Scenes/BuildLegendary.h"

#include <iterator>
#include <string>

#include "Collider/ParticleMan.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Language/TextBinding.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Scenes/SceneKit.h"
#include "Sciens/AllScienist.h"
#include "Sciens/DataBaseSciens.h"
#include "Sciens/LegendaryScientist.h"
#include "Sciens/LittleLegendary/IfnoLegendCard.h"
#include "Sciens/LittleLegendary/InfoLegenShopCard.h"
#include "Sciens/ShopLegend.h"
#include "Sciens/ShopSlot.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;
using Engine::Vector2;
using namespace Palette;

using Loc = Enums::Locations;

const Color kSeatBody{0.13f, 0.20f, 0.30f, 1.0f};
const Color kLegend{1.0f, 0.80f, 0.30f, 1.0f};
const Color kLevel{0.95f, 0.78f, 0.35f, 1.0f};
const Color kKnowledge{0.55f, 1.0f, 0.65f, 1.0f};
const Color kQuantButton{0.20f, 0.45f, 0.85f, 1.0f};
const Color kLevelInk{0.1f, 0.08f, 0.05f, 1.0f};

constexpr float kDisc = 120.0f;

// Callers pass a pointer to a TranslateData member and not a string, so the label is tied to an
// entry and not to the words of one language.
Engine::Text* Caption(SceneKit& ui, GameObject* parent, const std::string& name, Vector2 pos, Vector2 size, int font,
                      const TranslateData::Text TranslateData::*entry, Color color = kInk,
                      TextAnchor align = TextAnchor::MiddleCenter) {
  return TextBinding::On(ui.Label(parent, name, pos, size, font, color, align), entry);
}

// The button sits 70 in from the window's right and top edges, so it follows the size: a 1000 x
// 1300 window puts it at (430, 580). The listener is left to the caller, since each panel has its
// own Close method on the switchboard.
Engine::Button* CloseButton(SceneKit& ui, GameObject* window, Vector2 size) {
  return ui.Button(window, "Close", {size.x / 2 - 70.0f, size.y / 2 - 70.0f}, {100.0f, 100.0f}, "icon_close");
}

// A price button: a caption over one or two currency icons with their prices.
Engine::Button* PriceButton(SceneKit& ui, GameObject* parent, const std::string& name, Vector2 pos, Vector2 size,
                            Color tint, const TranslateData::Text TranslateData::*caption, const std::string& icon,
                            Engine::Text** price, const std::string& icon2 = {}, Engine::Text** price2 = nullptr) {
  Engine::Button* b = ui.Button(parent, name, pos, size, "button_panel", tint);
  GameObject* o = b->gameObject();
  // The caption takes the upper half and the prices the lower. At a height of 190 they are centred
  // 45.5 above and below the middle and are 87 high, which leaves 4 between them.
  Caption(ui, o, "Caption", {0.0f, size.y / 4 - 2.0f}, {size.x - 30.0f, size.y / 2 - 8.0f}, 30, caption);
  // One currency gets the full width, two get half each. A button 400 wide has half = 400 and its
  // centre at 0, so the icon is at -150 and the price at 30 with a width of 290. At 820 with two
  // currencies half is 410 and the centres are -205 and 205: icons at -360 and 50, prices at -175
  // and 235, each 300 wide.
  const float half = icon2.empty() ? size.x : size.x / 2;
  const float left = icon2.empty() ? 0.0f : -size.x / 4;
  auto pair = [&](float centre, const std::string& pic, Engine::Text** out, const std::string& suffix) {
    ui.Img(ui.Box(o, "Icon" + suffix, {centre - half / 2 + 50.0f, -size.y / 4 + 2.0f}, {46.0f, 46.0f}), pic, kInk);
    *out = ui.Label(o, "Price" + suffix, {centre + 30.0f, -size.y / 4 + 2.0f}, {half - 110.0f, size.y / 2 - 8.0f}, 32,
                    kInk, TextAnchor::MiddleLeft);
  };
  pair(left, icon, price, "");
  // icon2 decides how the width is split and price2 whether the second pair is made, so the two
  // have to be given together or both left out.
  if (price2) pair(size.x / 4, icon2, price2, "2");
  return b;
}

// The five explanations of what a legend does in each location, in one place; the card shows one.
void Explanations(SceneKit& ui, GameObject* w, Vector2 pos, Vector2 size, GameObject** sciens, GameObject** rods,
                  GameObject** collider, GameObject** dataCentr, GameObject** energoCard) {
  struct Line {
    const char* name;
    const TranslateData::Text TranslateData::*entry;
    GameObject** out;
  };
  // The five labels lie on the same spot and start hidden, so the card has to turn on one at a
  // time. The out parameters share one type, so a call with two of them swapped compiles and shows
  // the text of the wrong location.
  for (const Line& l : {Line{"ExplainLab", &TranslateData::shopSciensLegendary_DescrCard, sciens},
                        Line{"ExplainReactor", &TranslateData::shopReactorLegendary_DescrCard, rods},
                        Line{"ExplainCollider", &TranslateData::shopColliderLegendary_DescrCard, collider},
                        Line{"ExplainDataCentre", &TranslateData::dataCentLegendDescript, dataCentr},
                        Line{"ExplainGenerator", &TranslateData::shopEnergoLegendary_DescrCard, energoCard}}) {
    *l.out = Caption(ui, w, l.name, pos, size, 30, l.entry, kAccent)->gameObject();
    (*l.out)->SetActive(false);
  }
}

// A seat: a round button with the plus while empty, else the portrait, the level badge, the
// study ring and the boost beside it (on the side the screen leaves free).
void Seat(SceneKit& ui, GameObject* root, Loc where, Vector2 pos, Vector2 anchor, float textSide, AllScienist& all) {
  GameObject* o = ui.Box(root, "LegendarySeat", pos, {kDisc, kDisc}, anchor);
  // Under the screen's own panels and location menu.
  int below = -1;
  // Finds the lower sibling index of the two among the root's direct children and moves the seat
  // there, so that both are drawn over it. With Panels at 4 and LocationMenu at 6 the seat takes 4
  // and they move to 5 and 7. If below stays -1 neither exists, and the seat keeps the place it
  // was created in.
  for (GameObject* child : root->children())
    if (child != o && (child->name == "Panels" || child->name == "LocationMenu")) {
      const int i = child->GetSiblingIndex();
      if (below < 0 || i < below) below = i;
    }
  if (below >= 0) o->SetSiblingIndex(below);
  Engine::Image* body = ui.Img(o, "slot_scientist", kSeatBody, true);
  Engine::Button* press = ui.AddButton(o, body);
  auto* seat = o->AddComponent<LegendaryScientist>();
  seat->locations = where;
  press->onClick.AddListener(seat, [seat] { seat->OpenInfoPanel(); });

  GameObject* ring = ui.Box(o, "Study", {0.0f, 0.0f}, {kDisc, kDisc});
  seat->fillingImage = ui.Img(ring, "timer_x2", kLegend);
  // A radially filled image can be drawn as part of a circle, which lets the ring show progress.
  // The filled amount is not set here; the seat holds the image for that.
  seat->fillingImage->type = Engine::Image::ImageType::Filled;
  seat->fillingImage->fillMethod = Engine::Image::FillMethod::Radial360;
  seat->plus = ui.Box(o, "Hire", {0.0f, 0.0f}, {kDisc, kDisc});
  ui.Img(ui.Box(seat->plus, "Icon", {0.0f, 0.0f}, {60.0f, 60.0f}), "icon_plus", kLegend);
  seat->sceintisrPhotoImg = ui.Img(ui.Box(o, "Photo", {0.0f, 0.0f}, {100.0f, 100.0f}), "scientist_09");
  seat->sceintisrPhotoImg->gameObject()->SetActive(false);
  // On the photo, so an empty seat shows no level.
  GameObject* badge = ui.Box(seat->sceintisrPhotoImg->gameObject(), "Level", {-textSide * 42.0f, 42.0f}, {46.0f, 46.0f});
  ui.Img(badge, "disc_level", kLevel);
  seat->levelNowTxt = ui.Label(badge, "Text", {0.0f, 0.0f}, {42.0f, 42.0f}, 22, kLevelInk);
  // textSide is 1 for text on the right and -1 for the left. The boost stands 60 + 75 = 135 from
  // the centre on that side and is aligned towards the disc, while the badge goes 42 the other
  // way, so the two keep apart.
  seat->bonusTxt = ui.Label(o, "Bonus", {textSide * (kDisc / 2 + 75.0f), 0.0f}, {140.0f, 60.0f}, 24, kKnowledge,
                            textSide > 0 ? TextAnchor::MiddleLeft : TextAnchor::MiddleRight);
  seat->ps = ui.Burst(o, 12);
  all.legendaryScientists.push_back(seat);
}

void BuildSeats(Engine::Scene& scene, SceneKit& ui, LnObj& hub) {
  AllScienist& all = *hub.allScienist;
  // Emptied so that a repeated build does not append to the seats of an earlier one, which would
  // spoil both the count and the indices below.
  all.legendaryScientists.clear();
  GameObject* collider = scene.Find("Collider");
  // The lab's seat waits in the lab's legendary holder, shown from the first visit on.
  GameObject* labHolder = scene.Find("ScienceLab/LegendaryScientists");
  if (labHolder) {
    // The anchors go to the parent's corners, so the holder's top edge follows the parent's, and
    // with it the seat that is anchored to the top.
    labHolder->rect.anchorMin = {0.0f, 0.0f};
    labHolder->rect.anchorMax = {1.0f, 1.0f};
  }
  struct Place {
    GameObject* root;
    Loc where;
    Vector2 pos;
    // Beside a title the seat keeps to the top edge as the title does.
    Vector2 anchor;
    float textSide;
  };
  // Each in a corner of its screen's top band that its own controls leave free.
  const Place places[] = {
      {scene.Find("Reactor"), Loc::reactor, {465.0f, 820.0f}, SceneKit::kCentre, -1.0f},
      {labHolder ? labHolder : scene.Find("ScienceLab"), Loc::scientist, {-470.0f, -100.0f}, SceneKit::kTop, 1.0f},
      {collider ? collider->Find("Content") : nullptr, Loc::collider, {-470.0f, 860.0f}, SceneKit::kCentre, 1.0f},
      {scene.Find("DataCentre"), Loc::dataCentr, {-470.0f, -100.0f}, SceneKit::kTop, 1.0f},
      {scene.Find("ModuleGenerator"), Loc::energoCard, {-470.0f, -100.0f}, SceneKit::kTop, 1.0f},
  };
  // The table's order becomes the order of the list, so its rows must follow the values of the Loc
  // enum. A skipped screen would move each later seat one place forward and give readers the wrong
  // one, which is why a short list is dropped below.
  for (const Place& p : places)
    if (p.root) Seat(ui, p.root, p.where, p.pos, p.anchor, p.textSide, all);
  // Every location or none: the readers index the seats by location.
  if (all.legendaryScientists.size() != std::size(places)) all.legendaryScientists.clear();
  // If the list was emptied its size is 0 and the index test fails, so particleMan is not given a
  // seat and nothing is read past the end.
  const auto colliderSeat = static_cast<size_t>(Loc::collider);
  if (hub.particleMan && colliderSeat < all.legendaryScientists.size())
    hub.particleMan->legendaryScientist = all.legendaryScientists[colliderSeat];
}

// A switchboard panel on the main panel layer: a dimming layer that takes the taps outside the
// window, so the panel below waits; the layer is what the switchboard shows.
GameObject* Overlay(SceneKit& ui, GameObject* layer, OpenClosePanels::Panel& slot, const std::string& name,
                    Vector2 size, GameObject** window) {
  // slot is a reference to the switchboard's own field, so this assignment is also what registers
  // the panel there.
  slot = ui.Stretch(layer, name);
  ui.Img(slot, "dim_overlay", Color{0.0f, 0.0f, 0.0f, 0.45f}, true);
  *window = ui.Box(slot, "Window", {0.0f, 0.0f}, size);
  ui.Img(*window, "panel_window", kWindow, true);
  // Hidden before the caller adds its component. BuildShopPanel counts on this, as a component on
  // an inactive object is not enabled until the object is shown.
  slot->SetActive(false);
  return slot;
}

ShopLegend* BuildShopPanel(SceneKit& ui, GameObject* layer, LnObj& hub, OpenClosePanels* ocp) {
  const Vector2 size{1000.0f, 1300.0f};
  GameObject* w = nullptr;
  GameObject* panel = Overlay(ui, layer, ocp->legendSciensShop, "LegendaryShop", size, &w);
  Caption(ui, w, "Title", {0.0f, size.y / 2 - 80.0f}, {760.0f, 90.0f}, 46, &TranslateData::legendaryShopScn, kLegend);
  CloseButton(ui, w, size)->onClick.AddListener(ocp, [ocp] { ocp->CloseLegendShopPanal(); });
  GameObject* gridObj = ui.Box(w, "Portraits", {0.0f, -60.0f}, {940.0f, 1060.0f});
  auto* grid = gridObj->AddComponent<Engine::GridLayoutGroup>();
  // Three columns fill the box exactly: 3 x 290 + 2 x 35 = 940. Three rows take 3 x 320 + 2 x 30 =
  // 1020 of its 1060, so a fourth row would run out of it.
  grid->cellSize = {290.0f, 320.0f};
  grid->spacing = {35.0f, 30.0f};
  grid->constraint = Engine::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->SetConstraintCount(3);
  // Added while hidden, so it fills itself each time it is shown.
  auto* shop = panel->AddComponent<ShopLegend>();
  for (int k = 0; k < DataBaseSciens::legendaries; ++k) {
    GameObject* o = ui.Box(gridObj, "Portrait" + std::to_string(k), {0.0f, 0.0f}, grid->cellSize);
    Engine::Image* body = ui.Img(o, "slot_scientist", kSeatBody, true);
    Engine::Button* b = ui.AddButton(o, body);
    auto* slot = o->AddComponent<ShopSlot>();
    // The number is the legend's index and also the slot's place in shopslots, since both count up
    // from 0 in this loop.
    slot->num = k;
    slot->mainImg = ui.Img(ui.Box(o, "Photo", {0.0f, 25.0f}, {170.0f, 170.0f}), "scientist_09");
    GameObject* badge = ui.Box(o, "Level", {-100.0f, 110.0f}, {64.0f, 64.0f});
    ui.Img(badge, "disc_level", kLevel);
    slot->levelScientistTxt = ui.Label(badge, "Text", {0.0f, 0.0f}, {56.0f, 56.0f}, 30, kLevelInk);
    slot->multiplierTxt = ui.Label(o, "Boost", {0.0f, -115.0f}, {270.0f, 50.0f}, 30, kKnowledge);
    b->onClick.AddListener(slot, [slot] { slot->PressLegendarySlot(); });
    shop->shopslots.push_back(slot);
  }
  hub.shopLegend = shop;
  return shop;
}

void BuildHireCard(SceneKit& ui, GameObject* layer, LnObj& hub, OpenClosePanels* ocp, ShopLegend* shop) {
  const Vector2 size{900.0f, 1420.0f};
  GameObject* w = nullptr;
  GameObject* panel = Overlay(ui, layer, ocp->legendSciensShopCard, "LegendaryHireCard", size, &w);
  auto* card = panel->AddComponent<InfoLegenShopCard>();
  card->shopLegend = shop;
  // The card borrows the pointer that the hub owns and takes it once, so td has to be set before
  // this runs and must stay alive as long as the card uses it.
  card->td = hub.td.get();
  Caption(ui, w, "Title", {0.0f, size.y / 2 - 80.0f}, {680.0f, 90.0f}, 38, &TranslateData::shopLegerndaryCard, kLegend);
  CloseButton(ui, w, size)->onClick.AddListener(ocp, [ocp] { ocp->CloseLegendShopCardPanal(); });
  card->mainPhotoImg = ui.Img(ui.Box(w, "Photo", {0.0f, 410.0f}, {220.0f, 220.0f}), "scientist_09");
  card->nameTxt = ui.Label(w, "Name", {0.0f, 265.0f}, {820.0f, 60.0f}, 40);
  card->aboutLegendScientTxt = ui.Label(w, "About", {0.0f, 60.0f}, {820.0f, 340.0f}, 24, kDim);
  Explanations(ui, w, {0.0f, -170.0f}, {820.0f, 100.0f}, &card->sciensTextGo, &card->rodsTextGo,
               &card->colliderTextGo, &card->dataCentrTextGo, &card->energoCardTextGo);
  card->multiplierText_Tr = ui.Label(w, "BoostCaption", {-130.0f, -270.0f}, {480.0f, 60.0f}, 34, kDim,
                                     TextAnchor::MiddleRight);
  card->multiplierLegendary = ui.Label(w, "Boost", {240.0f, -270.0f}, {240.0f, 60.0f}, 38, kKnowledge,
                                       TextAnchor::MiddleLeft);
  card->hireWorker = PriceButton(ui, w, "Hire", {-210.0f, -480.0f}, {400.0f, 190.0f}, kBuy,
                                 &TranslateData::hireSciensCardShopScn, "icon_neutrino", &card->costText);
  card->hireWorker->onClick.AddListener(card, [card] { card->HireLegendaryScientist(); });
  // The two ways to hire differ in currency, price label and method, and these must stay matched:
  // costText belongs to HireLegendaryScientist, costText_Quants to
  // HireLegendaryScientist_ForQuants.
  Engine::Button* quants = PriceButton(ui, w, "HireForQuants", {210.0f, -480.0f}, {400.0f, 190.0f}, kQuantButton,
                                       &TranslateData::hireWithQuanta, "icon_quant", &card->costText_Quants);
  quants->onClick.AddListener(card, [card] { card->HireLegendaryScientist_ForQuants(); });
}

void BuildLegendCard(SceneKit& ui, GameObject* layer, LnObj& hub, OpenClosePanels* ocp) {
  const Vector2 size{900.0f, 1640.0f};
  GameObject* w = nullptr;
  GameObject* panel = Overlay(ui, layer, ocp->legendSciensCard, "LegendaryCard", size, &w);
  auto* card = panel->AddComponent<IfnoLegendCard>();
  card->td = hub.td.get();
  Caption(ui, w, "Title", {0.0f, size.y / 2 - 80.0f}, {680.0f, 90.0f}, 38, &TranslateData::shopLegerndaryCard, kLegend);
  CloseButton(ui, w, size)->onClick.AddListener(ocp, [ocp] { ocp->CloseLegendCardPanal(); });
  card->mainPhotoImg = ui.Img(ui.Box(w, "Photo", {0.0f, 530.0f}, {200.0f, 200.0f}), "scientist_09");
  card->nameTxt = ui.Label(w, "Name", {0.0f, 395.0f}, {820.0f, 60.0f}, 40);
  card->aboutLegendScientTxt = ui.Label(w, "About", {0.0f, 200.0f}, {820.0f, 320.0f}, 24, kDim);
  Explanations(ui, w, {0.0f, -15.0f}, {820.0f, 90.0f}, &card->sciensTextGo, &card->rodsTextGo,
               &card->colliderTextGo, &card->dataCentrTextGo, &card->energoCardTextGo);
  Caption(ui, w, "LevelCaption", {-130.0f, -100.0f}, {480.0f, 60.0f}, 34, &TranslateData::lvlNowExzoPart_Rct, kDim,
          TextAnchor::MiddleRight);
  card->levelText = ui.Label(w, "Level", {240.0f, -100.0f}, {240.0f, 60.0f}, 38, kLevel, TextAnchor::MiddleLeft);
  card->multiplierText_Tr = ui.Label(w, "BoostCaption", {-130.0f, -170.0f}, {480.0f, 60.0f}, 34, kDim,
                                     TextAnchor::MiddleRight);
  card->multiplierText = ui.Label(w, "Boost", {240.0f, -170.0f}, {240.0f, 60.0f}, 38, kKnowledge,
                                  TextAnchor::MiddleLeft);
  // The one button here with two prices, antimatter on the left and knowledge on the right. Its
  // width of 820 equals that of the pair beneath it: 400 + 20 + 400.
  card->upScientist = PriceButton(ui, w, "Study", {0.0f, -320.0f}, {820.0f, 170.0f}, kBuy,
                                  &TranslateData::costLegendStudyCardScn, "icon_antimatter", &card->costAntimaterText,
                                  "icon_knowledge_star", &card->costKnowText);
  card->upScientist->onClick.AddListener(card, [card] { card->UpLegenarySc(); });
  card->upScientist_ForQuants =
      PriceButton(ui, w, "UpForQuants", {-210.0f, -540.0f}, {400.0f, 190.0f}, kQuantButton,
                  &TranslateData::costStudySceinsCardScn, "icon_quant", &card->costQuantsText);
  card->upScientist_ForQuants->onClick.AddListener(card, [card] { card->UpLegenarySc_ForQuants(); });
  card->upScientist_ForQuants_Max =
      PriceButton(ui, w, "MaxForQuants", {210.0f, -540.0f}, {400.0f, 190.0f}, kQuantButton,
                  &TranslateData::costStudySceinsCardScnMAX, "icon_quant", &card->costQuants_Max_Text);
  card->upScientist_ForQuants_Max->onClick.AddListener(card, [card] { card->UpMaxLvlForQuants(); });
}

}  // namespace

void BuildLegendary(Engine::Scene& scene, LnObj& hub) {
  OpenClosePanels* ocp = hub.openClosePanels;
  GameObject* layer = scene.Find("InfoCanvas");
  // Without the scientists, the switchboard or the canvas the build ends quietly. The builders
  // rely on this test and use the three without checking them again.
  if (!hub.allScienist || !ocp || !layer) return;
  SceneKit ui{scene};
  BuildSeats(scene, ui, hub);
  // No seat, no way in: the panels are built only with their seats.
  if (hub.allScienist->legendaryScientists.empty()) return;
  ShopLegend* shop = BuildShopPanel(ui, layer, hub, ocp);
  BuildHireCard(ui, layer, hub, ocp, shop);
  BuildLegendCard(ui, layer, hub, ocp);
}
