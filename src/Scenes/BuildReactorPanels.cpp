/*
 * Builds the reactor's windows in two passes. BuildReactorScreenPanels comes first: it fills the
 * filling bar's info panels, hangs the level-all panel with its button under the reactor screen,
 * and returns that panel's component. BuildReactorPanels then puts seven hidden windows on the
 * panel layer and stores each in its field of OpenClosePanels. It reads reactor.buy and
 * reactor.upAll, so the caller has to store the first pass's result in reactor.upAll before the
 * second. Widgets reach the panel components as plain pointers, and the buttons' listeners forward
 * clicks to those components, to the switchboard or to the purchase manager.
 */
#include "Scenes/BuildReactorPanels.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Media/ParticleSystem.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Language/Little/EczoAllUPTranslate.h"
#include "Language/Little/FillingReactorPanel.h"
#include "Language/Little/FinallFilingReactorTr.h"
#include "Language/Little/MainFinishRreactorTr.h"
#include "Language/Little/ReactorFillingCongratTR.h"
#include "Language/TextBinding.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Reactor/AllSlotsReactorMerge.h"
#include "Reactor/ByUransRods.h"
#include "Reactor/CreateRod.h"
#include "Reactor/DataBaseReactor.h"
#include "Reactor/FillingPrgrsEczoLvl.h"
#include "Reactor/FinallReactorTR.h"
#include "Reactor/InfoPrgressBar.h"
#include "Reactor/MainFinshReactTr.h"
#include "Reactor/ProgressBarRaector.h"
#include "Reactor/ReactorBonusAnimationPanel.h"
#include "Reactor/ReactorBonusPanel.h"
#include "Reactor/ReactorProgress.h"
#include "Reactor/ReactorResourseBttn.h"
#include "Reactor/UpSomeLvlRods.h"
#include "Reactor/infoReactorSlot.h"
#include "Reactor/infoRodSlot.h"
#include "Reactor/maExzoPanel.h"
#include "Scenes/BuildReactor.h"
#include "Scenes/SceneKit.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;
using namespace Palette;

const Color kRodTint{0.55f, 1.0f, 0.55f, 1.0f};
const Color kQuantTint{0.45f, 0.35f, 0.85f, 1.0f};
const Color kAntimatterTint{0.55f, 0.30f, 0.75f, 1.0f};
// Nearly transparent white, used as the background of the bonus cells, so the window behind them
// stays visible.
const Color kRowTint{1.0f, 1.0f, 1.0f, 0.08f};
const Color kMarkTint{1.0f, 0.85f, 0.3f, 1.0f};

// A window of the switchboard on the panel layer, hidden until opened.
GameObject* Panel(SceneKit& ui, GameObject* layer, OpenClosePanels::Panel& slot, const std::string& name,
                  Engine::Vector2 size) {
  // slot refers to a field of OpenClosePanels, so this assignment is what registers the window on
  // the switchboard. The builders then keep adding children to the returned pointer, which is the
  // same object, while it is already hidden.
  slot = ui.Box(layer, name, {0.0f, 0.0f}, size);
  ui.Img(slot, "panel_window", kWindow, true);
  slot->SetActive(false);
  return slot;
}

// entry is a pointer to a member of TranslateData and tells the binding which text belongs to this
// label; the label itself is created without text. Use it for captions that follow the language
// alone. Labels whose text a component writes are made with ui.Label and stored in that
// component's field.
Engine::Text* Caption(SceneKit& ui, GameObject* parent, const std::string& name, Engine::Vector2 pos,
                      Engine::Vector2 size, int font, const TranslateData::Text TranslateData::*entry,
                      Color color = kInk) {
  return TextBinding::On(ui.Label(parent, name, pos, size, font, color), entry);
}

// Adds the button without any action. The caller attaches the listener to the returned button,
// because the windows close in different ways: through the switchboard, through their own
// component or by hiding an object.
Engine::Button* CloseButton(SceneKit& ui, GameObject* panel, Engine::Vector2 pos) {
  return ui.Button(panel, "Close", pos, {100.0f, 100.0f}, "icon_close");
}

// A choice mark beside a one/ten button.
GameObject* Mark(SceneKit& ui, GameObject* button) {
  // The mark is a child of its button, so it moves and hides with it. Its centre is 55 below the
  // button's: under a button 90 high, whose lower edge is at -45, the strip spans -49 to -61 and
  // leaves a gap of 4.
  GameObject* m = ui.Box(button, "Chosen", {0.0f, -55.0f}, {120.0f, 12.0f});
  ui.Img(m, "bar_fill", kMarkTint);
  return m;
}

