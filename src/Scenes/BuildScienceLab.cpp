/*
 * Builds the research part of the lab screen: the button that opens it, the pannable tree of
 * cells, the card of a tapped cell and the medal window. BuildScienceLab finds the screen's root,
 * then passes one Tree through BuildTree, BuildCard and BuildMedalInfo; BuildTree has to run first
 * because the later steps use what it leaves there. Each builder stores its objects in the hub's
 * components, which run them later, and in the returned wiring. Rows are laid out downwards by a
 * shared cursor, Tree::slot, so the order of calls in BuildField is the order on screen. The tap
 * handlers outlive the builders, so they hold plain pointers to scene objects and a shared
 * CardPlace, not the Tree.
 */
#include "Scenes/BuildScienceLab.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UI/RectUtility.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/TextBinding.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/InfoTexts.h"
#include "Main_Singlton/LnObj.h"
#include "Scenes/BuildAILabScreens.h"
#include "Scenes/SceneKit.h"
#include "Sciens/Litlle/infoResearchCard.h"
#include "Sciens/OpenCloseSciensPanels.h"
#include "Sciens/Researh/ConnectionLine.h"
#include "Sciens/Researh/CounterLockationResearch.h"
#include "Sciens/Researh/DataBaseResearh.h"
#include "Sciens/Researh/MedalOffOPen.h"
#include "Sciens/Researh/Paralax.h"
#include "Sciens/Researh/ResearchPanel.h"
#include "Sciens/Researh/SlotReserch.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;
using Engine::Vector2;
using namespace Palette;

// The tree's grid: a cell every column, a row every two steps (its caption above the cell).
constexpr float kStepX = 190.0f;
// A row takes two steps, 230 units: 150 for the cell and 80 between cells, where the next row's
// caption fits.
constexpr float kStepY = 115.0f;
constexpr float kCell = 150.0f;
constexpr int kColumns = 8;
// Column col is centred at (col + 1) * kStepX, so the last one, 7, is centred at 1520 and ends at
// 1595, inside a field 1710 wide. A branch with more than eight tiers needs a larger kColumns.
constexpr float kFieldWidth = (kColumns + 1) * kStepX;
// A row's line starts on the field's left edge.
constexpr float kRowStartX = 30.0f;

// The tree's window and, inside it, the field's view; the card covers less than half the view.
constexpr float kWindowW = 1040.0f;
constexpr float kWindowH = 1760.0f;
constexpr float kWindowY = -20.0f;
constexpr float kViewW = 1000.0f;
constexpr float kViewH = 1520.0f;
// Measured from the centre of the full-screen block, not from the window, so that it shares its
// origin with the card's heights below.
constexpr float kViewY = -80.0f;
constexpr float kCardW = 980.0f;
constexpr float kCardH = 620.0f;
// Works out to -520, so the card spans -830 to -210 in a view that spans -840 to 680. The card has
// to stay shorter than half the view (620 against 760) for the choice of halves to work.
constexpr float kCardBottomY = kViewY - kViewH / 2 + kCardH / 2 + 10.0f;
// Works out to 360, the card spanning 50 to 670. A cell centred just below the view's middle, -80,
// reaches up to about -5 and stays uncovered.
constexpr float kCardTopY = kViewY + kViewH / 2 - kCardH / 2 - 10.0f;

const Color kCellBody{0.13f, 0.17f, 0.32f, 1.0f};
const Color kLink{0.45f, 0.62f, 0.95f, 1.0f};
const Color kComplete{0.45f, 1.0f, 0.55f, 1.0f};
const Color kCanResearch{1.0f, 0.62f, 0.15f, 1.0f};
const Color kKnowledge{1.0f, 0.85f, 0.4f, 1.0f};
const Color kNext{0.55f, 1.0f, 0.7f, 1.0f};
const Color kLock{1.0f, 0.75f, 0.35f, 1.0f};
// The card's title by tier: from cool to warm as the tiers rise.
const std::vector<Color> kTierColors = {
    {0.55f, 0.85f, 1.0f, 1.0f}, {0.55f, 1.0f, 0.75f, 1.0f}, {0.75f, 1.0f, 0.5f, 1.0f}, {1.0f, 0.95f, 0.5f, 1.0f},
    {1.0f, 0.78f, 0.45f, 1.0f}, {1.0f, 0.6f, 0.45f, 1.0f},  {1.0f, 0.55f, 0.75f, 1.0f}, {0.85f, 0.6f, 1.0f, 1.0f}};

// The number is padded to two digits, so branch 7 gives "research_branch_07". The buffer holds the
// prefix with any int.
std::string BranchSprite(int branch) {
  char name[32];
  std::snprintf(name, sizeof name, "research_branch_%02d", branch);
  return name;
}

