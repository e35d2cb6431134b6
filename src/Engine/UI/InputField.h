#pragma once
#include <string>
#include <string_view>

#include "Engine/UI/IPointerClickHandler.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/UIEvent.h"

namespace Engine {

class Text;

// A one-line text entry. The front end focuses it on a tap and feeds it the player's typing;
// contentType filters what may be typed and characterLimit (in UTF-8 code points, 0 for none)
// caps its length. Text set by code goes through the same filter and cap.
class InputField : public Selectable, public IPointerClickHandler {
 public:
  enum class ContentType {
    Standard,       // anything but control characters
    IntegerNumber,  // digits, with one leading '-'
    Alphanumeric,   // ASCII letters and digits
    Name,           // letters, single spaces and one apostrophe; each word capitalised
  };

  ContentType contentType = ContentType::Standard;
  int characterLimit = 0;
  // Shows the text; the placeholder is shown only while the text is empty.
  Text* textComponent = nullptr;
  Text* placeholder = nullptr;

  UIEvent<const std::string&> onValueChanged;
  // When editing ends: submit, or focus lost.
  UIEvent<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  // Filtered and capped; fires onValueChanged when the result differs from the text.
  void SetText(std::string_view utf8);
  void SetTextWithoutNotify(std::string_view utf8);

  bool isFocused() const { return focused_; }
  // Takes the keyboard when pressable.
  void ActivateInputField();
  // Drops the keyboard; fires onEndEdit when it was focused.
  void DeactivateInputField();

  // The player typed utf8 (one or more characters) at the end of the text: each character
  // the content type refuses, or that would pass the limit, is dropped; invalid UTF-8 bytes are
  // skipped. Needs the field pressable. Returns whether the text changed (onValueChanged fired).
  bool AppendInput(std::string_view utf8);
  // Removes the last character (code point). Returns whether the text changed.
  bool Backspace();
  // Enter: fires onEndEdit with the text and drops the focus.
  void SubmitEdit();

  void OnPointerClick(Vector2 screenPos) override;

  static int CodePointCount(std::string_view utf8);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Appends what the rules allow of utf8 to s; returns whether anything was appended.
  bool Filter(std::string& s, std::string_view utf8) const;
  void Changed(bool sendCallback);
  void UpdateLabel();

  std::string text_;
  bool focused_ = false;
};

}  // namespace Engine
