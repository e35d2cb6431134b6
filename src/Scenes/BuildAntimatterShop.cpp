#include "Scenes/BuildAntimatterShop.h"

#include <array>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Debug.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/Little/AntimaterPanel.h"
#include "Language/Little/AttentionAllQuantsTranslate.h"
#include "Language/TextBinding.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Scenes/SceneKit.h"
#include "Upgrade/UpAnimaterBlockk.h"
#include "Upgrade/UpForReward.h"
#include "Upgrade/UpManagAntimat.h"
#include "Upgrade/UpgForAntimater.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;
using namespace Palette;

const Color kRow{0.15f, 0.18f, 0.32f, 1.0f};
const Color kBeacon{1.0f, 0.62f, 0.15f, 1.0f};
const Color kAntimatter{0.85f, 0.55f, 1.0f, 1.0f};
const Color kHudButton{0.30f, 0.18f, 0.45f, 1.0f};
const Color kReward{0.85f, 0.55f, 0.15f, 1.0f};
const Color kCover{0.0f, 0.0f, 0.0f, 0.6f};

using Entry = const TranslateData::Text TranslateData::*;

// A label that rewrites itself from the text table on every language switch.
// One row: picture, name, description, effect, level out of the top, and the buy button with
// its price over the levels it buys.
UpAnimaterBlockk* Row(SceneKit& ui, GameObject* panel, const std::string& name, float y, Engine::Text** title,
                      Engine::Text** description, const std::string& iconSprite) {
  GameObject* o = ui.Box(panel, name, {0.0f, y}, {940.0f, 200.0f});
  ui.Img(o, "panel_row_bg", kRow);
  auto* row = o->AddComponent<UpAnimaterBlockk>();

  ui.Img(ui.Box(o, "Icon", {-390.0f, 20.0f}, {110.0f, 110.0f}), iconSprite, kAntimatter);
  // Name, a two-line description, then the effect and level along the bottom.
  // Both written by the shop's translator.
  *title = ui.Label(o, "Name", {-60.0f, 70.0f}, {520.0f, 48.0f}, 36, kInk, TextAnchor::MiddleLeft);
  *description = ui.Label(o, "Description", {-60.0f, 10.0f}, {520.0f, 68.0f}, 24, kDim, TextAnchor::MiddleLeft);
  row->valueTxt = ui.Label(o, "Value", {-190.0f, -58.0f}, {260.0f, 50.0f}, 38, kAccent, TextAnchor::MiddleLeft);
  row->lvlNowTxt = ui.Label(o, "Level", {20.0f, -58.0f}, {100.0f, 50.0f}, 32, kDim, TextAnchor::MiddleRight);
  ui.Label(o, "Slash", {80.0f, -58.0f}, {20.0f, 50.0f}, 32, kDim, TextAnchor::MiddleCenter, "/");
  row->maxNowTxt = ui.Label(o, "Top", {140.0f, -58.0f}, {100.0f, 50.0f}, 32, kDim, TextAnchor::MiddleLeft);

  row->upgradeBttn = ui.Button(o, "Buy", {340.0f, 0.0f}, {220.0f, 160.0f}, "button_buy", kBuy);
  GameObject* buy = row->upgradeBttn->gameObject();
  row->costNowTxt = ui.Label(buy, "Cost", {0.0f, 28.0f}, {210.0f, 60.0f}, 36);
  row->lvlToUpTxt = ui.Label(buy, "Count", {0.0f, -38.0f}, {210.0f, 44.0f}, 28, kDim);
  return row;
}

template <class Fn>
void OnClick(Engine::Button* b, const Engine::Component* owner, Fn fn) {
  b->onClick.AddListener(owner, fn);
}

// A label the language writes into its own field when there is one; otherwise it binds itself.
void LanguageLabel(Engine::Text* label, Language* language, Engine::Text* Language::*field, Entry entry) {
  if (language)
    language->*field = label;
  else
    TextBinding::On(label, entry);
}

