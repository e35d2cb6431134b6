/*
 * Adds the competition screens to a scene that already has its managers, info canvas and
 * switchboard, and stops with a logged error if one of them is absent. Each screen is an overlay
 * on the info canvas whose component receives the labels to fill, and whose cross closes it
 * through the switchboard. The ways in differ: the award table is opened by buttons put into the
 * location menus, the local leaderboard by a callback handed to the games service. The menus are
 * searched once during the build, so they have to exist before it.
 */
#include "Scenes/BuildLeaderBoard.h"

#include <array>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Debug.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/Text.h"
#include "Language/TextBinding.h"
#include "Language/TranslateData.h"
#include "LeaderBoard/LeaderBoardData.h"
#include "LeaderBoard/LeaderBoardMain.h"
#include "LeaderBoard/LeaderBoardPanelOver.h"
#include "Main_Singlton/GPServises.h"
#include "LeaderBoard/LeaderBoardCell.h"
#include "Engine/Services/LocalGamesService.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/LocationButton.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "OnlineControl/GetPrizeForEvent/DataBaseGetPrizeOnline.h"
#include "OnlineControl/GetPrizeForEvent/InfoPrizeOnlinePanel.h"
#include "OnlineControl/GetPrizeForEvent/InfoPrizeOnline_Block.h"
#include "Scenes/SceneKit.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::TextAnchor;
using Engine::Vector2;
using namespace Palette;

const Color kRow{0.15f, 0.18f, 0.32f, 1.0f};
const Color kQuant{0.55f, 0.85f, 1.0f, 1.0f};
const Color kPoints{0.45f, 1.0f, 0.70f, 1.0f};
const Color kAntimatter{0.85f, 0.55f, 1.0f, 1.0f};
const Color kNeutrino{0.55f, 1.0f, 0.75f, 1.0f};
const Color kKnowledge{1.0f, 0.85f, 0.40f, 1.0f};
const Color kTicket{1.0f, 0.80f, 0.30f, 1.0f};
const Color kAwardButton{0.30f, 0.26f, 0.10f, 1.0f};

constexpr Vector2 kAwardWindow{1000.0f, 1700.0f};
constexpr float kRowWidth = 940.0f;
constexpr float kRowHeight = 100.0f;

// The row backgrounds: the three first places in their metals, the buckets plain.
Color RowColor(int medal) {
  // Three groups by index: 0 to 2 have a metal each, 3 up to placeCount - 1 share a blue, and from
  // placeCount on the plain row colour is used.
  switch (medal) {
    case 0: return Color{0.36f, 0.29f, 0.08f, 1.0f};
    case 1: return Color{0.27f, 0.29f, 0.34f, 1.0f};
    case 2: return Color{0.33f, 0.20f, 0.11f, 1.0f};
    default: return medal < DataBaseGetPrizeOnline::placeCount ? Color{0.18f, 0.22f, 0.38f, 1.0f} : kRow;
  }
}

// One row: the position, the medal with its name and number, the quants and online points.
InfoPrizeOnline_Block* AwardRow(SceneKit& ui, GameObject* content, int medal) {
  GameObject* o = ui.scene.CreateObject("Row" + std::to_string(medal), content);
  o->rect.sizeDelta = {kRowWidth, kRowHeight};
  // The column lays out its rows, and this element tells it the height to reserve. The same
  // constant goes into the rect above so that both agree.
  o->AddComponent<Engine::LayoutElement>()->preferredHeight = kRowHeight;
  auto* row = o->AddComponent<InfoPrizeOnline_Block>();
  row->rankColorImg = ui.Img(o, "panel_row_bg", RowColor(medal));

  row->rank_Tr_Txt = ui.Label(o, "Position", {-300.0f, 0.0f}, {320.0f, 84.0f}, 30, kInk, TextAnchor::MiddleLeft);
  GameObject* pic = ui.Box(o, "Medal", {-90.0f, 0.0f}, {84.0f, 84.0f});
  // The index is used unchecked, so medal must be a valid index of the picture table. The caller
  // counts from 0 to medalCount - 1.
  row->medalImge = ui.Img(pic, DataBaseGetPrizeOnline::medalPictures[static_cast<size_t>(medal)]);
  row->medalName_Tr_Txt = ui.Label(o, "MedalName", {75.0f, 18.0f}, {230.0f, 52.0f}, 24, kInk, TextAnchor::MiddleLeft);
  row->rang_Tr_Txt = ui.Label(o, "RankCaption", {30.0f, -26.0f}, {140.0f, 36.0f}, 22, kDim, TextAnchor::MiddleLeft);
  row->rang_Value_Txt = ui.Label(o, "Rank", {140.0f, -26.0f}, {70.0f, 36.0f}, 24, kAccent, TextAnchor::MiddleLeft);

  ui.Img(ui.Box(o, "QuantIcon", {235.0f, 22.0f}, {38.0f, 38.0f}), "icon_quant", kQuant);
  row->quantPrize_Val_Txt = ui.Label(o, "Quants", {335.0f, 22.0f}, {150.0f, 44.0f}, 30, kInk, TextAnchor::MiddleLeft);
  ui.Img(ui.Box(o, "PointsIcon", {235.0f, -24.0f}, {38.0f, 38.0f}), "icon_online_points", kPoints);
  row->pointPrize_Val_Txt = ui.Label(o, "Points", {335.0f, -24.0f}, {150.0f, 44.0f}, 30, kInk, TextAnchor::MiddleLeft);
  return row;
}

