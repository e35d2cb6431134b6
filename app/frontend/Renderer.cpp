/*
 * Draws one frame by walking the scene with a short-lived visitor that turns each visited object
 * into ImGui draw commands. Entering an object first works out its widget state, then culls or
 * clips it, then draws its components and hands new particle bursts to the effects. Tints and
 * caret targets found on a widget are kept in the visitor and looked up when the images and texts
 * they concern are drawn, so a widget must be entered before them. The font painter, effects and
 * counters belong to the renderer and outlive the walk.
 */
#include "frontend/Renderer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "Engine/Core/Camera.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"
#include "Engine/Media/ParticleSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/RectUtility.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "frontend/FillGeometry.h"
#include "frontend/Painter.h"
#include "frontend/SceneWalker.h"

namespace Frontend {

namespace {

Engine::Color Mul(Engine::Color a, Engine::Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// A state's tint from the widget's colour block.
Engine::Color Tint(Engine::Color c, float multiplier) {
  // Each channel stops at 1, alpha included: 0.8 with a multiplier of 1.5 gives 1.2, stored as 1.
  return {std::min(1.0f, c.r * multiplier), std::min(1.0f, c.g * multiplier), std::min(1.0f, c.b * multiplier),
          std::min(1.0f, c.a * multiplier)};
}

// A picture of a widget that cannot be used: its colour drained to grey, then the disabled
// tint, so a coloured button reads as off even on a dark panel.
Engine::Color Disabled(Engine::Color c, Engine::Color tint) {
  // Weighted brightness: pure red (1, 0, 0) becomes the grey 0.30, pure green 0.59. Alpha is
  // carried over and then scaled by the tint's alpha.
  const float l = 0.30f * c.r + 0.59f * c.g + 0.11f * c.b;
  return Mul(Engine::Color{l, l, l, c.a}, tint);
}

bool LooksLikeParticle(const std::string& sprite) {
  for (const char* p : {"*particle*", "*spark*", "*glow*", "*effect*"})
    if (SpriteLibrary::Matches(p, sprite)) return true;
  return false;
}

// Tests against the area from (0, 0) to (w, h). Touching edges count as overlapping, so a
// zero-sized rect on the border is still kept.
bool Overlaps(const Engine::Rect& a, float w, float h) {
  return a.xMax() >= 0.0f && a.yMax() >= 0.0f && a.x <= w && a.y <= h;
}

}  // namespace

// Only a pointer to the sprite library is kept, so the library must outlive the renderer.
Renderer::Renderer(FontManager& fonts, SpriteLibrary& sprites) : sprites_(&sprites), text_(fonts) {}

// The camera's own alpha is ignored; the result is opaque either way.
Engine::Color Renderer::ClearColor() {
  if (Engine::Camera* cam = Engine::Camera::main()) return cam->backgroundColor.WithAlpha(1.0f);
  return Engine::Color::black();
}

// The visitor SceneWalker::Walk drives for one Draw call. Its lists start empty each frame and
// grow as the walk goes on, so nothing in them carries over to the next frame.
struct DrawVisitor {
  Renderer& r;
  const ScreenMapping& map;
  ImDrawList* list;
  double now;
  const Engine::GameObject* pressed;
  Painter painter;
  // Pictures whose widget is disabled or pressed this frame with the tint they take, and labels
  // of the field being edited; each usually sits on the widget's own object or below it, so it
  // is visited later.
  std::vector<std::pair<const Engine::Image*, Engine::Color>> disabled;
  std::vector<std::pair<const Engine::Image*, Engine::Color>> pressedImages;
  // Per object being visited: the disabled tint of the nearest widget at or above it that
  // cannot be used (its labels and icons are dimmed with it), or none. An interactable widget
  // below a disabled one starts afresh.
  std::vector<std::optional<Engine::Color>> offScope;
  std::vector<const Engine::Text*> caretTexts;
  int clipDepth = 0;

