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

  // Fixes the zero defaults of an old record (start discount and drawing cost at least 1).
  void StartBlock();
  // box_FiveLvl := the card bonus's whole drawings + the research's drawings + 5.
  void DrawingBox();
  // Grants box_FiveLvl drawings for every fifth atom level newly reached.
  void FiveAtomPack();
};
