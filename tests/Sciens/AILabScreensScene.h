/*
 * Builds the main scene in a 540 by 960 window, opens the science lab and lets tests work it
 * through taps on screen points. A tap turns an object's centre into a screen point, sends a press
 * and a release to the event system and then runs one short frame, so its effects can be read when
 * it returns. Longer stretches of game time run in 0.1 s steps. The event system is built on the
 * scene, so it is created after it and destroyed before it.
 */
#pragma once
// The game's main scene with the science lab on view in a phone-sized window, for driving the AI
// lab's frame and screens with taps.
#include <algorithm>
#include <memory>
#include <string>

#include "Engine/Core/Screen.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/RectUtility.h"
#include "Engine/UI/Text.h"
#include "Main_Singlton/LocationsScene.h"
#include "Math-Text-UI/TXTForm.h"
#include "Sciens/AI/AI.h"
#include "Sciens/AI/AIFrame.h"
#include "Sciens/AI/AI_BonusLine.h"
#include "Sciens/AI/AI_Bonus_BBtn.h"
#include "Sciens/AI/AI_MultiBonus.h"
#include "Sciens/AI/NeironOrderPanel.h"
#include "Sciens/AI/Panel_AI_Bonus.h"

namespace AILabTest {

class AILabScreens : public ::testing::Test {
 protected:
  AILabScreens() {
    Engine::Screen::SetResolution(540, 960);
    // The resolution is set before the scene is built, and the first-open flag is stored by the
    // hook, ahead of the lab's opening below.
    s = std::make_unique<LocationsScene>(
        [](LocationsScene&) { Engine::PlayerPrefs::SetFlag("SciensFirstOpen"); });
    events = std::make_unique<Engine::EventSystem>(*s->scene);
    ai = s->hub->ai;
    frame = s->hub->ai_frame;
    s->tr->OpenScientists();
    s->Step(0.1);
    s->Drain();
  }
  ~AILabScreens() override {
    events.reset();
    s.reset();
    Engine::Screen::SetResolution(1080, 1920);
  }

  // A tap in the middle of the object; returns what took it.
  Engine::GameObject* Tap(const Engine::GameObject* o) {
    EXPECT_NE(o, nullptr);
    if (!o) return nullptr;
    const Engine::Vector2 p = Engine::RectUtility::CanvasToScreen(
        *o, Engine::RectUtility::WorldRectInCanvas(*o).center());
    events->PointerDown(p);
    Engine::GameObject* hit = events->PointerUp(p);
    s->Step(0.02);
    return hit;
  }
  Engine::GameObject* Tap(const Engine::Button* b) { return Tap(b ? b->gameObject() : nullptr); }
  Engine::GameObject* Find(const std::string& path) const { return s->scene->Find(path); }
  Engine::GameObject* Frame() const { return frame->gameObject(); }
  Engine::Button* FrameButton(const std::string& path) const {
    Engine::GameObject* o = Frame()->Find(path);
    return o ? o->GetComponent<Engine::Button>() : nullptr;
  }
  void Knowledge(float k) {
    s->mn->knowledge = k;
    s->hub->Know_Inc(0.0f);
  }
  void Unlock() {
    // Gives exactly the price in quants, so the tap can pay for the unlock. The assertion returns
    // from this helper only; a caller that must stop needs its own check.
    s->mn->quant = AIFrame::open_costQuant;
    Tap(FrameButton("Locked/BuyQuants/Button"));
    ASSERT_TRUE(AIFrame::openStatus_AI);
  }
  // Game time in fixed-step sized frames.
  void Run(double seconds) {
    // Rounded, not cut: 0.3 / 0.1 is slightly under 3 in doubles, and cutting would lose a frame.
    const long frames = std::lround(seconds / 0.1);
    for (long i = 0; i < frames; ++i) s->Step(0.1);
  }
  bool ShopShown() const {
    return (s->ocp->shopPanel && s->ocp->shopPanel->activeSelf()) ||
           (s->ocp->shopPanel_RU && s->ocp->shopPanel_RU->activeSelf());
  }
  static std::string Num(double v) {
    std::string out;
    TXTForm::FormStr(out, v);
    return out;
  }
  NeironOrderPanel* Order() const { return ai->neironPanel; }
  Engine::GameObject* OrderPanel() const { return s->ocp->neironCreatePanel; }
  Engine::GameObject* LinesPanel() const { return Find("ScienceLab/Panels/AIPanel"); }
  Engine::GameObject* BonusPanel() const { return Find("ScienceLab/Panels/AIBonusPanel"); }
  Engine::Button* Under(Engine::GameObject* root, const std::string& path) const {
    // A missing root, path or button gives nullptr, which Tap reports as a failure and does not
    // follow.
    Engine::GameObject* o = root ? root->Find(path) : nullptr;
    return o ? o->GetComponent<Engine::Button>() : nullptr;
  }
  static std::string Text(Engine::GameObject* root, const std::string& path) {
    Engine::GameObject* o = root ? root->Find(path) : nullptr;
    return LocationsScene::TextOf(o);
  }

  std::unique_ptr<LocationsScene> s;
  std::unique_ptr<Engine::EventSystem> events;
  AI* ai = nullptr;
  AIFrame* frame = nullptr;
};

}  // namespace AILabTest