// The superposition row below the five antimatter rows: name, description, the bonus now and the
// level out of the top; the free-reward button with the percent of the next level, and the quant
// button with its price over the percent it buys. The hub's model becomes the row, so it is shown
// and hidden with the panel.
void SuperpositionRow(SceneKit& ui, LnObj& hub, GameObject* panel, float y) {
  UpForReward* model = hub.upForReward;
  GameObject* o = nullptr;
  if (model) {
    o = model->gameObject();
    o->SetParent(panel);
    o->rect.anchorMin = o->rect.anchorMax = SceneKit::kCentre;
    o->rect.anchoredPosition = {0.0f, y};
    o->rect.sizeDelta = {940.0f, 200.0f};
  } else {
    o = ui.Box(panel, "UpForReward", {0.0f, y}, {940.0f, 200.0f});
    model = o->AddComponent<UpForReward>();
    hub.upForReward = model;
  }
  ui.Img(o, "panel_row_bg", kRow);

  ui.Img(ui.Box(o, "Icon", {-405.0f, 20.0f}, {90.0f, 90.0f}), "icon_energy", kAccent);
  LanguageLabel(ui.Label(o, "Name", {-200.0f, 55.0f}, {300.0f, 80.0f}, 30, kInk, TextAnchor::MiddleLeft),
                hub.language, &Language::fieldSuperposition, &TranslateData::fieldSuperposition);
  LanguageLabel(ui.Label(o, "Description", {-200.0f, -10.0f}, {300.0f, 52.0f}, 22, kDim, TextAnchor::MiddleLeft),
                hub.language, &Language::fieldSuperDescript_EUPG, &TranslateData::fieldSuperDescript_EUPG);
  model->rewBonusNowText =
      ui.Label(o, "Value", {-270.0f, -60.0f}, {160.0f, 50.0f}, 36, kAccent, TextAnchor::MiddleLeft);
  model->lvlNowText = ui.Label(o, "Level", {-130.0f, -60.0f}, {110.0f, 50.0f}, 28, kDim, TextAnchor::MiddleRight);
  ui.Label(o, "Slash", {-65.0f, -60.0f}, {20.0f, 50.0f}, 28, kDim, TextAnchor::MiddleCenter, "/");
  model->maxLvlText = ui.Label(o, "Top", {-5.0f, -60.0f}, {100.0f, 50.0f}, 28, kDim, TextAnchor::MiddleLeft);

  model->rwrdBtn = ui.Button(o, "Reward", {150.0f, 0.0f}, {180.0f, 170.0f}, "button_reward", kReward);
  GameObject* reward = model->rwrdBtn->gameObject();
  TextBinding::On(ui.Label(reward, "Free", {0.0f, 40.0f}, {170.0f, 50.0f}, 28), &TranslateData::forFree);
  model->rewardBonusValText1 = ui.Label(reward, "Bonus", {0.0f, -30.0f}, {170.0f, 60.0f}, 34);

  model->quantBtn = ui.Button(o, "Quant", {360.0f, 0.0f}, {200.0f, 170.0f}, "button_quant", kBuy);
  GameObject* quant = model->quantBtn->gameObject();
  ui.Img(ui.Box(quant, "Icon", {-55.0f, 35.0f}, {44.0f, 44.0f}), "icon_quant", kAccent);
  model->quantCostValText = ui.Label(quant, "Cost", {20.0f, 35.0f}, {120.0f, 56.0f}, 38);
  model->quantBonusValText = ui.Label(quant, "Bonus", {0.0f, -38.0f}, {190.0f, 50.0f}, 30, kDim);

  OnClick(model->rwrdBtn, model, [model] { model->ShowRewardAds(); });
  OnClick(model->quantBtn, model, [model] { model->RewardBonusQuant(); });
}

