#include "Scenes/BuildMiniGame.h"

#include <string>

#include "Atoms/AtomCreater.h"
#include "Engine/Core/Canvas.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Physics/PhysicsWorld2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Language/TextBinding.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Medals/DataMedals.h"
#include "Mini_Game/AMMovement.h"
#include "Mini_Game/AMSpawner.h"
#include "Mini_Game/BonusBlockMiniGame.h"
#include "Mini_Game/IndicatorMiniGame.h"
#include "Mini_Game/MiniGameManager.h"
#include "Scenes/SceneKit.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;
using Engine::Vector2;
using namespace Palette;

const Color kAntimatter{0.85f, 0.55f, 1.0f, 1.0f};
const Color kGold{1.0f, 0.82f, 0.3f, 1.0f};
const Color kReward{0.55f, 0.35f, 0.75f, 1.0f};
const Color kFieldBg{0.05f, 0.04f, 0.12f, 0.95f};

// The playing field, in canvas units, and its walls just outside it.
constexpr Vector2 kField{960.0f, 1240.0f};
constexpr float kWall = 200.0f;
constexpr float kParticle = 110.0f;
// The spawn interval while the medal cannot help: 24 particles in 12 s, well inside a round.
constexpr float kSpawnInterval = 0.5f;
constexpr float kLaunchSpeed = 450.0f;

// The indicator on the HUD: the play button under the tap counter, a bar along its foot that
// fills with the taps, and a glow round it while a game can be started. It lies beneath the
// counter's text, which lets taps through to it.
IndicatorMiniGame* BuildIndicator(SceneKit& ui, GameObject* hudCanvas, AtomCreater* creater, MiniGameManager* game) {
  GameObject* root = ui.Box(hudCanvas, "MiniGameIndicator", {-300.0f, 180.0f}, {220.0f, 80.0f}, SceneKit::kBottom);
  if (GameObject* taps = hudCanvas->Find("Taps")) root->SetSiblingIndex(taps->GetSiblingIndex());
  auto* indicator = root->AddComponent<IndicatorMiniGame>();
  indicator->atomCreater = creater;

  indicator->go = ui.Box(root, "Ready", {0.0f, 0.0f}, {224.0f, 80.0f});
  ui.Img(indicator->go, "minigame_ready_glow", Color{0.95f, 0.7f, 1.0f, 1.0f});
  indicator->go->SetActive(false);

  indicator->button = ui.Button(root, "Play", {0.0f, 0.0f}, {210.0f, 68.0f}, "minigame_play_button",
                                Color{0.30f, 0.18f, 0.45f, 1.0f});
  ui.Img(ui.Box(indicator->button->gameObject(), "Icon", {-76.0f, 4.0f}, {44.0f, 44.0f}), "icon_antimatter",
         kAntimatter);
  indicator->button->interactable = false;
  indicator->button->onClick.AddListener(game, [game] { game->OpenMiniGame(); });

  Engine::Image* bar = ui.Img(ui.Box(root, "Fill", {0.0f, -28.0f}, {186.0f, 8.0f}), "minigame_fill_bar", kAntimatter);
  bar->type = Engine::Image::ImageType::Filled;
  bar->fillMethod = Engine::Image::FillMethod::Horizontal;
  bar->SetFillAmount(0.0f);
  indicator->image = bar;
  return indicator;
}

// The hidden template every particle is copied from: its picture, body, circle and glow, and
// the sparks of its catch.
GameObject* BuildParticleTemplate(SceneKit& ui, GameObject* parent) {
  GameObject* p = ui.Box(parent, "Particle", {0.0f, 0.0f}, {kParticle, kParticle});
  ui.Img(p, "minigame_particle_disc", kAntimatter);
  auto* body = p->AddComponent<Engine::Rigidbody2D>();
  body->mass = 1.0f;
  auto* circle = p->AddComponent<Engine::CircleCollider2D>();
  circle->radius = kParticle * 0.5f;
  // Elastic: the particles keep flying for the whole round.
  circle->bounciness = 1.0f;
  auto* am = p->AddComponent<AMMovement>();
  am->speed = kLaunchSpeed;
  ui.Img(ui.Box(p, "Glow", {0.0f, 0.0f}, {kParticle * 1.6f, kParticle * 1.6f}), "minigame_particle_glow",
         Color{1.0f, 1.0f, 1.0f, 0.0f});
  GameObject* sparks = ui.Box(p, "Catch", {0.0f, 0.0f}, {kParticle, kParticle});
  ui.Img(sparks, "minigame_spark_particle", kAntimatter)->SetEnabled(false);
  ui.Burst(sparks, 14, 0.2f, 0.35f);
  p->SetActive(false);
  return p;
}

