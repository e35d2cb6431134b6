#pragma once
#include <array>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

// The module generator's fixed tables (class-wide, never changed at run time), the scene's card
// colours and kind icons, and the flag that the generator screen is shown.
class DataBaseCardGenerator : public Engine::Component {
 public:
  static constexpr int atomQua_ToGetDrawings = 5;
  static constexpr int drawingBoxStandart = 5;
  static constexpr int maxGeneratorLvl = 30;
  static constexpr int maxLvl_energo_Card = 15;
  static constexpr int quaDifferentBonuses = 33;
  // Highest working kind: copies of card values cover kinds 0 to this one only.
  static constexpr int quaDifferentBonuses_RealWork = 25;
  static constexpr int allcard_MaxQuanity = 3;
  static constexpr float startGen_FirstAntimaterCost = 35;
  static constexpr int antimaterCost_Increase = 4;

  using ValueRange = std::array<double, 2>;  // minimum, maximum
  using KindRanges = std::array<ValueRange, maxLvl_energo_Card>;

  // Progress needed to go from generator level g to g + 1.
  static const std::array<float, maxGeneratorLvl> generator_lv_Up_Points;
  // Percent per drawing of each card level, by generator level.
  static const std::array<std::array<float, maxLvl_energo_Card>, maxGeneratorLvl> probability_CardGenerations;
  // The kinds a card of each level may carry, in increasing order.
  static const std::array<std::vector<int>, maxLvl_energo_Card> bonusOptions;
  static const std::array<int, maxLvl_energo_Card> bonusQuanityInCard;
  // Per kind, per card level: the value range; zero where the kind is not offered.
  static const std::array<KindRanges, quaDifferentBonuses> bonusValue;
  static const std::array<float, maxLvl_energo_Card> detsrtoyCardPoint;
  static const std::array<int, 4> costToOpenCardSlot;
  // Seconds per drawing at each generator level, before the speed factors.
  static const std::array<int, maxGeneratorLvl> timeForGeneration;
  // Quants for raising a new card of each level by one level.
  static const std::array<int, maxLvl_energo_Card> costUpgradeCard_OneLvl;

  // Kinds whose values are whole numbers (drawn as integers, read truncated).
  static bool IsWholeKind(int kind);

  // The generator screen is the location on screen.
  static inline bool locationOpen = false;

  // Set in the scene: a value shown neutral, better or worse than the compared card, or hidden.
  Engine::Color standartColor;
  Engine::Color meaning_MoreColor;
  Engine::Color meaning_LossColor;
  Engine::Color tranparent_Color;
  // Icon sprite per bonus kind.
  std::vector<std::string> iconBonus_Sprt;

  static void ResetStatics() { locationOpen = false; }
};
