/*
 * Builds the data centre's prestige interface: the panel that places transistors on the computer
 * lines, the gold transistor panel and the tutorial hints. The helpers lay out one shared table of
 * line rows, and the builders hang a component on each overlay, fill its fields with the objects
 * they create and route button presses to its methods. Other code reaches the result through the
 * pointers left in the hub and in its open/close manager. The entry function at the end builds
 * both panels, sorts them beneath the shop and then adds the tutorial, which needs the finished
 * prestige panel because it places a hint inside it.
 */
#include <string>
#include <vector>

#include "ComputerLocation/ComputerLineProgress.h"
#include "ComputerLocation/GoldTranzistorPanel.h"
#include "ComputerLocation/LearningComp.h"
#include "ComputerLocation/Prestige/InfoHandleChancePanel.h"
#include "ComputerLocation/Prestige/PrestLines.h"
#include "ComputerLocation/Prestige/PrestigeCompPanel.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/Little/GoldTranistorBttnTranslate.h"
#include "Language/TextBinding.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Scenes/BuildDataCentre.h"
#include "Scenes/SceneKit.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;
using Engine::Vector2;
using namespace Palette;

const Color kGold{1.0f, 0.80f, 0.30f, 1.0f};
const Color kRow{0.13f, 0.17f, 0.30f, 1.0f};
const Color kCell{0.18f, 0.24f, 0.42f, 1.0f};
const Color kReward{0.85f, 0.45f, 0.20f, 1.0f};
const Color kQuant{0.20f, 0.45f, 0.85f, 1.0f};
const Color kHint{0.12f, 0.20f, 0.36f, 0.98f};
const Color kCover{0.02f, 0.03f, 0.08f, 0.62f};

const Vector2 kWindowSize{1020.0f, 1760.0f};
// Half of the window's height. Positions are measured from the window's centre with y growing
// upwards, so kTop - 80 is 80 units below the top edge and -880 is the bottom edge.
constexpr float kTop = 880.0f;
// Rows: the first one's centre, the step between two rows, and the three boost columns.
constexpr float kRowStep = 100.0f;
// Centres of the boost columns. They are 162 apart and a cell is 150 wide, which leaves a gap of
// 12; the last cell ends at 394 + 75 = 469, just inside the row's half width of 480. A change to
// the cell width has to respect both limits.
constexpr float kColumns[3] = {70.0f, 232.0f, 394.0f};
constexpr float kCellWidth = 150.0f;

// Takes the translation entry as a pointer to member, so the text is tied to a field of
// TranslateData rather than to a fixed string.
Engine::Text* Caption(SceneKit& ui, GameObject* parent, const std::string& name, Vector2 pos, Vector2 size, int font,
                      const TranslateData::Text TranslateData::*entry, Color color = kInk,
                      TextAnchor align = TextAnchor::MiddleCenter) {
  return TextBinding::On(ui.Label(parent, name, pos, size, font, color, align), entry);
}

// The captions over the three boost columns.
void ColumnHeads(SceneKit& ui, GameObject* w, float y, Engine::Text** profit, Engine::Text** speed,
                 Engine::Text** cost) {
  // The three arrays run in parallel with kColumns: index k picks the entry, the object name, the
  // output and the x position, so a reordering must touch them all.
  const TranslateData::Text TranslateData::*entries[3] = {&TranslateData::currentProfitTxt,
                                                          &TranslateData::fillingSpeed_TrTxt, &TranslateData::costTRTxt};
  const char* names[3] = {"ProfitHead", "SpeedHead", "CostHead"};
  Engine::Text** out[3] = {profit, speed, cost};
  for (int k = 0; k < 3; ++k) {
    Engine::Text* t = Caption(ui, w, names[k], {kColumns[k], y}, {kCellWidth, 70.0f}, 22, entries[k], kDim);
    // A caller that has no use for a heading passes null for it, as the gold panel does for all
    // three. The heading is still created and bound to its translation.
    if (out[k]) *out[k] = t;
  }
}

