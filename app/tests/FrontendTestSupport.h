#pragma once
// Small scenes and helpers shared by the front end's tests.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <imgui.h>

#include "Engine/Core/Canvas.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Screen.h"
#include "Engine/Debug.h"
#include "Engine/UI/Image.h"
#include "frontend/FontManager.h"
#include "frontend/ScreenMapping.h"

namespace FrontendTest {

// A scene on a manual clock with the engine screen set to a window's mapping.
struct SceneFixture {
  explicit SceneFixture(int windowW = 540, int windowH = 960)
      : clock(std::make_shared<Engine::ManualClock>()), scene(std::make_unique<Engine::Scene>(clock)) {
    mapping = Frontend::ScreenMapping::ForWindow(windowW, windowH);
    mapping.Apply();
  }
  ~SceneFixture() {
    scene.reset();
    Engine::Screen::SetResolution(1080, 1920);
  }

  Engine::GameObject* Canvas(const char* name, int sortingOrder = 0) {
    Engine::GameObject* root = scene->CreateObject(name);
    root->AddComponent<Engine::Canvas>()->sortingOrder = sortingOrder;
    return root;
  }
  // A child placed by centre and size in canvas units.
  Engine::GameObject* Box(const char* name, Engine::GameObject* parent, Engine::Vector2 centre, Engine::Vector2 size) {
    Engine::GameObject* o = scene->CreateObject(name, parent);
    o->rect.anchoredPosition = centre;
    o->rect.sizeDelta = size;
    return o;
  }
  Engine::Image* Picture(Engine::GameObject* o, const char* sprite = "") {
    auto* img = o->AddComponent<Engine::Image>();
    img->sprite = sprite;
    return img;
  }
  // Engine screen point of a canvas point of the root canvas.
  Engine::Vector2 Screen(Engine::Vector2 canvas) const {
    const float s = std::sqrt((static_cast<float>(Engine::Screen::width) / 1080.0f) *
                              (static_cast<float>(Engine::Screen::height) / 1920.0f));
    return {canvas.x * s + static_cast<float>(Engine::Screen::width) * 0.5f,
            canvas.y * s + static_cast<float>(Engine::Screen::height) * 0.5f};
  }
  void Frame(double seconds = 1.0 / 60.0) {
    clock->Advance(seconds);
    scene->Frame();
  }

  std::shared_ptr<Engine::ManualClock> clock;
  std::unique_ptr<Engine::Scene> scene;
  Frontend::ScreenMapping mapping;
};

// Collects log lines while alive.
struct LogCapture {
  LogCapture() {
    Engine::Debug::SetStderr(false);
    Engine::Debug::SetSink([this](Engine::Debug::Level level, std::string_view line) {
      lines.emplace_back(level, std::string(line));
    });
  }
  ~LogCapture() {
    Engine::Debug::SetSink({});
    Engine::Debug::SetStderr(true);
  }
  int Count(Engine::Debug::Level level, std::string_view part = {}) const {
    int n = 0;
    for (const auto& [l, text] : lines)
      if (l == level && text.find(part) != std::string::npos) ++n;
    return n;
  }
  std::vector<std::pair<Engine::Debug::Level, std::string>> lines;
};

// An ImGui context with the fonts built on the CPU (no window, no OpenGL): enough to build draw
// lists and to measure them.
struct OffscreenImGui {
  explicit OffscreenImGui(int w = 540, int h = 960, const Frontend::GlyphSet& glyphs = {}) {
    context = ImGui::CreateContext();
    ImGui::SetCurrentContext(context);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = ImVec2(static_cast<float>(w), static_cast<float>(h));
    io.DeltaTime = 1.0f / 60.0f;
    fonts.Build(*io.Fonts, glyphs, Frontend::FindFonts("en"));
    unsigned char* pixels = nullptr;
    int tw = 0, th = 0;
    io.Fonts->GetTexDataAsAlpha8(&pixels, &tw, &th);
  }
  ~OffscreenImGui() { ImGui::DestroyContext(context); }
  void NewFrame() {
    ImGui::SetCurrentContext(context);
    ImGui::NewFrame();
  }
  ImDrawList* Background() { return ImGui::GetBackgroundDrawList(); }
  void EndFrame() { ImGui::Render(); }

  ImGuiContext* context = nullptr;
  Frontend::FontManager fonts;
};

}  // namespace FrontendTest
