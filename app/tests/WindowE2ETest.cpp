// The real window under X (Xvfb when there is no display): SDL mouse and key events in, the
// model's reaction and the pixels out. Software OpenGL (Mesa's llvmpipe) is enough.
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "Engine/Core/Application.h"
#include "Engine/Core/Camera.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/RectUtility.h"
#include "FrontendTestSupport.h"
#include "demo/DemoScene.h"
#include "frontend/Window.h"
#include "TestDisplay.h"
#include "frontend/GameWindow.h"
#include "Atoms/AllSlots.h"
#include "Atoms/Atom.h"
#include "Atoms/AtomCreater.h"
#include "Atoms/Slot.h"
#include "Collider/DataBaseCollider.h"
#include "Collider/ParticleMan.h"
#include "Collider/Trap.h"
#include "Collider/AllTraps.h"
#include "Collider/ByAttemps.h"
#include "Collider/OpenCloseCollider.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Engine/UI/Image.h"
#include "Sciens/Researh/DataBaseResearh.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Main_Singlton/TransitionToReactor.h"
#include "Reactor/AllSlotsReactorMerge.h"
#include "Reactor/ByUransRods.h"
#include "Reactor/DataBaseReactor.h"
#include "Reactor/SlotForMerge.h"
#include "Reactor/UraniumRod.h"
#include "Reactor/infoRodSlot.h"
#include "Scenes/GameSession.h"
#include "Medals/DataMedals.h"
#include "Sciens/Litlle/infoResearchCard.h"
#include "Sciens/OpenCloseSciensPanels.h"
#include "Sciens/Researh/DataBaseResearh.h"
#include "Sciens/Researh/ResearchPanel.h"
#include "Sciens/Researh/SlotReserch.h"
#include "Engine/UI/Text.h"

// Mesa, ICU, fontconfig and the X libraries keep caches for the whole process on purpose.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libGLX_mesa\nleak:libgallium\nleak:swrast_dri\nleak:libLLVM\nleak:libX11\nleak:libxcb\n"
         "leak:libfontconfig\nleak:libSDL2\nleak:libdbus\nleak:libglapi\nleak:libEGL_mesa\nleak:libGLdispatch\n"
         "leak:libicuuc\n";
}

namespace {

// Mesa unloads its driver when the last window closes; a leak report from an unloaded library
// cannot be told apart from ours, so the driver stays loaded for the test process.
[[maybe_unused]] const bool kDriverPinned = [] {
  for (const char* lib : {"libGLX_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
    dlopen(lib, RTLD_NOW | RTLD_NODELETE | RTLD_GLOBAL);
  return true;
}();

}  // namespace

namespace {

using Engine::GameObject;
using Engine::Vector2;

using FrontendTest::TestDisplay;

// Records the application events the window delivers.
class AppEvents : public Engine::Component {
 public:
  std::vector<std::string> log;

 protected:
  void OnApplicationFocus(bool focus) override { log.push_back(focus ? "focus" : "blur"); }
  void OnApplicationPause(bool paused) override { log.push_back(paused ? "pause" : "resume"); }
  void OnApplicationQuit() override { log.push_back("quit"); }
};

std::string OutputDir() {
  const std::string dir = NUCLEON_FRONTEND_TEST_OUTPUT;
  std::filesystem::create_directories(dir);
  return dir;
}

// Pushes SDL events at the window and steps its frames.
class WindowDriver : public ::testing::Test {
 protected:
  // Frames on the manual clock: the test never sleeps.
  virtual void Steps(int n) = 0;
  std::unique_ptr<Frontend::Window> window;

  // Window pixel of an object's centre.
  Vector2 WindowPointOf(const GameObject& o) const {
    const Engine::Rect r = Engine::RectUtility::WorldRectInCanvas(o);
    return window->mapping().ScreenToWindow(Engine::RectUtility::CanvasToScreen(o, r.center()));
  }
  void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); }
  void Button(Uint32 type, Vector2 at) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = window->windowId();
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<int>(at.x);
    e.button.y = static_cast<int>(at.y);
    Push(e);
  }
  void Motion(Vector2 at) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = window->windowId();
    e.motion.state = SDL_BUTTON_LMASK;
    e.motion.x = static_cast<int>(at.x);
    e.motion.y = static_cast<int>(at.y);
    Push(e);
  }
  void Click(Vector2 at) {
    Button(SDL_MOUSEBUTTONDOWN, at);
    Steps(1);
    Button(SDL_MOUSEBUTTONUP, at);
    Steps(1);
  }
  void DragFromTo(Vector2 from, Vector2 to, int moves = 12) {
    Button(SDL_MOUSEBUTTONDOWN, from);
    Steps(1);
    for (int i = 1; i <= moves; ++i) {
      Motion(from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves)));
      Steps(1);
    }
    Button(SDL_MOUSEBUTTONUP, to);
    Steps(1);
  }
  void Key(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = window->windowId();
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = key;
    Push(e);
    Steps(1);
  }
  void WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = window->windowId();
    e.window.event = what;
    Push(e);
    Steps(1);
  }
  Frontend::Image8 Capture(const std::string& name) {
    window->CaptureNextFrame();
    Steps(1);
    const Frontend::Image8 shot = window->lastCapture();
    const std::string path = OutputDir() + "/" + name;
    EXPECT_TRUE(Frontend::WritePng(path, shot)) << path;
    return shot;
  }
  // How many of eight points around an atom's centre show a blue disc (cycle 0).
  int BluePointsAround(const Frontend::Image8& shot, Vector2 centre, float radius = 28.0f) const {
    const float k = static_cast<float>(shot.width) / static_cast<float>(window->mapping().windowWidth);
    int n = 0;
    for (int i = 0; i < 8; ++i) {
      const float a = static_cast<float>(i) * 3.14159265f / 4.0f;
      const Frontend::Image8::Pixel p = shot.At(static_cast<int>((centre.x + radius * std::cos(a)) * k),
                                                static_cast<int>((centre.y + radius * std::sin(a)) * k));
      if (p.b > 150 && p.b > p.r + 50) ++n;
    }
    return n;
  }
};

