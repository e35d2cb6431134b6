/*
 * Lets a test drive the rating panel by hand and read back what each cell shows. The scene is
 * built and wired first and started last, so the panel finds its references in place. Rows made by
 * the helpers go into the panel's static list, and the panel is then told which kind of answer
 * they stand for. Long waits are cut into short frames, because the offers and resets under test
 * run on game time.
 */
#pragma once
// A small rating list on a headless scene: a scroll view whose content holds the row cells, the
// two load buttons, the players text and the panel wired to them.
#include <string>
#include <vector>

#include "AuthAndEvnet/AuthentificoationForOnline.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "OnlineControl/LeaderBoardPanel.h"
#include "OnlineControl/ServerRecords.h"
#include "OnlineControl/User_LeaderBoard.h"
#include "SceneHarness.h"

namespace RatingListTest {

// With ten cells the content is 850 high in a view of 400, so there is something to scroll.
constexpr float kRowHeight = 85.0f;

// The player count is carried by each row beside its place, and the panel's total text is filled
// from it.
inline PlayerTopEntry Row(int id, const std::string& name, double score, int place, int players) {
  PlayerTopEntry e;
  e.user.id = id;
  e.user.name = name;
  e.score = score;
  e.rating = place;
  e.usersCount = players;
  return e;
}

// Rows with ids 100.., places from firstPlace, scores falling by 10 from top.
inline std::vector<PlayerTopEntry> Rows(int count, int firstPlace, int players, double top = 1000.0) {
  std::vector<PlayerTopEntry> rows;
  for (int i = 0; i < count; ++i)
    rows.push_back(Row(100 + i, "P" + std::to_string(i), top - 10.0 * i, firstPlace + i, players));
  return rows;
}

// Game time moves at most a third of a second per frame: long waits go in short frames.
inline void RunFor(SceneHarness& h, double seconds) {
  // The 1e-9 ends the loop on a rounding remainder: 0.6 runs as 0.25, 0.25 and 0.1, and what the
  // subtractions leave over must not cost another frame.
  while (seconds > 1e-9) {
    const double d = seconds < 0.25 ? seconds : 0.25;
    h.Step(d);
    seconds -= d;
  }
}

struct RatingScene : SceneHarness {
  Engine::GameObject* root = nullptr;
  Engine::GameObject* content = nullptr;
  Engine::ScrollRect* scroll = nullptr;
  Engine::Button* top = nullptr;
  Engine::Button* bottom = nullptr;
  Engine::Text* total = nullptr;
  Engine::GameObject* changeName = nullptr;
  std::vector<User_LeaderBoard*> cells;
  LeaderBoardPanel* board = nullptr;

  Engine::Text* MakeText(const std::string& name, Engine::GameObject* parent) {
    return scene->CreateObject(name, parent)->AddComponent<Engine::Text>();
  }

  // With begin false a derived scene can add more objects first; it must then call Begin itself.
  explicit RatingScene(int cellCount = 10, bool begin = true) {
    NewScene();
    root = scene->CreateObject("Canvas");
    Engine::GameObject* view = scene->CreateObject("View", root);
    view->rect.sizeDelta = {1000.0f, 400.0f};
    content = scene->CreateObject("Content", view);
    // Top anchors and a top pivot hold the content's upper edge in place, so its height extends
    // downwards.
    content->rect.anchorMin = {0.0f, 1.0f};
    content->rect.anchorMax = {1.0f, 1.0f};
    content->rect.pivot = {0.5f, 1.0f};
    content->rect.sizeDelta = {0.0f, kRowHeight * static_cast<float>(cellCount)};
    for (int i = 0; i < cellCount; ++i) {
      Engine::GameObject* o = scene->CreateObject("Row" + std::to_string(i), content);
      o->rect.anchorMin = o->rect.anchorMax = {0.5f, 1.0f};
      o->rect.pivot = {0.5f, 1.0f};
      o->rect.sizeDelta = {1000.0f, kRowHeight};
      // Row i hangs i row heights below the top: row 9 sits at -765.
      o->rect.anchoredPosition = {0.0f, -kRowHeight * static_cast<float>(i)};
      auto* c = o->AddComponent<User_LeaderBoard>();
      c->rank_Value_TextVal = MakeText("Rank", o);
      c->playerName_Text = MakeText("Name", o);
      c->score_Value_TextVal = MakeText("Score", o);
      c->quantPrize_TextVal = MakeText("Quants", o);
      c->pointsPrize_TextVal = MakeText("Points", o);
      c->leaderPercent_TextVal = MakeText("Percent", o);
      c->thisdPLayersObj = scene->CreateObject("Own", o);
      c->thisObject = o;
      cells.push_back(c);
    }
    scroll = view->AddComponent<Engine::ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    // Without inertia the list does not glide on between frames, so a position can be checked
    // after any wait.
    scroll->inertia = false;
    top = scene->CreateObject("LoadTop", root)->AddComponent<Engine::Button>();
    bottom = scene->CreateObject("LoadBottom", root)->AddComponent<Engine::Button>();
    // Both buttons start disabled, so a test that finds one enabled knows an offer did it.
    top->interactable = false;
    bottom->interactable = false;
    total = MakeText("Total", root);
    changeName = scene->CreateObject("ChangeName", root);
    // Hidden at the start, so the first toggle opens it.
    changeName->SetActive(false);
    board = scene->CreateObject("LeaderBoardPanel", root)->AddComponent<LeaderBoardPanel>();
    board->allUsers = cells;
    board->content = content;
    board->scrollRect = scroll;
    board->loadTop_Bttn_Go = top->gameObject();
    board->loadBottom_Bttn_Go = bottom->gameObject();
    board->changeName = changeName;
    board->totalPlayers_Txt = total;
    if (begin) Begin();
  }

  // Shows rows as an answer of the given kind would.
  void Show(std::vector<PlayerTopEntry> rows, int kind = 0) {
    // The rows must be in place before the call, because AppointVisual is given only the kind and
    // works on the static list.
    LeaderBoardPanel::playerAround = std::move(rows);
    board->AppointVisual(kind);
  }
  float Position() const { return scroll->verticalNormalizedPosition(); }
  bool Shown(int i) const { return cells[static_cast<size_t>(i)]->thisObject->activeSelf(); }
  bool Marked(int i) const { return cells[static_cast<size_t>(i)]->thisdPLayersObj->activeSelf(); }
  const std::string& Rank(int i) const { return cells[static_cast<size_t>(i)]->rank_Value_TextVal->text; }
  const std::string& Name(int i) const { return cells[static_cast<size_t>(i)]->playerName_Text->text; }
};

}  // namespace RatingListTest