  DrawVisitor(Renderer& renderer, const ScreenMapping& m, ImDrawList* l, double t, const Engine::GameObject* p)
      : r(renderer), map(m), list(l), now(t), pressed(p), painter(l, &renderer.text_) {
    // Wrapped every hour before narrowing to float, since a large float can no longer hold small
    // fractions of a second and animations would stutter.
    painter.time = static_cast<float>(std::fmod(now, 3600.0));
  }

  // Screen pixels per font unit divided by the mapping's scale: 1.5 with a scale of 2 gives 0.75
  // window pixels per unit.
  float WindowPxPerFontUnit(const NodeGeometry& n) const { return n.fontScale / map.scale; }

  void BeginRoot(Engine::GameObject&) {}
  // Runs after the root's whole tree, so its sparks lie over its pictures.
  void EndRoot(Engine::GameObject& root) { r.effects_.DrawSparks(list, &root); }
  float ExtraScale(const Engine::GameObject& o) { return r.effects_.PulseOf(o); }

  // Pushes exactly one offScope entry on every path, because Leave pops one. It also returns true
  // on every path: a child may reach outside its parent's rect, so culling an object must not cull
  // what is below it.
  bool Enter(const NodeGeometry& n) {
    ++r.stats_.objects;
    Engine::GameObject& o = *n.object;
    const Engine::Rect win = map.ScreenRectToWindow(n.screen);
    const bool clip = n.clipped;
    Engine::Rect clipWin;
    if (clip) {
      clipWin = map.ScreenRectToWindow(n.clip);
      if (clipWin.width <= 0.0f || clipWin.height <= 0.0f) {
        // Nothing of it shows; Leave still pops its scope.
        offScope.push_back(std::nullopt);
        return true;
      }
    }
    const float ww = static_cast<float>(map.windowWidth);
    const float wh = static_cast<float>(map.windowHeight);
    // Widget states first: they decide how this object's pictures look.
    std::optional<Engine::Color> off = offScope.empty() ? std::nullopt : offScope.back();
    // Done before the visibility test: a widget's target graphic can be another object that shows
    // even when the widget's own rect is outside the window.
    for (const auto& c : o.components()) {
      if (auto* sel = dynamic_cast<Engine::Selectable*>(c.get()); sel != nullptr && sel->enabled()) {
        // Without an explicit target the object's own image takes the tint; if there is none
        // either, only the scope for labels and icons changes.
        const Engine::Image* target = sel->targetGraphic != nullptr ? sel->targetGraphic : o.GetComponent<Engine::Image>();
        const bool usable = sel->IsInteractable();
        if (usable) {
          off.reset();
        } else {
          off = Tint(sel->colors.disabledColor, sel->colors.colorMultiplier);
        }
        if (target != nullptr) {
          // off holds a value here, as the unusable branch above has just set it. Disabled wins
          // over pressed: a held widget that is not interactable gets no pressed tint.
          if (!usable)
            disabled.emplace_back(target, *off);
          else if (pressed == &o)
            pressedImages.emplace_back(target, Tint(sel->colors.pressedColor, sel->colors.colorMultiplier));
        }
        if (auto* field = dynamic_cast<Engine::InputField*>(sel); field != nullptr && field->isFocused()) {
          if (field->textComponent != nullptr) caretTexts.push_back(field->textComponent);
        }
      }
    }
    offScope.push_back(off);
    // The second test compares only with the clip's right and lower edges. An object left of or
    // above the clip passes it and is cut by the clip rect pushed below.
    const bool visible = Overlaps(win, ww, wh) && (!clip || Overlaps(win, clipWin.xMax(), clipWin.yMax()));
    if (!visible) {
      ++r.stats_.culled;
      // Bursts are taken from culled objects too, since sparks may show away from the emitter's
      // rect.
      ConsumeParticles(o, n, win);
      return true;
    }
    // The last argument intersects this with the clip already on the list. Nothing may return
    // between here and PopClipRect, or later objects would stay clipped.
    if (clip) list->PushClipRect(ImVec2(clipWin.x, clipWin.y), ImVec2(clipWin.xMax(), clipWin.yMax()), true);
    for (const auto& c : o.components()) {
      Engine::Component* comp = c.get();
      if (!comp->enabled()) continue;
      if (auto* img = dynamic_cast<Engine::Image*>(comp)) {
        DrawImage(*img, win, n.alpha);
      } else if (auto* txt = dynamic_cast<Engine::Text*>(comp)) {
        DrawText(*txt, win, n);
      } else if (auto* field = dynamic_cast<Engine::InputField*>(comp)) {
        if (field->textComponent == nullptr) DrawBareField(*field, win, n);
      } else if (auto* toggle = dynamic_cast<Engine::Toggle*>(comp)) {
        if (toggle->graphic == nullptr) DrawBareToggle(*toggle, win, n.alpha);
      } else if (auto* slider = dynamic_cast<Engine::Slider*>(comp)) {
        if (slider->fillRect == nullptr && slider->handleRect == nullptr) DrawBareSlider(*slider, win, n.alpha);
      } else if (auto* scroll = dynamic_cast<Engine::ScrollRect*>(comp)) {
        DrawScrollBar(*scroll, n.alpha);
      }
    }
    if (clip) list->PopClipRect();
    ConsumeParticles(o, n, win);
    return true;
  }

