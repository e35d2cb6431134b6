#include "Card_Generator/CardProgress.h"

#include <memory>
#include <vector>

#include "Card_Generator/GeneratorCardPanel.h"
#include "Card_Generator/TotalCardBonus.h"
#include "Main_Singlton/EventMaster.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/MnPr.h"
#include "Main_Singlton/Save.h"
#include "Sciens/Researh/DataBaseResearh.h"

void CardProgress::StartBlock() {
  if (discount_StartGenAntimater == 0) discount_StartGenAntimater = 1;
  if (startGen_Drawing_Cost <= 0) startGen_Drawing_Cost = 1;
}

void CardProgress::RestartGame() {
  LnObj* hub = LnObj::sin;
  if (hub && hub->mnPr) hub->mnPr->maxAtomsLVL = 0;
  allCardDrawing = 0;
  drawingGets_lvl = 0;
  generatorLvl = 0;
  generatrProgress = 0;
  totalCreatedCards = 0;
  EventMaster::generatorCardChangeLvl_Event.Raise();

  if (hub && hub->save) {
    SaveMain& r = hub->save->SVM;
    auto values = [] { return std::make_shared<std::vector<float>>(bonusKinds, 0.0f); };
    r.newCardBonusValue = values();
    r.newCardLvl = -1;
    r.newCardBonusQuanity = 0;
    r.cardBonusQuanity.assign(cardSlots, 0);
    r.firstCardBonusValue = values();
    r.seciondCardBonusValue = values();
    r.thirdCardBonusValue = values();
    // Only the first slot comes free.
    r.byCardsSlots = {true, false, false};
  }

  StartBlock();
  if (generatorPanel) generatorPanel->RestartGame();
}

void CardProgress::DrawingBox() {
  const LnObj& hub = *LnObj::sin;
  const DataBaseResearh* research = DataBaseResearh::instance ? DataBaseResearh::instance : hub.dataBaseResearh;
  const int fromResearch = research ? research->more_Drawing_Inc * research->more_Drawing_lvl : 0;
  const int fromCards = hub.cardBonus ? static_cast<int>(hub.cardBonus->drawing_5Atom_11) : 0;
  box_FiveLvl = fromCards + fromResearch + 5;
}

void CardProgress::FiveAtomPack() {
  LnObj& hub = *LnObj::sin;
  const int a = (hub.mnPr->maxAtomsLVL + 1) / 5;
  if (a <= drawingGets_lvl) return;
  hub.CardInc(static_cast<float>(box_FiveLvl * (a - drawingGets_lvl)));
  drawingGets_lvl = a;
}
