/*
 * Builds the free-reward system in two stages that share one RewardsWiring. The first BuildRewards
 * creates Ads and the five reward managers. BuildRewardsScreens then builds the rewards panel and
 * the HUD button, hands their widgets to those managers, and adds the screen components to the
 * same structure. The second overload runs both stages in order. A row whose manager is missing is
 * still drawn, but its buttons do nothing.
 */
#include "Scenes/BuildRewards.h"

#include <string>
#include <vector>

#include "Ads/Ads.h"
#include "Ads/AdsPanel.h"
#include "Ads/RewBlocks/AllBonusForQuant.h"
#include "Ads/RewBlocks/AntimaterBonus.h"
#include "Ads/RewBlocks/AutoMergeBonus.h"
#include "Ads/RewBlocks/CreateTimeBonus.h"
#include "Ads/RewBlocks/DoubleEnergyProfit.h"
#include "Ads/RewBlocks/GetAtomReward.h"
#include "Ads/RewBlocks/SlotAtomRew.h"
#include "Ads/RewBlocks/TimerInsidePanel.h"
#include "Ads/RewardBttnVisual.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Language/TextBinding.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Scenes/SceneKit.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;
using namespace Palette;

const Color kRow{0.15f, 0.18f, 0.32f, 1.0f};
const Color kReward{0.55f, 0.35f, 0.85f, 1.0f};
const Color kGold{1.0f, 0.80f, 0.30f, 1.0f};
// Faint background of the countdown bar, so the brighter fill stands out against it.
const Color kTrack{1.0f, 1.0f, 1.0f, 0.12f};

// The widgets of one block of the panel.
struct Block {
  GameObject* row = nullptr;
  // Null for a row built without a free reward; OnClick accepts that.
  Engine::Button* free = nullptr;
  Engine::Button* quant = nullptr;
  // The timer, its fill and its text are set together, and all three stay null for a row without a
  // countdown.
  GameObject* timer = nullptr;
  Engine::Image* fill = nullptr;
  Engine::Text* timerTxt = nullptr;
};

// The quant button: the quant sign and the price.
Engine::Button* QuantButton(SceneKit& ui, GameObject* parent, const std::string& name, Engine::Vector2 pos,
                            Engine::Vector2 size, int price) {
  // The price is written once, from the constant passed in, and the label is not kept, so a price
  // that changes during play would need its label stored.
  Engine::Button* b = ui.Button(parent, name, pos, size, "button_quant", kBuy);
  ui.Img(ui.Box(b->gameObject(), "Icon", {-45.0f, 0.0f}, {50.0f, 50.0f}), "icon_quant", kAccent);
  ui.Label(b->gameObject(), "Price", {25.0f, 0.0f}, {110.0f, 70.0f}, 40, kInk, TextAnchor::MiddleCenter,
           std::to_string(price));
  return b;
}

// One row: picture, the description (the label goes to the language's field *description,
// which writes it), optionally the countdown (its text over a fill bar), the free-reward button
// and the quant button.
Block Row(SceneKit& ui, GameObject* panel, const std::string& name, float y, Engine::Text** description,
          const std::string& iconSprite, int price, bool withTimer, bool withFree = true) {
  Block b;
  b.row = ui.Box(panel, name, {0.0f, y}, {940.0f, 190.0f});
  ui.Img(b.row, "panel_row_bg", kRow);
  // An empty sprite name leaves the picture out, and the space at the left of the row is free for
  // the caller.
  if (!iconSprite.empty()) ui.Img(ui.Box(b.row, "Icon", {-390.0f, 0.0f}, {120.0f, 120.0f}), iconSprite, kAccent);
  *description = ui.Label(b.row, "Description", {-110.0f, withTimer ? 35.0f : 0.0f}, {400.0f, 110.0f}, 32, kInk,
                          TextAnchor::MiddleLeft);
  // With a countdown the description is raised to 35 and spans -20 to 90, while the bar at -55
  // spans -80 to -30, so the two do not touch. Without one the description is centred.
  if (withTimer) {
    b.timer = ui.Box(b.row, "Timer", {-110.0f, -55.0f}, {400.0f, 50.0f});
    ui.Img(b.timer, "boost_track_bar", kTrack);
    b.fill = ui.Img(ui.Box(b.timer, "Fill", {0.0f, 0.0f}, {400.0f, 50.0f}), "boost_fill_bar", kAccent);
    // A horizontally filled image shows a fraction of itself, so progress can be set by the fill
    // amount without resizing the box. The time label is added after the fill and is therefore
    // drawn over it.
    b.fill->type = Engine::Image::ImageType::Filled;
    b.fill->fillMethod = Engine::Image::FillMethod::Horizontal;
    b.timerTxt = ui.Label(b.timer, "Time", {0.0f, 0.0f}, {400.0f, 50.0f}, 34, kInk);
    // Hidden until the boost shows it. The description does not move back meanwhile, as its place
    // was chosen at build time.
    b.timer->SetActive(false);
  }
  if (withFree) {
    Engine::Text* label = nullptr;
    b.free = ui.Button(b.row, "Reward", {300.0f, 45.0f}, {260.0f, 84.0f}, "button_reward", kReward, &label, 30);
    TextBinding::On(label, &TranslateData::forFree);
  }
  // With a free button above it, at 3 to 87, the quant button takes -90 to -6. Alone, it is
  // centred in the row.
  b.quant = QuantButton(ui, b.row, "Quant", {300.0f, withFree ? -48.0f : 0.0f}, {260.0f, 84.0f}, price);
  return b;
}

