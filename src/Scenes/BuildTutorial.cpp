#include "Scenes/BuildTutorial.h"

#include <string>
#include <vector>

#include "Achive/AchBlock.h"
#include "Achive/Achivement.h"
#include "Collider/ParticleMan.h"
#include "Atoms/Slot.h"
#include "CamSizeTransf/CameraSize.h"
#include "CamSizeTransf/SafeArea.h"
#include "CamSizeTransf/TranspformUIElements.h"
#include "Engine/Core/Canvas.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Language/TextBinding.h"
#include "Main_Singlton/Little/AntimaterInfoPanel.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Main_Singlton/StartLearning/LearningMngr2.h"
#include "Main_Singlton/StartLearning/PointerX.h"
#include "Scenes/MainScene.h"
#include "Scenes/SceneKit.h"
#include "Upgrade/UpManager.h"
#include "Upgrade/UpgradeMoney.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;
using Engine::Vector2;
using namespace Palette;

const Color kBubble{0.16f, 0.22f, 0.42f, 0.96f};
const Color kHand{1.0f, 0.86f, 0.35f, 1.0f};
const Color kAntimatter{0.85f, 0.55f, 1.0f, 1.0f};
// The sprite of every hand: an arrow pointing up at what it shows.
const char* const kHandSprite = "tutorial_hand_arrow";

// The HUD's canvas always spans the reference height (it fits the height), so a place measured
// from its top or bottom edge is a fixed place from its centre, where the tutorial's root sits.
Vector2 FromEdge(Vector2 pos, Vector2 edge) {
  return {pos.x, pos.y + (edge.y - 0.5f) * Engine::Canvas::referenceHeight};
}

struct Bubble {
  GameObject* panel = nullptr;
  Engine::Text* text = nullptr;
  Engine::Button* close = nullptr;
  Engine::Button* body = nullptr;
};

// A hint bubble: its text and a close button; a bubble under what it is about has a small arrow
// on its top edge pointing up at it (arrowX along that edge).
// The text follows a change of language while the bubble is up; the tutorial writes the same
// entry when it shows the bubble.
Bubble MakeBubble(SceneKit& ui, GameObject* root, const std::string& name, Vector2 pos, Vector2 anchor,
                  float arrowX, bool arrowUp, const TranslateData::Text TranslateData::*entry) {
  constexpr Vector2 size{640.0f, 170.0f};
  Bubble b;
  b.panel = ui.Box(root, name, FromEdge(pos, anchor), size);
  Engine::Image* bg = ui.Img(b.panel, "panel_bubble", kBubble, true);
  b.body = ui.AddButton(b.panel, bg);
  if (arrowUp) ui.Img(ui.Box(b.panel, "Arrow", {arrowX, size.y / 2.0f + 20.0f}, {54.0f, 54.0f}), "icon_arrow_up", kHand);
  b.text = ui.Label(b.panel, "Text", {-40.0f, 0.0f}, {520.0f, 150.0f}, 36, kInk, TextAnchor::MiddleCenter);
  if (entry) TextBinding::On(b.text, entry);
  b.close = ui.Button(b.panel, "Close", {275.0f, 40.0f}, {70.0f, 70.0f}, "icon_close");
  b.panel->SetActive(false);
  return b;
}

// A hand on the HUD: an arrow under its target pointing up at it.
GameObject* MakeHand(SceneKit& ui, GameObject* parent, const std::string& name, Vector2 pos, Vector2 anchor,
                     float size = 90.0f) {
  GameObject* hand = ui.Box(parent, name, FromEdge(pos, anchor), {size, size});
  ui.Img(hand, kHandSprite, kHand);
  hand->SetActive(false);
  return hand;
}

template <class Fn>
void OnClick(Engine::Button* b, const Engine::Component* owner, Fn fn) {
  if (b) b->onClick.AddListener(owner, fn);
}

// A point of the field in world units, in the same parent as the swipe hand.
GameObject* FieldPoint(SceneKit& ui, GameObject* parent, const std::string& name, const Slot* slot) {
  GameObject* p = ui.scene.CreateObject(name, parent);
  if (slot && slot->gameObject()) p->transform.localPosition = slot->gameObject()->transform.localPosition;
  return p;
}