// Where the card goes: the half of the view the tapped cell is not in, so the cell stays in
// sight. Shared by the cells' taps, which outlive the builder.
struct CardPlace {
  // Set by BuildCard, after the cells' handlers exist; they see it because they share this object
  // instead of copying its fields.
  GameObject* card = nullptr;
  GameObject* view = nullptr;

  // Does nothing until both the view and the card are known. Positions are read at the tap, since
  // panning moves the cells.
  void KeepClear(const GameObject& cell) const {
    if (!card || !view) return;
    const float cellY = Engine::RectUtility::PlacementOf(cell).pivotPosition.y;
    const float middle = Engine::RectUtility::PlacementOf(*view).pivotPosition.y;
    // Y grows upwards, so a cell under the middle sends the card to the top half, and a cell
    // exactly on the middle sends it to the bottom. Only the height changes.
    card->rect.anchoredPosition.y = cellY < middle ? kCardTopY : kCardBottomY;
  }
};

// What the builders of the tree share.
struct Tree {
  // References to the caller's objects: a Tree lives only while the screen is being built, and no
  // handler may capture it.
  SceneKit& ui;
  LnObj& hub;
  OpenCloseSciensPanels* ocp;
  ResearchPanel* panel = nullptr;
  GameObject* field = nullptr;
  // Each cell's handler copies this pointer, which keeps the place alive after the Tree is gone.
  std::shared_ptr<CardPlace> place = std::make_shared<CardPlace>();
  ScienceLabWiring* out = nullptr;
  // The next row's cell centre, in grid steps below the field's top.
  int slot = 2;

  // Negative because the rows hang from the field's top edge: slot 2 gives -230, slot 4 gives
  // -460.
  float RowY() const { return -static_cast<float>(slot) * kStepY; }

  // An invisible point a row's first line comes from.
  GameObject* RowStart(float y) {
    // The anchor {0, 1} is the field's top left corner, the same one the cells use, so both share
    // one coordinate system.
    GameObject* o = ui.Box(field, "RowStart", {kRowStartX, y}, {2.0f, 2.0f}, {0.0f, 1.0f});
    return o;
  }

  // One cell at grid column col of the current row, linked to the object before it.
  SlotReserch* Cell(const std::string& name, int branch, int col, GameObject* previous, bool fromRowStart) {
    // Column 0 is centred at 190, which leaves room on its left for the line from the row's start.
    // The method does not move slot; the caller does that once its row is complete.
    const float x = static_cast<float>(col + 1) * kStepX;
    const float y = RowY();
    GameObject* o = ui.Box(field, name, {x, y}, {kCell, kCell}, {0.0f, 1.0f});
    auto* cell = o->AddComponent<SlotReserch>();
    cell->branch = branch;

    // The line runs from the element before to this cell's left edge, under the body.
    const float from = fromRowStart ? kRowStartX : x - kStepX + kCell / 2;
    // In the first column the line runs from 30 to 115, length 85. In the next one it runs from
    // 265, the right edge of the cell before, to 305, length 40.
    const float length = x - kCell / 2 - from;
    // Its centre lies half a length left of the cell's left edge: -117.5 for the first column, -95
    // for the others. It is created before the body so that the body is drawn over it.
    GameObject* line = ui.Box(o, "Line", {-kCell / 2 - length / 2, 0.0f}, {length, 10.0f});
    ui.Img(line, "research_link_line", kLink);
    if (fromRowStart)
      ui.Img(ui.Box(line, "Node", {-length / 2, 0.0f}, {26.0f, 26.0f}), "research_node_dot", kLink);
    cell->connectionLine = line;
    // Gets the same line, the object the line comes from and the grid steps used here, so a change
    // of the grid reaches it through the constants.
    auto* snap = o->AddComponent<ConnectionLine>();
    snap->connectionLine = line;
    snap->previousResearchCell = previous;
    snap->sellStepX = kStepX;
    snap->sellStepY = kStepY;

    GameObject* body = ui.Box(o, "Body", {0.0f, 0.0f}, {kCell, kCell});
    Engine::Image* bodyImg = ui.Img(body, "research_cell_box", kCellBody, true);
    // The body, not the cell's root, is thisObj. The button, the marks and the caption hang from
    // it, while the line stays outside; BuildField also looks up the medals' button on this
    // object.
    cell->thisObj = body;
    Engine::Button* tap = ui.AddButton(body, bodyImg);
    ui.Img(ui.Box(body, "Picture", {0.0f, 18.0f}, {86.0f, 86.0f}), BranchSprite(branch), kInk);
    cell->lvlInfoText = ui.Label(body, "Level", {0.0f, -48.0f}, {140.0f, 44.0f}, 28, kDim);

    cell->complete = ui.Box(body, "Complete", {50.0f, 50.0f}, {44.0f, 44.0f});
    ui.Img(cell->complete, "icon_check", kComplete);
    cell->canReaserch = ui.Box(body, "CanResearch", {-50.0f, 50.0f}, {44.0f, 44.0f});
    ui.Img(cell->canReaserch, "research_mark_exclamation", kCanResearch);
    // Over the picture and the level: a shade with a lock.
    cell->blocked = ui.Box(body, "Blocked", {0.0f, 0.0f}, {kCell, kCell});
    ui.Img(cell->blocked, "research_cell_blocked_shade", Color{0.02f, 0.03f, 0.08f, 0.62f});
    ui.Img(ui.Box(cell->blocked, "Lock", {0.0f, 10.0f}, {64.0f, 64.0f}), "icon_lock", kLock);
    // Reaches 12 units beyond the cell on each side, so the frame shows around the body. Created
    // last, it is drawn over the other marks.
    cell->choosenBlock = ui.Box(body, "Chosen", {0.0f, 0.0f}, {kCell + 24.0f, kCell + 24.0f});
    ui.Img(cell->choosenBlock, "research_cell_selected", kAccent);
    cell->choosenBlock->SetActive(false);

    // The card is moved before PressSlot runs, so a card shown by that call is already in its
    // place.
    tap->onClick.AddListener(cell, [place = place, cell] {
      place->KeepClear(*cell->gameObject());
      cell->PressSlot();
    });
    // Comes after the cell's parts have been assigned, so that the starting state is applied to a
    // complete cell.
    cell->Closed();
    return cell;
  }

