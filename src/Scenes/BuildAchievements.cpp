/*
 * Builds the achievements interface: a window with a rank block above a scrolling list of tracks,
 * a list of ranks laid over it, a rank-change panel and the HUD button that opens the window. The
 * builders create widgets in their starting state and store pointers to them in Achivement,
 * AchivePanel and the other components. The HUD button opens the window, a track's claim button
 * calls its Achivement method directly, and the rank's claim goes through the rank-change panel
 * first. Order matters inside the window: the rank block supplies the spark generator that track
 * listeners copy, and later steps reach rows through pointers set by the track loop.
 */
#include "Scenes/BuildAchievements.h"

#include <string>

#include "Achive/AchBlock.h"
#include "Achive/AchiveLineInInfoPanel.h"
#include "Achive/AchivePanel.h"
#include "Achive/Achivement.h"
#include "Achive/CircleChangeObj.h"
#include "Achive/DestroyAchiveScrollAnim.h"
#include "Achive/InfoSciensStatus.h"
#include "Achive/SAPgenerator.h"
#include "Achive/StarsBlock.h"
#include "Achive/StatusInfoPanel.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Media/Animator.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/VerticalLayoutGroup.h"
#include "Language/TextBinding.h"
#include "Language/TranslateData.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Scenes/SceneKit.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;
using Engine::Vector2;
using namespace Palette;
using Entry = const TranslateData::Text TranslateData::*;

const Color kGold{1.0f, 0.82f, 0.3f, 1.0f};
// Serves both as the starting tint of star images and as the blocks' offClr, so an unearned star
// looks the same before and after a component first recolours it.
const Color kStarOff{0.35f, 0.38f, 0.5f, 1.0f};
const Color kRow{0.13f, 0.16f, 0.30f, 0.95f};
const Color kBarBack{0.05f, 0.06f, 0.12f, 1.0f};
const Color kDot{0.95f, 0.25f, 0.25f, 1.0f};

// A track row stacks its title, a description of up to five lines and the bar, so no line of
// the description runs into the title or under the bar in the longer languages.
constexpr float kRowHeight = 280.0f;
// Vertical offsets in a track row are measured from its centre, so the 280-high row spans -140 to
// 140. The title box is 56 high and takes 77 to 133, leaving 7 units above it.
constexpr float kTitleY = 105.0f;
// With the height below, the description spans -53 to 77, so its top edge meets the title's bottom
// edge exactly. Raising it or making it taller needs a matching move of the title.
constexpr float kDescriptY = 12.0f;
// Five lines of size 24 text get 26 units each.
constexpr float kDescriptHeight = 130.0f;
// The 44-high bar spans -117 to -73: 20 units under the description and 23 above the row's bottom
// edge.
constexpr float kBarY = -95.0f;
// Shared by the rank block, the track rows and the rank rows. Inside a 1000-wide window it leaves
// a margin of 30 on each side.
constexpr float kListWidth = 940.0f;

// Takes any callable, which runs long after the builder has returned. Callers therefore capture
// plain pointers by value and never the local SceneKit.
template <class Fn>
void Close(SceneKit& ui, GameObject* window, Vector2 pos, const Engine::Component* owner, Fn fn) {
  ui.Button(window, "Close", pos, {100.0f, 100.0f}, "icon_close")->onClick.AddListener(owner, fn);
}

// Lays two images over the same rectangle, the trough first and the fill second so that the fill
// is drawn on top. Progress is shown by the fill amount and not by resizing: SetFillAmount(0.25f)
// shows a quarter of the bar while its rectangle stays put. It starts empty, and the returned fill
// image is what the caller keeps to update.
Engine::Image* Bar(SceneKit& ui, GameObject* parent, Vector2 pos, Vector2 size) {
  ui.Img(ui.Box(parent, "BarBack", pos, size), "bar_back", kBarBack);
  Engine::Image* bar = ui.Img(ui.Box(parent, "Bar", pos, size), "bar_fill", kAccent);
  bar->type = Engine::Image::ImageType::Filled;
  bar->fillMethod = Engine::Image::FillMethod::Horizontal;
  bar->SetFillAmount(0.0f);
  return bar;
}

