#pragma once
#include <cstdint>
#include <vector>

#include <imgui.h>

#include "Engine/Core/Math.h"
#include "frontend/Effects.h"
#include "frontend/ScreenMapping.h"
#include "frontend/SpriteLibrary.h"
#include "frontend/TextPainter.h"

namespace Engine {
class GameObject;
class Scene;
}

namespace Frontend {

class FontManager;

// Draws the engine's retained model as it stands, into an ImGui draw list in window pixels:
// every object active in the hierarchy, in drawing order (SceneWalker); images by sprite name
// (SpriteLibrary), colour, alpha and fill; texts with their rich-text colour spans; widgets that
// look disabled while not interactable and pressed while held; a caret in the field being
// edited; a scroll bar on scroll views that can move; check boxes and tracks for toggles and
// sliders that have no pictures of their own; sparks and pulses from particle systems and
// animators. Masks (RectMask2D) clip, CanvasGroups fade.
class Renderer {
 public:
  struct Stats {
    int objects = 0;
    int images = 0;
    int texts = 0;
    int culled = 0;
  };

  Renderer(FontManager& fonts, SpriteLibrary& sprites);

  // now: real seconds, for animation. pressed: the object the pointer holds down (its widget
  // looks pressed), if any.
  void Draw(Engine::Scene& scene, const ScreenMapping& mapping, ImDrawList* list, double now,
            const Engine::GameObject* pressed = nullptr);
  // The main camera's background colour, black without one.
  static Engine::Color ClearColor();

  const Stats& stats() const { return stats_; }
  // Characters drawn this frame that the atlas lacks.
  std::vector<char32_t> TakeMissingGlyphs() { return text_.metrics().TakeMissing(); }
  SpriteLibrary& sprites() { return *sprites_; }
  Effects& effects() { return effects_; }
  TextPainter& text() { return text_; }

 private:
  friend struct DrawVisitor;
  SpriteLibrary* sprites_;
  TextPainter text_;
  Effects effects_;
  Stats stats_;
};

}  // namespace Frontend
