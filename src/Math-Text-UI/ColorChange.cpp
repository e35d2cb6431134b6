/*
 * Each press moves numColor one step on, wrapping to 0 past the palette's end, and gives that one
 * colour to every non-null image and text.
 */
#include "Math-Text-UI/ColorChange.h"

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

void ColorChange::PressColorChange() {
  if (allColors.empty()) return;  // nothing to switch to
  ++numColor;
  if (numColor >= static_cast<int>(allColors.size()) || numColor < 0) numColor = 0;
  const Engine::Color c = allColors[static_cast<std::size_t>(numColor)];
  for (Engine::Image* i : allImg)
    if (i != nullptr) i->color = c;
  for (Engine::Text* t : allText)
    if (t != nullptr) t->color = c;
}
