// The online event's screen: MeV and the rating score with the player's name, the rating list
// (or how to enter it), the prestige timer and speed, the block of 20 cells with its collect
// and next-block controls and the scientist's share, the gun with its charge and fire button,
// and the event's side panels.
#include "Scenes/BuildOnlineFirstScreen.h"

#include <functional>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Media/Animator.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/HorizontalLayoutGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Language/Little/OnlineFirstTR.h"
#include "Language/TextBinding.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/LnObj.h"
#include "OnlineControl/GetPaleyerDatasInServer.h"
#include "OnlineControl/GetPrizeForEvent/ScrollComand.h"
#include "OnlineControl/LeaderBoardPanel.h"
#include "OnlineControl/User_LeaderBoard.h"
#include "OnlineFirstEvent/BlockCells/BlockCells.h"
#include "OnlineFirstEvent/BlockCells/VisualOptionPanel.h"
#include "OnlineFirstEvent/BlockCells/VisualOptionPanel_TR.h"
#include "OnlineFirstEvent/CellsOnline/CellGenerator.h"
#include "OnlineFirstEvent/CellsOnline/OnlineCells.h"
#include "OnlineFirstEvent/DataBaseOnlineFirst.h"
#include "OnlineFirstEvent/Gun/EnergoGun.h"
#include "OnlineFirstEvent/Gun/EnergoGunVisual.h"
#include "OnlineFirstEvent/LegendaryScientist/OnlineFirst_Legendary_Visual.h"
#include "OnlineFirstEvent/Main_OnlineFirstPanel.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"
#include "OnlineFirstEvent/OpenClose_OnlineFirst_Panel.h"
#include "OnlineFirstEvent/Prestige/PrestigeOnlineFirst.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Scenes/BuildOnlineFirstPanels.h"
#include "Scenes/BuildOnlineFirstUpgrades.h"
#include "Scenes/SceneKit.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;
using Engine::Vector2;
using namespace Palette;

// Each of these colours keeps one role across the screen: kMev tints the energy icon, the MeV
// figure, the gun beacon and the scientist's bonus, and kRate tints the rating icons, scores and
// point prizes. A change here recolours all those places together.
const Color kMev{0.55f, 0.85f, 1.0f, 1.0f};
const Color kRate{1.0f, 0.80f, 0.35f, 1.0f};
const Color kCellEmpty{0.12f, 0.14f, 0.26f, 1.0f};
const Color kFire{0.85f, 0.35f, 0.25f, 1.0f};
const Color kBlockBox{0.08f, 0.09f, 0.17f, 0.95f};
const Color kPrestige{0.80f, 0.60f, 1.0f, 1.0f};
const Color kDanger{1.0f, 0.45f, 0.40f, 1.0f};

// The column count feeds both the grid's constraint and the width of the cells' box, so changing
// it here keeps the two in step. The row count is a plain 4 where that box is sized.
constexpr int kColumns = 5;
// The cell size is shared by the grid, the cell's own box, its shot effects and the gliding
// marker. All of them must agree, or the marker will not cover the cell it stops on.
constexpr float kCellW = 180.0f;
constexpr float kCellH = 128.0f;
constexpr float kRowH = 62.0f;

// The translator of the screen being built, kept here so that Caption can reach it without another
// parameter. It must be set before the first Caption call: while it is null, each caption falls
// back to a binding of its own.
OnlineFirstTR* gTr = nullptr;

// A cell's filled look follows its animator's "On".
class CellLook : public Engine::Component {
 public:
  // Either pointer may be null: without status the cell counts as off, and without filled there is
  // nothing to switch.
  Engine::Animator* status = nullptr;
  Engine::GameObject* filled = nullptr;

 protected:
  // The flag is polled each update, so whoever sets "On" in the animator need not know about the
  // filled look. The component sits on the cell and not on the object it hides.
  void Update(float) override {
    const bool on = status && status->GetBool("On");
    // Switches only when the state differs, so SetActive is not called again on every frame while
    // the cell stays as it is.
    if (filled && filled->activeSelf() != on) filled->SetActive(on);
  }
};

// A shot effect shows for a moment after each hit.
class Flash : public Engine::Component {
 public:
  // Read when the object is enabled, so a value set after AddComponent counts from the next time
  // the effect is shown.
  float seconds = 0.3f;

 protected:
  // The countdown starts over at each activation, so the code that shows the effect only has to
  // activate the object and never has to hide it.
  void OnEnable() override { left_ = seconds; }
  void Update(float deltaTime) override {
    // With seconds at 0.45 and updates of 0.2 s, the rest goes 0.25, 0.05, -0.15, and the object
    // hides itself on the third update. The effect can therefore last up to one frame longer than
    // the set time.
    left_ -= deltaTime;
    if (left_ <= 0.0f) gameObject()->SetActive(false);
  }

 private:
  float left_ = 0.0f;
};

// A caption the translator writes when it has a label for it; otherwise a binding of its own.
Engine::Text* Caption(SceneKit& ui, GameObject* parent, const std::string& name, Vector2 pos, Vector2 size, int font,
                      const TranslateData::Text TranslateData::*entry, Color color = kDim,
                      Engine::Text* OnlineFirstTR::*field = nullptr,
                      TextAnchor align = TextAnchor::MiddleCenter) {
  // The label is made in either case; what follows only decides who writes its text. The entry is
  // used on the binding path alone, so a caption handed to the translator ignores it.
  Engine::Text* label = ui.Label(parent, name, pos, size, font, color, align);
  // A translator field holds one label, and the first caption to ask for it gets it. A second
  // caption naming the same field finds it taken and gets a binding, so the earlier label is not
  // dropped from translation.
  if (gTr && field && !(gTr->*field)) {
    gTr->*field = label;
    return label;
  }
  return TextBinding::On(label, entry);
}

