/*
 * Hides its own object effectLength game seconds after a showing, or whenever AnimOff is called
 * directly.
 */
#include "ComputerLocation/Line_UI/LineUpAnimOff.h"

#include "Engine/Core/GameObject.h"

void LineUpAnimOff::AnimOff() { gameObject()->SetActive(false); }

void LineUpAnimOff::OnEnable() {
  if (effectLength > 0) StartCoroutine(EndOfEffect());
}

Engine::Routine LineUpAnimOff::EndOfEffect() {
  co_await Engine::WaitForSeconds(effectLength);
  AnimOff();
}
