#pragma once
#include <cstdint>
#include <vector>

#include "Engine/Core/Component.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

// One row of the techno-upgrade shop: name and description, levels bought over the cap, the
// effect now and that of the next level, the price and the buy button.
class BlockTechnoUp : public Engine::Component {
 public:
  // How the row writes its effect.
  enum Kind : int32_t { multiply = 1, percent = 2, plus = 3, divide = 4 };

  Engine::GameObject* thisGo = nullptr;
  // Row number: the index of the row's name and description in the text grids.
  int32_t blocNum = 0;
  // Price in techno points.
  int32_t costNow = 0;
  // The number of purchases possible.
  int32_t maxLvl = 0;
  Engine::Text* upgradeName_TrTxt = nullptr;
  Engine::Text* descpipt_TrTxt = nullptr;
  Engine::Text* lvl_lvlMax_ValTxt = nullptr;
  Engine::Text* valueNow_ValTxt = nullptr;
  Engine::Text* incForLvl_ValTxt = nullptr;
  Engine::Text* cost_ValTxt = nullptr;
  Engine::Button* upgrBttn = nullptr;
  // The purchase effect; it hides itself.
  Engine::GameObject* animationGo = nullptr;

  // Price, row number and cap stored, the price written, the button checked, the name and
  // description written and kept in the current language, the value texts written by kind.
  // lvl is the number of purchases made.
  void Start_AppointDatas(int32_t num, int32_t lvl, int32_t maxLvlI, double value, int32_t cost,
                          const std::vector<float>& table, int32_t kind);
  // Buyable while purchases remain and the techno points cover the price.
  void CheckBttn(int32_t lvl);
  void AppointTranslate();

  // The value writers, by kind: levels over the cap, the next level's entry ("Max" at the cap)
  // and the effect now.
  void AppointValueTxt_X(int32_t lvl, double value, const std::vector<float>& table);
  void AppointValueTxt_Percent(int32_t lvl, double value, const std::vector<float>& table);
  void AppointValueTxt_Plus(int32_t lvl, double value, const std::vector<float>& table);
  void AppointValueTxt_Division(int32_t lvl, double value, const std::vector<float>& table);

  void OpenAnimObject();
  // The value writer of the kind.
  void LvlUps(int32_t kind, int32_t lvl, double value, const std::vector<float>& table);
  void CheckLocationUPs(bool open);

 private:
  void LevelAndNext(int32_t lvl, const std::vector<float>& table, const char* prefix, const char* suffix);
  bool translating_ = false;
};