// The field with its four walls, the particles' parent and the spawner in its middle.
AMSpawner* BuildField(SceneKit& ui, GameObject* panel) {
  GameObject* field = ui.Box(panel, "Field", {0.0f, -40.0f}, kField);
  ui.Img(field, "minigame_field_panel", kFieldBg);
  field->AddComponent<Engine::PhysicsWorld2D>();
  const float hx = kField.x * 0.5f + kWall * 0.5f;
  const float hy = kField.y * 0.5f + kWall * 0.5f;
  struct WallPlace {
    const char* name;
    Vector2 pos;
    Vector2 size;
  };
  const WallPlace walls[] = {{"WallLeft", {-hx, 0.0f}, {kWall, kField.y + 2.0f * kWall}},
                            {"WallRight", {hx, 0.0f}, {kWall, kField.y + 2.0f * kWall}},
                            {"WallTop", {0.0f, hy}, {kField.x + 2.0f * kWall, kWall}},
                            {"WallBottom", {0.0f, -hy}, {kField.x + 2.0f * kWall, kWall}}};
  for (const WallPlace& w : walls) {
    auto* box = ui.Box(field, w.name, w.pos, w.size)->AddComponent<Engine::BoxCollider2D>();
    box->size = w.size;
    box->bounciness = 1.0f;
  }

  GameObject* particles = ui.Stretch(field, "Particles");
  auto* spawner = ui.Box(field, "Spawner", {0.0f, 0.0f}, {10.0f, 10.0f})->AddComponent<AMSpawner>();
  spawner->spawnPoint = particles;
  spawner->timer = kSpawnInterval;
  spawner->AMPref = BuildParticleTemplate(ui, panel);
  return spawner;
}

// The result: the antimatter won, doubled once for a free reward or for quants, and collected.
BonusBlockMiniGame* BuildResult(SceneKit& ui, GameObject* panel, MiniGameManager* game, int quantCost) {
  GameObject* w = ui.Box(panel, "Result", {0.0f, -40.0f}, {820.0f, 760.0f});
  ui.Img(w, "panel_window", kWindow, true);
  auto* block = w->AddComponent<BonusBlockMiniGame>();
  ui.Img(ui.Box(w, "Icon", {0.0f, 230.0f}, {180.0f, 180.0f}), "icon_antimatter", kAntimatter);
  block->scoreTxt = ui.Label(w, "Score", {0.0f, 70.0f}, {760.0f, 110.0f}, 84, kGold);

  Engine::Text* freeLabel = nullptr;
  block->rwrdBttn = ui.Button(w, "Reward", {-190.0f, -100.0f}, {320.0f, 120.0f}, "button_reward", kReward, &freeLabel, 48);
  freeLabel->gameObject()->rect.anchoredPosition = {40.0f, 0.0f};
  freeLabel->text = "x2";
  ui.Img(ui.Box(block->rwrdBttn->gameObject(), "Icon", {-80.0f, 0.0f}, {64.0f, 64.0f}), "icon_arrow_right", kInk);
  block->rwrdBttn->onClick.AddListener(game, [game] { game->ShowRewardAds(); });

  block->quantBttn = ui.Button(w, "Quant", {190.0f, -100.0f}, {320.0f, 120.0f}, "button_quant", kBuy);
  GameObject* quantObj = block->quantBttn->gameObject();
  ui.Img(ui.Box(quantObj, "Icon", {-100.0f, 0.0f}, {56.0f, 56.0f}), "icon_quant", kInk);
  ui.Label(quantObj, "Price", {-40.0f, 0.0f}, {60.0f, 80.0f}, 44, kInk, TextAnchor::MiddleCenter,
           std::to_string(quantCost));
  ui.Label(quantObj, "Label", {70.0f, 0.0f}, {120.0f, 80.0f}, 48, kInk, TextAnchor::MiddleCenter, "x2");
  block->quantBttn->onClick.AddListener(game, [game] { game->RewardBonusQuant(); });

  Engine::Text* collectLabel = nullptr;
  Engine::Button* collect =
      ui.Button(w, "Collect", {0.0f, -280.0f}, {480.0f, 120.0f}, "button_panel", kBuy, &collectLabel, 44);
  TextBinding::On(collectLabel, &TranslateData::getSredingerString);
  collect->onClick.AddListener(game, [game] { game->GetBonus(); });
  w->SetActive(false);
  return block;
}

}  // namespace

