/*
 * Builds the two help panels and the timed reward offers. HelpPanel lays out either help from a
 * list of topics: a grid of tiles, an introduction, and for each topic a hidden chosen-object that
 * a tap hands to CompLearnController before asking for the text by number. The offer icon, the
 * running boost and the offer panel are tied to one RewardBlockCompLine controller. Each finished
 * panel is stored in the hub's OpenClosePanels, whose close calls the close buttons use.
 */
#include "Scenes/BuildDataCentre.h"

#include <array>
#include <string>
#include <vector>

#include "ComputerLocation/CompLearnController.h"
#include "ComputerLocation/Reward/BonusRwrdObject.h"
#include "ComputerLocation/Reward/GoRewardCompLine.h"
#include "ComputerLocation/Reward/PanelRewardCompLine.h"
#include "ComputerLocation/Reward/RewardBlockCompLine.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Language/Lrng2BaseTranslate.h"
#include "Language/TextBinding.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Scenes/SceneKit.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;
using Engine::Vector2;
using namespace Palette;

const Color kTile{0.15f, 0.18f, 0.32f, 1.0f};
const Color kFrame{0.12f, 0.15f, 0.27f, 1.0f};
const Color kSelected{1.0f, 0.86f, 0.35f, 1.0f};
const Color kAntimatter{0.85f, 0.55f, 1.0f, 1.0f};
const Color kEnergy{1.0f, 0.85f, 0.35f, 1.0f};
const Color kFlops{1.0f, 0.78f, 0.35f, 1.0f};
const Color kReward{0.55f, 0.35f, 0.85f, 1.0f};

// One topic of a help panel: the element's picture, and for the five elements that carry a
// caption on the main field the three labels the translator writes.
struct Topic {
  const char* sprite;
  Color color;
  // Pointers to members of the translator, not to labels: HelpPanel makes the labels and stores
  // each through its entry. Entry 0 is the tile's caption, 1 the same caption over the chosen
  // tile, 2 the one heading the text. A null entry 0 means no captions, so give all three or none.
  Engine::Text* Lrng2BaseTranslate::*caption[3] = {nullptr, nullptr, nullptr};
};

// The help panel's window, shared by both help panels.
constexpr Vector2 kHelpWindow{960.0f, 1560.0f};
// The grid steps are 210 across and 190 down, so these sizes leave a gap of 20 both ways; change
// them together with the steps in TilePos and HelpPanel.
constexpr float kTileW = 190.0f;
constexpr float kTileH = 170.0f;
constexpr float kTopRow = 520.0f;
// The text area fills the window under the tiles.
constexpr float kTextBottom = -740.0f;

// Centre of tile i in the window, four to a row, left to right and then down. Tile 6 is column 2
// of row 1: x = -315 + 420 = 105 and y = 520 - 190 = 330.
Vector2 TilePos(size_t i) {
  const float col = static_cast<float>(i % 4);
  const float row = static_cast<float>(i / 4);
  return {-315.0f + 210.0f * col, kTopRow - 190.0f * row};
}

