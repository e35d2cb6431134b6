#pragma once
#include <vector>

#include "Card_Generator/AllCardCells.h"
#include "Engine/Core/Component.h"

class ChooseGeneratorQuaPanel;
class EnergoCard;
class GeneratorCardPanel;
class SlotForEnergoCard;

// The module generator's state and rules: drawings and their grants, the antimatter price and
// card-level chances of a start, the generator level from its progress, the making of a new
// card, and the pending card and slot cards bound to the save record.
class CardProgress : public Engine::Component {
 public:
  GeneratorCardPanel* generatorPanel = nullptr;
  // The slot the next swap goes into.
  static inline SlotForEnergoCard* slotForChange = nullptr;

  float allCardDrawing = 0;
  // Five-level steps of the highest atom already paid with drawings.
  int drawingGets_lvl = 0;
  // Drawings granted per five atom levels reached.
  int box_FiveLvl = 5;
  // All drawings ever put into starts.
  int startGen_TotalVal = 0;
  float startGen_Antim_Cost = 0;
  // Divisor of the start price, 1 or more.
  float discount_StartGenAntimater = 1;
  // Drawings per start.
  int startGen_Drawing_Cost = 1;
  int max_Drawing_Cost = 0;
  // Percent chance of each card level for the next start.
  std::vector<float> current_Chanse_MakeCard;
  // 0 to 29; written through SetGeneratorLvl.
  int generatorLvl = 0;
  // All generator progress ever earned, and the part of it within the current level.
  float generatrProgress = 0;
  float curentGeneratorProgress = 0;
  EnergoCard* newCard = nullptr;
  // Mirrors the selected slot's card.
  EnergoCard* card_ForCompare = nullptr;
  AllCardCells allCardCells;
  // The chooser of the drawings per start.
  ChooseGeneratorQuaPanel* quaDrawingObj = nullptr;
  // Generator progress for destroying a card of each level.
  std::vector<float> pointsForDestroyCard;
  float coefDestroyCard = 1;
  // Cards generated in total (the cards-created achievement).
  int totalCreatedCards = 0;

  static constexpr int cardSlots = 3;
  // Entries of a card's bonus values, one per bonus kind.
  static constexpr int bonusKinds = 33;

  int GeneratorLvl() const { return generatorLvl; }
  void SetGeneratorLvl(int lvl);

  // Every load and restart: zero defaults fixed, chances and level from the progress, the slots
  // and the pending card bound to the record, the bonus set filled from the slot cards.
  void StartBlock();
  // A full reset: no drawings, generator progress, cards created or waiting card, the record's
  // card arrays back to those of a new game, then the start step and the generator panel's reset.
  void RestartGame();
  // Grants box_FiveLvl drawings for every fifth atom level newly reached.
  void FiveAtomPack();
  // Once, for a save from before the generator existed: drawings for the atom levels reached.
  void GivePointOldPlayers();
  // box_FiveLvl := the card bonus's whole drawings + the research's drawings + 5.
  void DrawingBox();
  // The level from all progress; a rise recomputes the chances and raises the level event.
  void Appoint_GeneratorLvl();
  // Chances of the next start: from level 14 down, each level asks its percent times the
  // drawings per start from a pool of 100; the lowest levels get what is left.
  void CalcCurrentValueCanceGenerationCard();
  void CalcCost_StartGen();
  void CalcDiscount_StartGen();
  void ChangeStartGen_DrawingCost(int sum);
  // Highest drawings per start: the card bonus's whole part + 2, plus the generator's legendary
  // scientist's level + 1 when one is hired; a larger D comes down to it.
  void MaxIterationOnOneTime();
  void CalcPointForDestroyCard();
  void AppointSlotForChange();
  void LoadNewCardDataas();
  // A finished generation: rolls a card into the pending card and counts it.
  void GenerationCard();
  // A card of that level without the roll and without counting it.
  void GenerationCard(int cardLvl);
  int DefineCardLevel() const;
  // Draws the kinds and values of a card of that level into the pending card.
  void DefineBonusesAndValue(int cardLvl);

  // Two decimals, ties to the even digit, in double precision (values from 1e16 on unchanged).
  static float RoundValue(float value);

  static void ResetStatics() { slotForChange = nullptr; }

 protected:
  // A generation that ran when the game was saved goes on.
  void Start() override;

 private:
  EnergoCard* SlotCard(int slot) const;
};
