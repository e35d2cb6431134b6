/*
 * Hides the target object showTime seconds after each enabling, through a delayed Invoke.
 */
#include "ComputerLocation/Ups/CloseObjAnim.h"

#include "Engine/Core/GameObject.h"

void CloseObjAnim::OnEnable() { Invoke("CloseObj", [this] { CloseObj(); }, showTime); }

void CloseObjAnim::CloseObj() {
  Engine::GameObject* o = thisGo ? thisGo : gameObject();
  if (o) o->SetActive(false);
}
