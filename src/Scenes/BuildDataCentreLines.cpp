/*
 * Builds the data centre's main screen around one AllLines controller: header bands, a scrolling
 * column with a row per line, and the panels above them. A row holds two faces in the same place,
 * the running line with its level-up button and the offer to buy it. No game value is worked out
 * here; labels, bars and objects are made and stored in the components that drive them, and taps
 * are bound to those components. Later siblings lie over earlier ones, so the build order in
 * BuildDataCentreLines matters.
 */
#include <string>

#include "ComputerLocation/AllLines.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "ComputerLocation/Line_UI/AnimControl.h"
#include "ComputerLocation/Line_UI/CompAccsecFalse.h"
#include "ComputerLocation/Line_UI/CurrentLine.h"
#include "ComputerLocation/Line_UI/LineComp.h"
#include "ComputerLocation/Line_UI/LineCompInfoPanel.h"
#include "ComputerLocation/Line_UI/LineUpAnimOff.h"
#include "ComputerLocation/Line_UI/ResearchPoints.h"
#include "ComputerLocation/Line_UI/TechnoCardInfo.h"
#include "ComputerLocation/Line_UI/UpLineBttn.h"
#include "ComputerLocation/Line_UI/UpOption_ComputerLine.h"
#include "ComputerLocation/Prestige/PrestigeBttn.h"
#include "ComputerLocation/PreparedLine.h"
#include "ComputerLocation/QuickByBttn.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Media/Animation.h"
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
#include "Main_Singlton/InfoTexts.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Scenes/BuildDataCentre.h"
#include "Scenes/SceneKit.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;
using Engine::Vector2;
using namespace Palette;

const Color kRow{0.10f, 0.14f, 0.26f, 1.0f};
const Color kFlops{1.0f, 0.78f, 0.35f, 1.0f};
const Color kAntimatter{0.85f, 0.55f, 1.0f, 1.0f};
const Color kBarBack{1.0f, 1.0f, 1.0f, 0.15f};
const Color kFill{0.45f, 0.85f, 1.0f, 1.0f};
const Color kMilestone{1.0f, 0.80f, 0.30f, 1.0f};
const Color kTechno{0.55f, 1.0f, 0.75f, 1.0f};
const Color kTransistor{0.60f, 0.85f, 1.0f, 1.0f};
const Color kOfferCant{0.16f, 0.18f, 0.28f, 1.0f};
const Color kOfferReady{0.20f, 0.50f, 0.32f, 1.0f};
const Color kHelp{0.25f, 0.35f, 0.65f, 1.0f};

// The header's bands, from the top edge; the rows fill what is left above the bottom margin.
constexpr float kStatsY = -255.0f;
constexpr float kControlsY = -375.0f;
constexpr float kOfferY = -505.0f;
// The markers are 96 high, so their band ends at -678, which is 12 above the rows' top at 690. A
// band moved or made taller has to keep clear of its neighbours and of kRowsTop.
constexpr float kMarkersY = -630.0f;
// Distances of the rows' view from the screen's top and bottom edges, both positive, unlike the
// bands above, which are offsets downwards.
constexpr float kRowsTop = 690.0f;
constexpr float kRowsBottom = 30.0f;
// The rows keep clear of the location menu's toggle at the right edge.
constexpr float kRowsWidth = 960.0f;
// Centre of the rows, left of the screen's middle: with a width of 960 they run from -530 to 430.
constexpr float kRowsX = -50.0f;
constexpr float kRowHeight = 170.0f;

// A box hung from the top edge, so y is negative downwards and the header keeps its place whatever
// the screen's height.
GameObject* Top(SceneKit& ui, GameObject* parent, const std::string& name, Vector2 pos, Vector2 size) {
  return ui.Box(parent, name, pos, size, SceneKit::kTop);
}

// Lays a faint track and the fill over it in the same place and returns the fill alone, which the
// caller stores to move it later. The fill starts empty.
Engine::Image* Bar(SceneKit& ui, GameObject* parent, const std::string& name, Vector2 pos, Vector2 size, Color tint) {
  ui.Img(ui.Box(parent, name + "Back", pos, size), "bar_back", kBarBack);
  Engine::Image* bar = ui.Img(ui.Box(parent, name, pos, size), "bar_fill", tint);
  bar->type = Engine::Image::ImageType::Filled;
  bar->fillMethod = Engine::Image::FillMethod::Horizontal;
  bar->SetFillAmount(0.0f);
  return bar;
}

Engine::Image* Icon(SceneKit& ui, GameObject* parent, const std::string& name, Vector2 pos, float side,
                    const std::string& sprite, Color tint) {
  return ui.Img(ui.Box(parent, name, pos, {side, side}), sprite, tint);
}

