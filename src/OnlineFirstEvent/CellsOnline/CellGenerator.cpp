/*
 * Chooses the next cell to fill from the block's count of filled cells and glides the marker to
 * it, one step per frame. SetTarget stores the chosen cell in the static targetRC, which CellPath
 * reads for its own flight, and Glide follows that cell until the marker stands on it. When no
 * cell is left to aim at, the marker's objects are hidden. FillingImage works apart from this and
 * shows the gun's charge on four images.
 */
#include "OnlineFirstEvent/CellsOnline/CellGenerator.h"

#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Media/Animator.h"
#include "Engine/UI/Image.h"
#include "Main_Singlton/LnObj.h"
#include "Math-Text-UI/UiManager.h"
#include "OnlineFirstEvent/BlockCells/BlockCells.h"
#include "OnlineFirstEvent/DataBaseOnlineFirst.h"
#include "OnlineFirstEvent/Gun/EnergoGun.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"

namespace {
MnPr_OnlineFirst* Manager() { return LnObj::sin ? LnObj::sin->mnPr_Online1 : nullptr; }
}  // namespace

void CellGenerator::OnEnable() {
  if (!targetAnim) targetAnim = GetComponent<Engine::Animator>();
  if (targetAnim) targetAnim->keepAnimatorStateOnDisable = true;
  SetTarget();
  StartCoroutine(Glide());
}

// The count of filled cells serves as the index of the next empty one. With 4 filled,
// target_AllRect[4] becomes the target and index ends at 5, one past it.
void CellGenerator::SetTarget() {
  MnPr_OnlineFirst* m = Manager();
  const int i = m && m->blockCells ? m->blockCells->allFillingCellsInBlock : 0;
  index = i;
  // A count equal to the list's size means that no place is left. The marker is hidden, while
  // targetRC and its coordinates keep their last values.
  if (i < 0 || i >= static_cast<int>(target_AllRect.size())) {
    OpenCloseImafge(false);
    return;
  }
  OpenCloseImafge(true);
  targetRC = target_AllRect[static_cast<std::size_t>(i)];
  if (targetRC) targetRC_coord = targetRC->rect.anchoredPosition;
  index = i + 1;
}

void CellGenerator::SetTarget(int num) {
  if (!DataBaseOnlineFirst::locationOpen) return;
  index = num;
  if (num >= 0 && num < static_cast<int>(target_AllRect.size())) {
    OpenCloseImafge(true);
    targetRC = target_AllRect[static_cast<std::size_t>(num)];
    if (targetRC) targetRC_coord = targetRC->rect.anchoredPosition;
  } else {
    OpenCloseImafge(false);
  }
  MakeCell();
}

void CellGenerator::MakeCell() {
  SetTarget();
  // The glide is started only on an active object; OnEnable picks the target and starts it again
  // once the object is shown.
  if (gameObject()->activeInHierarchy()) StartCoroutine(Glide());
}

void CellGenerator::OpenCloseImafge(bool isOpen) {
  if (mainBlock) mainBlock->SetActive(isOpen);
  if (target_Go) target_Go->SetActive(isOpen);
}

// Gives all four images the same share of the current shot's cost that the gun has gathered.
void CellGenerator::FillingImage() {
  if (!DataBaseOnlineFirst::locationOpen) return;
  MnPr_OnlineFirst* m = Manager();
  if (!m || !m->gun) return;
  for (Engine::Image* img : {fillingImg0, fillingImg1, fillingImg2, fillingImg3})
    UiManager::FillingImage(img, m->gun->progress_current / m->gun->progress_cost_Now);
}

Engine::Routine CellGenerator::Glide() {
  for (;;) {
    // The cells may be laid out after the target was taken: follow where it stands now.
    if (targetRC) targetRC_coord = targetRC->rect.anchoredPosition;
    Engine::Vector2& p = gameObject()->rect.anchoredPosition;
    const float dx = targetRC_coord.x - p.x;
    const float dy = targetRC_coord.y - p.y;
    const float dist = std::sqrt(dx * dx + dy * dy);
    // Within 0.1 units the marker counts as arrived; the exact position is set so that no
    // remainder is left.
    if (dist <= 0.1f) {
      p = targetRC_coord;
      co_return;
    }
    // The default speed of 10 gives 1000 units per second, so a frame of 0.02 s moves the marker
    // 20 units.
    const float step = speed * 100.0f * Engine::Time::deltaTime;
    // A step as long as the remaining distance lands on the target instead of overshooting it.
    if (step >= dist) {
      p = targetRC_coord;
    } else {
      p.x += dx / dist * step;
      p.y += dy / dist * step;
    }
    co_await Engine::NextFrame{};
  }
}
