/*
 * Builds the lab's scientist area, tutorial and open-a-new-location panel, then hands the area's
 * grid to BuildScienceSeats for the seats and their windows. Each helper creates its objects and
 * stores them both in the component that runs them and in the ScienceLabPanels result; the two
 * panels also go to the switchboard, OpenCloseSciensPanels. Close controls call the switchboard,
 * the tutorial's arrows swap steps directly, and the offer buttons call ColliderInfoBlock. The
 * area must be built before the seats, which need its layout group.
 */
#include "Scenes/BuildScienceLabPanels.h"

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
#include "Scenes/BuildScienceSeats.h"
#include "Scenes/SceneKit.h"
#include "Sciens/Collider/ColliderInfoBlock.h"
#include "Sciens/LearningScients.h"
#include "Sciens/Litlle/ScienceAccsesAllowedPanel.h"
#include "Sciens/OpenCloseSciensPanels.h"
#include "Sciens/PositionSciens.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;
using Engine::Vector2;
using namespace Palette;

const Color kQuantButton{0.20f, 0.45f, 0.85f, 1.0f};
const Color kKnowledge{0.55f, 1.0f, 0.65f, 1.0f};
const Color kBarBack{1.0f, 1.0f, 1.0f, 0.15f};

// The tutorial: one step on view at a time, arrows between them, the gift on the last.
void BuildLearning(SceneKit& ui, GameObject* panels, OpenCloseSciensPanels* ocp, ScienceLabPanels& out) {
  GameObject* panel = ui.Box(panels, "LearningPanel", {0.0f, 0.0f}, {900.0f, 1100.0f});
  ui.Img(panel, "panel_window", kWindow, true);
  auto* learning = panel->AddComponent<LearningScients>();
  ui.Img(ui.Box(panel, "Icon", {0.0f, 380.0f}, {200.0f, 200.0f}), "icon_knowledge_star", kKnowledge);
  out.learningClose = ui.Button(panel, "Close", {380.0f, 480.0f}, {100.0f, 100.0f}, "icon_close");
  out.learningClose->onClick.AddListener(ocp, [ocp] { ocp->CloseLearningPanelPanel(); });

  // Member pointers let the loop reach separately named text fields by index: k = 0 fills
  // textTr.fisrt and k = 6 fills textTr.seventh. The list must stay in step order and hold as many
  // entries as out.steps, because fields[k] is read unchecked.
  Engine::Text* TextTranslate_ScienseLearning::*fields[7] = {
      &TextTranslate_ScienseLearning::fisrt,  &TextTranslate_ScienseLearning::second,
      &TextTranslate_ScienseLearning::third,  &TextTranslate_ScienseLearning::fourth,
      &TextTranslate_ScienseLearning::fifth,  &TextTranslate_ScienseLearning::sixth,
      &TextTranslate_ScienseLearning::seventh};
  for (size_t k = 0; k < out.steps.size(); ++k) {
    GameObject* step = ui.Box(panel, "Step" + std::to_string(k + 1), {0.0f, -120.0f}, {900.0f, 800.0f});
    learning->textTr.*fields[k] = ui.Label(step, "Text", {0.0f, 80.0f}, {780.0f, 460.0f}, 40);
    ui.Label(step, "Number", {0.0f, -300.0f}, {200.0f, 60.0f}, 34, kDim, TextAnchor::MiddleCenter,
             std::to_string(k + 1) + " / 7");
    // All seven steps share one spot, so a second active step would draw over the first.
    step->SetActive(k == 0);
    out.steps[k] = step;
  }
  learning->fisrtPanel = out.steps[0];
  learning->secondPanel = out.steps[1];
  learning->thirdPanel = out.steps[2];
  learning->fourthPanel = out.steps[3];
  learning->fifthPanel = out.steps[4];
  learning->sixtPanel = out.steps[5];
  learning->seventhPanel = out.steps[6];
  // The last step stays hidden until it is reached.
  learning->thisGo = out.steps[6];

  // Comparing k + 1 avoids subtracting from an unsigned size. Seven steps give k = 0 to 5, which
  // exactly fills the six entries of next and of back.
  for (size_t k = 0; k + 1 < out.steps.size(); ++k) {
    GameObject* from = out.steps[k];
    GameObject* to = out.steps[k + 1];
    // Each arrow hangs on the step it leaves, so it vanishes with that step; the first step gets
    // no Back and the last no Next.
    out.next[k] = ui.Button(from, "Next", {300.0f, -300.0f}, {130.0f, 110.0f}, "button_panel", kBuy);
    ui.Img(ui.Box(out.next[k]->gameObject(), "Icon", {0.0f, 0.0f}, {70.0f, 70.0f}), "icon_arrow_right", kInk);
    // from and to are copied into the closure because they are locals of this pass of the loop.
    out.next[k]->onClick.AddListener(learning, [from, to] {
      from->SetActive(false);
      to->SetActive(true);
    });
    out.back[k] = ui.Button(to, "Back", {-300.0f, -300.0f}, {130.0f, 110.0f}, "button_panel", kMax);
    ui.Img(ui.Box(out.back[k]->gameObject(), "Icon", {0.0f, 0.0f}, {70.0f, 70.0f}), "icon_arrow_left", kInk);
    out.back[k]->onClick.AddListener(learning, [from, to] {
      to->SetActive(false);
      from->SetActive(true);
    });
  }
  // The gift ends the tutorial and closes it.
  Engine::Text* take = nullptr;
  out.takeGift = ui.Button(out.steps[6], "Take", {0.0f, -180.0f}, {460.0f, 120.0f}, "button_panel", kBuy, &take, 40);
  // The caption makes room inside the 460-wide button: it spans -200 to 100, the icon 102 to 158
  // and the amount 165 to 225, short of the right edge at 230.
  take->gameObject()->rect.anchoredPosition = {-50.0f, 0.0f};
  take->gameObject()->rect.sizeDelta = {300.0f, 110.0f};
  TextBinding::On(take, &TranslateData::getSredingerString);
  ui.Img(ui.Box(out.takeGift->gameObject(), "Icon", {130.0f, 0.0f}, {56.0f, 56.0f}), "icon_quant", kInk);
  ui.Label(out.takeGift->gameObject(), "Amount", {195.0f, 0.0f}, {60.0f, 60.0f}, 34, kInk, TextAnchor::MiddleLeft,
           "+" + std::to_string(LearningScients::bonusForLearning));
  out.takeGift->onClick.AddListener(learning, [learning, ocp] {
    learning->CloseLastObj();
    ocp->CloseLearningPanelPanel();
  });

  panel->SetActive(false);
  ocp->LearningPanel = panel;
  out.learning = learning;
  out.learningPanel = panel;
}

