#pragma once
#include <vector>

#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine
class UpAnimaterBlockk;
class UpForReward;

// The antimatter shop panel: one row per upgrade, the quantity option shared by every row (one
// level, ten levels or as many as the antimatter pays for) with its markers, and the antimatter
// balance. While shown it follows every change of antimatter.
class UpManagAntimat : public Engine::Component {
 public:
  UpAnimaterBlockk* antimaterBoostBL = nullptr;
  UpAnimaterBlockk* plusLvlMergeBL = nullptr;
  UpAnimaterBlockk* morePrestigeBL = nullptr;
  UpAnimaterBlockk* weightPrestigeBL = nullptr;
  UpAnimaterBlockk* offlineBL = nullptr;
  UpForReward* upForReward = nullptr;
  Engine::Text* scoreTXT = nullptr;
  // One marker per quantity option, shown on the chosen one.
  std::vector<Engine::GameObject*> optionsObj;

  // 0 one level, 1 ten levels, 2 as many as affordable.
  static inline int upQuaOption = 0;
  static constexpr int optionCount = 3;
  static void ResetStatics() { upQuaOption = 0; }

  // Back to one level and every row drawn; the engine runs it when the panel first shows, the
  // cloud load again.
  void Start() override;

  // Chooses the quantity option (the three option buttons).
  void OptionUp(int num);
  // Prices of the option, every row's button and the antimatter balance.
  void CheckAllButonsBeforeUp();
  // Redraws row numberUpsLine (1 to 5), or every row for 0.
  void AppointAllText(int numberUpsLine);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
