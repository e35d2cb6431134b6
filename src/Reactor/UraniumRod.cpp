/*
 * Keeps a rod's level between -1 and the top level and pushes it to the slot's picture, caption
 * and multiplier.
 */
#include "Reactor/UraniumRod.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Debug.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Reactor/DataBaseReactor.h"

void UraniumRod::AppointData() {
  const DataBaseReactor* db = DataBaseReactor::instanse;
  const int top = db ? db->TopRodLevel() : DataBaseReactor::rodLevels - 1;
  if (number < -1 || number > top) {
    Engine::Debug::LogError("UraniumRod: level " + std::to_string(number) + " is outside -1.." + std::to_string(top));
    // With a top of 35, a level of 40 is stored as 35 and -5 as -1, so the table lookups below get
    // a level in range.
    number = number < -1 ? -1 : top;
  }
  if (number < 0) {
    if (mainImg) mainImg->SetEnabled(false);
    if (numberImg) numberImg->SetActive(false);
    return;
  }
  if (numberImg) numberImg->SetActive(true);
  if (numberTxt) numberTxt->text = std::to_string(number + 1);
  if (mainImg) mainImg->SetEnabled(true);
  if (db) {
    profit_Rod = db->RodProfit(number);
    if (mainImg) mainImg->sprite = db->RodSprite(number);
  }
}

void UraniumRod::AppointData(int n) {
  number = n;
  AppointData();
}
