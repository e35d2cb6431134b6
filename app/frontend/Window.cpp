/*
 * Runs a scene in an SDL window with an OpenGL context, drawing through ImGui's background draw
 * list. Open builds the window, context, renderer and sound; Attach then ties in a scene and
 * builds the font atlas; Run repeats Step, which handles events, ticks the game, draws and swaps.
 * Quitting has stages: a close request hides the window, DeliverQuit runs the quit hooks once, and
 * Close tears everything down. The frame counter, the mapping and the quit flags are shared by
 * these methods, and all of them belong on the thread that owns the GL context.
 */
#include "frontend/Window.h"

#include "Language/TextTableInfo.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

#include "Engine/Core/Application.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Screen.h"
#include "Engine/Debug.h"
#include "Engine/UI/Text.h"

namespace Frontend {

namespace {

double NowSeconds() {
  using Clock = std::chrono::steady_clock;
  // Set on the first call, so times count from there; the steady clock keeps differences from
  // going negative when the system time is changed.
  static const Clock::time_point start = Clock::now();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The texts of the scene as it was built: the atlas holds them from the first frame.
void CollectSceneTexts(const Engine::Scene& scene, GlyphSet& glyphs) {
  scene.ForEachObject([&](Engine::GameObject& o) {
    for (const auto& c : o.components()) {
      if (auto* t = dynamic_cast<const Engine::Text*>(c.get())) glyphs.AddText(t->text);
    }
  });
}

}  // namespace

Window::Window(WindowOptions options) : options_(std::move(options)) {}

Window::~Window() { Close(); }

unsigned Window::windowId() const { return window_ != nullptr ? SDL_GetWindowID(window_) : 0; }

bool Window::CreateContext() {
  struct Attempt {
    int major, minor;
    bool core;
    const char* glsl;
  };
  static constexpr Attempt kAttempts[] = {
      {3, 3, true, "#version 150"}, {3, 2, true, "#version 150"}, {3, 0, false, "#version 130"},
      {2, 1, false, "#version 120"}};
  // Goes from the newest version to the oldest and keeps the first that works, with the GLSL
  // header to match. SDL keeps attributes between attempts, so the profile and flags are set to 0
  // again for the non-core ones.
  for (const Attempt& a : kAttempts) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, a.major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, a.minor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, a.core ? SDL_GL_CONTEXT_PROFILE_CORE : 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, a.core ? SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG : 0);
    gl_ = SDL_GL_CreateContext(window_);
    if (gl_ != nullptr) {
      glsl_ = a.glsl;
      return true;
    }
  }
  return false;
}