void BuildAwardPanel(SceneKit& ui, GameObject* layer, OpenClosePanels* ocp) {
  GameObject* w = nullptr;
  // Overlay returns the outer panel and hands out the window inside it through the last argument.
  // The component and the switchboard's field refer to the panel, while the visible parts are
  // children of the window.
  GameObject* panel = ui.Overlay(layer, "PrizeInfoPanel", kAwardWindow, &w);
  ocp->prizeInfo_Panel = panel;
  auto* info = panel->AddComponent<InfoPrizeOnlinePanel>();

  // Positions near the top are measured from half the window's height: 1700 / 2 = 850 puts the
  // title at 770, the cross at 780 and the headings at 665.
  const float top = kAwardWindow.y / 2.0f;
  info->top_Tr_Txt = ui.Label(w, "Title", {0.0f, top - 80.0f}, {700.0f, 90.0f}, 50, kAccent);
  ui.Button(w, "Close", {kAwardWindow.x / 2.0f - 70.0f, top - 70.0f}, {100.0f, 100.0f}, "icon_close")
      ->onClick.AddListener(ocp, [ocp] { ocp->Close_PrizeOnline_Panel(); });

  // The headings over the three columns of the rows.
  const float headY = top - 185.0f;
  info->rankInRating_Tr_Txt = ui.Label(w, "PositionHeading", {-300.0f, headY}, {340.0f, 80.0f}, 28, kDim);
  info->medal_Tr_Txt = ui.Label(w, "MedalHeading", {0.0f, headY}, {300.0f, 80.0f}, 28, kDim);
  info->rewardForMedal_Tr_Txt = ui.Label(w, "AwardHeading", {320.0f, headY}, {280.0f, 80.0f}, 28, kDim);

  // All 13 rows fit the window; the column scrolls should a shape ever squeeze it.
  GameObject* view = ui.Box(w, "Rows", {0.0f, -95.0f}, {kRowWidth + 20.0f, 1400.0f});
  // The 8 is the gap between rows: 13 rows of 100 with 12 gaps come to 1300 + 96 = 1396, just
  // within the view's 1400. One more row would not fit without scrolling.
  GameObject* content = ui.ScrollColumn(view, 8.0f);
  // Rows are added in medal order, so a row's place in blocks equals its medal index.
  for (int i = 0; i < DataBaseGetPrizeOnline::medalCount; ++i) info->blocks.push_back(AwardRow(ui, content, i));
}

// The way to the award table beside the online event's entry of one location menu.
void AwardButton(SceneKit& ui, LocationButton& menu, OpenClosePanels* ocp) {
  GameObject* entry = menu.gameObject()->Find("Frame/Entries/OnlineEvent");
  if (!entry || !entry->parent()) return;
  GameObject* entries = entry->parent();
  // Placed 130 below the entry's own position under the same parent, so an entry at y 200 puts the
  // button at 70. The offset is taken at build time; moving the entry later leaves the button
  // behind.
  const Vector2 at{entry->rect.anchoredPosition.x, entry->rect.anchoredPosition.y - 130.0f};
  Engine::Button* b = ui.Button(entries, "AwardScheme", at, {640.0f, 96.0f}, "button_panel", kAwardButton);
  ui.Img(ui.Box(b->gameObject(), "Icon", {-270.0f, 0.0f}, {72.0f, 72.0f}), DataBaseGetPrizeOnline::medalPictures[0]);
  TextBinding::On(ui.Label(b->gameObject(), "Label", {30.0f, 0.0f}, {500.0f, 80.0f}, 34, kInk), &TranslateData::awardScheme);
  b->onClick.AddListener(ocp, [ocp] { ocp->Open_PrizeOnline_Panel(); });
}

