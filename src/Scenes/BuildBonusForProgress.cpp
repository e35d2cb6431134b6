// The bonus-for-progress panel: the header countdown, three groups of two rows (one per boost
// type), each row with its source value, fill bar, what a fill adds, the boost on offer with its
// start button, the running countdown or the used mark and the lock of an empty source; the help
// pages with the way to each source's location; the panel's button on the event screen and the
// badges of the running boosts beside the gun.
#include "Scenes/BuildBonusForProgress.h"

#include <array>
#include <functional>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Debug.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Main_Singlton/TransitionToReactor.h"
#include "OnlineControl/OnlineEventControler.h"
#include "OnlineFirstEvent/BonusForOfflineProgress/BonusValue_OfflineProgress.h"
#include "OnlineFirstEvent/BonusForOfflineProgress/LineFillingBonus.h"
#include "OnlineFirstEvent/BonusForOfflineProgress/OnlineBonusTaskInfo.h"
#include "OnlineFirstEvent/BonusForOfflineProgress/OnlineFisrt_BoostForOfflineProgress.h"
#include "OnlineFirstEvent/BonusForOfflineProgress/Panel_OnlineFisrt_BoostForOfflineProgress.h"
#include "OnlineFirstEvent/BonusForOfflineProgress/VisualTimer.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"
#include "Scenes/SceneKit.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;
using Engine::Vector2;
using namespace Palette;
using Panel = Panel_OnlineFisrt_BoostForOfflineProgress;
using Captions = Panel_OnlineFisrt_BoostForOfflineProgress_Translate;

const Color kRow{0.14f, 0.17f, 0.31f, 1.0f};
const Color kLockShade{0.05f, 0.06f, 0.12f, 0.90f};
const Color kLock{1.0f, 0.70f, 0.40f, 1.0f};
const Color kRunning{0.18f, 0.36f, 0.30f, 1.0f};
const Color kUsed{0.20f, 0.21f, 0.28f, 1.0f};
const Color kStart{0.20f, 0.55f, 0.35f, 1.0f};
// One tint per boost type: gun speed, prestige speed, MeV.
const std::array<Color, 3> kTypeTint{Color{1.0f, 0.55f, 0.40f, 1.0f}, Color{0.80f, 0.60f, 1.0f, 1.0f},
                                     Color{0.55f, 0.85f, 1.0f, 1.0f}};
const std::array<const char*, 3> kTypeIcon{"collider_shot", "icon_star", "icon_energy"};

constexpr Vector2 kPanelWindow{1000.0f, 1800.0f};
constexpr float kRowW = 960.0f;
constexpr float kRowH = 200.0f;
constexpr Vector2 kHelpWindow{900.0f, 1100.0f};

// What differs between the six rows, in line order.
struct RowSpec {
  const char* name;
  const char* icon;
  Engine::Text* Captions::*caption;
  Engine::Text* Captions::*lock;  // none: the source is never empty
  Engine::Text* Captions::*used;
  Engine::Text* Captions::*help;
  Engine::Text* Captions::*relocation;
  LineFillingBonus* Panel::*row;
  void (Panel::*start)();
};
const std::array<RowSpec, 6> kRows{{
    {"Modules", "icon_module_speed", &Captions::createmodules_OnlineBonus, &Captions::needModules_OnlineBonus,
     &Captions::usedBonus_OnlineBonus, &Captions::modules_Descript_Bonus, &Captions::modules_goToLocation_Bonus,
     &Panel::modulesLvVisual, &Panel::EnableModulesBonus},
    {"TechnoCards", "icon_techno_card", &Captions::technoCards_OnlineBonus, &Captions::technocard_OnlineBonus,
     &Captions::usedBonus1_OnlineBonus, &Captions::technoCards_Descript_Bonus,
     &Captions::technoCardsgoToLocation_Bonus, &Panel::technocardsVisual, &Panel::EnableTechnoCardBonus},
    {"Neurons", "icon_neuron", &Captions::neirons_OnlineBonus, &Captions::needNeirons_OnlineBonus,
     &Captions::usedBonus2_OnlineBonus, &Captions::neirons_Descript_Bonus, &Captions::neirons_goToLocation_Bonus,
     &Panel::neironsVisual, &Panel::EnableNeironsBonus},
    {"MaxAtom", "icon_atom", &Captions::maxAtomCreare, nullptr, &Captions::usedBonus3_OnlineBonus,
     &Captions::maxAtom_Descript_Bonus, &Captions::maxAtom_goToLocation_Bonus, &Panel::maxAtomVisual,
     &Panel::EnableMaxAtomBonus},
    {"Knowledge", "lamp_knowledge", &Captions::knowledge_OnlineBonus, &Captions::needScientist_OnlineBonus,
     &Captions::usedBonus4_OnlineBonus, &Captions::knowledge_Descript_Bonus,
     &Captions::knowledge_goToLocation_Bonus, &Panel::knowledgeVisual, &Panel::EnableKnowledsgeBonus},
    {"Stars", "icon_star", &Captions::achvements_OnlineBonus, &Captions::achive_OnlineBonus,
     &Captions::usedBonus5_OnlineBonus, &Captions::achive_Descript_Bonus, &Captions::achive_goToLocation_Bonus,
     &Panel::achiveVisual, &Panel::EnableAchiveBonus},
}};
// The caption over each pair of rows of one boost type.
const std::array<Engine::Text* Captions::*, 3> kGroupCaption{&Captions::speedGun_OnlineBonus,
                                                             &Captions::prestigeMultiplier_OnlineBonus,
                                                             &Captions::mevMultiPlier_OnlineBonus};

