#pragma once
#include "Engine/Core/Math.h"
#include "Engine/UI/IDragHandler.h"
#include "Engine/UI/IPointerDownHandler.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/UIEvent.h"

namespace Engine {

class GameObject;

// A value between minValue and maxValue picked along a track. Code and the player both change
// it through SetValue, which clamps (and rounds, with wholeNumbers, half to even) and fires
// onValueChanged when the value changes.
class Slider : public Selectable, public IPointerDownHandler, public IDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  UIEvent<float> onValueChanged;
  // Optional parts: the fill is stretched from the track's start to the value (or, when it
  // carries a Filled Image, gets the fill amount); the handle's anchors sit at the value.
  GameObject* fillRect = nullptr;
  GameObject* handleRect = nullptr;

  Direction direction() const { return direction_; }
  void SetDirection(Direction d);

  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  bool wholeNumbers() const { return wholeNumbers_; }
  // Each re-clamps the value, firing onValueChanged if that changes it.
  void SetMinValue(float v);
  void SetMaxValue(float v);
  void SetWholeNumbers(bool on);

  float value() const { return value_; }
  // NaN is ignored.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  // 0..1 along the range; 0 when min and max (nearly) coincide.
  float normalizedValue() const;
  void SetNormalizedValue(float t);

  // The player pointing at the track: sets the value from a canvas point when pressable.
  // The track is the handle's parent rect, else the fill's parent, else the slider itself.
  bool SetValueFromCanvasPoint(Vector2 canvasPoint);

  void OnPointerDown(Vector2 screenPos) override;
  void OnDrag(Vector2 screenPos) override;

  // Places fillRect and handleRect for the current value.
  void UpdateVisuals();

 protected:
  void OnEnable() override;

 private:
  void Set(float input, bool sendCallback);
  float ClampValue(float v) const;
  bool reverseValue() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }
  int axis() const { return (direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft) ? 0 : 1; }
  void FromScreen(Vector2 screenPos);

  Direction direction_ = Direction::LeftToRight;
  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  bool wholeNumbers_ = false;
  float value_ = 0.0f;
};

}  // namespace Engine
