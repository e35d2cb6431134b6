#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/UI/TextAnchor.h"

namespace Engine {

// A text label. The front end draws it; number formatters write `text` directly.
//
// Rich text (when supportRichText): <b>..</b>, <i>..</i>, <size=n>..</size> and
// <color=#rrggbb>..</color> (also #rgb, #rgba, #rrggbbaa and the usual colour names). As in the
// engine we imitate, a tag counts only with its matching closing tag; an unmatched or unknown
// tag is shown as typed.
class Text : public Component {
 public:
  struct RichSpan {
    std::string text;
    Color color;
    bool bold = false;
    bool italic = false;
    int size = 0;  // 0: the label's fontSize
    bool operator==(const RichSpan&) const = default;
  };

  std::string text;
  Color color{0.19607843f, 0.19607843f, 0.19607843f, 1.0f};
  bool supportRichText = true;
  int fontSize = 40;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool raycastTarget = true;

  // The text as the player reads it: tags removed when rich text is on.
  std::string displayText() const;
  // Runs of equal style for drawing; one span of `color` when rich text is off.
  std::vector<RichSpan> spans() const;

  // Neighbouring runs of equal style are merged; empty runs are dropped. A tag's alpha is
  // multiplied by the base alpha, so fading the label fades its coloured runs too.
  static std::vector<RichSpan> ParseRich(std::string_view text, Color base);
  static std::string StripRich(std::string_view text);
  // "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a colour name; false when it is none of these.
  static bool ParseColor(std::string_view value, Color& out);
};

}  // namespace Engine
