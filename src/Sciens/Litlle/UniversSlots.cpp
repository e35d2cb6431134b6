#include "Sciens/Litlle/UniversSlots.h"

#include "Sciens/Scientist.h"

void UniversSlots::GetStudyBonus() {
  timer = 0;
  if (scientist) scientist->Study(false, 0);
  filling = false;
}