void BuildSwipeHand(SceneKit& ui, MainScene& main, LearningMngr2& learn) {
  GameObject* slotsObj = main.slots.empty() || !main.slots[0]->gameObject() ? nullptr
                                                                            : main.slots[0]->gameObject()->parent();
  if (!main.fieldCanvas || !slotsObj || main.slots.size() < 2) return;
  // Beside the slots, not among them: the slot list is read from the slots' own objects.
  GameObject* gesture = ui.scene.CreateObject("SwipeGesture", main.fieldCanvas);
  gesture->transform.localPosition = slotsObj->transform.localPosition;
  GameObject* from = FieldPoint(ui, gesture, "SwipeStart", main.slots[0]);
  GameObject* to = FieldPoint(ui, gesture, "SwipeFinish", main.slots[1]);

  GameObject* hand = ui.scene.CreateObject("SwipeHand", gesture);
  hand->rect.sizeDelta = {110.0f, 110.0f};
  hand->transform.localPosition = from->transform.localPosition;
  // The tip of the arrow touches the atom under the hand.
  GameObject* icon = ui.scene.CreateObject("Icon", hand);
  icon->transform.localPosition = {0.0f, -0.75f, 0.0f};
  icon->rect.sizeDelta = {110.0f, 110.0f};
  ui.Img(icon, kHandSprite, kHand);
  GameObject* press = ui.scene.CreateObject("Press", hand);
  press->rect.sizeDelta = {150.0f, 150.0f};
  ui.Img(press, "ring_press", Color{1.0f, 0.86f, 0.35f, 0.6f});
  press->SetActive(false);

  auto* pointer = hand->AddComponent<PointerX>();
  pointer->startPoint = from;
  pointer->finishPoint = to;
  pointer->target = to;
  pointer->thisObj = hand;
  pointer->pushBtnAnimObj = press;
  pointer->pointerSpeed = 3.0f;
  hand->SetActive(false);
  learn.pointerXSwipe = pointer;
}

// One hand under the claim button of every achievement block; a filled block hides its button
// and the hand with it.
void BuildAchievementHands(SceneKit& ui, LnObj& hub, LearningMngr2& learn) {
  Achivement* a = hub.achivement;
  if (!a) return;
  for (AchBlock* block :
       {a->sciensStatusBlock, a->tapsAchiveBlock, a->openAtomAchiveBlock, a->createAtomsBlock, a->timeInGameBlock,
        a->prestigeGameBlock, a->antimaterGameBlock, a->knowGameBlock, a->energyBlock, a->caughtParticlesBlock,
        a->resetProgressGameBlock, a->reactorMultiplierGameBlock, a->technoPointGameBlock, a->colliderGameBlock,
        a->cardGeneratorLvlGameBlock, a->createdCardinGenGameBlock}) {
    if (!block || !block->getBonus || !block->getBonus->gameObject()) continue;
    learn.achblocks.push_back(block);
    learn.achblocks_Handles.push_back(MakeHand(ui, block->getBonus->gameObject(), "TutorialHand", {0.0f, -80.0f},
                                               SceneKit::kCentre, 64.0f));
  }
}

// The prize for opening the learning panel the first time; the switchboard shows it over the
// learning panel, whose controls its backdrop holds until the prize is taken.
void BuildLearningPrize(SceneKit& ui, GameObject* panelLayer, OpenClosePanels* ocp, LearningMngr2& learn) {
  if (!panelLayer || !ocp || ocp->getlearningPrisePanel) return;
  GameObject* w = nullptr;
  GameObject* panel = ui.Overlay(panelLayer, "LearningPrizePanel", {760.0f, 620.0f}, &w);
  TextBinding::On(ui.Label(w, "Title", {0.0f, 230.0f}, {680.0f, 90.0f}, 56, kAccent), &TranslateData::congratulated_ACH);
  auto amount = [&](const std::string& name, float y, const std::string& sprite, Color color, const std::string& text) {
    GameObject* row = ui.Box(w, name, {0.0f, y}, {560.0f, 100.0f});
    ui.Img(row, "panel_row_bg", Color{0.15f, 0.18f, 0.32f, 1.0f});
    ui.Img(ui.Box(row, "Icon", {-200.0f, 0.0f}, {72.0f, 72.0f}), sprite, color);
    ui.Label(row, "Value", {40.0f, 0.0f}, {380.0f, 90.0f}, 52, kInk, TextAnchor::MiddleLeft, text);
  };
  amount("Antimatter", 80.0f, "icon_antimatter", kAntimatter, "+100");
  amount("Quants", -40.0f, "icon_quant", kAccent, "+2");
  Engine::Text* label = nullptr;
  Engine::Button* take = ui.Button(w, "Close", {0.0f, -210.0f}, {440.0f, 120.0f}, "button_panel", kBuy, &label, 44);
  TextBinding::On(label, &TranslateData::getSredingerString);
  // Taking it is the only way out, so the prize is never lost.
  OnClick(take, &learn, [l = &learn] { l->GetLearningBonus(); });
  ocp->getlearningPrisePanel = panel;
}

