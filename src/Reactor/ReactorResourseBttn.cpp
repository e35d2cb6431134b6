/*
 * Passes the button's bonus number to the bonus panel through a static.
 */
#include "Reactor/ReactorResourseBttn.h"

#include "Reactor/ReactorBonusPanel.h"

void ReactorResourseBttn::PressBttn() { ReactorBonusPanel::choosingBonus = numBonus; }