// The open-a-new-location panel: the location's picture and name, the progress of the energy
// toward its price with the quant offer, or the research button once the energy is there.
void BuildLocationPanel(SceneKit& ui, GameObject* panels, OpenCloseSciensPanels* ocp, ScienceLabPanels& out) {
  GameObject* panel = ui.Box(panels, "ColliderFirstInfo", {0.0f, 0.0f}, {900.0f, 1200.0f});
  ui.Img(panel, "panel_window", kWindow, true);
  // Off before the block is added, so it is filled only when shown.
  panel->SetActive(false);
  auto* block = panel->AddComponent<ColliderInfoBlock>();
  out.locationClose = ui.Button(panel, "Close", {380.0f, 530.0f}, {100.0f, 100.0f}, "icon_close");
  out.locationClose->onClick.AddListener(ocp, [ocp] { ocp->CloseReactorFirstPanel(); });
  block->openNewLocationTxt = ui.Label(panel, "Caption", {0.0f, 500.0f}, {640.0f, 90.0f}, 48, kAccent);

  // The three pictures lie on one spot and start hidden; the block holds each in its own field, so
  // it can show them separately.
  auto picture = [&](const char* name, const char* sprite, Color tint) {
    GameObject* o = ui.Box(panel, name, {0.0f, 280.0f}, {280.0f, 280.0f});
    ui.Img(o, sprite, tint);
    o->SetActive(false);
    return o;
  };
  block->compIMG = picture("DataCentre", "icon_flops_box", Color{1.0f, 0.78f, 0.35f, 1.0f});
  block->reactorIMG = picture("Reactor", "reactor_lvl_00", kInk);
  block->colliderIMG = picture("Collider", "icon_particle", kAccent);
  block->descriptLocationTxt = ui.Label(panel, "Name", {0.0f, 90.0f}, {800.0f, 90.0f}, 56);

  // While the energy is short: how far it has come, and the quant offer.
  GameObject* progress = ui.Box(panel, "Progress", {0.0f, -260.0f}, {900.0f, 560.0f});
  block->showPercentGO = progress;
  block->neededEnergyTrText = ui.Label(progress, "NeedEnergy", {0.0f, 230.0f}, {800.0f, 60.0f}, 36, kDim);
  ui.Img(ui.Box(progress, "EnergyIcon", {-340.0f, 150.0f}, {60.0f, 60.0f}), "icon_energy", kAccent);
  block->costText = ui.Label(progress, "Energy", {40.0f, 150.0f}, {680.0f, 70.0f}, 44, kAccent);
  ui.Img(ui.Box(progress, "BarBack", {0.0f, 50.0f}, {760.0f, 56.0f}), "bar_back", kBarBack);
  // Shares BarBack's rectangle. With a horizontal fill the fill amount is the visible share of the
  // width: 0 leaves the bar empty, 0.25 shows 190 of 760 units. The percent label is created later
  // so that it lies on top.
  block->fillingImg = ui.Img(ui.Box(progress, "Bar", {0.0f, 50.0f}, {760.0f, 56.0f}), "bar_fill", kAccent);
  block->fillingImg->type = Engine::Image::ImageType::Filled;
  block->fillingImg->fillMethod = Engine::Image::FillMethod::Horizontal;
  block->fillingImg->SetFillAmount(0.0f);
  block->percentText = ui.Label(progress, "Percent", {0.0f, 50.0f}, {400.0f, 56.0f}, 32);
  out.quantButton = ui.Button(progress, "Quants", {0.0f, -150.0f}, {420.0f, 130.0f}, "button_quant", kQuantButton);
  GameObject* quants = out.quantButton->gameObject();
  ui.Img(ui.Box(quants, "Icon", {-90.0f, 0.0f}, {70.0f, 70.0f}), "icon_quant", kInk);
  block->costQuantsText = ui.Label(quants, "Price", {50.0f, 0.0f}, {200.0f, 90.0f}, 48, kInk, TextAnchor::MiddleLeft);
  out.quantButton->onClick.AddListener(block, [block] { block->OpenNewLocation_Quants(); });

  // Once the energy is there: research it for nothing.
  GameObject* research = ui.Box(panel, "Research", {0.0f, -260.0f}, {900.0f, 560.0f});
  // Takes the same rectangle as Progress, so the two would overlap if shown together; Progress
  // starts on and this one off.
  block->researchLockationGO = research;
  out.researchButton = ui.Button(research, "Research", {0.0f, 0.0f}, {560.0f, 150.0f}, "button_panel", kBuy,
                                 &block->researchTxt, 48);
  block->researchBttn = out.researchButton;
  out.researchButton->onClick.AddListener(block, [block] { block->OpenNewLoaction(); });
  research->SetActive(false);

  ocp->colliderFirstInfo = panel;
  out.location = block;
  out.locationPanel = panel;
}