class WindowE2E : public WindowDriver {
 protected:
  void SetUp() override {
    if (!TestDisplay::Get().ok()) GTEST_SKIP() << TestDisplay::Get().why();
    // SDL's dummy driver plays without hardware, so the sounds' path runs too.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Engine::Application::ResetRunState();
    Frontend::ScreenMapping::ForWindow(540, 960).Apply();
    clock = std::make_shared<Engine::ManualClock>();
    scene = std::make_unique<Engine::Scene>(clock);
    demo = Frontend::Demo::BuildDemoScene(*scene);
    demo.field->autoCreate = false;
    events = scene->CreateObject("AppEvents")->AddComponent<AppEvents>();
    Frontend::WindowOptions options;
    options.glyphTexts = Frontend::Demo::DemoTexts();
    options.onBack = [field = demo.field] { return field->ClosePanel(); };
    window = std::make_unique<Frontend::Window>(options);
    ASSERT_TRUE(window->Open()) << "a display is there, so the window must open";
    window->Attach(*scene);
    Steps(2);
  }
  void TearDown() override {
    if (window) window->Close();
    window.reset();
    scene.reset();
    unsetenv("SDL_AUDIODRIVER");
  }

  void Steps(int n) override {
    for (int i = 0; i < n; ++i) {
      clock->Advance(1.0 / 60.0);
      window->Step();
    }
  }

  std::shared_ptr<Engine::ManualClock> clock;
  std::unique_ptr<Engine::Scene> scene;
  Frontend::Demo::DemoScene demo;
  AppEvents* events = nullptr;
};

TEST_F(WindowE2E, CreateByButtonMergeByDragAndSeeTheDiscs) {
  Frontend::Demo::DemoField& field = *demo.field;
  ASSERT_EQ(field.AtomCount(), 2);
  // The creation button.
  Click(WindowPointOf(*demo.createButton->gameObject()));
  EXPECT_EQ(field.AtomCount(), 3);
  EXPECT_EQ(field.Level(2), 0);
  // A drag from one level-0 atom onto the other merges them.
  const Vector2 from = WindowPointOf(*demo.slots[0]);
  const Vector2 to = WindowPointOf(*demo.slots[1]);
  DragFromTo(from, to);
  EXPECT_EQ(field.merges, 1);
  EXPECT_EQ(field.Level(0), -1);
  EXPECT_EQ(field.Level(1), 1);
  EXPECT_EQ(field.AtomCount(), 2);
  EXPECT_GE(field.dragMoves, 10);
  // The drag arrived in world units of the main camera: 50 window pixels per unit here.
  const Vector2 fromCentre = to - Vector2{270.0f, 480.0f};
  EXPECT_NEAR(field.lastDragWorld.x, fromCentre.x / 50.0f, 0.03f);
  EXPECT_NEAR(field.lastDragWorld.y, -fromCentre.y / 50.0f, 0.03f);
  // The sounds went to the device.
  if (window->audio().open()) {
    const auto& plays = window->audio().stats().playsByKey;
    EXPECT_GE(plays.count("tapButton"), 1u);
    EXPECT_GE(plays.count("atomborn"), 1u);
    EXPECT_GE(plays.count("newatom"), 1u);
  }
  // The picture: discs where the atoms are, none where the slot was emptied.
  const Frontend::Image8 shot = Capture("e2e-main-field.png");
  ASSERT_GT(shot.width, 0);
  EXPECT_GE(BluePointsAround(shot, WindowPointOf(*demo.slots[1])), 7);
  EXPECT_GE(BluePointsAround(shot, WindowPointOf(*demo.slots[2])), 7);
  EXPECT_EQ(BluePointsAround(shot, WindowPointOf(*demo.slots[0])), 0);
  EXPECT_EQ(BluePointsAround(shot, WindowPointOf(*demo.slots[19])), 0);
}

