/*
 * Slides the reactor and main objects sideways by a shared step until the last reactor object
 * reaches its start position plus a shift. OpenReactor and CloseReactor set the global reactorOpen
 * flag and start the slide; FixedUpdate moves it on, and EndSlide reads the flag to decide whether
 * to start the reactor or hide it.
 */
#include "Main_Singlton/Widgets/TranshormObjects.h"

#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"
#include "Engine/Settings/PlayerPrefs.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/OpenClosePanels.h"
#include "Reactor/ByUransRods.h"
#include "Reactor/DataBaseReactor.h"

void TranshormObjects::Start() {
  Engine::Debug::Log("TranshormObjects: the old reactor slide; the location switch opens the reactor now");
  shiftValue = 1080;
  speed = 35;
  reactor_vectorsObj.clear();
  main_vectorObj.clear();
  // Null entries still get a placeholder, so the saved positions keep the same indexes as the
  // objects.
  for (Engine::GameObject* o : reactorObj) reactor_vectorsObj.push_back(o ? o->rect.anchoredPosition : Engine::Vector2{});
  for (Engine::GameObject* o : mainObj) main_vectorObj.push_back(o ? o->rect.anchoredPosition : Engine::Vector2{});
}

void TranshormObjects::OpenReactor() {
  LnObj* hub = LnObj::sin;
  OpenClosePanels* ocp = hub ? hub->openClosePanels : nullptr;
  if (hub == nullptr || hub->mnPr == nullptr || hub->mnPr->ScientistRank() < 2) {
    if (ocp) ocp->OpenWarningScienePanel();
    return;
  }
  if (!Engine::PlayerPrefs::HasKey("reactorFirstOpen")) {
    if (ocp) ocp->OpenLearningReactorPanel();
    Engine::PlayerPrefs::SetFlag("reactorFirstOpen");
  }
  // Set before Slide, which takes its first step at once and may already reach EndSlide.
  DataBaseReactor::reactorOpen = true;
  if (reactor) reactor->SetActive(true);
  shiftValue = 1080;
  speed = 60;
  Slide(1080, 60);
}

void TranshormObjects::CloseReactor() {
  DataBaseReactor::reactorOpen = false;
  shiftValue = 0;
  speed = -60;
  Slide(0, -60);
}

void TranshormObjects::Slide(int32_t shift, int32_t step) {
  slideShift_ = shift;
  slideStep_ = step;
  sliding_ = true;
  // The first step comes at once; the rest on the fixed updates.
  FixedUpdate();
}

void TranshormObjects::FixedUpdate() {
  if (!sliding_) return;
  if (reactorObj.empty() || reactorObj.back() == nullptr || reactor_vectorsObj.size() != reactorObj.size()) {
    EndSlide();
    return;
  }
  // The target is measured from the saved start, not from the current position, so a reversed
  // slide still lands exactly. From the start, a shift of 1080 at 60 a step takes 18 steps, and
  // the next update finds nothing left and ends it.
  const float target = reactor_vectorsObj.back().x + static_cast<float>(slideShift_);
  const float left = target - reactorObj.back()->rect.anchoredPosition.x;
  if (left == 0.0f) {
    EndSlide();
    return;
  }
  // Never past the target: a slide that started off the grid of steps (or turned round
  // half way) lands on it instead of running on for ever.
  float step = static_cast<float>(slideStep_);
  if (step == 0.0f || (left > 0.0f) != (step > 0.0f)) step = left > 0.0f ? std::fabs(step) : -std::fabs(step);
  if (std::fabs(step) > std::fabs(left) || step == 0.0f) step = left;
  for (std::vector<Engine::GameObject*>* list : {&reactorObj, &mainObj})
    for (Engine::GameObject* o : *list)
      if (o) o->rect.anchoredPosition.x += step;
}

void TranshormObjects::EndSlide() {
  sliding_ = false;
  if (DataBaseReactor::reactorOpen) {
    if (byUransRods) byUransRods->ReactorStart();
  } else if (reactor) {
    // Hidden only now, so the reactor stays visible while it slides out.
    reactor->SetActive(false);
  }
}
