/*
 * Builds the AI lab's interface in code and returns pointers to its buttons and panels. The lines'
 * window is made first without rows; FillLines adds them after the bonus, information and notice
 * panels, because the rows keep pointers to those. Then come the frame with its locked and open
 * faces, the shortcuts and the neuron printer. Buttons call the game components through listeners,
 * and the components receive the labels and images they work with through their fields.
 */
#include "Scenes/BuildAILabScreens.h"

#include <algorithm>
#include <string>

#include "Atoms/FieldSound.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Media/Animator.h"
#include "Engine/Media/AudioSource.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/Little/Neiron_NotEnought.h"
#include "Language/TextBinding.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Math-Text-UI/TXTForm.h"
#include "Scenes/SceneKit.h"
#include "Sciens/AI/AI.h"
#include "Sciens/AI/AIFrame.h"
#include "Sciens/AI/AIPAnel.h"
#include "Sciens/AI/AI_BonusLine.h"
#include "Sciens/AI/AI_Bonus_BBtn.h"
#include "Sciens/AI/AI_MultiBonus.h"
#include "Sciens/AI/ArrowNeironPrinter.h"
#include "Sciens/AI/ButtonAI_Man.h"
#include "Sciens/AI/ConstBonusInfoPanel.h"
#include "Sciens/AI/NeironOrderPanel.h"
#include "Sciens/AI/Panel_AI_Bonus.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;
using Engine::Vector2;
using namespace Palette;

const Color kKnowledge{1.0f, 0.85f, 0.4f, 1.0f};
// Dark enough for the white percentage over it.
const Color kKnowledgeBar{0.62f, 0.47f, 0.12f, 1.0f};
const Color kNeuron{0.75f, 0.6f, 1.0f, 1.0f};
const Color kLock{1.0f, 0.75f, 0.35f, 1.0f};
const Color kAntimatter{0.85f, 0.45f, 1.0f, 1.0f};
const Color kQuantButton{0.20f, 0.45f, 0.85f, 1.0f};
const Color kBarBack{1.0f, 1.0f, 1.0f, 0.15f};
const Color kFrame{0.08f, 0.10f, 0.20f, 0.96f};

// The frame's place in the lab's top band, between the title and the scientists' grid.
constexpr Vector2 kFramePos{0.0f, 550.0f};
// Children are placed from the frame's centre, so x runs from -500 to 500. A control 600 wide at
// kContentX covers -120 to 480 and leaves the left part free.
constexpr Vector2 kFrameSize{1000.0f, 460.0f};
// The frame's controls keep to its right part; the neuron tiles fill the left one.
constexpr float kContentX = 180.0f;

// Builds a bar from two boxes of the same place and size: a faint back and, created after it, a
// Filled image. The returned image is the part whose fill amount changes later; it starts at 0, so
// only the back shows at first.
Engine::Image* Bar(SceneKit& ui, GameObject* parent, const std::string& name, Vector2 pos, Vector2 size, Color fill,
                   Engine::Image::FillMethod method = Engine::Image::FillMethod::Horizontal) {
  ui.Img(ui.Box(parent, name + "Back", pos, size), "bar_back", kBarBack);
  Engine::Image* img = ui.Img(ui.Box(parent, name, pos, size), "bar_fill", fill);
  img->type = Engine::Image::ImageType::Filled;
  img->fillMethod = method;
  img->SetFillAmount(0.0f);
  return img;
}

void Icon(SceneKit& ui, GameObject* parent, const std::string& name, Vector2 pos, float size, const std::string& sprite,
          Color tint = kInk) {
  ui.Img(ui.Box(parent, name, pos, {size, size}), sprite, tint);
}

// A stretched panel of the lab's layer with its own backdrop, which takes every tap around its
// window.
GameObject* ModalPanel(SceneKit& ui, GameObject* layer, const std::string& name, Vector2 window, GameObject** win) {
  // Hands back two objects: the panel, which is switched on and off as a whole, and through win
  // the window, on which the caller places its controls.
  GameObject* panel = ui.Stretch(layer, name);
  ui.Img(panel, "panel_dim", Color{0.0f, 0.0f, 0.0f, 0.6f}, true);
  *win = ui.Box(panel, "Window", {0.0f, 0.0f}, window);
  ui.Img(*win, "panel_window", kWindow, true);
  return panel;
}

// Puts the button's centre 60 units in from the window's right and top edges: in a window of 1000
// by 1640 that is {440, 760}. A press plays the sound and hides the panel, backdrop included, and
// calls no method of the panel's component.
Engine::Button* CloseButton(SceneKit& ui, GameObject* win, Vector2 window, GameObject* panel) {
  Engine::Button* close =
      ui.Button(win, "Close", {window.x / 2 - 60.0f, window.y / 2 - 60.0f}, {90.0f, 90.0f}, "icon_close");
  close->onClick.AddListener(close, [panel] {
    FieldSound::Play("button");
    panel->SetActive(false);
  });
  return close;
}