  void Leave(const NodeGeometry&) {
    if (!offScope.empty()) offScope.pop_back();
  }

  // Returns the first entry for the image, or null. The pointer leads into the vector, so use it
  // before anything is added.
  static const Engine::Color* In(const std::vector<std::pair<const Engine::Image*, Engine::Color>>& v,
                                 const Engine::Image* i) {
    for (const auto& [img, tint] : v)
      if (img == i) return &tint;
    return nullptr;
  }

  // The tint in force for the object being visited, or null. It points into offScope and holds
  // only until the next push or pop.
  const Engine::Color* OffTint() const {
    return offScope.empty() || !offScope.back() ? nullptr : &*offScope.back();
  }

  void DrawImage(const Engine::Image& img, Engine::Rect win, float alpha) {
    ++r.stats_.images;
    Engine::Color color = img.color.WithAlpha(img.color.a * alpha);
    // An image's own disabled entry comes first, then the tint inherited from a widget above, and
    // only then the pressed tint.
    if (const Engine::Color* t = In(disabled, &img)) color = Disabled(color, *t);
    else if (const Engine::Color* scope = OffTint()) color = Disabled(color, *scope);
    else if (const Engine::Color* p = In(pressedImages, &img)) color = Mul(color, *p);
    if (color.a <= 0.002f || win.width <= 0.0f || win.height <= 0.0f) return;
    // Shrinks to a centred square: a 100 by 60 rect becomes 60 by 60, moved right by 20. The fill
    // region below is computed from this smaller rect.
    if (img.preserveAspect && std::fabs(win.width - win.height) > 0.5f) {
      const float s = std::min(win.width, win.height);
      win = Engine::Rect{win.x + (win.width - s) * 0.5f, win.y + (win.height - s) * 0.5f, s, s};
    }
    const FillRegion fill = FillRegionOf(img, Engine::Vector2{win.width, win.height});
    if (fill.empty) return;
    RadialSweep sweep;
    // A full radial fill needs no sweep and is drawn as a whole shape.
    const bool radial = img.type == Engine::Image::ImageType::Filled && IsRadial(img.fillMethod) && !fill.full;
    if (radial) sweep = RadialSweepFor(img.fillMethod, img.fillOrigin, img.fillClockwise, img.fillAmount());
    // Begin sets the rect and fill that the sprite's drawing function works in, so it must precede
    // the call at the end.
    painter.Begin(win, fill, radial ? &sweep : nullptr);
    SpriteArgs args;
    args.name = img.sprite;
    args.number = SpriteLibrary::TrailingNumber(img.sprite);
    args.color = color;
    args.time = painter.time;
    args.object = img.gameObject();
    r.sprites_->Find(img.sprite)(painter, args);
  }