// An effect object that shows for a moment and then hides itself.
GameObject* Effect(SceneKit& ui, GameObject* parent, const std::string& name, Vector2 pos, Vector2 size,
                   const std::string& sprite, Color tint, float seconds) {
  GameObject* o = ui.Box(parent, name, pos, size);
  ui.Img(o, sprite, tint);
  o->AddComponent<LineUpAnimOff>()->effectLength = seconds;
  // Starts hidden; the returned object is kept by the line, which can switch it on when the effect
  // is due.
  o->SetActive(false);
  return o;
}

// The header: the flops held and per second, the techno points with the way to their shop,
// the level-up option and the help.
UpOption_ComputerLine* BuildHeader(SceneKit& ui, LnObj& hub, GameObject* screen) {
  // Either of these may be null. The header is built all the same; only the labels' hand-over or
  // the taps that need the missing one are left out.
  OpenClosePanels* ocp = hub.openClosePanels;
  InfoTexts* info = hub.infoTxt;

  GameObject* flops = Top(ui, screen, "Flops", {-260.0f, kStatsY}, {500.0f, 100.0f});
  ui.Img(flops, "panel_row_bg", kRow);
  Icon(ui, flops, "Icon", {-200.0f, 0.0f}, 70.0f, "icon_flops", kFlops);
  Engine::Text* held = ui.Label(flops, "Value", {40.0f, 0.0f}, {380.0f, 86.0f}, 46, kFlops, TextAnchor::MiddleLeft);
  GameObject* speed = Top(ui, screen, "FlopsSpeed", {200.0f, kStatsY}, {400.0f, 100.0f});
  ui.Img(speed, "panel_row_bg", kRow);
  Icon(ui, speed, "Icon", {-150.0f, 0.0f}, 60.0f, "icon_timer", kDim);
  Engine::Text* perSecond = ui.Label(speed, "Value", {40.0f, 0.0f}, {300.0f, 86.0f}, 36, kDim, TextAnchor::MiddleLeft);
  if (info) {
    info->technoRes = held;
    info->technoRes_speed = perSecond;
  }

  // The techno points held, and their shop.
  GameObject* points = Top(ui, screen, "TechnoPoints", {-400.0f, kControlsY}, {220.0f, 100.0f});
  ui.Img(points, "panel_row_bg", kRow);
  Icon(ui, points, "Icon", {-55.0f, 0.0f}, 64.0f, "technology_0", kTechno);
  Engine::Text* pointsHeld =
      ui.Label(points, "Value", {45.0f, 0.0f}, {120.0f, 80.0f}, 40, kTechno, TextAnchor::MiddleLeft);
  // The control band is packed by hand: points from -510 to -290, shop from -280 to 60, option
  // from 75 to 295, help from 320 to 420. Widening one means shifting the others.
  Engine::Button* shop =
      ui.Button(screen, "TechnoShop", {-110.0f, kControlsY}, {340.0f, 100.0f}, "button_panel", kHelp, SceneKit::kTop);
  GameObject* shopObj = shop->gameObject();
  TextBinding::On(ui.Label(shopObj, "Caption", {-40.0f, 0.0f}, {240.0f, 80.0f}, 30), &TranslateData::tecnoPoints);
  Engine::Text* shopPoints =
      ui.Label(shopObj, "Value", {125.0f, 0.0f}, {70.0f, 70.0f}, 36, kTechno, TextAnchor::MiddleCenter);
  if (ocp) shop->onClick.AddListener(ocp, [ocp] { ocp->OpenTechnoPointUpgradePanel(); });
  if (info) {
    // The same points stand in two labels, beside the icon and on the shop's button, so InfoTexts
    // gets both.
    info->TechnoPointMain_Value = pointsHeld;
    info->TechnoPointMainUPGBttn_Value = shopPoints;
  }

  // The level-up option: one level, to the next milestone or as many as can be paid.
  Engine::Button* option =
      ui.Button(screen, "UpOption", {185.0f, kControlsY}, {220.0f, 100.0f}, "button_panel", kMax, SceneKit::kTop);
  // The component sits on the button itself, and its label is set before the tap that calls
  // ChooseUpOption is bound.
  GameObject* optionObj = option->gameObject();
  Icon(ui, optionObj, "Icon", {-70.0f, 0.0f}, 50.0f, "icon_arrow_up", kInk);
  auto* upOption = optionObj->AddComponent<UpOption_ComputerLine>();
  upOption->textMesh = ui.Label(optionObj, "Label", {30.0f, 0.0f}, {140.0f, 80.0f}, 38);
  option->onClick.AddListener(upOption, [upOption] { upOption->ChooseUpOption(); });

  // The help on the data centre.
  Engine::Button* help =
      ui.Button(screen, "Help", {370.0f, kControlsY}, {100.0f, 100.0f}, "hud_round_button", kHelp, SceneKit::kTop);
  Icon(ui, help->gameObject(), "Icon", {0.0f, 0.0f}, 60.0f, "icon_info", kInk);
  if (ocp) help->onClick.AddListener(ocp, [ocp] { ocp->OpenCompLearningPanel(); });
  return upOption;
}