// The screen fitting. The canvases expand so the whole 1080 x 1920 reference lies in any window
// and the main camera widens with them, so nothing here has to keep controls inside the window;
// the lists only spread the reference's layout over a taller screen. They hold centre-anchored
// elements that lie inside the reference: moved by (incrTransform + 1) / 2 (CameraSize) or by the
// screen's proportion (TranspformUIElements), such an element stays inside the expanded canvas
// on a taller screen and moves towards the centre on a wider one. Edge-anchored controls are in
// neither list: the canvas already takes them to the window's edges.
void BuildScreenFitting(SceneKit& ui, LnObj& hub, GameObject* managersParent, GameObject* panelLayer) {
  Engine::Scene& scene = ui.scene;
  GameObject* o = scene.CreateObject("ScreenFitting", managersParent);
  auto* fit = o->AddComponent<CameraSize>();
  auto* transform = o->AddComponent<TranspformUIElements>();
  auto add = [](std::vector<GameObject*>& list, GameObject* element) {
    if (element) list.push_back(element);
  };
  // The reactor's header and bars above and below its rod field follow the HUD's bars out
  // towards the edges; the field stays in the middle.
  for (const char* path : {"Reactor/Header", "Reactor/FillingBar", "Reactor/RodsMultiplier", "Reactor/BuyRod",
                           "Reactor/ProductionBar"})
    add(fit->rectTransforms, scene.Find(path));
  // The collider's attempt and injection counts under its field.
  if (ParticleMan* pm = hub.particleMan) {
    if (pm->attemtQuaNow2Txt) add(fit->rectTransforms, pm->attemtQuaNow2Txt->gameObject());
    if (pm->ingectionsQaunity_Txt) add(fit->rectTransforms, pm->ingectionsQaunity_Txt->gameObject());
  }
  // The reactor's filling notes pop up between the filling bar and the rod field; they keep that
  // place in proportion to the screen's height.
  for (const char* path : {"Reactor/FillingInfo", "Reactor/LastReactorInfo", "Reactor/FinalCongratulation"})
    add(transform->transforms, scene.Find(path));

  // The panels keep clear of notches and bars: every panel of the layer lies in its safe area,
  // while the darkening backdrop still covers the whole screen.
  if (!panelLayer) return;
  GameObject* safe = ui.Stretch(panelLayer, "SafeArea");
  safe->AddComponent<SafeArea>();
  const std::vector<GameObject*> children = panelLayer->children();
  for (GameObject* child : children) {
    if (child == safe || child->name == "PanelPanel") continue;
    child->SetParent(safe);
  }
  if (GameObject* backdrop = panelLayer->Find("PanelPanel")) safe->SetSiblingIndex(backdrop->GetSiblingIndex() + 1);
}

}  // namespace

