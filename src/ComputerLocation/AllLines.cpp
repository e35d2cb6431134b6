#include "ComputerLocation/AllLines.h"

void CircleGO::CircleStatus(int) {}

void AllLines::RestartLcation() {}
void AllLines::GetPrestige() {}
void AllLines::OpenNewLine(int) {}
void AllLines::UpLvl(int, int) {}
int AllLines::CheckLimitLvl(int) { return 0; }
void AllLines::AppointTextMainLine() {}
void AllLines::CalcPrestige() {}
void AllLines::ResearchPointBlock() {}
void AllLines::OpenTechnoCard() {}
void AllLines::AppointVatText() {}
void AllLines::CompInfoUpdate() {}