// The offer block of a row, or the quick-buy button: picture, name, price, progress and time.
template <class T>
T* Offer(SceneKit& ui, GameObject* o, Vector2 size, bool compact) {
  // T needs no common base, only fields of the same names, as PreparedLine and QuickByBttn have: a
  // field renamed in one of them breaks the build here. The background doubles as the button's
  // graphic, which the callers take from mainImg.
  Engine::Image* back = ui.Img(o, "button_panel", kOfferCant, true);
  auto* offer = o->AddComponent<T>();
  offer->thisObj = o;
  offer->mainImg = back;
  // The two backgrounds the component can switch between; the image above starts in the first of
  // them.
  offer->cantBy = kOfferCant;
  offer->readyToBy = kOfferReady;
  const float w = size.x;
  // Offsets run from the block's centre, so its left edge is at -w / 2. For a row 960 wide that is
  // -480, and the picture of 110 is centred at -480 + 20 + 55 = -405.
  const float left = -w / 2;
  const float pic = compact ? 90.0f : 110.0f;
  offer->processorImage = Icon(ui, o, "Picture", {left + 20.0f + pic / 2, 0.0f}, pic, "processor_0", kFlops);
  // Three lines beside the picture: the name, the price, the progress with the time left.
  const float textX = left + 40.0f + pic;
  // The 60 is three margins of 20: left of the picture, between picture and text, and at the right
  // edge. A full row gives 790, from -330 to 460; the quick buy gives 600 - 90 - 60 = 450, from
  // -170 to 280.
  const float textW = w - pic - 60.0f;
  const float lineH = size.y / 3;
  const float nameY = lineH;
  const float barY = -lineH;
  offer->lineNameTxt = ui.Label(o, "Name", {textX + textW / 2, nameY}, {textW, lineH - 4.0f}, compact ? 30 : 34,
                                kInk, TextAnchor::MiddleLeft);
  const float captionW = compact ? 150.0f : 220.0f;
  offer->costTrTxt = ui.Label(o, "CostCaption", {textX + captionW / 2, 0.0f}, {captionW, lineH - 4.0f}, 26, kDim,
                              TextAnchor::MiddleLeft);
  Icon(ui, o, "CostIcon", {textX + captionW + 20.0f, 0.0f}, 34.0f, "icon_flops", kFlops);
  // The price takes what the caption and the icon leave. In the quick buy it starts at -170 + 150
  // + 45 = 25 and ends with the text at 280, so it is 255 wide.
  const float costX = textX + captionW + 45.0f;
  const float costW = textX + textW - costX;
  offer->costValuext =
      ui.Label(o, "Cost", {costX + costW / 2, 0.0f}, {costW, lineH - 4.0f}, 30, kFlops, TextAnchor::MiddleLeft);
  const float timerW = compact ? 150.0f : 220.0f;
  // The 40 between bar and timer holds the timer's icon. In the quick buy the bar is 450 - 150 -
  // 40 = 260 wide, and the timer takes the last 150.
  const float barW = textW - timerW - 40.0f;
  const Vector2 barPos{textX + barW / 2, barY};
  offer->fillingImg = Bar(ui, o, "Progress", barPos, {barW, lineH - 12.0f}, kFill);
  // Lies on the bar, with the bar's own place and size, and is made after it so that the number
  // shows over the fill.
  offer->percentToFullTxt = ui.Label(o, "Percent", barPos, {barW, lineH - 12.0f}, 22);
  Icon(ui, o, "TimerIcon", {textX + barW + 22.0f, barY}, 30.0f, "icon_timer", kDim);
  offer->timerTxt = ui.Label(o, "Timer", {textX + textW - timerW / 2, barY}, {timerW, lineH - 4.0f}, 24, kDim,
                             TextAnchor::MiddleLeft);
  return offer;
}