// ---- the frame on the lab's screen -----------------------------------------------------------

void BuildLocked(SceneKit& ui, AIFrame* frame, GameObject* root, AILabScreens& out) {
  // This face stays active while BuildOpen hides its own, so a newly built frame shows the locked
  // side.
  GameObject* face = ui.Stretch(root, "Locked");
  frame->closedGO = face;
  AIClosed& c = frame->aiClosed;
  TranslateAIFrame& tr = frame->translate;
  // The labels made for frame->translate get no text here; the string passed to Label is just the
  // object's name. The frame receives the pointers so that the captions can be filled in from
  // there.
  tr.nameTxt = ui.Label(face, "Name", {kContentX, 180.0f}, {600.0f, 56.0f}, 38, kAccent);
  Icon(ui, face, "Lock", {-100.0f, 125.0f}, 40.0f, "icon_lock", kLock);
  tr.noAccessTxt = ui.Label(face, "NoAccess", {210.0f, 125.0f}, {520.0f, 44.0f}, 30, kLock, TextAnchor::MiddleLeft);
  tr.neededKnowTxt = ui.Label(face, "NeededKnowledge", {kContentX, 75.0f}, {600.0f, 40.0f}, 28, kDim);
  Icon(ui, face, "KnowledgeIcon", {-100.0f, 30.0f}, 44.0f, "lamp_knowledge", kKnowledge);
  c.accsesCostTxt = ui.Label(face, "Knowledge", {210.0f, 30.0f}, {520.0f, 48.0f}, 34, kInk, TextAnchor::MiddleLeft);
  c.fillingImg = Bar(ui, face, "Progress", {kContentX, -25.0f}, {600.0f, 40.0f}, kKnowledgeBar);
  // Created after the bar and centred on the same point, so the percentage is drawn over the fill.
  c.progressPercent = ui.Label(face, "Percent", {kContentX, -25.0f}, {300.0f, 40.0f}, 26, kInk);

  // The knowledge suffices: a frame round the knowledge button.
  c.aiCanOpenedAnimation = ui.Box(face, "CanOpen", {20.0f, -160.0f}, {320.0f, 130.0f});
  // Made before the button and centred on the same point: 320 by 130 against 290 by 100 leaves a
  // rim of 15 units visible on every side.
  ui.Img(c.aiCanOpenedAnimation, "research_cell_selected", kKnowledge);
  c.aiCanOpenedAnimation->SetActive(false);
  Engine::Text* price = nullptr;
  c.buyEnter = ui.Button(face, "BuyKnowledge", {20.0f, -160.0f}, {290.0f, 100.0f}, "button_ai_know", kBuy, &price, 36);
  // The button brings its own label, which is moved and narrowed to clear the icon: the text area
  // covers -60 to 130, while the icon covers -130 to -70.
  price->gameObject()->rect.anchoredPosition = {35.0f, 0.0f};
  price->gameObject()->rect.sizeDelta = {190.0f, 90.0f};
  // The knowledge price is known at build time, so it is written here. The quant price gets just
  // an empty label, handed to the frame as quantCost.
  TXTForm::FormStr(price, static_cast<double>(AIFrame::open_costKnow));
  Icon(ui, c.buyEnter->gameObject(), "Icon", {-100.0f, 0.0f}, 60.0f, "lamp_knowledge", kKnowledge);
  // Starts greyed out; the frame holds the button as buyEnter, so it can be enabled from there.
  c.buyEnter->interactable = false;
  c.buyEnter->onClick.AddListener(frame, [frame] { frame->ByAccess_ToAI_Know(); });
  out.buyKnow = c.buyEnter;

  // The frame gets the whole box, so hiding it takes the caption and the button together, while
  // out.buyQuants below gets the button alone.
  c.buyQuants = ui.Box(face, "BuyQuants", {340.0f, -130.0f}, {300.0f, 180.0f});
  tr.byForBttnTxt = ui.Label(c.buyQuants, "Caption", {0.0f, 50.0f}, {300.0f, 36.0f}, 24, kDim);
  Engine::Button* quants =
      ui.Button(c.buyQuants, "Button", {0.0f, -30.0f}, {290.0f, 100.0f}, "button_quant", kQuantButton);
  Icon(ui, quants->gameObject(), "Icon", {-80.0f, 0.0f}, 60.0f, "icon_quant");
  c.quantCost = ui.Label(quants->gameObject(), "Price", {40.0f, 0.0f}, {160.0f, 80.0f}, 40, kInk, TextAnchor::MiddleLeft);
  quants->onClick.AddListener(frame, [frame] { frame->ByAccess_ToAI_Quants(); });
  out.buyQuants = quants;
}