// A scrolling column: returns the content object that holds the rows.
GameObject* ScrollList(SceneKit& ui, GameObject* parent, const std::string& name, Vector2 pos, Vector2 size,
                       float spacing, Engine::ScrollRect** scrollOut) {
  return ui.ScrollColumn(ui.Box(parent, name, pos, size), spacing, scrollOut);
}

// The height is given twice on purpose: sizeDelta sizes the row itself, while the LayoutElement
// reports the height to the layout that stacks the rows. If the two differed, children placed from
// the row's centre would no longer fit the slot the column reserves.
GameObject* Row(SceneKit& ui, GameObject* content, const std::string& name, float height) {
  GameObject* row = ui.scene.CreateObject(name, content);
  row->rect.sizeDelta = {kListWidth, height};
  row->AddComponent<Engine::LayoutElement>()->preferredHeight = height;
  ui.Img(row, "panel_row", kRow);
  return row;
}

// One track: title, description, star, bar with the value text, and the claim button.
AchBlock* TrackBlock(SceneKit& ui, GameObject* content, const std::string& name, Entry title, Entry descript) {
  GameObject* row = Row(ui, content, name, kRowHeight);
  // The block sits on the row object itself, so block->gameObject() is the whole row. The research
  // changes and the header's row references further down rely on that.
  auto* block = row->AddComponent<AchBlock>();
  block->onClr = kGold;
  block->offClr = kStarOff;
  // Created before the star so that the glow lies behind it, and larger (130 against 90) so that
  // it shows around the edge. It is inactive until something turns it on.
  block->starGlow = ui.Box(row, "StarGlow", {-400.0f, 0.0f}, {130.0f, 130.0f});
  ui.Img(block->starGlow, "star_glow", Color{1.0f, 0.85f, 0.4f, 0.6f});
  block->starGlow->SetActive(false);
  block->imageStar = ui.Img(ui.Box(row, "Star", {-400.0f, 0.0f}, {90.0f, 90.0f}), "icon_star", kStarOff);
  TextBinding::On(ui.Label(row, "Title", {-40.0f, kTitleY}, {600.0f, 56.0f}, 36, kInk, TextAnchor::MiddleLeft), title);
  // A null member pointer is accepted here and gives a row without a description; the title has no
  // such check and must be set.
  if (descript) {
    TextBinding::On(ui.Label(row, "Description", {-40.0f, kDescriptY}, {600.0f, kDescriptHeight}, 24, kDim,
                             TextAnchor::UpperLeft),
                    descript);
  }
  block->progressBar = Bar(ui, row, {-40.0f, kBarY}, {600.0f, 44.0f});
  // Created after the bar and with the same box, so the number is drawn over the fill.
  block->valueNowTxt = ui.Label(row, "Value", {-40.0f, kBarY}, {600.0f, 44.0f}, 28);
  Engine::Text* claim = nullptr;
  block->getBonus = ui.Button(row, "Claim", {365.0f, 0.0f}, {180.0f, 110.0f}, "button_panel", kBuy, &claim, 32);
  TextBinding::On(claim, &TranslateData::getSredingerString);
  // A new row can't be claimed until its block's state has been worked out and the button enabled.
  block->getBonus->interactable = false;
  return block;
}

// Describes one track through pointers to members: which texts to bind, which Achivement field
// receives the finished block and which method its claim button calls. The same loop can then
// build each row without a branch per track.
struct TrackSpec {
  const char* name;
  Entry title;
  Entry descript;
  AchBlock* Achivement::*block;
  void (Achivement::*claim)();
};