// The quick buy, the prestige and the restart count.
void BuildOfferBand(SceneKit& ui, LnObj& hub, GameObject* screen, AllLines* lines) {
  OpenClosePanels* ocp = hub.openClosePanels;
  const Vector2 size{600.0f, 130.0f};
  GameObject* quick = Top(ui, screen, "QuickBuy", {-230.0f, kOfferY}, size);
  auto* quickBuy = Offer<QuickByBttn>(ui, quick, size, true);
  // The offer's own background serves as the button's graphic, so the whole block takes the tap.
  Engine::Button* press = ui.AddButton(quick, quickBuy->mainImg);
  press->onClick.AddListener(quickBuy, [quickBuy] { quickBuy->ByLinesOrResearch(); });
  lines->quickByBttn = quickBuy;

  Engine::Button* prestige =
      ui.Button(screen, "Prestige", {215.0f, kOfferY}, {250.0f, 130.0f}, "button_panel", kMax, SceneKit::kTop);
  GameObject* prestigeObj = prestige->gameObject();
  Icon(ui, prestigeObj, "Icon", {-80.0f, 0.0f}, 70.0f, "icon_transistor", kTransistor);
  auto* value = prestigeObj->AddComponent<PrestigeBttn>();
  value->prestigeQuaTxt =
      ui.Label(prestigeObj, "Value", {35.0f, 0.0f}, {150.0f, 90.0f}, 36, kTransistor, TextAnchor::MiddleLeft);
  // The button and its value are there even without OpenClosePanels; it then just has no tap
  // bound.
  if (ocp) prestige->onClick.AddListener(ocp, [ocp] { ocp->OpenPrestigeCompLinePanel(); });
  lines->prestigeBttn = value;

  GameObject* circle = Top(ui, screen, "Restarts", {420.0f, kOfferY}, {110.0f, 110.0f});
  ui.Img(circle, "disc_restarts", kMilestone);
  // AllLines gets the object as well as its label, because the count is hidden as built and has to
  // be switched on with the number.
  lines->circle.circleGo = circle;
  lines->circle.circle_Val_Txt = ui.Label(circle, "Value", {0.0f, 0.0f}, {90.0f, 80.0f}, 40, Color{0.1f, 0.08f, 0.05f, 1});
  circle->SetActive(false);
}

// The eight technology markers.
void BuildMarkers(SceneKit& ui, GameObject* screen, AllLines* lines) {
  constexpr float kStep = 122.0f;
  for (int t = 0; t < 8; ++t) {
    // Centres the eight about -30: marker 0 stands at -3.5 * 122 - 30 = -457 and marker 7 at 397.
    // A width of 112 in a step of 122 leaves a gap of 10.
    const float x = (static_cast<float>(t) - 3.5f) * kStep - 30.0f;
    Engine::Button* b = ui.Button(screen, "Technology" + std::to_string(t), {x, kMarkersY}, {112.0f, 96.0f},
                                  "button_panel", kRow, SceneKit::kTop);
    GameObject* o = b->gameObject();
    auto* marker = o->AddComponent<ResearchPoints>();
    // The three states are separate objects stacked on the button, and the marker shows a state by
    // switching them. As built, the plain picture is up and the other two are hidden.
    marker->noOpen = ui.Box(o, "NoOpen", {0.0f, 8.0f}, {60.0f, 60.0f});
    ui.Img(marker->noOpen, "technology_" + std::to_string(t), Color{0.55f, 0.6f, 0.7f, 0.8f});
    marker->inProgress = ui.Box(o, "InProgress", {0.0f, 0.0f}, {108.0f, 92.0f});
    ui.Img(marker->inProgress, "marker_contour", kFlops);
    marker->opened = ui.Box(o, "Opened", {0.0f, 8.0f}, {60.0f, 60.0f});
    ui.Img(marker->opened, "technology_" + std::to_string(t), kTechno);
    marker->quaTP = ui.Label(o, "Points", {0.0f, -32.0f}, {100.0f, 30.0f}, 22, kTechno);
    marker->resource_availabilityGO = ui.Box(o, "Badge", {42.0f, 36.0f}, {26.0f, 26.0f});
    ui.Img(marker->resource_availabilityGO, "beacon_dot", kFlops);
    marker->inProgress->SetActive(false);
    marker->opened->SetActive(false);
    b->onClick.AddListener(marker, [marker] { marker->PressBttnTechno(); });
    // Pushed in the order of t, so the index in allResearchBlock is the technology's number; no
    // number is set on the marker itself.
    lines->allResearchBlock.push_back(marker);
  }
}

