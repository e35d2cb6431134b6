/*
 * Hands one line number to the parts of a row and switches the row between its running line and
 * its offer. AppointUI passes the number on before it has the running line paint itself, because
 * that painting reads its own copy of the number.
 */
#include "ComputerLocation/Line_UI/LineComp.h"

#include "ComputerLocation/Line_UI/CurrentLine.h"
#include "ComputerLocation/Line_UI/UpLineBttn.h"
#include "ComputerLocation/PreparedLine.h"
#include "Engine/Core/GameObject.h"

namespace {

void Show(Engine::GameObject* o, bool on) {
  if (o && o->activeSelf() != on) o->SetActive(on);
}

// The assigned object wins; without one the component's own object stands in, and null comes back
// when both are missing.
Engine::GameObject* ObjectOf(Engine::GameObject* own, const Engine::Component* c) {
  if (own) return own;
  return c ? c->gameObject() : nullptr;
}

}  // namespace

void LineComp::AppointUI(int hierNum, ComputerLineProgress* compPrgrs) {
  hierarchyNumber = hierNum;
  SetHierarchyNumAllObj();
  if (lineComp_Current) lineComp_Current->StartAppoints(compPrgrs);
}

void LineComp::SetHierarchyNumAllObj() {
  if (lineComp_Current) lineComp_Current->hierarchyNumber = hierarchyNumber;
  if (lineByComp) lineByComp->hierarchyNumber = hierarchyNumber;
  if (lineUpBttn_Current) lineUpBttn_Current->heirarchyNumber = hierarchyNumber;
}

void LineComp::OpenNeededBlock(bool isOpen) {
  Show(ObjectOf(thisObj, this), true);
  Engine::GameObject* running = lineComp_Current ? ObjectOf(lineComp_Current->thisObj, lineComp_Current) : nullptr;
  Engine::GameObject* offer = lineByComp ? ObjectOf(lineByComp->thisObj, lineByComp) : nullptr;
  // The one going away first, so the row never shows both.
  if (isOpen) {
    Show(offer, false);
    Show(running, true);
  } else {
    Show(running, false);
    Show(offer, true);
    // Called at every switch to the offer, even if it was already visible, so its contents are set
    // up anew.
    if (lineByComp) lineByComp->StartAppoints();
  }
}

void LineComp::CloseLine() { Show(ObjectOf(thisObj, this), false); }