// Builds one shortcut button with an AI_Bonus_BBtn on the same object. numb is the shortcut's own
// number, not the pair's index: the data centre is 2 in both, but energy is 1 here and pair 0 in
// FillLines.
AI_Bonus_BBtn* Shortcut(SceneKit& ui, GameObject* root, const std::string& name, float x, int numb,
                        const std::string& sprite, Color tint, GameObject* bonusPanel) {
  Engine::Button* b = ui.Button(root, name, {x, 20.0f}, {290.0f, 130.0f}, "button_ai_shortcut", kMax);
  auto* s = b->gameObject()->AddComponent<AI_Bonus_BBtn>();
  s->bonus_numb = numb;
  s->thisGo = b->gameObject();
  s->bonus_Panel_AI = bonusPanel;
  Icon(ui, b->gameObject(), "Icon", {-95.0f, 0.0f}, 70.0f, sprite, tint);
  s->multiplierTxt = ui.Label(b->gameObject(), "Multiplier", {45.0f, 25.0f}, {180.0f, 50.0f}, 34, kInk);
  s->timeTxt = ui.Label(b->gameObject(), "Time", {45.0f, -28.0f}, {180.0f, 44.0f}, 28, kDim);
  b->onClick.AddListener(s, [s] { s->PressBttn(); });
  // Component, button and thisGo share one object, so this call hides them together. The AI object
  // still reaches the shortcut through ai_bonus_Bttn.
  s->gameObject()->SetActive(false);
  return s;
}

// Builds the unlocked side of the frame: one button shows the lines' panel, the other opens the
// neuron printer. linesPanel has to exist already, because the first listener keeps its pointer.
void BuildOpen(SceneKit& ui, LnObj& hub, AIFrame* frame, GameObject* root, GameObject* linesPanel, AILabScreens& out) {
  GameObject* face = ui.Stretch(root, "Open");
  frame->openGO = face;
  Engine::Text* name = nullptr;
  out.openLines =
      ui.Button(face, "Lines", {kContentX, 160.0f}, {600.0f, 100.0f}, "button_ai_lines", kMax, &name, 36);
  // Moves the caption clear of the icon: the text area covers -200 to 280, and the 64-unit icon
  // centred at -250 ends at -218.
  name->gameObject()->rect.anchoredPosition = {40.0f, 0.0f};
  name->gameObject()->rect.sizeDelta = {480.0f, 90.0f};
  TextBinding::On(name, &TranslateData::AIName);
  Icon(ui, out.openLines->gameObject(), "Icon", {-250.0f, 0.0f}, 64.0f, "icon_neuron", kNeuron);
  out.openLines->onClick.AddListener(out.openLines, [linesPanel] {
    FieldSound::Play("menuopen");
    linesPanel->SetActive(true);
  });

  Engine::Text* create = nullptr;
  out.createNeiron =
      ui.Button(face, "CreateNeuron", {kContentX, -150.0f}, {600.0f, 100.0f}, "button_ai_create", kBuy, &create, 36);
  create->gameObject()->rect.anchoredPosition = {40.0f, 0.0f};
  create->gameObject()->rect.sizeDelta = {480.0f, 90.0f};
  // This caption is handed to the language object instead of being bound through TextBinding like
  // the one above.
  if (hub.language) hub.language->createNeiron_AI = create;
  Icon(ui, out.createNeiron->gameObject(), "Icon", {-250.0f, 0.0f}, 64.0f, "icon_neuron_plus", kNeuron);
  OpenClosePanels* ocp = hub.openClosePanels;
  // The pointer is copied when the button is built, so openClosePanels has to be in the hub by
  // then; with a null one a press does nothing.
  out.createNeiron->onClick.AddListener(out.createNeiron, [ocp] {
    if (ocp) ocp->OpenNeironPanel();
  });
  // Hidden from the start, so that the two faces do not lie over each other.
  face->SetActive(false);
}

// ---- the neuron printer ------------------------------------------------------------------------