// The running line of a row: picture, name, level, profit, fill and milestone bars, boosts.
CurrentLine* BuildRunning(SceneKit& ui, GameObject* row, int i, Vector2 size) {
  // Fills the whole row, as the offer does later, so only one of the two may be shown. The
  // level-up button is added to this object afterwards and is hidden along with it.
  GameObject* o = ui.Stretch(row, "Running");
  Engine::Image* back = ui.Img(o, "panel_row_bg", kRow, true);
  auto* line = o->AddComponent<CurrentLine>();
  line->thisObj = o;
  line->hierarchyNumber = i;
  Engine::Button* press = ui.AddButton(o, back);
  press->onClick.AddListener(line, [line] { line->PressOnLine(); });

  // The row is laid out from its left edge. At a width of 960 the text column runs from -355 to 5,
  // the boosts end at 205, and the level-up button starts at 222; widening the text by more than
  // 17 would push the boosts under the button.
  const float left = -size.x / 2;
  Icon(ui, o, "Picture", {left + 60.0f, 18.0f}, 90.0f, "processor_" + std::to_string(i), kFlops);
  GameObject* level = ui.Box(o, "Level", {left + 60.0f, -52.0f}, {100.0f, 44.0f});
  ui.Img(level, "panel_level_bg", kMilestone);
  line->lvlTxt = ui.Label(level, "Value", {0.0f, 0.0f}, {92.0f, 40.0f}, 28, Color{0.1f, 0.08f, 0.05f, 1});

  const float textX = left + 125.0f;
  const float textW = 360.0f;
  line->lineNameTxt =
      ui.Label(o, "Name", {textX + textW / 2, 55.0f}, {textW, 40.0f}, 28, kInk, TextAnchor::MiddleLeft);
  Icon(ui, o, "ProfitIcon", {textX + 18.0f, 12.0f}, 36.0f, "icon_flops", kFlops);
  line->profitTxt =
      ui.Label(o, "Profit", {textX + 45.0f + (textW - 45.0f) / 2, 12.0f}, {textW - 45.0f, 44.0f}, 32, kFlops,
               TextAnchor::MiddleLeft);
  line->fillingImg = Bar(ui, o, "Fill", {textX + textW / 2, -28.0f}, {textW, 22.0f}, kFill);
  // Has the same place and size as the fill bar and is made after it, so it covers the bar while
  // shown.
  line->bigSpeedImg = ui.Box(o, "FastLane", {textX + textW / 2, -28.0f}, {textW, 22.0f});
  ui.Img(line->bigSpeedImg, "dc_fast_lane", kFill);
  line->bigSpeedImg->SetActive(false);
  // The two flashes differ in reach: this one sits near the right end of the bar, where a fill
  // completes, while the fast one spans the whole bar.
  line->animStandart =
      Effect(ui, o, "FillFlash", {textX + textW - 20.0f, -28.0f}, {70.0f, 70.0f}, "dc_spark_flash", kFill, 0.35f);
  line->animSpeed =
      Effect(ui, o, "FastFlash", {textX + textW / 2, -28.0f}, {textW, 40.0f}, "dc_fast_glow", kFill, 0.35f);
  line->limitImg = Bar(ui, o, "Milestone", {textX + textW / 2, -58.0f}, {textW, 12.0f}, kMilestone);

  // Boosts: profit, speed and price, each the transistor and gold parts together.
  const float boostX = textX + textW + 30.0f;
  struct Boost {
    const char* name;
    const char* sprite;
    float y;
    // Address of the label field in the line, so that one loop can fill three different fields.
    Engine::Text** out;
  };
  for (const Boost& b : {Boost{"ProfitBoost", "icon_flops", 52.0f, &line->profitBustText},
                         Boost{"SpeedBoost", "icon_timer", 18.0f, &line->speedBustText},
                         Boost{"CostBoost", "icon_arrow_down", -16.0f, &line->costBustText}}) {
    // The name is made a std::string first, because two C strings cannot be joined with a plus.
    Icon(ui, o, std::string(b.name) + "Icon", {boostX + 14.0f, b.y}, 28.0f, b.sprite, kTransistor);
    *b.out = ui.Label(o, b.name, {boostX + 100.0f, b.y}, {140.0f, 32.0f}, 24, kTransistor, TextAnchor::MiddleLeft);
  }
  // The milestones reached after the first.
  for (int k = 0; k < 8; ++k) {
    // Eight stars of 20 in steps of 21: the first is centred at 45 and the last at 192, so the
    // strip ends at 202, still clear of the level-up button.
    GameObject* icon = ui.Box(o, "MilestoneIcon" + std::to_string(k),
                              {boostX + 10.0f + 21.0f * static_cast<float>(k), -56.0f}, {20.0f, 20.0f});
    ui.Img(icon, "icon_star", kMilestone);
    icon->SetActive(false);
    // The list keeps the stars from left to right, all hidden, so the first n can be shown by
    // index.
    line->limitbonusIcon.push_back(icon);
  }
  // The size of the row and made last here, so it glows over everything above; the level-up button
  // comes later still and lies over the glow.
  line->levelBonusUpAnim = ui.Box(o, "MilestoneFlash", {0.0f, 0.0f}, size);
  ui.Img(line->levelBonusUpAnim, "dc_row_glow", Color{1.0f, 0.85f, 0.4f, 0.5f});
  line->levelBonusUpAnim->AddComponent<AnimControl>()->effectLength = 0.6f;
  line->levelBonusUpAnim->SetActive(false);
  return line;
}

