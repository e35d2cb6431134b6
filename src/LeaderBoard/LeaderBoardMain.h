#pragma once
#include <cstdint>

#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
}

// The player's score on the games service's leaderboard, made from the progress of every
// location: reported every 600 signed-in seconds and by the leaderboard button, which also opens
// the service's own leaderboard view.
class LeaderBoardMain : public Engine::Component {
 public:
  static constexpr int timerMain = 600;
  static constexpr int atomCircle_LD_POINT = 7000;
  static constexpr int reacotrCircle_LD_POINT = 6000;
  static constexpr int dataCentrCircle_LD_POINT = 1500;
  static constexpr int legendSientist_LD_POINT = 85;
  static constexpr int starInAchive_LD_POINT = 95;
  static constexpr int research_LD_POINT = 25;
  static constexpr int neirons_LD_POINT = 150;

  // Signed-in seconds since the last periodic report.
  int currentTimer = 0;
  // The leaderboard button.
  Engine::GameObject* leaderBoard_GO = nullptr;

  // The button is shown only while signed in to the games service.
  void BttnStatus();
  // One second: counted only while signed in; the 600th reports.
  void LeaderBoardTimer();
  void LeaderBoard_ReportScore();
  // The leaderboard button: reports, then opens the service's view.
  void ShowLeaderBoard();

  // The score: the sum of the terms below, read now.
  int64_t CalcAllLD_Points();
  int AtomCircleBilets();
  int ReactorCircleBilets();
  int DataCentrBilets();
  int LegendScienseBillet();
  int StarInAchiveBillet();
  int ResearchBillet();
  static int BilletForCreate();
  static int BilletForNeirons();
  static int BilletModuls();

 protected:
  void Awake() override;
};