TEST_F(WindowE2E, PanelTypingAndEscape) {
  const Frontend::Image8 before = Capture("e2e-before-panel.png");
  Click(WindowPointOf(*demo.menuButton->gameObject()));
  ASSERT_TRUE(demo.field->panelOpen());
  Steps(20);  // the panel fades in
  const Frontend::Image8 open = Capture("e2e-panel.png");
  // The darkening behind the panel: the field's corner is darker than before.
  const auto a = before.At(20, 300);
  const auto b = open.At(20, 300);
  EXPECT_LT(b.r + b.g + b.b, (a.r + a.g + a.b) * 6 / 10);
  // The panel itself is light.
  const Vector2 title = WindowPointOf(*demo.title->gameObject());
  const auto paper = open.At(static_cast<int>(title.x * open.width / 540) - 200, static_cast<int>(title.y * open.width / 540));
  EXPECT_GT(paper.r + paper.g + paper.b, 650);

  // Typing into the name field.
  Click(WindowPointOf(*demo.nameField->gameObject()));
  ASSERT_TRUE(demo.nameField->isFocused());
  EXPECT_TRUE(SDL_IsTextInputActive());
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  text.text.windowID = window->windowId();
  std::strcpy(text.text.text, "Ядро");
  Push(text);
  Steps(1);
  EXPECT_EQ(demo.nameField->text(), "Ядро");
  Key(SDLK_BACKSPACE);
  EXPECT_EQ(demo.nameField->text(), "Ядр");
  Capture("e2e-panel-typing.png");
  // Escape first ends the editing, then closes the panel.
  Key(SDLK_ESCAPE);
  EXPECT_FALSE(demo.nameField->isFocused());
  EXPECT_TRUE(demo.field->panelOpen());
  EXPECT_FALSE(SDL_IsTextInputActive());
  Key(SDLK_ESCAPE);
  EXPECT_FALSE(demo.field->panelOpen());
  // The locked button does nothing; the slider follows a drag.
  Click(WindowPointOf(*demo.menuButton->gameObject()));
  const float before_value = demo.musicSlider->value();
  const GameObject& slider = *demo.musicSlider->gameObject();
  const Engine::Rect track = Engine::RectUtility::WorldRectInCanvas(slider);
  const Vector2 left = window->mapping().ScreenToWindow(
      Engine::RectUtility::CanvasToScreen(slider, {track.x + track.width * 0.1f, track.center().y}));
  const Vector2 right = window->mapping().ScreenToWindow(
      Engine::RectUtility::CanvasToScreen(slider, {track.x + track.width * 0.9f, track.center().y}));
  DragFromTo(right, left);
  EXPECT_LT(demo.musicSlider->value(), before_value);
  EXPECT_NEAR(demo.musicSlider->value(), 0.1f, 0.03f);
}

TEST_F(WindowE2E, FocusAndQuitReachTheGame) {
  events->log.clear();
  WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  WindowEvent(SDL_WINDOWEVENT_RESTORED);
  WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  EXPECT_EQ(events->log, (std::vector<std::string>{"blur", "focus", "blur", "focus"}));
  events->log.clear();
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  clock->Advance(1.0 / 60.0);
  EXPECT_FALSE(window->Step());
  EXPECT_TRUE(window->quitting());
  window->Close();
  EXPECT_EQ(events->log, (std::vector<std::string>{"quit"})) << "once, before the window went";
  // The game asking to quit ends the run the same way.
}

TEST_F(WindowE2E, CharactersMetLaterJoinTheAtlas) {
  if (window->fonts().usingFallback()) GTEST_SKIP() << "no system fonts";
  const int builds = window->fontBuilds();
  // The text table's characters are in the atlas from the start; these two are not in it.
  // (An old Cyrillic letter and a rare ideograph no translation uses.)
  ASSERT_FALSE(window->fonts().HasGlyph(U'ѣ'));
  demo.field->OpenPanel();
  demo.title->text = "Жѣлтый 龘";
  Steps(1);
  // Added within half a second of frames, in one rebuild.
  for (int i = 0; i < 40 && !window->fonts().HasGlyph(U'ѣ'); ++i) Steps(1);
  EXPECT_TRUE(window->fonts().HasGlyph(U'Ж'));
  EXPECT_TRUE(window->fonts().HasGlyph(U'ѣ'));
  if (Frontend::FindFonts("en").cjk.found()) {
    EXPECT_TRUE(window->fonts().HasGlyph(U'龘'));
  }
  EXPECT_EQ(window->fontBuilds(), builds + 1);
  Steps(40);
  EXPECT_EQ(window->fontBuilds(), builds + 1) << "nothing new, no rebuild";
}