// A price button: the currency's icon and the price's text.
Engine::Button* PriceButton(SceneKit& ui, GameObject* parent, const std::string& name, Engine::Vector2 pos,
                            Engine::Vector2 size, Color tint, const std::string& icon, Engine::Text** price) {
  // The icon follows the left edge and the text takes the remaining width. For a width of 400 the
  // icon's centre is at -150 and its right edge at -120, while the text is 290 wide around 30 and
  // starts at -115. The gap of 5 stays the same for other widths. price must not be null: the new
  // label is written through it, usually straight into a component's field.
  Engine::Button* b = ui.Button(parent, name, pos, size, "button_panel", tint);
  ui.Img(ui.Box(b->gameObject(), "Icon", {-size.x / 2 + 50.0f, 0.0f}, {60.0f, 60.0f}), icon, kInk);
  *price = ui.Label(b->gameObject(), "Price", {30.0f, 0.0f}, {size.x - 110.0f, size.y - 20.0f}, 38);
  return b;
}

// The rod window has a common head (picture, level, profit, description) and three blocks below
// it, all built hidden: the purchase block, the one/ten choice and the upgrade block. The purchase
// block covers heights 0 to -500 and the other two -5 to -570, so they share the same area and are
// alternatives. infoRodSlot gets pointers to all three to switch between them.
void BuildRodPanel(SceneKit& ui, GameObject* layer, OpenClosePanels* ocp, ByUransRods* buy, UpSomeLvlRods* upAll) {
  GameObject* panel = Panel(ui, layer, ocp->rodSlotPanel, "RodSlotPanel", {920.0f, 1300.0f});
  auto* info = panel->AddComponent<infoRodSlot>();
  info->upSomeEczo = upAll;
  // createRod is read from the purchase manager once, at build time, so it has to be set there
  // before this runs. Without the manager the panel is still built, with a null createRod.
  info->createRod = buy ? buy->createRod : nullptr;
  CloseButton(ui, panel, {400.0f, 590.0f})->onClick.AddListener(ocp, [ocp] { ocp->CloseRodInfoPanal(); });
  Caption(ui, panel, "Title", {0.0f, 580.0f}, {640.0f, 80.0f}, 52, &TranslateData::exzoParticle_Rct, kMarkTint);
  info->mainImage = ui.Img(ui.Box(panel, "Rod", {-250.0f, 330.0f}, {300.0f, 300.0f}), "rod_lvl_00");
  Caption(ui, panel, "LevelCaption", {170.0f, 440.0f}, {440.0f, 60.0f}, 34, &TranslateData::lvlNowExzoPart_Rct, kDim);
  info->lvlTxt = ui.Label(panel, "Level", {170.0f, 380.0f}, {440.0f, 70.0f}, 48);
  Caption(ui, panel, "ProfitCaption", {170.0f, 290.0f}, {440.0f, 90.0f}, 32, &TranslateData::profitNowExzoPatr_Rct, kDim);
  info->profitTxt = ui.Label(panel, "Profit", {170.0f, 210.0f}, {440.0f, 70.0f}, 46, kRodTint);
  Caption(ui, panel, "Description", {0.0f, 90.0f}, {820.0f, 110.0f}, 30, &TranslateData::descriptExzoParticle_Rct, kDim);

  // An empty slot: a rod for neutrinos.
  info->firstByBlock = ui.Box(panel, "BuyBlock", {0.0f, -250.0f}, {840.0f, 500.0f});
  Caption(ui, info->firstByBlock, "Caption", {0.0f, 170.0f}, {800.0f, 100.0f}, 34, &TranslateData::byExzoParticle_Rct);
  info->mainImageExoIn = ui.Img(ui.Box(info->firstByBlock, "RodOnSale", {-250.0f, -30.0f}, {160.0f, 160.0f}), "rod_lvl_00");
  // The price label's address goes into info, and no price is written here; infoRodSlot holds the
  // label for that.
  info->byExzo = PriceButton(ui, info->firstByBlock, "Buy", {110.0f, -30.0f}, {480.0f, 130.0f}, kBuy,
                             "icon_neutrino_particle", &info->costFirstExzoNeitrinoTxt);
  info->byExzo->onClick.AddListener(info, [info] { info->ByUranRods(); });
  info->firstByBlock->SetActive(false);

  // A rod: one or ten levels, for antimatter, quants or a reward.
  info->chooseMaxLvlToUPBlock = ui.Box(panel, "ChooseBlock", {0.0f, -60.0f}, {840.0f, 110.0f});
  // The label is fixed text, so a local pointer is enough. The Ten button differs: its label goes
  // to info->quaLvlUps_Txt and is left without text here, so the number shown on it is up to the
  // component.
  Engine::Text* oneLabel = nullptr;
  Engine::Button* one = ui.Button(info->chooseMaxLvlToUPBlock, "One", {-150.0f, 0.0f}, {200.0f, 90.0f},
                                  "button_panel", kMax, &oneLabel, 40);
  oneLabel->text = "x1";
  info->up_One_Chose = Mark(ui, one->gameObject());
  one->onClick.AddListener(info, [info] { info->Choose_One_Ups(); });
  Engine::Button* ten = ui.Button(info->chooseMaxLvlToUPBlock, "Ten", {150.0f, 0.0f}, {200.0f, 90.0f},
                                  "button_panel", kMax, &info->quaLvlUps_Txt, 40);
  info->up_Ten_Chose = Mark(ui, ten->gameObject());
  // One keeps its mark and Ten loses it, so the window starts with a single level marked. Only the
  // marks are set here; the choice itself is made by Choose_One_Ups and Choose_Ten_Ups.
  info->up_Ten_Chose->SetActive(false);
  ten->onClick.AddListener(info, [info] { info->Choose_Ten_Ups(); });
  info->chooseMaxLvlToUPBlock->SetActive(false);

  info->upBlock = ui.Box(panel, "UpBlock", {0.0f, -350.0f}, {840.0f, 440.0f});
  Caption(ui, info->upBlock, "Caption", {0.0f, 180.0f}, {800.0f, 60.0f}, 36, &TranslateData::lvlUpExzo_Rct);
  // The three payment buttons are stored in info as well as wired, so that the component can reach
  // the buttons themselves and not just their price labels.
  info->antimaterBttn = PriceButton(ui, info->upBlock, "ForAntimatter", {-210.0f, 60.0f}, {400.0f, 130.0f},
                                    kAntimatterTint, "icon_antimatter", &info->costTxt);
  info->antimaterBttn->onClick.AddListener(info, [info] { info->ByForAntimater(); });
  info->quantBttn = PriceButton(ui, info->upBlock, "ForQuants", {210.0f, 60.0f}, {400.0f, 130.0f}, kQuantTint,
                                "icon_quant", &info->costQuantTxt);
  info->quantBttn->onClick.AddListener(info, [info] { info->ByForQuant(); });
  Engine::Text* rewardLabel = nullptr;
  info->rwrdBttn = ui.Button(info->upBlock, "ForReward", {0.0f, -110.0f}, {400.0f, 120.0f}, "button_panel", kBuy,
                             &rewardLabel, 44);
  rewardLabel->text = "+1";
  info->rwrdBttn->onClick.AddListener(info, [info] { info->ShowRewardAds(); });
  info->upBlock->SetActive(false);
}

