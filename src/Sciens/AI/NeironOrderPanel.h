#pragma once
#include "Engine/Core/Component.h"
#include "Sciens/AI/NeironOrderPanel_Translate.h"

namespace Engine {
class Animator;
class AudioSource;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine
class ArrowNeironPrinter;
struct NeironPrinter;

// The neuron printer's panel: free neurons, the queue, the neuron being made, and orders of one
// or ten neurons for antimatter or quants.
class NeironOrderPanel : public Engine::Component {
 public:
  // The panel is shown; the counts and the progress are drawn only then.
  static inline bool openStatus = false;

  // The printer of the lab, taken again at every showing.
  NeironPrinter* neironPrinter = nullptr;
  Engine::Button* upToResBttn = nullptr;
  Engine::Image* filling = nullptr;
  Engine::Text* fillingProgresTXT = nullptr;
  Engine::Text* fillingProgres_ProcentTXT = nullptr;
  Engine::Text* readyNeironsTXT = nullptr;
  Engine::Text* orderedNeironsTXT = nullptr;
  Engine::Text* antimaterCostTxt = nullptr;
  Engine::Text* quantCostTxt = nullptr;
  ArrowNeironPrinter* arrow = nullptr;
  Engine::GameObject* neironReady_Anim = nullptr;
  // The printer's working sound (two players) and its working animation.
  Engine::AudioSource* arrow1 = nullptr;
  Engine::AudioSource* arrow2 = nullptr;
  Engine::Animator* w1 = nullptr;
  NeironOrderPanel_Translate translate;

  // A neuron was finished.
  void NeironReady();
  void NeironText();
  void Filling_Neiron_Craeted(float valNow, float valMax);
  // The antimatter button is live exactly while the antimatter covers the order.
  void CheckBttnStatus();
  void Appoint_CostText(double antimCost, double quantCost);
  void ByNeiron_Antimater();
  void ByNeiron_Quants();
  // Runs or stops the printer's sound and animation; a running sound is not restarted.
  void SoundEffects(bool isWork);

  static void ResetStatics() { openStatus = false; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void AppointTranslate() { translate.Appoint_Translate(); }
  bool Printing() const;
};