bool Window::Open() {
  // Opening twice is harmless to the state: the second call changes nothing and reports success.
  if (window_ != nullptr) return true;
  // A click on an inactive window is already a tap; mobile-style app events stay ours.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Engine::Debug::LogError(std::string("No window: SDL video could not start (") + SDL_GetError() + ")");
    return false;
  }
  // Set only after SDL started, so Close gives back the subsystems exactly when this call took
  // them.
  sdlVideo_ = true;
  // SDL reads these attributes while creating the window, so they have to come first.
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options_.resizable) flags |= SDL_WINDOW_RESIZABLE;
  window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options_.width, options_.height, flags);
  if (window_ == nullptr) {
    Engine::Debug::LogError(std::string("No window: ") + SDL_GetError());
    Close();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, 240, 320);
  if (!CreateContext()) {
    Engine::Debug::LogError(std::string("No OpenGL context (3.3, 3.2, 3.0 or 2.1): ") + SDL_GetError());
    Close();
    return false;
  }
  SDL_GL_MakeCurrent(window_, gl_);
  // Frames are paced by the main loop, on the game's target rate.
  SDL_GL_SetSwapInterval(0);
  // glGetString answers only with a current context, and may return null, hence the checks.
  if (const GLubyte* r = glGetString(GL_RENDERER)) glRenderer_ = reinterpret_cast<const char*>(r);
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  Engine::Debug::Log("Window: OpenGL " + std::string(version != nullptr ? version : "?") + " on " + glRenderer_);

  IMGUI_CHECKVERSION();
  imgui_ = ImGui::CreateContext();
  ImGui::SetCurrentContext(imgui_);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // no imgui.ini beside the game
  io.LogFilename = nullptr;
  io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
  ImGui::StyleColorsDark();
  if (!ImGui_ImplOpenGL3_Init(glsl_.c_str()) || !ImGui_ImplOpenGL3_CreateDeviceObjects()) {
    Engine::Debug::LogError("No window: the OpenGL renderer could not start");
    Close();
    return false;
  }
  // The font texture is ours: one byte a pixel where the context can swizzle (3.3 and later),
  // instead of the back end's four.
  ImGui_ImplOpenGL3_DestroyFontsTexture();
  int major = 0;
  int minor = 0;
  // "3.3.0 ..." and "4.6 ..." turn the single-channel path on, "3.2 ..." does not. A version that
  // cannot be parsed leaves the flag as it was.
  if (version != nullptr && std::sscanf(version, "%d.%d", &major, &minor) == 2)
    singleChannelFonts_ = major > 3 || (major == 3 && minor >= 3);
  SDL_StopTextInput();  // only while a field is being edited

  renderer_ = std::make_unique<Renderer>(fonts_, sprites_);
  if (options_.sprites) options_.sprites(sprites_);
  // An empty option means the system's language; the choice decides which font files are looked
  // up.
  const std::string language = options_.language.empty() ? Engine::Application::systemLanguage : options_.language;
  fontPaths_ = FindFonts(language);
  for (const std::string& t : options_.glyphTexts) glyphs_.AddText(t);
  UpdateMapping();

  if (options_.audio) {
    audio_.Open();
  } else {
    Engine::Debug::Log("Sound is off (--no-sound)");
  }
  // Kept so that Close can put it back when the window goes.
  previousUrlHandler_ = Engine::Application::openUrlHandler;
  Engine::Application::openUrlHandler = [](const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Engine::Debug::LogWarning("Could not open " + url + ": " + SDL_GetError());
  };
  return true;
}

// Needs a successful Open, since without a window or ImGui context the mapping and the font build
// return early. The scene is not owned and has to outlive the window or its Close.
void Window::Attach(Engine::Scene& scene) {
  scene_ = &scene;
  input_ = std::make_unique<InputMapper>(scene);
  // Comes before Begin, so the scene's start code already sees the real screen size.
  UpdateMapping();
  if (!scene.begun()) scene.Begin();
  // Collected after Begin, so texts set by the start code are in the first atlas too.
  CollectSceneTexts(scene, glyphs_);
  // Every character of the text table, so a language switch finds its glyphs in the atlas.
  for (char32_t cp : TextTableInfo::Codepoints()) glyphs_.Add(cp);
  RebuildFonts();
}

void Window::UpdateMapping() {
  if (window_ == nullptr) return;
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  const ScreenMapping m = ScreenMapping::ForWindow(w, h);
  // Also compares Engine::Screen, so the mapping is applied again if the screen size there was
  // changed from elsewhere while the window stayed the same.
  if (!(m == mapping_) || Engine::Screen::width != m.screenWidth || Engine::Screen::height != m.screenHeight) {
    mapping_ = m;
    mapping_.Apply();
  }
  // Done even when nothing changed: Attach creates a new input mapper after Open has already
  // stored the mapping, and the mapper would otherwise not get it.
  if (input_ != nullptr) input_->SetMapping(mapping_);
}

