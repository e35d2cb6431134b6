#pragma once

// The achievement steps of the main field (taps, atoms created, levels opened): each refreshes
// its track with the counter and the threshold at the track's level, the level checked against
// the table first.
class FieldAchive {
 public:
  FieldAchive() = delete;

  static void Taps(int tapsAll_Achive);
  static void AtomsCreated(int allAtomsCreated_Achive);
  // maxAtomsLVL: the track counts levels reached, maxAtomsLVL + 1.
  static void OpenAtoms(int maxAtomsLVL);
};
