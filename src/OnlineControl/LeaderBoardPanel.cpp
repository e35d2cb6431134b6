/*
 * Shows the loaded rating rows in the cells and moves through the list. AppointVisual copies the
 * static playerAround into the cells and derives maxRate, minRate and the player's own row from
 * it; paging and the local re-sort both depend on these, so a fill has to come first. Pulling past
 * an end makes a load button pressable for a while, and pressing it asks the server client for the
 * neighbouring page.
 */
#include "OnlineControl/LeaderBoardPanel.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "AuthAndEvnet/AuthentificoationForOnline.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectUtility.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Math-Text-UI/TXTForm.h"
#include "OnlineControl/GetPaleyerDatasInServer.h"
#include "OnlineControl/GetPrizeForEvent/ScrollComand.h"
#include "OnlineControl/User_LeaderBoard.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"

namespace {

// The object's pivot in its parent's local space, as a rect transform's local position.
float LocalY(const Engine::GameObject& o) {
  const Engine::Vector2 at = Engine::RectUtility::PlacementOf(o).pivotPosition;
  if (!o.parent()) return at.y;
  return Engine::RectUtility::PlacementOf(*o.parent()).CanvasToLocal(at).y;
}

// Other players' names come from the server: shown as typed, never as markup.
void FillRow(User_LeaderBoard& cell, const PlayerTopEntry& row) {
  if (cell.playerName_Text) cell.playerName_Text->supportRichText = false;
  cell.AppointText(row.user.name, row.rating, row.score, row.user.id, row.usersCount);
}

}  // namespace

void LeaderBoardPanel::Awake() {
  if (scrollRect) scrollRect->onValueChanged.AddListener(this, [this](Engine::Vector2 p) { OnScrollEnd(p); });
  if (Engine::Button* b = loadTop_Bttn_Go ? loadTop_Bttn_Go->GetComponent<Engine::Button>() : nullptr)
    b->onClick.AddListener(this, [this] { GetTopData(); });
  if (Engine::Button* b = loadBottom_Bttn_Go ? loadBottom_Bttn_Go->GetComponent<Engine::Button>() : nullptr)
    b->onClick.AddListener(this, [this] { GetBottomData(); });
  // The rows are static, so they can already be there when this panel is created; a delayed call
  // then shows them without a new request.
  if (!playerAround.empty() && MnPr_OnlineFirst::playerInRate)
    Invoke("StartAppointVisual", [this] { StartAppointVisual(); }, 0.25f);
}

bool LeaderBoardPanel::IsOwnRow(const PlayerTopEntry& row) {
  // 0 is "not registered", never a row of ours.
  return AuthentificoationForOnline::player_ServerId != 0 && row.user.id == AuthentificoationForOnline::player_ServerId;
}

void LeaderBoardPanel::StartAppointVisual() { AppointVisual(0); }

void LeaderBoardPanel::AppointVisual(int numRequest) {
  ++appointCount;
  lastRequestKind = numRequest;
  const std::size_t n = playerAround.size();
  bool boundSet = false;
  std::size_t ownIndex = 0;
  bool ownShown = false;
  for (std::size_t i = 0; i < allUsers.size(); ++i) {
    User_LeaderBoard* cell = allUsers[i];
    if (!cell) continue;
    if (i >= n) {
      // Cells beyond the rows are blanked, or they would keep players of an earlier page: with 40
      // cells and 25 rows, cells 25 to 39.
      cell->AppointText(" ", 0, 0.0, 0, 0);
      continue;
    }
    const PlayerTopEntry& row = playerAround[i];
    if (i == 0) maxRate = row.rating;
    // The lower bound is taken once, at the first row with score 0 or else at the last row; a
    // place of 57 gives minRate 56. If neither is met among the filled cells, the earlier value
    // stays.
    if (!boundSet && (i + 1 == n || row.score == 0.0)) {
      minRate = row.rating - 1;
      boundSet = true;
    }
    FillRow(*cell, row);
    if (IsOwnRow(row)) {
      userRating = row.rating;
      thisPalyer = row;
      AppointTotalUserQuanity_Text(row.usersCount);
      ownIndex = i;
      ownShown = true;
    }
  }
  if (!allUsers.empty()) ownRowShown = ownShown;

  switch (numRequest) {
    case 0:
      // If the own row was not found, ownIndex is still 0 and the list goes to its first row. A
      // recent drag by the player suppresses the move.
      if (!ScrollComand::userIsScrolling && ownIndex < allUsers.size() && allUsers[ownIndex])
        ScrollToPlayer(allUsers[ownIndex]->gameObject(), static_cast<int>(ownIndex));
      break;
    case 1:
      ScrollToPlayer_Top();
      break;
    case 2:
      // In the normalized position 1 is the top of the list and 0 the bottom.
      if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1.0f);
      break;
    case 3:
      if (scrollRect) scrollRect->SetVerticalNormalizedPosition(0.0f);
      break;
    default:
      break;
  }
}