// Nine rows from y down: name, three boost cells (tapped in hand-choice mode), highlights and,
// with covers, the cover of a line not open in the run; it looks locked, so it also takes the
// taps on its cells.
std::vector<PrestLines*> Rows(SceneKit& ui, GameObject* w, float y, bool covers) {
  std::vector<PrestLines*> rows;
  // The block has the window's size and sits on its centre, so the rows inside it can use the same
  // coordinates as objects placed directly in the window.
  GameObject* block = ui.Box(w, "Rows", {0.0f, 0.0f}, kWindowSize);
  for (int i = 0; i < ComputerLineProgress::lineCount; ++i) {
    GameObject* o = ui.Box(block, "Row" + std::to_string(i), {0.0f, y - kRowStep * static_cast<float>(i)},
                           {960.0f, 90.0f});
    ui.Img(o, "panel_row_bg", kRow);
    auto* row = o->AddComponent<PrestLines>();
    row->thisGO = o;
    // The row's number is its place in the returned vector, and it also picks the chip picture.
    // With the prestige panel's first row at 560, row 3 is centred at 560 - 300 = 260.
    row->numLine = i;
    // Created right after the background and before the chip, name and cells, so the tint lies
    // behind the row's content when it is switched on.
    row->mainPrestige = ui.Box(o, "Highlight", {0.0f, 0.0f}, {960.0f, 90.0f});
    ui.Img(row->mainPrestige, "panel_row_bg", kGold.WithAlpha(0.45f));
    row->mainPrestige->SetActive(false);
    ui.Img(ui.Box(o, "Chip", {-440.0f, 0.0f}, {56.0f, 56.0f}), "processor_" + std::to_string(i), kAccent);
    row->lineNameTxt = ui.Label(o, "Name", {-240.0f, 0.0f}, {330.0f, 80.0f}, 28, kInk, TextAnchor::MiddleLeft);
    // Addresses of the row's own text fields, in column order: profit, speed, cost. The loop fills
    // them by index, and the same index reaches PressToBoostIcon, so this order is also the
    // meaning of k there.
    Engine::Text** values[3] = {&row->profitBustTxt, &row->speedBustTxt, &row->costBustTxt};
    for (int k = 0; k < 3; ++k) {
      Engine::Button* cell = ui.Button(o, "Boost" + std::to_string(k), {kColumns[k], 0.0f}, {kCellWidth, 76.0f},
                                       "button_cell", kCell);
      *values[k] = ui.Label(cell->gameObject(), "Value", {0.0f, 0.0f}, {kCellWidth - 16.0f, 66.0f}, 30);
      // The lambda copies k because the loop variable is gone by the time of a tap. The row is
      // captured as a plain pointer, so it must live as long as its button can be pressed.
      cell->onClick.AddListener(row, [row, k] { row->PressToBoostIcon(k); });
      // Ten units larger than the cell each way (160 by 86 around 150 by 76), so a gold edge of 5
      // units shows on every side.
      GameObject* mark = ui.Box(cell->gameObject(), "Highlight", {0.0f, 0.0f}, {kCellWidth + 10.0f, 86.0f});
      ui.Img(mark, "research_cell_selected", kGold);
      mark->SetActive(false);
      row->bustPrestige[static_cast<size_t>(k)] = mark;
    }
    // The cover is made after the cells so that it ends up above them. Without covers closeGO is
    // not assigned here, which matters to code that switches it on or off.
    if (covers) {
      row->closeGO = ui.Box(o, "Closed", {0.0f, 0.0f}, {960.0f, 90.0f});
      ui.Img(row->closeGO, "row_dim", kCover, true);
      ui.Img(ui.Box(row->closeGO, "Lock", {-440.0f, 0.0f}, {50.0f, 50.0f}), "icon_lock", kDim);
      row->closeGO->SetActive(false);
    }
    rows.push_back(row);
  }
  return rows;
}

// A glow around the rows, shown in hand-choice mode.
GameObject* RowsGlow(SceneKit& ui, GameObject* w, float firstRow) {
  // Four steps below the first row is the middle of nine. For a first row at 560 the centre is 160
  // and the height 950, so the glow runs from 635 to -315, while the rows themselves span 605 to
  // -285: a margin of 30 above and below. The 4 and the 9 are written out and do not follow
  // lineCount, so a different number of lines needs new values here.
  const float centre = firstRow - kRowStep * 4.0f;
  GameObject* glow = ui.Box(w, "ChoiceGlow", {0.0f, centre}, {1010.0f, kRowStep * 9.0f + 50.0f});
  ui.Img(glow, "rows_glow", kGold.WithAlpha(0.7f));
  glow->SetActive(false);
  return glow;
}