  void DrawText(const Engine::Text& txt, const Engine::Rect& win, const NodeGeometry& n) {
    const bool caret = std::find(caretTexts.begin(), caretTexts.end(), &txt) != caretTexts.end();
    // An empty text is still laid out while it is being edited, because the layout supplies the
    // caret's position.
    if (txt.text.empty() && !caret) return;
    ++r.stats_.texts;
    TextLayoutInput in;
    in.pxPerFontUnit = WindowPxPerFontUnit(n);
    in.fontPx = static_cast<float>(txt.fontSize) * in.pxPerFontUnit;
    // Too small to read; the text is skipped but has already been counted.
    if (in.fontPx < 2.0f) return;
    in.box = win;
    in.alignment = txt.alignment;
    in.shrinkToFit = true;
    in.minPx = MinTextPx(map.scale);
    const TextLayoutResult layout = r.text_.Layout(txt.spans(), in);
    r.text_.SetList(list);
    // The label of a widget that cannot be used fades with its picture.
    const Engine::Color* off = OffTint();
    // Only the tint's alpha is applied, so rich-text colours keep their hue.
    r.text_.Draw(layout, off != nullptr ? n.alpha * off->a : n.alpha);
    if (caret) DrawCaret(layout, in.fontPx, txt.color.WithAlpha(txt.color.a * n.alpha));
  }

  void DrawCaret(const TextLayoutResult& layout, float px, Engine::Color color) {
    // Blinks once a second, on for the first 0.6: shown at 12.5 s, hidden at 12.7 s.
    if (std::fmod(now, 1.0) >= 0.6) return;
    // Falls back to the font size when the layout gives no caret height.
    const float h = layout.caretHeight > 0.0f ? layout.caretHeight : px;
    list->AddLine(ImVec2(layout.caret.x + 1.0f, layout.caret.y), ImVec2(layout.caret.x + 1.0f, layout.caret.y + h),
                  Painter::ToU32(color), std::max(1.0f, px * 0.08f));
  }

  void DrawBareField(const Engine::InputField& field, const Engine::Rect& win, const NodeGeometry& n) {
    Engine::Text::RichSpan span;
    span.text = field.text();
    span.color = Engine::Color{0.1f, 0.1f, 0.1f, n.alpha};
    TextLayoutInput in;
    in.pxPerFontUnit = WindowPxPerFontUnit(n);
    in.fontPx = 40.0f * in.pxPerFontUnit;
    // Leaves a margin of 0.3 of the font size on each side: 12 pixels for 40 pixel text.
    in.box = Engine::Rect{win.x + in.fontPx * 0.3f, win.y, win.width - in.fontPx * 0.6f, win.height};
    in.alignment = Engine::TextAnchor::MiddleLeft;
    const TextLayoutResult layout = r.text_.Layout({span}, in);
    r.text_.SetList(list);
    // The object's alpha is already in the span's colour; passing it here again would fade the
    // text twice.
    r.text_.Draw(layout, 1.0f);
    if (field.isFocused()) DrawCaret(layout, in.fontPx, span.color);
  }

  void DrawBareToggle(const Engine::Toggle& t, const Engine::Rect& win, float alpha) {
    // In a 200 by 50 rect this gives a 40 pixel box, 5 pixels in from the left and top, leaving
    // the rest for a label.
    const float s = std::min(win.width, win.height) * 0.8f;
    const Engine::Rect box{win.x + (win.height - s) * 0.5f, win.y + (win.height - s) * 0.5f, s, s};
    painter.Begin(box, FillRegion{true, false, {}}, nullptr);
    const float a = alpha * (t.IsInteractable() ? 1.0f : 0.5f);
    painter.Rect(0.0f, 0.0f, 1.0f, 1.0f, Engine::Color{0.95f, 0.96f, 0.98f, a}, 0.2f);
    if (t.isOn()) painter.Rect(0.18f, 0.18f, 0.82f, 0.82f, Engine::Color{0.23f, 0.53f, 1.0f, a}, 0.15f);
  }

