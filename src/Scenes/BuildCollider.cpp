/*
 * Builds the collider's screen as an inactive object tree and connects it to its managers. The
 * managers are created or taken from the hub first, because the traps, the box and the buttons are
 * wired to them as they are made. The pointers are gathered in a ColliderWiring, which
 * BuildColliderPanels reads at the end to fill the panels that are left empty here. At run time
 * the shot and auto buttons call ParticleMan, while the emitter's ShotBurst holds that controller
 * together with the physics world the traps lie under.
 */
#include "Scenes/BuildCollider.h"

#include <string>

#include "Collider/AllTraps.h"
#include "Collider/BoxAntimater.h"
#include "Collider/DataBaseCollider.h"
#include "Collider/OpenCloseCollider.h"
#include "Collider/ParticleMan.h"
#include "Collider/ShotBurst.h"
#include "Collider/Trap.h"
#include "Engine/Core/Camera.h"
#include "Engine/Core/Canvas.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Media/Animator.h"
#include "Engine/Media/ParticleSystem.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Physics/PhysicsWorld2D.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/Enums.h"
#include "Language/TextBinding.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/LnObj.h"
#include "Scenes/BuildColliderPanels.h"
#include "Scenes/SceneKit.h"
#include "Sciens/AllScienist.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

// Sixteen traps in four columns make four rows. The heights of the field and of the emitter use a
// literal 4 for the rows, so a change to either count has to be carried over there.
constexpr int kTrapCount = 16;
constexpr int kTrapColumns = 4;
constexpr float kTrapCell = 190.0f;
// 170 in a cell of 190, which leaves a gap of 20 between neighbouring traps.
constexpr float kTrapSize = kTrapCell - 20.0f;
// The shot's emitter sits below the trap grid and fans its particles up into it.
constexpr float kEmitterY = -(kTrapCell * 4) / 2.0f - 50.0f;

const Color kTrapColor{0.30f, 0.45f, 0.80f, 1.0f};
const Color kTrapMaxColor{0.95f, 0.75f, 0.25f, 1.0f};
const Color kShotColor{0.20f, 0.45f, 0.85f, 1.0f};

// A hidden panel of the switchboard, full screen.
GameObject* Panel(SceneKit& b, GameObject* parent, const std::string& name) {
  GameObject* p = b.Stretch(parent, name);
  p->SetActive(false);
  return p;
}

// A shot control: its picture catches the taps.
Engine::Button* ShotButton(SceneKit& b, GameObject* parent, const std::string& name, Vector2 pos, Vector2 size,
                           const std::string& sprite) {
  GameObject* o = b.Box(parent, name, pos, size, SceneKit::kBottom);
  return b.AddButton(o, b.Img(o, sprite, kShotColor, true));
}

// Makes trap i with its pictures, label and collision box, and sets them all to the open or closed
// state of a new game.
Trap* BuildTrap(SceneKit& b, GameObject* parent, int i) {
  const int col = i % kTrapColumns;
  const int row = i / kTrapColumns;
  // Rows fill from the top left, centred on the field. For i = 6 the column is 2 and the row 1, so
  // x = (2 - 1.5) * 190 = 95 and y = (1.5 - 1) * 190 = 95.
  const Vector2 pos{(static_cast<float>(col) - (kTrapColumns - 1) / 2.0f) * kTrapCell,
                    ((kTrapCount / kTrapColumns - 1) / 2.0f - static_cast<float>(row)) * kTrapCell};
  GameObject* o = b.Box(parent, "Trap" + std::to_string(i), pos, {kTrapSize, kTrapSize});
  o->tag = "trap";
  Trap* t = o->AddComponent<Trap>();
  // What the shot's particles strike; off while the trap is closed.
  auto* box = o->AddComponent<Engine::BoxCollider2D>();
  box->size = {kTrapSize, kTrapSize};
  t->bxColl = box;
  t->standartClr = kTrapColor;
  t->maxLvlClr = kTrapMaxColor;
  t->trapMainImg = b.Img(o, "collider_trap", kTrapColor);

  const Vector2 inner{kTrapCell - 40.0f, kTrapCell - 40.0f};
  t->trapBar = b.Img(b.Box(o, "Bar", {0.0f, 0.0f}, inner), "collider_trap_bar",
                     Color{0.55f, 0.85f, 1.0f, 0.8f});
  // With a vertical fill the amount sets how much of the bar is visible; 0 starts the trap empty.
  t->trapBar->type = Engine::Image::ImageType::Filled;
  t->trapBar->fillMethod = Engine::Image::FillMethod::Vertical;
  t->trapBar->SetFillAmount(0.0f);
  t->workedTrapImg = b.Box(o, "Open", {0.0f, 0.0f}, inner);
  b.Img(t->workedTrapImg, "collider_trap_open", Color{1.0f, 1.0f, 1.0f, 0.35f});
  t->profitTxt = b.Label(o, "Profit", {0.0f, 0.0f}, {kTrapCell - 30.0f, 60.0f}, 34);
  t->trapIsFull = b.Box(o, "Full", {0.0f, 70.0f}, {120.0f, 36.0f});
  b.Img(t->trapIsFull, "collider_trap_full", kTrapMaxColor);
  t->splash = b.Box(o, "Splash", {0.0f, 0.0f}, {kTrapCell - 20.0f, kTrapCell - 20.0f});
  b.Img(t->splash, "collider_trap_splash", Color{1.0f, 1.0f, 1.0f, 0.5f});

  // A new game starts with one open trap; the others wait to be bought.
  t->workedTrap = i == AllTraps::openTrapOfNewGame;
  // The open picture, the splash and the collision box all follow workedTrap. Code that opens a
  // trap later has to change them together, or a trap could look open while the particles still
  // pass through it.
  t->workedTrapImg->SetActive(t->workedTrap);
  t->trapIsFull->SetActive(false);
  t->splash->SetActive(!t->workedTrap);
  box->SetEnabled(t->workedTrap);
  return t;
}