// A price line inside a button: an icon and a number, with a gap between them (the ticket's
// picture fills its whole box).
Engine::Text* Price(SceneKit& ui, GameObject* button, Vector2 at, const std::string& icon, Color tint,
                    const std::string& text = {}) {
  // The icon covers at.x - 72 to at.x - 18 and the number starts at at.x - 3, which leaves a gap
  // of 15. The number's label is returned so that a caller can keep it for later updates or
  // recolour it.
  ui.Img(ui.Box(button, "Icon", {at.x - 45.0f, at.y}, {54.0f, 54.0f}), icon, tint);
  return ui.Label(button, "Price", {at.x + 52.0f, at.y}, {110.0f, 60.0f}, 38, kInk, TextAnchor::MiddleLeft, text);
}

// The window that explains the hand distribution before its first use.
void InfoWindow(SceneKit& ui, GameObject* w, PrestigeCompPanel* panel, Language* language) {
  // Stretched over the whole window, with a dimmer that takes the taps meant for the controls
  // below. The slot, not the inner box, is what gets hidden and handed to the panel, so the dimmer
  // and the window come and go together.
  GameObject* slot = ui.Stretch(w, "HandInfo");
  ui.Img(slot, "dim_overlay", Color{0.0f, 0.0f, 0.0f, 0.55f}, true);
  GameObject* box = ui.Box(slot, "Window", {0.0f, -120.0f}, {880.0f, 700.0f});
  ui.Img(box, "panel_window", kWindow, true);
  ui.Img(ui.Box(box, "Icon", {0.0f, 220.0f}, {130.0f, 130.0f}), "icon_hand_choice", kGold);
  panel->translator.discrictionAbout_Txt_TR = ui.Label(box, "Text", {0.0f, 40.0f}, {780.0f, 200.0f}, 32);
  Engine::Text* use = nullptr;
  Engine::Button* useBttn = ui.Button(box, "Use", {0.0f, -140.0f}, {520.0f, 110.0f}, "button_panel", kBuy, &use, 36);
  TextBinding::On(use, &TranslateData::setManuallyText_CompLine);
  useBttn->onClick.AddListener(panel, [panel] { panel->UseHandleDistrib(); });
  Engine::Text* never = nullptr;
  Engine::Button* neverBttn =
      ui.Button(box, "NoShowMore", {0.0f, -275.0f}, {520.0f, 90.0f}, "button_panel", kMax, &never, 30);
  // This label gets no TextBinding; the panel's translator receives the pointer instead. The label
  // of the Use button above goes the other way and is bound directly.
  panel->translator.noShowMore_Txt_TR = never;
  neverBttn->onClick.AddListener(panel, [panel] { panel->NoShowInfoBlock(); });
  ui.Button(box, "Close", {370.0f, 280.0f}, {90.0f, 90.0f}, "icon_close")
      ->onClick.AddListener(panel, [panel] { panel->CloseInfoBlock(); });
  (void)language;
  slot->SetActive(false);
  panel->infoBlock.handleTransistors_GO = slot;
}

// The breakdown of the hand-distribution chance.
void ChanceWindow(SceneKit& ui, GameObject* w, PrestigeCompPanel* panel) {
  GameObject* slot = ui.Stretch(w, "ChanceInfo");
  ui.Img(slot, "dim_overlay", Color{0.0f, 0.0f, 0.0f, 0.55f}, true);
  GameObject* box = ui.Box(slot, "Window", {0.0f, -120.0f}, {860.0f, 620.0f});
  ui.Img(box, "panel_window", kWindow, true);
  // Added while hidden: the values are written each time it is shown.
  auto* info = slot->AddComponent<InfoHandleChancePanel>();
  info->topText_tr = ui.Label(box, "Title", {-40.0f, 230.0f}, {660.0f, 90.0f}, 36, kAccent);
  struct Line {
    const char* name;
    Engine::Text** caption;
    Engine::Text** value;
  };
  // Each entry holds the addresses of two fields in the component, so the loop below writes the
  // new labels straight into it. Another line of the breakdown needs only another entry here, as
  // long as the box has room: the four lines sit at 110, 15, -80 and -175, and the box ends at
  // -310.
  const Line lines[] = {{"Legendary", &info->legendary_tr, &info->legendary_val},
                        {"Modules", &info->modules_tr, &info->modules_val},
                        {"Online", &info->onlineBonus_tr, &info->onlineBonus_val},
                        {"Total", &info->total_tr, &info->total_val}};
  float y = 110.0f;
  for (const Line& l : lines) {
    *l.caption = ui.Label(box, std::string(l.name) + "Caption", {-130.0f, y}, {520.0f, 70.0f}, 32, kDim,
                          TextAnchor::MiddleLeft);
    *l.value = ui.Label(box, std::string(l.name) + "Value", {270.0f, y}, {240.0f, 70.0f}, 34, kGold,
                        TextAnchor::MiddleRight);
    y -= 95.0f;
  }
  // Calls the same method as the info button beside the chance, so one toggle both opens and
  // closes the window.
  ui.Button(box, "Close", {360.0f, 240.0f}, {90.0f, 90.0f}, "icon_close")
      ->onClick.AddListener(panel, [panel] { panel->OpenCloseInfoHandlePanel(); });
  slot->SetActive(false);
  panel->handleDistribPanelInfo_GO = slot;
}

