// The finished event's panels: the prize wait with its countdown, the prize panel with one
// medal card and the take button, and the medal gallery with its pre-placed cards.
#include "Scenes/BuildOnlinePrizes.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Debug.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/Text.h"
#include "Achive/AchivePanel.h"
#include "Language/TextBinding.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "OnlineControl/BonusForOnlinePoints/MedalInPanel.h"
#include "OnlineControl/BonusForOnlinePoints/MedalOnlinePanel.h"
#include "OnlineControl/GetPrizeForEvent/DataBaseGetPrizeOnline.h"
#include "OnlineControl/GetPrizeForEvent/PrizePanelOnline.h"
#include "OnlineControl/OnlineEventControler.h"
#include "OnlineControl/WaitRewadrForOnlinePanel.h"
#include "Scenes/SceneKit.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;
using Engine::Vector2;
using namespace Palette;

const Color kCard{0.14f, 0.17f, 0.31f, 1.0f};
const Color kGold{1.0f, 0.82f, 0.35f, 1.0f};
const Color kQuant{0.55f, 0.85f, 1.0f, 1.0f};
const Color kPoints{0.45f, 1.0f, 0.70f, 1.0f};

// Card() places its children at fixed offsets that fit only this size, and the prize panel and the
// gallery both use it. Changing it means moving the offsets in Card() and checking both windows:
// the card leaves 40 units on each side of a 1000 wide window.
constexpr Vector2 kCardSize{920.0f, 470.0f};
constexpr Vector2 kPrizeWindow{1000.0f, 1150.0f};
constexpr Vector2 kWaitWindow{920.0f, 820.0f};
constexpr Vector2 kGalleryWindow{1000.0f, 1700.0f};
// Cards placed in the gallery in advance: one per event for years of play.
constexpr int kGalleryCards = 24;

// One card: the medal and its name and rank on the left, the result's lines and the two prizes
// on the right.
MedalInPanel* Card(SceneKit& ui, GameObject* o) {
  ui.Img(o, "panel_row_bg", kCard);
  // The component goes on the same object as the background, and the rest of the function fills
  // its text and picture pointers, so the caller gets a card that is already wired.
  auto* card = o->AddComponent<MedalInPanel>();

  const float mx = -300.0f;
  // Four pictures share one centre and shrink from 300 to 220 units, so the glow and the rim show
  // around the medal. Creation order is the stacking order: the shine has to come after the medal
  // to lie over it.
  card->colorImage1 = ui.Img(ui.Box(o, "Glow", {mx, 50.0f}, {300.0f, 300.0f}), "spark_glow");
  card->colorImage2 = ui.Img(ui.Box(o, "Rim", {mx, 50.0f}, {250.0f, 250.0f}), "medal_contour");
  card->mainImage1 = ui.Img(ui.Box(o, "Medal", {mx, 50.0f}, {220.0f, 220.0f}), DataBaseGetPrizeOnline::medalPictures[0]);
  card->mainImage2 = ui.Img(ui.Box(o, "Shine", {mx, 50.0f}, {220.0f, 220.0f}), "medal_shine");
  card->medalName_Tr_Txt = ui.Label(o, "MedalName", {mx, -125.0f}, {290.0f, 70.0f}, 30, kGold);
  // Caption and number are aligned towards each other: the caption ends at x -265 and the number
  // starts at -250, so they read as one phrase whatever the caption's length.
  card->rang_TR_Txt = ui.Label(o, "RankCaption", {mx - 50.0f, -190.0f}, {170.0f, 50.0f}, 26, kDim, TextAnchor::MiddleRight);
  card->rang_num_Val_TR_Txt =
      ui.Label(o, "Rank", {mx + 95.0f, -190.0f}, {90.0f, 50.0f}, 30, kAccent, TextAnchor::MiddleLeft);

  // The result's four lines: caption on the left, value on the right.
  struct Line {
    // Pointers to members let one loop fill eight different fields of the card. The name becomes
    // the row object's name and is not shown to the player.
    const char* name;
    Engine::Text* MedalInPanel::*caption;
    Engine::Text* MedalInPanel::*value;
  };
  // The Position line writes its value to rank_Txt, while the medal's own rank under the picture
  // is rang_num_Val_TR_Txt. The two are easy to mix up.
  const Line lines[] = {{"Position", &MedalInPanel::position_Tr_Txt, &MedalInPanel::rank_Txt},
                        {"Score", &MedalInPanel::points_Tr_Txt, &MedalInPanel::score_Txt},
                        {"Players", &MedalInPanel::allPlayer_Tr_Txt, &MedalInPanel::allusers_Txt},
                        {"Surpassed", &MedalInPanel::percentTop_Tr_Txt, &MedalInPanel::pecent_Txt}};
  // Row centres run 175, 97, 19 and -59. With rows 70 high the last one ends at -94, above the
  // prize strip, whose top is at -125; a fifth line would run into it.
  float y = 175.0f;
  for (const Line& l : lines) {
    GameObject* row = ui.Box(o, l.name, {160.0f, y}, {560.0f, 70.0f});
    // Inside the 560 wide row the caption covers -270 to 100 and the value 105 to 275, so a long
    // caption has no spare room before it meets the number.
    card->*l.caption = ui.Label(row, "Caption", {-85.0f, 0.0f}, {370.0f, 64.0f}, 28, kDim, TextAnchor::MiddleLeft);
    card->*l.value = ui.Label(row, "Value", {190.0f, 0.0f}, {170.0f, 64.0f}, 32, kInk, TextAnchor::MiddleRight);
    y -= 78.0f;
  }
  // The prizes: quants and online points.
  GameObject* prizes = ui.Box(o, "Prizes", {160.0f, -170.0f}, {560.0f, 90.0f});
  ui.Img(prizes, "panel_box", Color{0.0f, 0.0f, 0.0f, 0.25f});
  ui.Img(ui.Box(prizes, "QuantIcon", {-230.0f, 0.0f}, {60.0f, 60.0f}), "icon_quant", kQuant);
  card->QuantBonus_Txt = ui.Label(prizes, "Quants", {-110.0f, 0.0f}, {160.0f, 70.0f}, 38, kInk, TextAnchor::MiddleLeft);
  ui.Img(ui.Box(prizes, "PointsIcon", {50.0f, 0.0f}, {60.0f, 60.0f}), "icon_online_points", kPoints);
  card->PointBonus_Txt = ui.Label(prizes, "Points", {170.0f, 0.0f}, {160.0f, 70.0f}, 38, kInk, TextAnchor::MiddleLeft);
  return card;
}