// Asks before the quant button spends 100 quants or more: what the levels add, buy or close. It
// covers the whole panel so nothing else is pressed meanwhile.
void ConfirmationWindow(SceneKit& ui, UpForReward* model, GameObject* panel) {
  GameObject* cover = ui.Stretch(panel, "AttentionAllQuants");
  ui.Img(cover, "dim_overlay", kCover, true);
  GameObject* window = ui.Box(cover, "Window", {0.0f, 0.0f}, {820.0f, 600.0f});
  ui.Img(window, "popup_window", kWindow, true);
  // Its captions are written each time the warning is shown.
  auto* tr = cover->AddComponent<AttentionAllQuantsTranslate>();
  tr->topText = ui.Label(window, "Header", {0.0f, 220.0f}, {640.0f, 80.0f}, 52, kAccent);
  tr->WarningText = ui.Label(window, "Warning", {0.0f, 120.0f}, {740.0f, 90.0f}, 36);
  tr->profitText = ui.Label(window, "ProfitCaption", {0.0f, 30.0f}, {740.0f, 60.0f}, 32, kDim);
  model->attitnionWindowsProfitText = ui.Label(window, "Profit", {0.0f, -50.0f}, {740.0f, 80.0f}, 56, kAccent);

  Engine::Button* buy = ui.Button(window, "Buy", {0.0f, -190.0f}, {300.0f, 110.0f}, "button_confirm", kBuy);
  ui.Img(ui.Box(buy->gameObject(), "Icon", {0.0f, 0.0f}, {70.0f, 70.0f}), "icon_check", kInk);
  Engine::Button* close = ui.Button(window, "Close", {350.0f, 240.0f}, {90.0f, 90.0f}, "icon_close");
  OnClick(buy, model, [model] { model->ByUpgrade_AllQuants(); });
  OnClick(close, model, [model] { model->CloseAttentionWindows(); });

  model->warningObj = cover;
  cover->SetActive(false);
}

}  // namespace

