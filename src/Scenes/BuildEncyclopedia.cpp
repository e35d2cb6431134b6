/*
 * Builds the element encyclopedia, the info card of a single atom, the greeting for a new element
 * and the HUD button that opens the encyclopedia. The three panels are created hidden, and their
 * components and objects are then handed to the hub, the Corefuser and OpenClosePanels, which are
 * read when BuildEncyclopedia runs and so must be set beforehand. The card and the greeting share
 * the type InfoPanelAtoms and the helpers ElementHeader and Facts. Captions go through Words,
 * which lets either the Language object or a TextBinding supply the text.
 */
#include "Scenes/BuildEncyclopedia.h"

#include <string>

#include "Atoms/Corefuser.h"
#include "Atoms/EnzicklopediaSlots.h"
#include "Atoms/InfoPanelAtoms.h"
#include "Atoms/ProfitBlockAtoms.h"
#include "Atoms/SlotForEnzicklopedia.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/VerticalLayoutGroup.h"
#include "Language/Language.h"
#include "Language/TextBinding.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/DataBase.h"
#include "Main_Singlton/Little/ShowFacts.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Scenes/SceneKit.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;
using Engine::Vector2;
using namespace Palette;

const Color kCell{0.14f, 0.17f, 0.30f, 1.0f};
const Color kRow{0.15f, 0.18f, 0.32f, 1.0f};
// At 82 percent alpha the atom still shows faintly through the cover.
const Color kCover{0.10f, 0.12f, 0.22f, 0.82f};
const Color kBoost{1.0f, 0.80f, 0.30f, 1.0f};
const Color kHudButton{0.18f, 0.30f, 0.50f, 1.0f};
const Color kRefuse{0.35f, 0.22f, 0.30f, 1.0f};

constexpr int kColumns = 6;
constexpr float kCellSize = 150.0f;
constexpr float kCellGap = 12.0f;
// Used for the row itself and for the height of the whole breakdown, so both change together.
constexpr float kRowHeight = 62.0f;

using Entry = const TranslateData::Text TranslateData::*;

// A word label: the language writes it when it has a field for it, the label's own binding
// otherwise (a scene without the language).
void Words(Engine::Text* label, Engine::Text* Language::*field, Entry entry, Language* lang) {
  // Takes exactly one of the two ways, so a label never gets two writers. The pointer to member
  // picks the Language field to fill, which lets one function serve every caption; in this branch
  // the entry is ignored.
  if (lang != nullptr && field != nullptr) {
    lang->*field = label;
    return;
  }
  TextBinding::On(label, entry);
}

// Takes the centre of the button in the window, and leaves the listener to the caller.
Engine::Button* CloseButton(SceneKit& ui, GameObject* window, Vector2 pos) {
  return ui.Button(window, "Close", pos, {100.0f, 100.0f}, "icon_close");
}

// ---- the breakdown -------------------------------------------------------------------------------

GameObject* BreakdownRow(SceneKit& ui, GameObject* list, const std::string& name, Engine::Text** caption,
                         Engine::Text** value, Color valueColor = kAccent) {
  GameObject* row = ui.scene.CreateObject(name, list);
  row->rect.sizeDelta = {900.0f, kRowHeight};
  // The column controls the height of its children, so this preferred height is what keeps a row
  // at 62 units.
  row->AddComponent<Engine::LayoutElement>()->preferredHeight = kRowHeight;
  ui.Img(row, "panel_row_bg", kRow);
  *caption = ui.Label(row, "Caption", {-150.0f, 0.0f}, {560.0f, kRowHeight}, 30, kDim, TextAnchor::MiddleLeft);
  *value = ui.Label(row, "Value", {290.0f, 0.0f}, {300.0f, kRowHeight}, 32, valueColor, TextAnchor::MiddleRight);
  return row;
}