// The auto panel: what auto mode does, its start button and a way out.
void BuildAutoPanel(SceneKit& b, GameObject* panel, ParticleMan* pm, OpenCloseCollider* ocp) {
  using namespace Palette;
  GameObject* w = b.Box(panel, "Window", {0.0f, 0.0f}, {860.0f, 700.0f});
  b.Img(w, "panel_window", kWindow, true);
  TextBinding::On(b.Label(w, "Title", {0.0f, 270.0f}, {660.0f, 90.0f}, 56),
                  &TranslateData::panelsAutoColliderInfo_Coll);
  TextBinding::On(b.Label(w, "Description", {0.0f, 40.0f}, {760.0f, 320.0f}, 40, kDim),
                  &TranslateData::panelsAutoColliderInfoDescr_Coll);
  Engine::Text* startLabel = nullptr;
  Engine::Button* start =
      b.Button(w, "Start", {0.0f, -230.0f}, {460.0f, 130.0f}, "button_buy", kBuy, &startLabel, 46);
  TextBinding::On(startLabel, &TranslateData::panelsAutoColliderInfoAutoActivation_Coll);
  start->onClick.AddListener(pm, [pm] { pm->StartAutoExperiments(); });
  b.Button(w, "Close", {370.0f, 290.0f}, {100.0f, 100.0f}, "icon_close")
      ->onClick.AddListener(ocp, [ocp] { ocp->CloseAutoCollPanel(); });
}

}  // namespace