// Builds a back and a fill of the same size and returns only the fill, since that is the part
// callers drive later through its fill amount.
Engine::Image* Bar(SceneKit& ui, GameObject* parent, const std::string& name, Vector2 pos, Vector2 size, Color tint) {
  GameObject* o = ui.Box(parent, name, pos, size);
  ui.Img(ui.Box(o, "Back", {0.0f, 0.0f}, size), "bar_back", Color{1.0f, 1.0f, 1.0f, 0.15f});
  Engine::Image* fill = ui.Img(ui.Box(o, "Fill", {0.0f, 0.0f}, size), "bar_fill", tint);
  fill->type = Engine::Image::ImageType::Filled;
  fill->fillMethod = Engine::Image::FillMethod::Horizontal;
  // Starts empty, so the bar does not show as full before the first progress value arrives.
  fill->SetFillAmount(0.0f);
  return fill;
}

// One cell of the block: value, element and atoms, yield range, shot effects and level pips.
OnlineCells* Cell(SceneKit& ui, GameObject* grid, int i) {
  // The zero position is only a placeholder: the grid layout places the cell by its order among
  // the children, so cells must be created in index order.
  GameObject* o = ui.Box(grid, "Cell" + std::to_string(i), {0.0f, 0.0f}, {kCellW, kCellH});
  auto* cell = o->AddComponent<OnlineCells>();
  cell->thisGo = o;
  cell->backgroundCell_Img = ui.Img(o, "cell_box", kCellEmpty);
  cell->cellStatusAnim = o->AddComponent<Engine::Animator>();
  // The whole event screen is switched off while it is not shown. Keeping the animator's state
  // through that preserves the "On" flag, and with it the filled look that CellLook derives from
  // it.
  cell->cellStatusAnim->keepAnimatorStateOnDisable = true;
  auto* look = o->AddComponent<CellLook>();
  look->status = cell->cellStatusAnim;
  // Ten units smaller each way, 170 by 118 in a cell of 180 by 128, which leaves a rim of 5 units
  // of the cell's own background around the fill.
  look->filled = ui.Box(o, "Filled", {0.0f, 0.0f}, {kCellW - 10.0f, kCellH - 10.0f});
  ui.Img(look->filled, "cell_box", Color{0.45f, 0.75f, 1.0f, 0.30f});
  look->filled->SetActive(false);
  // These labels are created without text; the cell's pointers to them are how the values get in
  // later.
  cell->atomName_Txt = ui.Label(o, "Atom", {0.0f, 44.0f}, {170.0f, 32.0f}, 22, kDim);
  cell->valueTxt = ui.Label(o, "Value", {0.0f, 4.0f}, {170.0f, 46.0f}, 30, kInk);
  cell->minProfit_Txt = ui.Label(o, "Min", {-44.0f, -40.0f}, {84.0f, 26.0f}, 18, kDim);
  cell->maxProfit_Txt = ui.Label(o, "Max", {44.0f, -40.0f}, {84.0f, 26.0f}, 18, kDim);
  cell->shotAnim_Go = ui.Box(o, "Shot", {0.0f, 0.0f}, {kCellW, kCellH});
  ui.Img(cell->shotAnim_Go, "spark_glow", Color{0.55f, 0.85f, 1.0f, 0.35f});
  // Flash turns the effect off by itself after the default 0.3 s. The object is hidden right away
  // below, so that nothing flashes when the screen first opens.
  cell->shotAnim_Go->AddComponent<Flash>();
  cell->shotAnim_Go->SetActive(false);
  cell->critShotAnim_Go = ui.Box(o, "CritShot", {0.0f, 0.0f}, {kCellW, kCellH});
  ui.Img(cell->critShotAnim_Go, "spark_glow", Color{1.0f, 0.55f, 0.20f, 0.45f});
  // A crit stays visible half as long again as a common hit, 0.45 s against 0.3 s.
  cell->critShotAnim_Go->AddComponent<Flash>()->seconds = 0.45f;
  cell->critShotAnim_Go->SetActive(false);
  // Five pips, as many as the indicator colours given to the event's tables in
  // BuildOnlineFirstScreen. Each pip goes into two lists at the same index, the object and its
  // image, and the two must stay parallel.
  for (int p = 0; p < 5; ++p) {
    // The pips are centred under the cell: x runs -48, -24, 0, 24, 48. At y -60 with a height of 6
    // they reach down to -63, just inside the cell's lower edge at -64.
    GameObject* pip = ui.Box(o, "Pip" + std::to_string(p), {-48.0f + 24.0f * static_cast<float>(p), -60.0f}, {16.0f, 6.0f});
    cell->indicatorLvl.push_back(pip);
    cell->indicator_Image.push_back(ui.Img(pip, "bar_fill", kDim));
  }
  return cell;
}