// The three badges of the running boosts; they live as long as the scene.
class BoostBadges : public Engine::Component {
 public:
  VisualTimer speed, prestige, mev;
};

// A start button is pressable only when its press starts a boost: the row's boost waits and has
// seconds to give, the row is not used, its partner's boost does not run and the event is on.
// Kept while the panel is shown, so the buttons also follow an event that starts or ends under it.
class StartButtonsLook : public Engine::Component {
 public:
  Panel* panel = nullptr;

 protected:
  void OnEnable() override { Refresh(); }
  void Update(float) override { Refresh(); }

 private:
  void Refresh() {
    if (!panel) return;
    const std::array<LineFillingBonus*, 6> rows{panel->modulesLvVisual, panel->technocardsVisual,
                                                panel->neironsVisual,   panel->maxAtomVisual,
                                                panel->knowledgeVisual, panel->achiveVisual};
    MnPr_OnlineFirst* m = LnObj::sin ? LnObj::sin->mnPr_Online1 : nullptr;
    const OnlineFisrt_BoostForOfflineProgress* lines = m ? m->offlineProgressBoost : nullptr;
    const bool built = lines && lines->inizialization;
    const bool eventOn = OnlineEventControler::curentEventStatus == OnlineEventControler::active;
    const auto boosts = built ? lines->Bonuses() : std::array<BonusValue_OfflineProgress*, 6>{};
    for (std::size_t i = 0; i < rows.size(); ++i) {
      LineFillingBonus* row = rows[i];
      if (!row || !row->getBonus_Go) continue;
      const BonusValue_OfflineProgress* own = boosts[i];
      const BonusValue_OfflineProgress* partner = boosts[i ^ 1u];
      const bool on = eventOn && own && !row->isUsed && own->CheckWorkBonus() && own->timerBonus > 0 &&
                      !(partner && partner->statusBonus == Enums::BonusStatus::working);
      if (row->getBonus_Go->interactable != on) row->getBonus_Go->interactable = on;
    }
  }
};

Engine::Image* Bar(SceneKit& ui, GameObject* parent, Vector2 pos, Vector2 size, Color tint) {
  GameObject* o = ui.Box(parent, "Bar", pos, size);
  ui.Img(o, "bar_back", Color{1.0f, 1.0f, 1.0f, 0.15f});
  Engine::Image* fill = ui.Img(ui.Box(o, "Fill", {0.0f, 0.0f}, size), "bar_fill", tint);
  fill->type = Engine::Image::ImageType::Filled;
  fill->fillMethod = Engine::Image::FillMethod::Horizontal;
  fill->SetFillAmount(0.0f);
  return fill;
}