// Replaces the whole atlas and its texture; the old texture is deleted first, whichever of the two
// paths made it. Must not run between NewFrame and Render, where draw commands may still refer to
// the old texture, so Step calls it before drawing.
void Window::RebuildFonts() {
  if (imgui_ == nullptr) return;
  ImGui::SetCurrentContext(imgui_);
  ImGuiIO& io = ImGui::GetIO();
  ImGui_ImplOpenGL3_DestroyFontsTexture();
  DeleteFontTexture();
  fonts_.Build(*io.Fonts, glyphs_, fontPaths_);
  if (singleChannelFonts_) {
    unsigned char* pixels = nullptr;
    int w = 0;
    int h = 0;
    io.Fonts->GetTexDataAsAlpha8(&pixels, &w, &h);
    // The caller's texture binding is saved here and restored after the upload.
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};  // white, the coverage as alpha
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    // Rows are one byte a pixel and tightly packed. With the default alignment of 4, a
    // 510-pixel-wide row would be read as 512 bytes and the glyphs would shear.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, w, h, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
    fontTexture_ = tex;
    io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(tex)));
  } else {
    ImGui_ImplOpenGL3_CreateFontsTexture();
    // The texture is on the GPU; the RGBA copy is not needed (the alpha one stays for rebuilds).
    if (io.Fonts->TexPixelsRGBA32 != nullptr && io.Fonts->TexPixelsAlpha8 != nullptr) {
      IM_FREE(io.Fonts->TexPixelsRGBA32);
      io.Fonts->TexPixelsRGBA32 = nullptr;
    }
  }
  lastFontRebuildFrame_ = frames_;
  // The atlas now covers the glyph set, and the frame stored above starts the wait before the next
  // rebuild.
  glyphsDirty_ = false;
  ++fontBuilds_;
}

void Window::DeleteFontTexture() {
  if (fontTexture_ != 0) {
    const GLuint tex = fontTexture_;
    glDeleteTextures(1, &tex);
    fontTexture_ = 0;
  }
}

// Passes on changes only: minimising can report both a minimise and a focus loss, and the scene
// hears of it once. Losing focus also cancels the press in progress, whose release may never reach
// this window.
void Window::SetFocus(bool focus) {
  // Hiding the window for the quit takes its focus too; the quit is the news, not that.
  if (focus == focused_ || hiddenForQuit_) return;
  focused_ = focus;
  if (!focus && input_ != nullptr) input_->Cancel();
  if (scene_ != nullptr) scene_->SendApplicationFocus(focus);
}

// ev must point to an SDL_Event; it is cast without a check. Quit requests only set a flag here,
// and Step acts on it once the queue is empty.
void Window::HandleEvent(const void* ev) {
  const SDL_Event& e = *static_cast<const SDL_Event*>(ev);
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          quit_ = true;
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          SetFocus(false);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          SetFocus(true);
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          minimized_ = true;
          SetFocus(false);
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
          minimized_ = false;
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
          UpdateMapping();
          break;
        default:
          break;
      }
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      if (scene_ != nullptr) scene_->SendApplicationPause(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      if (scene_ != nullptr) scene_->SendApplicationPause(false);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT && input_ != nullptr) {
        input_->MouseDown(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        // Clicks and keys can move the focus between fields; the flag makes SyncTextInput look
        // once after all events of the frame.
        checkTextInput_ = true;
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT && input_ != nullptr) {
        input_->MouseUp(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        checkTextInput_ = true;
      }
      break;
    case SDL_MOUSEMOTION:
      if (input_ != nullptr) input_->MouseMove(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      break;
    case SDL_MOUSEWHEEL:
      if (input_ != nullptr) {
        float x = e.wheel.preciseX;
        float y = e.wheel.preciseY;
        // Flipped devices report the opposite sign, so a y of -1 becomes 1 and scrolling has one
        // direction for the mapper.
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
          x = -x;
          y = -y;
        }
        int mx = 0;
        int my = 0;
        // The pointer position is asked for separately, in the same window coordinates as the
        // button events.
        SDL_GetMouseState(&mx, &my);
        input_->Wheel(static_cast<float>(mx), static_cast<float>(my), x, y);
      }
      break;
    case SDL_TEXTINPUT:
      if (input_ != nullptr) input_->Text(e.text.text);
      break;
    case SDL_KEYDOWN: {
      if (input_ == nullptr) break;
      checkTextInput_ = true;
      const SDL_Keycode k = e.key.keysym.sym;
      if (k == SDLK_ESCAPE || k == SDLK_AC_BACK) {
        // The input mapper gets the key first; onBack runs only when it had no use for it.
        if (!input_->Escape() && options_.onBack) options_.onBack();
      } else if (k == SDLK_BACKSPACE) {
        input_->Backspace();
      } else if (k == SDLK_RETURN || k == SDLK_KP_ENTER) {
        input_->Enter();
      } else if (k == SDLK_v && (e.key.keysym.mod & KMOD_CTRL) != 0) {
        if (char* clip = SDL_GetClipboardText()) {
          input_->Text(clip);
          // The clipboard text is a copy made by SDL and has to be released with SDL_free.
          SDL_free(clip);
        }
      } else if (k == SDLK_F3) {
        showOverlay_ = !showOverlay_;
      }
      break;
    }
    default:
      break;
  }
}