  // The branch's title over the row; it lies on the first cell's body, so a closed row shows none.
  void Caption(SlotReserch* first, int branch) {
    // A row without tiers has no first cell and so gets no caption.
    if (!first || !first->thisObj) return;
    // The centre is offset by half the label's width, which puts the text's left edge on the
    // cell's left edge, -75. Its height of 99 is above the body, in the gap between rows.
    Engine::Text* t = ui.Label(first->thisObj, "Caption", {-kCell / 2 + 440.0f, kCell / 2 + 24.0f}, {880.0f, 40.0f}, 28,
                               kAccent, TextAnchor::MiddleLeft);
    // The branch number also picks the row of researchName, so the texts have to follow the same
    // numbering as the sprites.
    t->gameObject()->AddComponent<TextBinding>()->BindRow(t, &TranslateData::researchName, branch);
  }

  // A row of one cell per tier of the branch.
  void Row(BlockResearch& row, const std::string& name, int branch, size_t tiers) {
    // Each cell is linked to the one before it, and the first to this point. Cells are named by
    // tier from 0, as in "StudySpeed0", and stored in tier order. With no tiers the row stays
    // empty but still takes its space.
    GameObject* previous = RowStart(RowY());
    for (size_t i = 0; i < tiers; ++i) {
      SlotReserch* cell = Cell(name + std::to_string(i), branch, static_cast<int>(i), previous, i == 0);
      row.slotReserches.push_back(cell);
      previous = cell->gameObject();
    }
    Caption(row.slotReserches.empty() ? nullptr : row.slotReserches.front(), branch);
    slot += 2;
  }

  // For a branch with one cell. The cell belongs to no BlockResearch, so the caller has to keep
  // the returned pointer.
  SlotReserch* Single(const std::string& name, int branch) {
    SlotReserch* cell = Cell(name, branch, 0, RowStart(RowY()), true);
    Caption(cell, branch);
    slot += 2;
    return cell;
  }

