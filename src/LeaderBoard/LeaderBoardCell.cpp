/*
 * Fills and toggles one leaderboard row, skipping any label or object that is not set.
 */
#include "LeaderBoard/LeaderBoardCell.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"
#include "Math-Text-UI/TXTForm.h"

void LeaderBoardCell::AppointText(const std::string& plName, double rankValue, double ScoreValue, double MaxScore) {
  if (rank_Value_TextVal) {
    // Only negative ranks become dashes: -1 shows "---", while 0 goes through the number
    // formatter.
    if (rankValue < 0) {
      rank_Value_TextVal->text = "---";
    } else {
      TXTForm::FormStr(rank_Value_TextVal, rankValue);
    }
  }
  if (bilet_Value_TextVal) TXTForm::FormStr(bilet_Value_TextVal, ScoreValue);
  if (yuorBestResult_Value_TextVal) TXTForm::FormStr(yuorBestResult_Value_TextVal, MaxScore);
  if (playerName_Text) {
    // The name comes from the games service: shown as it is.
    playerName_Text->supportRichText = false;
    playerName_Text->text = plName;
  }
}

void LeaderBoardCell::AppointText(double ScoreValue) {
  if (bilet_Value_TextVal) TXTForm::FormStr(bilet_Value_TextVal, ScoreValue);
}

void LeaderBoardCell::OpenClose(bool Open) {
  // The state is compared first, so asking for the current state does not call SetActive again.
  if (thisGO && thisGO->activeSelf() != Open) thisGO->SetActive(Open);
}