void Window::SyncTextInput() {
  if (!checkTextInput_ || input_ == nullptr) return;
  checkTextInput_ = false;
  const bool want = input_->focusedField() != nullptr;
  // SDL is called only on a change, so moving from one field to another does not restart text
  // input.
  if (want != textInputWanted_) {
    textInputWanted_ = want;
    if (want)
      SDL_StartTextInput();
    else
      SDL_StopTextInput();
  }
}

// Needs the scene, input mapper and renderer in place, which Open and Attach see to. The scene
// goes to the background list, so the stats window lies on top of it.
void Window::Render() {
  ImGui::SetCurrentContext(imgui_);
  ImGuiIO& io = ImGui::GetIO();
  int dw = 0;
  int dh = 0;
  SDL_GL_GetDrawableSize(window_, &dw, &dh);
  io.DisplaySize = ImVec2(static_cast<float>(mapping_.windowWidth), static_cast<float>(mapping_.windowHeight));
  // Layout is in window units and the framebuffer in pixels: a 540-wide window with a 1080-pixel
  // drawable gives a scale of 2. A window of zero size falls back to 1 instead of dividing by
  // zero.
  io.DisplayFramebufferScale = ImVec2(mapping_.windowWidth > 0 ? static_cast<float>(dw) / mapping_.windowWidth : 1.0f,
                                      mapping_.windowHeight > 0 ? static_cast<float>(dh) / mapping_.windowHeight : 1.0f);
  const double t0 = NowSeconds();
  // ImGui requires a positive time step after the first frame, so the first gets a sixtieth of a
  // second and later ones at least 0.1 ms.
  io.DeltaTime = frames_ == 0 ? 1.0f / 60.0f : std::max(1e-4f, static_cast<float>(t0 - lastFrameStart_));
  ImGui_ImplOpenGL3_NewFrame();
  ImGui::NewFrame();
  renderer_->Draw(*scene_, mapping_, ImGui::GetBackgroundDrawList(), t0, input_->pressedObject());
  const double t1 = NowSeconds();
  if (showOverlay_) {
    ImGui::SetNextWindowPos(ImVec2(6.0f, 6.0f));
    ImGui::SetNextWindowBgAlpha(0.6f);
    ImGui::Begin("##stats", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoInputs |
                     ImGuiWindowFlags_NoSavedSettings);
    const Renderer::Stats& s = renderer_->stats();
    ImGui::Text("draw %.2f ms (worst %.2f)  submit %.2f ms", drawMs_.Median(), drawMs_.Max(), submitMs_.Median());
    ImGui::Text("objects %d  images %d  texts %d  culled %d", s.objects, s.images, s.texts, s.culled);
    ImGui::Text("%s", glRenderer_.c_str());
    ImGui::End();
  }
  ImGui::Render();
  const Engine::Color clear = Renderer::ClearColor();
  glViewport(0, 0, dw, dh);
  glClearColor(clear.r, clear.g, clear.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  const double t2 = NowSeconds();
  // CPU time only: the first figure covers recording the scene, the second the overlay and the GL
  // calls, not the GPU's own work.
  drawMs_.Add((t1 - t0) * 1000.0);
  submitMs_.Add((t2 - t1) * 1000.0);
}

// Looks ahead for a close request without taking anything out: the events stay queued for
// HandleEvent. It sees up to 64 events in the range from SDL_QUIT to SDL_WINDOWEVENT, and an error
// count of -1 simply skips the loop.
bool Window::QuitPending() const {
  SDL_PumpEvents();
  SDL_Event queued[64];
  const int n = SDL_PeepEvents(queued, 64, SDL_PEEKEVENT, SDL_QUIT, SDL_WINDOWEVENT);
  for (int i = 0; i < n; ++i) {
    if (queued[i].type == SDL_QUIT) return true;
    if (queued[i].type == SDL_WINDOWEVENT && queued[i].window.event == SDL_WINDOWEVENT_CLOSE) return true;
  }
  return false;
}

void Window::HideForQuit() {
  if (window_ == nullptr || hiddenForQuit_) return;
  // Set before hiding, so the focus loss that hiding causes is ignored by SetFocus.
  hiddenForQuit_ = true;
  SDL_HideWindow(window_);
  audio_.Close();  // the device's drain, too, happens out of sight
}

bool Window::idle() const {
  if (window_ == nullptr) return false;
  return minimized_ || (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

// One turn of the loop; false means stop, either because the quit was delivered or because there
// is no window or scene.
bool Window::Step() {
  if (window_ == nullptr || scene_ == nullptr) return false;
  if (quitDelivered_) return false;
  const double start = NowSeconds();
  // A close request usually comes with the focus loss, whose save hook runs first: the window
  // goes at once, before any hook waits on the disk.
  if (QuitPending()) HideForQuit();
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) HandleEvent(&e);
  SyncTextInput();
  // A quit from the events ends the turn before the game ticks. A quit the game requests during
  // its own frame is handled at the bottom, after that frame was drawn.
  if (quit_) {
    DeliverQuit();
    return false;
  }
  UpdateMapping();
  if (options_.onFrame)
    options_.onFrame();
  else
    scene_->Frame();
  audio_.Pump();
  if (Engine::Application::quitRequested) quit_ = true;

  // Characters the atlas lacked are added, at most every half second of frames (a rebuild takes
  // a moment).
  if (renderer_ != nullptr) {
    // Insert stands first on purpose: with the operands swapped, an already dirty set would
    // short-circuit and the remaining characters would be lost.
    for (char32_t cp : renderer_->TakeMissingGlyphs()) glyphsDirty_ = glyphs_.Insert(cp) || glyphsDirty_;
    // After a rebuild at frame 100, glyphs missing at frame 110 wait until frame 130; the dirty
    // flag carries them over.
    if (glyphsDirty_ && frames_ - lastFontRebuildFrame_ >= 30) RebuildFonts();
  }
  // frames_ is raised further down: with maxFrames 3 this holds while frames_ is 2, the third and
  // last frame.
  const bool lastFrame = options_.maxFrames > 0 && frames_ + 1 >= options_.maxFrames;
  if (lastFrame && !options_.screenshotPath.empty()) captureNext_ = true;
  // Minimised or hidden: the game runs on, nothing is drawn.
  if (!idle()) {
    Render();
    if (captureNext_) {
      int dw = 0;
      int dh = 0;
      SDL_GL_GetDrawableSize(window_, &dw, &dh);
      // Read before the swap, since the back buffer's contents are undefined afterwards.
      capture_ = ReadFramebuffer(dw, dh);
      captureNext_ = false;
    }
    const double swapStart = NowSeconds();
    SDL_GL_SwapWindow(window_);
    presentMs_.Add((NowSeconds() - swapStart) * 1000.0);
  }
  ++frames_;
  frameMs_.Add((NowSeconds() - start) * 1000.0);
  // The start of this turn, from which the next Render works out its time step.
  lastFrameStart_ = start;
  if (options_.timingLog && frames_ % 600 == 0) LogTiming();
  if (options_.maxFrames > 0 && frames_ >= options_.maxFrames) quit_ = true;
  if (quit_) {
    if (!options_.screenshotPath.empty() && capture_.width > 0) {
      if (WritePng(options_.screenshotPath, capture_)) Engine::Debug::Log("Screenshot: " + options_.screenshotPath);
    }
    DeliverQuit();
    return false;
  }
  return true;
}

void Window::LogTiming() const {
  char buf[260];
  std::snprintf(buf, sizeof buf,
                "Frames %d: renderer %.3f ms median, %.3f ms worst; submit %.3f ms, present %.3f ms, whole frame "
                "%.3f ms median (last %zu frames)",
                frames_, drawMs_.Median(), drawMs_.Max(), submitMs_.Median(), presentMs_.Median(), frameMs_.Median(),
                drawMs_.count());
  Engine::Debug::Log(buf);
  // Resident memory, from the kernel's view of this process.
  if (std::FILE* f = std::fopen("/proc/self/status", "r")) {
    char line[128];
    long rss = -1;
    long peak = -1;
    while (std::fgets(line, sizeof line, f) != nullptr) {
      // sscanf writes only when the line matches, so other lines leave the values alone, and -1
      // means not found. The kernel gives kB: 51200 is logged as 50.0 MB.
      std::sscanf(line, "VmRSS: %ld", &rss);
      std::sscanf(line, "VmHWM: %ld", &peak);
    }
    std::fclose(f);
    if (rss >= 0) {
      std::snprintf(buf, sizeof buf, "Memory: %.1f MB resident, %.1f MB at most", static_cast<double>(rss) / 1024.0,
                    static_cast<double>(peak) / 1024.0);
      Engine::Debug::Log(buf);
    }
  }
}

void Window::DeliverQuit() {
  if (quitDelivered_) return;
  // Step has already logged at multiples of 600, so a quit at frame 1200 does not log twice, while
  // one at 1250 logs the rest.
  if (options_.timingLog && frames_ % 600 != 0) LogTiming();
  // Set before the hooks run, so a Close reached from inside one of them does not deliver the quit
  // again.
  quitDelivered_ = true;
  quit_ = true;
  // The player sees the window close now. The game's save hooks still run to the end before
  // anything is torn down: the settings file's durable commit can take a second on a slow disk,
  // and that wait, behind a window still shown, was the slow quit.
  HideForQuit();
  // A given onQuit replaces the scene's own quit message, so it has to do whatever saving is
  // wanted.
  if (options_.onQuit)
    options_.onQuit();
  else if (scene_ != nullptr)
    scene_->SendApplicationQuit();
}

int Window::Run() {
  using Clock = std::chrono::steady_clock;
  Clock::time_point next = Clock::now();
  while (Step()) {
    if (idle()) {
      // Nothing to show: wait for an event, at most a tenth of a second, so the game still ticks
      // and the process stays nearly idle.
      SDL_WaitEventTimeout(nullptr, kIdleWaitMs);
      // Restarts the schedule, so the time spent waiting is not made up in a burst of frames. The
      // null event above leaves what arrived in the queue for Step.
      next = Clock::now();
      continue;
    }
    const int rate = Engine::Application::targetFrameRate > 0 ? Engine::Application::targetFrameRate : 60;
    // Advances a fixed schedule rather than sleeping a fixed time, so a late wake-up does not add
    // up. At a rate of 60 each step is about 16.7 ms, and a frame that ran 5 ms over shortens the
    // next sleep.
    next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
    const Clock::time_point now = Clock::now();
    if (next < now - std::chrono::milliseconds(100)) next = now;  // after a stall, do not race
    std::this_thread::sleep_until(next);
  }
  return 0;
}

// Undoes Open in reverse and can be called again, as the destructor does: each handle is checked
// and cleared. The quit hooks come first, while the window and scene still exist.
void Window::Close() {
  if (scene_ != nullptr && !quitDelivered_ && window_ != nullptr) DeliverQuit();
  audio_.Close();
  if (imgui_ != nullptr) {
    ImGui::SetCurrentContext(imgui_);
    // The font texture and ImGui's GL objects need the context, so they go before it is deleted,
    // and the context goes before its window.
    DeleteFontTexture();
    ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext(imgui_);
    imgui_ = nullptr;
  }
  if (gl_ != nullptr) {
    SDL_GL_DeleteContext(gl_);
    gl_ = nullptr;
  }
  if (window_ != nullptr) {
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    Engine::Application::openUrlHandler = previousUrlHandler_;
  }
  if (sdlVideo_) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    sdlVideo_ = false;
    // Shuts SDL down completely only when no other subsystem, such as audio used elsewhere, is
    // still running.
    if (SDL_WasInit(0) == 0) SDL_Quit();
  }
  renderer_.reset();
  input_.reset();
  scene_ = nullptr;
}

// Returns 1 when the window cannot be opened, in which case the scene is never attached or begun
// here, and otherwise the code from Run.
int RunWindowed(Engine::Scene& scene, const WindowOptions& options) {
  Window window(options);
  if (!window.Open()) return 1;
  window.Attach(scene);
  const int code = window.Run();
  window.Close();
  return code;
}

}  // namespace Frontend