TEST_F(WindowE2E, ResizedWindowKeepsPointerAndPictureTogether) {
  SDL_SetWindowSize(window->sdlWindow(), 480, 640);
  for (int i = 0; i < 60 && window->mapping().windowWidth != 480; ++i) Steps(1);
  if (window->mapping().windowWidth != 480) GTEST_SKIP() << "the window manager kept the window's size";
  Steps(2);
  // 480 x 640 covers the reference at 3 screen pixels per window pixel.
  EXPECT_EQ(Engine::Screen::width, 1440);
  EXPECT_EQ(Engine::Screen::height, 1920);
  EXPECT_FLOAT_EQ(demo.camera->orthographicSize, 9.6f);
  const int before = demo.field->AtomCount();
  Click(WindowPointOf(*demo.createButton->gameObject()));
  EXPECT_EQ(demo.field->AtomCount(), before + 1);
  const Frontend::Image8 shot = Capture("e2e-resized.png");
  EXPECT_EQ(shot.width, 480);
  EXPECT_GE(BluePointsAround(shot, WindowPointOf(*demo.slots[0])), 6);
  // The game's own quit request ends the run too.
  Engine::Application::Quit();
  clock->Advance(1.0 / 60.0);
  window->Step();
  EXPECT_FALSE(window->Step());
  EXPECT_EQ(events->log.back(), "quit");
}


// The game's own main scene in the window: the main road with the mouse.
class MainSceneE2E : public WindowDriver {
 protected:
  void SetUp() override {
    if (!TestDisplay::Get().ok()) GTEST_SKIP() << TestDisplay::Get().why();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Engine::Application::ResetRunState();
    Frontend::ScreenMapping::ForWindow(540, 960).Apply();
    SessionOptions o;
    o.memoryStore = true;
    o.seconds = 0.0;  // the manual clock, one frame step per frame
    o.dataDir = OutputDir() + "/main-scene-data";
    session = std::make_unique<GameSession>(o);
    Frontend::WindowOptions w;
    w.onFrame = [this] { session->Frame(); };
    w.onQuit = [this] { session->Quit(); };
    w.onBack = [this] { return Frontend::PressTopClose(session->scene()); };
    window = std::make_unique<Frontend::Window>(w);
    ASSERT_TRUE(window->Open());
    window->Attach(session->scene());
    Steps(3);
  }
  void TearDown() override {
    if (window) window->Close();
    window.reset();
    session.reset();
    unsetenv("SDL_AUDIODRIVER");
  }
  void Steps(int n) override {
    for (int i = 0; i < n; ++i) window->Step();
  }
  std::unique_ptr<GameSession> session;
};

TEST_F(MainSceneE2E, TapsCreateAtomsAndADragMergesThem) {
  ASSERT_NE(LnObj::sin, nullptr);
  const std::vector<Slot*>& slots = LnObj::sin->allSlots->slots;
  ASSERT_GE(slots.size(), 20u);
  ASSERT_FALSE(slots[0]->atom->Empty());
  ASSERT_FALSE(slots[1]->atom->Empty());
  EXPECT_EQ(slots[0]->atom->number, 0);
  EXPECT_EQ(slots[1]->atom->number, 0);
  const int before = AtomCreater::atomQua;

  // Taps on the creation button run its timer on until an atom appears.
  const Vector2 create = WindowPointOf(*session->main().createButton->gameObject());
  for (int i = 0; i < 40 && AtomCreater::atomQua == before; ++i) Click(create);
  EXPECT_EQ(AtomCreater::atomQua, before + 1);

  // A drag from one level-0 atom onto the other merges them.
  DragFromTo(WindowPointOf(*slots[0]->gameObject()), WindowPointOf(*slots[1]->gameObject()));
  Steps(2);
  EXPECT_TRUE(slots[0]->atom->Empty());
  EXPECT_GE(slots[1]->atom->number, 1);
  EXPECT_EQ(AtomCreater::atomQua, before);
  if (window->audio().open()) {
    EXPECT_GE(window->audio().stats().playsByKey.count("tapButton"), 1u);
  }

  Steps(30);  // past the merge's pulse and sparks
  // The first hydrogen-to-helium merge is a new element: its greeting comes up over the field
  // and Escape closes it.
  Engine::GameObject* greeting = LnObj::sin->openClosePanels->newAtomInfoPanel;
  ASSERT_NE(greeting, nullptr);
  for (int i = 0; i < 60 && !greeting->activeInHierarchy(); ++i) Steps(1);
  EXPECT_TRUE(greeting->activeInHierarchy());
  Key(SDLK_ESCAPE);
  Steps(2);
  EXPECT_FALSE(greeting->activeInHierarchy());
  const Frontend::Image8 shot = Capture("e2e-main-scene.png");
  ASSERT_GT(shot.width, 0);
  // A disc where the merged atom is, none on the emptied slot or an untouched one. The cycle's
  // blue is the disc's rim (radius 38 to 47 px here); the level's own colour fills the inside.
  EXPECT_GE(BluePointsAround(shot, WindowPointOf(*slots[1]->gameObject()), 42.0f), 6);
  EXPECT_EQ(BluePointsAround(shot, WindowPointOf(*slots[0]->gameObject()), 42.0f), 0);
  EXPECT_EQ(BluePointsAround(shot, WindowPointOf(*slots[19]->gameObject()), 42.0f), 0);
}

