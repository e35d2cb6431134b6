#pragma once
#include "Engine/Core/Math.h"
#include "Engine/UI/LayoutGroup.h"

namespace Engine {

// Children in a grid of equal cells (cellSize, spacing between cells). Rows fill first
// (startAxis Horizontal) from startCorner; the column count is constraintCount with
// FixedColumnCount, follows from the row count with FixedRowCount, and otherwise is as many as
// fit the width. The block of used cells is placed by childAlignment; every child gets the
// cell size.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Vector2 cellSize{100.0f, 100.0f};
  Vector2 spacing;
  Constraint constraint = Constraint::Flexible;

  int constraintCount() const { return constraintCount_; }
  // At least 1.
  void SetConstraintCount(int n) { constraintCount_ = n < 1 ? 1 : n; }

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

 private:
  void SetCellsAlongAxis(int axis);
  int constraintCount_ = 2;
};

}  // namespace Engine
