/*
 * Each button stores its team's name in the static GameEventManager::playerChoose, which the
 * manager then uses as the field to look up and increment in the event document.
 */
#include "OnlineControl/TeamEvent/ChooseEventVariant.h"

#include "OnlineControl/TeamEvent/GameEventManager.h"

void ChooseEventVariant::RussiaChoose() { GameEventManager::playerChoose = Russia; }
void ChooseEventVariant::ChineChoose() { GameEventManager::playerChoose = Chine; }
void ChooseEventVariant::GemanyChoose() { GameEventManager::playerChoose = Germany; }
void ChooseEventVariant::KoreaChoose() { GameEventManager::playerChoose = Korea; }
void ChooseEventVariant::USAChoose() { GameEventManager::playerChoose = USA; }