bool LeaderBoardPanel::ReSort() {
  if (!thisPalyer) return false;
  const double score = MnPr_OnlineFirst::score_MevPlus;
  const int32_t ownId = thisPalyer->user.id;
  thisPalyer->score = score;
  // The rows are copies of the answer, so the own row in them takes the score as well; found by
  // id, it stays the player's row wherever the sort moves it.
  for (PlayerTopEntry& row : playerAround)
    if (row.user.id == ownId) row.score = score;
  // Stable, so rows with equal scores keep their order and do not swap places at each re-sort.
  std::stable_sort(playerAround.begin(), playerAround.end(),
                   [](const PlayerTopEntry& a, const PlayerTopEntry& b) { return a.score > b.score; });
  for (std::size_t k = 0; k < playerAround.size(); ++k) {
    // Places are counted on from the first row's place: on a page starting at 41, the third row
    // becomes 43. The player can therefore only move within the loaded rows until the server sends
    // new ones.
    playerAround[k].rating = maxRate + static_cast<int32_t>(k);
    if (playerAround[k].user.id == ownId) thisPalyer = playerAround[k];
  }
  return true;
}

void LeaderBoardPanel::RateNow() {
  ++resorts;
  if (!ReSort()) return;
  // The full fill also renews the paging bounds and may scroll to the player.
  AppointVisual(0);
}

// Re-sorts like RateNow but only rewrites the cells that have a row, leaving the scroll position
// and the paging bounds alone.
void LeaderBoardPanel::RateNow_PlayerisVisual() {
  ++visualResorts;
  if (!ReSort()) return;
  const std::size_t count = std::min(allUsers.size(), playerAround.size());
  for (std::size_t i = 0; i < count; ++i) {
    User_LeaderBoard* cell = allUsers[i];
    if (!cell) continue;
    const PlayerTopEntry& row = playerAround[i];
    FillRow(*cell, row);
    if (IsOwnRow(row)) {
      userRating = row.rating;
      thisPalyer = row;
    }
  }
}

bool LeaderBoardPanel::CheckCurentList_ForPLayer() {
  if (allUsers.empty()) return ownRowShown;
  const std::size_t count = std::min(allUsers.size(), playerAround.size());
  for (std::size_t i = 0; i < count; ++i) {
    if (!allUsers[i] || !IsOwnRow(playerAround[i])) continue;
    userRating = playerAround[i].rating;
    thisPalyer = playerAround[i];
    ownRowShown = true;
    return true;
  }
  ownRowShown = false;
  return false;
}

void LeaderBoardPanel::OnScrollEnd(Engine::Vector2 position) {
  const float y = position.y;
  // The position leaves the range 0 to 1 while the list is pulled past an end, so -0.07 is a pull
  // of 7 % below the bottom. While isLoading is set no further offer starts.
  if (y <= -0.07f && !isLoading) {
    // Paging below needs the own row for the player count.
    if (!thisPalyer || minRate + 1 >= thisPalyer->usersCount) return;
    Offer(loadBottom_Bttn_Go);
    return;
  }
  if (y >= 1.07f && !isLoading && maxRate > 1) Offer(loadTop_Bttn_Go);
}