// Rows are created in table order, so this is also their order in the list. Several blocks are
// dereferenced by name after the loop, so removing an entry here also means removing those uses.
const TrackSpec kTracks[] = {
    {"Taps", &TranslateData::taps_ACH, &TranslateData::clickLearn_Ach, &Achivement::tapsAchiveBlock,
     &Achivement::GetAchiveBonus_Taps},
    {"Research", &TranslateData::openAtoms_ACH, &TranslateData::openAtomLearn_Ach, &Achivement::openAtomAchiveBlock,
     &Achivement::GetAchiveBonus_ReserchAtoms},
    {"AtomsCreated", &TranslateData::createdAtoms_ACH, &TranslateData::createdAtomLearn_Ach,
     &Achivement::createAtomsBlock, &Achivement::GetAchiveBonus_CreateAtoms},
    {"TimeInGame", &TranslateData::timer_ACH, &TranslateData::timerLearn_Ach, &Achivement::timeInGameBlock,
     &Achivement::GetAchiveBonus_Timer},
    {"Neutrinos", &TranslateData::prestige_ACH, &TranslateData::prestigeLearn_Ach, &Achivement::prestigeGameBlock,
     &Achivement::GetAchiveBonus_Prestige},
    {"Antimatter", &TranslateData::antimaret_ACH, &TranslateData::antimaterLearn_Ach,
     &Achivement::antimaterGameBlock, &Achivement::GetAchiveBonus_Antimater},
    {"Knowledge", &TranslateData::know_ACH, &TranslateData::knowLearn_Ach, &Achivement::knowGameBlock,
     &Achivement::GetAchiveBonus_Know},
    {"Energy", &TranslateData::energy_ACH, &TranslateData::energyDiscr_ACH, &Achivement::energyBlock,
     &Achivement::GetAchiveBonus_Energy},
    {"CaughtParticles", &TranslateData::caughtPartic_ACH, &TranslateData::caughtDiscr_ACH,
     &Achivement::caughtParticlesBlock, &Achivement::GetCoughtParticle},
    {"Prestiges", &TranslateData::reset_ACH, &TranslateData::resetDiscr_ACH, &Achivement::resetProgressGameBlock,
     &Achivement::GetResetGame},
    {"ReactorMultiplier", &TranslateData::reactorMult_ACH, &TranslateData::reactorMultDiscr_ACH,
     &Achivement::reactorMultiplierGameBlock, &Achivement::GetReactorMultiplier},
    {"TechnoPoints", &TranslateData::techno_ACH, &TranslateData::technoLearn_Ach, &Achivement::technoPointGameBlock,
     &Achivement::GetTechnoPointsAch},
    {"ColliderMultiplier", &TranslateData::collider_ACH, &TranslateData::colliderLearn_Ach,
     &Achivement::colliderGameBlock, &Achivement::GetColliderAch},
    {"GeneratorLevel", &TranslateData::generLvl_ACH, &TranslateData::generLvl_Descript_ACH,
     &Achivement::cardGeneratorLvlGameBlock, &Achivement::GetGeneratorLvlAch},
    {"CardsCreated", &TranslateData::createdCard_ACH, &TranslateData::createdCard_Descript_ACH,
     &Achivement::createdCardinGenGameBlock, &Achivement::GetStartGenerationAch},
};

