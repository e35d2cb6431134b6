#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frontend/AudioPlayer.h"
#include "frontend/FontManager.h"
#include "frontend/FrameStats.h"
#include "frontend/InputMapper.h"
#include "frontend/Renderer.h"
#include "frontend/ScreenMapping.h"
#include "frontend/Screenshot.h"
#include "frontend/SpriteLibrary.h"

struct SDL_Window;
struct ImGuiContext;

namespace Engine {
class Scene;
}

namespace Frontend {

struct WindowOptions {
  int width = 540;  // portrait, phone-shaped
  int height = 960;
  std::string title = "Nucleon";
  bool resizable = true;
  bool audio = true;
  // Every text the game may show (its text table in all languages): the font atlas holds their
  // characters from the start. Characters met later are added as they appear.
  std::vector<std::string> glyphTexts;
  // Escape when no field is being edited: close the top panel. Returns whether one closed.
  std::function<bool()> onBack;
  // Extra sprite drawings, added over the built-in ones.
  std::function<void(SpriteLibrary&)> sprites;
  // One frame of the game; Scene::Frame when unset (a session that owns its clock passes its own).
  std::function<void()> onFrame;
  // The quit notification; Scene::SendApplicationQuit when unset (a session that delivers it
  // itself passes its own, so the game's save hooks run once).
  std::function<void()> onQuit;
  // Stop after this many frames (0: run until quit). The quit still reaches the game.
  int maxFrames = 0;
  // Written after the last frame when set.
  std::string screenshotPath;
  // Logs the renderer's median and worst frame time every 600 frames.
  bool timingLog = false;
  // The language whose regional CJK face is used ("" = the system's).
  std::string language;
};

// The game in a desktop window: SDL2 with an OpenGL 3 context (3.3 core, falling back to 3.2,
// 3.0 and 2.1, so Mesa's software llvmpipe is enough), Dear ImGui's draw lists for drawing,
// SDL2_mixer for sound. It owns no game state: each frame it turns events into the model's
// pointer and key input, runs Scene::Frame, plays the queued sounds and draws the model.
//
// Focus: leaving the window (another window takes focus) or minimising it is focus lost;
// coming back is focus regained. Closing it (or Application::Quit) delivers
// OnApplicationQuit before anything is torn down. Frames are paced at
// Application::targetFrameRate (60 when the game sets none) on the system clock.
class Window {
 public:
  explicit Window(WindowOptions options = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Opens the window and sets Engine::Screen from it; false (with a log error) when there is no
  // display or no OpenGL.
  bool Open();
  // The scene to drive and draw. Its Begin runs here when it has not run yet, after the screen
  // size is known. The scene must outlive the window's use of it.
  void Attach(Engine::Scene& scene);
  // One frame. False once the run is over (quit delivered).
  bool Step();
  // Steps, paced, until quit or maxFrames. Returns the process exit code.
  int Run();
  void Close();

  bool quitting() const { return quit_; }
  // Minimised or hidden: frames run the game but draw nothing, and Run waits for events
  // (at most kIdleWaitMs) instead of pacing.
  bool idle() const;
  static constexpr int kIdleWaitMs = 100;
  const ScreenMapping& mapping() const { return mapping_; }
  // Mouse and keys into the model (the engine's EventSystem behind it); null before Attach.
  InputMapper* input() { return input_.get(); }
  Renderer* renderer() { return renderer_.get(); }
  SpriteLibrary& sprites() { return sprites_; }
  AudioPlayer& audio() { return audio_; }
  const FontManager& fonts() const { return fonts_; }
  // Times the font atlas was built (once at Attach, again for characters met later).
  int fontBuilds() const { return fontBuilds_; }
  unsigned windowId() const;
  SDL_Window* sdlWindow() const { return window_; }
  int frames() const { return frames_; }
  // The next frame Step draws is read back (before the swap shows it) into lastCapture().
  void CaptureNextFrame() { captureNext_ = true; }
  const Image8& lastCapture() const { return capture_; }
  const std::string& glRenderer() const { return glRenderer_; }

  // Milliseconds per frame: building the draw lists from the model (the renderer proper), the
  // ImGui render and OpenGL submission, and the whole frame's work before pacing.
  const FrameStats& drawTimes() const { return drawMs_; }
  const FrameStats& submitTimes() const { return submitMs_; }
  const FrameStats& frameTimes() const { return frameMs_; }
  // The buffer swap: with software OpenGL the rasterising and the copy to the display.
  const FrameStats& presentTimes() const { return presentMs_; }

 private:
  bool CreateContext();
  void HandleEvent(const void* event);
  void UpdateMapping();
  void SetFocus(bool focus);
  void RebuildFonts();
  void DeleteFontTexture();
  void Render();
  void DeliverQuit();
  // A quit or close request waits in the event queue.
  bool QuitPending() const;
  // Hides the window and silences it, ahead of the quit's save hooks.
  void HideForQuit();
  void LogTiming() const;
  void SyncTextInput();

  WindowOptions options_;
  SDL_Window* window_ = nullptr;
  void* gl_ = nullptr;
  ImGuiContext* imgui_ = nullptr;
  bool sdlVideo_ = false;
  std::string glsl_;
  std::string glRenderer_;
  Engine::Scene* scene_ = nullptr;
  ScreenMapping mapping_;
  SpriteLibrary sprites_;
  FontManager fonts_;
  FontPaths fontPaths_;
  GlyphSet glyphs_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<InputMapper> input_;
  AudioPlayer audio_;
  bool focused_ = true;
  bool minimized_ = false;
  bool quit_ = false;
  bool quitDelivered_ = false;
  bool hiddenForQuit_ = false;
  bool showOverlay_ = false;
  bool textInputWanted_ = false;
  bool checkTextInput_ = true;
  bool captureNext_ = false;
  bool singleChannelFonts_ = false;
  unsigned fontTexture_ = 0;
  Image8 capture_;
  int frames_ = 0;
  int lastFontRebuildFrame_ = -1000;
  int fontBuilds_ = 0;
  bool glyphsDirty_ = false;
  double lastFrameStart_ = 0.0;
  FrameStats drawMs_;
  FrameStats submitMs_;
  FrameStats frameMs_;
  FrameStats presentMs_;
  std::function<void(const std::string&)> previousUrlHandler_;
};

// Opens a window on the scene and runs it until the player closes it. Returns the exit code
// (1 when no window could be opened).
int RunWindowed(Engine::Scene& scene, const WindowOptions& options = {});

}  // namespace Frontend
