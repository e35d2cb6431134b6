#include "Scenes/BuildReactor.h"

#include <algorithm>

#include <cstdio>
#include <string>

#include "Engine/Core/Canvas.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Media/ParticleSystem.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/InfoTexts.h"
#include "Main_Singlton/LnObj.h"
#include "Reactor/AllSlotsReactorMerge.h"
#include "Reactor/ByUransRods.h"
#include "Reactor/CreateRod.h"
#include "Reactor/DataBaseReactor.h"
#include "Reactor/FakEczo.h"
#include "Reactor/FillingPrgrsEczoLvl.h"
#include "Reactor/MergeRods.h"
#include "Reactor/ProgressBarRaector.h"
#include "Reactor/ReactorProgress.h"
#include "Reactor/SlotForMerge.h"
#include "Reactor/SlotReactor.h"
#include "Reactor/UraniumRod.h"
#include "Scenes/BuildReactorPanels.h"
#include "Scenes/SceneKit.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using namespace Palette;

constexpr int kSlots = 24;
// A drag lands on a rod within SlotForMerge::dropReach world units (100 canvas units each) of
// its centre, so the cells stay small enough for most of a cell to catch it. The field keeps
// clear of the location menu's toggle at the right edge.
constexpr int kColumns = 6;
constexpr float kCell = 145.0f;

const Color kRod{0.55f, 1.0f, 0.55f, 1.0f};

// A progress bar over its dim back, empty to start with.
Engine::Image* Bar(SceneKit& ui, GameObject* parent, const std::string& name, Vector2 pos, Vector2 size) {
  ui.Img(ui.Box(parent, name + "Back", pos, size), "bar_back", Color{1.0f, 1.0f, 1.0f, 0.15f});
  Engine::Image* fill = ui.Img(ui.Box(parent, name, pos, size), "bar_fill", kRod);
  fill->type = Engine::Image::ImageType::Filled;
  fill->fillMethod = Engine::Image::FillMethod::Horizontal;
  fill->SetFillAmount(0.0f);
  return fill;
}

// A rod picture with its level frame; empty until a level is given.
UraniumRod* Rod(SceneKit& ui, GameObject* parent, const std::string& name, Vector2 pos, float size) {
  GameObject* o = ui.Box(parent, name, pos, {size, size});
  UraniumRod* rod = o->AddComponent<UraniumRod>();
  rod->mainImg = ui.Img(o, "rod_lvl_00");
  rod->mainImg->SetEnabled(false);
  // Small rods get a smaller number, and the frame is always a line of it high.
  const int levelFont = std::min(30, static_cast<int>(size * 0.24f));
  const Vector2 frame{size * 0.36f, std::max(size * 0.22f, static_cast<float>(levelFont) * 1.25f)};
  rod->numberImg = ui.Box(o, "LevelFrame", {size * 0.32f, size * 0.36f}, frame);
  ui.Img(rod->numberImg, "label_frame", Color{0.0f, 0.0f, 0.0f, 0.6f});
  rod->numberTxt = ui.Label(rod->numberImg, "Level", {0.0f, 0.0f}, frame, levelFont);
  rod->numberImg->SetActive(false);
  return rod;
}

}  // namespace

