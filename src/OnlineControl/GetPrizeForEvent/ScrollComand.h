#pragma once

// True while the player scrolls the rating list and for a while after.
struct ScrollComand {
  static inline bool userIsScrolling = false;
  static void ResetStatics() { userIsScrolling = false; }
};
