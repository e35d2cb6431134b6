#pragma once

namespace Engine {
class Image;
class Text;
}  // namespace Engine

class AI_BonusLine;

// The display of one AI bonus line: its value, its neurons, its speed and its progress. Every
// widget may be missing; the progress draws only while the AI panel is shown.
struct AI_BonusLineVisual {
  Engine::Text* total_Bonus_Txt = nullptr;
  Engine::Text* nieronWork_Txt = nullptr;
  Engine::Text* speedVal_Txt = nullptr;
  Engine::Text* fillings_Txt = nullptr;
  Engine::Image* filling = nullptr;

  // The line was initialised: neurons, speed, value and progress.
  void StartAppionts(const AI_BonusLine& line);
  // The line gained a level: its value.
  void BonusVal_Visual(const AI_BonusLine& line);
  // The line's pair was paid out: progress, then value.
  void GetBonus(const AI_BonusLine& line);
  // The neurons and the speed after an assignment.
  void NeironsAndSpeed(const AI_BonusLine& line);
  void Filling_Neiron_Craeted(double valNow, double valMax);
};