// The level-up button of a row.
UpLineBttn* BuildUpButton(SceneKit& ui, GameObject* running, Vector2 rowSize) {
  const Vector2 size{250.0f, 150.0f};
  // Set 8 in from the row's right edge: the centre is 480 - 125 - 8 = 347. Its parent is the
  // running line, so a row that is only offered shows no level-up button.
  Engine::Button* b = ui.Button(running, "LevelUp", {rowSize.x / 2 - size.x / 2 - 8.0f, 0.0f}, size, "button_panel",
                                kBuy);
  GameObject* o = b->gameObject();
  auto* up = o->AddComponent<UpLineBttn>();
  up->upBttn = b;
  // The colours the component can choose from for a price that can or cannot be paid.
  up->readyColor = Color{0.55f, 1.0f, 0.65f, 1.0f};
  up->noReadyColor = Color{1.0f, 0.45f, 0.40f, 1.0f};
  Icon(ui, o, "ArrowIcon", {-85.0f, 48.0f}, 36.0f, "icon_arrow_up", kInk);
  up->quaLvlFOrUpTxt = ui.Label(o, "Levels", {15.0f, 48.0f}, {160.0f, 40.0f}, 32);
  // Each price is an icon, a text and a bar, and all three are handed over, so the component can
  // change or hide a price completely. The antimatter group repeats the flops one 46 lower.
  up->techoResoursePointImg = Icon(ui, o, "FlopsIcon", {-98.0f, 8.0f}, 30.0f, "icon_flops", kFlops);
  up->cost_TechnoPointTxt = ui.Label(o, "FlopsPrice", {18.0f, 8.0f}, {190.0f, 34.0f}, 26, kInk, TextAnchor::MiddleLeft);
  up->fillingImg_Technopoints = Bar(ui, o, "FlopsBar", {18.0f, -14.0f}, {190.0f, 8.0f}, kFlops);
  up->antimaterPointImg = Icon(ui, o, "AntimatterIcon", {-98.0f, -38.0f}, 30.0f, "icon_antimatter", kAntimatter);
  up->cost_AntimaterTxt =
      ui.Label(o, "AntimatterPrice", {18.0f, -38.0f}, {190.0f, 34.0f}, 26, kInk, TextAnchor::MiddleLeft);
  up->fillingImg_Antimater = Bar(ui, o, "AntimatterBar", {18.0f, -60.0f}, {190.0f, 8.0f}, kAntimatter);
  b->onClick.AddListener(up, [up] { up->UpLineLvl(); });
  return up;
}

// The information panel of one line, over the screen; a tap beside it closes it.
LineCompInfoPanel* BuildInfoPanel(SceneKit& ui, GameObject* screen, int i) {
  // Covers the screen, with the dimmed background as a button of its own; the window is a child
  // made after it and lies on top.
  GameObject* o = ui.Stretch(screen, "LineInfo" + std::to_string(i));
  Engine::Image* dim = ui.Img(o, "dim_overlay", Color{0.0f, 0.0f, 0.0f, 0.35f}, true);
  auto* panel = o->AddComponent<LineCompInfoPanel>();
  panel->thisGo = o;
  auto* anim = o->AddComponent<Engine::Animation>();
  // Otherwise the animation could start by itself when the object is switched on; the panel is to
  // choose between the entry and the exit clip.
  anim->playAutomatically = false;
  anim->SetClipLength("LineInfoAnimEntry", 0.25f);
  // The exit length comes from the panel's own constant, so the clip and the code that uses
  // outSeconds cannot drift apart.
  anim->SetClipLength("LineInfoAnimOut", LineCompInfoPanel::outSeconds);
  ui.AddButton(o, dim)->onClick.AddListener(panel, [panel] { panel->ClosePanelBttn(); });

  const Vector2 size{820.0f, 560.0f};
  GameObject* w = ui.Box(o, "Window", {0.0f, 0.0f}, size);
  ui.Img(w, "panel_window", kWindow, true);
  // The centre is 65 in from both edges and the button is 90 wide, which leaves a margin of 20.
  ui.Button(w, "Close", {size.x / 2 - 65.0f, size.y / 2 - 65.0f}, {90.0f, 90.0f}, "icon_close")
      ->onClick.AddListener(panel, [panel] { panel->ClosePanelBttn(); });
  // Every line's panel starts with the same picture; the image is stored so that the panel can set
  // its own line's.
  panel->mainImg = Icon(ui, w, "Picture", {-270.0f, 130.0f}, 150.0f, "processor_0", kFlops);
  panel->lineName_TrDTxt = ui.Label(w, "Name", {70.0f, 150.0f}, {480.0f, 70.0f}, 44, kInk, TextAnchor::MiddleLeft);
  panel->profitAllPercent_TrTxt =
      ui.Label(w, "ShareCaption", {-140.0f, -30.0f}, {460.0f, 80.0f}, 32, kDim, TextAnchor::MiddleLeft);
  panel->profitAllPercent_ValTxt =
      ui.Label(w, "Share", {240.0f, -30.0f}, {260.0f, 80.0f}, 40, kFlops, TextAnchor::MiddleRight);
  panel->fillingSpeed_TrTxt =
      ui.Label(w, "FillCaption", {-140.0f, -150.0f}, {460.0f, 80.0f}, 32, kDim, TextAnchor::MiddleLeft);
  panel->fillingSpeed_ValTxt =
      ui.Label(w, "FillTime", {240.0f, -150.0f}, {260.0f, 80.0f}, 40, kFill, TextAnchor::MiddleRight);
  o->SetActive(false);
  return panel;
}

