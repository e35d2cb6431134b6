/*
 * Arranges children in cells of one size, in passes that build on each other. The input passes
 * report the room wanted; without a fixed count the vertical one needs the width already settled,
 * since the columns that fit decide the rows. The horizontal layout pass then sets sizes, and the
 * vertical one sets positions on both axes.
 */
#include "Engine/UI/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "Engine/Core/GameObject.h"

namespace Engine {

namespace {

int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }

// How many cells of `cell` with `gap` fit in `space` (at least 1); INT_MAX for cells of no size.
int CellsThatFit(float space, float cell, float gap) {
  if (cell + gap <= 0.0f) return INT_MAX;
  // n cells need only n - 1 gaps, hence the extra gap in the space: 320 with cells of 100 and gaps
  // of 10 gives 330 / 110 = 3. The 0.001 keeps a rounding error from losing the last cell.
  const float n = std::floor((space + gap + 0.001f) / (cell + gap));
  if (!(n >= 1.0f)) return 1;  // also NaN
  // Converting a float beyond the int range is undefined, so it is capped first.
  if (n >= static_cast<float>(INT_MAX)) return INT_MAX;
  return static_cast<int>(n);
}

}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  const int count = static_cast<int>(rectChildren_.size());
  int minColumns = 0;
  int preferredColumns = 0;
  if (constraint == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = constraintCount_;
  } else if (constraint == Constraint::FixedRowCount) {
    // Rounds up, with 0.001 off so that a quotient a hair above a whole number gains no extra
    // column: 7 children in 3 rows need 3 columns, 6 need 2.
    minColumns = preferredColumns =
        CeilToInt(static_cast<float>(count) / static_cast<float>(constraintCount_) - 0.001f);
  } else {
    minColumns = 1;
    // Aims at a square: 10 children prefer 4 columns.
    preferredColumns = CeilToInt(std::sqrt(static_cast<float>(count)));
  }
  const float pad = static_cast<float>(padding.horizontal());
  // The last column has no gap after it, so one spacing is taken off: padding 20 and 3 columns of
  // 100 with spacing 10 give 20 + 330 - 10 = 340.
  SetLayoutInputForAxis(pad + (cellSize.x + spacing.x) * static_cast<float>(minColumns) - spacing.x,
                        pad + (cellSize.x + spacing.x) * static_cast<float>(preferredColumns) - spacing.x, -1.0f,
                        0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  const int count = static_cast<int>(rectChildren_.size());
  int minRows = 0;
  if (constraint == Constraint::FixedColumnCount) {
    minRows = CeilToInt(static_cast<float>(count) / static_cast<float>(constraintCount_) - 0.001f);
  } else if (constraint == Constraint::FixedRowCount) {
    minRows = constraintCount_;
  } else {
    const float width = OwnSize().x;
    const int cellCountX =
        std::max(1, CellsThatFit(width - static_cast<float>(padding.horizontal()), cellSize.x, spacing.x));
    // Cells of no size all share one row.
    minRows = cellCountX == INT_MAX ? (count > 0 ? 1 : 0)
                                    : CeilToInt(static_cast<float>(count) / static_cast<float>(cellCountX));
  }
  const float minSpace =
      static_cast<float>(padding.vertical()) + (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
  SetLayoutInputForAxis(minSpace, minSpace, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }

void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  const int count = static_cast<int>(rectChildren_.size());
  if (axis == 0) {
    // Sizes only; positions wait for the vertical pass, which knows the height.
    for (GameObject* child : rectChildren_) {
      // With both anchors on one point, sizeDelta is the full size whatever the parent measures.
      child->rect.anchorMin = {0.0f, 1.0f};
      child->rect.anchorMax = {0.0f, 1.0f};
      child->rect.sizeDelta = cellSize;
    }
    return;
  }
  // The clamps below use count as an upper bound and need it to be at least 1.
  if (count == 0) return;
  const Vector2 own = OwnSize();
  int cellCountX = 1;
  int cellCountY = 1;
  if (constraint == Constraint::FixedColumnCount) {
    cellCountX = constraintCount_;
    if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
  } else if (constraint == Constraint::FixedRowCount) {
    cellCountY = constraintCount_;
    if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
  } else {
    cellCountX = CellsThatFit(own.x - static_cast<float>(padding.horizontal()), cellSize.x, spacing.x);
    cellCountY = CellsThatFit(own.y - static_cast<float>(padding.vertical()), cellSize.y, spacing.y);
  }

  // The corner's low bit selects the right side and the next bit the bottom, so a value of 2 flips
  // rows only.
  const int cornerX = static_cast<int>(startCorner) % 2;
  const int cornerY = static_cast<int>(startCorner) / 2;
  int cellsPerMainAxis, actualCellCountX, actualCellCountY;
  if (startAxis == Axis::Horizontal) {
    // Kept unclamped for the index arithmetic, while the actual counts shrink to what the children
    // use, so that alignment and mirroring ignore unused cells. With room for 5 columns and 3
    // children, actualCellCountX is 3.
    cellsPerMainAxis = cellCountX;
    actualCellCountX = Mathf::Clamp(cellCountX, 1, count);
    if (constraint == Constraint::FixedRowCount) {
      // The fixed rows stay reserved even if not all fill: 5 children in 4 rows make 2 columns and
      // fill 3 rows, yet 4 are counted.
      actualCellCountY = std::min(cellCountY, count);
    } else {
      actualCellCountY =
          Mathf::Clamp(cellCountY, 1, CeilToInt(static_cast<float>(count) / static_cast<float>(cellsPerMainAxis)));
    }
  } else {
    cellsPerMainAxis = cellCountY;
    actualCellCountY = Mathf::Clamp(cellCountY, 1, count);
    if (constraint == Constraint::FixedColumnCount) {
      actualCellCountX = std::min(cellCountX, count);
    } else {
      actualCellCountX =
          Mathf::Clamp(cellCountX, 1, CeilToInt(static_cast<float>(count) / static_cast<float>(cellsPerMainAxis)));
    }
  }

  const Vector2 requiredSpace{
      static_cast<float>(actualCellCountX) * cellSize.x + static_cast<float>(actualCellCountX - 1) * spacing.x,
      static_cast<float>(actualCellCountY) * cellSize.y + static_cast<float>(actualCellCountY - 1) * spacing.y};
  const Vector2 startOffset{GetStartOffset(0, requiredSpace.x), GetStartOffset(1, requiredSpace.y)};

  for (int i = 0; i < count; ++i) {
    int positionX, positionY;
    if (startAxis == Axis::Horizontal) {
      // With 3 cells per line, child 5 lands in column 2, row 1 here, and in column 1, row 2 when
      // filling vertically.
      positionX = i % cellsPerMainAxis;
      positionY = i / cellsPerMainAxis;
    } else {
      positionX = i / cellsPerMainAxis;
      positionY = i % cellsPerMainAxis;
    }
    // Mirrors within the used columns: of 3, column 0 becomes 2.
    if (cornerX == 1) positionX = actualCellCountX - 1 - positionX;
    if (cornerY == 1) positionY = actualCellCountY - 1 - positionY;
    GameObject& child = *rectChildren_[static_cast<std::size_t>(i)];
    SetChildAlongAxis(child, 0, startOffset.x + (cellSize.x + spacing.x) * static_cast<float>(positionX), cellSize.x);
    SetChildAlongAxis(child, 1, startOffset.y + (cellSize.y + spacing.y) * static_cast<float>(positionY), cellSize.y);
  }
}

}  // namespace Engine