ColliderWiring BuildCollider(Engine::Scene& scene, LnObj& hub, GameObject* managersParent) {
  SceneKit b{scene};
  ColliderWiring w;

  w.openCloseCollider = b.Manager<OpenCloseCollider>(managersParent, "OpenCloseCollider");
  w.particleMan = b.Manager<ParticleMan>(managersParent, "ParticleMan");
  // The state and the trap list are reused if the hub already holds them, so that others with a
  // pointer to them keep the same objects. The two managers above are new on each call and replace
  // the hub's pointers.
  if (!hub.dataBaseCollider) hub.dataBaseCollider = b.Manager<DataBaseCollider>(managersParent, "DataBaseCollider");
  if (!hub.allTraps) hub.allTraps = b.Manager<AllTraps>(managersParent, "AllTraps");
  w.dataBaseCollider = hub.dataBaseCollider;
  w.allTraps = hub.allTraps;
  hub.openCloseCollider = w.openCloseCollider;
  hub.particleMan = w.particleMan;

  w.root = scene.CreateObject("Collider");
  // Switched off before anything is attached, so the half-built screen is not shown.
  w.root->SetActive(false);
  auto* canvas = w.root->AddComponent<Engine::Canvas>();
  if (GameObject* cam = scene.Find("Main Camera")) canvas->worldCamera = cam->GetComponent<Engine::Camera>();
  canvas->screenMatchMode = Engine::Canvas::ScreenMatchMode::Expand;

  GameObject* field = b.Box(w.root, "Traps", {0.0f, 120.0f}, {kTrapCell * kTrapColumns, kTrapCell * 4});
  // The world sits on the parent of the traps, and the same one is given to the ShotBurst below,
  // so that the shot's particles are tested against these trap boxes.
  auto* physics = field->AddComponent<Engine::PhysicsWorld2D>();
  for (int i = 0; i < kTrapCount; ++i) w.traps.push_back(BuildTrap(b, field, i));
  // Replaces the whole list, even in a reused AllTraps. Position i holds the object named "Trap"
  // plus i, the same numbering that openTrapOfNewGame uses.
  w.allTraps->all_traps = w.traps;

  // The antimatter box and its generator's rate.
  GameObject* boxObj = b.Box(w.root, "AntimatterBox", {-330.0f, 330.0f}, {220.0f, 220.0f}, SceneKit::kBottom);
  b.Img(boxObj, "collider_box", Color{0.25f, 0.20f, 0.45f, 1.0f});
  w.boxAntimater = boxObj->AddComponent<BoxAntimater>();
  w.boxAntimater->fillingImage =
      b.Img(b.Box(boxObj, "Filling", {0.0f, 0.0f}, {190.0f, 190.0f}), "collider_box_fill",
            Color{0.85f, 0.55f, 1.0f, 1.0f});
  w.boxAntimater->fillingImage->type = Engine::Image::ImageType::Filled;
  w.boxAntimater->fillingImage->fillMethod = Engine::Image::FillMethod::Vertical;
  w.boxAntimater->fillingImage->SetFillAmount(0.0f);
  w.boxAntimater->valueNow = b.Label(boxObj, "Value", {0.0f, 0.0f}, {200.0f, 50.0f}, 32);
  w.boxAntimater->antimaterSpeedMow = b.Label(boxObj, "Rate", {0.0f, -140.0f}, {260.0f, 50.0f}, 32);
  w.dataBaseCollider->boxAntimater = w.boxAntimater;

  // The shot controls.
  ParticleMan* pm = w.particleMan;
  Engine::Button* shot = ShotButton(b, w.root, "ShotButton", {0.0f, 330.0f}, {260.0f, 260.0f}, "collider_shot");
  shot->onClick.AddListener(pm, [pm] { pm->StartColliders(); });
  // One button fills both fields, so a change made through one of them also shows through the
  // other.
  pm->startCollBttn = shot;
  pm->handlTapBttn = shot;
  Engine::Button* autoBtn =
      ShotButton(b, w.root, "AutoColliderButton", {330.0f, 330.0f}, {180.0f, 180.0f}, "collider_auto");
  autoBtn->onClick.AddListener(pm, [pm] { pm->PressBttnAutoCollider(); });
  // ParticleMan keeps the object, not the button, so it can show or hide the control as a whole;
  // it starts hidden.
  pm->autoColliderBttn = autoBtn->gameObject();
  pm->autoColliderBttn->SetActive(false);
  // Above the box and the auto button, beside the emitter.
  pm->attemtQuaNow2Txt = b.AddText(b.Box(w.root, "Attempts", {-330.0f, 500.0f}, {300.0f, 60.0f}, SceneKit::kBottom), 40);
  pm->ingectionsQaunity_Txt =
      b.AddText(b.Box(w.root, "Injections", {330.0f, 500.0f}, {300.0f, 60.0f}, SceneKit::kBottom), 40);
  pm->collCharge = b.Box(w.root, "Charge", {0.0f, 120.0f}, {300.0f, 300.0f});
  b.Img(pm->collCharge, "collider_charge", Color{0.55f, 0.85f, 1.0f, 0.7f});
  // The length of the state comes from ParticleMan's own constant, which keeps the animation and
  // the controller on one duration.
  pm->collCharge->AddComponent<Engine::Animator>()->AddState("ColliderImpulseAnim", ParticleMan::chargeSeconds);
  pm->collCharge->SetActive(false);
  // kEmitterY is -(190 * 4) / 2 - 50 = -430. The lowest row is centred at -285 and ends at -370,
  // so the emitter starts 60 below the traps.
  GameObject* emitter = b.Box(field, "ShotParticles", {0.0f, kEmitterY}, {40.0f, 40.0f});
  // One burst per shot; the shot sets its particle count.
  pm->startCollider = b.Burst(emitter, 0, 0.2f, 1.0f);
  auto* burst = emitter->AddComponent<ShotBurst>();
  burst->particleMan = pm;
  burst->world = physics;
  // Above the traps, so the particles are drawn over them.
  burst->particlesParent = b.Stretch(field, "Particles");

  // The location's number serves as the index into the seats. A list that is exactly as long as
  // that number is still one short, so the field is then left unset.
  if (hub.allScienist) {
    const auto seat = static_cast<size_t>(Enums::Locations::collider);
    const auto& seats = hub.allScienist->legendaryScientists;
    if (seat < seats.size()) pm->legendaryScientist = seats[seat];
  }

  // The switchboard's panels over one backdrop.
  OpenCloseCollider* ocp = w.openCloseCollider;
  // Over the whole screen, so the backdrop covers it.
  GameObject* panels = b.Stretch(w.root, "Panels");
  // Made first, so it is drawn beneath the panels that follow; its picture takes the taps that
  // miss them.
  ocp->fakePanel = Panel(b, panels, "fakePanel");
  b.Img(ocp->fakePanel, "panel_dim", Color{0.0f, 0.0f, 0.0f, 0.6f}, true);
  ocp->byTrapsInfo = Panel(b, panels, "byTrapsInfo");
  ocp->upTrapsInfo = Panel(b, panels, "upTrapsInfo");
  ocp->byAttemptInfo = Panel(b, panels, "byAttemptInfo");
  ocp->boxInfo = Panel(b, panels, "boxInfo");
  ocp->carriageInfo = Panel(b, panels, "carriageInfo");
  ocp->autoColliderInfo = Panel(b, panels, "autoColliderInfo");
  BuildAutoPanel(b, ocp->autoColliderInfo, pm, ocp);
  ocp->lerningInfo = Panel(b, panels, "lerningInfo");
  // Has to come last: it looks up "Traps" and "Panels" by name under the root, and takes the
  // attempts label from ParticleMan. The ColliderPanels it returns is not kept here; the objects
  // stay in the scene.
  BuildColliderPanels(scene, hub, w);
  return w;
}
