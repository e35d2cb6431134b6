/*
 * Moves the tutorial hand each frame. The AppointData_PointerX overloads choose gliding or
 * pressing, Glide does the movement, and delayed calls switch the target at the ends.
 */
#include "Main_Singlton/StartLearning/PointerX.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;

void Show(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

void PlaceAt(GameObject* o, const GameObject* at) {
  if (o && at) o->transform.localPosition = at->transform.localPosition;
}

bool At(const GameObject* a, const GameObject* b) {
  // The limit is on the squared distance, so points closer than 0.00001 units count as equal.
  return a && b && (a->transform.localPosition - b->transform.localPosition).sqrMagnitude() < 1e-10f;
}

}  // namespace

// Leaves target alone; Glide finds the hand at the start point and schedules GoToTarget.
void PointerX::AppointData_PointerX() {
  Show(thisObj, true);
  PlaceAt(thisObj, startPoint);
  moveType = moveGlide;
}

void PointerX::AppointData_PointerX(GameObject* targetNow1, GameObject* targetNow2) {
  Show(thisObj, true);
  moveType = moveGlide;
  PlaceAt(startPoint, targetNow1);
  PlaceAt(finishPoint, targetNow2);
  PlaceAt(thisObj, startPoint);
  target = finishPoint;
}

void PointerX::AppointData_PointerX(GameObject* targetNow1) {
  // Leaving glide mode matters: Glide would hide the press animation on the next frame.
  moveType = movePress;
  Show(thisObj, true);
  PlaceAt(thisObj, targetNow1);
  Show(pushBtnAnimObj, true);
}

void PointerX::CloseHandle() { Show(thisObj, false); }

// The hand jumps back to the start instead of gliding.
void PointerX::GoToStart() {
  PlaceAt(thisObj, startPoint);
  target = startPoint;
}

void PointerX::GoToTarget() { target = finishPoint; }

void PointerX::Update(float deltaTime) {
  if (moveType == moveGlide) Glide(deltaTime);
}

void PointerX::Glide(float deltaTime) {
  if (pushBtnAnimObj && pushBtnAnimObj->activeSelf()) pushBtnAnimObj->SetActive(false);
  if (!thisObj) return;
  if (target) {
    Vector3& pos = thisObj->transform.localPosition;
    const Vector3 to = target->transform.localPosition;
    const Vector3 rest = to - pos;
    const float distance = rest.magnitude();
    const float step = pointerSpeed * deltaTime;
    // Snapping to the end prevents overshoot and a division by zero. At speed 5 and 0.02 s the
    // step is 0.1, a tenth of a distance of 1.
    pos = distance <= step ? to : pos + rest * (step / distance);
  }
  // Each frame spent at an end schedules the next move; the hand rests there meanwhile.
  if (At(thisObj, startPoint)) Invoke("GoToTarget", [this] { GoToTarget(); }, restSeconds);
  if (At(thisObj, finishPoint)) Invoke("GoToStart", [this] { GoToStart(); }, restSeconds);
}