// One row: the source's icon and help, its caption, value and bar, what one fill adds, and the
// state column on the right (the start button with the boost on offer, the running countdown or
// the used mark). The lock covers all but the icon column while the source is empty.
LineFillingBonus* Row(SceneKit& ui, GameObject* parent, Panel* panel, OnlineBonusTaskInfo* help, int i, float y) {
  const RowSpec& spec = kRows[static_cast<std::size_t>(i)];
  const Color tint = kTypeTint[static_cast<std::size_t>(i / 2)];
  GameObject* o = ui.Box(parent, spec.name, {0.0f, y}, {kRowW, kRowH});
  ui.Img(o, "panel_row_bg", kRow);
  auto* row = o->AddComponent<LineFillingBonus>();
  panel->*spec.row = row;

  ui.Img(ui.Box(o, "Icon", {-415.0f, 30.0f}, {96.0f, 96.0f}), spec.icon, tint);
  ui.Button(o, "Help", {-415.0f, -60.0f}, {60.0f, 60.0f}, "icon_info", kDim)
      ->onClick.AddListener(help, [help, i] { help->ActivateInfoFrame(i); });

  panel->trTexts.*spec.caption =
      ui.Label(o, "Caption", {-105.0f, 68.0f}, {500.0f, 48.0f}, 26, kInk, TextAnchor::MiddleLeft);
  if (spec.row == &Panel::maxAtomVisual) {
    // The element's number within its circle, and the circle.
    row->atomLineVisual = true;
    row->value_Txt = ui.Label(o, "Value", {-225.0f, 24.0f}, {260.0f, 44.0f}, 32, kAccent, TextAnchor::MiddleLeft);
    ui.Img(ui.Box(o, "CircleIcon", {-65.0f, 24.0f}, {36.0f, 36.0f}), "icon_atom_merge", kDim);
    row->atomCircle_Txt = ui.Label(o, "Circle", {60.0f, 24.0f}, {200.0f, 44.0f}, 30, kDim, TextAnchor::MiddleLeft);
  } else {
    row->value_Txt = ui.Label(o, "Value", {-105.0f, 24.0f}, {500.0f, 44.0f}, 32, kAccent, TextAnchor::MiddleLeft);
  }
  row->fillingImage = Bar(ui, o, {-105.0f, -22.0f}, {500.0f, 26.0f}, tint);

  // What one fill adds: power and seconds.
  ui.Img(ui.Box(o, "PowerIcon", {-335.0f, -70.0f}, {34.0f, 34.0f}), "icon_arrow_up", tint);
  row->powerForOneLine_Txt =
      ui.Label(o, "PowerPerFill", {-225.0f, -70.0f}, {170.0f, 40.0f}, 26, kDim, TextAnchor::MiddleLeft);
  ui.Img(ui.Box(o, "TimeIcon", {-100.0f, -70.0f}, {34.0f, 34.0f}), "icon_timer", kDim);
  row->timerForOneLine_Txt =
      ui.Label(o, "TimePerFill", {10.0f, -70.0f}, {170.0f, 40.0f}, 26, kDim, TextAnchor::MiddleLeft);

  // Waiting: the start button shows what it starts now.
  const Vector2 state{345.0f, 0.0f};
  const Vector2 stateSize{250.0f, 176.0f};
  row->bonus_Go = ui.Box(o, "Waiting", state, stateSize);
  row->getBonus_Go = ui.Button(row->bonus_Go, "Start", {0.0f, 0.0f}, stateSize, "button_round", kStart);
  row->getBonus_Go->onClick.AddListener(panel, [panel, start = spec.start] { (panel->*start)(); });
  row->getBonus_Go->interactable = false;
  GameObject* button = row->getBonus_Go->gameObject();
  row->currentPower_Txt = ui.Label(button, "Power", {0.0f, 30.0f}, {230.0f, 64.0f}, 44, kInk);
  ui.Img(ui.Box(button, "TimeIcon", {-55.0f, -42.0f}, {34.0f, 34.0f}), "icon_timer", kInk);
  row->currentTimer_Txt = ui.Label(button, "Time", {35.0f, -42.0f}, {130.0f, 44.0f}, 30, kInk, TextAnchor::MiddleLeft);

  // Running: the time left.
  row->bonusActive_Go = ui.Box(o, "Running", state, stateSize);
  ui.Img(row->bonusActive_Go, "panel_box", kRunning);
  ui.Img(ui.Box(row->bonusActive_Go, "Glow", {0.0f, 0.0f}, stateSize), "spark_glow", Color{0.45f, 1.0f, 0.7f, 0.25f});
  ui.Img(ui.Box(row->bonusActive_Go, "TimeIcon", {0.0f, 40.0f}, {50.0f, 50.0f}), "icon_timer", kInk);
  row->timer_WorkBonus_Txt = ui.Label(row->bonusActive_Go, "Left", {0.0f, -35.0f}, {230.0f, 60.0f}, 40, kInk);
  row->bonusActive_Go->SetActive(false);

  // Used in this event.
  row->bonusClosed_Go = ui.Box(o, "Used", state, stateSize);
  ui.Img(row->bonusClosed_Go, "panel_box", kUsed);
  ui.Img(ui.Box(row->bonusClosed_Go, "Check", {0.0f, 42.0f}, {56.0f, 56.0f}), "icon_check", kDim);
  panel->trTexts.*spec.used = ui.Label(row->bonusClosed_Go, "Caption", {0.0f, -32.0f}, {230.0f, 90.0f}, 26, kDim);
  row->bonusClosed_Go->SetActive(false);

  // The lock of an empty source; the icon column with the help stays free.
  if (spec.lock) {
    row->lineClosed_Go = ui.Box(o, "Locked", {60.0f, 0.0f}, {kRowW - 120.0f, kRowH});
    ui.Img(row->lineClosed_Go, "panel_box", kLockShade, true);
    ui.Img(ui.Box(row->lineClosed_Go, "Lock", {-340.0f, 0.0f}, {70.0f, 70.0f}), "icon_lock", kLock);
    // Left of the state column, whose offer lies hidden under the lock.
    panel->trTexts.*spec.lock =
        ui.Label(row->lineClosed_Go, "Reason", {-80.0f, 0.0f}, {440.0f, 176.0f}, 28, kLock, TextAnchor::MiddleLeft);
    row->lineClosed_Go->SetActive(false);
  }
  return row;
}

