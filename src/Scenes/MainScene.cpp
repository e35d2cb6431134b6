#include "Scenes/MainScene.h"

#include <optional>
#include <string>

#include "Achive/Achivement.h"
#include "Atoms/AllSlots.h"
#include "Atoms/Atom.h"
#include "Atoms/AtomCreater.h"
#include "Atoms/Corefuser.h"
#include "Atoms/FakeObj.h"
#include "Atoms/MergeAnim.h"
#include "Atoms/Slot.h"
#include "Card_Generator/CardProgress.h"
#include "Card_Generator/TotalCardBonus.h"
#include "Collider/AllTraps.h"
#include "Collider/DataBaseCollider.h"
#include "ComputerLocation/AllLines.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "ComputerLocation/DataBaseComputer.h"
#include "Engine/Core/Camera.h"
#include "Engine/Core/Canvas.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Media/Animator.h"
#include "Engine/Media/ParticleSystem.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Language/Language.h"
#include "Main_Singlton/DataBase.h"
#include "Main_Singlton/GamePlatform.h"
#include "Main_Singlton/InfoTexts.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/Loader.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Main_Singlton/Save.h"
#include "Medals/DataMedals.h"
#include "Medals/MedalManag.h"
#include "Mini_Game/MiniGameManager.h"
#include "OnlineControl/BonusForOnlinePoints.h"
#include "OnlineControl/GetPrizeForEvent/DataBaseGetPrizeOnline.h"
#include "OnlineFirstEvent/OpenClose_OnlineFirst_Panel.h"
#include "Scenes/BuildAILab.h"
#include "Scenes/BuildAchievements.h"
#include "Scenes/BuildAntimatterShop.h"
#include "Scenes/BuildBonusForProgress.h"
#include "Scenes/BuildNewYear.h"
#include "Scenes/BuildOnlinePrizes.h"
#include "Scenes/BuildCardGenerator.h"
#include "Scenes/BuildChangeName.h"
#include "Scenes/BuildCollider.h"
#include "Scenes/BuildDataCentre.h"
#include "Scenes/BuildOnline.h"
#include "Scenes/BuildOnlineBonusShop.h"
#include "Scenes/BuildOnlineFirstScreen.h"
#include "Scenes/BuildEncyclopedia.h"
#include "Scenes/BuildHud.h"
#include "Scenes/BuildLeaderBoard.h"
#include "Scenes/BuildLegendary.h"
#include "Scenes/BuildLocations.h"
#include "Scenes/BuildMedals.h"
#include "Scenes/BuildMiniGame.h"
#include "Scenes/BuildOfflineBonus.h"
#include "Scenes/BuildPrestige.h"
#include "Scenes/BuildReactor.h"
#include "Scenes/BuildScienceLab.h"
#include "Scenes/BuildReactorPanels.h"
#include "Scenes/BuildShop.h"
#include "Scenes/BuildTutorial.h"
#include "Scenes/BuildWidgets.h"
#include "Scenes/BuildSounds.h"
#include "Scenes/BuildRewards.h"
#include "Scenes/GameStatics.h"
#include "Scenes/LanguageBindings.h"
#include "Scenes/PanelsBuilder.h"
#include "Scenes/PlaceWidgets.h"
#include "Scenes/SaveWiring.h"
#include "Scenes/SceneKit.h"
#include "Sciens/AI/AI.h"
#include "Sciens/AllScienist.h"
#include "Sciens/DataBaseSciens.h"
#include "Sciens/OpenCloseSciensPanels.h"
#include "Sciens/Researh/DataBaseResearh.h"
#include "Upgrade/UpForReward.h"
#include "Upgrade/UpgForAntimater.h"
#include "Upgrade/UpgradeMoney.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;
using Engine::Vector2;
using namespace Palette;

// A child of a world-space object, offset in world units; sized in canvas units.
GameObject* WorldChild(SceneKit& kit, GameObject* parent, const std::string& name, Engine::Vector3 offset,
                       Vector2 size) {
  GameObject* o = kit.scene.CreateObject(name, parent);
  o->transform.localPosition = offset;
  o->rect.sizeDelta = size;
  return o;
}

}  // namespace

