#pragma once

// How every reward is bought with quants: too few opens the shop; otherwise the price is
// taken through the hub.
class QuantPurchase {
 public:
  QuantPurchase() = delete;

  // True when the price was taken ("upparams"); the caller then grants the reward and reports
  // the purchase. False, with nothing taken, after opening the shop ("menuopen").
  static bool TakeQuants(int price);
  // True when the player has the price; false after opening the shop ("menuopen"). For
  // purchases that take the price only once the bought thing is done.
  static bool Affordable(int price);
};
