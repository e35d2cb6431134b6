/*
 * Creates the offline bonus component and, when a panel layer is given, the window in which the
 * player sees and collects the bonus. Pointers run both ways: the component receives the labels,
 * rows and buttons it will fill or switch, and the buttons' listeners capture the component and
 * call it. Collecting and closing share GetBonus, while the doubling buttons go to ShowRewardAds
 * and RewardBonus_Quant. The window starts hidden and is registered with both the component and
 * the switchboard.
 */
#include "Scenes/BuildOfflineBonus.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/TextBinding.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "OfflineBonus/OfflineBonus.h"
#include "Scenes/SceneKit.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;
using namespace Palette;

const Color kRow{0.15f, 0.18f, 0.32f, 1.0f};
const Color kReward{0.55f, 0.35f, 0.75f, 1.0f};
const Color kAntimatter{0.85f, 0.55f, 1.0f, 1.0f};
const Color kKnowledge{0.55f, 1.0f, 0.65f, 1.0f};
const Color kFlops{1.0f, 0.78f, 0.35f, 1.0f};

// One amount: its picture and its value.
GameObject* AmountRow(SceneKit& ui, GameObject* window, const std::string& name, float y, const std::string& sprite,
                      Color color, Engine::Text** value) {
  // The new label is written through value straight into a field of the caller's, so value must
  // not be null. The row itself is returned for callers that keep the whole line as a block.
  GameObject* row = ui.Box(window, name, {0.0f, y}, {760.0f, 96.0f});
  ui.Img(row, "panel_row_bg", kRow);
  ui.Img(ui.Box(row, "Icon", {-310.0f, 0.0f}, {72.0f, 72.0f}), sprite, color);
  *value = ui.Label(row, "Value", {60.0f, 0.0f}, {580.0f, 86.0f}, 48, kInk, TextAnchor::MiddleLeft);
  return row;
}

}  // namespace

OfflineBonus* BuildOfflineBonus(Engine::Scene& scene, LnObj& hub, GameObject* managersParent, GameObject* panelLayer) {
  SceneKit ui{scene};
  auto* bonus = ui.Manager<OfflineBonus>(managersParent, "OfflineBonus");
  // Without a panel layer the component still exists and is returned, but none of its label, row
  // and button fields are set here.
  if (!panelLayer) return bonus;

  GameObject* w = ui.Box(panelLayer, "OfflinePanel", {0.0f, 0.0f}, {900.0f, 1340.0f});
  ui.Img(w, "panel_window", kWindow, true);
  Engine::Text* title = ui.Label(w, "Title", {0.0f, 590.0f}, {680.0f, 90.0f}, 60);
  Engine::Text* description = ui.Label(w, "Description", {0.0f, 400.0f}, {800.0f, 260.0f}, 30, kDim);
  Engine::Text* awayCaption =
      ui.Label(w, "AwayCaption", {-150.0f, 225.0f}, {440.0f, 70.0f}, 40, kDim, TextAnchor::MiddleRight);
  // The language object is optional; without it these three captions get no text from here.
  if (Language* lang = hub.language) {
    lang->offlinePanelTitle_Off = title;
    lang->offlinePanelDiscription_Off = description;
    lang->offlinePanel_Off = awayCaption;
  }
  bonus->timerTxt = ui.Label(w, "AwayTime", {250.0f, 225.0f}, {320.0f, 70.0f}, 44, kAccent, TextAnchor::MiddleLeft);
  // Closing collects, so the panel never goes without paying.
  ui.Button(w, "Close", {380.0f, 590.0f}, {100.0f, 100.0f}, "icon_close")
      ->onClick.AddListener(bonus, [bonus] { bonus->GetBonus(); });

  // Rows are 96 high and step down by 110, from 100 to -230, which leaves 14 between them. Only
  // the knowledge and flops rows are kept as blocks; the other two results are dropped.
  AmountRow(ui, w, "Energy", 100.0f, "icon_energy", kAccent, &bonus->bonusTxt);
  AmountRow(ui, w, "Antimatter", -10.0f, "icon_antimatter", kAntimatter, &bonus->antimater_bonusTxt);
  bonus->knowBonusBlock = AmountRow(ui, w, "Knowledge", -120.0f, "icon_knowledge_star", kKnowledge,
                                    &bonus->know_bonusTxt);
  bonus->flopsBonusBlock = AmountRow(ui, w, "Flops", -230.0f, "icon_flops_box", kFlops, &bonus->flops_bonusTxt);

  // The two ways to double, each once.
  Engine::Text* freeLabel = nullptr;
  bonus->rwrdBttn = ui.Button(w, "Reward", {-190.0f, -390.0f}, {320.0f, 120.0f}, "button_reward", kReward, &freeLabel, 48);
  freeLabel->gameObject()->rect.anchoredPosition = {40.0f, 0.0f};
  freeLabel->text = "x2";
  ui.Img(ui.Box(bonus->rwrdBttn->gameObject(), "Icon", {-80.0f, 0.0f}, {64.0f, 64.0f}), "icon_arrow_right", kInk);
  bonus->rwrdBttn->onClick.AddListener(bonus, [bonus] { bonus->ShowRewardAds(); });

  bonus->quantBttn = ui.Button(w, "Quant", {190.0f, -390.0f}, {320.0f, 120.0f}, "button_quant", kBuy);
  GameObject* quantObj = bonus->quantBttn->gameObject();
  ui.Img(ui.Box(quantObj, "Icon", {-100.0f, 0.0f}, {56.0f, 56.0f}), "icon_quant", kInk);
  // Price and factor are fixed text, unlike the bonus labels above, so a change to the real cost
  // or multiplier has to be repeated here.
  ui.Label(quantObj, "Price", {-40.0f, 0.0f}, {60.0f, 80.0f}, 44, kInk, TextAnchor::MiddleCenter, "1");
  ui.Label(quantObj, "Label", {70.0f, 0.0f}, {120.0f, 80.0f}, 48, kInk, TextAnchor::MiddleCenter, "x2");
  bonus->quantBttn->onClick.AddListener(bonus, [bonus] { bonus->RewardBonus_Quant(); });
  // Both doublings start disabled. Nothing in this builder enables them again, so that is left to
  // the component, which holds the pointers.
  bonus->rwrdBttn->interactable = false;
  bonus->quantBttn->interactable = false;

  Engine::Text* collectLabel = nullptr;
  Engine::Button* collect =
      ui.Button(w, "Collect", {0.0f, -570.0f}, {480.0f, 120.0f}, "button_panel", kBuy, &collectLabel, 44);
  TextBinding::On(collectLabel, &TranslateData::getSredingerString);
  collect->onClick.AddListener(bonus, [bonus] { bonus->GetBonus(); });

  w->SetActive(false);
  bonus->offlinePanel = w;
  if (hub.openClosePanels) hub.openClosePanels->offlinePanel = w;
  return bonus;
}
