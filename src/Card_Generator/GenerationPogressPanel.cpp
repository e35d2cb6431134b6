#include "Card_Generator/GenerationPogressPanel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <cstddef>
#include <cstdint>

#include "Ads/Ads.h"
#include "Card_Generator/CardProgress.h"
#include "Card_Generator/DataBaseCardGenerator.h"
#include "ComputerLocation/ComputerLineProgress.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/LnObj.h"
#include "Math-Text-UI/TXTForm.h"
#include "OnlineControl/BonusForOnlinePoints.h"

namespace {

const UpTechnoProgress* Upgrades() {
  const LnObj* hub = LnObj::sin;
  return hub && hub->computerLinePr ? &hub->computerLinePr->upPrgs : nullptr;
}

// Truncated toward zero; what lies beyond the int range is held at its edge.
int Whole(float v) {
  if (std::isnan(v)) return 0;
  if (v <= -2147483648.0f) return INT32_MIN;
  if (v >= 2147483648.0f) return INT32_MAX;
  return static_cast<int>(v);
}

void Show(Engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

// The skip never costs more than this.
constexpr int kMostQuants = 50;
constexpr int32_t kMostQuantsFrom = 30000;

}  // namespace

void GenerationPogressPanel::StartGeneration() {
  Show(thisGO, true);
  BaseGenerationTime();
  time_generation = timeGeneration_BaseValue;
}

void GenerationPogressPanel::StartGeneration(bool load) {
  (void)load;
  Show(thisGO, true);
  BaseGenerationTime();
}

void GenerationPogressPanel::GenerationPanelWork() {
  --time_generation;
  const int32_t t = time_generation;
  quantQuanity = t >= kMostQuantsFrom ? kMostQuants : t / bonusForOneQuant + 1;
  VisualAppoints();
}

void GenerationPogressPanel::VisualAppoints() {
  if (!DataBaseCardGenerator::locationOpen || !thisGO || !thisGO->activeSelf()) return;
  if (rwrdBttn) rwrdBttn->interactable = Ads::instance && Ads::instance->CheckRewardStatus() && Ads::instance->rewardTime;
  if (quantQuanityTxt) quantQuanityTxt->text = std::to_string(quantQuanity);
  if (filling)
    filling->SetFillAmount(static_cast<float>(time_generation) / static_cast<float>(timeGeneration_BaseValue));
  TXTForm::FormatToStringTime4(timer_Txt, static_cast<double>(time_generation));
}

void GenerationPogressPanel::BaseGenerationTime() {
  const LnObj* hub = LnObj::sin;
  const CardProgress* progress = hub ? hub->cardProgress : nullptr;
  int perDrawing = 0;
  int drawings = 0;
  if (progress) {
    drawings = progress->startGen_Drawing_Cost;
    const int lvl = progress->generatorLvl;
    const auto& table = DataBaseCardGenerator::timeForGeneration;
    if (lvl >= 0 && static_cast<size_t>(lvl) < table.size()) perDrawing = table[static_cast<size_t>(lvl)];
  }
  const UpTechnoProgress* up = Upgrades();
  const float speed = up ? up->cardGenerationSpeed_UpTecno : 1.0f;
  const long long product = static_cast<long long>(drawings) * perDrawing;
  int base = Whole(static_cast<float>(product) / speed);
  if (BonusForOnlinePoints::modulesSpeed_Multip >= 1)
    base = Whole(static_cast<float>(base) / BonusForOnlinePoints::modulesSpeed_Multip);
  if (base <= 0) base = 1;
  timeGeneration_BaseValue = base;
}

void GenerationPogressPanel::CheckTimerBeforeUP() {
  if (time_generation <= 0) return;
  const UpTechnoProgress* up = Upgrades();
  if (!up) return;
  const int32_t lvl = up->cardGenerationSpeed_UpTecno_Lv;
  if (lvl > 0) {
    // The factor in force before the purchase; the first purchase had 1 before it.
    const float before = UpTechnoProgress::CalcBonusResult_Percent(up->cardGenerationSpeed_UpTecno_Inc, lvl - 1);
    time_generation = Whole(static_cast<float>(time_generation) * before);
  }
  if (up->cardGenerationSpeed_UpTecno > 0)
    time_generation = Whole(static_cast<float>(time_generation) / up->cardGenerationSpeed_UpTecno);
}

void GenerationPogressPanel::CheckTimerBeforeUP_Online() {
  if (time_generation <= 0) return;
  // An idle or not yet started line (factor 1 or 0) leaves the time alone: dividing by less than
  // 1 would lengthen the generation, by 0 stop it for good. An ended line is not undone either,
  // since that too would take back time the player already had.
  const float m = BonusForOnlinePoints::modulesSpeed_Multip;
  if (!(m >= 1)) return;
  time_generation = Whole(static_cast<float>(time_generation) / m);
}

void GenerationPogressPanel::RewardBonus() { time_generation = std::max<int32_t>(0, time_generation - bonusForReward); }

void GenerationPogressPanel::QuantSkipTime() { time_generation = 0; }