GameObject* BuildOrderPanel(SceneKit& ui, LnObj& hub, GameObject* layer, AILabScreens& out) {
  OpenClosePanels* ocp = hub.openClosePanels;
  const Vector2 size{960.0f, 1160.0f};
  GameObject* panel = ui.Box(layer, "NeironCreatePanel", {0.0f, 0.0f}, size);
  ui.Img(panel, "panel_window", kWindow, true);
  // Off before the panel's component is added: it is filled only when shown.
  panel->SetActive(false);
  auto* p = panel->AddComponent<NeironOrderPanel>();
  out.order = p;
  p->translate.nameTxt = ui.Label(panel, "Title", {-40.0f, 510.0f}, {700.0f, 80.0f}, 52, kAccent);
  out.orderClose = ui.Button(panel, "Close", {410.0f, 510.0f}, {100.0f, 100.0f}, "icon_close");
  out.orderClose->onClick.AddListener(ocp, [ocp] { ocp->CloseNeironPanal(); });

  // Free neurons and the queue.
  p->neironReady_Anim = ui.Box(panel, "Ready", {-380.0f, 430.0f}, {120.0f, 120.0f});
  // The beacon is 120 units wide and lies behind the 72-unit icon placed at the same point below,
  // so 24 units of it show on each side while it is on.
  ui.Img(p->neironReady_Anim, "beacon", kNeuron);
  p->neironReady_Anim->SetActive(false);
  Icon(ui, panel, "FreeIcon", {-380.0f, 430.0f}, 72.0f, "icon_neuron", kNeuron);
  p->readyNeironsTXT = ui.Label(panel, "Free", {-200.0f, 430.0f}, {240.0f, 70.0f}, 44, kInk, TextAnchor::MiddleLeft);
  Icon(ui, panel, "QueueIcon", {100.0f, 430.0f}, 64.0f, "icon_timer", kDim);
  p->orderedNeironsTXT = ui.Label(panel, "Queue", {280.0f, 430.0f}, {240.0f, 70.0f}, 44, kInk, TextAnchor::MiddleLeft);

  // The printer: a column the arrow climbs while the neuron being made grows.
  GameObject* printer = ui.Box(panel, "Printer", {-300.0f, 110.0f}, {200.0f, 440.0f});
  p->filling = Bar(ui, printer, "Column", {0.0f, 0.0f}, {70.0f, 360.0f}, kNeuron, Engine::Image::FillMethod::Vertical);
  Icon(ui, printer, "Neuron", {0.0f, 205.0f}, 50.0f, "icon_neuron", kNeuron);
  // Start and Finish are empty markers at -180 and 180, the lower and upper ends of the 360-unit
  // column, so the arrow's path matches the fill. The arrow is first placed on Start. If the
  // column's height changes, both markers have to move with it.
  GameObject* start = ui.Box(printer, "Start", {-70.0f, -180.0f}, {4.0f, 4.0f});
  GameObject* finish = ui.Box(printer, "Finish", {-70.0f, 180.0f}, {4.0f, 4.0f});
  GameObject* arrowObj = ui.Box(printer, "Arrow", {-70.0f, -180.0f}, {56.0f, 56.0f});
  ui.Img(arrowObj, "icon_arrow_right", kAccent);
  auto* arrow = printer->AddComponent<ArrowNeironPrinter>();
  arrow->startRtr = start;
  arrow->finishRtr = finish;
  arrow->rectRtr = arrowObj;
  p->arrow = arrow;
  // The printer's working sound and animation, on while it prints and the panel is shown.
  auto sound = [&](const char* name, const char* clip) {
    auto* s = ui.scene.CreateObject(name, printer)->AddComponent<Engine::AudioSource>();
    s->clip = clip;
    s->loop = true;
    s->playOnAwake = true;
    // Disabled at once, so that a source set to playOnAwake and loop does not start before
    // anything is being printed.
    s->SetEnabled(false);
    return s;
  };
  p->arrow1 = sound("WorkSound", "CellsMixing");
  p->arrow2 = sound("WorkSound2", "AiOPen");
  p->w1 = printer->AddComponent<Engine::Animator>();
  // Off for the same reason as the two sounds: there is nothing to animate until printing starts.
  p->w1->SetEnabled(false);
  p->fillingProgresTXT = ui.Label(panel, "Progress", {150.0f, 170.0f}, {520.0f, 60.0f}, 40, kInk);
  p->fillingProgres_ProcentTXT = ui.Label(panel, "Percent", {150.0f, 80.0f}, {520.0f, 60.0f}, 36, kDim);

  // One neuron or ten per order.
  auto* sizeSwitch = panel->AddComponent<ButtonAI_Man>();
  out.sizeSwitch = sizeSwitch;
  // Builds one size button and its highlight. The highlight is made first and is larger, 230 by
  // 130 against 200 by 100, so a rim of 15 units shows round the button. Its pointer goes out
  // through the last parameter into the size switch.
  auto sizeButton = [&](const char* name, float x, const char* caption, GameObject** highlight) {
    GameObject* h = ui.Box(panel, std::string(name) + "Selected", {x, -180.0f}, {230.0f, 130.0f});
    ui.Img(h, "research_cell_selected", kAccent);
    *highlight = h;
    Engine::Text* label = nullptr;
    Engine::Button* b = ui.Button(panel, name, {x, -180.0f}, {200.0f, 100.0f}, "button_panel", kMax, &label, 44);
    label->text = caption;
    return b;
  };
  out.orderOne = sizeButton("One", -120.0f, "1", &sizeSwitch->oneUP_AnimObj);
  out.orderTen = sizeButton("Ten", 120.0f, "10", &sizeSwitch->tenUP_AnimObj);
  // Both highlights are created active; turning this one off leaves One as the visible choice.
  sizeSwitch->tenUP_AnimObj->SetActive(false);
  out.orderOne->onClick.AddListener(sizeSwitch, [sizeSwitch] { sizeSwitch->PressOneUPBttn(); });
  out.orderTen->onClick.AddListener(sizeSwitch, [sizeSwitch] { sizeSwitch->PressTenUPBttn(); });

  // The order, for antimatter or for quants.
  out.orderAntimater =
      ui.Button(panel, "BuyAntimatter", {-230.0f, -380.0f}, {400.0f, 140.0f}, "button_ai_antimatter", kBuy);
  Icon(ui, out.orderAntimater->gameObject(), "Icon", {-140.0f, 0.0f}, 76.0f, "icon_antimatter", kAntimatter);
  p->antimaterCostTxt = ui.Label(out.orderAntimater->gameObject(), "Price", {40.0f, 0.0f}, {280.0f, 100.0f}, 42, kInk);
  // The panel's component gets a pointer to the antimatter button, but for quants just the price
  // label; the quant button is known to out alone.
  p->upToResBttn = out.orderAntimater;
  out.orderAntimater->onClick.AddListener(p, [p] { p->ByNeiron_Antimater(); });
  out.orderQuants = ui.Button(panel, "BuyQuants", {230.0f, -380.0f}, {400.0f, 140.0f}, "button_quant", kQuantButton);
  Icon(ui, out.orderQuants->gameObject(), "Icon", {-140.0f, 0.0f}, 76.0f, "icon_quant");
  p->quantCostTxt = ui.Label(out.orderQuants->gameObject(), "Price", {40.0f, 0.0f}, {280.0f, 100.0f}, 42, kInk);
  out.orderQuants->onClick.AddListener(p, [p] { p->ByNeiron_Quants(); });

  // Under the shop, which a short purchase opens over it.
  int index = static_cast<int>(layer->children().size()) - 1;
  if (ocp) {
    // index starts as the last place, because the new panel is already among the children. A shop
    // panel on the same layer lowers it to its own place: with 9 children and a shop at 5, index
    // goes from 8 to 5. Moving the printer there pushes the shop up to 6, so the shop is still
    // drawn over it.
    for (GameObject* shop : {ocp->shopPanel, ocp->shopPanel_RU})
      if (shop && shop->parent() == layer) index = std::min(index, shop->GetSiblingIndex());
    // The open and close buttons go through OpenClosePanels, which gets its pointer to the printer
    // here.
    ocp->neironCreatePanel = panel;
  }
  panel->SetSiblingIndex(index);
  return panel;
}