ReactorScene BuildReactor(Engine::Scene& scene, LnObj& hub, GameObject* managersParent) {
  SceneKit ui{scene};
  ReactorScene out;

  DataBaseReactor* db = ui.Manager<DataBaseReactor>(managersParent, "DataBaseReactor");
  ReactorProgress* progress = ui.Manager<ReactorProgress>(managersParent, "ReactorProgress");
  AllSlotsReactorMerge* field = ui.Manager<AllSlotsReactorMerge>(managersParent, "AllSlotsReactorMerge");
  // Making and buying rods share one object.
  GameObject* buyer = scene.CreateObject("ByUransRods", managersParent);
  CreateRod* createRod = buyer->AddComponent<CreateRod>();
  ByUransRods* buy = buyer->AddComponent<ByUransRods>();
  ProgressBarRaector* production = ui.Manager<ProgressBarRaector>(managersParent, "ProgressBarRaector");
  buy->createRod = createRod;
  production->byUransRods = buy;
  hub.dataBaseReactor = db;
  hub.reactorProgres = progress;
  hub.allSlotsReactorMerge = field;
  hub.progressBarRaector = production;

  for (int i = 0; i < DataBaseReactor::rodLevels; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "rod_lvl_%02d", i);
    db->rodSprts.push_back(name);
  }
  for (int i = 0; i < DataBaseReactor::reactorLevels; ++i) {
    char name[24];
    std::snprintf(name, sizeof name, "reactor_lvl_%02d", i);
    db->reactor_Sprts.push_back(name);
  }

  // The reactor's own screen; the location switcher shows it.
  out.root = scene.CreateObject("Reactor");
  auto* canvas = out.root->AddComponent<Engine::Canvas>();
  canvas->sortingOrder = 5;
  canvas->screenMatchMode = Engine::Canvas::ScreenMatchMode::Expand;
  ui.Img(ui.Box(out.root, "Background", {0.0f, 0.0f}, {1080.0f, 1920.0f}), "reactor_background",
         Color{0.04f, 0.08f, 0.07f, 1.0f});

  // Level, reactor picture, the level's rod factor and the chosen bonuses.
  GameObject* header = ui.Box(out.root, "Header", {0.0f, 760.0f}, {1040.0f, 300.0f});
  progress->reactor_Img = ui.Img(ui.Box(header, "ReactorImage", {-380.0f, 0.0f}, {240.0f, 240.0f}), "reactor_lvl_00");
  progress->reactorLvl_Txt = ui.Label(header, "ReactorLevel", {-380.0f, -120.0f}, {240.0f, 50.0f}, 40);
  progress->multiplierEczoLvl_Go = ui.Box(header, "LevelFactor", {-140.0f, 90.0f}, {220.0f, 60.0f});
  progress->multiplierEczoLvl_Txt =
      ui.Label(progress->multiplierEczoLvl_Go, "Value", {0.0f, 0.0f}, {220.0f, 60.0f}, 36, kRod);
  progress->multiplierEczoLvl_Go->SetActive(false);
  progress->mainBonus_Go = ui.Box(header, "Bonuses", {240.0f, 0.0f}, {520.0f, 280.0f});
  for (int k = 0; k < ReactorProgress::all_reactor_Bonus_Quantity; ++k) {
    const float x = static_cast<float>(k % 2) * 260.0f - 130.0f;
    const float y = 90.0f - static_cast<float>(k / 2) * 90.0f;
    GameObject* icon = ui.Box(progress->mainBonus_Go, "Bonus" + std::to_string(k), {x, y}, {250.0f, 80.0f});
    ui.Img(ui.Box(icon, "Icon", {-90.0f, 0.0f}, {64.0f, 64.0f}), "reactor_bonus_" + std::to_string(k), kInk);
    progress->bonusIcons_Go.push_back(icon);
    progress->valueBonus_Txt.push_back(ui.Label(icon, "Value", {35.0f, 0.0f}, {180.0f, 60.0f}, 30, kDim));
    icon->SetActive(false);
  }
  progress->mainBonus_Go->SetActive(false);

  // The filling bar with its button, its info panels and the marker of a full reactor; the
  // level-all panel's button sits at its right.
  GameObject* fillingObj = ui.Box(out.root, "FillingBar", {-60.0f, 545.0f}, {820.0f, 110.0f});
  FillingPrgrsEczoLvl* filling = fillingObj->AddComponent<FillingPrgrsEczoLvl>();
  out.fillingButton = fillingObj->AddComponent<Engine::Button>();
  out.fillingButton->targetGraphic = ui.Img(fillingObj, "", Color{1.0f, 1.0f, 1.0f, 0.0f}, true);
  out.fillingButton->onClick.AddListener(filling, [filling] { filling->OpenPanel(); });
  filling->fillingEczo_Lvl = Bar(ui, fillingObj, "Fill", {0.0f, 0.0f}, {800.0f, 90.0f});
  filling->fillingText = ui.Label(fillingObj, "Text", {0.0f, 0.0f}, {800.0f, 100.0f}, 30);
  filling->thisGo = ui.Box(out.root, "FillingInfo", {0.0f, 300.0f}, {900.0f, 360.0f});
  filling->lastReactorFilling_GO = ui.Box(out.root, "LastReactorInfo", {0.0f, 300.0f}, {900.0f, 360.0f});
  filling->finalCongratuleted_GO = ui.Box(out.root, "FinalCongratulation", {0.0f, 300.0f}, {900.0f, 360.0f});
  for (GameObject* info : {filling->thisGo, filling->lastReactorFilling_GO, filling->finalCongratuleted_GO}) {
    ui.Img(info, "panel_info", Color{0.08f, 0.14f, 0.12f, 0.95f}, true);
    info->SetActive(false);
  }
  field->reactor_Total_Lvl_Prgrs = filling;
  field->beacon_RectorFill_Go = ui.Box(fillingObj, "FullBeacon", {400.0f, 50.0f}, {50.0f, 50.0f});
  ui.Img(field->beacon_RectorFill_Go, "beacon", Color{1.0f, 0.85f, 0.3f, 1.0f});
  field->beacon_RectorFill_Go->SetActive(false);

  // The tap selection and the merge particles.
  MergeRods* merge = ui.Manager<MergeRods>(managersParent, "MergeRods");
  merge->byUransRods = buy;
  out.merge = merge;

  // The rod field: 24 slots, the first four open in a new game. A closed slot shows its lock
  // until the open slot's frame covers it.
  const int rows = kSlots / kColumns;
  GameObject* grid = ui.Box(out.root, "RodField", {0.0f, -80.0f}, {kColumns * kCell, rows * kCell});
  for (int i = 0; i < kSlots; ++i) {
    const float x = (static_cast<float>(i % kColumns) - (kColumns - 1) / 2.0f) * kCell;
    const float y = ((rows - 1) / 2.0f - static_cast<float>(i / kColumns)) * kCell;
    GameObject* so = ui.Box(grid, "RodSlot" + std::to_string(i), {x, y}, {kCell - 12.0f, kCell - 12.0f});
    so->AddComponent<SlotReactor>();
    SlotForMerge* slot = so->AddComponent<SlotForMerge>();
    Engine::Image* closed = ui.Img(so, "reactor_slot_closed", Color{0.05f, 0.07f, 0.07f, 1.0f}, true);
    ui.Img(ui.Box(so, "Lock", {0.0f, 0.0f}, {kCell * 0.4f, kCell * 0.4f}), "icon_lock", kDim);
    slot->slotImg = ui.Img(ui.Box(so, "Frame", {0.0f, 0.0f}, {kCell - 12.0f, kCell - 12.0f}), "reactor_slot",
                           Color{0.09f, 0.19f, 0.17f, 1.0f}, true);
    slot->worked_ReactorSlot = i < AllSlotsReactorMerge::slotsOpenAfterReset;
    slot->chooseImg = ui.Box(so, "Choose", {0.0f, 0.0f}, {kCell - 4.0f, kCell - 4.0f});
    ui.Img(slot->chooseImg, "rod_choose", kRod);
    slot->chooseImg->SetActive(false);
    slot->uraniumRod = Rod(ui, so, "Rod", {0.0f, 0.0f}, kCell - 30.0f);
    slot->uraniumRod->mergePS = ui.Burst(slot->uraniumRod->gameObject(), 12);
    Engine::Button* tap = ui.AddButton(so, closed);
    tap->onClick.AddListener(merge, [merge, slot] { merge->PressedSlots(slot); });
    field->slotForMerges.push_back(slot);
    out.slots.push_back(slot);
  }
  merge->mergePS = ui.Burst(scene.CreateObject("MergeParticles", out.root), 16);

  // The buy button with the rod on sale and its neutrino price; the rods' multiplier.
  buy->bybttn = ui.Button(out.root, "BuyRod", {-250.0f, -760.0f}, {420.0f, 200.0f}, "button_buy_rod", kBuy);
  GameObject* buyObj = buy->bybttn->gameObject();
  out.buy = buy;
  out.buyButton = buy->bybttn;
  buy->bybttn->onClick.AddListener(buy, [buy] { buy->ByUraniumRods(); });
  buy->mainImageExoIn = ui.Img(ui.Box(buyObj, "RodOnSale", {-130.0f, 0.0f}, {140.0f, 140.0f}), "rod_lvl_00");
  Engine::Text* price = ui.Label(buyObj, "Price", {60.0f, 0.0f}, {260.0f, 80.0f}, 40);
  Engine::Text* multiplier = ui.Label(out.root, "RodsMultiplier", {0.0f, 440.0f}, {600.0f, 60.0f}, 40, kRod);
  if (InfoTexts* info = hub.infoTxt) {
    if (!info->costFirstExzo) info->costFirstExzo = price;
    if (!info->rodBonusTxt) info->rodBonusTxt = multiplier;
  }

  // The production level: the rod of the current level, the next one and the progress.
  GameObject* prodObj = ui.Box(out.root, "ProductionBar", {250.0f, -760.0f}, {460.0f, 200.0f});
  production->fisrtRods = Rod(ui, prodObj, "CurrentRod", {-170.0f, 0.0f}, 110.0f);
  production->nextRods = Rod(ui, prodObj, "NextRod", {170.0f, 0.0f}, 110.0f);
  production->fillingLine = Bar(ui, prodObj, "Progress", {0.0f, 0.0f}, {200.0f, 36.0f});
  production->prBarPS = ui.Burst(prodObj, 8);

  out.upAll = BuildReactorScreenPanels(scene, hub, out);
  buy->upSomeEczo = out.upAll;

  // The copy of a dragged rod, over everything else on the screen; it catches no taps.
  GameObject* fakeObj = ui.Box(out.root, "FakEczo", {0.0f, 0.0f}, {kCell - 30.0f, kCell - 30.0f});
  FakEczo* fake = fakeObj->AddComponent<FakEczo>();
  fake->fakeDragOdj = fakeObj;
  fake->fakeImg = ui.Img(fakeObj, "rod_lvl_00", Color{1.0f, 1.0f, 1.0f, 0.85f});
  fake->fakeImg->SetEnabled(false);
  hub.fakeEczo = fake;
  out.fake = fake;

  out.root->SetActive(false);
  return out;
}