// infoReactorSlot holds the widgets of this window, but the purchases are made by ByUransRods, so
// the payment buttons call buy directly. The link goes both ways: buy also receives the info
// component.
void BuildSlotPanel(SceneKit& ui, GameObject* layer, OpenClosePanels* ocp, ByUransRods* buy) {
  GameObject* panel = Panel(ui, layer, ocp->ByReactorSlotPanel, "ByReactorSlotPanel", {880.0f, 1000.0f});
  auto* info = panel->AddComponent<infoReactorSlot>();
  // Gives the purchase manager its way to this window's widgets. It has to be done here, since the
  // component does not exist before the panel is built.
  if (buy) buy->infoReactorSlot = info;
  CloseButton(ui, panel, {380.0f, 440.0f})->onClick.AddListener(ocp, [ocp] { ocp->CloseBySlotReactorPanal(); });
  ui.Img(ui.Box(panel, "Slot", {0.0f, 300.0f}, {200.0f, 200.0f}), "reactor_slot", Color{1.0f, 1.0f, 1.0f, 0.35f});
  Caption(ui, panel, "Description", {0.0f, 90.0f}, {780.0f, 200.0f}, 34, &TranslateData::bySlotDescription_Rct, kDim);
  info->costBttn = PriceButton(ui, panel, "Antimatter", {-200.0f, -100.0f}, {380.0f, 130.0f}, kAntimatterTint,
                               "icon_antimatter", &info->costTxt);
  Engine::Text* quantPrice = nullptr;
  Engine::Button* quant = PriceButton(ui, panel, "Quants", {200.0f, -100.0f}, {380.0f, 130.0f}, kQuantTint,
                                      "icon_quant", &quantPrice);
  // The quant price is a constant of ByUransRods, so it is written once at build time and its
  // label is not kept. The antimatter price's label goes to info->costTxt instead and stays
  // without text here.
  quantPrice->text = std::to_string(ByUransRods::oneSlotQuantCost);
  Engine::Text* rewardLabel = nullptr;
  info->rwrdBttn = ui.Button(panel, "Reward", {0.0f, -250.0f}, {380.0f, 110.0f}, "button_panel", kBuy,
                             &rewardLabel, 40);
  rewardLabel->text = "+1";
  Engine::Text* allLabel = nullptr;
  Engine::Button* all = ui.Button(panel, "OpenAll", {0.0f, -400.0f}, {620.0f, 110.0f}, "button_quant", kQuantTint,
                                  &allLabel, 36);
  TextBinding::On(allLabel, &TranslateData::bySlotRepairAll_Rct);
  // Without the purchase manager the window is complete in looks, but the four buttons below get
  // no listeners; Close was wired earlier and still works. Any new listener that uses buy belongs
  // after this check.
  if (!buy) return;
  info->costBttn->onClick.AddListener(buy, [buy] { buy->BySlotForAntimater(); });
  quant->onClick.AddListener(buy, [buy] { buy->RewardBonusQuant(); });
  info->rwrdBttn->onClick.AddListener(buy, [buy] { buy->ShowRewardAds(); });
  all->onClick.AddListener(buy, [buy] { buy->OpenAllReactorSlots(); });
}

