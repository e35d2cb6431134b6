/*
 * Works out once, at start, the row spacing of the scientist grid from its anchors, then moves the
 * top anchor to match.
 */
#include "Sciens/PositionSciens.h"

#include <algorithm>

#include "CamSizeTransf/CameraSize.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/GridLayoutGroup.h"

void PositionSciens::Start() {
  const float s = CameraSize::incrTransform;
  if (botPosit_Tr) botPosit_Tr->rect.anchoredPosition.y = botPosit_Tr->rect.anchoredPosition.y * s * 0.5f;
  if (!topPosit_RcTr || !botPosit_RcTr || !gridGroup) return;
  const float T = topPosit_RcTr->rect.anchoredPosition.y;
  const float B = botPosit_RcTr->rect.anchoredPosition.y;
  const float H = gridGroup->cellSize.y;
  // With T 900, B 0 and H 200 this gives (820 - 680) / 3, about 46.7; larger results stop at
  // maxSpacing.
  const float gap = std::min(((T - 80.0f - B) - (3.0f * H + 80.0f)) / 3.0f, maxSpacing);
  gridGroup->spacing.y = gap;
  if (!scientistPos) return;
  topPosit_RcTr->rect.anchoredPosition.y = scientistPos->rect.anchoredPosition.y + 2.0f * (H + gap);
  topPosit_RcTr->transform.localPosition.z = scientistPos->transform.localPosition.z;
}
