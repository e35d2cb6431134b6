/*
 * Creates the generator's managers, tables, cards and slot objects and links them by raw pointers,
 * so later code reaches them through the hub and CardProgress. The two managers are reused if the
 * hub already holds them, while the generator root and its children are created anew on each call.
 * It has to run before BuildCardGeneratorScreen, which returns at once without CardProgress and
 * its generator panel, and which then points the slots at drawn objects of its own.
 */
#include "Scenes/BuildCardGenerator.h"

#include <string>

#include "Card_Generator/ByDrawForKnow.h"
#include "Card_Generator/CardProgress.h"
#include "Card_Generator/DataBaseCardGenerator.h"
#include "Card_Generator/EnergoCard.h"
#include "Card_Generator/GeneratorCardPanel.h"
#include "Card_Generator/SlotForEnergoCard.h"
#include "Card_Generator/TotalCardBonus.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Main_Singlton/LnObj.h"

void BuildCardGenerator(Engine::Scene& scene, LnObj& hub, Engine::GameObject* managersParent) {
  using Engine::GameObject;
  if (!hub.cardProgress)
    hub.cardProgress = scene.CreateObject("CardProgress", managersParent)->AddComponent<CardProgress>();
  if (!hub.cardBonus)
    hub.cardBonus = scene.CreateObject("TotalCardBonus", managersParent)->AddComponent<TotalCardBonus>();
  CardProgress& progress = *hub.cardProgress;

  GameObject* root = scene.CreateObject("CardGenerator", managersParent);
  hub.dataCardGener = scene.CreateObject("DataBaseCardGenerator", root)->AddComponent<DataBaseCardGenerator>();
  progress.generatorPanel = scene.CreateObject("GeneratorCardPanel", root)->AddComponent<GeneratorCardPanel>();
  progress.generatorPanel->byDrawForKnow = scene.CreateObject("ByDrawForKnow", root)->AddComponent<ByDrawForKnow>();
  progress.newCard = scene.CreateObject("NewCard", root)->AddComponent<EnergoCard>();
  progress.card_ForCompare = scene.CreateObject("CompareCard", root)->AddComponent<EnergoCard>();

  GameObject* slots = scene.CreateObject("CardSlots", root);
  // The loop index is both the slot's number and its place in allSlots; the screen builder walks
  // the same range.
  for (int i = 0; i < DataBaseCardGenerator::allcard_MaxQuanity; ++i) {
    GameObject* slotObj = scene.CreateObject("Slot" + std::to_string(i), slots);
    auto* slot = slotObj->AddComponent<SlotForEnergoCard>();
    slot->slotNum = i;
    // The card object is the card's view in the slot.
    slot->card_Go = scene.CreateObject("Card", slotObj);
    // The screen builder later points card_Go at its own view, but this component stays the slot's
    // card and gets its visual there.
    slot->card = slot->card_Go->AddComponent<EnergoCard>();
    slot->cardPaid_GO = scene.CreateObject("Locked", slotObj);
    slot->cardFree_Go = scene.CreateObject("Empty", slotObj);
    slot->choosingCard = scene.CreateObject("Selected", slotObj);
    slot->bySLotPanelGo = scene.CreateObject("BuyPanel", slotObj);
    slot->scannerEff_L = scene.CreateObject("Scanner", slotObj);
    for (GameObject* o : {slot->choosingCard, slot->bySLotPanelGo, slot->scannerEff_L}) o->SetActive(false);
    progress.allCardCells.allSlots[static_cast<size_t>(i)] = slot;
  }
}