// The notice shown for the research cap. Both of its buttons go through maExzoPanel, including
// Close, which in most of the other windows calls the switchboard directly.
void BuildCapPanel(SceneKit& ui, GameObject* layer, OpenClosePanels* ocp) {
  GameObject* panel = Panel(ui, layer, ocp->maxExzoReached, "MaxExzoPanel", {820.0f, 760.0f});
  auto* cap = panel->AddComponent<maExzoPanel>();
  CloseButton(ui, panel, {350.0f, 320.0f})->onClick.AddListener(cap, [cap] { cap->CloseThisPanel(); });
  ui.Img(ui.Box(panel, "Icon", {0.0f, 210.0f}, {160.0f, 160.0f}), "icon_knowledge_star", kRodTint);
  Caption(ui, panel, "Description", {0.0f, 10.0f}, {720.0f, 220.0f}, 38, &TranslateData::researchExoDescr_Rct, kDim);
  Engine::Text* go = nullptr;
  ui.Button(panel, "GoToResearch", {0.0f, -230.0f}, {620.0f, 130.0f}, "button_panel", kBuy, &go, 38)
      ->onClick.AddListener(cap, [cap] { cap->GoToResearch(); });
  TextBinding::On(go, &TranslateData::moveToResearchBtn_Rct);
}

// This window has no Close button: Take is its one way out, so the new level cannot be dismissed
// without being applied. production may be null, and the listener checks it.
void BuildNewProductionLevelPanel(SceneKit& ui, GameObject* layer, OpenClosePanels* ocp,
                                  ProgressBarRaector* production) {
  GameObject* panel = Panel(ui, layer, ocp->progressBarrPanel, "ProductionLevelPanel", {820.0f, 900.0f});
  auto* info = panel->AddComponent<InfoPrgressBar>();
  Caption(ui, panel, "Description", {0.0f, 330.0f}, {740.0f, 150.0f}, 34, &TranslateData::fillingGenerat_Rct, kDim);
  info->rodImg = ui.Img(ui.Box(panel, "Rod", {-200.0f, 100.0f}, {240.0f, 240.0f}), "rod_lvl_00");
  Caption(ui, panel, "LevelCaption", {170.0f, 170.0f}, {400.0f, 60.0f}, 34, &TranslateData::lvlNowExzoPart_Rct, kDim);
  info->rodsLvlTxt = ui.Label(panel, "Level", {170.0f, 100.0f}, {400.0f, 80.0f}, 60);
  Caption(ui, panel, "ProfitCaption", {0.0f, -90.0f}, {700.0f, 100.0f}, 34, &TranslateData::profitNowExzoPatr_Rct, kDim);
  info->profitNowTxt = ui.Label(panel, "Profit", {0.0f, -180.0f}, {700.0f, 80.0f}, 52, kRodTint);
  // Taking the new level sets the rod price and the production display for it.
  ui.Button(panel, "Take", {0.0f, -340.0f}, {360.0f, 120.0f}, "button_panel", kBuy)
      ->onClick.AddListener(ocp, [ocp, production] {
        // The level is raised first and the window closed afterwards. With no production bar the
        // press just closes the window.
        if (production) production->IncreaseRodProdsLvl();
        ocp->CloseFillingReactorPanal();
      });
  // The button's pointer was not kept, so its object is looked up by name. The string has to stay
  // equal to the name given to ui.Button above; the same holds for the other Find calls in the
  // builders below.
  ui.Img(ui.Box(panel->Find("Take"), "Icon", {0.0f, 0.0f}, {70.0f, 70.0f}), "icon_arrow_up", kInk);
}