  // A location's name with, while it is locked, its counter under it.
  CounterLockationResearch* Header(const std::string& name, Engine::Text** title) {
    // Takes one row's space: 200 units high, centred on the row. The title and the counter are
    // placed from the head's centre, and both begin at its left edge, -815.
    const float y = RowY();
    GameObject* head = ui.Box(field, name, {kFieldWidth / 2, y}, {kFieldWidth - 80.0f, 200.0f}, {0.0f, 1.0f});
    ui.Img(ui.Box(head, "Rule", {0.0f, 92.0f}, {kFieldWidth - 80.0f, 4.0f}), "research_section_line",
           kLink.WithAlpha(0.5f));
    *title = ui.Label(head, "Title", {-kFieldWidth / 2 + 40.0f + 400.0f, 50.0f}, {800.0f, 60.0f}, 40, kInk,
                      TextAnchor::MiddleLeft);

    GameObject* box = ui.Box(head, "Counter", {-kFieldWidth / 2 + 40.0f + 380.0f, -40.0f}, {760.0f, 100.0f});
    auto* counter = box->AddComponent<CounterLockationResearch>();
    // Only the counter's box is handed over, not the whole head, so the title does not depend on
    // whether the counter is shown.
    counter->thisGo = box;
    ui.Img(box, "research_counter_box", Color{0.07f, 0.09f, 0.18f, 1.0f}, true);
    ui.Img(ui.Box(box, "Lock", {-330.0f, 0.0f}, {60.0f, 60.0f}), "icon_lock", kLock);
    ui.Img(ui.Box(box, "Energy", {-265.0f, 0.0f}, {50.0f, 50.0f}), "icon_energy", kKnowledge);
    GameObject* track = ui.Box(box, "Track", {60.0f, 18.0f}, {560.0f, 30.0f});
    ui.Img(track, "research_counter_track", Color{0.02f, 0.03f, 0.08f, 1.0f});
    Engine::Image* fill = ui.Img(ui.Stretch(track, "Fill"), "research_counter_fill", kKnowledge);
    // The bar is one full-width image cut off horizontally by its fill amount. Zero leaves it
    // empty until the counter sets a value.
    fill->type = Engine::Image::ImageType::Filled;
    fill->fillMethod = Engine::Image::FillMethod::Horizontal;
    fill->SetFillAmount(0.0f);
    counter->fillingImg = fill;
    counter->counterValTxt = ui.Label(box, "Value", {60.0f, -24.0f}, {560.0f, 40.0f}, 28, kDim);
    counter->readyAnimGo = ui.Box(box, "Ready", {0.0f, 0.0f}, {70.0f, 70.0f});
    // Moves the mark's anchor from the centre to the middle of the box's right edge; the position
    // set next is then counted from there, 30 units inwards.
    counter->readyAnimGo->rect.anchorMin = counter->readyAnimGo->rect.anchorMax = {1.0f, 0.5f};
    counter->readyAnimGo->rect.anchoredPosition = {-30.0f, 0.0f};
    ui.Img(counter->readyAnimGo, "beacon", kComplete);
    counter->readyAnimGo->SetActive(false);
    slot += 2;
    return counter;
  }

  // A tap on a locked location's counter offers the location.
  void OpensLocation(CounterLockationResearch* counter, void (OpenCloseSciensPanels::*opener)()) {
    // The button uses the image Header put on this box, so Header has to run first.
    GameObject* box = counter->gameObject();
    Engine::Button* b = ui.AddButton(box, box->GetComponent<Engine::Image>());
    // A local copy, so that the handler captures the component's pointer and not this Tree.
    OpenCloseSciensPanels* panels = ocp;
    b->onClick.AddListener(panels, [panels, opener] { (panels->*opener)(); });
  }
};