  void DrawBareSlider(const Engine::Slider& s, const Engine::Rect& win, float alpha) {
    const bool horizontal =
        s.direction() == Engine::Slider::Direction::LeftToRight || s.direction() == Engine::Slider::Direction::RightToLeft;
    const bool reversed =
        s.direction() == Engine::Slider::Direction::RightToLeft || s.direction() == Engine::Slider::Direction::TopToBottom;
    float t = s.normalizedValue();
    // Turns the value into a position from the left or bottom edge. At 0.25, right to left, t is
    // 0.75 and the fill runs from there to the right edge.
    if (reversed) t = 1.0f - t;
    const float a = alpha * (s.IsInteractable() ? 1.0f : 0.5f);
    const ImU32 track = Painter::ToU32(Engine::Color{0.8f, 0.82f, 0.86f, a});
    const ImU32 fill = Painter::ToU32(Engine::Color{0.23f, 0.53f, 1.0f, a});
    if (horizontal) {
      const float th = std::max(2.0f, win.height * 0.25f);
      const float cy = win.y + win.height * 0.5f;
      list->AddRectFilled(ImVec2(win.x, cy - th * 0.5f), ImVec2(win.xMax(), cy + th * 0.5f), track, th * 0.5f);
      const float x = win.x + win.width * t;
      if (reversed)
        list->AddRectFilled(ImVec2(x, cy - th * 0.5f), ImVec2(win.xMax(), cy + th * 0.5f), fill, th * 0.5f);
      else
        list->AddRectFilled(ImVec2(win.x, cy - th * 0.5f), ImVec2(x, cy + th * 0.5f), fill, th * 0.5f);
      list->AddCircleFilled(ImVec2(x, cy), win.height * 0.45f, Painter::ToU32(Engine::Color{1, 1, 1, a}), 24);
      list->AddCircle(ImVec2(x, cy), win.height * 0.45f, fill, 24, 1.5f);
    } else {
      const float tw = std::max(2.0f, win.width * 0.25f);
      const float cx = win.x + win.width * 0.5f;
      list->AddRectFilled(ImVec2(cx - tw * 0.5f, win.y), ImVec2(cx + tw * 0.5f, win.yMax()), track, tw * 0.5f);
      // Window y points down, so a larger t moves the knob up from the bottom edge.
      const float y = win.yMax() - win.height * t;
      list->AddCircleFilled(ImVec2(cx, y), win.width * 0.45f, Painter::ToU32(Engine::Color{1, 1, 1, a}), 24);
      list->AddCircle(ImVec2(cx, y), win.width * 0.45f, fill, 24, 1.5f);
    }
  }