// All texts here, the two button labels included, are fields of ReactorFillingCongratTR and are
// created without text. Confirm leads on to the bonus choice, while Abort closes the
// congratulation.
void BuildCongratulationPanel(SceneKit& ui, GameObject* layer, OpenClosePanels* ocp) {
  GameObject* panel =
      Panel(ui, layer, ocp->reactorIsFilling_Congratulated, "ReactorFullPanel", {880.0f, 1100.0f});
  auto* tr = panel->AddComponent<ReactorFillingCongratTR>();
  tr->congratulatedTR = ui.Label(panel, "Title", {0.0f, 440.0f}, {760.0f, 90.0f}, 56, kMarkTint);
  tr->reactorFillingTR = ui.Label(panel, "Full", {0.0f, 320.0f}, {760.0f, 80.0f}, 40);
  ui.Img(ui.Box(panel, "Reactor", {0.0f, 140.0f}, {240.0f, 240.0f}), "reactor_lvl_00");
  tr->directEnergyTr = ui.Label(panel, "Description", {0.0f, -60.0f}, {760.0f, 140.0f}, 34, kDim);
  ui.Button(panel, "Confirm", {0.0f, -230.0f}, {640.0f, 120.0f}, "button_panel", kBuy, &tr->confirmTr, 38)
      ->onClick.AddListener(ocp, [ocp] { ocp->OpenReactorBonusForFillingPanel(); });
  ui.Button(panel, "Abort", {0.0f, -400.0f}, {700.0f, 140.0f}, "button_panel", kMax, &tr->noConfirmTr, 30)
      ->onClick.AddListener(ocp, [ocp] { ocp->CloseCongratulated_ReactorFillPanal(); });
}

// A grid of bonus cells, a description below it and an approval block at the bottom. A press on a
// cell marks the bonus and informs the panel, and the reward is taken through the approval block's
// Confirm, so one press on a cell does not spend the choice.
ReactorBonusPanel* BuildBonusChoice(SceneKit& ui, GameObject* layer, OpenClosePanels* ocp, UpSomeLvlRods* upAll) {
  GameObject* panel = Panel(ui, layer, ocp->reactor_Bonus_For_Filing, "ReactorBonusPanel", {940.0f, 1400.0f});
  auto* choice = panel->AddComponent<ReactorBonusPanel>();
  choice->upSomeLvlPanel = upAll;
  CloseButton(ui, panel, {410.0f, 640.0f})->onClick.AddListener(ocp, [ocp] { ocp->CloseReactorBonusForFillingPanal(); });
  choice->chooseBonus_TxtTr = ui.Label(panel, "Title", {0.0f, 620.0f}, {700.0f, 100.0f}, 44, kMarkTint);
  // The holder of the effect and the effect itself are separate fields, so the holder can be moved
  // without touching the particle system. The effect is disabled at once and does not run until it
  // is enabled.
  choice->ps_Field_transporm = ui.Box(panel, "ChosenEffect", {0.0f, 0.0f}, {200.0f, 200.0f});
  choice->ps_Field = ui.Burst(choice->ps_Field_transporm, 16);
  choice->ps_Field->SetEnabled(false);
  for (int k = 0; k < ReactorProgress::all_reactor_Bonus_Quantity; ++k) {
    // Three cells to a row: k % 3 - 1 gives the columns -1, 0 and 1, and k / 3 the row. For k = 4
    // the cell is at x = 0, y = 120. Two rows end at -5, above the description, which spans -20 to
    // -160. A seventh bonus (k = 6) would land at y = -160 and cover it, so the layout has to
    // change before the count passes six.
    const float x = static_cast<float>(k % 3 - 1) * 290.0f;
    const float y = 400.0f - static_cast<float>(k / 3) * 280.0f;
    Engine::Button* b = ui.Button(panel, "Bonus" + std::to_string(k), {x, y}, {260.0f, 250.0f}, "panel_row_bg", kRowTint);
    // The component sits on the button's own object, and tr points at that same object.
    auto* bonus = b->gameObject()->AddComponent<ReactorResourseBttn>();
    bonus->tr = b->gameObject();
    ui.Img(ui.Box(b->gameObject(), "Icon", {0.0f, 20.0f}, {150.0f, 150.0f}), "reactor_bonus_" + std::to_string(k), kInk);
    bonus->chooseThisBlock = ui.Box(b->gameObject(), "Chosen", {0.0f, -105.0f}, {220.0f, 14.0f});
    ui.Img(bonus->chooseThisBlock, "bar_fill", kMarkTint);
    bonus->chooseThisBlock->SetActive(false);
    // The order matters: Press_On_Bonus takes no argument that names the bonus, so it can learn
    // the pressed one only from state already set, and PressBttn runs first. bonus is captured by
    // value, so each cell keeps its own pointer.
    b->onClick.AddListener(choice, [bonus, choice] {
      bonus->PressBttn();
      choice->Press_On_Bonus();
    });
    // The index in bonusBttn equals k, the number in the sprite's name. The confirmation window
    // lists its sprites in the same order, so both have to change together.
    choice->bonusBttn.push_back(bonus);
  }
  choice->bonusDescript_TxtTr = ui.Label(panel, "Description", {0.0f, -90.0f}, {820.0f, 140.0f}, 40);
  choice->approvalBlock_Go = ui.Box(panel, "Approval", {0.0f, -420.0f}, {840.0f, 400.0f});
  choice->confirmBonus_TxtTr = ui.Label(choice->approvalBlock_Go, "Caption", {0.0f, 130.0f}, {800.0f, 80.0f}, 38, kDim);
  ui.Button(choice->approvalBlock_Go, "Confirm", {-150.0f, -40.0f}, {260.0f, 130.0f}, "button_panel", kBuy)
      ->onClick.AddListener(choice, [choice] { choice->Reactor_Get_Bonus(); });
  ui.Img(ui.Box(choice->approvalBlock_Go->Find("Confirm"), "Icon", {0.0f, 0.0f}, {70.0f, 70.0f}), "icon_arrow_up", kInk);
  ui.Button(choice->approvalBlock_Go, "Cancel", {150.0f, -40.0f}, {260.0f, 130.0f}, "button_panel", kMax)
      ->onClick.AddListener(choice, [choice] { choice->CloseApprovalPanel(); });
  ui.Img(ui.Box(choice->approvalBlock_Go->Find("Cancel"), "Icon", {0.0f, 0.0f}, {60.0f, 60.0f}), "icon_close", kInk);
  // Hidden at build, so Confirm and Cancel cannot be pressed before the panel shows the block.
  choice->approvalBlock_Go->SetActive(false);
  return choice;
}