// One row of the rating list.
User_LeaderBoard* RatingRow(SceneKit& ui, GameObject* content, int i) {
  // Rows are made once and then refilled, so this sets up the labels and leaves them empty. The
  // position is left to the scrolling column.
  GameObject* o = ui.Box(content, "Row" + std::to_string(i), {0.0f, 0.0f}, {960.0f, kRowH});
  // Tells the column's layout how tall the row is; it uses the same constant as the box, so that
  // rows neither overlap nor drift apart.
  o->AddComponent<Engine::LayoutElement>()->preferredHeight = kRowH;
  auto* row = o->AddComponent<User_LeaderBoard>();
  row->thisObject = o;
  ui.Img(o, "row_box", Color{1.0f, 1.0f, 1.0f, 0.05f});
  // A highlight the size of the row that marks the player's own line. It lies apart from the row's
  // normal background and starts hidden, so a row can be marked and unmarked without recolouring.
  row->thisdPLayersObj = ui.Box(o, "Own", {0.0f, 0.0f}, {960.0f, kRowH});
  ui.Img(row->thisdPLayersObj, "row_box", Color{1.0f, 0.80f, 0.35f, 0.22f});
  row->thisdPLayersObj->SetActive(false);
  row->rank_Value_TextVal = ui.Label(o, "Place", {-420.0f, 0.0f}, {100.0f, 50.0f}, 26, kInk);
  row->playerName_Text = ui.Label(o, "Name", {-200.0f, 0.0f}, {320.0f, 50.0f}, 26, kInk, TextAnchor::MiddleLeft);
  row->score_Value_TextVal = ui.Label(o, "Score", {70.0f, 0.0f}, {200.0f, 50.0f}, 26, kRate);
  row->leaderPercent_TextVal = ui.Label(o, "Percent", {215.0f, 0.0f}, {110.0f, 50.0f}, 20, kDim);
  // From here the prize columns sit edge to edge: quant icon 285 to 315, quants 315 to 385, points
  // icon 385 to 415, points 415 to 475. The row ends at 480, so widening one of them means moving
  // the others.
  ui.Img(ui.Box(o, "QuantIcon", {300.0f, 0.0f}, {30.0f, 30.0f}), "icon_quant", kAccent);
  row->quantPrize_TextVal = ui.Label(o, "Quants", {350.0f, 0.0f}, {70.0f, 50.0f}, 22, kAccent, TextAnchor::MiddleLeft);
  ui.Img(ui.Box(o, "PointsIcon", {400.0f, 0.0f}, {30.0f, 30.0f}), "icon_online_points", kRate);
  row->pointsPrize_TextVal = ui.Label(o, "Points", {445.0f, 0.0f}, {60.0f, 50.0f}, 22, kRate, TextAnchor::MiddleLeft);
  // A row stays hidden until it has a player to show, so an empty or short list leaves no blank
  // lines.
  o->SetActive(false);
  return row;
}

// A modal panel of the event with a title, a text and a close control that toggles it shut.
GameObject* InfoPanel(SceneKit& ui, GameObject* layer, const std::string& name, Vector2 size,
                      const TranslateData::Text TranslateData::*title, Engine::Text* OnlineFirstTR::*titleField,
                      const TranslateData::Text TranslateData::*body, Engine::Text* OnlineFirstTR::*bodyField,
                      GameObject** window, const std::function<void()>& close) {
  // Overlay gives back the panel and also hands the inner window out through the pointer. The
  // contents go on the window, while the returned panel is what the caller stores and switches.
  // Passing null for a text field makes that caption use a binding, as the rating help does
  // because the list's own captions already hold those fields.
  GameObject* panel = ui.Overlay(layer, name, size, window);
  // Positions follow from the panel's size, so one layout serves all sizes: at a height of 800 the
  // title sits at y 330, and at 700 it sits at 280.
  Caption(ui, *window, "Title", {0.0f, size.y * 0.5f - 70.0f}, {size.x - 180.0f, 80.0f}, 44, title, kInk, titleField);
  Caption(ui, *window, "Text", {0.0f, 10.0f}, {size.x - 80.0f, size.y - 220.0f}, 30, body, kDim, bodyField);
  ui.Button(*window, "Close", {size.x * 0.5f - 60.0f, size.y * 0.5f - 60.0f}, {90.0f, 90.0f}, "icon_close")
      ->onClick.AddListener(panel, [close] { close(); });
  return panel;
}

}  // namespace

