#pragma once
#include <array>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/UI/IDragHandler.h"

namespace Engine {
class AudioSource;
class Button;
class Camera;
class CanvasGroup;
class GameObject;
class Image;
class InputField;
class ParticleSystem;
class Animator;
class Scene;
class ScrollRect;
class Slider;
class Text;
class Toggle;
}  // namespace Engine

namespace Frontend::Demo {

class DemoField;

// One slot of the showcase field: taps go to its Button, drags to this handler.
class DemoSlot : public Engine::Component, public Engine::IDragHandler {
 public:
  DemoField* field = nullptr;
  int index = 0;

  void OnBeginDrag(Engine::Vector2 screenPos) override;
  void OnDrag(Engine::Vector2 screenPos) override;
  void OnEndDrag(Engine::Vector2 screenPos) override;
};

// The showcase's little merge field, so the front end can be seen and tested before the game's
// own scenes exist: atoms appear on a timer or by the creation button, two of one level merge
// by drag (or two taps) into the next, energy counts up every frame.
class DemoField : public Engine::Component {
 public:
  static constexpr int kSlots = 20;
  static constexpr float kCreateSeconds = 3.0f;

  struct SlotView {
    Engine::GameObject* slot = nullptr;
    Engine::GameObject* atom = nullptr;
    Engine::Image* disc = nullptr;
    Engine::Text* symbol = nullptr;
    Engine::Text* number = nullptr;
    Engine::GameObject* contour = nullptr;
    Engine::GameObject* same = nullptr;
    Engine::ParticleSystem* burst = nullptr;
    Engine::Animator* animator = nullptr;
  };

  std::array<SlotView, kSlots> views;
  std::array<int, kSlots> levels{};
  Engine::Image* createFill = nullptr;
  Engine::Text* energyText = nullptr;
  Engine::GameObject* dragCopy = nullptr;
  Engine::Image* dragDisc = nullptr;
  Engine::Text* dragSymbol = nullptr;
  Engine::GameObject* panelCanvas = nullptr;
  Engine::CanvasGroup* panelGroup = nullptr;
  Engine::AudioSource* sounds = nullptr;
  bool autoCreate = true;

  // What the tests look at.
  int created = 0;
  int merges = 0;
  int taps = 0;
  int highest = -1;
  double energy = 0.0;
  Engine::Vector3 lastDragWorld;
  int dragMoves = 0;

  DemoField();
  int Level(int slot) const { return levels[static_cast<std::size_t>(slot)]; }
  int AtomCount() const;
  // The creation button: one atom of level 0 in the first empty slot.
  bool Create();
  void TapSlot(int slot);
  void BeginDrag(int slot, Engine::Vector2 screen);
  void Drag(Engine::Vector2 screen);
  void EndDrag(Engine::Vector2 screen);
  void OpenPanel();
  // Escape: closes the panel when open.
  bool ClosePanel();
  bool panelOpen() const;
  void Play(const char* key);

 protected:
  void Start() override;
  void Update(float deltaTime) override;

 private:
  void Show(int slot);
  int SlotAt(Engine::Vector2 screen) const;
  void Merge(int from, int to);
  void Select(int slot);

  int selected_ = -1;
  int dragging_ = -1;
  float timer_ = 0.0f;
  float panelTime_ = 0.0f;
};

// Handles to what the showcase scene holds.
struct DemoScene {
  DemoField* field = nullptr;
  Engine::Camera* camera = nullptr;
  Engine::Button* createButton = nullptr;
  Engine::Button* menuButton = nullptr;
  Engine::Button* closeButton = nullptr;
  Engine::Button* lockedButton = nullptr;
  Engine::Toggle* soundToggle = nullptr;
  Engine::Slider* musicSlider = nullptr;
  Engine::InputField* nameField = nullptr;
  Engine::ScrollRect* scroll = nullptr;
  Engine::Text* title = nullptr;
  std::vector<Engine::GameObject*> slots;
};

// Builds the showcase into an empty scene (before Begin): the field canvas with its camera, a
// HUD canvas with the energy counter and the creation button, a panel canvas (closed) with a
// toggle, a slider, an input field, a scroll view, a locked button and a close button.
DemoScene BuildDemoScene(Engine::Scene& scene);

// Every text the showcase can show, for the font atlas.
std::vector<std::string> DemoTexts();

}  // namespace Frontend::Demo