// Shows the bonus that was taken, with its value. It has one button, Ok, which closes the window
// through the switchboard.
void BuildBonusConfirmation(SceneKit& ui, GameObject* layer, OpenClosePanels* ocp) {
  GameObject* panel = Panel(ui, layer, ocp->reactor_Bonus_Animation, "ReactorBonusAnimation", {820.0f, 900.0f});
  auto* shown = panel->AddComponent<ReactorBonusAnimationPanel>();
  // One sprite name per bonus, in the order of the choice window's cells: entry 2 is
  // "reactor_bonus_2", the picture of cell 2. The picture below starts with entry 0.
  for (int k = 0; k < ReactorProgress::all_reactor_Bonus_Quantity; ++k)
    shown->allBous_Sprt.push_back("reactor_bonus_" + std::to_string(k));
  shown->mainImg = ui.Img(ui.Box(panel, "Bonus", {0.0f, 180.0f}, {260.0f, 260.0f}), "reactor_bonus_0", kInk);
  shown->bonusValTxt = ui.Label(panel, "Value", {0.0f, -40.0f}, {700.0f, 100.0f}, 64, kMarkTint);
  shown->resourseConectedTr = ui.Label(panel, "Connected", {0.0f, -180.0f}, {740.0f, 120.0f}, 38, kDim);
  ui.Button(panel, "Ok", {0.0f, -340.0f}, {320.0f, 110.0f}, "button_panel", kBuy)
      ->onClick.AddListener(ocp, [ocp] { ocp->CloseReactorBonusAnimationPanel(); });
  ui.Img(ui.Box(panel->Find("Ok"), "Icon", {0.0f, 0.0f}, {60.0f, 60.0f}), "icon_arrow_up", kInk);
}

