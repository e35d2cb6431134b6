#pragma once
#include "Ads/IGetingRewardBonus.h"
#include "Engine/Core/Component.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine
class CreateRod;
class SlotForMerge;
class UpSomeLvlRods;
class infoReactorSlot;

// Buying rods for neutrinos with the reactor's buy button, and opening closed rod slots for
// antimatter or quants.
class ByUransRods : public Engine::Component, public IGetingRewardBonus {
 public:
  static inline ByUransRods* instance = nullptr;
  // Quants for opening one slot.
  static constexpr int oneSlotQuantCost = 3;
  // The all-slots price is this minus the open slots.
  static constexpr int allSlotsQuantBase = 72;
  // Seconds the buy button waits after a purchase before it is checked again.
  static constexpr float recheckDelay = 0.15f;

  Engine::Button* bybttn = nullptr;
  Engine::Image* mainImageExoIn = nullptr;
  CreateRod* createRod = nullptr;
  // The slot panel, whose reward button is redrawn after a free opening.
  ::infoReactorSlot* infoReactorSlot = nullptr;
  // The level-all panel: every purchase tells it a rod exists; found when the component starts
  // if unset.
  UpSomeLvlRods* upSomeEczo = nullptr;
  // The neutrino price of the next rod with the module discount.
  float costBy = 0;

  // Entering the reactor: the price of the current production level, then the button.
  void ReactorStart();
  // The button is usable when the price is paid for and an open slot is free; the price text
  // and the picture of the rod on sale.
  void CheckButton();
  // The buy button: a rod at the production level into the first free open slot.
  void ByUraniumRods();
  // The rod panel's buy button: a rod at the production level into the chosen slot, which must
  // be open and empty, for the price the panel shows.
  void ByUraniumRodInSlot(SlotForMerge* slot);

  // The tapped closed slot (MergeRods::slot1) opens for antimatter.
  void BySlotForAntimater();
  // The tapped closed slot opens for a free reward (the shared reward's cool-down restarts).
  void ShowRewardAds() override;
  // Opens the tapped closed slot (paid for already).
  void RewardBonus() override;
  // The tapped closed slot opens for 3 quants; too few open the shop.
  void RewardBonusQuant();
  // Every slot opens for 72 minus the open slots in quants; too few open the shop.
  void OpenAllReactorSlots();
  void OnBttn();

  // The discounted price of a new rod at the current production level.
  static float DiscountedRodCost();
  // The quants that open every slot now.
  static int AllSlotsQuantCost();

  static void ResetStatics() { instance = nullptr; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // The price follows the production and reactor levels: a level reached since the price was
  // taken must not be sold at the old level's price.
  void RefreshPriceIfLevelsChanged();
  int priceProdLvl_ = -1;
  int priceReactorLvl_ = -1;
};