// Creates the rows in the order they are shown, since the layout group stacks children by creation
// order. BreakdownRow writes each caption and value label straight into the fields of
// ProfitBlockAtoms through the addresses passed.
ProfitBlockAtoms* BuildBreakdown(SceneKit& ui, GameObject* window, Vector2 pos, Vector2 size) {
  GameObject* list = ui.Box(window, "ProfitBlock", pos, size);
  auto* column = list->AddComponent<Engine::VerticalLayoutGroup>();
  column->spacing = 6.0f;
  column->childAlignment = TextAnchor::UpperCenter;
  // Rows keep their own height instead of spreading over the free space. With the four location
  // rows hidden, the other five take 5 * 62 + 4 * 6 = 334 units and stay packed at the top of the
  // 606 unit box.
  column->childForceExpandHeight = false;
  column->childControlHeight = true;
  column->childForceExpandWidth = true;
  column->childControlWidth = true;
  auto* p = list->AddComponent<ProfitBlockAtoms>();
  // Base first and the final value last, the multipliers between in the order they stack.
  BreakdownRow(ui, list, "Base", &p->startText, &p->startValue, kInk);
  BreakdownRow(ui, list, "Superconductivity", &p->superconductivityText, &p->superconductivityValue);
  BreakdownRow(ui, list, "Superposition", &p->superpositionText, &p->superpositionValue);
  BreakdownRow(ui, list, "Neutrinos", &p->neitrinoText, &p->neitrinoBonus);
  // The rows of locations: hidden until their location is researched or visited.
  p->knowledge = BreakdownRow(ui, list, "SlotBonus", &p->slotBounsText, &p->slotBonusNow);
  p->reactor = BreakdownRow(ui, list, "Reactor", &p->reactorText, &p->reactorBonus);
  p->colliderPr = BreakdownRow(ui, list, "Collider", &p->collBounsText, &p->collBonusNow);
  p->compLine = BreakdownRow(ui, list, "TechnoPoints", &p->technoPointUP_TrText, &p->technoPointUP_ValueText);
  GameObject* last = BreakdownRow(ui, list, "Final", &p->valueNowText, &p->valueNow, kBuy);
  // BreakdownRow has already put an Image on the row, so the lookup finds one and the final line
  // can be tinted apart from the others.
  last->GetComponent<Engine::Image>()->color = Color{0.12f, 0.26f, 0.22f, 1.0f};
  p->valueNow->color = kInk;
  // Only these four rows have their objects stored in the component, so only they can be switched
  // later; the other rows stay visible.
  for (GameObject* row : {p->knowledge, p->reactor, p->colliderPr, p->compLine}) row->SetActive(false);
  return p;
}

// ---- the element card shared by both panels -------------------------------------------------------

// Symbol disc, number, names and the boost sign.
void ElementHeader(SceneKit& ui, GameObject* window, InfoPanelAtoms* info, float y) {
  GameObject* disc = ui.Box(window, "Element", {-300.0f, y}, {240.0f, 240.0f});
  info->mainImge = ui.Img(disc, "atom_cycle_00");
  info->mainTxt = ui.AddText(disc, 96);
  info->numberTxt = ui.Label(window, "Number", {-420.0f, y + 110.0f}, {120.0f, 56.0f}, 38, kDim);
  info->translateNameTxt =
      ui.Label(window, "Name", {160.0f, y + 50.0f}, {600.0f, 100.0f}, 60, kInk, TextAnchor::MiddleLeft);
  info->latinNameTxt =
      ui.Label(window, "LatinName", {160.0f, y - 45.0f}, {600.0f, 70.0f}, 38, kDim, TextAnchor::MiddleLeft);
  // Names are shown literally: with rich text on, a piece of text in angle brackets could be taken
  // for markup.
  info->latinNameTxt->supportRichText = false;
  info->translateNameTxt->supportRichText = false;

  info->rewardBonusSing = ui.Box(window, "BoostSign", {-175.0f, y - 95.0f}, {80.0f, 80.0f});
  ui.Img(info->rewardBonusSing, "disc", Color{0.30f, 0.22f, 0.05f, 1.0f});
  ui.Img(ui.Box(info->rewardBonusSing, "Icon", {0.0f, 0.0f}, {54.0f, 54.0f}), "icon_energy", kBoost);
  // Hidden until code that knows the element shows it through rewardBonusSing.
  info->rewardBonusSing->SetActive(false);
}

// The facts under their heading.
Engine::Text* Facts(SceneKit& ui, GameObject* window, InfoPanelAtoms* info, float y, float height) {
  Engine::Text* heading = ui.Label(window, "FactsTitle", {0.0f, y}, {880.0f, 60.0f}, 38, kAccent);
  GameObject* box = ui.Box(window, "Facts", {0.0f, y - 40.0f - height / 2.0f}, {900.0f, height});
  ui.Img(box, "panel_row_bg", kRow);
  info->aboutElementTxt = ui.Label(box, "Text", {0.0f, 0.0f}, {860.0f, height - 24.0f}, 30, kInk,
                                   TextAnchor::UpperLeft);
  info->aboutElementTxt->supportRichText = false;
  return heading;
}