// Overlay gives two objects: the returned slot, which carries the component and is what the
// switchboard holds, and the window w, on which the contents are placed. The two builders below
// follow the same split.
void BuildWaitPanel(SceneKit& ui, GameObject* layer, OpenClosePanels* ocp) {
  GameObject* w = nullptr;
  GameObject* slot = ui.Overlay(layer, "EventEndPanel", kWaitWindow, &w);
  ocp->congratulatedEventEnd = slot;
  auto* panel = slot->AddComponent<WaitRewadrForOnlinePanel>();
  // Heights are counted from the window's upper edge, half its height above the centre: here 410,
  // so the title sits at 320. The countdown uses -top to count up from the lower edge, at -240.
  const float top = kWaitWindow.y / 2.0f;
  panel->congratulated_tr_Txt = ui.Label(w, "Title", {0.0f, top - 90.0f}, {660.0f, 100.0f}, 50, kGold);
  // The wait runs on in the event cycle: closing the panel only hides it.
  ui.Button(w, "Close", {kWaitWindow.x / 2.0f - 65.0f, top - 65.0f}, {90.0f, 90.0f}, "icon_close")
      ->onClick.AddListener(ocp, [ocp] { ocp->CloseEventEndCongratulatedPanel(); });
  ui.Img(ui.Box(w, "Medal", {0.0f, top - 270.0f}, {190.0f, 190.0f}), DataBaseGetPrizeOnline::medalPictures[0]);
  panel->descpript_EventEnd_AwaitPrize_TR_Txt =
      ui.Label(w, "Description", {0.0f, -30.0f}, {800.0f, 170.0f}, 34, kInk);
  GameObject* timer = ui.Box(w, "Countdown", {0.0f, -top + 170.0f}, {460.0f, 110.0f});
  ui.Img(timer, "panel_box", Color{0.0f, 0.0f, 0.0f, 0.3f});
  ui.Img(ui.Box(timer, "Icon", {-160.0f, 0.0f}, {64.0f, 64.0f}), "icon_timer", kAccent);
  panel->timer_Txt = ui.Label(timer, "Timer", {40.0f, 0.0f}, {300.0f, 96.0f}, 60, kInk);
}

