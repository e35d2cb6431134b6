/*
 * Fills the boost panel's captions once from the constants of OnlineOne_5x60sec, so the texts and
 * the amounts charged and granted come from one place. Durations and prices are the same for the
 * three boosts, which is why each loop writes one value into three texts.
 */
#include "OnlineFirstEvent/RewardBonus/OnlineOne_5x60_Panel.h"

#include <cstdint>
#include <string>

#include "Engine/UI/Text.h"
#include "OnlineFirstEvent/RewardBonus/OnlineOne_5x60sec.h"

namespace {
// A text not set in the layout is skipped and the others are still written.
void Put(Engine::Text* text, const std::string& value) {
  if (text) text->text = value;
}
void Multiplier(Engine::Text* text, int32_t factor) { Put(text, "x " + std::to_string(factor)); }
// The line break puts the unit under the number: 60 gives "60" above " sec".
void Seconds(Engine::Text* text, int32_t seconds) { Put(text, std::to_string(seconds) + "\n sec"); }
void Price(Engine::Text* text, int32_t quants) { Put(text, std::to_string(quants)); }
}  // namespace

void OnlineOne_5x60_Panel::Start() {
  using B = OnlineOne_5x60sec;
  Multiplier(speedMultiplier_Txt, B::speedGunMultiplier);
  Multiplier(mevMultiplier_Txt, B::mevMultiplier);
  Multiplier(prestigeMultiplier_Txt, B::prestigeSpeedMultiplier);
  for (Engine::Text* t : {timerRwrdSpeed_Txt, timerRwrdMev_Txt, timerRwrdPrestige_Txt}) Seconds(t, B::timer_reward);
  for (Engine::Text* t : {timerSmallQuantSpeed_Txt, timerSmallQuantMev_Txt, timerSmallQuantPrestige_Txt})
    Seconds(t, B::timer_Smallquant);
  for (Engine::Text* t : {timerBigQuantSpeed_Txt, timerBigQuantMev_Txt, timerBigQuantPrestige_Txt})
    Seconds(t, B::timer_Bigquant);
  for (Engine::Text* t : {costSmallQuantSpeed_Txt, costSmallQuantMev_Txt, costSmallQuantPrestige_Txt})
    Price(t, B::costQuant_Smallsec);
  for (Engine::Text* t : {costBigQuantSpeed_Txt, costBigQuantMev_Txt, costBigQuantPrestige_Txt})
    Price(t, B::costQuant_Bigsec);
}