PrestigeCompPanel* BuildPrestigePanel(SceneKit& ui, LnObj& hub, GameObject* layer, OpenClosePanels* ocp) {
  // Overlay gives back two objects: the returned one carries the component and is what the
  // open/close manager stores, while w is the window that holds the visible content.
  GameObject* w = nullptr;
  GameObject* overlay = ui.Overlay(layer, "PrestigeCompPanel", kWindowSize, &w);
  ocp->prestigeCompPanel = overlay;
  auto* panel = overlay->AddComponent<PrestigeCompPanel>();
  Language* language = hub.language;

  panel->translator.prestigeTopTRTxt = ui.Label(w, "Title", {0.0f, kTop - 80.0f}, {760.0f, 90.0f}, 46, kGold);
  panel->closeBttn = ui.Button(w, "Close", {kWindowSize.x / 2 - 70.0f, kTop - 70.0f}, {100.0f, 100.0f}, "icon_close");
  panel->closeBttn->onClick.AddListener(panel, [panel] { panel->CloseBlock(); });

  // Over the rows: what they are, or in hand-choice mode what to do.
  panel->translator.computerTRTxt = ui.Label(w, "RowsCaption", {-150.0f, kTop - 170.0f}, {640.0f, 60.0f}, 32, kDim,
                                             TextAnchor::MiddleLeft);
  // This caption and the hand-choice one below share the same position, and neither is hidden
  // here. Which of them shows is left to the panel, through these two pointers.
  panel->bonusOff_Text_GO = panel->translator.computerTRTxt->gameObject();
  panel->translator.chooseCellTxt = ui.Label(w, "ChooseCell", {-150.0f, kTop - 170.0f}, {640.0f, 60.0f}, 34, kGold,
                                             TextAnchor::MiddleLeft);
  panel->bonusOn_Text_GO = panel->translator.chooseCellTxt->gameObject();
  ColumnHeads(ui, w, kTop - 240.0f, &panel->translator.profitTRTxt, &panel->translator.speedTRTxt,
              &panel->translator.costTRTxt);
  // The layout below is a chain: each block's height is derived from the one above. From 560 the
  // chance line lands at -330, the transistor count at -425, the raises at -550 and the placing
  // buttons at -695. Moving the rows therefore moves everything under them.
  const float firstRow = kTop - 320.0f;
  panel->bonusOn_Animation_GO = RowsGlow(ui, w, firstRow);
  panel->allCompLine = Rows(ui, w, firstRow, true);

  // The hand chance, with its breakdown behind the info button.
  const float chanceY = firstRow - kRowStep * 9.0f + 10.0f;
  panel->translator.handleChance_Txt_TR =
      ui.Label(w, "HandChanceCaption", {-160.0f, chanceY}, {600.0f, 60.0f}, 28, kDim, TextAnchor::MiddleLeft);
  panel->handleChanceVal_Txt =
      ui.Label(w, "HandChance", {255.0f, chanceY}, {200.0f, 60.0f}, 32, kGold, TextAnchor::MiddleRight);
  ui.Button(w, "ChanceButton", {420.0f, chanceY}, {70.0f, 70.0f}, "icon_info", kAccent)
      ->onClick.AddListener(panel, [panel] { panel->OpenCloseInfoHandlePanel(); });

  // The transistors to place.
  const float valueY = chanceY - 95.0f;
  ui.Img(ui.Box(w, "TransistorIcon", {-90.0f, valueY}, {90.0f, 90.0f}), "icon_transistor", kGold);
  panel->quaPrestTxt = ui.Label(w, "Transistors", {70.0f, valueY}, {220.0f, 90.0f}, 60, kGold, TextAnchor::MiddleLeft);

  // The two raises.
  const float raiseY = valueY - 125.0f;
  Engine::Text* rewardLabel = nullptr;
  panel->rwrdBttn = ui.Button(w, "Reward", {-245.0f, raiseY}, {440.0f, 120.0f}, "button_reward", kReward,
                              &rewardLabel, 46);
  // Shifted 40 to the right to make room for the arrow icon added at -110.
  rewardLabel->gameObject()->rect.anchoredPosition = {40.0f, 0.0f};
  rewardLabel->text = "x1.5";
  ui.Img(ui.Box(panel->rwrdBttn->gameObject(), "Icon", {-110.0f, 0.0f}, {64.0f, 64.0f}), "icon_arrow_right", kInk);
  panel->rwrdBttn->onClick.AddListener(panel, [panel] { panel->ShowRewardAds(); });
  panel->quantsBttn = ui.Button(w, "Quants", {245.0f, raiseY}, {440.0f, 120.0f}, "button_quant", kQuant);
  // The panel keeps this price label and can rewrite it. The "5" here and the "x1.5" and "x2"
  // captions are plain literals, with nothing in this builder tying them to the amounts the panel
  // works with.
  panel->quantCostTxt = Price(ui, panel->quantsBttn->gameObject(), {-80.0f, 0.0f}, "icon_quant", kInk, "5");
  ui.Label(panel->quantsBttn->gameObject(), "Label", {110.0f, 0.0f}, {140.0f, 80.0f}, 46, kInk,
           TextAnchor::MiddleCenter, "x2");
  panel->quantsBttn->onClick.AddListener(panel, [panel] { panel->RewardBonusQuant(); });

  // The two ways to place them.
  const float placeY = raiseY - 145.0f;
  Engine::Text* randomLabel = nullptr;
  panel->getPrestigeBttn = ui.Button(w, "Distribute", {-245.0f, placeY}, {440.0f, 130.0f}, "button_panel", kBuy,
                                     &randomLabel, 36);
  TextBinding::On(randomLabel, &TranslateData::Distribute_Randomly);
  panel->getPrestigeBttn->onClick.AddListener(panel, [panel] { panel->GetPrestige(); });
  Engine::Button* hand = ui.Button(w, "HandDistribution", {245.0f, placeY}, {440.0f, 130.0f}, "button_panel", kMax);
  GameObject* handObj = hand->gameObject();
  Engine::Text* handLabel = ui.Label(handObj, "Label", {0.0f, 30.0f}, {400.0f, 56.0f}, 32);
  // The label is updated by one of two routes: the language object when the hub has one, otherwise
  // a binding of its own.
  if (language) language->setManuallyText_CompLine = handLabel;
  else TextBinding::On(handLabel, &TranslateData::setManuallyText_CompLine);
  panel->infoBlock.useHandleDistrib_Bttn = hand;
  // The two price lines occupy the same spot under the button's label, one for stored charges and
  // one for quants. The quant line starts hidden, so the two do not overlap before the panel first
  // chooses between them. Its number comes from handleQuantCost, so the text follows the constant.
  panel->infoBlock.useStandart_GO = ui.Box(handObj, "Charges", {0.0f, -30.0f}, {400.0f, 60.0f});
  panel->infoBlock.handleDistrTxt = Price(ui, panel->infoBlock.useStandart_GO, {0.0f, 0.0f}, "icon_hand_choice", kGold);
  panel->infoBlock.byForQuant_GO = ui.Box(handObj, "ForQuants", {0.0f, -30.0f}, {400.0f, 60.0f});
  Price(ui, panel->infoBlock.byForQuant_GO, {0.0f, 0.0f}, "icon_quant", kInk,
        std::to_string(PrestigeCompPanel::handleQuantCost));
  panel->infoBlock.byForQuant_GO->SetActive(false);
  hand->onClick.AddListener(panel, [panel] { panel->HandleDistribution(); });

  // The way to the gold transistors, once a cycle has been completed.
  panel->goldTtrazistorPanel = ui.Box(w, "GoldEntry", {0.0f, placeY - 125.0f}, {640.0f, 96.0f});
  Engine::Text* goldLabel = nullptr;
  panel->goldTrazistorBttn = ui.Button(panel->goldTtrazistorPanel, "GoldTransistors", {0.0f, 0.0f}, {640.0f, 96.0f},
                                       "button_gold", kGold, &goldLabel, 34);
  goldLabel->color = Color{0.12f, 0.08f, 0.02f, 1.0f};
  goldLabel->gameObject()->AddComponent<GoldTranistorBttnTranslate>()->text = goldLabel;
  panel->goldTrazistorBttn->onClick.AddListener(ocp, [ocp] { ocp->OpenGoldTranzsistorsPanel(); });
  panel->goldTtrazistorPanel->SetActive(false);

  // Both windows are built last so that they cover the rest of the panel. Their order matters as
  // well: the tutorial later puts its hint at the sibling index of the hand info window, which
  // keeps the hint under that window and under the chance window after it.
  InfoWindow(ui, w, panel, language);
  ChanceWindow(ui, w, panel);
  return panel;
}

