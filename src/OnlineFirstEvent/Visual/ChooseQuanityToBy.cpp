/*
 * Shows the glow at the option's index and hides the rest; an index outside the list hides them
 * all.
 */
#include "OnlineFirstEvent/Visual/ChooseQuanityToBy.h"

#include <cstddef>

#include "Engine/Core/GameObject.h"

void ChooseQuanityToBy::On_Off_Glows(int option) {
  for (std::size_t i = 0; i < glows.size(); ++i) {
    if (glows[i]) glows[i]->SetActive(static_cast<int>(i) == option);
  }
}