// ---- the atom info panel ----------------------------------------------------------------------------

InfoPanelAtoms* BuildAtomInfoPanel(SceneKit& ui, GameObject* layer, Language* lang) {
  GameObject* w = ui.Box(layer, "AtomInfoPanel", {0.0f, 0.0f}, {1000.0f, 1720.0f});
  ui.Img(w, "panel_window", kWindow, true);
  auto* info = w->AddComponent<InfoPanelAtoms>();
  Words(ui.Label(w, "Title", {0.0f, 790.0f}, {700.0f, 90.0f}, 56), &Language::elemInfoTitle_AtInfo,
        &TranslateData::elemInfoTitle_AtInfo, lang);
  CloseButton(ui, w, {430.0f, 790.0f})->onClick.AddListener(info, [info] { info->ClosePanel(); });

  ElementHeader(ui, w, info, 570.0f);
  Words(Facts(ui, w, info, 380.0f, 330.0f), &Language::interstFact_AtInfo, &TranslateData::interstFact_NewAtInfo,
        lang);
  // Nine rows and eight gaps: 9 * 62 + 8 * 6 = 606 units, the height with every row shown. A
  // further row or another spacing in BuildBreakdown has to be carried over here. The greeting
  // panel gets no breakdown, so its profitBlockAtoms is not assigned.
  info->profitBlockAtoms = BuildBreakdown(ui, w, {0.0f, -350.0f}, {900.0f, 9 * kRowHeight + 8 * 6.0f});

  // While the greeting of new elements is switched off, the way to switch it on again.
  GameObject* restore = ui.Box(w, "RestoreNewElementPanel", {0.0f, -770.0f}, {900.0f, 110.0f});
  // The component sits on the outer box while yesShow is the button inside it. Hiding the button
  // therefore leaves the object that carries ShowFacts active.
  auto* facts = restore->AddComponent<ShowFacts>();
  Engine::Text* restoreLabel = nullptr;
  Engine::Button* restoreButton = ui.Button(restore, "Button", {0.0f, 0.0f}, {900.0f, 100.0f}, "button_panel", kMax,
                                            &restoreLabel, 30);
  restoreButton->onClick.AddListener(facts, [facts] { facts->ChangeFacktsStatus(); });
  facts->yesShow = restoreButton->gameObject();
  facts->text = restoreLabel;
  facts->yesShow->SetActive(false);

  w->SetActive(false);
  return info;
}

// ---- the new-element panel ----------------------------------------------------------------------------

InfoPanelAtoms* BuildNewElementPanel(SceneKit& ui, GameObject* layer, Language* lang) {
  GameObject* w = ui.Box(layer, "NewAtomInfoPanel", {0.0f, 0.0f}, {1000.0f, 1500.0f});
  ui.Img(w, "panel_window", kWindow, true);
  auto* info = w->AddComponent<InfoPanelAtoms>();
  Words(ui.Label(w, "Title", {0.0f, 680.0f}, {700.0f, 90.0f}, 56, kAccent), &Language::newAtmos_NewAtInfo,
        &TranslateData::newAtmos_NewAtInfo, lang);
  Engine::Text* congratulation = ui.Label(w, "Congratulation", {0.0f, 545.0f}, {900.0f, 150.0f}, 40, kInk);
  Words(congratulation, &Language::congratulation_NewAtInfo, &TranslateData::congratulation_NewAtInfo, lang);

  ElementHeader(ui, w, info, 320.0f);
  Words(Facts(ui, w, info, 130.0f, 420.0f), &Language::interstFact_NewAtInfo, &TranslateData::interstFact_NewAtInfo,
        lang);

  // Taking note closes the greeting; Escape does the same.
  Engine::Text* okLabel = nullptr;
  Engine::Button* ok = ui.Button(w, "Close", {0.0f, -470.0f}, {420.0f, 120.0f}, "button_panel", kBuy, &okLabel, 48);
  // A fixed caption that does not pass through Words, so it is the same in every language.
  okLabel->text = "OK";
  ok->onClick.AddListener(info, [info] { info->ClosePanelNewAtom(); });

  Engine::Text* refuseLabel = nullptr;
  Engine::Button* refuse =
      ui.Button(w, "Refuse", {0.0f, -625.0f}, {900.0f, 110.0f}, "button_panel", kRefuse, &refuseLabel, 28);
  Words(refuseLabel, &Language::refuse_NewAtomInfo, &TranslateData::refuse_NewAtomInfo, lang);
  // The counterpart of the restore button in the atom info panel, which brings the greeting back.
  refuse->onClick.AddListener(info, [info] { info->NoInfoPanelEachNewElement(); });

  w->SetActive(false);
  return info;
}

