#pragma once

// How every reward is bought with quants: too few opens the shop; otherwise the price is
// taken through the hub.
class QuantPurchase {
 public:
  QuantPurchase() = delete;

  // True when the price was taken ("upparams"); the caller then grants the reward and reports
  // the purchase. False, with nothing taken, after opening the shop ("menuopen").
  static bool TakeQuants(int price);
};