// A help panel on the overlay panel with its window w: title, close button, one tile per topic,
// the introduction with a hint pointing at the tiles while no topic is chosen, and the chosen
// topic's text. Each topic's chosen-object frames its tile and heads the text with the element's
// picture.
CompLearnController* HelpPanel(SceneKit& ui, GameObject* panel, GameObject* w, const std::vector<Topic>& topics,
                               Lrng2BaseTranslate* tr, Engine::Button** close) {
  auto* ctrl = panel->AddComponent<CompLearnController>();
  ctrl->compLearningPanel = panel;
  ctrl->top_TrTxt = ui.Label(w, "Title", {0.0f, 700.0f}, {700.0f, 90.0f}, 56, kAccent);
  *close = ui.Button(w, "Close", {410.0f, 705.0f}, {90.0f, 90.0f}, "icon_close");

  // Rounds up to whole rows: 16 topics give 4, and 11 give 14 / 4 = 3. The list must hold at least
  // one topic, because rows is unsigned and rows - 1 would wrap round at zero.
  const size_t rows = (topics.size() + 3) / 4;
  // The text area starts 35 below the last row of tiles. Four rows give 520 - 570 - 85 - 35 =
  // -170, so the area is 570 high; three rows give 20 and a height of 760.
  const float textTop = kTopRow - 190.0f * static_cast<float>(rows - 1) - kTileH / 2.0f - 35.0f;
  const Vector2 textSize{880.0f, textTop - kTextBottom};
  const Vector2 textPos{0.0f, (textTop + kTextBottom) / 2.0f};
  std::vector<Engine::Button*> tiles;
  for (size_t i = 0; i < topics.size(); ++i) {
    const Topic& t = topics[i];
    Engine::Button* b =
        ui.Button(w, "Topic" + std::to_string(i), TilePos(i), {kTileW, kTileH}, "button_panel", kTile);
    // A captioned tile gets a smaller picture, moved up to leave room for the label at its foot.
    const bool captioned = t.caption[0] != nullptr;
    const float side = captioned ? 96.0f : 120.0f;
    ui.Img(ui.Box(b->gameObject(), "Icon", {0.0f, captioned ? 22.0f : 0.0f}, {side, side}), t.sprite, t.color);
    if (captioned && tr)
      tr->*t.caption[0] = ui.Label(b->gameObject(), "Caption", {0.0f, -58.0f}, {kTileW - 16.0f, 44.0f}, 26, kInk);
    // Kept for the last loop: a tap needs the topic's chosen-object, which is not made yet.
    tiles.push_back(b);
  }

  // Hint and description take the same place, so one of them has to be hidden; the panel starts
  // with the hint.
  GameObject* hint = ui.Box(w, "Hint", textPos, textSize);
  ui.Img(hint, "panel_frame_text", kFrame);
  ctrl->firstDescr_TRTxt = ui.Label(hint, "Introduction", {0.0f, -40.0f}, {820.0f, textSize.y - 160.0f}, 38, kInk);
  ui.Img(ui.Box(hint, "Arrow", {0.0f, textSize.y / 2.0f - 60.0f}, {80.0f, 80.0f}), "icon_arrow_up", kSelected);
  ctrl->sortingAnim = hint;

  GameObject* frame = ui.Box(w, "Description", textPos, textSize);
  ui.Img(frame, "panel_frame_text", kFrame);
  // The text's top edge lies 80 below the frame's, exactly where the topic's heading ends (45 down
  // to its centre plus half its height of 70).
  ctrl->mainDescr_TRTxt =
      ui.Label(frame, "Text", {0.0f, -35.0f}, {840.0f, textSize.y - 90.0f}, 32, kInk, TextAnchor::UpperLeft);
  frame->SetActive(false);
  ctrl->descriptionFrame = frame;

  // Made after the tiles and the text so they lie over both.
  for (size_t i = 0; i < topics.size(); ++i) {
    const Topic& t = topics[i];
    // One object holds whatever marks topic i as chosen, so a single switch shows or hides the
    // frame, the heading and the captions together.
    GameObject* chosen = ui.Stretch(w, "Chosen" + std::to_string(i));
    ui.Img(ui.Box(chosen, "Frame", TilePos(i), {kTileW + 14.0f, kTileH + 14.0f}), "tile_selected", kSelected);
    GameObject* head = ui.Box(chosen, "Heading", {textPos.x, textPos.y + textSize.y / 2.0f - 45.0f},
                              {textSize.x - 40.0f, 70.0f});
    ui.Img(ui.Box(head, "Icon", {-385.0f, 0.0f}, {62.0f, 62.0f}), t.sprite, t.color);
    if (t.caption[0] != nullptr && tr) {
      // The box repeats the tile's place and size, so the same offset of -58 lays this label right
      // over the tile's own caption.
      tr->*t.caption[1] = ui.Label(ui.Box(chosen, "TileCaption", TilePos(i), {kTileW, kTileH}), "Caption",
                                   {0.0f, -58.0f}, {kTileW - 16.0f, 44.0f}, 26, kSelected);
      tr->*t.caption[2] =
          ui.Label(head, "Caption", {30.0f, 0.0f}, {740.0f, 60.0f}, 36, kAccent, TextAnchor::MiddleLeft);
    }
    chosen->SetActive(false);
    // The index in buttonsGO has to equal the topic's number, since the loop below pairs tiles
    // with chosen-objects by it.
    ctrl->buttonsGO.push_back(chosen);
  }
  for (size_t i = 0; i < tiles.size(); ++i) {
    const int topic = static_cast<int>(i);
    GameObject* chosen = ctrl->buttonsGO[i];
    tiles[i]->onClick.AddListener(ctrl, [ctrl, chosen, topic] {
      ctrl->OpenPanel(chosen);
      ctrl->PressBttnToGetInfo(topic);
    });
  }
  return ctrl;
}