// The scientists' grid between two anchors that follow the safe area's height; its seats come
// with the scientists.
void BuildScientistsArea(SceneKit& ui, GameObject* labRoot, GameObject* panels, ScienceLabPanels& out) {
  // A new child comes last and would draw over the panels. Taking their index moves it just
  // beneath: with panels at 3 and the area at 4, the area becomes 3 and panels 4. This counts on
  // both having the same parent.
  GameObject* area = ui.Stretch(labRoot, "ScientistsArea");
  // Under the panels.
  if (panels) area->SetSiblingIndex(panels->GetSiblingIndex());
  auto* position = area->AddComponent<PositionSciens>();
  // Below the AI lab's frame.
  GameObject* top = ui.Box(area, "TopAnchor", {0.0f, 180.0f}, {1000.0f, 10.0f});
  // Halved on a 16:9 safe area, lower on a taller one.
  GameObject* bottom = ui.Box(area, "BottomAnchor", {0.0f, -1700.0f}, {1000.0f, 10.0f});
  GameObject* first = ui.Box(area, "ScientistPos", {0.0f, -490.0f}, {1000.0f, 10.0f});
  // Rows of three seats hanging from the top anchor, clear of the research button below.
  GameObject* grid = ui.Box(top, "Grid", {0.0f, 130.0f}, {980.0f, 940.0f});
  // With the pivot at top centre, the top edge sits 130 above the anchor and the 940 units run
  // down to -810. BuildScienceSeats later scales the grid around this same point, so the top edge
  // stays put.
  grid->rect.pivot = {0.5f, 1.0f};
  auto* layout = grid->AddComponent<Engine::GridLayoutGroup>();
  // Three cells of 300 and two gaps of 40 make 980, the width of the grid's box.
  layout->cellSize = {300.0f, 260.0f};
  layout->spacing = {40.0f, PositionSciens::maxSpacing};
  layout->constraint = Engine::GridLayoutGroup::Constraint::FixedColumnCount;
  layout->SetConstraintCount(3);
  // Filling starts at the lower left, so seats 0 to 2 take the lowest row and later seats the rows
  // above.
  layout->startCorner = Engine::GridLayoutGroup::Corner::LowerLeft;
  // Both fields of a pair get the same object, since a GameObject here carries its rect and its
  // transform together.
  position->topPosit_RcTr = top;
  position->topPosit_Tr = top;
  position->botPosit_RcTr = bottom;
  position->botPosit_Tr = bottom;
  position->scientistPos = first;
  position->gridGroup = layout;
  out.position = position;
  out.scientistsArea = area;
  out.grid = layout;
}

}  // namespace

// The result can be partly filled: without a Managers object access stays null, and without the
// root, panel layer or switchboard every other field keeps its default. Callers have to test the
// pointers they use.
ScienceLabPanels BuildScienceLabPanels(Engine::Scene& scene, LnObj& hub, GameObject* labRoot, GameObject* panels) {
  SceneKit ui{scene};
  ScienceLabPanels out;
  OpenCloseSciensPanels* ocp = hub.openCloseSciens;
  // The access notice waits while the lab is not shown: its check lives with the managers.
  if (GameObject* managers = scene.Find("Managers"))
    out.access = ui.Manager<ScienceAccsesAllowedPanel>(managers, "ScienceAccsesAllowedPanel");
  if (!labRoot || !panels || !ocp) return out;
  BuildScientistsArea(ui, labRoot, panels, out);
  BuildLearning(ui, panels, ocp, out);
  BuildLocationPanel(ui, panels, ocp, out);
  out.seats = BuildScienceSeats(scene, hub, out.grid, panels);
  return out;
}