// The rank: name, number, antimatter per second, stars, bar and the claim that opens the
// rank-change panel; the list-of-ranks button beside it.
void BuildRankBlock(SceneKit& ui, GameObject* window, Achivement& ach, AchivePanel& header, OpenClosePanels* ocp,
                    SAPgenerator*& sap) {
  // Results go to three places: the number text to the header, the block, stars and rank texts to
  // ach, and the spark generator back to the caller through the sap reference.
  GameObject* rank = ui.Box(window, "RankBlock", {0.0f, 560.0f}, {kListWidth, 330.0f});
  ui.Img(rank, "panel_row", kRow);
  auto* block = rank->AddComponent<AchBlock>();
  block->onClr = kGold;
  block->offClr = kStarOff;

  // The disc image and the number share one object, so the text is centred on the disc without a
  // position of its own.
  GameObject* number = ui.Box(rank, "RankNumber", {-390.0f, 95.0f}, {120.0f, 120.0f});
  ui.Img(number, "disc", Color{0.25f, 0.35f, 0.65f, 1.0f});
  header.statusLvl_ValTxt = ui.AddText(number, 56, kGold);
  ach.statusTxt = ui.Label(rank, "RankName", {40.0f, 120.0f}, {700.0f, 60.0f}, 44, kGold, TextAnchor::MiddleLeft);
  ach.antimSpeedTxt = ui.Label(rank, "AntimatterPerSecond", {40.0f, 65.0f}, {700.0f, 44.0f}, 32,
                               Color{0.85f, 0.55f, 1.0f, 1.0f}, TextAnchor::MiddleLeft);

  auto* stars = ui.scene.CreateObject("Stars", rank)->AddComponent<StarsBlock>();
  stars->gameObject()->rect.anchoredPosition = {0.0f, 0.0f};
  stars->gameObject()->rect.sizeDelta = {kListWidth, 60.0f};
  stars->noOpenClr = kStarOff;
  stars->openClr = kGold;
  for (int i = 0; i < 15; ++i) {
    // Fifteen stars at a step of 56 run from -392 to -392 + 56 * 14 = 392, so the row is centred,
    // with gaps of 6 between stars 50 wide. Changing the count or the step means recomputing the
    // first offset.
    GameObject* star = ui.Box(stars->gameObject(), "Star" + std::to_string(i),
                              {-392.0f + 56.0f * static_cast<float>(i), 0.0f}, {50.0f, 50.0f});
    // The two lists run in parallel: index i in allStars and in allStarsImg is the same star, so
    // both must be filled in the same pass.
    stars->allStars.push_back(star);
    stars->allStarsImg.push_back(ui.Img(star, "icon_star", kStarOff));
  }
  ach.starsBlock = stars;

  // Rays, glow and star share one centre and are created from back to front at sizes 150, 120 and
  // 90. Unlike a track's glow object, the first two are hidden by disabling their images.
  block->imageRays = ui.Img(ui.Box(rank, "Rays", {-390.0f, -95.0f}, {150.0f, 150.0f}), "star_rays",
                            Color{1.0f, 0.85f, 0.4f, 0.5f});
  block->imageGlow = ui.Img(ui.Box(rank, "Glow", {-390.0f, -95.0f}, {120.0f, 120.0f}), "star_glow",
                            Color{1.0f, 0.85f, 0.4f, 0.7f});
  block->imageRays->SetEnabled(false);
  block->imageGlow->SetEnabled(false);
  block->imageStar = ui.Img(ui.Box(rank, "Star", {-390.0f, -95.0f}, {90.0f, 90.0f}), "icon_star", kStarOff);
  block->progressBar = Bar(ui, rank, {-20.0f, -95.0f}, {520.0f, 50.0f});
  block->valueNowTxt = ui.Label(rank, "Value", {-20.0f, -95.0f}, {520.0f, 50.0f}, 30);

  Engine::Text* claim = nullptr;
  block->getBonus = ui.Button(rank, "Claim", {365.0f, -95.0f}, {180.0f, 100.0f}, "button_panel", kBuy, &claim, 32);
  TextBinding::On(claim, &TranslateData::getSredingerString);
  block->getBonus->interactable = false;
  // This button pays nothing by itself: it opens the rank-change panel, whose Take button calls
  // GetAchiveBonus_Scienist. Without ocp it is built but has no action.
  if (ocp) block->getBonus->onClick.AddListener(ocp, [ocp] { ocp->OpenSciensStatusPanel(); });
  ach.sciensStatusBlock = block;

  // A short star that flies up on every track claim.
  GameObject* sapObj = ui.Box(rank, "ClaimSparks", {-390.0f, -95.0f}, {90.0f, 90.0f});
  sap = sapObj->AddComponent<SAPgenerator>();
  // Handed to the generator as sapAnimPref and kept inactive, so no spark stands on the rank block
  // before a claim.
  sap->sapAnimPref = ui.Box(sapObj, "Spark", {0.0f, 60.0f}, {60.0f, 60.0f});
  ui.Img(sap->sapAnimPref, "icon_star", kGold);
  sap->sapAnimPref->SetActive(false);
}