MiniGameManager* BuildMiniGame(Engine::Scene& scene, LnObj& hub, GameObject* managersParent, GameObject* hudCanvas) {
  SceneKit ui{scene};
  GameObject* managerObj = managersParent != nullptr ? managersParent->Find("MiniGameManager") : nullptr;
  MiniGameManager* game = managerObj != nullptr ? managerObj->GetComponent<MiniGameManager>() : nullptr;
  if (game == nullptr) game = ui.Manager<MiniGameManager>(managersParent, "MiniGameManager");
  game->atomCreater = hub.atomCreater;

  if (hudCanvas != nullptr && hub.atomCreater != nullptr) {
    IndicatorMiniGame* indicator = BuildIndicator(ui, hudCanvas, hub.atomCreater, game);
    hub.atomCreater->idicatorMiniGame = indicator;
    game->idicatorMiniGame = indicator;
  }

  // Its own canvas over the HUD and under the panel layer, so the shop opened for doubling
  // shows on top of it.
  GameObject* canvasObj = scene.CreateObject("MiniGameCanvas");
  auto* canvas = canvasObj->AddComponent<Engine::Canvas>();
  if (const Engine::Canvas* hud = hudCanvas != nullptr ? hudCanvas->GetComponent<Engine::Canvas>() : nullptr)
    canvas->worldCamera = hud->worldCamera;
  canvas->sortingOrder = 40;
  canvas->screenMatchMode = Engine::Canvas::ScreenMatchMode::Expand;
  game->minigameCanvas = canvasObj;

  // The darkening under the game, which also keeps taps off the main field.
  GameObject* backdrop = ui.Stretch(canvasObj, "Backdrop");
  ui.Img(backdrop, "minigame_overlay", Color{0.0f, 0.0f, 0.0f, 0.88f}, true);
  backdrop->SetActive(false);
  if (hub.openClosePanels != nullptr) hub.openClosePanels->miniGamePanel = backdrop;

  GameObject* panel = ui.Stretch(canvasObj, "MiniGamePanel");
  game->panel = panel;

  // The running score and the seconds left along the top, the worth of one particle under them.
  GameObject* top = ui.Box(panel, "Top", {0.0f, -150.0f}, {1040.0f, 150.0f}, SceneKit::kTop);
  ui.Img(top, "panel_header", Color{0.10f, 0.12f, 0.22f, 0.85f});
  ui.Img(ui.Box(top, "ScoreIcon", {-440.0f, 20.0f}, {80.0f, 80.0f}), "icon_antimatter", kAntimatter);
  game->scoreTxt = ui.Label(top, "Score", {-190.0f, 20.0f}, {400.0f, 90.0f}, 70, kInk, TextAnchor::MiddleLeft);
  ui.Img(ui.Box(top, "TimerIcon", {80.0f, 20.0f}, {64.0f, 64.0f}), "icon_timer", kAccent);
  game->timerTxt = ui.Label(top, "Timer", {250.0f, 20.0f}, {260.0f, 90.0f}, 54, kInk, TextAnchor::MiddleLeft);
  ui.Button(top, "Close", {460.0f, 20.0f}, {100.0f, 100.0f}, "icon_close")
      ->onClick.AddListener(game, [game] { game->Close(); });
  ui.Img(ui.Box(top, "WorthIcon", {-440.0f, -50.0f}, {44.0f, 44.0f}), "minigame_particle_disc", kAntimatter);
  game->antimater_ValTxt = ui.Label(top, "Worth", {-230.0f, -50.0f}, {360.0f, 50.0f}, 38, kDim, TextAnchor::MiddleLeft);

  BuildField(ui, panel);

  // The catch-all medal under the field, with its uses.
  game->medal = ui.Box(panel, "Medal", {-400.0f, 110.0f}, {130.0f, 130.0f}, SceneKit::kBottom);
  const std::string medalSprite =
      hub.dataMedals != nullptr && !hub.dataMedals->medalsSprites.empty() ? hub.dataMedals->medalsSprites[0] : "medal_2";
  game->medalBttn = ui.Button(game->medal, "Use", {0.0f, 0.0f}, {120.0f, 120.0f}, medalSprite, kGold);
  game->medalBttn->interactable = false;
  game->medalBttn->onClick.AddListener(game, [game] { game->UseMedalAbility(); });
  game->quaTxt = ui.Label(game->medal, "Uses", {50.0f, -50.0f}, {60.0f, 44.0f}, 34);
  game->medal->SetActive(false);

  game->bonusBlockMiniGame = BuildResult(ui, panel, game, game->quantCost);

  panel->SetActive(false);
  canvasObj->SetActive(false);
  return game;
}