void BuildAntimatterShop(Engine::Scene& scene, LnObj& hub, GameObject* hudCanvas, GameObject* panelLayer) {
  UpgForAntimater* up = hub.upgForAntimater;
  OpenClosePanels* ocp = hub.openClosePanels;
  if (!up || !ocp || !panelLayer) {
    Engine::Debug::LogError("BuildAntimatterShop: the shop model, the switchboard and the panel layer must exist");
    return;
  }
  SceneKit ui{scene};

  GameObject* panel = ui.Box(panelLayer, "UpAntimaterPanel", {0.0f, 0.0f}, {1000.0f, 1760.0f});
  ui.Img(panel, "panel_window", kWindow, true);
  auto* shop = panel->AddComponent<UpManagAntimat>();

  // Two lines: "Upgrades: antimatter" is long in most languages.
  Engine::Text* title = ui.Label(panel, "Title", {0.0f, 720.0f}, {700.0f, 130.0f}, 52);
  // The language writes the title with the other screens' titles; without one it binds itself.
  if (hub.language)
    hub.language->topText_EUPG = title;
  else
    TextBinding::On(title, &TranslateData::topText_EUPG);
  Engine::Button* close = ui.Button(panel, "Close", {430.0f, 710.0f}, {100.0f, 100.0f}, "icon_close");
  OnClick(close, ocp, [ocp] { ocp->CloseUPAntimaterPanal(); });

  ui.Img(ui.Box(panel, "AntimatterIcon", {-300.0f, 610.0f}, {70.0f, 70.0f}), "icon_antimatter", kAntimatter);
  shop->scoreTXT = ui.Label(panel, "Antimatter", {60.0f, 610.0f}, {620.0f, 80.0f}, 52, kInk, TextAnchor::MiddleLeft);

  // The quantity options, each with the marker shown while it is chosen.
  const std::array<const char*, UpManagAntimat::optionCount> optionNames{"OptionOne", "OptionTen", "OptionMax"};
  const std::array<const char*, UpManagAntimat::optionCount> optionLabels{"x1", "x10", "MAX"};
  for (int i = 0; i < UpManagAntimat::optionCount; ++i) {
    const auto k = static_cast<size_t>(i);
    Engine::Text* label = nullptr;
    Engine::Button* option = ui.Button(panel, optionNames[k], {-300.0f + 300.0f * static_cast<float>(i), 510.0f},
                                       {260.0f, 90.0f}, "button_option", kMax, &label, 40);
    label->text = optionLabels[k];
    GameObject* marker = ui.Box(option->gameObject(), "Marker", {0.0f, -55.0f}, {240.0f, 10.0f});
    ui.Img(marker, "option_marker_bar", kAccent);
    marker->SetActive(i == 0);
    shop->optionsObj.push_back(marker);
    OnClick(option, shop, [shop, i] { shop->OptionUp(i); });
  }

  // The upgrades' names and descriptions follow every language switch, also while the shop is
  // closed.
  auto* tr = panel->AddComponent<AntimaterPanel>();
  shop->antimaterBoostBL = Row(ui, panel, "Superconductivity", 350.0f, &tr->Superconductivity,
                               &tr->Superconductivity_descript, "icon_antimatter");
  shop->plusLvlMergeBL = Row(ui, panel, "MergePlus", 130.0f, &tr->criticalMerge_EUPG, &tr->criticalMergeDescr_EUPG,
                             "icon_plus");
  shop->morePrestigeBL = Row(ui, panel, "MorePrestige", -90.0f, &tr->detecotrNeitrino_EUPG,
                             &tr->detecotrNeitrinoDescr_EUPG, "icon_particle");
  shop->weightPrestigeBL = Row(ui, panel, "WeightPrestige", -310.0f, &tr->chargeNeutrino_EUPG,
                               &tr->chargeNeutrinoDescr_EUPG, "icon_star");
  shop->offlineBL = Row(ui, panel, "OfflineTime", -530.0f, &tr->offlineMining_UPG, &tr->offlineMiningDescript_UPG,
                        "icon_timer");

  OnClick(shop->antimaterBoostBL->upgradeBttn, up, [up] { up->UpgradeAnimater_Bust(); });
  OnClick(shop->plusLvlMergeBL->upgradeBttn, up, [up] { up->UpgradeAntiMergePlus(); });
  OnClick(shop->morePrestigeBL->upgradeBttn, up, [up] { up->UpgradeAntiPrestigeIncrease(); });
  OnClick(shop->weightPrestigeBL->upgradeBttn, up, [up] { up->UpgradeAntiWeightPrestige(); });
  OnClick(shop->offlineBL->upgradeBttn, up, [up] { up->UpgradeOfflineTime(); });

  SuperpositionRow(ui, hub, panel, -750.0f);
  ConfirmationWindow(ui, hub.upForReward, panel);
  shop->upForReward = hub.upForReward;
  up->upManager = shop;
  ocp->upAntimaterPanel = panel;
  // Hidden until the start-up has built the tables.
  panel->SetActive(false);

  // The HUD button beside the energy shop's, with the marker that an upgrade is affordable.
  if (hudCanvas) {
    Engine::Button* button = ui.Button(hudCanvas, "AntimatterShopButton", {290.0f, -345.0f}, {120.0f, 120.0f},
                                       "hud_round_button", kHudButton, SceneKit::kTop);
    GameObject* hudButton = button->gameObject();
    ui.Img(ui.Box(hudButton, "Icon", {0.0f, 0.0f}, {80.0f, 80.0f}), "icon_antimatter", kAntimatter);
    ui.Img(ui.Box(hudButton, "Arrow", {42.0f, -42.0f}, {44.0f, 44.0f}), "icon_arrow_up", kAccent);
    GameObject* beacon = ui.Box(hudButton, "Beacon", {48.0f, 48.0f}, {34.0f, 34.0f});
    ui.Img(beacon, "beacon_dot", kBeacon);
    beacon->SetActive(false);
    OnClick(button, ocp, [ocp] { ocp->OpenUPAntimaterPanel(); });
    up->beacon = beacon;
  }
}
