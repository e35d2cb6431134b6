#pragma once
#include <cstdint>
#include <vector>

#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

// The help panel's controller: its topic buttons and the text of the chosen topic, for the main
// field's help (locationNum 0) and the data centre's (1).
class CompLearnController : public Engine::Component {
 public:
  // Which help the panel about to open shows; the switchboard sets it just before opening.
  static inline int32_t locationNum = 0;

  // One object per topic, shown while its topic is chosen.
  std::vector<Engine::GameObject*> buttonsGO;
  // The hint shown while no topic is chosen.
  Engine::GameObject* sortingAnim = nullptr;
  Engine::GameObject* descriptionFrame = nullptr;
  Engine::GameObject* compLearningPanel = nullptr;
  Engine::Text* top_TrTxt = nullptr;
  Engine::Text* mainDescr_TRTxt = nullptr;
  Engine::Text* firstDescr_TRTxt = nullptr;

  // Title and introduction of the help locationNum names.
  void Appoint_Translate();
  // Shows the chosen topic's object with the text frame, hides the other topics' objects.
  void OpenPanel(Engine::GameObject* chosen);
  // The chosen topic's text, from the help locationNum names.
  void PressBttnToGetInfo(int topic);
  // The main field's sixteen topics; any other number leaves the text as it was.
  void PressBttnToGetInfo_BaseLearning(int topic);

  static void ResetStatics() { locationNum = 0; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};
