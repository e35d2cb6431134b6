#pragma once
#include <array>
#include <cstddef>
#include <vector>

#include "Engine/Core/Component.h"
#include "Sciens/AI/DataBaseAI.h"
#include "Sciens/AI/NeironPrinter.h"

class AIPAnel;
class AI_BonusLine;
class AI_Bonus_BBtn;
class NeironOrderPanel;
class AI_MultiBonus;
struct SaveMain;

// The AI lab: the neuron printer, the free neurons and the seven bonus lines they work on (three
// pairs cashed in for production, and the collider's injections line).
class AI : public Engine::Component {
 public:
  static constexpr int lineCount = DataBaseAI::lineCount;

  // Free neurons: produced and not yet assigned (saved).
  static inline int neironReady = 0;

  // The current printer; replaced whole at start-up, after a cloud load and at a new game.
  NeironPrinter neironPrinter;
  // The screens this lab refreshes; either may be missing.
  NeironOrderPanel* neironPanel = nullptr;
  AIPAnel* aiPanel = nullptr;
  // The shortcut buttons that open a pair's bonus panel.
  std::vector<AI_Bonus_BBtn*> ai_bonus_Bttn;

  AI_MultiBonus* energy_Bonus = nullptr;
  AI_MultiBonus* know_Bonus = nullptr;
  AI_MultiBonus* dataCentr_Bonus = nullptr;
  // Injections added to every collider run: ingections->total_Bonus, at least 1.
  AI_BonusLine* ingections = nullptr;
  // Energy multiplier, energy time, knowledge multiplier, knowledge time, data-centre
  // multiplier, data-centre time, injections: a line's place here is its number.
  std::array<AI_BonusLine*, lineCount> all_BonusLines{};

  // The saved part of a line: its level, its assigned neurons and its filling.
  struct BonusLine {
    int all_fillings = 0;
    int neironWorksAt = 0;
    double fillingNow = 0;
  };

  // One line's saved part, read in place; assigning a BonusLine sets it on the line.
  class BonusLineState {
   public:
    explicit BonusLineState(AI_BonusLine& line);
    const int& all_fillings;
    const int& neironWorksAt;
    const double& fillingNow;
    const BonusLineState& operator=(const BonusLine& value) const;
    operator BonusLine() const { return {all_fillings, neironWorksAt, fillingNow}; }

   private:
    AI_BonusLine& line_;
  };

  // The seven lines' saved parts, by line number.
  class BonusLineStates {
   public:
    explicit BonusLineStates(AI& ai) : ai_(ai) {}
    BonusLineState operator[](std::size_t i) const;
    static constexpr std::size_t size() { return lineCount; }

    class iterator {
     public:
      iterator(const BonusLineStates& owner, std::size_t i) : owner_(&owner), i_(i) {}
      BonusLineState operator*() const { return (*owner_)[i_]; }
      iterator& operator++() {
        ++i_;
        return *this;
      }
      bool operator!=(const iterator& other) const { return i_ != other.i_; }

     private:
      const BonusLineStates* owner_;
      std::size_t i_;
    };
    iterator begin() const { return {*this, 0}; }
    iterator end() const { return {*this, lineCount}; }

   private:
    AI& ai_;
  };
  BonusLineStates bonusLines{*this};

  // Start-up (also after a cloud load): the lines, the printer and the free neurons from the
  // record when a saved game exists ("SVM"), else new ones; then the prices.
  void StartBlock();
  // The lines into the record's line arrays (made 7 long first); before the lines were first
  // initialised it leaves the saved entries as they are.
  void Save();
  // New game: an empty printer, no free neurons, new line arrays in the record, every line
  // back to level 0 with no neurons; then the prices.
  void RestartGame();
  // The reactor's neuron bonus: bonusToUps[4] free neurons.
  void ReactorBonus();
  // count free neurons (the circle box's neuron prize).
  void ReactorBonus(int count);
  // Free neurons plus the neurons at work on the lines (the queue does not count); never
  // below 0.
  int TotalNeironsInGame() const;
  // The prices of the next order (also when the module discount on neurons changes).
  void CalcCostNow();
  // A paid order of NeironPrinter::lvlToUps neurons, for quants or for antimatter.
  void OrderedNeirons(bool quantPrice);
  // Every shortcut button shown exactly while the lab is open.
  void CheckAll_AI_BonusBtt();
  // Every shortcut button's pair values.
  void Appoint_Bonus_Valie();
  // The record's line arrays made 7 long, then the seven lines initialised from them.
  void LoadData();
  // One step of dt seconds of game time: the printer, then every line in order.
  void WorkStep(float dt);

  // The line components, made under this object where the scene did not provide them.
  void EnsureLines();

  static void ResetStatics() { neironReady = 0; }

 protected:
  void FixedUpdate() override;

 private:
  void LoadLines(const SaveMain& r);
  // The lines hold the record's state; before that a save must not overwrite the record's.
  bool linesLoaded_ = false;
};