// The first object of that name below o (depth first), or nullptr.
GameObject* FindBelow(GameObject* o, const std::string& name) {
  if (o == nullptr) return nullptr;
  for (GameObject* c : o->children()) {
    if (c->name == name) return c;
    if (GameObject* f = FindBelow(c, name)) return f;
  }
  return nullptr;
}

// Into the collider through the location menu, one shot with the mouse, and the fill of the
// trap it struck on screen (build/frontend-test-output/collider-540x960.png); then attempts
// bought through their panel (collider-attempts-540x960.png).
TEST_F(MainSceneE2E, EnterTheColliderFireOneShotATrapFillsAndBuyAttempts) {
  ASSERT_NE(LnObj::sin, nullptr);
  LnObj::sin->dataBaseResearh->colliderResearchOpen = true;
  // Past the first visit's help, and every trap open so the bottom row catches the burst.
  Engine::PlayerPrefs::SetFlag("ColliderFirstOpen");
  for (Trap* t : LnObj::sin->allTraps->all_traps) {
    t->workedTrap = true;
    t->Start();
  }
  LnObj::sin->dataBaseCollider->allOpenTraps = 16;

  GameObject* menu = FindBelow(session->scene().Find("LocationMenuCanvas"), "LocationMenu");
  ASSERT_NE(menu, nullptr);
  Click(WindowPointOf(*FindBelow(menu, "LocationMenuButton")));
  Steps(40);
  GameObject* entry = FindBelow(FindBelow(menu, "Entries"), "Collider");
  ASSERT_NE(entry, nullptr);
  ASSERT_TRUE(entry->activeInHierarchy());
  Click(WindowPointOf(*entry));
  Steps(10);
  ASSERT_TRUE(DataBaseCollider::colliderOpen);

  ParticleMan* pm = LnObj::sin->particleMan;
  ASSERT_TRUE(pm->startCollBttn->gameObject()->activeInHierarchy());
  double before = 0;
  for (const Trap* t : LnObj::sin->allTraps->all_traps) before += t->profit;
  const float attempts = LnObj::sin->dataBaseCollider->attemtQua;
  Click(WindowPointOf(*pm->startCollBttn->gameObject()));
  Steps(6);
  EXPECT_LT(LnObj::sin->dataBaseCollider->attemtQua, attempts);
  Capture("collider-shot-in-flight-540x960.png");
  Steps(60);
  double after = 0;
  float fill = 0;
  for (const Trap* t : LnObj::sin->allTraps->all_traps) {
    after += t->profit;
    fill = std::max(fill, t->trapBar->fillAmount());
  }
  EXPECT_GT(after, before);
  EXPECT_GT(fill, 1.0f / 30.0f);
  EXPECT_GT(Capture("collider-540x960.png").width, 0);

  // Attempts bought through their panel: the amount dragged on the slider, then the buy button.
  LnObj::sin->mnPr->prestigeScore = 100000;  // 40 attempts' worth
  GameObject* opener = FindBelow(session->scene().Find("Collider"), "BuyAttemptsButton");
  ASSERT_NE(opener, nullptr);
  Click(WindowPointOf(*opener));
  Steps(10);
  GameObject* panel = LnObj::sin->openCloseCollider->byAttemptInfo;
  ASSERT_TRUE(panel->activeInHierarchy());
  ByAttemps* shop = panel->GetComponent<ByAttemps>();
  ASSERT_NE(shop, nullptr);
  ASSERT_EQ(shop->maxCount, 40.0f);
  const GameObject& track = *shop->slider->gameObject();
  const Engine::Rect r = Engine::RectUtility::WorldRectInCanvas(track);
  auto along = [&](float share) {
    return window->mapping().ScreenToWindow(
        Engine::RectUtility::CanvasToScreen(track, {r.x + r.width * share, r.center().y}));
  };
  DragFromTo(along(0.0f), along(0.25f));
  const float chosen = shop->quaToBy;
  EXPECT_NEAR(chosen, 10.0f, 2.0f);
  ASSERT_TRUE(shop->yesBttn->interactable);
  Capture("collider-attempts-540x960.png");
  const float owned = LnObj::sin->dataBaseCollider->attemtQua;
  Click(WindowPointOf(*shop->yesBttn->gameObject()));
  Steps(4);
  EXPECT_EQ(LnObj::sin->dataBaseCollider->attemtQua, owned + chosen);
  EXPECT_EQ(LnObj::sin->mnPr->prestigeScore, 100000.0f - chosen * 2500.0f);
  Click(WindowPointOf(*shop->closeBttn->gameObject()));
  Steps(10);
  EXPECT_FALSE(panel->activeInHierarchy());
}

