/*
 * Writes the given transistor amount on the button through the shared number formatter.
 */
#include "ComputerLocation/Prestige/PrestigeBttn.h"

#include "Math-Text-UI/TXTForm.h"

void PrestigeBttn::AppointText(double qua) { TXTForm::FormStrFloat(prestigeQuaTxt, qua); }