void LeaderBoardPanel::Offer(Engine::GameObject* button) {
  // A new offer ends the last one: its late end would otherwise close this offer early.
  if (offer_.running()) {
    // A press clears isLoading but leaves the coroutine waiting, so one can still be running here.
    // Once stopped it never reaches its own clean-up, so its button is switched off by hand.
    StopCoroutine(offer_);
    SetPressable(offered_, false);
  }
  offered_ = button;
  offer_ = StartCoroutine(DeactivateAfterDelay(button, timerDaectiveationBttn));
}

Engine::Routine LeaderBoardPanel::DeactivateAfterDelay(Engine::GameObject* button, float seconds) {
  isLoading = true;
  SetPressable(button, true);
  co_await Engine::WaitForSeconds(seconds);
  SetPressable(button, false);
  isLoading = false;
}

void LeaderBoardPanel::SetPressable(Engine::GameObject* button, bool pressable) {
  if (!button) return;
  if (Engine::Button* b = button->GetComponent<Engine::Button>()) b->interactable = pressable;
}

// The button goes off at once, so one offer gives one request, and clearing isLoading lets the
// next pull make an offer without waiting for the delay to end.
void LeaderBoardPanel::GetTopData() {
  GetDataTopBottom(3);
  SetPressable(loadTop_Bttn_Go, false);
  isLoading = false;
}

void LeaderBoardPanel::GetBottomData() {
  GetDataTopBottom(2);
  SetPressable(loadBottom_Bttn_Go, false);
  isLoading = false;
}

void LeaderBoardPanel::GetDataTopBottom(int numRequst) {
  int32_t a = 0;
  int32_t b = 0;
  if (numRequst == 3) {
    // With 40 rows a page, maxRate 41 asks for 1 to 40. Near the top b stops at 0, so maxRate 20
    // asks for 0 to 39.
    b = std::max(0, maxRate - leaderBorsCellQua);
    a = b + leaderBorsCellQua - 1;
  } else {
    // With 40 rows a page, minRate 39 asks for 40 to 79. If there are only 60 players, a is cut to
    // 60 and b becomes 21, so the last page stays full and overlaps the one before.
    a = minRate + leaderBorsCellQua;
    if (thisPalyer && thisPalyer->usersCount < a) a = thisPalyer->usersCount;
    // Places start at 0 on the wire, as for the page above; the server refuses a negative one.
    b = std::max(0, a - (leaderBorsCellQua - 1));
  }
  GetPaleyerDatasInServer* client = GetPaleyerDatasInServer::instance;
  if (!client) {
    Engine::Debug::LogWarning("rating list: no server client; the page is not loaded");
    return;
  }
  client->GetTop_Around_Top(a, b, numRequst);
}

void LeaderBoardPanel::ScrollToPlayer(Engine::GameObject* row, int num) {
  if (!scrollRect) return;
  float pos = 1.0f;
  // The first eight rows just show the top. From index 8 on, the row's distance from its parent's
  // origin is taken as a share of the content height: 600 of 2400 gives 1 - 0.25 = 0.75.
  if (num >= 8 && row && content) {
    const float height = Engine::RectUtility::LocalRect(*content).height;
    // An unsized list has nowhere to go but the top.
    if (height > 0.0f) pos = 1.0f - std::fabs(LocalY(*row) / height);
  }
  scrollRect->SetVerticalNormalizedPosition(pos);
}

void LeaderBoardPanel::ScrollToPlayer_Top() {
  Engine::Debug::Log("rating list: to the top");
  if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1.0f);
}

void LeaderBoardPanel::ScrollToPlayer_LoadingData(bool top) {
  if (scrollRect) scrollRect->SetVerticalNormalizedPosition(top ? 0.0f : 1.0f);
}

void LeaderBoardPanel::AppointTotalUserQuanity_Text(int value) {
  TXTForm::FormStr(totalPlayers_Txt, static_cast<double>(value));
}

void LeaderBoardPanel::OpenClose_ChangeName() {
  if (changeName) changeName->SetActive(!changeName->activeSelf());
}