// ---- the encyclopedia -------------------------------------------------------------------------------

SlotForEnzicklopedia* ElementCell(SceneKit& ui, GameObject* content, int i) {
  // The index counts from zero and the object's name from one: i = 0 gives "Element1".
  GameObject* cell = ui.scene.CreateObject("Element" + std::to_string(i + 1), content);
  cell->rect.sizeDelta = {kCellSize, kCellSize};
  Engine::Image* bg = ui.Img(cell, "panel_row_bg", kCell, true);
  auto* slot = cell->AddComponent<SlotForEnzicklopedia>();
  // The cell's background serves as the button's graphic, so the whole square is the target and
  // not just the atom.
  ui.AddButton(cell, bg)->onClick.AddListener(slot, [slot] { slot->OpenInfoPanel(); });

  // Children are drawn in the order they are created: contour, atom, cover, number. The contour,
  // at 144 units, shows as a frame around the 112 unit atom.
  slot->atomMiningNow = ui.Box(cell, "CreatedNow", {0.0f, 0.0f}, {kCellSize - 6.0f, kCellSize - 6.0f});
  ui.Img(slot->atomMiningNow, "atom_contour", kAccent);
  slot->atomMiningNow->SetActive(false);

  slot->atom = ui.Box(cell, "Atom", {0.0f, -6.0f}, {112.0f, 112.0f});
  slot->atomImage = ui.Img(slot->atom, "atom_cycle_00");
  slot->mainTxt = ui.AddText(slot->atom, 46);
  slot->mainTxt->supportRichText = false;

  // Over the atom, under the number: an element of an earlier run is seen but not open.
  slot->blureGo = ui.Box(cell, "Cover", {0.0f, 0.0f}, {kCellSize, kCellSize});
  ui.Img(slot->blureGo, "overlay_cover", kCover);
  ui.Img(ui.Box(slot->blureGo, "Lock", {0.0f, -6.0f}, {56.0f, 56.0f}), "icon_lock", kDim);
  slot->blureGo->SetActive(false);

  // Created after the cover so that the number stays readable on a locked element.
  slot->numberTxt = ui.Label(cell, "Number", {-44.0f, 56.0f}, {60.0f, 34.0f}, 24, kDim, TextAnchor::MiddleLeft);
  return slot;
}