GoldTranzistorPanel* BuildGoldPanel(SceneKit& ui, LnObj& hub, GameObject* layer, OpenClosePanels* ocp) {
  GameObject* w = nullptr;
  GameObject* overlay = ui.Overlay(layer, "GoldTranzistorPanel", kWindowSize, &w);
  ocp->goldTranzistorsPanel = overlay;
  auto* panel = overlay->AddComponent<GoldTranzistorPanel>();
  // A reference, as is the pay block further down: the labels must be stored in the panel's own
  // members, and a copy would lose them on return.
  GoldTransistorTranslator& tr = panel->translator;

  tr.TopTRTxt = ui.Label(w, "Title", {0.0f, kTop - 80.0f}, {760.0f, 90.0f}, 46, kGold);
  panel->closeBttn = ui.Button(w, "Close", {kWindowSize.x / 2 - 70.0f, kTop - 70.0f}, {100.0f, 100.0f}, "icon_close");
  panel->closeBttn->onClick.AddListener(panel, [panel] { panel->CloseObject(); });
  tr.decriptTRTxt = ui.Label(w, "Description", {0.0f, kTop - 185.0f}, {920.0f, 110.0f}, 30, kDim);
  tr.baseSystenTRTxt =
      ui.Label(w, "RowsCaption", {-150.0f, kTop - 275.0f}, {640.0f, 60.0f}, 32, kDim, TextAnchor::MiddleLeft);
  ColumnHeads(ui, w, kTop - 340.0f, nullptr, nullptr, nullptr);
  // The rows start 100 units lower than in the prestige panel, because the description takes up
  // space under the title. The rest follows from it: amount at -430, payment buttons at -625,
  // tickets at -765.
  const float firstRow = kTop - 420.0f;
  panel->animHandle_Go = RowsGlow(ui, w, firstRow);
  panel->allCompLine = Rows(ui, w, firstRow, false);

  // What one roll adds, and how the next one is placed.
  const float amountY = firstRow - kRowStep * 9.0f + 10.0f;
  panel->animRandom_Go = ui.Box(w, "RandomLook", {-260.0f, amountY}, {80.0f, 80.0f});
  ui.Img(panel->animRandom_Go, "icon_transistor", kGold);
  panel->textRandom_Go = ui.Box(w, "RandomText", {-10.0f, amountY}, {400.0f, 70.0f});
  // The text is added to the box itself, so switching the box on or off does the same to its
  // caption. The random and hand captions share one place, and the hand one is hidden first, so
  // the panel starts with the random look.
  tr.randomTRTxt = ui.AddText(panel->textRandom_Go, 32, kDim, TextAnchor::MiddleLeft);
  panel->textHandle_Go = ui.Box(w, "HandText", {-10.0f, amountY}, {400.0f, 70.0f});
  tr.handleDistridTRTxt = ui.AddText(panel->textHandle_Go, 34, kGold, TextAnchor::MiddleLeft);
  panel->textHandle_Go->SetActive(false);
  panel->goldTransistorQua_Txt =
      ui.Label(w, "Amount", {330.0f, amountY}, {240.0f, 80.0f}, 52, kGold, TextAnchor::MiddleRight);

  // The three ways to pay for a roll.
  tr.chooseCellTRTxt = ui.Label(w, "PriceCaption", {0.0f, amountY - 85.0f}, {600.0f, 60.0f}, 30, kDim);
  const float payY = amountY - 195.0f;
  UpBlock_GoldTransistor& pay = panel->randomBlock;
  pay.technoUp_Bttn = ui.Button(w, "ForTechnoCards", {-320.0f, payY}, {300.0f, 140.0f}, "button_panel", kBuy);
  pay.costTechnoCard_Txt = Price(ui, pay.technoUp_Bttn->gameObject(), {0.0f, 0.0f}, "icon_techno_card", kInk);
  pay.technoUp_Bttn->onClick.AddListener(panel, [panel] { panel->RandomUp_Techno(); });
  pay.quantoUp_Bttn = ui.Button(w, "ForQuants", {0.0f, payY}, {300.0f, 140.0f}, "button_quant", kQuant);
  pay.costQuant_Txt = Price(ui, pay.quantoUp_Bttn->gameObject(), {0.0f, 0.0f}, "icon_quant", kInk);
  pay.quantoUp_Bttn->onClick.AddListener(panel, [panel] { panel->RandomUp_Quant(); });
  pay.goldBiletBttn = ui.Button(w, "ForTicket", {320.0f, payY}, {300.0f, 140.0f}, "button_gold", kGold);
  Price(ui, pay.goldBiletBttn->gameObject(), {0.0f, 0.0f}, "icon_gold_ticket", Color{0.12f, 0.08f, 0.02f, 1.0f},
        std::to_string(GoldTranzistorPanel::costGoldBiletUp))
      ->color = Color{0.12f, 0.08f, 0.02f, 1.0f};
  pay.goldBiletBttn->onClick.AddListener(panel, [panel] { panel->RandomGoldCard(); });

  // The tickets the player has.
  const float ticketsY = payY - 140.0f;
  tr.goldTicketTRTxt =
      ui.Label(w, "TicketsCaption", {-110.0f, ticketsY}, {560.0f, 64.0f}, 30, kDim, TextAnchor::MiddleRight);
  ui.Img(ui.Box(w, "TicketIcon", {230.0f, ticketsY}, {80.0f, 60.0f}), "icon_gold_ticket", kGold);
  pay.goldBilet_Txt = ui.Label(w, "Tickets", {370.0f, ticketsY}, {160.0f, 64.0f}, 38, kGold, TextAnchor::MiddleLeft);

  // The line progress object is optional in the hub. When it is present it gets a direct pointer
  // to the panel, in addition to the overlay stored in the manager.
  if (hub.computerLinePr) hub.computerLinePr->goldTransistorInfoPanel = panel;
  return panel;
}