// The card of one technology, shown by its marker for a few seconds.
GameObject* BuildTechnoCard(SceneKit& ui, GameObject* screen) {
  // One card serves all eight markers, so its picture and texts are only starting values and are
  // stored in the component to be replaced.
  const Vector2 size{760.0f, 520.0f};
  GameObject* o = ui.Box(screen, "TechnoCard", {0.0f, 60.0f}, size);
  ui.Img(o, "panel_window", kWindow, true);
  auto* card = o->AddComponent<TechnoCardInfo>();
  card->thisGO = o;
  card->mainImge = Icon(ui, o, "Picture", {-250.0f, 120.0f}, 150.0f, "technology_0", kTechno);
  card->name_TrTxt = ui.Label(o, "Name", {80.0f, 150.0f}, {460.0f, 70.0f}, 44, kInk, TextAnchor::MiddleLeft);
  card->cost_TrTxt = ui.Label(o, "CostCaption", {-20.0f, 70.0f}, {260.0f, 50.0f}, 30, kDim, TextAnchor::MiddleLeft);
  Icon(ui, o, "CostIcon", {140.0f, 70.0f}, 40.0f, "icon_flops", kFlops);
  card->cost_ValTxt = ui.Label(o, "Cost", {260.0f, 70.0f}, {200.0f, 50.0f}, 32, kFlops, TextAnchor::MiddleLeft);

  // This half and the bought one take the same place, 700 by 220, so only one may be up at a time.
  // Each is a parent object, so one switch carries its bar, icons and texts.
  card->noStudy = ui.Box(o, "NotBought", {0.0f, -110.0f}, {700.0f, 220.0f});
  card->fillingImage = Bar(ui, card->noStudy, "Progress", {0.0f, 40.0f}, {640.0f, 44.0f}, kFill);
  card->percent_Txt = ui.Label(card->noStudy, "Percent", {0.0f, 40.0f}, {640.0f, 44.0f}, 30);
  Icon(ui, card->noStudy, "TimerIcon", {-120.0f, -40.0f}, 50.0f, "icon_timer", kDim);
  card->time_ValTxt =
      ui.Label(card->noStudy, "Time", {60.0f, -40.0f}, {300.0f, 60.0f}, 34, kDim, TextAnchor::MiddleLeft);
  card->study = ui.Box(o, "Bought", {0.0f, -110.0f}, {700.0f, 220.0f});
  Icon(ui, card->study, "Check", {-200.0f, 0.0f}, 90.0f, "icon_check", kTechno);
  card->technologyStud_TrTxt =
      ui.Label(card->study, "Caption", {60.0f, 0.0f}, {420.0f, 80.0f}, 40, kTechno, TextAnchor::MiddleLeft);
  // Hidden after its parts are in place; AllLines gets the returned object as technoCard.
  o->SetActive(false);
  return o;
}

// The notice that the data centre opens only through research, on the panel layer.
void BuildClosedNotice(SceneKit& ui, LnObj& hub, GameObject* layer) {
  OpenClosePanels* ocp = hub.openClosePanels;
  // The notice hangs on the layer and is closed through OpenClosePanels, so it is not built when
  // either is missing. The rest of the screen does not depend on it.
  if (!ocp || !layer) return;
  const Vector2 size{860.0f, 640.0f};
  GameObject* w = nullptr;
  GameObject* panel = ui.Overlay(layer, "CompLocationClosedPanel", size, &w);
  auto* notice = panel->AddComponent<CompAccsecFalse>();
  Icon(ui, w, "Icon", {0.0f, 170.0f}, 110.0f, "icon_warning", Color{1.0f, 0.62f, 0.15f, 1.0f});
  notice->topTRText = ui.Label(w, "Title", {0.0f, 60.0f}, {700.0f, 80.0f}, 48, Color{1.0f, 0.62f, 0.15f, 1.0f});
  notice->descricptTRText = ui.Label(w, "Description", {0.0f, -140.0f}, {760.0f, 300.0f}, 34, kDim);
  ui.Button(w, "Close", {size.x / 2 - 70.0f, size.y / 2 - 70.0f}, {100.0f, 100.0f}, "icon_close")
      ->onClick.AddListener(ocp, [ocp] { ocp->CloseNoAccessCompLinePanal(); });
  ocp->compLiocationClosedPanel = panel;
}

}  // namespace

