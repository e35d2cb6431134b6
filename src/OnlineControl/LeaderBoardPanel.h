#pragma once
#include <vector>

#include "Engine/Core/Component.h"
#include "OnlineControl/ServerRecords.h"

// The event's rating list: the last rows the server sent and what is shown of them.
class LeaderBoardPanel : public Engine::Component {
 public:
  static inline TopPlayersResponse topPlay;
  static inline std::vector<PlayerTopEntry> playerAround;
  static inline bool isLoading = false;
  // How often the rows were handed over for showing, and with which request kind last.
  int appointCount = 0;
  int lastRequestKind = -1;

  void AppointVisual(int numRequest) {
    ++appointCount;
    lastRequestKind = numRequest;
  }
  // Whether the player's own row is shown, and how often the shown rows were re-sorted locally
  // (while scrolling, and otherwise), until the list itself is built.
  bool ownRowShown = false;
  int visualResorts = 0;
  int resorts = 0;

  // The player's own row is among the shown rows.
  bool CheckCurentList_ForPLayer() const { return ownRowShown; }
  // A local re-sort of the shown rows with the player's current score.
  void RateNow_PlayerisVisual() { ++visualResorts; }
  void RateNow() { ++resorts; }

  static void ResetStatics() {
    topPlay = {};
    playerAround.clear();
    isLoading = false;
  }
};