// The tutorial: a hint over the screen once the first prestige is possible (with the way to the
// prestige panel), one inside the prestige panel and the closing explanation.
void BuildTutorial(SceneKit& ui, LnObj& hub, GameObject* screen, PrestigeCompPanel* prestige, OpenClosePanels* ocp) {
  GameObject* root = ui.Stretch(screen, "DataCentreTutorial");
  // The location menu stays above the hints.
  if (GameObject* menu = screen->Find("LocationMenu")) menu->SetAsLastSibling();
  auto* learning = root->AddComponent<LearningComp>();
  learning->thisGo = root;
  learning->prestigePanel = prestige;
  Language* language = hub.language;

  // Makes one hidden hint at the bottom of the screen and reports its text through the second
  // argument. The text is left unbound, since the choice between the language object and
  // TextBinding is made once for all hints at the end. The lambda captures by reference and is
  // used only inside this function.
  auto hint = [&](const std::string& name, Engine::Text** text) {
    GameObject* box = ui.Box(root, name, {0.0f, 260.0f}, {920.0f, 460.0f}, SceneKit::kBottom);
    ui.Img(box, "panel_window", kHint, true);
    ui.Img(ui.Box(box, "Icon", {-380.0f, 150.0f}, {100.0f, 100.0f}), "icon_transistor", kGold);
    *text = ui.Label(box, "Text", {40.0f, 50.0f}, {780.0f, 260.0f}, 32);
    box->SetActive(false);
    return box;
  };
  Engine::Text* first = nullptr;
  learning->fisrtPrstigePanel = hint("FirstPrestigeHint", &first);
  Engine::Text* go = nullptr;
  Engine::Button* goBttn = ui.Button(learning->fisrtPrstigePanel, "GetTransistors", {0.0f, -150.0f}, {520.0f, 110.0f},
                                     "button_panel", kBuy, &go, 36);
  TextBinding::On(go, &TranslateData::transistorsPrestigeButton_CompLine);
  goBttn->onClick.AddListener(ocp, [ocp] { ocp->OpenPrestigeCompLinePanel(); });

  Engine::Text* after = nullptr;
  learning->seeWhatYuoDoPanel = hint("AfterPrestigeHint", &after);
  Engine::Text* done = nullptr;
  Engine::Button* doneBttn = ui.Button(learning->seeWhatYuoDoPanel, "Done", {0.0f, -150.0f}, {520.0f, 110.0f},
                                       "button_panel", kBuy, &done, 36);
  TextBinding::On(done, &TranslateData::close_Txt);
  doneBttn->onClick.AddListener(learning, [learning] { learning->LearningEnd(); });
  learning->allButtons = {goBttn, doneBttn};

  // Inside the prestige panel, over the rows of the lines not open yet.
  GameObject* w = prestige->closeBttn->gameObject()->parent();
  // Wide enough to hide those rows on every window shape.
  GameObject* inner = ui.Box(w, "TutorialHint", {0.0f, kTop - 320.0f - kRowStep * 6.8f}, {1000.0f, 340.0f});
  ui.Img(inner, "panel_window", kHint, true);
  Engine::Text* inside = ui.Label(inner, "Text", {0.0f, 0.0f}, {900.0f, 290.0f}, 28);
  inner->SetActive(false);
  // Under the panel's own windows.
  if (GameObject* info = prestige->infoBlock.handleTransistors_GO) inner->SetSiblingIndex(info->GetSiblingIndex());
  learning->panelInPrestigPanel = inner;

  // The hints follow the same rule as the hand button's label: with a language object it receives
  // the texts, without one each text is bound to the entry of the same name.
  if (language) {
    language->learnGoOpenInfo_CompLine = first;
    language->learnGetConductorsInfo_CompLine = after;
    language->learnGetConductors_CompLine = inside;
  } else {
    TextBinding::On(first, &TranslateData::learnGoOpenInfo_CompLine);
    TextBinding::On(after, &TranslateData::learnGetConductorsInfo_CompLine);
    TextBinding::On(inside, &TranslateData::learnGetConductors_CompLine);
  }
  hub.learningComp = learning;
}

}  // namespace

