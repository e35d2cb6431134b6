/*
 * Refreshes the panel whenever it is enabled: at production level 4 it shows sprite 4, the number
 * 5 and the profit of rod level 5.
 */
#include "Reactor/InfoPrgressBar.h"

#include <string>

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Math-Text-UI/TXTForm.h"
#include "Reactor/DataBaseReactor.h"

void InfoPrgressBar::OnEnable() {
  const DataBaseReactor* db = DataBaseReactor::instanse;
  if (!db) return;
  if (rodImg) rodImg->sprite = db->RodSprite(db->rodProdLvl);
  if (rodsLvlTxt) rodsLvlTxt->text = std::to_string(db->rodProdLvl + 1);
  TXTForm::FormStr(profitNowTxt, db->RodProfit(db->rodProdLvl + 1), "x ");
}