// Where each source is earned; the help's way there closes the panel first.
std::function<void()> Relocation(int i, OpenClosePanels* ocp, TransitionToReactor* tr) {
  return [i, ocp, tr] {
    ocp->Close_BonusOnline_ForProgress_Panel();
    if (i == 5) {
      ocp->OpenAchivePanel();
      return;
    }
    if (!tr) return;
    switch (i) {
      case 0: tr->OpenCardLockation(); break;
      case 1: tr->OpenComputerLockation(); break;
      case 2:
      case 4: tr->OpenScientists(); break;
      default: tr->GoToMainScene(); break;
    }
  };
}

// The help over the panel: one page per line with its text, its picture and the way to the
// source's location. The stars' picture names the achievements and the ranks that give stars.
void BuildHelp(SceneKit& ui, GameObject* slot, Panel* panel, OnlineBonusTaskInfo* help, OpenClosePanels* ocp,
               TransitionToReactor* tr) {
  GameObject* frame = ui.Stretch(slot, "Help");
  ui.Img(frame, "dim_overlay", Color{0.0f, 0.0f, 0.0f, 0.55f}, true);
  GameObject* w = ui.Box(frame, "Window", {0.0f, 0.0f}, kHelpWindow);
  ui.Img(w, "panel_window", kWindow, true);
  help->infoFrame = frame;
  ocp->bonusForProgressInfo_Panel = frame;
  Captions& tr_ = panel->trTexts;
  const float top = kHelpWindow.y / 2.0f;
  tr_.howGetBonus = ui.Label(w, "Title", {0.0f, top - 75.0f}, {660.0f, 90.0f}, 42, kAccent);
  ui.Button(w, "Close", {kHelpWindow.x / 2.0f - 65.0f, top - 65.0f}, {90.0f, 90.0f}, "icon_close")
      ->onClick.AddListener(ocp, [ocp, frame] { ocp->ClosePanel(frame); });

  for (int i = 0; i < 6; ++i) {
    const RowSpec& spec = kRows[static_cast<std::size_t>(i)];
    const Color tint = kTypeTint[static_cast<std::size_t>(i / 2)];
    GameObject* page = ui.Box(w, std::string("Page") + spec.name, {0.0f, top - 330.0f}, {800.0f, 400.0f});
    tr_.*spec.help = ui.AddText(page, 32, kInk);
    help->infoDescriptionArr.push_back(page);

    GameObject* picture = ui.Box(w, std::string("Picture") + spec.name, {0.0f, -140.0f}, {800.0f, 240.0f});
    ui.Img(ui.Box(picture, "Glow", {0.0f, 0.0f}, {240.0f, 240.0f}), "spark_glow", tint.WithAlpha(0.35f));
    if (i == 5) {
      ui.Img(ui.Box(picture, "Icon", {-300.0f, 0.0f}, {130.0f, 130.0f}), spec.icon, tint);
      tr_.achiveBonus = ui.Label(picture, "Achievements", {90.0f, 75.0f}, {560.0f, 60.0f}, 32, kInk);
      Engine::Text* Captions::*ranks[] = {&Captions::rank1_Bonus, &Captions::rank2_Bonus, &Captions::rank3_Bonus};
      for (int r = 0; r < 3; ++r) {
        GameObject* rank = ui.Box(picture, "Rank" + std::to_string(r + 1), {-100.0f + 190.0f * r, -30.0f},
                                  {180.0f, 110.0f});
        ui.Img(rank, "panel_box", kRow);
        tr_.*ranks[r] = ui.AddText(rank, 26, kAccent);
      }
    } else {
      ui.Img(ui.Box(picture, "Icon", {0.0f, 0.0f}, {170.0f, 170.0f}), spec.icon, tint);
    }
    help->animationsArr.push_back(picture);

    Engine::Text* label = nullptr;
    Engine::Button* go =
        ui.Button(w, std::string("Move") + spec.name, {0.0f, -top + 110.0f}, {640.0f, 120.0f}, "button_round", kMax,
                  &label, 34);
    label->gameObject()->rect.sizeDelta = {560.0f, 100.0f};
    tr_.*spec.relocation = label;
    go->onClick.AddListener(ocp, Relocation(i, ocp, tr));
    help->relocButtonsArr.push_back(go->gameObject());

    page->SetActive(false);
    picture->SetActive(false);
    go->gameObject()->SetActive(false);
  }
  frame->SetActive(false);
}

