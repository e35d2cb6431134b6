#pragma once

// Reports the milestones of the highest atom level to the analytics stream.
class StaticsTime {
 public:
  // Sends "AtomMaxLvl_" and the level when the 0-based level is a milestone.
  static void MaxAtomLvl(int maxLvl);
  // Whether the level is one of the milestones.
  static bool IsMilestone(int maxLvl);
};