// The leaderboard button on the HUD, in the header under the neutrino button (the band below
// the header is full once the medals show): shown once signed in.
void BuildLeaderBoardButton(SceneKit& ui, GameObject* managers, GameObject* hud) {
  // The manager is created before the HUD is checked, so it exists even when there is no place for
  // the button.
  auto* main = ui.Manager<LeaderBoardMain>(managers, "LeaderBoardMain");
  if (!hud) return;
  Engine::Button* b = ui.Button(hud, "LeaderBoardButton", {405.0f, -184.0f}, {84.0f, 84.0f}, "hud_round_button",
                                Color{0.25f, 0.30f, 0.55f, 1.0f}, SceneKit::kTop);
  ui.Img(ui.Box(b->gameObject(), "Icon", {0.0f, 2.0f}, {62.0f, 62.0f}), "icon_leaderboard", kTicket);
  b->onClick.AddListener(main, [main] { main->ShowLeaderBoard(); });
  main->leaderBoard_GO = b->gameObject();
  b->gameObject()->SetActive(false);
}

// One refund row: the resource, its bought tickets and what they gave back.
void RefundRow(SceneKit& ui, GameObject* w, const std::string& name, float y, const char* icon, Color tint,
               Engine::Text** tickets, Engine::Text** refund) {
  // The two labels go back through the out parameters, tickets first and refund second. Both have
  // the same type, so a call with the two swapped would still compile.
  GameObject* row = ui.Box(w, name, {0.0f, y}, {800.0f, 100.0f});
  ui.Img(row, "panel_row_bg", kRow);
  ui.Img(ui.Box(row, "TicketIcon", {-340.0f, 0.0f}, {70.0f, 70.0f}), "icon_gold_ticket", kTicket);
  *tickets = ui.Label(row, "Tickets", {-190.0f, 0.0f}, {200.0f, 80.0f}, 36, kInk, TextAnchor::MiddleLeft);
  ui.Img(ui.Box(row, "Arrow", {-30.0f, 0.0f}, {50.0f, 50.0f}), "icon_arrow_right", kDim);
  ui.Img(ui.Box(row, "Icon", {60.0f, 0.0f}, {64.0f, 64.0f}), icon, tint);
  *refund = ui.Label(row, "Refund", {250.0f, 0.0f}, {280.0f, 80.0f}, 36, tint, TextAnchor::MiddleLeft);
}

// The refund of the earlier competition's tickets. No control of the game opens it.
void BuildRefundPanel(SceneKit& ui, GameObject* layer, OpenClosePanels* ocp) {
  const Vector2 size{900.0f, 1400.0f};
  GameObject* w = nullptr;
  GameObject* panel = ui.Overlay(layer, "LeaderBoardPanelOver", size, &w);
  auto* over = panel->AddComponent<LeaderBoardPanelOver>();
  ui.Button(w, "Close", {size.x / 2.0f - 70.0f, size.y / 2.0f - 70.0f}, {100.0f, 100.0f}, "icon_close")
      ->onClick.AddListener(ocp, [ocp, panel] { ocp->ClosePanel(panel); });

  // Our own text: its colour tags are meant.
  TextBinding::On(ui.Label(w, "Description", {0.0f, 420.0f}, {760.0f, 360.0f}, 32), &TranslateData::betaIsOver);

  GameObject* total = ui.Box(w, "Total", {0.0f, 170.0f}, {800.0f, 100.0f});
  ui.Img(ui.Box(total, "TicketIcon", {-60.0f, 0.0f}, {80.0f, 80.0f}), "icon_gold_ticket", kTicket);
  over->allBilets_ValTxt = ui.Label(total, "Tickets", {90.0f, 0.0f}, {200.0f, 90.0f}, 48, kTicket, TextAnchor::MiddleLeft);

  // Rows 100 high step down by 115, from 50 to -295, which leaves 15 between them.
  RefundRow(ui, w, "Antimatter", 50.0f, "icon_antimatter", kAntimatter, &over->biletAntimater_ValTxt,
            &over->costAntimater_ValTxt);
  RefundRow(ui, w, "Knowledge", -65.0f, "icon_knowledge_star", kKnowledge, &over->biletKnowledge_ValTxt,
            &over->costKnowledge_ValTxt);
  RefundRow(ui, w, "Neutrinos", -180.0f, "icon_neutrino_particle", kNeutrino, &over->biletNeitrino_ValTxt,
            &over->costNeitrino_ValTxt);
  RefundRow(ui, w, "Quants", -295.0f, "icon_quant", kQuant, &over->biletQuants_ValTxt, &over->costQuant_ValTxt);

  Engine::Text* caption = nullptr;
  over->returnBttn = ui.Button(w, "Return", {0.0f, -520.0f}, {700.0f, 150.0f}, "button_buy", kBuy, &caption, 36);
  // The caption's box is set by hand to 640 x 130 inside the 700 x 150 button, so 60 units of the
  // width and 20 of the height stay free as a margin.
  caption->gameObject()->rect.sizeDelta = {640.0f, 130.0f};
  TextBinding::On(caption, &TranslateData::getBetaResourses);
  over->returnBttn->onClick.AddListener(over, [over] { over->ReturnAllMoney(); });
}

