#pragma once
#include "Engine/Core/Component.h"

class GeneratorCardPanel;

// The module generator's state: drawings, generator progress and level, cards created, and the
// drawings granted for every fifth atom level reached.
class CardProgress : public Engine::Component {
 public:
  float allCardDrawing = 0;
  float generatrProgress = 0;
  float discount_StartGenAntimater = 1;
  int drawingGets_lvl = 0;
  int startGen_TotalVal = 0;
  // Cards generated in total (the cards-created achievement).
  int totalCreatedCards = 0;
  int startGen_Drawing_Cost = 1;
  int generatorLvl = 0;
  // Drawings granted per five atom levels reached.
  int box_FiveLvl = 5;
  GeneratorCardPanel* generatorPanel = nullptr;

  static constexpr int cardSlots = 3;
  // Entries of a card's bonus values, one per bonus kind.
  static constexpr int bonusKinds = 33;

  // Fixes the zero defaults of an old record (start discount and drawing cost at least 1).
  void StartBlock();
  // A full reset: no drawings, generator progress, cards created or waiting card, the record's
  // card arrays back to those of a new game, then the start step and the generator panel's reset.
  void RestartGame();
  // box_FiveLvl := the card bonus's whole drawings + the research's drawings + 5.
  void DrawingBox();
  // Grants box_FiveLvl drawings for every fifth atom level newly reached.
  void FiveAtomPack();
};