// The level-all panel on the reactor screen, opened by its own button beside the filling bar.
UpSomeLvlRods* BuildLevelAll(SceneKit& ui, GameObject* root, FillingReactorPanel* filling) {
  // This panel is a child of the reactor screen and is not registered on the switchboard.
  // UpSomeLvlRods gets the panel's object in upPanel_thisGo, and its own methods open and close
  // it.
  GameObject* panel = ui.Box(root, "UpAllPanel", {0.0f, -300.0f}, {900.0f, 560.0f});
  ui.Img(panel, "panel_window", kWindow, true);
  auto* upAll = panel->AddComponent<UpSomeLvlRods>();
  auto* tr = panel->AddComponent<EczoAllUPTranslate>();
  upAll->upPanel_thisGo = panel;
  // May be null, when the filling bar or its panel is not there.
  upAll->fillingReactorPanel = filling;
  CloseButton(ui, panel, {380.0f, 220.0f})->onClick.AddListener(upAll, [upAll] { upAll->Close(); });

  // The panel has three contents of equal size in the same place: no rods, full reactor, and the
  // upgrade controls. They would cover each other, so one should be active at a time. At build
  // this is the first, and the other two are switched off below.
  upAll->noEczo = ui.Box(panel, "NoRods", {0.0f, 0.0f}, {900.0f, 500.0f});
  tr->noEczo = ui.Label(upAll->noEczo, "Text", {0.0f, 0.0f}, {760.0f, 120.0f}, 40, kDim);
  upAll->maxEczoLvl = ui.Box(panel, "Full", {0.0f, 0.0f}, {900.0f, 500.0f});
  tr->maxFillingReactor = ui.Label(upAll->maxEczoLvl, "Text", {0.0f, 0.0f}, {760.0f, 120.0f}, 44, kMarkTint);
  upAll->maxEczoLvl->SetActive(false);

  upAll->Eczo = ui.Box(panel, "Rods", {0.0f, 0.0f}, {900.0f, 500.0f});
  tr->upAllEczo = ui.Label(upAll->Eczo, "Title", {-60.0f, 200.0f}, {700.0f, 80.0f}, 38);
  Engine::Text* oneLabel = nullptr;
  Engine::Button* one = ui.Button(upAll->Eczo, "One", {-150.0f, 70.0f}, {200.0f, 90.0f}, "button_panel", kMax, &oneLabel, 40);
  oneLabel->text = "x1";
  upAll->up_One_Chose = Mark(ui, one->gameObject());
  one->onClick.AddListener(upAll, [upAll] { upAll->Choose_One_Ups(); });
  Engine::Text* tenLabel = nullptr;
  Engine::Button* ten = ui.Button(upAll->Eczo, "Ten", {150.0f, 70.0f}, {200.0f, 90.0f}, "button_panel", kMax, &tenLabel, 40);
  tenLabel->text = "x10";
  upAll->up_Ten_Chose = Mark(ui, ten->gameObject());
  upAll->up_Ten_Chose->SetActive(false);
  ten->onClick.AddListener(upAll, [upAll] { upAll->Choose_Ten_Ups(); });
  upAll->antimaterUpBttn = PriceButton(ui, upAll->Eczo, "ForAntimatter", {-220.0f, -110.0f}, {400.0f, 130.0f},
                                       kAntimatterTint, "icon_antimatter", &upAll->costAntimaterTxt);
  upAll->antimaterUpBttn->onClick.AddListener(upAll, [upAll] { upAll->Antimater_Up_Rod(); });
  // A thin red strip 10 below the antimatter button. It is a child of that button and is left
  // active here, so UpSomeLvlRods has to hide it when it does not apply.
  upAll->noAntimaterGo = ui.Box(upAll->antimaterUpBttn->gameObject(), "TooLittle", {0.0f, -80.0f}, {360.0f, 10.0f});
  ui.Img(upAll->noAntimaterGo, "bar_fill", Color{0.9f, 0.3f, 0.3f, 1.0f});
  Engine::Text* quantPrice = nullptr;
  PriceButton(ui, upAll->Eczo, "ForQuants", {220.0f, -110.0f}, {400.0f, 130.0f}, kQuantTint, "icon_quant", &quantPrice)
      ->onClick.AddListener(upAll, [upAll] { upAll->Quants_Up_Rod(); });
  upAll->costQuantTxt = quantPrice;
  upAll->Eczo->SetActive(false);
  // Hidden last; the marks and blocks inside keep the states set above for when the panel is first
  // opened.
  panel->SetActive(false);
  return upAll;
}