// The field the player pans: the rows and cells of every branch grouped by location.
void BuildField(Tree& t) {
  // The research model fills its tables at start-up; the rows take their tier counts from the
  // same tables now.
  DataBaseResearh tables;
  // Without this call the tables have no limits to count. The object is a temporary: only the
  // sizes of its lists are used and nothing keeps a pointer to it.
  tables.AppointData();
  const DataBaseResearh* r = &tables;
  ResearchPanel& p = *t.panel;
  // One cell per entry in a branch's list of limits; the limits' values play no part in the
  // layout.
  auto tiers = [](const std::vector<int>& limits) { return limits.size(); };

  // The rows of no location.
  t.Row(p.antimterSpeedBlock, "AntimatterSpeed", 0, tiers(r->antimaterMining_BlockLimit));
  // The number after the name is the branch. It is independent of the order on screen, as 2 and 5
  // below show, and rows can be moved without renumbering them.
  t.Row(p.antimterOfflineBlock, "AntimatterOffline", 1, tiers(r->antimaterOffline_BlockLimit));
  t.Row(p.moreKnowledgeBlock, "MoreKnowledge", 3, tiers(r->moreKnowledge_BlockLimit));
  t.Row(p.offlineKnowledgeBlock, "OfflineKnowledge", 4, tiers(r->offlineKnowledge_BlockLimit));
  t.Row(p.studySpeedBlock, "StudySpeed", 8, tiers(r->studySpeed_BlockLimit));
  t.Row(p.neitrinoBlock, "Neutrino", 7, tiers(r->neitrino_BlockLimit));
  p.autoMerge = t.Single("AutoMerge", 2);
  p.slotUp = t.Single("SlotUp", 5);

  // The medals in the order they are received; a locked one tells when it comes.
  GameObject* previous = t.RowStart(t.RowY());
  // Addresses of the panel's four fields, so that the loop can fill them in order.
  SlotReserch** medals[] = {&p.firstMedal, &p.secondMedal, &p.thirdMedal, &p.fourthMedal};
  for (int k = 0; k < 4; ++k) {
    // Medals are branches 12 to 15, one per column in a single row: k = 2 gives branch 14 in the
    // third column.
    SlotReserch* cell = t.Cell("Medal" + std::to_string(k), 12 + k, k, previous, k == 0);
    *medals[k] = cell;
    Engine::Button* tap = cell->thisObj->GetComponent<Engine::Button>();
    // Cell has already attached PressSlot. It has to go, or one tap would run both handlers.
    tap->onClick.RemoveAllListeners();
    tap->onClick.AddListener(cell, [place = t.place, cell, k] {
      place->KeepClear(*cell->gameObject());
      cell->PressMedalSlot(k);
    });
    previous = cell->gameObject();
  }
  // The four medals share one title, that of branch 12, placed on the first cell.
  t.Caption(p.firstMedal, 12);
  // Cell leaves the cursor where it is, so the row is closed by hand here, as Row and Single do
  // for theirs.
  t.slot += 2;

  Engine::Text* title = nullptr;
  p.dataCentrC = t.Header("DataCentre", &title);
  // The index is the location's row in the texts: 0, 2 and 3 are used here. The title pointer is
  // reused, so each binding has to come before the next Header overwrites it.
  title->gameObject()->AddComponent<TextBinding>()->BindRow(title, &TranslateData::locationNamedEnergy, 0);
  t.OpensLocation(p.dataCentrC, &OpenCloseSciensPanels::OpenCompLimeFirstPanel);
  t.Row(p.compLineProfit_Block, "ComputerProfit", 17, tiers(r->compLine_Profit_BlockLimit));
  t.Row(p.compLinePrestige_Block, "ComputerPrestige", 18, tiers(r->compLine_Prestige_BlockLimit));
  t.Row(p.offlineCompLine_Block, "ComputerOffline", 19, tiers(r->compLine_Offline_BlockLimit));

  p.reactorC = t.Header("Reactor", &title);
  title->gameObject()->AddComponent<TextBinding>()->BindRow(title, &TranslateData::locationNamedEnergy, 2);
  t.OpensLocation(p.reactorC, &OpenCloseSciensPanels::OpenReactorFirstPanel);
  t.Row(p.reactorBlock, "Reactor", 6, tiers(r->reactor_BlockLimit));
  p.reactor_Max_Ecxo_Block = t.Single("ReactorMaxLevel", 16);

  p.colliderC = t.Header("Collider", &title);
  title->gameObject()->AddComponent<TextBinding>()->BindRow(title, &TranslateData::locationNamedEnergy, 3);
  t.OpensLocation(p.colliderC, &OpenCloseSciensPanels::OpenColliderFirstPanel);
  t.Row(p.collider_Antim_Block, "ColliderVolume", 10, tiers(r->antimaterCollide_BlockLimit));
  t.Row(p.collider_Partic_Block, "ColliderParticles", 11, tiers(r->particleQuaColl_BlockLimit));
  p.carriage = t.Single("Carriage", 9);

  // The module generator is open whenever the game runs: its counter has nothing to offer.
  p.cardGenerator = t.Header("ModuleGenerator", &title);
  TextBinding::On(title, &TranslateData::modulePanel_Txt);
  t.Row(p.cardGenerator_Block, "ModuleDiscount", 20, tiers(r->disc_StartGeneratorCard_BlockLimit));
  p.more_fragments = t.Single("MoreFragments", 21);
  p.more_Drawing = t.Single("MoreDrawings", 22);

  // The cursor is now two steps past the last row, so the field ends one step, 115 units, below
  // that row's centre. With the rows above slot ends at 50: the last centre is at 5520, its cell
  // ends at 5595 and the height is 5635.
  const float height = static_cast<float>(t.slot - 1) * kStepY;
  t.field->rect.sizeDelta = {kFieldWidth, height};
}