// Builds the whole screen once and wires its widgets into objects that the hub already holds, so
// the event's root and the hub's members must exist beforehand. The order matters: the translator
// comes before the captions, the cells before the marker, the actions row before the side panels'
// builders, and hiding the root comes last.
void BuildOnlineFirstScreen(Engine::Scene& scene, LnObj& hub) {
  GameObject* root = scene.Find("OnlineEvent");
  MnPr_OnlineFirst* m = hub.mnPr_Online1;
  // The block and the gun are dereferenced below without another check, so nothing is built unless
  // both are there. The prestige, the server and the tables are optional and are tested where they
  // are used.
  if (!root || !m || !m->blockCells || !m->gun) return;
  SceneKit ui{scene};
  GameObject* layer = scene.Find("InfoCanvas");
  OpenClose_OnlineFirst_Panel* sw = hub.openCloseOnline;
  if (sw) sw->panelLayer = hub.openClosePanels;

  // Without tables the step is skipped and the rest of the screen is still built.
  if (DataBaseOnlineFirst* tables = hub.dataOnlineFirst) {
    tables->indicator_Colors = {Color{0.30f, 0.34f, 0.50f, 1.0f}, Color{0.40f, 0.80f, 1.0f, 1.0f},
                                Color{0.45f, 1.0f, 0.55f, 1.0f}, Color{1.0f, 0.85f, 0.35f, 1.0f},
                                Color{1.0f, 0.45f, 0.85f, 1.0f}};
  }

  GameObject* screen = ui.Box(root, "Screen", {0.0f, 0.0f}, {1080.0f, 1920.0f});
  // Must come before any Caption call below, since Caption hands its labels to this component.
  gTr = screen->AddComponent<OnlineFirstTR>();
  BlockCells& block = *m->blockCells;
  EnergoGun& gun = *m->gun;
  // A hit tints its cell faintly; a crit shows.
  block.common_Color = Color{0.15f, 0.18f, 0.33f, 1.0f};
  block.crit_Color = Color{0.42f, 0.24f, 0.14f, 1.0f};

  // MeV, the rating score and the player's name.
  GameObject* head = ui.Box(screen, "Head", {0.0f, 730.0f}, {1000.0f, 150.0f});
  auto* panel = head->AddComponent<Main_OnlineFirstPanel>();
  m->mainPanel = panel;
  // The event's main object and its prestige both point at this one head panel, so changes made
  // through either show in the same labels.
  if (m->prestige) m->prestige->mainPanel = panel;
  ui.Img(ui.Box(head, "MevIcon", {-450.0f, 35.0f}, {60.0f, 60.0f}), "icon_energy", kMev);
  panel->currentMev_Txt = ui.Label(head, "Mev", {-260.0f, 35.0f}, {300.0f, 70.0f}, 46, kMev, TextAnchor::MiddleLeft);
  ui.Label(head, "MevUnit", {-60.0f, 35.0f}, {100.0f, 50.0f}, 28, kDim, TextAnchor::MiddleLeft, "MeV");
  ui.Img(ui.Box(head, "RateIcon", {90.0f, 35.0f}, {56.0f, 56.0f}), "icon_leaderboard", kRate);
  panel->currentRate_Txt = ui.Label(head, "Rate", {270.0f, 35.0f}, {280.0f, 70.0f}, 46, kRate, TextAnchor::MiddleLeft);
  ui.Label(head, "RateUnit", {450.0f, 35.0f}, {90.0f, 50.0f}, 28, kDim, TextAnchor::MiddleLeft, "MeV+");
  panel->playerName_Txt = ui.Label(head, "Player", {-200.0f, -40.0f}, {560.0f, 50.0f}, 30, kInk, TextAnchor::MiddleLeft);
  // The name is the player's own text, so formatting tags typed into it are shown as plain
  // characters instead of changing the label's look.
  panel->playerName_Txt->supportRichText = false;
  // The two beacons are only prepared here and start hidden; the panel keeps their objects so that
  // it can switch each on its own.
  panel->scientistBeacon_GO = ui.Box(head, "ScientistBeacon", {380.0f, -40.0f}, {30.0f, 30.0f});
  ui.Img(panel->scientistBeacon_GO, "beacon_dot", kRate);
  panel->scientistBeacon_GO->SetActive(false);
  panel->upGun_Beacon_GO = ui.Box(head, "GunBeacon", {430.0f, -40.0f}, {30.0f, 30.0f});
  ui.Img(panel->upGun_Beacon_GO, "beacon_dot", kMev);
  panel->upGun_Beacon_GO->SetActive(false);

  // The prestige's timer and speed.
  GameObject* prestige = ui.Box(screen, "Prestige", {0.0f, 630.0f}, {1000.0f, 60.0f});
  Caption(ui, prestige, "Caption", {-330.0f, 0.0f}, {320.0f, 50.0f}, 28, &TranslateData::prestige, kPrestige,
          &OnlineFirstTR::prestige, TextAnchor::MiddleLeft);
  ui.Img(ui.Box(prestige, "TimerIcon", {-120.0f, 0.0f}, {40.0f, 40.0f}), "icon_timer", kDim);
  panel->timer_Prestige_Txt = ui.Label(prestige, "Timer", {20.0f, 0.0f}, {220.0f, 50.0f}, 28, kInk, TextAnchor::MiddleLeft);
  panel->speed_Prestige_Txt = ui.Label(prestige, "Speed", {290.0f, 0.0f}, {240.0f, 50.0f}, 28, kPrestige, TextAnchor::MiddleLeft);

  // The rating list, or how to enter it.
  GameObject* rating = ui.Box(screen, "Rating", {0.0f, 380.0f}, {1000.0f, 420.0f});
  ui.Img(rating, "panel_box", kBlockBox);
  // The screen starts in the "how to enter" state: this panel is left active, while the column
  // heads, the list and its buttons are switched off below. All four share the rating box, so they
  // have to be switched as a group.
  panel->InfoRatePanel = ui.Box(rating, "HowToEnter", {0.0f, 0.0f}, {1000.0f, 420.0f});
  Caption(ui, panel->InfoRatePanel, "Terms", {0.0f, 130.0f}, {900.0f, 90.0f}, 34, &TranslateData::ratingTerms_OnlineCanvas,
          kRate, &OnlineFirstTR::ratingTerms_OnlineCanvas);
  Caption(ui, panel->InfoRatePanel, "Descript", {0.0f, -50.0f}, {900.0f, 250.0f}, 28, &TranslateData::rateOnlineDescript,
          kDim, &OnlineFirstTR::rateOnlineDescript);
  panel->rateBgrLineslPanel = ui.Box(rating, "Heads", {0.0f, 185.0f}, {1000.0f, 44.0f});
  Caption(ui, panel->rateBgrLineslPanel, "Place", {-420.0f, 0.0f}, {120.0f, 40.0f}, 22, &TranslateData::rank, kDim,
          &OnlineFirstTR::position_OnlineBonus);
  Caption(ui, panel->rateBgrLineslPanel, "Name", {-200.0f, 0.0f}, {320.0f, 40.0f}, 22, &TranslateData::playerName_inRateTable,
          kDim, &OnlineFirstTR::name_OnlineBonus, TextAnchor::MiddleLeft);
  // One heading spans both prizes: 220 wide around x 370, it covers 260 to 480, the stretch in
  // which RatingRow places the quant and point columns.
  Caption(ui, panel->rateBgrLineslPanel, "Reward", {370.0f, 0.0f}, {220.0f, 40.0f}, 22, &TranslateData::reward_inRateTable,
          kDim, &OnlineFirstTR::reward_OnlineBonus);
  panel->rateBgrLineslPanel->SetActive(false);
  panel->rateScrollPanel = ui.Box(rating, "List", {0.0f, -25.0f}, {980.0f, 320.0f});
  Engine::ScrollRect* scroll = nullptr;
  GameObject* content = ui.ScrollColumn(panel->rateScrollPanel, 4.0f, &scroll);
  panel->rateScrollPanel->AddComponent<ScrollComand>();
  // The board's component gets a small object of its own, apart from the list and button panels,
  // so hiding those does not switch off the object that holds it.
  GameObject* boardGo = ui.Box(rating, "Board", {0.0f, 0.0f}, {10.0f, 10.0f});
  panel->bttnRatePanel = ui.Box(rating, "Buttons", {0.0f, 0.0f}, {1000.0f, 420.0f});
  auto* board = boardGo->AddComponent<LeaderBoardPanel>();
  board->content = content;
  board->scrollRect = scroll;
  // A fixed pool of rows, created in order from the top, so an index in allUsers is also the row's
  // place in the column. All start hidden.
  for (int i = 0; i < LeaderBoardPanel::leaderBorsCellQua; ++i) board->allUsers.push_back(RatingRow(ui, content, i));
  board->loadTop_Bttn_Go = ui.Button(panel->bttnRatePanel, "LoadTop", {440.0f, 130.0f}, {70.0f, 70.0f}, "icon_arrow_up", kInk)
                               ->gameObject();
  board->loadBottom_Bttn_Go =
      ui.Button(panel->bttnRatePanel, "LoadBottom", {440.0f, -170.0f}, {70.0f, 70.0f}, "icon_arrow_down", kInk)
          ->gameObject();
  // Both paging buttons start hidden, so neither can be pressed before the board has decided that
  // there is something to load.
  board->loadTop_Bttn_Go->SetActive(false);
  board->loadBottom_Bttn_Go->SetActive(false);
  ui.Img(ui.Box(panel->bttnRatePanel, "PlayersIcon", {-440.0f, -185.0f}, {36.0f, 36.0f}), "icon_leaderboard", kDim);
  board->totalPlayers_Txt =
      ui.Label(panel->bttnRatePanel, "Players", {-300.0f, -185.0f}, {220.0f, 40.0f}, 24, kDim, TextAnchor::MiddleLeft);
  panel->rateScrollPanel->SetActive(false);
  panel->bttnRatePanel->SetActive(false);
  // The server object reaches the screen through a board pointer and a callback, which lets it
  // refresh the rating panel without knowing its type. With no server the list is built but stays
  // unconnected.
  if (m->server) {
    m->server->leaderBoardPanel = board;
    m->server->ratePanel = [panel] { panel->RatePanel(); };
  }

  // The block: its element and number, the energy range, the cells and the scientist's share.
  GameObject* blockBox = ui.Box(screen, "Block", {0.0f, -150.0f}, {1000.0f, 640.0f});
  ui.Img(blockBox, "panel_box", kBlockBox);
  block.numBlock_Txt = ui.Label(blockBox, "Number", {-385.0f, 285.0f}, {200.0f, 50.0f}, 30, kDim, TextAnchor::MiddleLeft);
  block.blockName_Txt = ui.Label(blockBox, "Element", {-90.0f, 285.0f}, {340.0f, 56.0f}, 40, kInk);
  block.minMavVal_Txt = ui.Label(blockBox, "Range", {265.0f, 285.0f}, {300.0f, 40.0f}, 22, kDim, TextAnchor::MiddleRight);
  // Five columns of 188 by four rows of 136 give 940 by 544, one spacing more each way than the
  // grid itself needs. The 4 assumes that 20 cells fill 5 columns, so another cell count needs
  // another row count here.
  GameObject* cells = ui.Box(blockBox, "Cells", {0.0f, 0.0f}, {kColumns * (kCellW + 8.0f), 4 * (kCellH + 8.0f)});
  auto* grid = cells->AddComponent<Engine::GridLayoutGroup>();
  grid->cellSize = {kCellW, kCellH};
  grid->spacing = {8.0f, 8.0f};
  grid->constraint = Engine::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->SetConstraintCount(kColumns);
  // One group over all the cells, handed to the gun's visual further down, so that it can affect
  // the whole grid at once instead of cell by cell.
  auto* cellGroup = cells->AddComponent<Engine::CanvasGroup>();
  // The order of allCells is the order in the grid, row by row from the top left, and the marker's
  // targets are later filled in the same order.
  for (int i = 0; i < BlockCells::allCells_qua; ++i) block.allCells.push_back(Cell(ui, cells, i));
  // The cells' places are known now, so the shot marker's first target is where the cell is.
  grid->Apply();
  // The shot marker glides over the cells to the next one to fill.
  // It lies in a layer the size of the cells' grid, anchored as the grid anchors the cells, so
  // the cells' places are its targets as they stand.
  GameObject* markerLayer = ui.Box(blockBox, "MarkerLayer", {0.0f, 0.0f}, cells->rect.sizeDelta);
  // The start is the centre of the first cell, measured from the layer's top left corner: x 90, y
  // -64. The next cell to the right is at 278, which is 90 plus a cell width of 180 and a spacing
  // of 8.
  GameObject* marker = ui.Box(markerLayer, "ShotMarker", {kCellW * 0.5f, -kCellH * 0.5f}, {kCellW, kCellH});
  // Anchored to the top left corner, because the cells' positions are counted from there; from the
  // centre the same numbers would land elsewhere.
  marker->rect.anchorMin = marker->rect.anchorMax = {0.0f, 1.0f};
  auto* shot = marker->AddComponent<CellGenerator>();
  shot->mainBlock = ui.Box(marker, "Body", {0.0f, 0.0f}, {kCellW, kCellH});
  ui.Img(shot->mainBlock, "cell_select", Color{1.0f, 1.0f, 1.0f, 0.55f});
  shot->target_Go = ui.Box(marker, "Mark", {0.0f, 0.0f}, {36.0f, 36.0f});
  ui.Img(shot->target_Go, "beacon_dot", kFire);
  shot->speed = 30.0f;
  // Entry i here is cell i of the block. Adding, removing or reordering cells must be done in both
  // lists, or the marker would glide to the wrong cell.
  for (OnlineCells* c : block.allCells) shot->target_AllRect.push_back(c->thisGo);
  gun.shotAnimation = shot;

  // The scientist's bonus MeV and rating points of the block.
  GameObject* sci = ui.Box(blockBox, "Scientist", {0.0f, -285.0f}, {1000.0f, 60.0f});
  auto* sciVis = sci->AddComponent<OnlineFirst_Legendary_Visual>();
  sciVis->scientistGo = sci;
  // The group sits on the same strip that is given as scientistGo, so it covers the icons, the
  // name and both figures together.
  sciVis->scientist_CanvasGroup = sci->AddComponent<Engine::CanvasGroup>();
  ui.Img(ui.Box(sci, "Icon", {-450.0f, 0.0f}, {48.0f, 48.0f}), "scientist_online", kRate);
  Caption(ui, sci, "Name", {-270.0f, 0.0f}, {300.0f, 44.0f}, 24, &TranslateData::legendaryScientist_TR, kDim,
          &OnlineFirstTR::legendaryScientist, TextAnchor::MiddleLeft);
  ui.Img(ui.Box(sci, "BonusIcon", {-20.0f, 0.0f}, {36.0f, 36.0f}), "icon_energy", kMev);
  sciVis->curentBonusTxt = ui.Label(sci, "Bonus", {110.0f, 0.0f}, {220.0f, 44.0f}, 26, kMev, TextAnchor::MiddleLeft);
  ui.Img(ui.Box(sci, "RateIcon", {250.0f, 0.0f}, {36.0f, 36.0f}), "icon_leaderboard", kRate);
  sciVis->curentRateTxt = ui.Label(sci, "Rate", {380.0f, 0.0f}, {220.0f, 44.0f}, 26, kRate, TextAnchor::MiddleLeft);
  block.legenScientisrVis = sciVis;

  // Collect, and the next block once its need is reached (the atoms still missing until then).
  GameObject* controls = ui.Box(screen, "BlockControls", {0.0f, -530.0f}, {1000.0f, 110.0f});
  Engine::Text* collectLabel = nullptr;
  // The button makes its own label and hands it back through the pointer, which is why the label
  // does not come from Caption.
  block.getMevBttn = ui.Button(controls, "Collect", {-250.0f, 0.0f}, {460.0f, 100.0f}, "button_round", kBuy, &collectLabel, 32);
  block.getMevBttn->onClick.AddListener(m, [m] { m->GetAllMeVsAndClearCells(); });
  block.getMev_Text_GO = collectLabel->gameObject();
  // Lifts the caption by 18 to make room for the score, which sits at -24 in the lower half of the
  // same button.
  collectLabel->gameObject()->rect.anchoredPosition = {0.0f, 18.0f};
  collectLabel->gameObject()->rect.sizeDelta = {440.0f, 50.0f};
  // Goes straight to the translator's field, without the binding that Caption would fall back to.
  // The translator writes this label's text.
  if (gTr) gTr->getMeVs = collectLabel;
  block.curentScoreTxt = ui.Label(block.getMevBttn->gameObject(), "Score", {0.0f, -24.0f}, {440.0f, 40.0f}, 26, kInk);
  // Takes exactly the place and size of the collect caption, so only one of the two may be shown
  // at a time. It starts hidden, which leaves the plain caption visible.
  block.auto_getMevGo = ui.Box(block.getMevBttn->gameObject(), "Auto", {0.0f, 18.0f}, {440.0f, 50.0f});
  Caption(ui, block.auto_getMevGo, "Label", {0.0f, 0.0f}, {440.0f, 50.0f}, 28, &TranslateData::auto_MEv, kInk,
          &OnlineFirstTR::auto_MEv);
  block.auto_getMevGo->SetActive(false);
  Engine::Text* nextLabel = nullptr;
  Engine::Button* next = ui.Button(controls, "NextBlock", {250.0f, 0.0f}, {460.0f, 100.0f}, "button_round", kMax, &nextLabel, 32);
  next->onClick.AddListener(m, [m] { m->NextBlock(); });
  // The same words appear on two labels, this button and the progress box that shares its place. A
  // translator field holds one label, hence two fields, nextBlock1 and nextBlock2.
  if (gTr) gTr->nextBlock1_OnlineBonus = nextLabel;
  block.nextBlockBttn = next->gameObject();
  // Lies on the very spot of the next-block button, 460 by 100 at x 250. The block holds both
  // objects and has to show one or the other.
  block.nextBloc_CurrentProgresskBttn = ui.Box(controls, "NextBlockProgress", {250.0f, 0.0f}, {460.0f, 100.0f});
  ui.Img(block.nextBloc_CurrentProgresskBttn, "panel_box", Color{0.12f, 0.13f, 0.22f, 1.0f});
  Caption(ui, block.nextBloc_CurrentProgresskBttn, "Label", {0.0f, 20.0f}, {440.0f, 44.0f}, 26, &TranslateData::nextBlock,
          kDim, &OnlineFirstTR::nextBlock2_OnlineBonus);
  ui.Img(ui.Box(block.nextBloc_CurrentProgresskBttn, "AtomIcon", {-60.0f, -22.0f}, {34.0f, 34.0f}), "icon_atom", kDim);
  block.quaFillCells_ToNext_Txt = ui.Label(block.nextBloc_CurrentProgresskBttn, "Missing", {40.0f, -22.0f}, {180.0f, 40.0f},
                                           28, kInk, TextAnchor::MiddleLeft);

  // The gun: level and speed, charge and time to the shot, the fire button or the auto-fire sign.
  GameObject* gunBox = ui.Box(screen, "Gun", {0.0f, -700.0f}, {1000.0f, 200.0f});
  ui.Img(gunBox, "panel_box", kBlockBox);
  // The gun and its visual point at each other, and the head panel points at the visual too. All
  // three links are needed, since each side reaches the others through them.
  auto* gunVis = gunBox->AddComponent<EnergoGunVisual>();
  panel->gunVis = gunVis;
  gun.gunVisual = gunVis;
  gunVis->gun = &gun;
  gunVis->cellCanvas = cellGroup;
  Caption(ui, gunBox, "LevelCaption", {-380.0f, 60.0f}, {200.0f, 40.0f}, 22, &TranslateData::gunLvl_OnlineBonus, kDim,
          &OnlineFirstTR::gunLvl_OnlineBonus);
  gunVis->gunLvl_Txt = ui.Label(gunBox, "Level", {-380.0f, 15.0f}, {200.0f, 50.0f}, 36, kInk);
  gunVis->speed_Txt = ui.Label(gunBox, "Speed", {-380.0f, -40.0f}, {220.0f, 40.0f}, 24, kAccent);
  Engine::Image* charge = Bar(ui, gunBox, "Charge", {-20.0f, 30.0f}, {420.0f, 40.0f}, kFire);
  // Both bars belong to the shot marker's component, which also moves the marker, while the figure
  // written over the charge bar belongs to the gun's visual.
  shot->fillingImg0 = charge;
  shot->fillingImg1 = Bar(ui, gunBox, "ChargeGlow", {-20.0f, -10.0f}, {420.0f, 10.0f}, Color{1.0f, 0.7f, 0.4f, 0.8f});
  gunVis->progress_Txt = ui.Label(gunBox, "Charge", {-20.0f, 30.0f}, {400.0f, 36.0f}, 22, kInk);
  ui.Img(ui.Box(gunBox, "TimerIcon", {-180.0f, -50.0f}, {34.0f, 34.0f}), "icon_timer", kDim);
  gunVis->timer_Txt = ui.Label(gunBox, "Timer", {-60.0f, -50.0f}, {200.0f, 40.0f}, 28, kInk, TextAnchor::MiddleLeft);
  // A container around the button gives two separate controls: the container is shown or hidden,
  // and the button inside is enabled or disabled without disappearing.
  gunVis->fire_Go = ui.Box(gunBox, "Fire", {360.0f, 0.0f}, {240.0f, 170.0f});
  Engine::Text* fireLabel = nullptr;
  gunVis->fire_Bttn = ui.Button(gunVis->fire_Go, "Button", {0.0f, 0.0f}, {240.0f, 170.0f}, "button_round", kFire, &fireLabel, 34);
  gunVis->fire_Bttn->onClick.AddListener(m, [m] { m->FireGun_Start(); });
  if (gTr) gTr->impulse_OnlineBonus = fireLabel;
  // The button starts disabled, so a press cannot start a shot before the gun has been found
  // ready.
  gunVis->fire_Bttn->interactable = false;
  // The auto-fire sign has the same place and size as the fire box and starts hidden; the two are
  // alternatives and would cover each other if both were shown.
  gunVis->autoFire_Go = ui.Box(gunBox, "AutoFire", {360.0f, 0.0f}, {240.0f, 170.0f});
  ui.Img(gunVis->autoFire_Go, "button_round", Color{0.35f, 0.30f, 0.30f, 1.0f});
  Caption(ui, gunVis->autoFire_Go, "Label", {0.0f, 0.0f}, {220.0f, 80.0f}, 28, &TranslateData::auto_Impulse_1, kInk,
          &OnlineFirstTR::autoFire);
  gunVis->autoFire_Go->SetActive(false);
  // The damage glow lies around the level figure at the gun's left and starts hidden. It is kept
  // on the gun itself rather than on its visual.
  m->gun->gunDamage_AnimGO = ui.Box(gunBox, "Damage", {-380.0f, 15.0f}, {200.0f, 60.0f});
  ui.Img(m->gun->gunDamage_AnimGO, "warning_glow", Color{1.0f, 0.3f, 0.2f, 0.35f});
  m->gun->gunDamage_AnimGO->SetActive(false);
  m->gun->targetState = gunBox->AddComponent<Engine::Animator>();

  // The row of the event's panels under the gun; each panel's builder adds its button here.
  GameObject* actions = ui.Box(screen, "Actions", {0.0f, -870.0f}, {1040.0f, 110.0f});
  auto* row = actions->AddComponent<Engine::HorizontalLayoutGroup>();
  row->spacing = 6.0f;
  row->childAlignment = TextAnchor::MiddleCenter;
  // With size control and expansion off, the layout only places the children, centred and 6 apart.
  // Each builder that adds a button must therefore give it its size.
  row->childControlWidth = false;
  row->childControlHeight = false;
  row->childForceExpandWidth = false;
  row->childForceExpandHeight = false;

  // The cell display and the rating's help, beside the block's head.
  Engine::Button* display = ui.Button(blockBox, "DisplayBttn", {460.0f, 285.0f}, {56.0f, 56.0f}, "icon_settings", kInk);
  Engine::Button* help = ui.Button(screen, "RateHelp", {460.0f, 630.0f}, {60.0f, 60.0f}, "icon_info", kInk);
  // The handler keeps a plain pointer to the block, since it runs long after this function and its
  // local reference are gone.
  help->onClick.AddListener(&block, [b = &block] { b->OpenRateLaerningPanel(); });

  // Everything below hangs panels on the info canvas or stores them in the switcher, so both are
  // required from here on. The screen's own widgets above do not depend on them.
  if (!layer || !sw) return;
  // The cell display panel.
  GameObject* window = nullptr;
  GameObject* visual = ui.Overlay(layer, "OnlineVisualType", {900.0f, 900.0f}, &window);
  auto* vop = window->AddComponent<VisualOptionPanel>();
  auto* vtr = window->AddComponent<VisualOptionPanel_TR>();
  vtr->topText = ui.Label(window, "Title", {0.0f, 370.0f}, {700.0f, 90.0f}, 40, kInk);
  // Builds one choice and passes its labels and check mark out through the pointers, so the panel
  // and its translator get them without a lookup by name.
  const auto choice = [&](const char* name, float y, Engine::Text** title, Engine::Text** d1, Engine::Text** d2,
                          GameObject** mark, void (MnPr_OnlineFirst::*pick)()) {
    Engine::Button* b = ui.Button(window, name, {0.0f, y}, {800.0f, 270.0f}, "panel_box", Color{0.16f, 0.18f, 0.32f, 1.0f});
    // The handler copies m, pick and sw instead of capturing by reference, because the parameters
    // of this helper are gone by the time the button is pressed.
    b->onClick.AddListener(m, [m, pick, sw] {
      (m->*pick)();
      // The choice is applied first, then the panel is toggled shut. The same call opens the panel
      // from the display button and serves its close button, so it must run only once per press.
      sw->Open_Visual_Type_Panel();
    });
    *title = ui.Label(b->gameObject(), "Title", {0.0f, 85.0f}, {700.0f, 60.0f}, 34, kInk);
    *d1 = ui.Label(b->gameObject(), "Descript", {0.0f, 0.0f}, {720.0f, 90.0f}, 24, kDim);
    // The second description is optional: the standard choice passes null here, and only the group
    // choice has this extra line.
    if (d2) *d2 = ui.Label(b->gameObject(), "Descript2", {0.0f, -85.0f}, {720.0f, 50.0f}, 22, kAccent);
    *mark = ui.Box(b->gameObject(), "Chosen", {360.0f, 85.0f}, {50.0f, 50.0f});
    ui.Img(*mark, "icon_check", kBuy);
  };
  choice("Standard", 160.0f, &vtr->standartText, &vtr->standartDescriptText, nullptr, &vop->option1,
         &MnPr_OnlineFirst::ChooseNewVisualOption_0);
  choice("Group", -150.0f, &vtr->groupText, &vtr->groupDescript1Text, &vtr->groupDescript2Text, &vop->option2,
         &MnPr_OnlineFirst::ChooseNewVisualOption_1);
  ui.Button(window, "Close", {390.0f, 390.0f}, {90.0f, 90.0f}, "icon_close")
      ->onClick.AddListener(visual, [sw] { sw->Open_Visual_Type_Panel(); });
  // The switcher gets the outer panel and not the window, so that toggling hides the overlay
  // together with its contents.
  sw->visual_Type_Panel = visual;

  display->onClick.AddListener(sw, [sw] { sw->Open_Visual_Type_Panel(); });

  // How the rating works; the low-antimatter warning; the gun's first damage.
  sw->rate_LearnPanel = InfoPanel(ui, layer, "OnlineRateHelp", {900.0f, 800.0f}, &TranslateData::ratingTerms_OnlineCanvas,
                                  nullptr, &TranslateData::rateOnlineDescript, nullptr, &window,
                                  [sw] { sw->Open_Rate_Panel(); });
  sw->lohProtonInfo_Panel = InfoPanel(ui, layer, "OnlineLowAntimatter", {900.0f, 700.0f}, &TranslateData::lohProtonAttention,
                                      &OnlineFirstTR::achtung, &TranslateData::lohProtonInfo, &OnlineFirstTR::aboutLohProton,
                                      &window, [sw] { sw->Open_LohProtonInfo_Panel(); });
  // This warning is a child of the gun's box, not of the info canvas, so it disappears along with
  // the event screen. Its centre is at -700 + 430 = -270 on the screen and it spans -550 to 10,
  // over the lower cells and most of the block's controls.
  gunVis->destroyPanel = ui.Box(gunBox, "DamageWarning", {0.0f, 430.0f}, {1000.0f, 560.0f});
  ui.Img(gunVis->destroyPanel, "panel_window", kWindow, true);
  Caption(ui, gunVis->destroyPanel, "Text", {0.0f, 40.0f}, {900.0f, 400.0f}, 32, &TranslateData::warningGundestroy, kDanger,
          &OnlineFirstTR::warningGundestroy);
  ui.Button(gunVis->destroyPanel, "Close", {440.0f, 220.0f}, {90.0f, 90.0f}, "icon_close")
      ->onClick.AddListener(gunVis, [gunVis] { gunVis->CloseDestroyWarninPanel(); });
  gunVis->destroyPanel->SetActive(false);

  // Both builders run after the actions row exists, since their buttons go into it, and before the
  // lookup below, which needs what they have created.
  BuildOnlineFirstPanels(scene, hub);
  BuildOnlineFirstUpgrades(scene, hub);
  // The tutorial's upgrade hint marks the gun upgrades' button, which exists only now.
  if (GameObject* frame = scene.Find("OnlineEvent/Screen/Learning/UpgradeFrame"))
    if (GameObject* button = scene.Find("OnlineEvent/Screen/Actions/GunUpgrades")) {
      // The frame is moved under the button first and placed afterwards, because its position is
      // relative to its parent: zero then means centred on the button, wherever the row puts it.
      // If either object is not found, the frame stays where it was built.
      frame->SetParent(button);
      frame->rect.anchoredPosition = {0.0f, 0.0f};
      frame->rect.sizeDelta = {160.0f, 120.0f};
    }

  // The screen's texts are written when it opens: it is shown only while the event is on screen.
  root->SetActive(false);
}
