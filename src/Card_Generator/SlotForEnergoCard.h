#pragma once
#include "Engine/Core/Component.h"

class EnergoCard;

// One of the three card slots: open or still for sale, its card, and the frames that show which.
class SlotForEnergoCard : public Engine::Component {
 public:
  int slotNum = 0;
  bool slotIsOpen = false;
  EnergoCard* card = nullptr;
  // Scene objects: the card's view, the locked frame, the empty frame, the selection marker, the
  // panel that sells the slot and the scanner effect of a selected slot with a card.
  Engine::GameObject* card_Go = nullptr;
  Engine::GameObject* cardPaid_GO = nullptr;
  Engine::GameObject* cardFree_Go = nullptr;
  Engine::GameObject* choosingCard = nullptr;
  Engine::GameObject* bySLotPanelGo = nullptr;
  Engine::GameObject* scannerEff_L = nullptr;

  bool HoldsCard() const;

  // Empty frame for an open slot without a card; otherwise the card on an open slot and the
  // locked frame on a closed one.
  void CardStatusVisual();
  // A tap: a closed slot offers itself for sale; an open one becomes the swap target.
  void PressSLot();
  // Buys slot 1 or 2 for antimatter when there is enough; the sale panel closes either way.
  void BySlot();
  void BySlotSaveDatas();

 protected:
  void Start() override { CardStatusVisual(); }
  void OnDestroy() override;
};