// ---- the lines' panel ------------------------------------------------------------------------

struct LineRow {
  Engine::Button* assign = nullptr;
};

// One line's row: its caption and value, its progress, its neurons and speed, its assign button.
void Row(SceneKit& ui, GameObject* win, AI_BonusLine* line, const std::string& name, float y,
         const TranslateData::Text TranslateData::*caption, GameObject* noNeirons, AILabScreens& out) {
  GameObject* row = ui.Box(win, name, {0.0f, y}, {940.0f, 130.0f});
  ui.Img(row, "panel_ai_line", Color{1.0f, 1.0f, 1.0f, 0.05f});
  // Taken by reference, so that the labels and the bar assigned below land in the line itself and
  // not in a copy.
  AI_BonusLineVisual& v = line->lineVisual;
  // caption is a pointer to a member of TranslateData, chosen by the caller; with a null one the
  // row gets no caption label.
  if (caption)
    TextBinding::On(ui.Label(row, "Caption", {-330.0f, 38.0f}, {260.0f, 36.0f}, 26, kDim, TextAnchor::MiddleLeft),
                    caption);
  v.total_Bonus_Txt = ui.Label(row, "Value", {-330.0f, -14.0f}, {260.0f, 56.0f}, 40, kAccent, TextAnchor::MiddleLeft);
  v.filling = Bar(ui, row, "Progress", {80.0f, 30.0f}, {440.0f, 36.0f}, kNeuron);
  v.fillings_Txt = ui.Label(row, "Filling", {80.0f, 30.0f}, {420.0f, 36.0f}, 22, kInk);
  Icon(ui, row, "NeuronIcon", {-120.0f, -30.0f}, 40.0f, "icon_neuron", kNeuron);
  v.nieronWork_Txt = ui.Label(row, "Neurons", {-20.0f, -30.0f}, {150.0f, 40.0f}, 28, kInk, TextAnchor::MiddleLeft);
  v.speedVal_Txt = ui.Label(row, "Speed", {190.0f, -30.0f}, {200.0f, 40.0f}, 28, kDim, TextAnchor::MiddleLeft);
  Engine::Button* assign = ui.Button(row, "Assign", {415.0f, 0.0f}, {100.0f, 100.0f}, "icon_plus", kBuy);
  assign->onClick.AddListener(line, [line] { line->HireNeiron(); });
  // The line's own number is the index, so the numbers have to differ and lie within the array; of
  // two equal ones only the later button would remain in out.assign.
  out.assign[static_cast<size_t>(line->number)] = assign;
  line->noNeironsPanel = noNeirons;
  // Each assignment leaves a short glow on the row.
  line->parent = row;
  // As large as the row and created last, so the glow lies over everything in it; the low alpha
  // keeps the texts readable.
  line->reserchEffect = ui.Box(row, "AssignEffect", {0.0f, 0.0f}, {940.0f, 130.0f});
  ui.Img(line->reserchEffect, "panel_ai_line_glow", kNeuron.WithAlpha(0.3f));
  line->reserchEffect->SetActive(false);
}