GameObject* BuildEncyclopediaPanel(SceneKit& ui, GameObject* layer, OpenClosePanels* ocp, Language* lang) {
  GameObject* w = ui.Box(layer, "EncyclopediaPanel", {0.0f, 0.0f}, {1020.0f, 1720.0f});
  ui.Img(w, "panel_window", kWindow, true);
  Words(ui.Label(w, "Title", {0.0f, 790.0f}, {700.0f, 90.0f}, 56), &Language::encyclopediaTitle_AtInfo,
        &TranslateData::encyclopediaTitle_AtInfo, lang);
  Engine::Button* close = CloseButton(ui, w, {440.0f, 790.0f});
  // Without a switchboard the cross is still drawn, but a click on it does nothing.
  if (ocp != nullptr) close->onClick.AddListener(ocp, [ocp] { ocp->CloseEncyclopediaPanal(); });

  ui.Img(ui.Box(w, "ProgressIcon", {-90.0f, 700.0f}, {60.0f, 60.0f}), "icon_atom", kAccent);
  Engine::Text* progress =
      ui.Label(w, "Progress", {60.0f, 700.0f}, {220.0f, 70.0f}, 44, kInk, TextAnchor::MiddleLeft);

  // The 118 elements in a scrolling grid.
  GameObject* view = ui.Box(w, "Elements", {0.0f, -60.0f}, {984.0f, 1460.0f});
  // Clips the cells that scroll past the view's edges. Mask, ScrollRect and viewport are all this
  // one object.
  view->AddComponent<Engine::RectMask2D>();
  // At alpha 0.01 the image is practically unseen, yet it gives the view a graphic of its own that
  // also covers the gaps between the cells.
  ui.Img(view, "", Color{0.0f, 0.0f, 0.0f, 0.01f}, true);
  auto* scroll = view->AddComponent<Engine::ScrollRect>();
  scroll->horizontal = false;
  scroll->movementType = Engine::ScrollRect::MovementType::Clamped;
  GameObject* content = ui.scene.CreateObject("Content", view);
  // Anchored to the view's top edge across its full width, with the pivot at the top, so the
  // content grows downwards and the list begins with the first element.
  content->rect = {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}};
  auto* grid = content->AddComponent<Engine::GridLayoutGroup>();
  grid->cellSize = {kCellSize, kCellSize};
  grid->spacing = {kCellGap, kCellGap};
  grid->constraint = Engine::GridLayoutGroup::Constraint::FixedColumnCount;
  // Six columns take 6 * 150 + 5 * 12 = 960 units, which fits the 984 unit view with 12 to spare
  // on each side. The 118 elements fill 19 rows and put four cells in a twentieth.
  grid->SetConstraintCount(kColumns);
  grid->childAlignment = TextAnchor::UpperCenter;
  grid->padding.top = 6;
  // The content starts with no height. The fitter gives it the height of the grid, 20 * 150 + 19 *
  // 12 + 6 = 3234 units; without it there would be nothing to scroll.
  content->AddComponent<Engine::ContentSizeFitter>()->verticalFit = Engine::ContentSizeFitter::FitMode::PreferredSize;
  scroll->content = content;
  scroll->viewport = view;

  auto* enc = w->AddComponent<EnzicklopediaSlots>();
  enc->infoAboutAllpenAtoms_Txt = progress;
  // Slots are added in element order, so slots[i] belongs to the element with number i + 1. Code
  // that looks up a slot by index relies on this.
  for (int i = 0; i < DataBase::cyrcleLength; ++i) enc->slots.push_back(ElementCell(ui, content, i));

  w->SetActive(false);
  return w;
}

// Bottom left, right above the reward button and left of the tap counter: the band under the
// header is full and the field's last row ends higher up.
void BuildHudButton(SceneKit& ui, GameObject* hud, OpenClosePanels* ocp) {
  // The offset is measured from the bottom anchor, unlike the panels' contents, which are placed
  // from the centre of their window.
  Engine::Button* button = ui.Button(hud, "EncyclopediaButton", {-478.0f, 205.0f}, {104.0f, 104.0f},
                                     "hud_round_button", kHudButton, SceneKit::kBottom);
  GameObject* o = button->gameObject();
  // A tile of the periodic table.
  ui.Img(ui.Box(o, "Icon", {0.0f, 0.0f}, {64.0f, 64.0f}), "atom_element_01", kInk);
  if (ocp != nullptr) button->onClick.AddListener(ocp, [ocp] { ocp->OpenEncyclopediaPanel(); });
}

}  // namespace

// Either parent may be null: without the panel layer no panel is built and no link is set, without
// the HUD canvas only the button is left out.
void BuildEncyclopedia(Engine::Scene& scene, LnObj& hub, GameObject* hudCanvas, GameObject* panelLayer) {
  // This kit lives only until the function returns. The listeners therefore capture component
  // pointers by value and never the kit.
  SceneKit ui{scene};
  OpenClosePanels* ocp = hub.openClosePanels;
  Language* lang = hub.language;

  if (panelLayer != nullptr) {
    // Built in the order they stack: a card opened from the encyclopedia lies over it, so Escape
    // closes the card first.
    GameObject* encyclopedia = BuildEncyclopediaPanel(ui, panelLayer, ocp, lang);
    InfoPanelAtoms* info = BuildAtomInfoPanel(ui, panelLayer, lang);
    InfoPanelAtoms* greeting = BuildNewElementPanel(ui, panelLayer, lang);

    // The hub gets only the card of a single atom. The greeting is reached through the Corefuser
    // and the switchboard.
    hub.infoPanelAtoms = info;
    if (hub.corefuser != nullptr) {
      hub.corefuser->infoPanelAtoms = info;
      hub.corefuser->newInfoPanelAtoms = greeting;
    }
    if (ocp != nullptr) {
      // The switchboard receives the panel objects and not their components, as it opens and
      // closes whole panels.
      ocp->encyclopediaPanel = encyclopedia;
      ocp->AtomInfoPanel = info->gameObject();
      ocp->newAtomInfoPanel = greeting->gameObject();
    }
  }
  if (hudCanvas != nullptr) BuildHudButton(ui, hudCanvas, ocp);
}