// Has the same size and centre as the achievements window and is created as its last child at that
// point, so it covers the window while open. The opener and its own Close just switch the object
// on and off, and the rows are built once.
GameObject* BuildRanksList(SceneKit& ui, GameObject* window, Engine::Button* opener) {
  GameObject* list = ui.Box(window, "RanksList", {0.0f, 0.0f}, {1000.0f, 1760.0f});
  ui.Img(list, "panel_window", kWindow, true);
  auto* panel = list->AddComponent<StatusInfoPanel>();
  panel->thisGo = list;
  panel->topTextTR = ui.Label(list, "Title", {0.0f, 810.0f}, {760.0f, 90.0f}, 54, kGold);
  Close(ui, list, {430.0f, 810.0f}, panel, [list] { list->SetActive(false); });
  // No scroll handle is needed for this list, hence the null; the track list asks for one to drop
  // its hint.
  GameObject* content = ScrollList(ui, list, "Ranks", {0.0f, -60.0f}, {kListWidth, 1600.0f}, 8.0f, nullptr);
  for (int i = 0; i < MnPr::statusCount; ++i) {
    GameObject* row = Row(ui, content, "Rank" + std::to_string(i), 90.0f);
    auto* line = row->AddComponent<AchiveLineInInfoPanel>();
    // The three markers are stacked around the same point, x = -430, and are left active here;
    // building a row makes no choice between passed, current and ahead.
    line->readyGo = ui.Box(row, "Passed", {-430.0f, 0.0f}, {50.0f, 50.0f});
    ui.Img(line->readyGo, "icon_check", kBuy);
    line->nowGo = ui.Box(row, "Current", {-430.0f, 0.0f}, {60.0f, 60.0f});
    ui.Img(line->nowGo, "icon_star", kGold);
    line->aheadGo = ui.Box(row, "Ahead", {-430.0f, 0.0f}, {40.0f, 40.0f});
    ui.Img(line->aheadGo, "icon_lock", kDim);
    line->numTxt = ui.Label(row, "Number", {-360.0f, 0.0f}, {80.0f, 60.0f}, 34, kDim);
    line->nameTxt = ui.Label(row, "Name", {-90.0f, 0.0f}, {440.0f, 60.0f}, 34, kInk, TextAnchor::MiddleLeft);
    line->antimaterBonusTxt = ui.Label(row, "Antimatter", {250.0f, 0.0f}, {230.0f, 60.0f}, 28,
                                       Color{0.85f, 0.55f, 1.0f, 1.0f});
    ui.Img(ui.Box(row, "QuantIcon", {385.0f, 0.0f}, {40.0f, 40.0f}), "icon_quant", kAccent);
    line->quantBonusTxt = ui.Label(row, "Quants", {435.0f, 0.0f}, {70.0f, 60.0f}, 30, kAccent);
    // Pushed in loop order, so the position in allStatusLine equals the rank number, counted from
    // 0.
    panel->allStatusLine.push_back(line);
  }
  list->SetActive(false);
  opener->onClick.AddListener(panel, [list] { list->SetActive(true); });
  return list;
}