// Lays out a heading with the bonus button and the pair's two rows at fixed distances below y. For
// y 580 the rows are centred at 475 and 335, and the lower one ends at 270, above the next heading
// at 220. FillLines therefore steps y by 360. k both names the block and indexes out.pairBonus.
void PairBlock(SceneKit& ui, GameObject* win, AI_MultiBonus* pair, int k, float y, const std::string& sprite,
               Color tint, GameObject* bonusPanel, GameObject* noNeirons, AILabScreens& out) {
  const std::string name = "Pair" + std::to_string(k);
  GameObject* head = ui.Box(win, name, {0.0f, y}, {940.0f, 70.0f});
  Icon(ui, head, "Icon", {-430.0f, 0.0f}, 60.0f, sprite, tint);
  ui.Img(ui.Box(head, "Rule", {-80.0f, 0.0f}, {560.0f, 4.0f}), "research_section_line", kAccent.WithAlpha(0.4f));
  Engine::Text* label = nullptr;
  Engine::Button* bonus = ui.Button(head, "Bonus", {300.0f, 0.0f}, {320.0f, 64.0f}, "button_ai_bonus", kBuy, &label, 28);
  TextBinding::On(label, &TranslateData::getBonus_AI);
  bonus->onClick.AddListener(pair, [pair] { pair->PressBttn(); });
  out.pairBonus[static_cast<size_t>(k)] = bonus;
  // The pairs share one bonus panel, so its content depends on which pair's button was pressed.
  pair->bonusInfoPanel = bonusPanel;
  Row(ui, win, pair->multiplierLine, name + "Multiplier", y - 105.0f, &TranslateData::multiplier, noNeirons, out);
  Row(ui, win, pair->timeLine, name + "Time", y - 245.0f, &TranslateData::timeShiftTxt, noNeirons, out);
}

// Builds just the window with its title, close button and count of free neurons. The rows are left
// to FillLines, because the panels they point to do not exist yet.
GameObject* BuildLines(SceneKit& ui, AI& ai, GameObject* layer, AILabScreens& out) {
  const Vector2 size{1000.0f, 1640.0f};
  GameObject* win = nullptr;
  GameObject* panel = ModalPanel(ui, layer, "AIPanel", size, &win);
  // Hidden before AIPAnel is added, so that the component is not enabled until the panel is
  // opened. The bonus, information and notice panels keep the same order.
  panel->SetActive(false);
  out.lines = panel->AddComponent<AIPAnel>();
  ai.aiPanel = out.lines;
  TextBinding::On(ui.Label(win, "Title", {-40.0f, 750.0f}, {760.0f, 80.0f}, 48, kAccent), &TranslateData::AIName);
  out.linesClose = CloseButton(ui, win, size, panel);
  Icon(ui, win, "FreeIcon", {-110.0f, 665.0f}, 60.0f, "icon_neuron", kNeuron);
  out.lines->freeNeironsValTxt =
      ui.Label(win, "Free", {50.0f, 665.0f}, {260.0f, 60.0f}, 42, kInk, TextAnchor::MiddleLeft);
  return panel;
}

void FillLines(SceneKit& ui, AI& ai, GameObject* panel, GameObject* bonusPanel, GameObject* infoPanel,
               GameObject* noNeirons, AILabScreens& out) {
  // Finds the box by the name that ModalPanel gives it, so the two strings have to stay equal.
  GameObject* win = panel->Find("Window");
  PairBlock(ui, win, ai.energy_Bonus, 0, 580.0f, "icon_energy", kAccent, bonusPanel, noNeirons, out);
  PairBlock(ui, win, ai.know_Bonus, 1, 220.0f, "lamp_knowledge", kKnowledge, bonusPanel, noNeirons, out);
  PairBlock(ui, win, ai.dataCentr_Bonus, 2, -140.0f, "icon_flops", Color{1.0f, 0.78f, 0.35f, 1.0f}, bonusPanel,
            noNeirons, out);

  // The seventh line belongs to no pair, so its heading has an information button where the pairs
  // have a bonus button.
  GameObject* head = ui.Box(win, "Injections", {0.0f, -500.0f}, {940.0f, 70.0f});
  Icon(ui, head, "Icon", {-430.0f, 0.0f}, 60.0f, "ai_injections", kAccent);
  TextBinding::On(ui.Label(head, "Caption", {-90.0f, 0.0f}, {600.0f, 56.0f}, 30, kInk, TextAnchor::MiddleLeft),
                  &TranslateData::adronebusterTop_AI);
  AI_BonusLine* line = ai.ingections;
  out.injectionsInfo = ui.Button(head, "Info", {420.0f, 0.0f}, {80.0f, 80.0f}, "icon_info", kAccent);
  out.injectionsInfo->onClick.AddListener(line, [line] { line->PressTOInfoPanel(); });
  line->infoPanel = infoPanel;
  Row(ui, win, line, "InjectionsLine", -605.0f, &TranslateData::currentValue_AI, noNeirons, out);
}

