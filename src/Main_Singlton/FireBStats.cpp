/*
 * Turns game actions into named analytics events. The public methods are thin: each picks a fixed
 * name and passes it to one of a few helpers, which send it as it is, append the quants spent,
 * look it up by location, or send it once and remember that in PlayerPrefs. They all end in Send,
 * the single point where an event leaves. The strings are what the analytics stream is keyed by,
 * so changing one starts a new event there.
 */
#include "Main_Singlton/FireBStats.h"

#include "Engine/Services/Analytics.h"
#include "Engine/Settings/PlayerPrefs.h"

namespace {

// Only the name is logged, without parameters; that is why amounts and option numbers are built
// into the name itself.
void Send(const std::string& name) { Engine::Analytics::LogEvent(name); }

void SendAmount(const char* name, int quants) { Send(FireBStats::DataProcessing(quants, name)); }

// Remembered under the event's own name, so a second call in any later run sends nothing.
void SendOnce(const char* name) {
  // The key is the event name, so renaming such an event would make it go out again on
  // installations that have already sent it. The name must also not clash with any other key in
  // the settings store.
  if (Engine::PlayerPrefs::HasKey(name)) return;
  Send(name);
  Engine::PlayerPrefs::SetFlag(name);
}

// The values serve as column numbers in kNames: hire 0, up 1, upMax 2. Reordering them without the
// table would send the wrong names.
enum class Legendary { hire, up, upMax };

// Base name of a legendary purchase by location; nullptr for a value outside the enumeration.
const char* LegendaryName(Legendary kind, Enums::Locations location) {
  // Rows follow Enums::Locations, not the menu numbering: reactor, scientist, collider, dataCentr,
  // energoCard. The last one is reported as "Modules". A location added to the enumeration needs a
  // row here and a higher bound in the check below.
  static constexpr const char* kNames[5][3] = {
      {"SQ_ByLegendary_Reactor", "SQ_Up_Legendary_Reactor", "SQ_Up_Legendary_Reactor_MAX"},
      {"SQ_ByLegendary_Sciense", "SQ_Up_Legendary_Sciense", "SQ_Up_Legendary_Sciense_MAX"},
      {"SQ_ByLegendary_Collider", "SQ_Up_Legendary_Collider", "SQ_Up_Legendary_Collider_MAX"},
      {"SQ_ByLegendary_DataCentr", "SQ_Up_Legendary_DataCentr", "SQ_Up_Legendary_DataCentr_MAX"},
      {"SQ_ByLegendary_Modules", "SQ_Up_Legendary_Modules", "SQ_Up_Legendary_Modules_MAX"},
  };
  const int row = static_cast<int>(location);
  // An enum class can hold any int32_t through a cast, so the row is checked before it indexes the
  // table.
  if (row < 0 || row >= 5) return nullptr;
  return kNames[row][static_cast<int>(kind)];
}

void SendLegendary(Legendary kind, Enums::Locations location, int quants) {
  // For an up at the collider with 50 quants, row 2 and column 1 give "SQ_Up_Legendary_Collider",
  // sent as "SQ_Up_Legendary_Collider_50". A location without a name sends nothing.
  if (const char* name = LegendaryName(kind, location)) SendAmount(name, quants);
}

}  // namespace

// No range check is made: 0 gives "_0", and a negative amount keeps its minus sign after the
// underscore.
std::string FireBStats::DataProcessing(int quants, const std::string& name) {
  return name + "_" + std::to_string(quants);
}

void FireBStats::Prestige_x2() { Send("SQ_Neitrino_x3"); }
void FireBStats::Antimateria_MiniGame_x2() { Send("SQ_Antimateria_MiniGame_x2"); }
void FireBStats::Energy_x2_15Min() { Send("SQ_Energy_x2_15Min"); }
void FireBStats::Anitmater_x2_15Min() { Send("SQ_Anitmater_x2_15Min"); }
void FireBStats::AutoMegre_250() { Send("SQ_AutoMegre_250"); }
void FireBStats::Create_AtomSpeed_x5_5min() { Send("SQ_Create_AtomSpeed_x5_5min"); }
void FireBStats::Get_Atom() { Send("SQ_Get_Atom"); }
void FireBStats::ALLBonus_60() { Send("SQ_ALLBonus_60_Min"); }
void FireBStats::Scientist_x2_45min_Know() { Send("SQ_Scientist_x2_45min_Know"); }
void FireBStats::Scientist_MaxLvl() { Send("SQ_Scientist_MaxLvl"); }
void FireBStats::OpenAI() { Send("SQ_OpenAI"); }
void FireBStats::ByNeirons() { Send("SQ_ByNeirons"); }
void FireBStats::DataCentr_MoreTransistors_x2() { Send("SQ_DataCentr_MoreTransistors_x2"); }
void FireBStats::DataCentr_HandTransistor() { Send("SQ_DataCentr_HandTransistor"); }
// The string, not the method name, is what appears in the stream, and the two can differ, as here
// and in ALLBonus_60; search the stream by the string.
void FireBStats::DataCentr_HoldTransistiors() { Send("SQ_DataCentr_GoldTransistiors"); }
void FireBStats::Reactor_Open_1_Cells() { Send("SQ_Reactor_Open_1_Cells"); }
void FireBStats::Reactor_Open_ALL_Cells() { Send("SQ_Reactor_Open_ALL_Cells"); }
void FireBStats::Collider_OpenAllCells() { Send("SQ_Collider_OpenAllCells"); }
void FireBStats::Collider_Cell_MaxUp() { Send("SQ_Collider_Cell_MaxUp"); }
void FireBStats::Collider_ByIngections() { Send("SQ_Collider_ByIngections"); }
void FireBStats::OnlineFirst_PrestigeOffline() { Send("SQ_OnlineFirst_PrestigeOffline"); }
void FireBStats::OnlineFirst_S_Proton() { Send("SQ_OnlineFirst_S_Proton"); }
void FireBStats::OnlineFirst_AutoImpulse() { Send("SQ_OnlineFirst_AutoImpulse"); }
void FireBStats::OnlineFirst_AutoGet() { Send("SQ_OnlineFirst_AutoGet"); }
void FireBStats::OnlineFirst_AdsCOntract_1hour() { Send("SQ_OnlineFirst_AdsCOntract_1hour"); }
void FireBStats::OnlineFirst_AdsCOntract_Infinity() { Send("SQ_OnlineFirst_Infinity"); }

