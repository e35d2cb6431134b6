/*
 * Maps a known team name to a sprite index and shows its number; an unknown name leaves the
 * previous sprite in place, but the number is still written.
 */
#include "OnlineControl/TeamEvent/RetingCell.h"

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

void RetingCell::AppointVisual(const std::string& str, int val) {
  int picture = -1;
  if (str == "Chine") picture = 0;
  else if (str == "Germany") picture = 1;
  else if (str == "Korea") picture = 2;
  else if (str == "Russia") picture = 3;
  else if (str == "USA") picture = 4;
  if (mainImage && picture >= 0) mainImage->sprite = spritesAll[static_cast<std::size_t>(picture)];
  if (text) text->text = std::to_string(val);
}