// Connects a button if both it and its owner exist. Listeners capture the owner as a raw pointer,
// so skipping a null owner here is what keeps a press from calling through it.
template <class T, class Fn>
void OnClick(Engine::Button* b, T* owner, Fn fn) {
  if (b && owner) b->onClick.AddListener(owner, fn);
}

// A timed boost's block: its widgets and buttons go to the boost.
template <class Boost>
void WireBoost(const Block& b, Boost* boost) {
  // Works for any type with these fields and the two reward methods. The row must be built with a
  // timer and a free button, or the boost receives null widgets.
  if (!boost) return;
  boost->panel = b.row;
  boost->rwrdBttn = b.free;
  boost->quantBttn = b.quant;
  boost->timer = b.timer;
  boost->image = b.fill;
  boost->timerTxt = b.timerTxt;
  OnClick(b.free, boost, [boost] { boost->ShowRewardAds(); });
  OnClick(b.quant, boost, [boost] { boost->RewardBonusQuant(); });
}

// Builds the title, the shared cool-down line and six rows, and then connects the rows to their
// managers. Rows are drawn whether or not their manager exists.
void BuildPanel(SceneKit& ui, LnObj& hub, RewardsWiring& w, GameObject* layer) {
  OpenClosePanels* ocp = hub.openClosePanels;
  Language* lang = hub.language;
  // Labels of a scene without the language still get built; nothing writes them then.
  Engine::Text* unused = nullptr;
  // Gives the address of the chosen label field in Language, or of a local dummy when there is no
  // language. The address is never null, which Row relies on when it writes the label through it.
  auto field = [&](Engine::Text* Language::*f) -> Engine::Text** { return lang ? &(lang->*f) : &unused; };

  GameObject* panel = ui.Box(layer, "AdsPanel", {0.0f, 0.0f}, {1000.0f, 1560.0f});
  ui.Img(panel, "panel_window", kWindow, true);
  *field(&Language::topText_ADS) = ui.Label(panel, "Title", {0.0f, 710.0f}, {700.0f, 90.0f}, 60);
  Engine::Button* close = ui.Button(panel, "Close", {430.0f, 710.0f}, {100.0f, 100.0f}, "icon_close");
  OnClick(close, ocp, [ocp] { ocp->CloseAdsPanal(); });

  // The shared reward's cool-down, shown while the free rewards wait.
  auto* coolDown = panel->AddComponent<TimerInsidePanel>();
  // The component sits on the panel and holds the timer line as a child, so hiding the line does
  // not switch off the object the component lives on.
  coolDown->thisTimer = ui.Box(panel, "RewardTimer", {0.0f, 625.0f}, {600.0f, 60.0f});
  ui.Img(ui.Box(coolDown->thisTimer, "Icon", {-120.0f, 0.0f}, {50.0f, 50.0f}), "icon_timer", kDim);
  coolDown->timerTxt = ui.Label(coolDown->thisTimer, "Time", {30.0f, 0.0f}, {240.0f, 60.0f}, 40, kDim);

  // The rows are 190 high and 200 apart, which leaves gaps of 10. The last one, at -560, stands 50
  // below the fifth and so looks separate.
  const Block energy = Row(ui, panel, "DoubleEnergy", 480.0f, field(&Language::doubleEnergy_NTR), "icon_energy",
                           DoubleEnergyProfit::price, true);
  const Block antimatter = Row(ui, panel, "DoubleAntimatter", 280.0f, field(&Language::doubleAntimater_NTR),
                               "icon_antimatter", AntimaterBonus::price, true);
  const Block creation = Row(ui, panel, "CreateTime", 80.0f, field(&Language::createdTime_NTR), "icon_timer",
                             CreateTimeBonus::price, true);
  const Block autoMerge = Row(ui, panel, "AutoMerge", -120.0f, field(&Language::autoMerging_NTR), "icon_plus",
                              AutoMergeBonus::price, false);
  const Block atom = Row(ui, panel, "GetAtom", -320.0f, field(&Language::atomRew_NTR), "", GetAtomReward::price,
                         false);
  const Block bundle = Row(ui, panel, "BigContract", -560.0f, field(&Language::bigContract_NTR), "icon_star",
                           AllBonusForQuant::price, false, false);

  // These three rows have countdowns and share the same fields. The others have no timer widgets
  // and are connected by hand below.
  WireBoost(energy, w.doubleEnergyProfit);
  WireBoost(antimatter, w.antimaterBonus);
  WireBoost(creation, w.createTimeBonus);
  // The auto-merge block also sells charges for antimatter, between its text and its buttons.
  autoMerge.row->Find("Description")->rect.sizeDelta = {300.0f, 110.0f};
  // Narrowing the text from 400 to 300 and moving its centre from -110 to -160 keeps its left edge
  // at -310 and brings the right edge from 90 to -10. The antimatter button then fits between 0
  // and 140, before the column of buttons that starts at 170.
  autoMerge.row->Find("Description")->rect.anchoredPosition = {-160.0f, 0.0f};
  Engine::Button* forAntimatter =
      ui.Button(autoMerge.row, "Antimatter", {70.0f, 0.0f}, {140.0f, 84.0f}, "button_antimatter", kMax);
  ui.Img(ui.Box(forAntimatter->gameObject(), "Icon", {-35.0f, 0.0f}, {50.0f, 50.0f}), "icon_antimatter",
         Color{0.85f, 0.55f, 1.0f, 1.0f});
  // The cast drops any fraction, so the label shows the exact price only while the constant is a
  // whole number.
  ui.Label(forAntimatter->gameObject(), "Price", {25.0f, 0.0f}, {80.0f, 70.0f}, 36, kInk, TextAnchor::MiddleCenter,
           std::to_string(static_cast<int>(AutoMergeBonus::antimatterPrice)));
  // The row's caption names what the free and quant buttons give; this button gives fewer.
  ui.Label(forAntimatter->gameObject(), "Gives", {0.0f, 62.0f}, {140.0f, 40.0f}, 30, kInk, TextAnchor::MiddleCenter,
           "+" + std::to_string(AutoMergeBonus::antimatterCharges));
  // Three ways to get charges: a free reward, quants or antimatter. The antimatter button is not
  // part of Block, because Row does not make it.
  if (AutoMergeBonus* am = w.autoMergeBonus) {
    am->panel = autoMerge.row;
    am->rwrdBttn = autoMerge.free;
    OnClick(autoMerge.free, am, [am] { am->ShowRewardAds(); });
    OnClick(autoMerge.quant, am, [am] { am->RewardBonusQuant(); });
    OnClick(forAntimatter, am, [am] { am->AutoMerge_Antimater(); });
  }
  if (GetAtomReward* ar = w.getAtomReward) {
    ar->panel = atom.row;
    ar->rwrdBttn = atom.free;
    OnClick(atom.free, ar, [ar] { ar->ShowRewardAds(); });
    OnClick(atom.quant, ar, [ar] { ar->RewardBonusQuant(); });
  }

  // The offered atom: its disc and symbol, chosen again each time the panel is shown.
  GameObject* offer = ui.Box(atom.row, "Offer", {-390.0f, 0.0f}, {130.0f, 130.0f});
  // Created together with the screen and not among the managers, so w.slotAtomRew is filled in by
  // this stage. The sprite set below is just the starting picture.
  w.slotAtomRew = offer->AddComponent<SlotAtomRew>();
  w.slotAtomRew->image = ui.Img(offer, "atom_cycle_00", Color{1.0f, 1.0f, 1.0f, 1.0f});
  w.slotAtomRew->atomTxt = ui.Label(offer, "Symbol", {0.0f, 4.0f}, {130.0f, 80.0f}, 48);

  // This component lives on the row itself, unlike the managers of the other rows, so it is hidden
  // together with the panel.
  w.allBonusForQuant = bundle.row->AddComponent<AllBonusForQuant>();
  AllBonusForQuant* all = w.allBonusForQuant;
  OnClick(bundle.quant, all, [all] { all->UpAllBonuses(); });

  w.adsPanel = panel->AddComponent<AdsPanel>();
  w.adsPanel->timerInPanel = coolDown;
  // The free buttons of the first five rows, from top to bottom. The bundle is left out because it
  // is sold for quants alone and its free pointer is null. A new row with a free reward has to be
  // added here, or the cool-down will not switch its button.
  w.adsPanel->allRwrd_Bttn = {energy.free, antimatter.free, creation.free, autoMerge.free, atom.free};
  // The free rewards are the group the service switches with its cool-down.
  if (w.ads) w.ads->firstBlockRewBttn = w.adsPanel->allRwrd_Bttn;

  panel->SetActive(false);
  // Registers the finished, hidden panel on the switchboard, whose OpenAdsPanel is called by the
  // HUD button.
  if (ocp) ocp->adsPanel = panel;
}