// One badge: the type's icon, the multiplier and the time left.
void Badge(SceneKit& ui, GameObject* parent, VisualTimer& badge, int type, float x) {
  const Color tint = kTypeTint[static_cast<std::size_t>(type)];
  static const char* const names[] = {"SpeedBadge", "PrestigeBadge", "MevBadge"};
  GameObject* o = ui.Box(parent, names[type], {x, 0.0f}, {164.0f, 48.0f});
  ui.Img(o, "panel_box", tint.WithAlpha(0.22f));
  ui.Img(ui.Box(o, "Icon", {-59.0f, 0.0f}, {38.0f, 38.0f}), kTypeIcon[static_cast<std::size_t>(type)], tint);
  badge.thisGo = o;
  badge.powerTxt = ui.Label(o, "Power", {22.0f, 11.0f}, {116.0f, 26.0f}, 22, tint, TextAnchor::MiddleLeft);
  badge.timerTxt = ui.Label(o, "Left", {22.0f, -12.0f}, {116.0f, 22.0f}, 20, kInk, TextAnchor::MiddleLeft);
  o->SetActive(false);
}

}  // namespace

void BuildBonusForProgress(Engine::Scene& scene, LnObj& hub) {
  SceneKit ui{scene};
  GameObject* layer = scene.Find("InfoCanvas");
  OpenClosePanels* ocp = hub.openClosePanels;
  MnPr_OnlineFirst* m = hub.mnPr_Online1;
  OnlineFisrt_BoostForOfflineProgress* lines = m ? m->offlineProgressBoost : nullptr;
  if (!layer || !ocp || !lines) {
    Engine::Debug::LogError("BuildBonusForProgress: the panel layer, the switchboard and the event's lines must exist");
    return;
  }

  GameObject* w = nullptr;
  GameObject* slot = ui.Overlay(layer, "BonusForProgressPanel", kPanelWindow, &w);
  ocp->bonusForProgress_Panel = slot;
  auto* panel = slot->AddComponent<Panel>();
  auto* help = w->AddComponent<OnlineBonusTaskInfo>();
  Captions& captions = panel->trTexts;

  const float top = kPanelWindow.y / 2.0f;
  captions.bonusTask = ui.Label(w, "Title", {0.0f, top - 70.0f}, {760.0f, 80.0f}, 44, kAccent);
  ui.Button(w, "Close", {kPanelWindow.x / 2.0f - 65.0f, top - 65.0f}, {90.0f, 90.0f}, "icon_close")
      ->onClick.AddListener(ocp, [ocp] { ocp->Close_BonusOnline_ForProgress_Panel(); });

  // The countdown to the event's end while it runs, otherwise to the next one's start.
  const float headY = top - 150.0f;
  panel->afterTxt_GO = ui.Box(w, "UntilEnd", {-120.0f, headY}, {560.0f, 56.0f});
  captions.timeToENdEvent_OnlineBonus = ui.AddText(panel->afterTxt_GO, 28, kDim, TextAnchor::MiddleRight);
  panel->beforeTxt_GO = ui.Box(w, "UntilStart", {-120.0f, headY}, {560.0f, 56.0f});
  captions.timeToStartvent_OnlineBonus = ui.AddText(panel->beforeTxt_GO, 28, kDim, TextAnchor::MiddleRight);
  panel->afterTxt_GO->SetActive(false);
  ui.Img(ui.Box(w, "TimerIcon", {195.0f, headY}, {40.0f, 40.0f}), "icon_timer", kDim);
  panel->timer_Txt = ui.Label(w, "Timer", {335.0f, headY}, {220.0f, 56.0f}, 32, kInk, TextAnchor::MiddleLeft);

  captions.descript_OnlineBonus = ui.Label(w, "Description", {0.0f, top - 250.0f}, {920.0f, 120.0f}, 26, kDim);

  // Three groups, one per boost type, of two rows each.
  float y = top - 340.0f;
  for (int g = 0; g < 3; ++g) {
    const Color tint = kTypeTint[static_cast<std::size_t>(g)];
    GameObject* head = ui.Box(w, "Group" + std::to_string(g), {0.0f, y}, {kRowW, 48.0f});
    ui.Img(ui.Box(head, "Icon", {-455.0f, 0.0f}, {40.0f, 40.0f}), kTypeIcon[static_cast<std::size_t>(g)], tint);
    captions.*kGroupCaption[static_cast<std::size_t>(g)] =
        ui.Label(head, "Caption", {25.0f, 0.0f}, {880.0f, 48.0f}, 30, tint, TextAnchor::MiddleLeft);
    y -= 24.0f + 6.0f + kRowH / 2.0f;
    LineFillingBonus* first = Row(ui, w, panel, help, 2 * g, y);
    y -= kRowH + 8.0f;
    LineFillingBonus* second = Row(ui, w, panel, help, 2 * g + 1, y);
    first->smegniyBonus_Obj = second;
    second->smegniyBonus_Obj = first;
    y -= kRowH / 2.0f + 14.0f + 24.0f;
  }
  slot->AddComponent<StartButtonsLook>()->panel = panel;

  BuildHelp(ui, slot, panel, help, ocp, hub.transitionTo);

  // The lines take their rows and badges when they are first built.
  lines->panel = panel;
  if (GameObject* gun = scene.Find("OnlineEvent/Screen/Gun")) {
    // Above the charge bar, between the level column and the fire button.
    GameObject* badges = ui.Box(gun, "BoostBadges", {-15.0f, 75.0f}, {510.0f, 48.0f});
    auto* held = badges->AddComponent<BoostBadges>();
    Badge(ui, badges, held->speed, 0, -170.0f);
    Badge(ui, badges, held->prestige, 1, 0.0f);
    Badge(ui, badges, held->mev, 2, 170.0f);
    lines->speedTimer = &held->speed;
    lines->prestigeTimer = &held->prestige;
    lines->mevTimer = &held->mev;
  }

  // The way to the panel from the event's screen, in the row of the event's panels.
  if (GameObject* actions = scene.Find("OnlineEvent/Screen/Actions")) {
    Engine::Button* open = ui.Button(actions, "BonusForProgress", {0.0f, 0.0f}, {100.0f, 100.0f}, "button_round", kMax);
    ui.Img(ui.Box(open->gameObject(), "Icon", {0.0f, 0.0f}, {60.0f, 60.0f}), "icon_list", kInk);
    open->onClick.AddListener(ocp, [ocp] { ocp->Open_BonusOnline_ForProgress_Panel(); });
  }
}