// ---- the pair's bonus panel, the injections' information, the no-neurons notice ----------------

GameObject* BuildBonus(SceneKit& ui, GameObject* layer, AILabScreens& out) {
  const Vector2 size{900.0f, 1000.0f};
  GameObject* win = nullptr;
  GameObject* panel = ModalPanel(ui, layer, "AIBonusPanel", size, &win);
  panel->SetActive(false);
  auto* b = panel->AddComponent<Panel_AI_Bonus>();
  out.bonus = b;
  b->translate.nameTxt = ui.Label(win, "Title", {-30.0f, 420.0f}, {720.0f, 80.0f}, 44, kAccent);
  Engine::Button* close = ui.Button(win, "Close", {size.x / 2 - 60.0f, size.y / 2 - 60.0f}, {90.0f, 90.0f}, "icon_close");
  // This window does not use CloseButton, because closing has to go through the component's own
  // Close method.
  close->onClick.AddListener(b, [b] { b->Close(); });
  out.bonusClose = close;
  // One picture per pair, in the order of the index k in FillLines: energy, knowledge, data
  // centre. The image starts with the first.
  b->bonusSprite = {"icon_energy", "lamp_knowledge", "icon_flops"};
  b->bonusImage = ui.Img(ui.Box(win, "Picture", {0.0f, 270.0f}, {150.0f, 150.0f}), b->bonusSprite[0], kInk);
  // Builds a caption and its value side by side: the caption covers -410 to 10, the value 30 to
  // 410. The caption's pointer goes out through the parameter into the translate fields, and the
  // value label is returned for the component.
  auto row = [&](const std::string& name, float y, Engine::Text** caption, int fontSize, Color color) {
    *caption = ui.Label(win, name + "Caption", {-200.0f, y}, {420.0f, 60.0f}, 30, kDim, TextAnchor::MiddleLeft);
    return ui.Label(win, name, {220.0f, y}, {380.0f, 60.0f}, fontSize, color, TextAnchor::MiddleLeft);
  };
  Panel_AI_Bonus_Translate& tr = b->translate;
  b->speedNow_Txt = row("Production", 130.0f, &tr.currentProfitTxt, 34, kInk);
  b->multiplier_Txt = row("Multiplier", 40.0f, &tr.multiplierTxt, 34, kInk);
  b->time_Txt = row("Time", -50.0f, &tr.timeShiftTxt, 34, kInk);
  ui.Img(ui.Box(win, "Rule", {0.0f, -105.0f}, {800.0f, 4.0f}), "research_section_line", kAccent.WithAlpha(0.4f));
  b->bonus_Txt = row("Total", -160.0f, &tr.totalTxt, 42, kKnowledge);
  // The button's own label becomes getbonusTxt, so it is translated along with the captions above.
  b->getBonus = ui.Button(win, "Get", {0.0f, -340.0f}, {560.0f, 130.0f}, "button_ai_get", kBuy, &tr.getbonusTxt, 40);
  b->getBonus->interactable = false;
  b->getBonus->onClick.AddListener(b, [b] { b->GetBonus(); });
  return panel;
}

// Builds the window opened from the injections' information button. Titles and captions go into
// the fields ending in Tr_AI, the number into curVal_Text, all without text at this point.
GameObject* BuildInfo(SceneKit& ui, GameObject* layer, AILabScreens& out) {
  const Vector2 size{860.0f, 640.0f};
  GameObject* win = nullptr;
  GameObject* panel = ModalPanel(ui, layer, "AIInfoPanel", size, &win);
  panel->SetActive(false);
  auto* info = panel->AddComponent<ConstBonusInfoPanel>();
  out.info = info;
  out.infoClose = CloseButton(ui, win, size, panel);
  Icon(ui, win, "Icon", {0.0f, 200.0f}, 120.0f, "ai_injections", kAccent);
  info->topTr_AI = ui.Label(win, "Title", {0.0f, 90.0f}, {760.0f, 70.0f}, 40, kAccent);
  info->descriptTr_AI = ui.Label(win, "Description", {0.0f, -20.0f}, {760.0f, 120.0f}, 30, kDim);
  // The caption is right-aligned and ends at 110, the value is left-aligned and starts at 140, so
  // the two stay next to each other whatever their length.
  info->currentValueTr_AI =
      ui.Label(win, "CurrentCaption", {-110.0f, -170.0f}, {440.0f, 60.0f}, 32, kInk, TextAnchor::MiddleRight);
  info->curVal_Text = ui.Label(win, "Current", {230.0f, -170.0f}, {180.0f, 60.0f}, 42, kAccent, TextAnchor::MiddleLeft);
  return panel;
}

