#include "Sciens/AI/AIFrame.h"

#include "Engine/Core/GameObject.h"

void AIFrame::SetFrameShown(bool shown) {
  if (frame) frame->SetActive(shown);
}