void BuildDataCentrePrestige(SceneKit& ui, LnObj& hub, GameObject* screen, GameObject* layer) {
  OpenClosePanels* ocp = hub.openClosePanels;
  // Without the manager, the screen or the layer nothing is built and the hub stays as it was. The
  // builders use these pointers unchecked, so this test has to come first.
  if (!ocp || !screen || !layer) return;
  PrestigeCompPanel* prestige = BuildPrestigePanel(ui, hub, layer, ocp);
  BuildGoldPanel(ui, hub, layer, ocp);
  // Both panels open the shop when quants are short: they lie under it, or it would open unseen.
  int shop = -1;
  // Finds the lowest of the two shop panels. Either may be null, and one with a different parent
  // is skipped, because sibling indexes can only be compared among children of the same object.
  // With no shop in this layer the result stays -1 and the order is left alone.
  for (GameObject* p : {ocp->shopPanel, ocp->shopPanel_RU})
    if (p && p->parent() == layer && (shop < 0 || p->GetSiblingIndex() < shop)) shop = p->GetSiblingIndex();
  if (shop >= 0) {
    // Both panels were added after the shops, so taking the lowest shop index pushes the shops up.
    // With shops at 2 and 3, prestige at 4 and gold at 5, moving gold and then prestige gives
    // prestige 2, gold 3 and shops 4 and 5. Doing gold first keeps it above the prestige panel,
    // whose button opens it.
    ocp->goldTranzistorsPanel->SetSiblingIndex(shop);
    ocp->prestigeCompPanel->SetSiblingIndex(shop);
  }
  BuildTutorial(ui, hub, screen, prestige, ocp);
}