// The filling bar's info panels get their texts: the progress panel, the last reactor's notice
// and the final congratulation.
FillingReactorPanel* DecorateFillingPanels(SceneKit& ui, FillingPrgrsEczoLvl* bar) {
  // Without the bar or its progress panel nothing is added, and the null goes on into
  // UpSomeLvlRods. The other two info panels are optional and are checked one by one. The loop
  // raises the three in turn, so the final congratulation ends up above the notice, and the notice
  // above the progress panel.
  if (!bar || !bar->thisGo) return nullptr;
  // The info panels open over the rod field: last among the screen's children, drawn on top.
  for (GameObject* info : {bar->thisGo, bar->lastReactorFilling_GO, bar->finalCongratuleted_GO})
    if (info) info->SetAsLastSibling();
  auto* filling = bar->thisGo->AddComponent<FillingReactorPanel>();
  // The captions and the values are separate labels, all without text here; the component owns the
  // writing of both.
  filling->thisGo = bar->thisGo;
  filling->fillReactorBonus = ui.Label(bar->thisGo, "FillCaption", {0.0f, 120.0f}, {820.0f, 60.0f}, 32, kDim);
  filling->currentFilling_Tr = ui.Label(bar->thisGo, "FillingCaption", {-200.0f, 30.0f}, {400.0f, 80.0f}, 30, kDim);
  filling->currentFilling_ValTxt = ui.Label(bar->thisGo, "Filling", {200.0f, 30.0f}, {400.0f, 90.0f}, 34);
  filling->prestigeReactor = ui.Label(bar->thisGo, "NextCaption", {-120.0f, -90.0f}, {560.0f, 80.0f}, 30, kDim);
  filling->bustForNextReactor_ValTxt = ui.Label(bar->thisGo, "Next", {300.0f, -90.0f}, {240.0f, 80.0f}, 40, kRodTint);
  CloseButton(ui, bar->thisGo, {400.0f, 130.0f})->onClick.AddListener(bar, [bar] { bar->ClosePanel(); });

  if (bar->lastReactorFilling_GO) {
    // The reactor's holder and the panel's translator take the same entry into the one label.
    Engine::Text* text = ui.Label(bar->lastReactorFilling_GO, "Text", {0.0f, 0.0f}, {760.0f, 260.0f}, 36);
    bar->lastReactorFilling_GO->AddComponent<FinallReactorTR>()->lastReactorTr = text;
    bar->lastReactorFilling_GO->AddComponent<FinallFilingReactorTr>()->lastReactorTr = text;
    GameObject* go = bar->lastReactorFilling_GO;
    // The notice hides itself directly, while the progress panel above closes through the bar's
    // ClosePanel.
    CloseButton(ui, go, {400.0f, 130.0f})->onClick.AddListener(bar, [go] { go->SetActive(false); });
  }
  if (bar->finalCongratuleted_GO) {
    Engine::Text* text =
        ui.Label(bar->finalCongratuleted_GO, "Text", {0.0f, 0.0f}, {760.0f, 260.0f}, 36, kMarkTint);
    // Two components hold the same label here too, so the text on screen is that of whichever
    // wrote last.
    bar->finalCongratuleted_GO->AddComponent<MainFinshReactTr>()->finishreactorTr = text;
    bar->finalCongratuleted_GO->AddComponent<MainFinishRreactorTr>()->finishreactorTr = text;
  }
  return filling;
}

}  // namespace

UpSomeLvlRods* BuildReactorScreenPanels(Engine::Scene& scene, LnObj& hub, ReactorScene& reactor) {
  SceneKit ui{scene};
  AllSlotsReactorMerge* field = hub.allSlotsReactorMerge;
  FillingReactorPanel* filling = DecorateFillingPanels(ui, field ? field->reactor_Total_Lvl_Prgrs : nullptr);
  UpSomeLvlRods* upAll = BuildLevelAll(ui, reactor.root, filling);
  Engine::Button* upAllButton = ui.Button(reactor.root, "UpAllButton", {440.0f, 545.0f}, {110.0f, 110.0f},
                                          "button_panel", kBuy);
  ui.Img(ui.Box(upAllButton->gameObject(), "Icon", {0.0f, 0.0f}, {70.0f, 70.0f}), "icon_arrow_up", kInk);
  // The button is a child of the screen and not of the panel, so it stays available while the
  // panel is hidden.
  upAllButton->onClick.AddListener(upAll, [upAll] { upAll->PressBttn(); });
  return upAll;
}

// Needs both the layer and the switchboard, since each window is stored in one of the
// switchboard's fields; if either is missing, nothing is built. A null reactor.buy is accepted by
// the builders that use it.
void BuildReactorPanels(Engine::Scene& scene, LnObj& hub, GameObject* layer, const ReactorScene& reactor) {
  OpenClosePanels* ocp = hub.openClosePanels;
  if (!layer || !ocp) return;
  SceneKit ui{scene};
  BuildRodPanel(ui, layer, ocp, reactor.buy, reactor.upAll);
  BuildSlotPanel(ui, layer, ocp, reactor.buy);
  BuildCapPanel(ui, layer, ocp);
  BuildNewProductionLevelPanel(ui, layer, ocp, hub.progressBarRaector);
  BuildCongratulationPanel(ui, layer, ocp);
  BuildBonusChoice(ui, layer, ocp, reactor.upAll);
  BuildBonusConfirmation(ui, layer, ocp);
}