// Builds the window from the top down and returns it inactive. ach's block pointers are filled on
// the way, and everything after the track loop depends on them.
GameObject* BuildAchivePanel(SceneKit& ui, GameObject* layer, Achivement& ach, OpenClosePanels* ocp) {
  GameObject* w = ui.Box(layer, "AchivePanel", {0.0f, 0.0f}, {1000.0f, 1760.0f});
  ui.Img(w, "panel_window", kWindow, true);
  auto* header = w->AddComponent<AchivePanel>();
  TextBinding::On(ui.Label(w, "Title", {0.0f, 810.0f}, {700.0f, 90.0f}, 56, kGold), &TranslateData::achive_ACH);
  if (ocp) Close(ui, w, {430.0f, 810.0f}, ocp, [ocp] { ocp->CloseAchivePanal(); });
  // The medal button exists only when there is an ocp to open its panel; otherwise this function
  // leaves medalBttnGO untouched.
  if (ocp) {
    header->medalBttnGO = ui.Button(w, "OnlineMedals", {-430.0f, 810.0f}, {100.0f, 100.0f}, "icon_medal", kGold)
                              ->gameObject();
    header->medalBttnGO->GetComponent<Engine::Button>()->onClick.AddListener(
        ocp, [ocp] { ocp->Open_MedalOnline_Panel(); });
  }

  // Must be filled by BuildRankBlock before the track loop, because each claim listener copies the
  // pointer's value. Built the other way round, the listeners would hold null.
  SAPgenerator* sap = nullptr;
  BuildRankBlock(ui, w, ach, *header, ocp, sap);

  Engine::ScrollRect* scroll = nullptr;
  // From just under the rank block down to the window's bottom edge.
  GameObject* content = ScrollList(ui, w, "Tracks", {0.0f, -235.0f}, {kListWidth, 1250.0f}, 10.0f, &scroll);
  for (const TrackSpec& t : kTracks) {
    AchBlock* block = TrackBlock(ui, content, t.name, t.title, t.descript);
    // Stores the block in the field the table names; for "Taps" this is ach.tapsAchiveBlock =
    // block.
    ach.*t.block = block;
    // The method pointer is copied into the listener and called on ach; the claim runs first and
    // the spark follows.
    block->getBonus->onClick.AddListener(&ach, [a = &ach, claim = t.claim, sap] {
      (a->*claim)();
      sap->SapInstantiation();
    });
  }
  // The research track shows element numbers and the circle of its target.
  AchBlock* research = ach.openAtomAchiveBlock;
  // Splits the bar's width between two texts: the value takes -340 to -40 and the target -40 to
  // 260, together exactly the 600 units of the bar.
  research->valueNowTxt->gameObject()->rect.anchoredPosition = {-190.0f, kBarY};
  research->valueNowTxt->gameObject()->rect.sizeDelta = {300.0f, 44.0f};
  research->valueTargetTxt =
      ui.Label(research->gameObject(), "Target", {110.0f, kBarY}, {300.0f, 44.0f}, 28, kGold);
  // The circle sits at the end of the title line, which is shortened to leave it room.
  GameObject* circle = ui.Box(research->gameObject(), "TargetCircle", {215.0f, kTitleY}, {80.0f, 50.0f});
  // Finds the label by the object name given in TrackBlock, so renaming it there would silently
  // skip this step. The left edge stays at -340 while the right edge moves from 260 to 140, clear
  // of the circle, which starts at 175.
  if (GameObject* t = research->gameObject()->Find("Title")) {
    t->rect.anchoredPosition = {-100.0f, kTitleY};
    t->rect.sizeDelta = {480.0f, 56.0f};
  }
  ui.Img(circle, "disc", Color{0.25f, 0.35f, 0.65f, 1.0f});
  ach.cyrcleAtomsTarget = circle->AddComponent<CircleChangeObj>();
  ach.cyrcleAtomsTarget->cyrcleNumTxt = ui.AddText(circle, 30, kInk);
  // Driven by the research block from the start, so it never follows the circle event.
  ach.cyrcleAtomsTarget->ExternalControl = true;

  // The header gets whole rows, not blocks, so that it can address these tracks as objects. The
  // pointers were set by the loop above and are dereferenced without a check.
  header->reactor = ach.reactorMultiplierGameBlock->gameObject();
  header->knowledge = ach.knowGameBlock->gameObject();
  header->generatorLvl = ach.cardGeneratorLvlGameBlock->gameObject();
  header->createdcard = ach.createdCardinGenGameBlock->gameObject();
  header->compLine = ach.technoPointGameBlock->gameObject();
  header->colliderR = ach.colliderGameBlock->gameObject();

  // The scroll hint until the first scroll of the list.
  GameObject* hintObj = ui.Box(w, "ScrollHint", {400.0f, -700.0f}, {90.0f, 90.0f});
  Engine::Image* hintImg = ui.Img(hintObj, "icon_arrow_down", kAccent);
  auto* anim = hintObj->AddComponent<Engine::Animator>();
  anim->AddState("Hint", 1.2f, true);
  anim->SetDefaultState("Hint");
  auto* hint = hintObj->AddComponent<DestroyAchiveScrollAnim>();
  // A stored key means the hint was dealt with earlier, so its image starts disabled.
  hintImg->SetEnabled(!Engine::PlayerPrefs::HasKey(DestroyAchiveScrollAnim::scrollAnimKey));
  scroll->onValueChanged.AddListener(hint, [hint, hintImg](Vector2) {
    // The image's enabled flag doubles as the "hint still pending" state: the first scroll change
    // calls DestroyAnim and clears it, and later changes return here.
    if (!hintImg->enabled()) return;
    hint->DestroyAnim();
    hintImg->SetEnabled(false);
  });

  // Built after the panel's own Close, so Escape closes the list first while it is up.
  BuildRanksList(ui, w, ui.Button(ach.sciensStatusBlock->gameObject(), "RanksButton", {390.0f, 95.0f},
                                  {110.0f, 90.0f}, "icon_list", kAccent));
  // The same window is also returned and stored in ocp->achivePanel, so both owners refer to one
  // object.
  ach.achivePanel = w;
  w->SetActive(false);
  return w;
}