  void DrawScrollBar(const Engine::ScrollRect& s, float alpha) {
    if (s.content == nullptr || s.gameObject() == nullptr || !s.vertical) return;
    const Engine::GameObject& viewObject = s.viewport != nullptr ? *s.viewport : *s.gameObject();
    const Engine::Rect view = Engine::RectUtility::WorldRectInCanvas(viewObject);
    const Engine::Rect content = Engine::RectUtility::WorldRectInCanvas(*s.content);
    // Content must exceed the view by more than one canvas unit, so rounding alone brings up no
    // bar. This also keeps the divisor below above zero.
    if (content.height <= view.height + 1.0f || view.height <= 0.0f) return;
    const float scale = Engine::RectUtility::ScaleFactor(viewObject) / map.scale;
    // Canvas y points up, so xMax and yMax name the top right corner, where the bar hangs.
    const Engine::Vector2 topLeftScreen = Engine::RectUtility::CanvasToScreen(viewObject, {view.xMax(), view.yMax()});
    const Engine::Vector2 topRight = map.ScreenToWindow(topLeftScreen);
    const float h = view.height * scale;
    // The thumb takes the visible share of the track: a 400 pixel view on content 1000 high gives
    // 160, and never less than 12.
    const float thumb = std::max(h * view.height / content.height, 12.0f);
    const float pos = std::clamp(s.verticalNormalizedPosition(), 0.0f, 1.0f);
    // Position 1 is the top. With a 400 pixel track and a 160 pixel thumb, 0.25 puts the thumb 240
    // * 0.75 = 180 pixels down.
    const float y = topRight.y + (h - thumb) * (1.0f - pos);
    const float w = std::max(3.0f, 8.0f * scale);
    list->AddRectFilled(ImVec2(topRight.x - w - 2.0f, y), ImVec2(topRight.x - 2.0f, y + thumb),
                        Painter::ToU32(Engine::Color{0.0f, 0.0f, 0.0f, 0.3f * alpha}), w * 0.5f);
  }

  void ConsumeParticles(Engine::GameObject& o, const NodeGeometry& n, const Engine::Rect& win) {
    for (const auto& c : o.components()) {
      auto* ps = dynamic_cast<Engine::ParticleSystem*>(c.get());
      if (ps == nullptr || !ps->isActiveAndEnabled()) continue;
      for (const Engine::ParticleSystem::Burst& b : ps->ConsumeBursts()) {
        // Bursts over half a second old are dropped, so an emitter that was not visited for a
        // while does not release stale sparks.
        if (b.time < Engine::Time::timeAsDouble - 0.5) continue;
        ImVec2 at(win.x + win.width * 0.5f, win.y + win.height * 0.5f);
        const Engine::RectUtility::Placement rp = Engine::RectUtility::RootPlacement(*n.root);
        if (rp.worldScale > 0.0f) {
          // Below a world-space canvas the burst happened at a world position: it stays there
          // even when the emitter moves on.
          const Engine::Vector2 canvas{(b.position.x - rp.worldOrigin.x) * rp.worldScale,
                                       (b.position.y - rp.worldOrigin.y) * rp.worldScale};
          const Engine::Vector2 w = map.ScreenToWindow(Engine::RectUtility::CanvasToScreen(*n.root, canvas));
          at = ImVec2(w.x, w.y);
        } else if (win.width <= 0.0f && win.height <= 0.0f) {
          // An emitter without any size is placed by its pivot.
          const Engine::Vector2 p = map.ScreenToWindow(n.pivotScreen);
          at = ImVec2(p.x, p.y);
        }
        // Warm sparks, unless the system's own picture says what its particles look like.
        Engine::Color color{1.0f, 0.86f, 0.45f, 1.0f};
        if (const Engine::Image* img = o.GetComponent<Engine::Image>(); img != nullptr && LooksLikeParticle(img->sprite))
          color = img->color;
        // Spark size follows the text scale but not below 0.2, so sparks stay visible on a tiny
        // canvas.
        const float unit = std::max(0.2f, n.fontScale / map.scale);
        // Filed under the root, the same key EndRoot passes when it draws the sparks.
        r.effects_.Burst(n.root, at, b.count, color, unit);
      }
    }
  }
};

// Effects advance before the walk because the visitor reads pulses and draws sparks from them.
// Counters are reset first, so stats() describes the latest frame only.
void Renderer::Draw(Engine::Scene& scene, const ScreenMapping& mapping, ImDrawList* list, double now,
                    const Engine::GameObject* pressed) {
  stats_ = Stats{};
  effects_.Advance(now);
  text_.SetList(list);
  DrawVisitor v(*this, mapping, list, now, pressed);
  SceneWalker::Walk(scene, v);
}

}  // namespace Frontend