LearningMngr2* BuildTutorial(Engine::Scene& scene, MainScene& main, GameObject* managersParent, GameObject* panelLayer) {
  SceneKit ui{scene};
  LnObj& hub = *main.hub;
  OpenClosePanels* ocp = hub.openClosePanels;

  auto* learn = ui.Manager<LearningMngr2>(managersParent, "LearningMngr2");
  hub.learningManager2 = learn;
  if (!main.hudCanvas) return learn;

  // The root of the hints: the last child of the HUD, so it lies over the HUD's buttons. A point
  // at the HUD's centre: it covers nothing of the HUD itself.
  GameObject* root = ui.Box(main.hudCanvas, "Learning", {0.0f, 0.0f}, {0.0f, 0.0f});
  learn->mainLearnObj = root;
  // The HUD's own panel, the antimatter breakdown, lies over the HUD's buttons and the hints:
  // nothing but what belongs to it is drawn over it.
  if (hub.antimaterInfoPanel && hub.antimaterInfoPanel->thisGo) hub.antimaterInfoPanel->thisGo->SetAsLastSibling();

  const Vector2 top = SceneKit::kTop;
  const Vector2 bottom = SceneKit::kBottom;

  // Energy upgrade: under the HUD's upgrade button (top right), where its hand points.
  Bubble energy = MakeBubble(ui, root, "UpEnergyHint", {110.0f, -540.0f}, top, 280.0f, false,
                             &TranslateData::upTermosintez_Lrng2);
  learn->upEnergyPanel = energy.panel;
  learn->upEnergyText = energy.text;
  learn->handleEnergyUp = MakeHand(ui, root, "UpEnergyHand", {430.0f, -445.0f}, top);
  OnClick(energy.close, learn, [learn] { learn->Close_EnergyGET(); });

  // Antimatter upgrades: under the antimatter shop's button.
  Bubble antimatter = MakeBubble(ui, root, "UpAntimatterHint", {60.0f, -540.0f}, top, 230.0f, true,
                                 &TranslateData::useAntimater_Lrng2);
  learn->antimaterUpPanel = antimatter.panel;
  learn->upAntimaterText = antimatter.text;
  OnClick(antimatter.close, learn, [learn] { learn->Close_UpAntimater(); });

  // The rank: over the achievements button (bottom right). Tapping the bubble only puts it away.
  Bubble rank = MakeBubble(ui, root, "RankHint", {160.0f, 480.0f}, bottom, 300.0f, false,
                           &TranslateData::upScienseStatus_Lrng2);
  learn->achiveInfoPanek = rank.panel;
  learn->achiveText = rank.text;
  OnClick(rank.close, learn, [learn] { learn->Close_AchiveLearn(); });
  OnClick(rank.body, learn, [learn] { learn->CloseAchiveStatus(); });

  // The mini game is bought with the taps of the creation button: over its tap indicator.
  Bubble mini = MakeBubble(ui, root, "MiniGameHint", {-100.0f, 480.0f}, bottom, 0.0f, false,
                           &TranslateData::playMinigame_Lrng2);
  learn->miniGamePanel = mini.panel;
  learn->miniGameText = mini.text;
  OnClick(mini.close, learn, [learn] { learn->Close_MiniGame(); });

  // The invitation to the learning panel.
  Bubble invite = MakeBubble(ui, root, "LearningInvitation", {0.0f, -740.0f}, top, 0.0f, false,
                             &TranslateData::getInfo_Lrng2);
  learn->mainLaerningPanel = invite.panel;
  learn->mainLearningPanel_Txt = invite.text;
  OnClick(invite.close, learn, [learn] { learn->Close_MainLearn(); });
  // Tapping the invitation itself opens the help it invites to.
  if (ocp) OnClick(invite.body, ocp, [ocp] { ocp->OpenLearningPanel(); });

  // The shop's free gifts: over the quant balance (bottom left), which opens the shop.
  Bubble gift = MakeBubble(ui, root, "ShopGiftHint", {-160.0f, 480.0f}, bottom, -115.0f, false,
                           &TranslateData::firstRemind_shopGift_Txt);
  learn->firstRemind_shopGift = gift.panel;
  learn->firstRemind_shopGift_Txt = gift.text;
  OnClick(gift.close, learn, [learn] { learn->Close_GiftAttention(); });

  // Counts as an open hint when shown; nothing shows it.
  Bubble autoMerge = MakeBubble(ui, root, "AutoMergeHint", {160.0f, 480.0f}, bottom, 170.0f, false, nullptr);
  learn->autoMergePanel = autoMerge.panel;
  learn->autoMergeLearn_Txt = autoMerge.text;
  OnClick(autoMerge.close, learn, [p = autoMerge.panel] { p->SetActive(false); });

  // The hand on the creation button, below it pointing up.
  learn->pointerX_Tap = MakeHand(ui, root, "TapHand", {90.0f, 110.0f}, bottom, 100.0f);

  BuildSwipeHand(ui, main, *learn);
  BuildAchievementHands(ui, hub, *learn);

  if (ocp) {
    learn->achivePanel = ocp->achivePanel;
    learn->upMoneyPanel = ocp->upPanel;
  }
  if (UpgradeMoney* up = hub.upgradeMoney; up && up->upManager) {
    UpManager* shop = up->upManager;
    for (UpgradeBlock* row : {shop->thermoSintezUpBL, shop->creaeTimeUpBL, shop->twoAtomsUpBL, shop->plusAtomsUpBL})
      if (row) learn->allUpBlocks.push_back(row);
  }
  BuildLearningPrize(ui, panelLayer, ocp, *learn);
  // Last: it gathers the panel layer's panels, the tutorial's prize among them.
  BuildScreenFitting(ui, hub, managersParent, panelLayer);
  return learn;
}
