#pragma once
#include <cstdint>
#include <optional>
#include <string>

// The online bonus lines as they are kept in the save: seconds left and running level of each of
// the nine lines, and the knowledge factor already folded into the scientists' profits.
class SaveBonusOnlineValue {
 public:
  int32_t antimater_inc_Timer = 0;
  int32_t antimater_WorkNum = -1;
  int32_t antimater_for_merge_Timer = 0;
  int32_t antimater_for_merge_WorkNum = -1;
  int32_t neitrino_Timer = 0;
  int32_t neitrino_WorkNum = -1;
  int32_t energy_Timer = 0;
  int32_t energy_WorkNum = -1;
  int32_t modulesSpeed_Timer = 0;
  int32_t modulesSpeed_WorkNum = -1;
  int32_t knowledge_Timer = 0;
  int32_t knowledge_WorkNum = -1;
  float knowledge_MultAfter = 1;
  int32_t fcoins_Timer = 0;
  int32_t fcoins_WorkNum = -1;
  int32_t transistor_Timer = 0;
  int32_t transistor_WorkNum = -1;
  int32_t handleChance_Timer = 0;
  int32_t handleChance_WorkNum = -1;

  // Filled from the shop's current state.
  SaveBonusOnlineValue();
  // Every line idle, as in a new game.
  static SaveBonusOnlineValue Idle();

  // Copies the fields back into the shop's state.
  void LoadData() const;
  // The members in field order, named after the fields.
  std::string ToJson() const;
  // A text written by ToJson, every value range-checked: a line whose values a run cannot have
  // is idle, with a warning. Nothing when the text is not an object at all.
  static std::optional<SaveBonusOnlineValue> FromJson(const std::string& json);

  // Seconds and level of a line, by its index 0..8.
  int32_t& Timer(int line);
  int32_t& WorkNum(int line);
  int32_t Timer(int line) const { return const_cast<SaveBonusOnlineValue*>(this)->Timer(line); }
  int32_t WorkNum(int line) const { return const_cast<SaveBonusOnlineValue*>(this)->WorkNum(line); }

 private:
  struct IdleTag {};
  explicit SaveBonusOnlineValue(IdleTag) {}
};
