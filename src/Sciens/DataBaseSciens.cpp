#include "Sciens/DataBaseSciens.h"

#include "Math-Text-UI/Calc.h"

void DataBaseSciens::StartBlock() {
  if (!instanse) instanse = this;
  legendaryBust_Reactor.assign(legendaryLevels, 0);
  legendaryBust_Collider.assign(legendaryLevels, 0);
  Calc::ArrayCalculate(std::span<int>(legendaryBust_Reactor), 115, 1.15f);
  Calc::ArrayCalculate(std::span<int>(legendaryBust_Collider), 132, 1.32f);
}
