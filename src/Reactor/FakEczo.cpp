/*
 * Switches the drag picture on or off; switching on also looks up the rod's sprite by level.
 */
#include "Reactor/FakEczo.h"

#include "Engine/UI/Image.h"
#include "Reactor/DataBaseReactor.h"

void FakEczo::StartObj(bool work, int num) {
  if (!fakeImg) return;
  if (!work) {
    fakeImg->SetEnabled(false);
    return;
  }
  fakeImg->SetEnabled(true);
  if (const DataBaseReactor* db = DataBaseReactor::instanse) fakeImg->sprite = db->RodSprite(num);
}