// Needs a non-null ocp, which the Close listener calls without a check; BuildAchievements tests it
// beforehand. The texts are shared between two writers: statusTxt1, the upper rank line, belongs
// to ach, and the others to InfoSciensStatus.
GameObject* BuildRankChangePanel(SceneKit& ui, GameObject* layer, Achivement& ach, OpenClosePanels* ocp) {
  GameObject* w = ui.Box(layer, "SciensStatusPanel", {0.0f, 0.0f}, {880.0f, 1100.0f});
  ui.Img(w, "panel_window", kWindow, true);
  auto* p = w->AddComponent<InfoSciensStatus>();
  p->congratulatedTxt = ui.Label(w, "Congratulations", {0.0f, 470.0f}, {680.0f, 90.0f}, 54, kGold);
  Close(ui, w, {380.0f, 470.0f}, ocp, [ocp] { ocp->CloseSciensStatusPanal(); });
  p->descriptAboutStatusTxt = ui.Label(w, "Description", {0.0f, 320.0f}, {780.0f, 180.0f}, 32, kDim);
  ach.statusTxt1 = ui.Label(w, "RankNow", {0.0f, 170.0f}, {780.0f, 60.0f}, 38, kDim);
  ui.Img(ui.Box(w, "Arrow", {0.0f, 100.0f}, {60.0f, 60.0f}), "icon_arrow_down", kAccent);
  p->statusNowTxt = ui.Label(w, "RankNext", {0.0f, 25.0f}, {780.0f, 80.0f}, 50, kGold);
  ui.Img(ui.Box(w, "AntimatterIcon", {-160.0f, -90.0f}, {60.0f, 60.0f}), "icon_antimatter",
         Color{0.85f, 0.55f, 1.0f, 1.0f});
  p->antimaterIncTxt = ui.Label(w, "Antimatter", {60.0f, -90.0f}, {360.0f, 60.0f}, 40, kInk, TextAnchor::MiddleLeft);
  p->bonusForAchiveTxt = ui.Label(w, "BonusCaption", {0.0f, -200.0f}, {780.0f, 60.0f}, 34, kDim);
  ui.Img(ui.Box(w, "QuantIcon", {-90.0f, -280.0f}, {60.0f, 60.0f}), "icon_quant", kAccent);
  p->quant_ValTxt = ui.Label(w, "Quants", {40.0f, -280.0f}, {200.0f, 70.0f}, 48, kAccent, TextAnchor::MiddleLeft);
  Engine::Text* label = nullptr;
  Engine::Button* take = ui.Button(w, "Take", {0.0f, -430.0f}, {480.0f, 120.0f}, "button_panel", kBuy, &label, 40);
  TextBinding::On(label, &TranslateData::getSredingerString);
  // Second half of the rank claim begun on the rank block; the reward call is made from here.
  take->onClick.AddListener(&ach, [a = &ach] { a->GetAchiveBonus_Scienist(); });
  w->SetActive(false);
  return w;
}

