/*
 * Fills one rating row, with the score deciding whether it is visible. The share of players worked
 * out from the rank feeds both the percent label and the prize lookup, and the prize is kept in
 * fields before it is written as text.
 */
#include "OnlineControl/User_LeaderBoard.h"

#include "AuthAndEvnet/AuthentificoationForOnline.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"
#include "Math-Text-UI/TXTForm.h"
#include "OnlineControl/GetPrizeForEvent/PrizeForPlace.h"

void User_LeaderBoard::Awake() {
  // Names come from other players: never markup.
  if (playerName_Text) playerName_Text->supportRichText = false;
}

void User_LeaderBoard::AppointText(const std::string& plName, int32_t rankValue, double ScoreValue, int32_t serverId,
                                   int32_t allUsers) {
  const bool shown = ScoreValue != 0.0;
  if (shown) {
    // The own row is recognised by server id, so players with equal names are not confused.
    if (thisdPLayersObj) thisdPLayersObj->SetActive(serverId == AuthentificoationForOnline::player_ServerId);
    TXTForm::FormStr(rank_Value_TextVal, static_cast<double>(rankValue));
    if (playerName_Text) {
      // Set again right before the name is written, so tags in it stay plain text whether or not
      // Awake has run.
      playerName_Text->supportRichText = false;
      playerName_Text->text = plName;
    }
    TXTForm::FormStrFloat1(score_Value_TextVal, ScoreValue);
    // Both operands become float first, as integer division would give 0: rank 3 of 200 players
    // gives about 1.5 percent.
    const float p = static_cast<float>(rankValue) / static_cast<float>(allUsers) * 100.0f;
    TXTForm::FormStrFloat4(leaderPercent_TextVal, static_cast<double>(p), " %");
    // Has to come before the next two lines, which print the fields it sets.
    CalckYuorPrize(rankValue, p);
    if (quantPrize_TextVal) quantPrize_TextVal->text = std::to_string(quantumPrize);
    if (pointsPrize_TextVal) pointsPrize_TextVal->text = std::to_string(PointPrize);
  }
  if (thisObject) thisObject->SetActive(shown);
}

void User_LeaderBoard::CalckYuorPrize(int32_t Rate, float LeaderPercent) {
  const PrizeForPlace prize = PrizeForPlace::Of(Rate, LeaderPercent);
  quantumPrize = prize.quants;
  PointPrize = prize.points;
}

int32_t User_LeaderBoard::CaclPrizePercentRate(float LeaderPercent) const { return PrizeForPlace::Bucket(LeaderPercent); }

void User_LeaderBoard::CloseOpenObj(bool isOpen) {
  if (thisObject) thisObject->SetActive(isOpen);
}
