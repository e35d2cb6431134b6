#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Routine.h"
#include "OnlineControl/ServerRecords.h"

namespace Engine {
class GameObject;
class ScrollRect;
class Text;
}  // namespace Engine
class User_LeaderBoard;

// The event's rating list: the last rows the server sent, one page of them in the row cells,
// paging by pulling past an end, and a local re-sort with the player's current score.
class LeaderBoardPanel : public Engine::Component {
 public:
  // Rows per page.
  static inline int32_t leaderBorsCellQua = 40;
  static inline TopPlayersResponse topPlay;
  static inline std::vector<PlayerTopEntry> playerAround;
  // Paging bounds: one below the place of the first row with score 0 (or of the last row), and
  // the place of the first row.
  static inline int32_t minRate = 0;
  static inline int32_t maxRate = 0;
  static inline int32_t userRating = 0;
  // The player's own row as last found; empty until then and never cleared afterwards.
  static inline std::optional<PlayerTopEntry> thisPalyer;
  // A load button is on offer.
  static inline bool isLoading = false;

  // Set up with the screen.
  std::vector<User_LeaderBoard*> allUsers;
  Engine::GameObject* content = nullptr;
  Engine::ScrollRect* scrollRect = nullptr;
  // Objects with a Button; their presses are bound here when the panel is created.
  Engine::GameObject* loadTop_Bttn_Go = nullptr;
  Engine::GameObject* loadBottom_Bttn_Go = nullptr;
  float timerDaectiveationBttn = 2.5f;
  // The name-change panel; may be missing.
  Engine::GameObject* changeName = nullptr;
  Engine::Text* totalPlayers_Txt = nullptr;

  // How often the rows were handed over for showing, and with which request kind last.
  int appointCount = 0;
  int lastRequestKind = -1;
  // The own row had a cell at the last fill or check. A panel without cells (not on a screen)
  // keeps it as it stands, so the client's callers can be driven without a screen.
  bool ownRowShown = false;
  // How often the rows were re-sorted locally: while scrolling, and otherwise.
  int visualResorts = 0;
  int resorts = 0;

  void StartAppointVisual();
  void AppointVisual(int numRequest);
  void RateNow();
  void RateNow_PlayerisVisual();
  bool CheckCurentList_ForPLayer();
  void OnScrollEnd(Engine::Vector2 position);
  void GetTopData();
  void GetBottomData();
  void GetDataTopBottom(int numRequst);
  void ScrollToPlayer(Engine::GameObject* row, int num);
  void ScrollToPlayer_Top();
  void ScrollToPlayer_LoadingData(bool top);
  void AppointTotalUserQuanity_Text(int value);
  void OpenClose_ChangeName();

  static void ResetStatics() {
    leaderBorsCellQua = 40;
    topPlay = {};
    playerAround.clear();
    minRate = 0;
    maxRate = 0;
    userRating = 0;
    thisPalyer.reset();
    isLoading = false;
  }

 protected:
  void Awake() override;

 private:
  Engine::Routine DeactivateAfterDelay(Engine::GameObject* button, float seconds);
  // Writes the current score into the own row, sorts best first and renumbers from maxRate;
  // false when the own row was never found.
  bool ReSort();
  static bool IsOwnRow(const PlayerTopEntry& row);
  static void SetPressable(Engine::GameObject* button, bool pressable);

  void Offer(Engine::GameObject* button);

  Engine::RoutineHandle offer_;
  Engine::GameObject* offered_ = nullptr;
};