// The main screen and two panels at the window shapes the game must fit, saved for a look:
// build/frontend-test-output/main-540x1170.png and the like.
class ScreenShapesE2E : public WindowDriver {
 protected:
  void SetUp() override {
    if (!TestDisplay::Get().ok()) GTEST_SKIP() << TestDisplay::Get().why();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  void TearDown() override {
    Stop();
    Engine::Screen::SetResolution(1080, 1920);
    unsetenv("SDL_AUDIODRIVER");
  }
  void Start(int w, int h) {
    Stop();
    Engine::Application::ResetRunState();
    Frontend::ScreenMapping::ForWindow(w, h).Apply();
    SessionOptions o;
    o.memoryStore = true;
    o.seconds = 0.0;
    session = std::make_unique<GameSession>(o);
    Frontend::WindowOptions opts;
    opts.width = w;
    opts.height = h;
    opts.onFrame = [this] { session->Frame(); };
    opts.onQuit = [this] {
      // The window is out of sight before the save hooks run.
      hiddenAtQuit = (SDL_GetWindowFlags(window->sdlWindow()) & SDL_WINDOW_HIDDEN) != 0;
      session->Quit();
    };
    window = std::make_unique<Frontend::Window>(opts);
    ASSERT_TRUE(window->Open());
    window->Attach(session->scene());
    Steps(3);
  }
  void Stop() {
    if (window) window->Close();
    window.reset();
    session.reset();
  }
  void Steps(int n) override {
    for (int i = 0; i < n; ++i) window->Step();
  }
  std::unique_ptr<GameSession> session;
  bool hiddenAtQuit = false;
};

TEST_F(ScreenShapesE2E, MainScreenAndPanelsAtEveryShape) {
  struct Shape {
    int w, h;
  };
  for (const Shape s : {Shape{540, 960}, Shape{443, 960}, Shape{540, 1170}, Shape{900, 700}}) {
    const std::string name = std::to_string(s.w) + "x" + std::to_string(s.h);
    SCOPED_TRACE(name);
    Start(s.w, s.h);
    ASSERT_EQ(window->mapping().windowWidth, s.w);
    ASSERT_EQ(window->mapping().windowHeight, s.h);
    const Frontend::Image8 main = Capture("main-" + name + ".png");
    EXPECT_GT(main.width, 0);
    OpenClosePanels* panels = LnObj::sin->openClosePanels;
    panels->OpenAchivePanel();
    Steps(2);
    EXPECT_GT(Capture("achievements-" + name + ".png").width, 0);
    Frontend::PressTopClose(session->scene());
    panels->OpenMenuPanel();
    Steps(2);
    EXPECT_GT(Capture("settings-" + name + ".png").width, 0);
    Frontend::PressTopClose(session->scene());
    // The reactor with its first rod.
    LnObj::sin->dataBaseResearh->reactorResearchOpen = true;
    LnObj::sin->transitionTo->OpenReactor();
    Steps(2);
    panels->CloseReactorFirstVisitPanel();
    panels->CloseLearingReactorPanal();
    ASSERT_TRUE(DataBaseReactor::reactorOpen);
    LnObj::sin->mnPr->prestigeScore = 5000;
    ByUransRods::instance->ReactorStart();
    ByUransRods::instance->ByUraniumRods();
    Steps(20);
    EXPECT_GT(Capture("reactor-at-" + name + ".png").width, 0);
  }
}

// A resized window re-fits at once: the engine's screen follows and the creation button, anchored
// to the bottom, stays at the bottom edge.
TEST_F(ScreenShapesE2E, ResizingRefitsLive) {
  Start(540, 960);
  Engine::GameObject* create = session->main().createButton->gameObject();
  const float before = WindowPointOf(*create).y;
  SDL_SetWindowSize(window->sdlWindow(), 900, 700);
  for (int i = 0; i < 30 && window->mapping().windowWidth != 900; ++i) Steps(1);
  ASSERT_EQ(window->mapping().windowWidth, 900);
  EXPECT_EQ(Engine::Screen::height, 1920);
  EXPECT_EQ(Engine::Screen::width, window->mapping().screenWidth);
  const float after = WindowPointOf(*create).y;
  // 180 reference units above the bottom edge either way: the window is 1920 of them high.
  EXPECT_NEAR(960.0f - before, 180.0f * 960.0f / 1920.0f, 1.5f);
  EXPECT_NEAR(700.0f - after, 180.0f * 700.0f / 1920.0f, 1.5f);
  EXPECT_GT(Capture("resized-900x700.png").width, 0);
}

// Hidden (or minimised): the game runs on, nothing is drawn; quitting hides the window before
// the save hooks, which may wait on the disk.
TEST_F(ScreenShapesE2E, HiddenWindowTicksWithoutDrawingAndQuitHidesFirst) {
  Start(540, 960);
  const std::size_t drawn = window->drawTimes().total();
  const int frames = window->frames();
  SDL_HideWindow(window->sdlWindow());
  Steps(5);
  EXPECT_TRUE(window->idle());
  EXPECT_EQ(window->frames(), frames + 5);
  EXPECT_EQ(window->drawTimes().total(), drawn);
  SDL_ShowWindow(window->sdlWindow());
  Steps(2);
  EXPECT_FALSE(window->idle());
  EXPECT_GT(window->drawTimes().total(), drawn);

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  EXPECT_FALSE(window->Step());
  EXPECT_TRUE(hiddenAtQuit);
}

TEST_F(MainSceneE2E, TheReactorBuysMergesByDragAndOpensASlot) {
  LnObj* hub = LnObj::sin;
  ASSERT_NE(hub, nullptr);
  hub->dataBaseResearh->reactorResearchOpen = true;
  Engine::Scene& scene = session->scene();
  GameObject* menu = scene.Find("LocationMenuCanvas");
  ASSERT_NE(menu, nullptr);
  Click(WindowPointOf(*menu->Find("LocationMenu/LocationMenuButton")));
  Steps(20);  // the menu's opening
  Click(WindowPointOf(*menu->Find("LocationMenu/Frame/Entries/Reactor")));
  Steps(3);
  ASSERT_TRUE(DataBaseReactor::reactorOpen);
  OpenClosePanels* ocp = hub->openClosePanels;
  Click(WindowPointOf(*ocp->openNewLoactionBonusPanel->Find("Take")));
  Steps(2);
  if (ocp->learningReactor && ocp->learningReactor->activeSelf()) ocp->CloseLearingReactorPanal();
  Steps(2);
  ASSERT_FALSE(ocp->infoPanelOpen);

  hub->mnPr->prestigeScore = 5000;
  ByUransRods::instance->ReactorStart();
  const Vector2 buy = WindowPointOf(*scene.Find("Reactor/BuyRod"));
  Click(buy);
  Steps(15);  // the button's check after a purchase
  Click(buy);
  Steps(15);
  AllSlotsReactorMerge* field = hub->allSlotsReactorMerge;
  ASSERT_EQ(field->uraniumRods[0]->number, 0);
  ASSERT_EQ(field->uraniumRods[1]->number, 0);

  DragFromTo(WindowPointOf(*field->slotForMerges[0]->gameObject()), WindowPointOf(*field->slotForMerges[1]->gameObject()));
  Steps(2);
  EXPECT_EQ(field->uraniumRods[0]->number, -1);
  EXPECT_EQ(field->uraniumRods[1]->number, 1);
  EXPECT_EQ(AllSlotsReactorMerge::totalRoadsFilling, 2);

  // The merged rod one level up for antimatter: the first tap picks it for a merge, a second
  // tap on it opens its panel.
  hub->mnPr->antimatterScore = 100000;
  const Vector2 rod = WindowPointOf(*field->slotForMerges[1]->gameObject());
  Click(rod);
  Steps(2);
  EXPECT_FALSE(ocp->rodSlotPanel->activeInHierarchy());
  Click(rod);
  Steps(2);
  ASSERT_TRUE(ocp->rodSlotPanel->activeInHierarchy());
  auto* rodPanel = ocp->rodSlotPanel->GetComponent<infoRodSlot>();
  ASSERT_NE(rodPanel, nullptr);
  const float price = rodPanel->costUpAntimater;
  ASSERT_GT(price, 0.0f);
  const float before = hub->mnPr->antimatterScore;
  Click(WindowPointOf(*ocp->rodSlotPanel->Find("UpBlock/ForAntimatter")));
  Steps(2);
  EXPECT_EQ(field->uraniumRods[1]->number, 2);
  EXPECT_EQ(AllSlotsReactorMerge::totalRoadsFilling, 3);
  EXPECT_FLOAT_EQ(before - hub->mnPr->antimatterScore, price);
  Click(WindowPointOf(*ocp->rodSlotPanel->Find("Close")));
  Steps(2);
  EXPECT_FALSE(ocp->infoPanelOpen);

  hub->mnPr->antimatterScore = 3000;
  Click(WindowPointOf(*field->slotForMerges[8]->gameObject()));
  Steps(2);
  ASSERT_TRUE(ocp->ByReactorSlotPanel->activeInHierarchy());
  Capture("reactor-slot-panel-540x960.png");
  Click(WindowPointOf(*ocp->ByReactorSlotPanel->Find("Antimatter")));
  Steps(2);
  EXPECT_TRUE(field->slotForMerges[8]->worked_ReactorSlot);
  EXPECT_FALSE(ocp->infoPanelOpen);

  Steps(30);  // past the merge's sparks
  const Frontend::Image8 shot = Capture("reactor-540x960.png");
  EXPECT_GT(shot.width, 0);
}

// Into the science lab through the location menu, the research tree opened by its button, a
// cell tapped and its next level bought: the knowledge falls and the cell's level rises. The lab,
// the tree and the card are saved as science-lab-540x960.png, research-tree-540x960.png and
// research-card-540x960.png.
TEST_F(MainSceneE2E, TheLabsResearchTreeSellsALevelOfATappedCell) {
  LnObj* hub = LnObj::sin;
  ASSERT_NE(hub, nullptr);
  Engine::PlayerPrefs::SetFlag("SciensFirstOpen");
  hub->dataBaseResearh->compLineResearched = true;
  Engine::Scene& scene = session->scene();
  GameObject* menu = scene.Find("LocationMenuCanvas");
  ASSERT_NE(menu, nullptr);
  Click(WindowPointOf(*menu->Find("LocationMenu/LocationMenuButton")));
  Steps(20);  // the menu's opening
  Click(WindowPointOf(*menu->Find("LocationMenu/Frame/Entries/ScienceLab")));
  Steps(3);
  GameObject* lab = scene.Find("ScienceLab");
  ASSERT_TRUE(lab->activeInHierarchy());

  OpenCloseSciensPanels* panels = hub->openCloseSciens;
  hub->mnPr->knowledge = 1e6f;
  Capture("science-lab-540x960.png");
  Click(WindowPointOf(*lab->Find("ResearchButton")));
  Steps(3);
  ASSERT_TRUE(panels->researchBlock->activeInHierarchy());
  ResearchPanel* tree = hub->researchPanel;
  SlotReserch* cell = tree->antimterSpeedBlock.slotReserches[0];
  EXPECT_TRUE(cell->canReaserch->activeInHierarchy());
  Capture("research-tree-540x960.png");

  Click(WindowPointOf(*cell->thisObj));
  Steps(3);
  ASSERT_TRUE(panels->researchInfoPanel->activeInHierarchy());
  auto* card = panels->researchInfoPanel->GetComponent<infoResearchCard>();
  ASSERT_TRUE(card->byBttn->interactable);
  const float before = hub->mnPr->knowledge;
  const float price = hub->dataBaseResearh->antimaterMinnig_Cost_Arr[0];
  Click(WindowPointOf(*card->byBttn->gameObject()));
  Steps(3);
  EXPECT_FLOAT_EQ(hub->mnPr->knowledge, before - price);
  EXPECT_EQ(hub->dataBaseResearh->antimaterMining_lvl, 1);
  EXPECT_EQ(cell->lvlInfoText->text, "1/25");
  Capture("research-card-540x960.png");

  Click(WindowPointOf(*panels->researchBlock->Find("Window/Close")));
  Steps(3);
  EXPECT_FALSE(panels->researchBlock->activeInHierarchy());
  EXPECT_FALSE(panels->researchInfoPanel->activeInHierarchy());
}

// The tree with its card at a tall phone's shape: research-card-540x1170.png.
TEST_F(ScreenShapesE2E, TheResearchTreeAndCardAtATallShape) {
  Start(540, 1170);
  LnObj* hub = LnObj::sin;
  Engine::PlayerPrefs::SetFlag("SciensFirstOpen");
  hub->dataBaseResearh->reactorResearchOpen = true;
  hub->transitionTo->OpenScientists();
  hub->mnPr->knowledge = 5e5f;
  hub->openCloseSciens->OpenResearchBlockPanel();
  Steps(3);
  SlotReserch::slotReserch = nullptr;
  hub->researchPanel->moreKnowledgeBlock.slotReserches[0]->PressSlot();
  Steps(3);
  ASSERT_TRUE(hub->openCloseSciens->researchInfoPanel->activeInHierarchy());
  EXPECT_GT(Capture("research-card-540x1170.png").width, 0);

  // Further down the field: passed and open tiers, the medals (one received), a locked
  // location's counter: research-tree-medals-540x1170.png, then a locked medal's panel.
  hub->openCloseSciens->CloseResearchBlockPanel();
  DataBaseResearh& r = *hub->dataBaseResearh;
  r.studySpeed_lvl = 30;
  r.neitrino_lvl = 60;
  hub->dataMedals->allOpenMedals = 1;
  hub->mnPr->enegry_scoreNow = LargeNum(2e7);
  hub->researchPanel->RestartGame();
  hub->openCloseSciens->OpenResearchBlockPanel();
  GameObject* field = hub->researchPanel->gameObject()->Find("Viewport/Field");
  field->rect.anchoredPosition.y = 1100.0f;
  Steps(3);
  EXPECT_GT(Capture("research-tree-medals-540x1170.png").width, 0);
  hub->researchPanel->thirdMedal->PressMedalSlot(2);
  Steps(3);
  ASSERT_TRUE(hub->openCloseSciens->medalInfo->activeInHierarchy());
  EXPECT_GT(Capture("research-medal-540x1170.png").width, 0);
}

}  // namespace
