#pragma once
#include "Engine/Core/Component.h"
#include "Main_Singlton/Enums.h"

namespace Engine {
class GameObject;
class Image;
class ParticleSystem;
class Text;
}  // namespace Engine

// A legendary scientist's seat: which legend sits there, its level, its study and its location's boost.
class LegendaryScientist : public Engine::Component {
 public:
  // The seat tapped last; the legendary shop and card act on it.
  static inline LegendaryScientist* choosenScient = nullptr;

  bool haveScient = false;
  // -1 while empty, else 0 to 49.
  int levelNow = -1;
  // -1 while empty, else which of the nine legends.
  int variant = -1;
  bool studyNow = false;
  int timerStudy = 0;
  Enums::Locations locations = Enums::Locations::reactor;

  Engine::Image* fillingImage = nullptr;
  Engine::GameObject* plus = nullptr;
  Engine::Image* sceintisrPhotoImg = nullptr;
  Engine::Text* levelNowTxt = nullptr;
  Engine::Text* bonusTxt = nullptr;
  Engine::ParticleSystem* ps = nullptr;

  // Empties the seat and puts its study step on the one-second tick, once for its lifetime.
  void AppointData_Start();
  // Seats a saved legend without applying any boost; a timer above 0 resumes its study.
  void LoadData(int varnt, int lvl, int timer);
  void AppointTexts(int lvl);
  // The seat's tap: the shop when empty, else the legend's card.
  void OpenInfoPanel();
  // Seats the legend chosen in the shop at level 0 and applies its boost.
  void HireLegendaryScientist();
  // One second of the running study; its end raises the level and applies the new boost.
  void StudyProgress();
  // The seat empty again.
  void ResetGame();

  static void ResetStatics() { choosenScient = nullptr; }

 protected:
  void OnDestroy() override;

 private:
  // The boost of level lvl of this seat's location, written into the resource state and its users.
  void ApplyLevel(int lvl, bool atHire);
  // Whether this seat's location is on screen.
  bool LocationOnView() const;
  bool subscribed_ = false;
};
