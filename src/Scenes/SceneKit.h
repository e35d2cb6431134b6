#pragma once
#include <optional>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/TextAnchor.h"

namespace Engine {
class Button;
class Image;
class ParticleSystem;
class ScrollRect;
class Text;
}  // namespace Engine

// The colours every screen shares.
namespace Palette {
inline constexpr Engine::Color kInk{0.93f, 0.95f, 1.0f, 1.0f};
inline constexpr Engine::Color kDim{0.70f, 0.76f, 0.90f, 1.0f};
inline constexpr Engine::Color kAccent{0.55f, 0.85f, 1.0f, 1.0f};
inline constexpr Engine::Color kWindow{0.09f, 0.11f, 0.21f, 0.97f};
inline constexpr Engine::Color kBuy{0.20f, 0.55f, 0.35f, 1.0f};
inline constexpr Engine::Color kMax{0.25f, 0.35f, 0.65f, 1.0f};
}  // namespace Palette

// The building blocks the scene builders share: objects placed in canvas units, pictures,
// labels, buttons, emitters and manager objects, all made in one scene.
struct SceneKit {
  static constexpr Engine::Vector2 kCentre{0.5f, 0.5f};
  static constexpr Engine::Vector2 kTop{0.5f, 1.0f};
  static constexpr Engine::Vector2 kBottom{0.5f, 0.0f};

  Engine::Scene& scene;

  // A manager: one object under parent holding just T.
  template <class T>
  T* Manager(Engine::GameObject* parent, const std::string& name) {
    return scene.CreateObject(name, parent)->AddComponent<T>();
  }

  // An object placed by its anchor point in the parent's rect.
  Engine::GameObject* Box(Engine::GameObject* parent, const std::string& name, Engine::Vector2 pos,
                          Engine::Vector2 size, Engine::Vector2 anchor = kCentre);
  // Covers the whole parent.
  Engine::GameObject* Stretch(Engine::GameObject* parent, const std::string& name);

  // Pictures let taps through unless catchesTaps.
  Engine::Image* Img(Engine::GameObject* o, const std::string& sprite, Engine::Color color = {},
                     bool catchesTaps = false);

  // A text on o that never catches taps. Without a colour it keeps the text's own.
  Engine::Text* AddText(Engine::GameObject* o, int fontSize, std::optional<Engine::Color> color = Palette::kInk,
                        Engine::TextAnchor align = Engine::TextAnchor::MiddleCenter, const std::string& text = {});
  // A text in its own centre-anchored object.
  Engine::Text* Label(Engine::GameObject* parent, const std::string& name, Engine::Vector2 pos, Engine::Vector2 size,
                      int fontSize, Engine::Color color = Palette::kInk,
                      Engine::TextAnchor align = Engine::TextAnchor::MiddleCenter, const std::string& text = {});

  // Makes o a button showing its state on target.
  Engine::Button* AddButton(Engine::GameObject* o, Engine::Image* target);
  // A button drawn by its own picture, which catches the taps.
  Engine::Button* Button(Engine::GameObject* parent, const std::string& name, Engine::Vector2 pos,
                         Engine::Vector2 size, const std::string& sprite, Engine::Color color = Palette::kInk,
                         Engine::Vector2 anchor = kCentre);
  // The same with a label named "Label" filling it.
  Engine::Button* Button(Engine::GameObject* parent, const std::string& name, Engine::Vector2 pos,
                         Engine::Vector2 size, const std::string& sprite, Engine::Color color, Engine::Text** label,
                         int fontSize = 34);

  // A modal panel on a panel layer, built hidden: a dimming layer that takes every tap outside
  // the window (the layer is what the switchboard shows) and the window in its middle.
  Engine::GameObject* Overlay(Engine::GameObject* layer, const std::string& name, Engine::Vector2 size,
                              Engine::GameObject** window);

  // Makes view a vertical scroll view whose rows stack without gaps for hidden ones; returns the
  // content object that holds the rows.
  Engine::GameObject* ScrollColumn(Engine::GameObject* view, float spacing, Engine::ScrollRect** scrollOut = nullptr);

  // An emitter that waits to be played and sends one burst of count particles per play.
  Engine::ParticleSystem* Burst(Engine::GameObject* o, int count, float duration = 0.3f, float lifetime = 0.5f);
};