void BuildTree(Tree& t, GameObject* panels) {
  SceneKit& ui = t.ui;
  OpenCloseSciensPanels* ocp = t.ocp;
  GameObject* block = ui.Stretch(panels, "ResearchBlock");
  // Its own backdrop: the tree stays modal when a panel over it takes the shared one away.
  ui.Img(block, "panel_dim", Color{0.0f, 0.0f, 0.0f, 0.45f}, true);
  ocp->researchBlock = block;
  // BuildField writes its cells into this component, so it has to exist, like the field below,
  // before BuildField is called.
  t.panel = block->AddComponent<ResearchPanel>();
  t.hub.researchPanel = t.panel;
  t.out->researchPanel = t.panel;

  GameObject* win = ui.Box(block, "Window", {0.0f, kWindowY}, {kWindowW, kWindowH});
  ui.Img(win, "panel_research", kWindow, true);
  Engine::Text* title = ui.Label(win, "Title", {-60.0f, kWindowH / 2 - 70.0f}, {700.0f, 90.0f}, 56, kAccent);
  TextBinding::On(title, &TranslateData::researchBlockScn);
  Engine::Button* close =
      ui.Button(win, "Close", {kWindowW / 2 - 70.0f, kWindowH / 2 - 70.0f}, {100.0f, 100.0f}, "icon_close");
  close->onClick.AddListener(ocp, [ocp] { ocp->CloseResearchBlockPanel(); });
  t.out->treeClose = close;

  GameObject* knowledge = ui.Box(win, "Knowledge", {0.0f, kWindowH / 2 - 160.0f}, {600.0f, 70.0f});
  ui.Img(ui.Box(knowledge, "Icon", {-250.0f, 0.0f}, {64.0f, 64.0f}), "lamp_knowledge", kKnowledge);
  Engine::Text* known = ui.Label(knowledge, "Value", {40.0f, 0.0f}, {500.0f, 70.0f}, 46, kInk, TextAnchor::MiddleLeft);
  // Without the texts component the label is still built, but nothing receives it.
  if (t.hub.infoTxt) t.hub.infoTxt->knowledgeInReasearchTxt = known;

  // The view over the field, which the player drags in both directions.
  GameObject* view = ui.Box(block, "Viewport", {0.0f, kViewY}, {kViewW, kViewH});
  // Cuts off what lies outside the view; both the field and the layers behind it are larger than
  // the view.
  view->AddComponent<Engine::RectMask2D>();
  ui.Img(view, "research_view_background", Color{0.03f, 0.04f, 0.10f, 1.0f}, true);
  auto* scroll = view->AddComponent<Engine::ScrollRect>();
  // Stops the field at its edges, which is why BuildField has to set the field's real size.
  scroll->movementType = Engine::ScrollRect::MovementType::Clamped;
  t.place->view = view;

  // Two layers behind the field, the far one slower.
  struct Layer {
    const char* name;
    const char* sprite;
    float factor;
    Color color;
  };
  for (const Layer& l : {Layer{"FarLayer", "research_layer_far", 0.03f, Color{0.6f, 0.7f, 1.0f, 0.35f}},
                         Layer{"NearLayer", "research_layer_near", 0.08f, Color{0.4f, 0.6f, 1.0f, 0.12f}}}) {
    // 300 units wider on each side and 400 taller at top and bottom than the view, which leaves
    // room to shift without uncovering an edge.
    GameObject* layer = ui.Box(view, l.name, {0.0f, 0.0f}, {kViewW + 600.0f, kViewH + 800.0f});
    ui.Img(layer, l.sprite, l.color);
    auto* follow = layer->AddComponent<Paralax>();
    follow->paralxEff = l.factor;
    t.out->layers.push_back(follow);
  }

  GameObject* field = ui.scene.CreateObject("Field", view);
  // Anchor and pivot at the top left make position zero show the start of the tree, and the size
  // set later extends the field right and down only.
  field->rect.anchorMin = field->rect.anchorMax = {0.0f, 1.0f};
  field->rect.pivot = {0.0f, 1.0f};
  scroll->content = field;
  scroll->viewport = view;
  t.field = field;
  t.out->field = field;
  t.out->scroll = scroll;
  // The layers are created before the field to be drawn behind it, so the object they follow can
  // only be set now.
  for (Paralax* p : t.out->layers) p->referenceObj = field;

  BuildField(t);
  block->SetActive(false);
}