// The main field's help: its sixteen topics in the order of their texts.
void BuildMainHelp(SceneKit& ui, GameObject* layer, OpenClosePanels* ocp) {
  using L = Lrng2BaseTranslate;
  const Color kHud = kAccent;
  // The place in this list is the number passed to PressBttnToGetInfo: icon_energy stands third
  // and asks for text 2. Inserting or moving a topic shifts the numbers of those after it, so the
  // texts must move alike.
  const std::vector<Topic> topics = {
      {"icon_settings", kHud},
      {"icon_medal", kSelected, {&L::status1Txt, &L::status2Txt, &L::status3Txt}},
      {"icon_energy", kEnergy, {&L::energy1Txt, &L::energy2Txt, &L::energy3Txt}},
      {"icon_antimatter", kAntimatter},
      {"icon_book", kHud, {&L::enzickl1Txt, &L::enzickl2Txt, &L::enzickl3Txt}},
      {"icon_quant", kHud},
      {"icon_arrow_right", kHud},
      {"icon_info", kHud},
      {"icon_arrow_up", kAntimatter},
      {"icon_arrow_up", kEnergy},
      {"icon_neutrino_particle", kHud, {&L::neitrino1Txt, &L::neitrino2Txt, &L::neitrino3Txt}},
      {"icon_particle", kAntimatter},
      {"button_create_help", kHud},
      {"icon_x2", kReward},
      {"icon_sort", kHud},
      {"icon_atom_merge", kHud, {&L::autoMerge1Txt, &L::autoMerge2Txt, &L::autoMerge3Txt}},
  };
  GameObject* w = nullptr;
  GameObject* panel = ui.Overlay(layer, "MainHelpPanel", kHelpWindow, &w);
  // Added before the tiles are built, because HelpPanel writes the caption labels straight into
  // it.
  auto* tr = panel->AddComponent<Lrng2BaseTranslate>();
  Engine::Button* close = nullptr;
  HelpPanel(ui, panel, w, topics, tr, &close);
  // HelpPanel only hands the close button back, since the two help panels are closed by different
  // calls.
  close->onClick.AddListener(ocp, [ocp] { ocp->CloseLearningPanal(); });
  ocp->baselearningPanel = panel;
}

// The data centre's help: its eleven topics (the table's twelfth row is empty).
void BuildCompHelp(SceneKit& ui, GameObject* layer, OpenClosePanels* ocp) {
  const std::vector<Topic> topics = {
      {"icon_flops", kFlops},       {"icon_bolt", kFlops},      {"icon_list", kAccent},
      {"processor_0", kAccent},     {"icon_plus", kBuy},        {"icon_star", kSelected},
      {"icon_transistor", kAccent}, {"technology_1", kAccent},  {"icon_timer", kAccent},
      {"icon_arrow_up", kAccent},   {"icon_gold_box", kSelected},
  };
  GameObject* w = nullptr;
  GameObject* panel = ui.Overlay(layer, "DataCentreHelpPanel", kHelpWindow, &w);
  Engine::Button* close = nullptr;
  // No topic here has captions, so no translator is passed. Eleven topics make three rows, the
  // last with three tiles.
  HelpPanel(ui, panel, w, topics, nullptr, &close);
  close->onClick.AddListener(ocp, [ocp] { ocp->CloseCompLearningPanel(); });
  ocp->learningCompInfoPanel = panel;
}

