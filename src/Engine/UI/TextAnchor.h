#pragma once

namespace Engine {

// Where text sits in its rect, and where layout groups put their children: rows top to bottom,
// columns left to right (index / 3 is the row, index % 3 the column).
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

}  // namespace Engine