void BuildCard(Tree& t, GameObject* panels) {
  SceneKit& ui = t.ui;
  OpenCloseSciensPanels* ocp = t.ocp;
  Language* language = t.hub.language;
  GameObject* panel = ui.Stretch(panels, "ResearchCard");
  ocp->researchInfoPanel = panel;
  auto* card = panel->AddComponent<infoResearchCard>();
  t.out->card = card;
  // One colour per tier, eight in all, matching the grid's eight columns.
  card->allColor = kTierColors;

  GameObject* win = ui.Box(panel, "Window", {0.0f, kCardBottomY}, {kCardW, kCardH});
  ui.Img(win, "panel_research_card", Color{0.11f, 0.14f, 0.27f, 0.99f}, true);
  // The window is what moves, not the full-screen panel around it. It starts in the bottom place
  // and KeepClear chooses again at a cell's tap.
  t.place->card = win;
  // Heights in the card are counted from its centre: top is 310, so the picture at top - 100 lies
  // at 210.
  const float top = kCardH / 2;

  card->bonusRect = ui.Box(win, "Picture", {-380.0f, top - 100.0f}, {100.0f, 100.0f});
  card->bonusImg = ui.Img(card->bonusRect, BranchSprite(0), kInk);
  card->researchNameTxt =
      ui.Label(win, "Name", {60.0f, top - 90.0f}, {700.0f, 120.0f}, 40, kTierColors[0], TextAnchor::MiddleLeft);
  Engine::Button* close = ui.Button(win, "Close", {kCardW / 2 - 60.0f, top - 60.0f}, {90.0f, 90.0f}, "icon_close");
  close->onClick.AddListener(ocp, [ocp] { ocp->CloseResearchInfoPanel(); });
  t.out->cardClose = close;

  // Caption on the left, value on the right, one row each.
  auto row = [&](const std::string& name, float y, Engine::Text* Language::*caption) {
    Engine::Text* c = ui.Label(win, name + "Caption", {-230.0f, y}, {440.0f, 56.0f}, 32, kDim, TextAnchor::MiddleLeft);
    if (language && caption) language->*caption = c;
    return ui.Label(win, name, {230.0f, y}, {440.0f, 56.0f}, 36, kInk, TextAnchor::MiddleLeft);
  };
  card->blockResearchTxt = row("Level", top - 200.0f, &Language::researchCardLevel);
  card->valueNowTxt = row("ValueNow", top - 262.0f, &Language::reserchCardParameterNow);
  ui.Img(ui.Box(win, "NextIcon", {-20.0f, top - 324.0f}, {44.0f, 44.0f}), "icon_arrow_up", kNext);
  // This row has an arrow in place of a caption, so it is built directly, with the same position
  // and width as the values above.
  card->bonusValueText = ui.Label(win, "ValueNext", {230.0f, top - 324.0f}, {440.0f, 56.0f}, 36, kNext,
                                  TextAnchor::MiddleLeft);

  GameObject* price = ui.Box(win, "Price", {0.0f, top - 405.0f}, {600.0f, 70.0f});
  ui.Img(ui.Box(price, "Icon", {-200.0f, 0.0f}, {60.0f, 60.0f}), "lamp_knowledge", kKnowledge);
  card->costTxt = ui.Label(price, "Value", {60.0f, 0.0f}, {440.0f, 70.0f}, 44, kInk, TextAnchor::MiddleLeft);

  Engine::Text* buyLabel = nullptr;
  card->byBttn = ui.Button(win, "Buy", {0.0f, -top + 90.0f}, {620.0f, 120.0f}, "button_research_buy", kBuy, &buyLabel, 42);
  if (language) language->researchCardBttnText = buyLabel;
  card->byBttn->onClick.AddListener(card, [card] { card->Researh(); });
  // What each press leaves at the button.
  card->reserchEffect = ui.Box(win, "PurchaseEffect", {0.0f, 0.0f}, {700.0f, 200.0f});
  ui.Img(card->reserchEffect, "research_effect_glow", kNext.WithAlpha(0.45f));
  card->reserchEffect->SetActive(false);

  // Lies in the buy button's place, both centred at -220, and is wider and taller than it. It
  // starts hidden so that the button is free.
  card->noAccessToResearch = ui.Box(win, "NoAccess", {0.0f, -top + 90.0f}, {900.0f, 130.0f});
  ui.Img(ui.Box(card->noAccessToResearch, "Lock", {-410.0f, 0.0f}, {60.0f, 60.0f}), "icon_lock", kLock);
  Engine::Text* notice = ui.Label(card->noAccessToResearch, "Text", {40.0f, 0.0f}, {800.0f, 130.0f}, 32, kLock,
                                  TextAnchor::MiddleLeft);
  if (language) language->noAccessResearch = notice;
  card->noAccessToResearch->SetActive(false);
  panel->SetActive(false);
}

void BuildMedalInfo(Tree& t, GameObject* panels) {
  SceneKit& ui = t.ui;
  OpenCloseSciensPanels* ocp = t.ocp;
  GameObject* panel = ui.Stretch(panels, "MedalInfo");
  // Over the tree: its own backdrop takes the taps around its window.
  ui.Img(panel, "panel_dim", Color{0.0f, 0.0f, 0.0f, 0.5f}, true);
  ocp->medalInfo = panel;
  auto* info = panel->AddComponent<MedalOffOPen>();
  t.out->medal = info;
  const float h = 820.0f;
  GameObject* win = ui.Box(panel, "Window", {0.0f, 0.0f}, {900.0f, h});
  ui.Img(win, "panel_medal_info", kWindow, true);
  Engine::Text* title = ui.Label(win, "Title", {0.0f, h / 2 - 80.0f}, {640.0f, 90.0f}, 52, kAccent);
  if (t.hub.language) t.hub.language->openMedalWarning = title;
  GameObject* picture = ui.Box(win, "Cycle", {0.0f, 90.0f}, {220.0f, 220.0f});
  // A starting picture only; the image, the number and the text are handed to the component to be
  // changed there.
  info->image = ui.Img(picture, "atom_cycle_00", Color::white());
  info->textNum = ui.Label(picture, "Number", {0.0f, 0.0f}, {200.0f, 150.0f}, 96, kInk);
  info->text = ui.Label(win, "Text", {0.0f, -170.0f}, {800.0f, 200.0f}, 38, kDim);
  // 450 is half the window's width, which puts the button 70 units in from the top right corner.
  Engine::Button* close = ui.Button(win, "Close", {450.0f - 70.0f, h / 2 - 70.0f}, {100.0f, 100.0f}, "icon_close");
  close->onClick.AddListener(ocp, [ocp] { ocp->CloseMedalOpenPanelPanel(); });
  t.out->medalClose = close;
  panel->SetActive(false);
}

