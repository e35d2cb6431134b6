/*
 * Ends an effect by hiding its own object and then the holder, either effectLength game seconds
 * after a showing or when AnimOff is called directly.
 */
#include "ComputerLocation/Line_UI/AnimControl.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"

void AnimControl::AnimOff() {
  Engine::Debug::Log("AnimControl: effect over on " + gameObject()->name);
  gameObject()->SetActive(false);
  if (parentObj) parentObj->SetActive(false);
}

void AnimControl::OnEnable() {
  if (effectLength > 0) StartCoroutine(EndOfEffect());
}

Engine::Routine AnimControl::EndOfEffect() {
  co_await Engine::WaitForSeconds(effectLength);
  AnimOff();
}