MainScene MainScene::Build(Engine::Scene& scene) {
  RegisterGameStatics();
  SceneKit b{scene};
  MainScene out;

  GameObject* camObj = scene.CreateObject("Main Camera");
  camObj->tag = "MainCamera";
  out.camera = camObj->AddComponent<Engine::Camera>();
  // The reference layout shows 19.2 world units from top to bottom, 100 canvas units each.
  out.camera->orthographicSize = Engine::Canvas::referenceHeight / (2.0f * Engine::Canvas::unitsPerWorldUnit);
  // and at least the reference's 10.8 across: on a window taller than 9:16 the view grows with the
  // expanding canvases, so the field keeps 100 canvas units to a world unit and its outer
  // columns stay in view.
  out.camera->minimumWidth = Engine::Canvas::referenceWidth / Engine::Canvas::unitsPerWorldUnit;
  out.camera->backgroundColor = Color{0.05f, 0.06f, 0.12f, 1.0f};

  // Managers, one object each, under one root.
  GameObject* managers = scene.CreateObject("Managers");
  LnObj* hub = b.Manager<LnObj>(managers, "LnObj");
  out.hub = hub;
  hub->mnPr = b.Manager<MnPr>(managers, "MnPr");
  hub->openClosePanels = b.Manager<OpenClosePanels>(managers, "OpenClosePanels");
  hub->openCloseSciens = b.Manager<OpenCloseSciensPanels>(managers, "OpenCloseSciensPanels");
  hub->dataBase = b.Manager<DataBase>(managers, "DataBase");
  hub->dataBaseSciens = b.Manager<DataBaseSciens>(managers, "DataBaseSciens");
  hub->dataBaseResearh = b.Manager<DataBaseResearh>(managers, "DataBaseResearh");
  hub->dataBaseCollider = b.Manager<DataBaseCollider>(managers, "DataBaseCollider");
  hub->dataMedals = b.Manager<DataMedals>(managers, "DataMedals");
  hub->dataComputerLine = b.Manager<DataBaseComputer>(managers, "DataBaseComputer");
  hub->infoTxt = b.Manager<InfoTexts>(managers, "InfoTexts");
  hub->upgradeMoney = b.Manager<UpgradeMoney>(managers, "UpgradeMoney");
  hub->upgForAntimater = b.Manager<UpgForAntimater>(managers, "UpgForAntimater");
  hub->save = b.Manager<Save>(managers, "Save");
  hub->achivement = b.Manager<Achivement>(managers, "Achivement");
  hub->allScienist = b.Manager<AllScienist>(managers, "AllScienist");
  hub->ai = b.Manager<AI>(managers, "AI");
  hub->allTraps = b.Manager<AllTraps>(managers, "AllTraps");
  hub->medalManag = b.Manager<MedalManag>(managers, "MedalManag");
  hub->computerLinePr = b.Manager<ComputerLineProgress>(managers, "ComputerLineProgress");
  hub->language = b.Manager<Language>(managers, "Language");
  hub->upForReward = b.Manager<UpForReward>(managers, "UpForReward");
  hub->gamePlatform = b.Manager<GamePlatform>(managers, "GamePlatform");
  hub->cardProgress = b.Manager<CardProgress>(managers, "CardProgress");
  hub->cardBonus = b.Manager<TotalCardBonus>(managers, "TotalCardBonus");
  hub->dataGetPrizeOnline = b.Manager<DataBaseGetPrizeOnline>(managers, "DataBaseGetPrizeOnline");
  hub->onlineBonus = b.Manager<BonusForOnlinePoints>(managers, "BonusForOnlinePoints");
  hub->openCloseOnline = b.Manager<OpenClose_OnlineFirst_Panel>(managers, "OpenClose_OnlineFirst_Panel");
  b.Manager<MiniGameManager>(managers, "MiniGameManager");


  // The main field: a world-space canvas, since slots and the dragged copy are measured in
  // world units.
  out.fieldCanvas = scene.CreateObject("Field");
  auto* fieldCanvas = out.fieldCanvas->AddComponent<Engine::Canvas>();
  fieldCanvas->renderMode = Engine::Canvas::RenderMode::WorldSpace;
  fieldCanvas->worldCamera = out.camera;
  fieldCanvas->screenMatchMode = Engine::Canvas::ScreenMatchMode::Expand;

  GameObject* slotsObj = scene.CreateObject("AllSlots", out.fieldCanvas);
  slotsObj->transform.localPosition = {0.0f, -0.7f, 0.0f};
  hub->allSlots = slotsObj->AddComponent<AllSlots>();
  const float disc = 2.0f * discRadius * Engine::Canvas::unitsPerWorldUnit;
  const float cell = slotSpacing * Engine::Canvas::unitsPerWorldUnit;
  const int rows = slotCount / columns;
  for (int i = 0; i < slotCount; ++i) {
    GameObject* so = scene.CreateObject("Slot" + std::to_string(i), slotsObj);
    const int col = i % columns;
    const int row = i / columns;
    so->transform.localPosition = {(static_cast<float>(col) - (columns - 1) / 2.0f) * slotSpacing,
                                   ((rows - 1) / 2.0f - static_cast<float>(row)) * slotSpacing, 0.0f};
    so->rect.sizeDelta = {cell - 10.0f, cell - 10.0f};
    b.Img(so, "slot_bg", Color{1.0f, 1.0f, 1.0f, 0.06f}, true);
    Slot* s = so->AddComponent<Slot>();
    auto* press = so->AddComponent<Engine::Button>();
    press->onClick.AddListener(s, [s] { s->PressSlot(); });

    // Slot-bonus bars along the bottom edge of the cell.
    for (int k = 0; k < 3; ++k) {
      GameObject* bar = WorldChild(b, so, "SlotBonus" + std::to_string(k),
                                   {(static_cast<float>(k) - 1.0f) * 0.7f, -1.1f, 0.0f}, {60.0f, 10.0f});
      Engine::Image* img = b.Img(bar, "slot_bonus_bar", kAccent);
      img->type = Engine::Image::ImageType::Filled;
      img->fillMethod = Engine::Image::FillMethod::Horizontal;
      (k == 0 ? s->progBarImg : k == 1 ? s->progBarImg1 : s->progBarImg2) = img;
    }
    s->fakeSlotUp_Obj = WorldChild(b, so, "SlotUp", {0.0f, 0.0f, 0.0f}, {cell, cell});
    b.Img(s->fakeSlotUp_Obj, "slot_up_glow", Color{1.0f, 1.0f, 1.0f, 0.25f});
    s->fakeSlotUp_Obj->SetActive(false);

    GameObject* ao = WorldChild(b, so, "Atom", {0.0f, 0.0f, 0.0f}, {disc, disc});
    Atom* a = ao->AddComponent<Atom>();
    a->atomImge = b.Img(ao, "atom_cycle_00");
    a->atomImgeLattice = WorldChild(b, ao, "Lattice", {0.0f, 0.0f, 0.0f}, {disc, disc});
    b.Img(a->atomImgeLattice, "atom_lattice", Color{1.0f, 1.0f, 1.0f, 0.35f});
    a->shineImge = b.Img(WorldChild(b, ao, "Shine", {-0.25f, 0.3f, 0.0f}, {disc * 0.45f, disc * 0.3f}), "atom_shine",
                         Color{1.0f, 1.0f, 1.0f, 0.55f});
    auto text = [&](GameObject* parent, const char* name, Engine::Vector3 at, Vector2 size, int font, Color color) {
      return b.AddText(WorldChild(b, parent, name, at, size), font, color);
    };
    a->atomTxt = text(ao, "Symbol", {0.0f, 0.08f, 0.0f}, {disc, 90.0f}, 64, kInk);
    a->numTXT = text(ao, "Number", {-0.55f, 0.6f, 0.0f}, {80.0f, 40.0f}, 28, kInk);
    // The profit is shown with the atom's profit effect, so an empty slot shows none.
    a->profirEffect = WorldChild(b, ao, "ProfitEffect", {0.0f, 0.0f, 0.0f}, {disc, disc});
    a->profitTXT = text(a->profirEffect, "Profit", {0.0f, -0.5f, 0.0f}, {disc, 40.0f}, 26, kDim);
    a->conturImg = WorldChild(b, ao, "Contour", {0.0f, 0.0f, 0.0f}, {disc + 24.0f, disc + 24.0f});
    b.Img(a->conturImg, "atom_contour", kAccent);
    // The name label sits inside the contour, so hiding the contour hides the label too.
    a->conturForTextImg = WorldChild(b, a->conturImg, "NameFrame", {0.0f, 1.15f, 0.0f}, {300.0f, 54.0f});
    b.Img(a->conturForTextImg, "label_frame", Color{0.0f, 0.0f, 0.0f, 0.6f});
    a->atomChosenNameTxt = text(a->conturForTextImg, "Name", {0.0f, 0.0f, 0.0f}, {300.0f, 54.0f}, 30, kInk);
    a->conturImg->SetActive(false);
    a->sameObjImg = WorldChild(b, ao, "Same", {0.6f, 0.6f, 0.0f}, {40.0f, 40.0f});
    b.Img(a->sameObjImg, "atom_same_marker", kAccent);
    a->sameObjImg->SetActive(false);
    s->atom = a;

    MergeAnim* m = so->AddComponent<MergeAnim>();
    m->mergeAnim = so->AddComponent<Engine::Animator>();
    s->mergeAnim = m;
    out.slots.push_back(s);
  }

  // The dragged copy follows the finger in world units.
  GameObject* fakeObj = scene.CreateObject("FakeObj", out.fieldCanvas);
  fakeObj->rect.sizeDelta = {disc, disc};
  FakeObj* fake = fakeObj->AddComponent<FakeObj>();
  fake->fakeDragOdj = fakeObj;
  fake->fakeImg = b.Img(fakeObj, "atom_cycle_00");
  fake->fakeImg->SetEnabled(false);
  fake->fakeTxt = b.AddText(WorldChild(b, fakeObj, "Symbol", {0.0f, 0.08f, 0.0f}, {disc, 90.0f}), 64, Palette::kInk);
  fake->glow = b.Img(WorldChild(b, fakeObj, "Glow", {0.0f, 0.0f, 0.0f}, {disc * 1.4f, disc * 1.4f}), "atom_glow",
                     Color{1.0f, 1.0f, 1.0f, 0.5f});
  fake->glow->SetEnabled(false);
  // The copy's name rides above the name of the element it is dragged onto (which shows its
  // own at 1.15), so the two never cover each other.
  fake->atomNameGO = WorldChild(b, fakeObj, "Name", {0.0f, 1.85f, 0.0f}, {320.0f, 54.0f});
  b.Img(fake->atomNameGO, "label_frame", Color{0.0f, 0.0f, 0.0f, 0.6f});
  fake->atomNameTr = b.AddText(fake->atomNameGO, 30, Palette::kInk);
  fake->atomNameGO->SetActive(false);
  hub->fakeObj = fake;

  // The HUD: a screen-space canvas over the field.
  out.hudCanvas = scene.CreateObject("HUD");
  auto* hud = out.hudCanvas->AddComponent<Engine::Canvas>();
  hud->worldCamera = out.camera;
  hud->sortingOrder = 10;
  hud->screenMatchMode = Engine::Canvas::ScreenMatchMode::Expand;
  InfoTexts* info = hub->infoTxt;
  const Vector2 bottom = SceneKit::kBottom;
  GameObject* header = b.Box(out.hudCanvas, "Header", {0.0f, -150.0f}, {1040.0f, 260.0f}, SceneKit::kTop);
  b.Img(header, "panel_header", Color{0.10f, 0.12f, 0.22f, 0.85f});
  b.Img(b.Box(header, "EnergyIcon", {-420.0f, 40.0f}, {90.0f, 90.0f}), "icon_energy", kAccent);
  info->scoreNowTxt = b.Label(header, "Energy", {40.0f, 40.0f}, {820.0f, 110.0f}, 84, kInk, TextAnchor::MiddleLeft);
  info->moneySpeed =
      b.Label(header, "EnergyPerSecond", {40.0f, -45.0f}, {820.0f, 60.0f}, 44, kDim, TextAnchor::MiddleLeft);
  b.Img(b.Box(header, "AntimatterIcon", {-420.0f, -95.0f}, {50.0f, 50.0f}), "icon_antimatter",
        Color{0.85f, 0.55f, 1.0f, 1.0f});
  info->antimaterNowTxt =
      b.Label(header, "Antimatter", {-160.0f, -95.0f}, {440.0f, 50.0f}, 36, kDim, TextAnchor::MiddleLeft);
  info->antimaterSpeedTxt =
      b.Label(header, "AntimatterPerSecond", {260.0f, -95.0f}, {400.0f, 50.0f}, 32, kDim, TextAnchor::MiddleLeft);

  // The creation button with its timer fill and glow, the tap counter beside it.
  GameObject* createObj = b.Box(out.hudCanvas, "CreateButton", {0.0f, 180.0f}, {240.0f, 240.0f}, bottom);
  out.createButton = b.AddButton(createObj, b.Img(createObj, "button_create", Color{0.20f, 0.45f, 0.85f, 1.0f}, true));
  // A narrow glow: the two-line ticker runs along the bottom edge under it.
  Engine::Image* glow = b.Img(b.Box(createObj, "Glow", {0.0f, 0.0f}, {256.0f, 256.0f}), "button_glow",
                              Color{0.6f, 0.85f, 1.0f, 0.8f});
  Engine::Image* fill = b.Img(b.Box(createObj, "Timer", {0.0f, 0.0f}, {240.0f, 240.0f}), "creation_fill",
                              Color{0.55f, 0.85f, 1.0f, 0.9f});
  fill->type = Engine::Image::ImageType::Filled;
  fill->fillMethod = Engine::Image::FillMethod::Radial360;
  fill->fillOrigin = Engine::Image::Origin360Top;
  b.Img(b.Box(createObj, "Icon", {0.0f, 0.0f}, {120.0f, 120.0f}), "icon_atom", kInk);
  info->tapsTxt = b.AddText(b.Box(out.hudCanvas, "Taps", {-300.0f, 180.0f}, {240.0f, 80.0f}, bottom), 40, kDim);

  // The auto-merge switch with its charge count.
  GameObject* autoObj = b.Box(out.hudCanvas, "AutoMergeButton", {330.0f, 180.0f}, {170.0f, 170.0f}, bottom);
  out.autoMergeButton =
      b.AddButton(autoObj, b.Img(autoObj, "button_auto_merge", Color{0.25f, 0.30f, 0.55f, 1.0f}, true));
  info->autoMergingTxt = b.AddText(b.Box(autoObj, "Charges", {0.0f, -30.0f}, {200.0f, 50.0f}, bottom), 34);
  Engine::Text* chosenName = b.AddText(b.Box(out.hudCanvas, "ChosenName", {0.0f, 360.0f}, {700.0f, 60.0f}, bottom), 40);

  // Creation and merging share one object.
  GameObject* fuserObj = scene.CreateObject("Corefuser", managers);
  AtomCreater* creater = fuserObj->AddComponent<AtomCreater>();
  Corefuser* fuser = fuserObj->AddComponent<Corefuser>();
  creater->fillingImage = fill;
  creater->tapButtonGlow = glow;
  creater->tapBttn = out.createButton;
  out.createButton->onClick.AddListener(creater, [creater] { creater->TapsCreator(); });
  fuser->allSlots = hub->allSlots;
  fuser->atomNameChoosenText = chosenName;
  GameObject* psObj = scene.CreateObject("MergeParticles", out.fieldCanvas);
  // One short burst per merge.
  fuser->mergePS = b.Burst(psObj, 16);
  out.autoMergeButton->onClick.AddListener(fuser, [fuser] { fuser->StartAutoMerging(); });
  hub->atomCreater = creater;
  hub->corefuser = fuser;

  // The other locations' managers; their screens are built hidden.
  ReactorScene reactor = BuildReactor(scene, *hub, managers);
  BuildCollider(scene, *hub, managers);
  BuildCardGenerator(scene, *hub, managers);
  BuildAILab(scene, *hub, managers);
  BuildOnlineIdentity(scene, *hub, managers);

  // The panel layer, the energy shop and the review prompt.
  BuildPanels(scene, out);
  BuildReactorPanels(scene, *hub, scene.Find("InfoCanvas"), reactor);

  // The antimatter shop and its HUD button beside the energy shop's.
  BuildAntimatterShop(scene, *hub, out.hudCanvas, scene.Find("InfoCanvas"));

  // The reward service, the timed boosts, the boosts panel and the HUD's reward button; the save
  // keeps the boosts' times.
  const RewardsWiring rewards = BuildRewards(scene, *hub, managers, out.hudCanvas, scene.Find("InfoCanvas"));
  hub->save->doubleEnergyProfit = rewards.doubleEnergyProfit;
  hub->save->antimaterBonus = rewards.antimaterBonus;
  hub->save->createTimeBonus = rewards.createTimeBonus;

  // The medal plate on the HUD and the medal panels on the panel layer.
  BuildMedals(scene, *hub, out.hudCanvas, scene.Find("InfoCanvas"));

  // The mini game: its tap indicator by the creation button and its own canvas.
  BuildMiniGame(scene, *hub, managers, out.hudCanvas);

  // The shop with its free gifts, and the region lookup.
  BuildShop(scene, *hub, managers, scene.Find("InfoCanvas"));

  // The HUD's panels: the antimatter breakdown, the quant balance, sorting and the full reset.
  BuildHud(scene, *hub, out.hudCanvas, scene.Find("InfoCanvas"));

  // The offline bonus and its panel.
  hub->save->offlineBonus = BuildOfflineBonus(scene, *hub, managers, scene.Find("InfoCanvas"));

  // The achievements panel with the scientist rank, and its HUD button.
  BuildAchievements(scene, *hub, out.hudCanvas, scene.Find("InfoCanvas"));

  // Prestige: its panel and the neutrino counter in the header.
  BuildPrestige(scene, *hub, out.hudCanvas, scene.Find("InfoCanvas"));

  // The encyclopedia, the element cards and the new-element greeting.
  BuildEncyclopedia(scene, *hub, out.hudCanvas, scene.Find("InfoCanvas"));

  // The tip ticker, the end-of-game bar and the auto-merge indicator.
  BuildWidgets(scene, *hub, out.hudCanvas);

  // The location switcher with every location's screen and menu, and the unlock check.
  BuildLocations(scene, out);
  // The science lab's screen: its research tree, card and shell panels.
  BuildScienceLab(scene, *hub);
  // The legendary seats on every location screen and their shop and cards.
  BuildLegendary(scene, *hub);
  BuildCardGeneratorScreen(scene, *hub);
  // The data centre's screen and its panels.
  BuildDataCentre(scene, *hub);
  // The online side's managers.
  BuildOnline(scene, *hub);
  // The online event's screen and its side panels.
  BuildOnlineFirstScreen(scene, *hub);
  // The bonus-for-progress panel, its button on the event screen and the boosts' badges.
  BuildBonusForProgress(scene, *hub);
  // The name change over the event's rating list.
  BuildChangeName(scene, *hub);
  // The event-end wait, the prize panel and the gallery of past medals.
  BuildOnlinePrizes(scene, *hub);
  // The online bonus shop, the running bonuses list and the bonus icon on the HUD.
  BuildOnlineBonusShop(scene, *hub);
  // The award table, the leaderboard score with its HUD button and the refund panel.
  BuildLeaderBoard(scene, *hub);
  // The New Year panel and the shared document that switches it.
  BuildNewYear(scene, *hub);

  // Sounds and music with their switches, and the shared particle register.
  BuildSounds(scene, managers);

  // Word labels bound to the text table, and the settings screens with the language choice.
  LanguageBindings::Build(scene, out);

  // The tutorial's hints and hands, and the screen fitting.
  BuildTutorial(scene, out, managers, scene.Find("InfoCanvas"));

  // The small widgets that sit on the screens built above, panels already in their safe area.
  PlaceWidgets(scene, out);

  // The local save, the focus record and the cloud-save policy.
  BuildSaveWiring(scene, *hub, managers);

  // Built last: its creation stage finds every other manager created.
  Loader* loader = b.Manager<Loader>(managers, "Loader");
  loader->linkObject = hub;
  return out;
}