// On the lab's screen, under the scientists' grid and clear of the location menu's toggle.
void BuildOpener(SceneKit& ui, LnObj& hub, GameObject* root, ScienceLabWiring& out) {
  OpenCloseSciensPanels* ocp = hub.openCloseSciens;
  Engine::Text* label = nullptr;
  Engine::Button* open = ui.Button(root, "ResearchButton", {0.0f, 150.0f}, {600.0f, 140.0f}, "button_research",
                                   Color{0.22f, 0.35f, 0.75f, 1.0f}, &label, 46);
  // Anchored to the screen's bottom edge, so the 150 in its position is a height above that edge.
  open->gameObject()->rect.anchorMin = open->gameObject()->rect.anchorMax = SceneKit::kBottom;
  // Shifts the label to span -180 to 280, starting where the icon, -270 to -180, ends.
  label->gameObject()->rect.anchoredPosition = {50.0f, 0.0f};
  label->gameObject()->rect.sizeDelta = {460.0f, 120.0f};
  ui.Img(ui.Box(open->gameObject(), "Icon", {-225.0f, 0.0f}, {90.0f, 90.0f}), "lamp_knowledge", kKnowledge);
  if (hub.language) hub.language->reserchMainScn = label;
  open->onClick.AddListener(ocp, [ocp] { ocp->OpenResearchBlockPanel(); });
  out.treeOpen = open;
}

}  // namespace

ScienceLabWiring BuildScienceLab(Engine::Scene& scene, LnObj& hub) {
  SceneKit ui{scene};
  ScienceLabWiring out;
  out.root = scene.Find("ScienceLab");
  OpenCloseSciensPanels* ocp = hub.openCloseSciens;
  // Without the screen's root or the component that opens the panels nothing is built. The result
  // then has at most its root set, so callers have to check the other fields.
  if (!out.root || !ocp) return out;

  if (DataBaseResearh* r = hub.dataBaseResearh) {
    // Cleared first so that a repeated call does not append a second set. A sprite's position in
    // the list is its branch number.
    r->researchSprite.clear();
    for (int b = 0; b < DataBaseResearh::branchCount; ++b) r->researchSprite.push_back(BranchSprite(b));
  }
  BuildOpener(ui, hub, out.root, out);

  // The panels lie over everything of the screen, its location menu included.
  out.panels = ui.Stretch(out.root, "Panels");
  // Created first among the panels, so the shared backdrop is drawn behind the tree, the card and
  // the medal window.
  ocp->fakePanel = ui.Stretch(out.panels, "fakePanel");
  ui.Img(ocp->fakePanel, "panel_dim", Engine::Color{0.0f, 0.0f, 0.0f, 0.6f}, true);
  ocp->fakePanel->SetActive(false);

  Tree tree{ui, hub, ocp};
  // Has to be set before the builders run, because they write through this pointer without
  // checking it.
  tree.out = &out;
  BuildTree(tree, out.panels);
  // Built after the tree to be drawn over it; the medal window, built next, lies over both.
  BuildCard(tree, out.panels);
  BuildMedalInfo(tree, out.panels);

  // The check below reads ocp->colliderFirstInfo as it stands after this call, so the two must not
  // be swapped.
  out.shell = BuildScienceLabPanels(scene, hub, out.root, out.panels);
  // A locked location's counter offers the location only where the screen has the panel for it.
  for (CounterLockationResearch* c : {tree.panel->dataCentrC, tree.panel->reactorC, tree.panel->colliderC})
    if (auto* b = c ? c->gameObject()->GetComponent<Engine::Button>() : nullptr) b->interactable = ocp->colliderFirstInfo != nullptr;
  BuildAILabScreens(scene, hub, out.root, out.panels);
  // Whatever the shell adds to the screen stays under the panels.
  out.panels->SetAsLastSibling();
  return out;
}