// The offer's icon in the screen's top band, and the running boost in the same place: the two
// are never up together.
void BuildOffers(SceneKit& ui, GameObject* screen, GameObject* layer, OpenClosePanels* ocp) {
  // The order is shared: the icon and the offer panel both take the whole list, while entries 0
  // and 1 also picture the profit and speed boosts below, so those two must stay first.
  const std::array<std::string, 4> sprites = {"offer_profit_x10", "offer_speed_x5", "offer_time_shift_30",
                                              "offer_time_shift_60"};
  // BuildDataCentreLines makes this spot at {440, -110}; the next line puts one elsewhere if the
  // search finds none.
  GameObject* spot = screen->Find("RewardSpot");
  if (!spot) spot = ui.Box(screen, "RewardSpot", {430.0f, -330.0f}, {160.0f, 160.0f}, SceneKit::kTop);

  // The controller counts from the start of the game, whichever screen is shown.
  GameObject* managers = ui.scene.Find("Managers");
  auto* ctrl = ui.Manager<RewardBlockCompLine>(managers ? managers : screen, "DataCentreRewardOffers");

  GameObject* icon = ui.Box(spot, "RewardOffer", {0.0f, 0.0f}, {160.0f, 160.0f});
  GameObject* disc = ui.Box(icon, "Disc", {0.0f, 18.0f}, {124.0f, 124.0f});
  Engine::Button* iconBttn = ui.AddButton(icon, ui.Img(disc, "offer_circle_bg", kReward, true));
  auto* go = icon->AddComponent<GoRewardCompLine>();
  go->allSprts = sprites;
  go->mainImage = ui.Img(ui.Box(disc, "Picture", {0.0f, 0.0f}, {96.0f, 96.0f}), sprites[0], kInk);
  go->timerRwrd = ui.Label(icon, "Timer", {0.0f, -62.0f}, {156.0f, 34.0f}, 28, kInk, TextAnchor::MiddleCenter,
                           "00 : 45");
  iconBttn->onClick.AddListener(go, [go] { go->PressBttn(); });

  GameObject* boost = ui.Box(spot, "RunningBoost", {0.0f, 0.0f}, {160.0f, 160.0f});
  auto* bonus = boost->AddComponent<BonusRwrdObject>();
  // Each kind's picture in the ring of its time left.
  auto kind = [&](const std::string& name, const std::string& sprite, Color c, Engine::Image** ring) {
    // The caller passes the address of a field of bonus as ring, so the filled image made here
    // lands directly in the component that runs it down.
    GameObject* o = ui.Box(boost, name, {0.0f, 18.0f}, {124.0f, 124.0f});
    ui.Img(o, "offer_circle_bg", kTile);
    *ring = ui.Img(ui.Box(o, "Ring", {0.0f, 0.0f}, {124.0f, 124.0f}), "boost_ring_fill", c);
    (*ring)->type = Engine::Image::ImageType::Filled;
    (*ring)->fillMethod = Engine::Image::FillMethod::Radial360;
    (*ring)->fillOrigin = Engine::Image::Origin360Top;
    // A picture of 84 in a ring of 124 leaves a band of 20 visible all round.
    ui.Img(ui.Box(o, "Picture", {0.0f, 0.0f}, {84.0f, 84.0f}), sprite, kInk);
    return o;
  };
  // Just the first two offers have a running picture. Both kinds sit in the same place and share
  // the one timer label below.
  bonus->profitIcon = kind("Profit", sprites[0], kFlops, &bonus->mainImageProfit);
  bonus->speedIcon = kind("Speed", sprites[1], kAccent, &bonus->mainImageSpeed);
  bonus->timerValTxt = ui.Label(boost, "Timer", {0.0f, -62.0f}, {156.0f, 34.0f}, 28, kInk, TextAnchor::MiddleCenter,
                                "01 : 00");

  // The offer panel.
  GameObject* w = nullptr;
  // Overlay returns the whole panel and gives its window back through w: the contents go into the
  // window, and OpenClosePanels keeps the panel.
  GameObject* panelObj = ui.Overlay(layer, "DataCentreRewardPanel", {900.0f, 1000.0f}, &w);
  auto* panel = panelObj->AddComponent<PanelRewardCompLine>();
  // Panel and controller point at each other; the other half of the link is ctrl->panelReward at
  // the end.
  panel->rewardMainCompLine = ctrl;
  panel->bonusIcon = boost;
  panel->allSprts = sprites;
  panel->top_TRTxt = ui.Label(w, "Title", {0.0f, 410.0f}, {680.0f, 90.0f}, 56, kAccent);
  Engine::Button* close = ui.Button(w, "Close", {380.0f, 415.0f}, {90.0f, 90.0f}, "icon_close");
  close->onClick.AddListener(ocp, [ocp] { ocp->CloseRewardCompLinePanel(); });
  GameObject* picture = ui.Box(w, "Picture", {0.0f, 200.0f}, {260.0f, 260.0f});
  ui.Img(picture, "panel_circle_bg", kTile);
  panel->mainImage = ui.Img(ui.Box(picture, "Kind", {0.0f, 0.0f}, {200.0f, 200.0f}), sprites[0], kInk);
  panel->decript_TRTxt = ui.Label(w, "Description", {0.0f, -15.0f}, {780.0f, 140.0f}, 42, kInk);
  // The background, icon and value hang under this one object, so the flops row can be hidden as a
  // whole.
  panel->flopPointTextGO = ui.Box(w, "Flops", {0.0f, -150.0f}, {620.0f, 90.0f});
  ui.Img(panel->flopPointTextGO, "panel_row_bg", kTile);
  ui.Img(ui.Box(panel->flopPointTextGO, "Icon", {-250.0f, 0.0f}, {64.0f, 64.0f}), "icon_flops", kFlops);
  panel->flopsPointsBonus_VlTxt = ui.Label(panel->flopPointTextGO, "Value", {40.0f, 0.0f}, {480.0f, 80.0f}, 44, kInk);
  Engine::Text* freeLabel = nullptr;
  // The call fills freeLabel, so the caption can be bound only after it.
  panel->rwrdBttn =
      ui.Button(w, "Reward", {-200.0f, -330.0f}, {340.0f, 120.0f}, "button_reward", kReward, &freeLabel, 40);
  TextBinding::On(freeLabel, &TranslateData::forFree);
  panel->quantBttn = ui.Button(w, "Quant", {200.0f, -330.0f}, {340.0f, 120.0f}, "button_quant", kBuy);
  ui.Img(ui.Box(panel->quantBttn->gameObject(), "Icon", {-50.0f, 0.0f}, {64.0f, 64.0f}), "icon_quant", kAccent);
  panel->costQuant_VlTxt = ui.Label(panel->quantBttn->gameObject(), "Price", {40.0f, 0.0f}, {120.0f, 90.0f}, 48, kInk);
  // The controller's own fields are filled further down; this is in order because the listeners
  // run on a tap, after the wiring is done.
  panel->rwrdBttn->onClick.AddListener(ctrl, [ctrl] { ctrl->ShowRewardAds(); });
  panel->quantBttn->onClick.AddListener(ctrl, [ctrl] { ctrl->RewardBonusQuant(); });
  ocp->rewardCompPanel = panelObj;

  // The controller gets each object together with the component on it: icon carries go, and boost
  // carries bonus. Each pair must be replaced together.
  ctrl->rewardBlock = icon;
  ctrl->canSeeRwrdBlock = go;
  ctrl->bonusBlock = boost;
  ctrl->bonusWorkBLock = bonus;
  ctrl->panelReward = panel;
}

}  // namespace

// The hub's OpenClosePanels must be set before this runs: without it, or without the layer,
// nothing is built. A null screen costs only the offers, because the two help panels hang on the
// layer.
void BuildDataCentreHelp(SceneKit& ui, LnObj& hub, GameObject* screen, GameObject* layer) {
  OpenClosePanels* ocp = hub.openClosePanels;
  if (!ocp || !layer) return;
  BuildMainHelp(ui, layer, ocp);
  BuildCompHelp(ui, layer, ocp);
  if (screen) BuildOffers(ui, screen, layer, ocp);
}