// The screen must not be null, since it is used at once; BuildDataCentre checks it. The controller
// is made first because the offer band and the markers store their parts in it.
void BuildDataCentreLines(SceneKit& ui, LnObj& hub, GameObject* screen, GameObject* layer) {
  // The screen's controller lives on the screen: its set-up waits for the first visit, and its
  // handlers follow the screen being shown.
  auto* lines = screen->AddComponent<AllLines>();
  hub.allLines = lines;

  BuildHeader(ui, hub, screen);
  BuildOfferBand(ui, hub, screen, lines);
  BuildMarkers(ui, screen, lines);

  // The timed offer's icon goes here.
  Top(ui, screen, "RewardSpot", {440.0f, -110.0f}, {160.0f, 160.0f});

  // The rows: a scrolling column between the header and the bottom edge.
  GameObject* view = ui.scene.CreateObject("Rows", screen);
  // Both anchors sit at the middle across, which keeps the width fixed, and at the bottom and top
  // edges, which makes the height follow the screen's.
  view->rect.anchorMin = {0.5f, 0.0f};
  view->rect.anchorMax = {0.5f, 1.0f};
  // With stretched anchors the height is a difference from the parent's: -(690 + 30) = -720, so a
  // screen 1920 high gives rows 1200 of view.
  view->rect.sizeDelta = {kRowsWidth, -(kRowsTop + kRowsBottom)};
  // Shifts the centre by (30 - 690) / 2 = -330, which turns the even loss of 360 at each end into
  // 690 at the top and 30 at the bottom.
  view->rect.anchoredPosition = {kRowsX, (kRowsBottom - kRowsTop) / 2};
  GameObject* content = ui.ScrollColumn(view, 12.0f);

  const Vector2 rowSize{kRowsWidth, kRowHeight};
  for (int i = 0; i < ComputerLineProgress::lineCount; ++i) {
    GameObject* rowObj = ui.scene.CreateObject("Line" + std::to_string(i), content);
    rowObj->rect.sizeDelta = rowSize;
    // Gives the column the row's height to lay out by, the same as in sizeDelta.
    rowObj->AddComponent<Engine::LayoutElement>()->preferredHeight = kRowHeight;
    auto* row = rowObj->AddComponent<LineComp>();
    row->thisObj = rowObj;
    row->hierarchyNumber = i;
    row->lineComp_Current = BuildRunning(ui, rowObj, i, rowSize);
    // Built on the running object, so BuildRunning has to come first.
    row->lineUpBttn_Current = BuildUpButton(ui, row->lineComp_Current->gameObject(), rowSize);
    GameObject* offerObj = ui.Stretch(rowObj, "Offer");
    row->lineByComp = Offer<PreparedLine>(ui, offerObj, rowSize, false);
    // The offer is captured by value under a name of its own, because row changes with each pass
    // of the loop.
    ui.AddButton(offerObj, row->lineByComp->mainImg)
        ->onClick.AddListener(row->lineByComp, [offer = row->lineByComp] { offer->ByNewComputerLine(); });
    // Comes after the row's number and its three parts are stored, since the call itself passes
    // none of them.
    row->SetHierarchyNumAllObj();
    // Until the first layout only the first line runs and the second is offered.
    row->lineComp_Current->gameObject()->SetActive(i == 0);
    // Row 0 shows its running face and row 1 its offer; from row 2 on both faces are off and so is
    // the row itself.
    offerObj->SetActive(i == 1);
    rowObj->SetActive(i <= 1);
    lines->allLineComp.push_back(row);
  }

  // The location menu lies over the rows; the line panels and the technology card over it.
  if (GameObject* menu = screen->Find("LocationMenu")) menu->SetAsLastSibling();
  // A loop of its own, because panels made together with the rows would end up under the menu just
  // raised. The rows were pushed in order, so index i is line i.
  for (int i = 0; i < ComputerLineProgress::lineCount; ++i)
    lines->allLineComp[static_cast<size_t>(i)]->lineComp_Current->compInfoPanel = BuildInfoPanel(ui, screen, i);
  lines->technoCard = BuildTechnoCard(ui, screen);
  BuildClosedNotice(ui, hub, layer);
}