// The shared reward button on the HUD: bright with its glow while a free reward waits, dimmed
// with the countdown otherwise; it always opens the panel, whose quant buttons never wait.
void BuildHudButton(SceneKit& ui, LnObj& hub, RewardsWiring& w, GameObject* hudCanvas) {
  OpenClosePanels* ocp = hub.openClosePanels;
  // Bottom left, beside the tap counter: the field and the header leave no room elsewhere on
  // the left.
  GameObject* o = ui.Box(hudCanvas, "RewardButton", {-478.0f, 82.0f}, {104.0f, 104.0f}, SceneKit::kBottom);
  w.rewardButton = o->AddComponent<RewardBttnVisual>();
  w.rewardButton->bttn_img = ui.Img(o, "button_reward", kReward, true);
  // The object and its image already exist, because the visual component needs both, so the button
  // is added to them instead of being made by ui.Button.
  Engine::Button* button = ui.AddButton(o, w.rewardButton->bttn_img);
  // Larger than the button by 13 on each side, so the glow shows around it. The star and the
  // countdown are added later and are drawn over it.
  w.rewardButton->shine_Go = ui.Box(o, "Shine", {0.0f, 0.0f}, {130.0f, 130.0f});
  ui.Img(w.rewardButton->shine_Go, "reward_glow", Color{1.0f, 0.85f, 0.4f, 0.6f});
  w.rewardButton->shine_Go->SetActive(false);
  ui.Img(ui.Box(o, "Icon", {0.0f, 12.0f}, {52.0f, 52.0f}), "icon_star", kGold);
  w.rewardButton->timerText = ui.Label(o, "Timer", {0.0f, -30.0f}, {104.0f, 32.0f}, 24);
  OnClick(button, ocp, [ocp] { ocp->OpenAdsPanel(); });
  // Ads gets the visual so that it can reach the button's look; the press itself does not pass
  // through Ads.
  if (w.ads) w.ads->rwrdBttnVis = w.rewardButton;
}

}  // namespace

