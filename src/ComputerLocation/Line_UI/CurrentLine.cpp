#include "ComputerLocation/Line_UI/CurrentLine.h"

void CurrentLine::PrestigeDatasChange() {}