// Builds the one notice that all seven lines receive as noNeironsPanel, so it has to be made
// before FillLines runs.
GameObject* BuildNoNeirons(SceneKit& ui, GameObject* layer, AILabScreens& out) {
  const Vector2 size{800.0f, 440.0f};
  GameObject* win = nullptr;
  GameObject* panel = ModalPanel(ui, layer, "NoNeirons", size, &win);
  panel->SetActive(false);
  auto* tr = panel->AddComponent<Neiron_NotEnought>();
  out.noNeironsClose = CloseButton(ui, win, size, panel);
  Icon(ui, win, "Icon", {0.0f, 90.0f}, 120.0f, "icon_neuron", kNeuron);
  tr->not_Enough_Neurons_AI = ui.Label(win, "Text", {0.0f, -70.0f}, {700.0f, 110.0f}, 38, kInk);
  out.noNeirons = panel;
  return panel;
}

}  // namespace

// Builds the screens in the order in which they depend on each other. If labRoot, labPanels or
// hub.ai is null, nothing is created and a freshly constructed result is returned, so a caller has
// to check what it uses.
AILabScreens BuildAILabScreens(Engine::Scene& scene, LnObj& hub, GameObject* labRoot, GameObject* labPanels) {
  SceneKit ui{scene};
  AILabScreens out;
  AI* ai = hub.ai;
  if (!labRoot || !labPanels || !ai) return out;
  // FillLines follows the pointers to the pairs and their lines, so these have to exist first.
  ai->EnsureLines();

  // The lab's panels, in drawing order: the lines, then what opens over them.
  GameObject* linesPanel = BuildLines(ui, *ai, labPanels, out);
  GameObject* bonusPanel = BuildBonus(ui, labPanels, out);
  GameObject* infoPanel = BuildInfo(ui, labPanels, out);
  GameObject* noNeirons = BuildNoNeirons(ui, labPanels, out);
  FillLines(ui, *ai, linesPanel, bonusPanel, infoPanel, noNeirons, out);

  // The frame: the hub's own moves from the managers onto the lab's screen, under its panels.
  AIFrame* frame = hub.ai_frame;
  // A frame already known to the hub is reused together with its object, so pointers to it stay
  // valid. Otherwise a new object is made, and its component is entered in the hub below.
  GameObject* root = frame ? frame->gameObject() : scene.CreateObject("AIFrame", labRoot);
  if (!frame) {
    frame = root->AddComponent<AIFrame>();
    hub.ai_frame = frame;
  }
  root->SetParent(labRoot);
  // Clears the layout the object had under its former parent before the frame's own position and
  // size are set.
  root->rect = {};
  root->rect.anchoredPosition = kFramePos;
  root->rect.sizeDelta = kFrameSize;
  // Takes the place of labPanels and pushes that object one further, so the panels are drawn over
  // the frame. This counts on labPanels being a child of labRoot as well.
  root->SetSiblingIndex(labPanels->GetSiblingIndex());
  ui.Img(root, "panel_ai_frame", kFrame, true);
  out.frame = frame;
  BuildLocked(ui, frame, root, out);
  BuildOpen(ui, hub, frame, root, linesPanel, out);
  // The shortcuts are children of root and not of a face, so switching faces does not hide them,
  // and they are drawn over both. With 290-unit buttons centred at 30 and 340, a gap of 20 remains
  // between them.
  out.shortcuts[0] = Shortcut(ui, root, "EnergyShortcut", 30.0f, 1, "icon_energy", kAccent, bonusPanel);
  out.shortcuts[1] =
      Shortcut(ui, root, "DataCentreShortcut", 340.0f, 2, "icon_flops", Color{1.0f, 0.78f, 0.35f, 1.0f}, bonusPanel);
  ai->ai_bonus_Bttn = {out.shortcuts[0], out.shortcuts[1]};

  // The printer goes on InfoCanvas and not among the lab's panels. Without that canvas it is not
  // built, which is why out.order is checked before it is handed to AI.
  if (GameObject* layer = scene.Find("InfoCanvas")) BuildOrderPanel(ui, hub, layer, out);
  if (out.order) ai->neironPanel = out.order;
  return out;
}