// First stage: managers without any widgets. The screen components of the result are not filled in
// until BuildRewardsScreens runs with the same structure.
RewardsWiring BuildRewards(Engine::Scene& scene, LnObj& hub, Engine::GameObject* managersParent) {
  SceneKit kit{scene};
  RewardsWiring w;
  w.ads = kit.Manager<Ads>(managersParent, "Ads");
  w.doubleEnergyProfit = kit.Manager<DoubleEnergyProfit>(managersParent, "DoubleEnergyProfit");
  w.antimaterBonus = kit.Manager<AntimaterBonus>(managersParent, "AntimaterBonus");
  w.createTimeBonus = kit.Manager<CreateTimeBonus>(managersParent, "CreateTimeBonus");
  w.autoMergeBonus = kit.Manager<AutoMergeBonus>(managersParent, "AutoMergeBonus");
  w.getAtomReward = kit.Manager<GetAtomReward>(managersParent, "GetAtomReward");
  // Copied from the hub once, so hub.atomCreater has to be set before this call.
  w.getAtomReward->atomCreater = hub.atomCreater;
  return w;
}

RewardsWiring BuildRewards(Engine::Scene& scene, LnObj& hub, Engine::GameObject* managersParent,
                           Engine::GameObject* hudCanvas, Engine::GameObject* panelLayer) {
  RewardsWiring w = BuildRewards(scene, hub, managersParent);
  BuildRewardsScreens(scene, hub, w, hudCanvas, panelLayer);
  return w;
}

// Second stage. w is changed in place and has to come from the first stage, since its managers
// receive the widgets. Either parent may be null, and its part is then skipped: without a HUD
// canvas, for example, the panel is built but there is no button to open it.
void BuildRewardsScreens(Engine::Scene& scene, LnObj& hub, RewardsWiring& w, Engine::GameObject* hudCanvas,
                         Engine::GameObject* panelLayer) {
  SceneKit ui{scene};
  if (panelLayer) BuildPanel(ui, hub, w, panelLayer);
  if (hudCanvas) BuildHudButton(ui, hub, w, hudCanvas);
}