void BuildPrizePanel(SceneKit& ui, GameObject* layer, OpenClosePanels* ocp) {
  GameObject* w = nullptr;
  GameObject* slot = ui.Overlay(layer, "LastEventPrizePanel", kPrizeWindow, &w);
  ocp->onlineLastEventScore = slot;
  auto* panel = slot->AddComponent<PrizePanelOnline>();
  const float top = kPrizeWindow.y / 2.0f;
  // No close button: the panel closes by taking the prize.
  panel->top_TR_Txt = ui.Label(w, "Title", {0.0f, top - 85.0f}, {820.0f, 100.0f}, 52, kGold);
  panel->description_TR_Txt = ui.Label(w, "Description", {0.0f, top - 205.0f}, {860.0f, 110.0f}, 34, kInk);
  panel->medal = Card(ui, ui.Box(w, "Card", {0.0f, -5.0f}, kCardSize));
  Engine::Text* label = nullptr;
  // The button hands its label back through the pointer, so the label can be resized and bound
  // only after this call. The 500 by 120 text area leaves 30 units at the sides and 10 above and
  // below.
  Engine::Button* take =
      ui.Button(w, "Take", {0.0f, -top + 115.0f}, {560.0f, 140.0f}, "button_round", kBuy, &label, 44);
  label->gameObject()->rect.sizeDelta = {500.0f, 120.0f};
  // This label has no field in the panel, so its text comes from the translation binding instead.
  TextBinding::On(label, &TranslateData::getSredingerString);
  take->onClick.AddListener(panel, [panel] { panel->GetPoint(); });
}

// A gallery card's object in the column.
GameObject* GalleryCardSlot(Engine::Scene& scene, GameObject* parent) {
  GameObject* o = scene.CreateObject("Card", parent);
  o->rect.sizeDelta = kCardSize;
  // The scroll column lays its children out by their layout element, so the height is given here
  // as well as in sizeDelta; both come from kCardSize and must stay equal.
  o->AddComponent<Engine::LayoutElement>()->preferredHeight = kCardSize.y;
  return o;
}

// Prepares the gallery with a fixed stock of hidden cards and a template function that can make
// further ones, both through Card(), so every card has the same layout and wiring.
void BuildGallery(SceneKit& ui, GameObject* layer, OpenClosePanels* ocp) {
  GameObject* w = nullptr;
  GameObject* slot = ui.Overlay(layer, "MedalGalleryPanel", kGalleryWindow, &w);
  ocp->medal_Online_Panel = slot;
  auto* gallery = slot->AddComponent<MedalOnlinePanel>();
  const float top = kGalleryWindow.y / 2.0f;
  gallery->top_tr_txt = ui.Label(w, "Title", {0.0f, top - 80.0f}, {720.0f, 90.0f}, 50, kGold);
  ui.Button(w, "Close", {kGalleryWindow.x / 2.0f - 70.0f, top - 70.0f}, {100.0f, 100.0f}, "icon_close")
      ->onClick.AddListener(ocp, [ocp] { ocp->Close_MedalOnline_Panel(); });

  // The view is 20 units wider than a card and 1500 high. Centred at -70 it reaches from 680 down
  // to -820, clear of the title above and 30 units short of the window's lower edge.
  GameObject* view = ui.Box(w, "Cards", {0.0f, -70.0f}, {kCardSize.x + 20.0f, kGalleryWindow.y - 200.0f});
  GameObject* content = ui.ScrollColumn(view, 14.0f);
  gallery->parentTransform = content;
  // The template outlives this function, while ui is a local of BuildOnlinePrizes. The lambda
  // therefore captures the scene's address and makes its own SceneKit on each call; capturing ui
  // by reference would leave it dangling. The scene itself must live as long as the gallery may
  // call it.
  Engine::Scene* scene = &ui.scene;
  gallery->cardTemplate = [scene](GameObject* parent) {
    SceneKit kit{*scene};
    return Card(kit, GalleryCardSlot(*scene, parent));
  };
  // medalClass and medalGO are parallel lists: index i in both is the same card, named Card0 to
  // Card23. Push to both or to neither.
  for (int i = 0; i < kGalleryCards; ++i) {
    GameObject* o = GalleryCardSlot(ui.scene, content);
    o->name = "Card" + std::to_string(i);
    gallery->medalClass.push_back(Card(ui, o));
    gallery->medalGO.push_back(o);
    // Shown once a result fills it.
    o->SetActive(false);
  }
}

}  // namespace

// The panel layer and the switchboard are checked before anything is built, so a failed call
// leaves no half-made panels. The achievements panel is optional and is linked only if the
// switchboard already holds it. Its callback reads the history's size at each call, so results
// added later are counted.
void BuildOnlinePrizes(Engine::Scene& scene, LnObj& hub) {
  SceneKit ui{scene};
  GameObject* layer = scene.Find("InfoCanvas");
  OpenClosePanels* ocp = hub.openClosePanels;
  if (!layer || !ocp) {
    Engine::Debug::LogError("BuildOnlinePrizes: the panel layer and the switchboard must exist");
    return;
  }
  BuildWaitPanel(ui, layer, ocp);
  BuildPrizePanel(ui, layer, ocp);
  BuildGallery(ui, layer, ocp);
  // The achievements panel's way to the gallery shows once a result is in the history.
  if (AchivePanel* ach = ocp->achivePanel ? ocp->achivePanel->GetComponent<AchivePanel>() : nullptr)
    ach->pastOnlineEvents = [] { return static_cast<int>(OnlineEventControler::history_online.events.size()); };
}