// Works without ocp, in which case a press still reaches ach.
void BuildHudButton(SceneKit& ui, Achivement& ach, OpenClosePanels* ocp, GameObject* hudCanvas) {
  // Bottom-right corner, the mirror of the reward button: the band under the header is taken
  // and the field's first row starts right below it.
  Engine::Button* button = ui.Button(hudCanvas, "AchievementsButton", {478.0f, 82.0f}, {104.0f, 104.0f},
                                     "hud_round_button", Color{0.20f, 0.24f, 0.45f, 1.0f}, SceneKit::kBottom);
  ui.Img(ui.Box(button->gameObject(), "Icon", {0.0f, 0.0f}, {70.0f, 70.0f}), "icon_star", kGold);
  // The notification dot sits in the button's upper right corner and starts hidden; ach keeps the
  // pointer to switch it.
  ach.achiveON = ui.Box(button->gameObject(), "Dot", {38.0f, 38.0f}, {30.0f, 30.0f});
  ui.Img(ach.achiveON, "disc", kDot);
  ach.achiveON->SetActive(false);
  button->onClick.AddListener(&ach, [a = &ach, ocp] {
    // The window is opened before ach's own handler runs, so keep this order if that handler is to
    // work on an open window.
    if (ocp) ocp->OpenAchivePanel();
    a->OpenAchivePanel();
  });
}

}  // namespace

// Without an Achivement in the hub nothing is built. The two panels need both panelLayer and ocp,
// while the HUD button needs just hudCanvas, so either part can be left out by passing null for
// its parent. The hub must have achivement and openClosePanels set before the call.
void BuildAchievements(Engine::Scene& scene, LnObj& hub, GameObject* hudCanvas, GameObject* panelLayer) {
  SceneKit ui{scene};
  Achivement* ach = hub.achivement;
  OpenClosePanels* ocp = hub.openClosePanels;
  if (!ach) return;
  if (panelLayer && ocp) {
    // Assigned first because the claim particles below are parented to ocp->achivePanel.
    ocp->achivePanel = BuildAchivePanel(ui, panelLayer, *ach, ocp);
    ocp->sceinsStatusChange = BuildRankChangePanel(ui, panelLayer, *ach, ocp);
    // The claim effect plays over the panel.
    GameObject* sparks = ui.Box(ocp->achivePanel, "ClaimParticles", {0.0f, 560.0f}, {200.0f, 200.0f});
    // The burst's object is centred at y = 560, the same height as the rank block, and is added
    // after the window's other children.
    ui.Burst(sparks, 24);
    ach->particlsS = sparks;
  }
  if (hudCanvas) BuildHudButton(ui, *ach, ocp, hudCanvas);
}
