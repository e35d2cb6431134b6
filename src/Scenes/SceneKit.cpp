/*
 * Assembles UI objects from a few primitives, all created in the one scene the kit refers to. Box
 * and Stretch fix an object's place, Img and AddText add what is drawn, and the larger helpers
 * combine these: a labelled button goes through the plain Button, then Label, Box and AddText. The
 * kit keeps no list of what it makes, so callers hold on to the returned pointers.
 */
#include "Scenes/SceneKit.h"

#include "Engine/Media/ParticleSystem.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/VerticalLayoutGroup.h"

using Engine::GameObject;

GameObject* SceneKit::Box(GameObject* parent, const std::string& name, Engine::Vector2 pos, Engine::Vector2 size,
                          Engine::Vector2 anchor) {
  GameObject* o = scene.CreateObject(name, parent);
  // Equal anchors make sizeDelta the plain size and pos an offset from that one point: with kTop,
  // {0, -50} lies 50 units below the parent's top edge.
  o->rect.anchorMin = o->rect.anchorMax = anchor;
  o->rect.anchoredPosition = pos;
  o->rect.sizeDelta = size;
  return o;
}

GameObject* SceneKit::Stretch(GameObject* parent, const std::string& name) {
  GameObject* o = scene.CreateObject(name, parent);
  // Anchors in opposite corners let the size follow the parent's; position and sizeDelta keep the
  // new object's defaults.
  o->rect.anchorMin = {0.0f, 0.0f};
  o->rect.anchorMax = {1.0f, 1.0f};
  return o;
}

GameObject* SceneKit::Overlay(GameObject* layer, const std::string& name, Engine::Vector2 size, GameObject** window) {
  GameObject* slot = Stretch(layer, name);
  // The dimming picture sits on the slot itself and the window is its child, so the window is
  // drawn over it and gets taps first.
  Img(slot, "dim_overlay", Engine::Color{0.0f, 0.0f, 0.0f, 0.45f}, true);
  *window = Box(slot, "Window", {0.0f, 0.0f}, size);
  // The window takes taps as well, so one on its bare background does not reach the dimming layer.
  Img(*window, "panel_window", Palette::kWindow, true);
  slot->SetActive(false);
  return slot;
}

GameObject* SceneKit::ScrollColumn(GameObject* view, float spacing, Engine::ScrollRect** scrollOut) {
  view->AddComponent<Engine::RectMask2D>();
  // Catches the drags between the rows.
  Img(view, "", Engine::Color{0.0f, 0.0f, 0.0f, 0.01f}, true);
  auto* scroll = view->AddComponent<Engine::ScrollRect>();
  scroll->horizontal = false;
  scroll->movementType = Engine::ScrollRect::MovementType::Clamped;
  GameObject* content = scene.CreateObject("Content", view);
  // Spans the view's width and hangs from its top edge with the pivot there, so added rows make it
  // grow downwards.
  content->rect = {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}};
  auto* column = content->AddComponent<Engine::VerticalLayoutGroup>();
  column->spacing = spacing;
  column->childForceExpandHeight = false;
  column->childControlHeight = true;
  // Takes the height from the rows the layout group stacks; the zero height set above is just a
  // start.
  content->AddComponent<Engine::ContentSizeFitter>()->verticalFit = Engine::ContentSizeFitter::FitMode::PreferredSize;
  scroll->content = content;
  scroll->viewport = view;
  if (scrollOut) *scrollOut = scroll;
  return content;
}

Engine::Image* SceneKit::Img(GameObject* o, const std::string& sprite, Engine::Color color, bool catchesTaps) {
  auto* img = o->AddComponent<Engine::Image>();
  img->sprite = sprite;
  img->color = color;
  img->raycastTarget = catchesTaps;
  return img;
}

Engine::Text* SceneKit::AddText(GameObject* o, int fontSize, std::optional<Engine::Color> color,
                                Engine::TextAnchor align, const std::string& text) {
  auto* t = o->AddComponent<Engine::Text>();
  t->fontSize = fontSize;
  t->alignment = align;
  // An empty optional leaves the component's own colour in place.
  if (color) t->color = *color;
  t->raycastTarget = false;
  t->text = text;
  return t;
}

Engine::Text* SceneKit::Label(GameObject* parent, const std::string& name, Engine::Vector2 pos, Engine::Vector2 size,
                              int fontSize, Engine::Color color, Engine::TextAnchor align, const std::string& text) {
  return AddText(Box(parent, name, pos, size), fontSize, color, align, text);
}

Engine::Button* SceneKit::AddButton(GameObject* o, Engine::Image* target) {
  auto* b = o->AddComponent<Engine::Button>();
  b->targetGraphic = target;
  return b;
}

Engine::Button* SceneKit::Button(GameObject* parent, const std::string& name, Engine::Vector2 pos,
                                 Engine::Vector2 size, const std::string& sprite, Engine::Color color,
                                 Engine::Vector2 anchor) {
  GameObject* o = Box(parent, name, pos, size, anchor);
  auto* b = o->AddComponent<Engine::Button>();
  b->targetGraphic = Img(o, sprite, color, true);
  return b;
}

Engine::Button* SceneKit::Button(GameObject* parent, const std::string& name, Engine::Vector2 pos,
                                 Engine::Vector2 size, const std::string& sprite, Engine::Color color,
                                 Engine::Text** label, int fontSize) {
  Engine::Button* b = Button(parent, name, pos, size, sprite, color);
  // Passing null for label makes no text at all. The label ignores taps, so they land on the
  // button's picture beneath it.
  if (label) *label = Label(b->gameObject(), "Label", {0.0f, 0.0f}, size, fontSize);
  return b;
}

Engine::ParticleSystem* SceneKit::Burst(GameObject* o, int count, float duration, float lifetime) {
  auto* ps = o->AddComponent<Engine::ParticleSystem>();
  ps->playOnAwake = false;
  ps->loop = false;
  ps->duration = duration;
  ps->startLifetime = lifetime;
  // With no steady rate the burst is all that comes out: a count of 40 with a lifetime of 0.9
  // sends 40 particles at once, each lasting 0.9 seconds.
  ps->emission.rateOverTime = 0.0f;
  ps->emission.burstCount = count;
  return ps;
}