// This machine's stand-in for the games service's own leaderboard screen: the signed-in
// player's place and best score on the local board.
void BuildLocalLeaderboardView(SceneKit& ui, GameObject* layer, OpenClosePanels* ocp) {
  GameObject* w = nullptr;
  GameObject* panel = ui.Overlay(layer, "LocalLeaderboard", {860.0f, 620.0f}, &w);
  ui.Button(w, "Close", {360.0f, 240.0f}, {90.0f, 90.0f}, "icon_close")
      ->onClick.AddListener(ocp, [ocp, panel] { ocp->ClosePanel(panel); });
  ui.Img(ui.Box(w, "Icon", {0.0f, 190.0f}, {150.0f, 150.0f}), "icon_leaderboard", kTicket);
  auto* cell = panel->AddComponent<LeaderBoardCell>();
  // The cell gets the panel and the three labels here; the callback below then hands the cell over
  // together with the board's id, so that the player's rank can be written into them.
  cell->thisGO = panel;
  cell->playerName_Text = ui.Label(w, "Name", {0.0f, 50.0f}, {760.0f, 80.0f}, 44, kInk);
  GameObject* row = ui.Box(w, "Result", {0.0f, -120.0f}, {760.0f, 150.0f});
  ui.Img(row, "panel_row_bg", kRow);
  ui.Label(row, "Hash", {-300.0f, 0.0f}, {60.0f, 100.0f}, 56, kDim, TextAnchor::MiddleRight, "#");
  cell->rank_Value_TextVal = ui.Label(row, "Rank", {-170.0f, 0.0f}, {200.0f, 110.0f}, 60, kTicket, TextAnchor::MiddleLeft);
  ui.Img(ui.Box(row, "StarIcon", {60.0f, 0.0f}, {70.0f, 70.0f}), "icon_star", kTicket);
  cell->yuorBestResult_Value_TextVal =
      ui.Label(row, "Best", {230.0f, 0.0f}, {260.0f, 110.0f}, 52, kInk, TextAnchor::MiddleLeft);
  Engine::GameObject* showOn = panel;
  // The service holds this callback in a static member, so it outlives this function, and the
  // pointers it captures must stay valid for as long as the service can call it. Building again
  // replaces it with one for the new panel.
  Engine::LocalGamesService::showLeaderboardView = [ocp, showOn, cell](const std::string& id) {
    ocp->OpenPanels(showOn);
    GPServises::GetPlayersRank_Real(id, cell);
  };
}

}  // namespace

void BuildLeaderBoard(Engine::Scene& scene, LnObj& hub) {
  SceneKit ui{scene};
  GameObject* managers = scene.Find("Managers");
  GameObject* layer = scene.Find("InfoCanvas");
  OpenClosePanels* ocp = hub.openClosePanels;
  // One check for the whole build: the helpers use managers, layer and ocp without testing them
  // again. The HUD is not part of it, since just the leaderboard button needs it and its builder
  // copes with null.
  if (!managers || !layer || !ocp) {
    Engine::Debug::LogError("BuildLeaderBoard: the managers, the switchboard and the panel layer must exist");
    return;
  }
  hub.lbData = ui.Manager<LeaderBoardData>(managers, "LeaderBoardData");
  BuildLeaderBoardButton(ui, managers, scene.Find("HUD"));

  BuildAwardPanel(ui, layer, ocp);
  // The menus are gathered first and changed afterwards, because AwardButton creates objects and
  // the scene should not grow while ForEachObject is walking over it.
  std::vector<LocationButton*> menus;
  scene.ForEachObject([&menus](GameObject& o) {
    if (auto* menu = o.GetComponent<LocationButton>()) menus.push_back(menu);
  });
  for (LocationButton* menu : menus) AwardButton(ui, *menu, ocp);

  BuildRefundPanel(ui, layer, ocp);
  BuildLocalLeaderboardView(ui, layer, ocp);
}