// The option is left out of the name, so options 1 and 2 bought for 30 quants both count as
// "SQ_AtomProfit_Reward_30".
void FireBStats::AtomProfit_Reward(int /*num*/, int quants) { SendAmount("SQ_AtomProfit_Reward", quants); }
void FireBStats::Hire_Legendary(Enums::Locations location, int quants) {
  SendLegendary(Legendary::hire, location, quants);
}
void FireBStats::UP_Legendary(Enums::Locations location, int quants) {
  SendLegendary(Legendary::up, location, quants);
}
void FireBStats::UP_Legendary_MAX(Enums::Locations location, int quants) {
  SendLegendary(Legendary::upMax, location, quants);
}
void FireBStats::Reactor_UpEczo(int quants) { SendAmount("SQ_Reactor_UP_Eczo", quants); }
void FireBStats::Reactor_Up_All_Exzo(int quants) { SendAmount("SQ_Reactor_Up_All_Exzo", quants); }
void FireBStats::Modul_ByUMS(int quants) { SendAmount("SQ_Modul_ByUMS", quants); }
void FireBStats::Modul_SkipTime(int quants) { SendAmount("SQ_Modul_SkipTime", quants); }
// Two numbers go into the name, the card first and the quants last: num 3 for 40 quants gives
// "SQ_Modul_UpCard_3_40".
void FireBStats::Modul_UpCard(int num, int quants) {
  Send(DataProcessing(quants, "SQ_Modul_UpCard_" + std::to_string(num)));
}
void FireBStats::OnlineFirst_Scientist_UpCell(int quants) { SendAmount("SQ_OnlineFirst_Scientist_UpCell", quants); }
void FireBStats::OnlineFirst_Scientist_MoreMev(int quants) { SendAmount("SQ_OnlineFirst_Scientist_MoreMev", quants); }
void FireBStats::OnlineFirst_Scientist_Rate(int quants) { SendAmount("SQ_OnlineFirst_Scientist_Rate", quants); }
void FireBStats::OnlineFirst_GUN_UpGun(int quants) { SendAmount("SQ_OnlineFirst_GUN_UpGun", quants); }
void FireBStats::OnlineFirst_GUN_CritChance(int quants) { SendAmount("SQ_OnlineFirst_GUN_CritChance", quants); }
void FireBStats::OnlineFirst_GUN_CritPower(int quants) { SendAmount("SQ_OnlineFirst_GUN_CritPower", quants); }
void FireBStats::OnlineFirst_GUN_DoubleHit(int quants) { SendAmount("SQ_OnlineFirst_GUN_DoubleHit", quants); }
void FireBStats::OnlineFirst_GUN_Accuracy(int quants) { SendAmount("SQ_OnlineFirst_GUN_Accuracy", quants); }
void FireBStats::OnlineFirst_GUN_DestoyChanse(int quants) { SendAmount("SQ_OnlineFirst_GUN_DestoyChanse", quants); }
// The digit belongs to the fixed name; 20 quants give "SQ_OnlineFirst_Speed7_20". The same holds
// for the two methods below.
void FireBStats::OnlineFirst_Speed7(int quants) { SendAmount("SQ_OnlineFirst_Speed7", quants); }
void FireBStats::OnlineFirst_Mev9(int quants) { SendAmount("SQ_OnlineFirst_Mev9", quants); }
void FireBStats::OnlineFirst_Prestige5(int quants) { SendAmount("SQ_OnlineFirst_Prestige5", quants); }

// These three carry no "SQ_" prefix, since they mark steps rather than quant spending. Calling
// them repeatedly is harmless: after the first call the stored key stops the event.
void FireBStats::ShowFirstReward() { SendOnce("Show_First_Reward"); }
void FireBStats::PressLearningBttn() { SendOnce("Press_Learnig_First_Location"); }
void FireBStats::ExitToGameFromLearning() { SendOnce("Exit_First_Learn"); }
