#pragma once
#include <array>
#include <memory>
#include <vector>

#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

// The reactor level (0 to 24) and the six reactor bonuses that other locations read.
class ReactorProgress : public Engine::Component {
 public:
  static constexpr int all_reactor_Bonus_Quantity = 6;
  static constexpr float costAntimaterCoef = 1.33f;

  static inline int ReactorLvl = 0;
  static inline bool maxLvlReactorUp = false;
  static inline std::array<int, 6> bonusToUps{12, 2, 2, 2, 25, 4};
  // How often each bonus was chosen: the save record's own array, shared with it.
  static inline std::shared_ptr<std::vector<int>> reactorlvls_ToFilling = std::make_shared<std::vector<int>>(6, 0);
  static inline float antimaterBust_Reactor = 0;
  static inline float know_Reactor = 1;
  static inline float fcoins_Reactor = 1;
  static inline float transitors_Reactor = 1;
  static inline float neirons_Reactor = 0;
  static inline float neitrino_Reactor = 1;

  Engine::Image* reactor_Img = nullptr;
  Engine::GameObject* mainBonus_Go = nullptr;
  std::vector<Engine::GameObject*> bonusIcons_Go;
  std::vector<Engine::Text*> valueBonus_Txt;
  Engine::Text* reactorLvl_Txt = nullptr;
  Engine::Text* multiplierEczoLvl_Txt = nullptr;
  Engine::GameObject* multiplierEczoLvl_Go = nullptr;

  // The six values from the counts: bonuses 0 and 4 are step x count, the others step to the
  // power count (1 when that is not above 0).
  static void AppointBonus();

  static void ResetStatics();
};
