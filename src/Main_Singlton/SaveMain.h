#pragma once
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Atom;
class LegendaryScientist;
class MedalsIcon;
class Scientist;
class Trap;
class UraniumRod;
class SlotForMerge;

// The one record of the whole saved game, written as JSON under "SVM". Members keep the order
// and the spelling of the saved form, old misspellings included, so every copy written before
// still reads. Arrays that an owner works on itself (the data centre's lines, the cards' bonus
// values, the reactor bonus counts) are shared objects: the owner holds the same vector, and a
// load that replaces the record hands out new ones.
struct SaveMain {
  template <class T>
  using Shared = std::shared_ptr<std::vector<T>>;

  static constexpr int fieldCount = 170;
  static constexpr int lineCount = 9;

  int quant = 0;
  int quantAchive = 0;
  // The energy of old records, before big numbers: read once by the load and zeroed after it.
  double scoreAll = 0;
  int scoreAll_Pow = 0;
  float scoreAll_Value = 0;
  double scoreNow = 0;
  int scoreNow_Pow = 0;
  float scoreNow_Value = 0;
  float antimatterScore = 0;
  float neitrinoScore = 0;
  int atomLvlNow = 0;
  int tapsAll = 0;
  int tapsAll_Achive = 0;
  int autoMerging = 0;
  int maxAtomsLVL = 0;
  int maxAtomsLVL_Now = 0;
  int weghtprestigeIncrease = 0;
  int sciensStatus = 0;
  int allAtomsCreated_Achive = 0;
  int timeInGame_Achive = 0;
  float prestigeScore_Achive = 0;
  float antimatterScore_Achive = 0;
  int coughtParticle_Achive = 0;
  int resetPrestige_Achive = 0;
  int bonus_Legendary_Sciens = 0;
  int bonus_Legendary_Reactor = 0;
  std::vector<int> atomsNumber;
  bool reactorResearchOpen = false;
  int rodProdLvl = 0;
  int actionCount = 0;
  int ReactorLvl = 0;
  bool maxLvlReactorUp = false;
  Shared<int> reactorFilling_Bonus_Lvl = std::make_shared<std::vector<int>>(6, 0);
  int createSpeedUP_Lv = 0;
  int twoAtomsChanceUP_Lv = 0;
  int atomPlusOneLvlUP_Lv = 0;
  int offlineUP_Lv = 0;
  int amnimaterBoost_Lv = 0;
  int mergeAtomPlusUPNew_Lv = 0;
  int morePreatigeUP_Lv = 0;
  int weightPerstigeUP_Lv = 0;
  int rwrdEnergyBonusUP_Lv = 0;
  int energyTimer = 0;
  int antimaterTimer = 0;
  int creatorTimer = 0;
  bool scienceLockOpen = false;
  float knowledge = 0;
  float knowledgeAchive = 0;
  int antimaterMiningLvl_Research = 0;
  int antimaterOfflineLvl_Research = 0;
  int autoMergingLvl_Research = 0;
  int moreKnowLvl_Research = 0;
  int offlineKnowLvl_Research = 0;
  int slotUp_Research = 0;
  int reactorLvl_Research = 0;
  int reactorMaxExzo_Research = 0;
  int neitrinoLvl_Research = 0;
  int studySpeedLvl_Research = 0;
  std::vector<bool> byCardsSlots;
  bool aiOpenStatus = false;
  bool colliderOpen = false;
  int carriageCollLvl_Research = 0;
  int antCollLvl_Research = 0;
  int particlCollLvl_Research = 0;
  int firstMedal_lvl = 0;
  int secondMedal_lvl = 0;
  int thirdedal_lvl = 0;
  int fourthMedal_lvl = 0;
  int compLine_Profit_lvl = 0;
  int compLine_Prestige_lvl = 0;
  int compLine_Offline_lvl = 0;
  int disc_StartGeneratorCard_lvl = 0;
  int more_fragments_lvl = 0;
  int more_Drawing_lvl = 0;
  int MainTechoPoints = 0;
  int MainTechoPoints_Ach = 0;
  bool compLineResearched = false;
  int allCompleted = 0;
  int allOpenLine = 0;
  int allOpenTechnology = 0;
  int gettingTechnoPoints = 0;
  double technoResurs = 0;
  Shared<int> current_Lvl = std::make_shared<std::vector<int>>(lineCount, 0);
  Shared<double> profit_Bust = std::make_shared<std::vector<double>>(lineCount, 1.0);
  Shared<double> cost_Bust = std::make_shared<std::vector<double>>(lineCount, 1.0);
  Shared<double> speed_Bust = std::make_shared<std::vector<double>>(lineCount, 1.0);
  Shared<double> timeFill_Now = std::make_shared<std::vector<double>>(lineCount, 0.0);
  Shared<int> limitProgressLvl = std::make_shared<std::vector<int>>(lineCount, 0);
  Shared<double> goldTranzistor_profit_Bust = std::make_shared<std::vector<double>>(lineCount, 0.0);
  Shared<double> goldTranzistor_cost_Bust = std::make_shared<std::vector<double>>(lineCount, 0.0);
  Shared<double> goldTranzistor_speed_Bust = std::make_shared<std::vector<double>>(lineCount, 0.0);
  int goldBilet = 0;
  bool getingLastBonusDataBase = false;
  int handleDistrb_Current = 0;
  bool give_Player_HandleDistib = false;
  int energy_UpTecno_Lv = -1;
  int knowledge_UpTecno_Lv = -1;
  int neitrino_UpTecno_Lv = -1;
  int antimater_UpTecno_Lv = -1;
  int autoMerge_UpTechno_Lv = 0;
  int trapCollider_UpTecno_Lv = -1;
  int chargeCollider_UpTecno_Lv = -1;
  int cardGenerationSpeed_UpTecno_Lv = -1;
  int drawingCost_UpTecno_Lv = -1;
  // Local year, month, day, hour, minute, second of the save.
  std::vector<int> dateSV;
  std::vector<int> rodsNumber;
  std::vector<int> openSlotsForRods;
  std::vector<int> photoScient;
  std::vector<int> lvlScient;
  std::vector<float> knowScient;
  std::vector<int> timerRewScient;
  std::vector<int> scinsNum;
  std::vector<int> timerStudy;
  std::vector<int> legendVariant;
  std::vector<int> legendLevel;
  std::vector<int> legendStudyTimer;
  double bonus_Legendary_Collider = 0;
  double colliderMultiplier = 0;
  float colliderAttempt = 0;
  float colliderBoxAntimaterNow = 0;
  std::vector<bool> trapStatus;
  std::vector<int> levelVolumeTraps;
  std::vector<double> profitTraps;
  int allRecievedMedals = 0;
  std::vector<int> timerMedals;
  std::vector<int> quaUses;
  std::vector<int> workingTimer;
  int neironReady = 0;
  int all_ordered_Neiron = 0;
  int all_ordered_Quant_Neiron = 0;
  int neiron_in_Porduct = 0;
  float val_Now_NeironCreated = 0;
  std::vector<int> all_fillings_AILine;
  std::vector<int> neironWorksAt_AILine;
  std::vector<double> fillingNow_AILine;
  int timerGitf_Anitmater = 0;
  int timerGitf_Quants = 0;
  bool cardGeneratorOpen = false;
  float allCardDrawing = 0;
  int drawingGets_lvl = 0;
  float generatrProgress = 0;
  std::vector<bool> bySlotForEnergoCard;
  std::vector<int> cardLvl;
  std::vector<int> cardBonusQuanity;
  Shared<float> firstCardBonusValue = std::make_shared<std::vector<float>>();
  Shared<float> seciondCardBonusValue = std::make_shared<std::vector<float>>();
  Shared<float> thirdCardBonusValue = std::make_shared<std::vector<float>>();
  int startGen_TotalVal = 0;
  int startGen_Drawing_Cost = 0;
  float discount_StartGenAntimater = 0;
  int time_generation = 0;
  int totalCreatedCards = 0;
  int already_Purchased = 0;
  int quaDrawingByNow = 0;
  int newCardLvl = 0;
  int newCardBonusQuanity = 0;
  Shared<float> newCardBonusValue = std::make_shared<std::vector<float>>();
  // Nested JSON texts of their owners, kept as strings.
  std::string saveOnlineFirst;
  std::string saveOnlineFirst_BonusForProgress;
  std::string historyParticipations_Online;
  std::string onlineBonuses;
  std::string idPlayer;
  std::string playerName;
  int player_ServerId = 0;
  bool getPrizeForEvent = false;
  bool getParticipationPoints = false;
  int mainOnlineScore = 0;
  int eventNumber = 0;
  int curentTimeToEnd = 0;
  // The seats' university slots bought, in seat order; added last, so older records read as
  // none bought.
  std::vector<bool> univerSlotBought;

  // A copied record shares its shared arrays with the original, as their owners do.

  template <class V>
  void JsonFields(V& v);

  // ---- the JSON form -----------------------------------------------------------------------

  // The longest each array of the record can be: the length of its owner's table. Entries past
  // it are cut at every read.
  static constexpr int fieldSlots = 20;       // atomsNumber: the main field's slots
  static constexpr int rodSlots = 24;         // rodsNumber, openSlotsForRods: 888 = 24 rods × 37 levels
  static constexpr int reactorBonuses = 6;    // reactorFilling_Bonus_Lvl
  static constexpr int scientistSeats = 12;   // photoScient … timerStudy, scinsNum: 12 can be hired
  static constexpr int legendarySeats = 5;    // legendVariant, legendLevel, legendStudyTimer
  static constexpr int trapCount = 16;        // trapStatus, levelVolumeTraps, profitTraps
  static constexpr int medalCount = 5;        // timerMedals, quaUses, workingTimer
  static constexpr int aiLines = 7;           // all_fillings_AILine, neironWorksAt_AILine, fillingNow_AILine
  static constexpr int cardSlots = 3;         // byCardsSlots, cardLvl, cardBonusQuanity
  static constexpr int cardValues = 33;       // the four card value arrays
  static constexpr int dateFields = 6;        // dateSV
  // Counters, timers and amounts without a table stay at or below this: far past any game, and
  // two of them still add up within an int.
  static constexpr int countTop = 1 << 30;

  // The compact JSON text, members in field order; every value reads back to the same bits
  // (a non-finite float or double is written as the string "NaN", "Infinity" or "-Infinity").
  std::string ToJson() const;
  // Reads a text into a fresh record and, when the text is a JSON object, puts that record into
  // out and returns true. Missing members keep their defaults and unknown ones are ignored. A
  // value the game cannot hold (a member of the wrong kind, a level past its table, a negative
  // count, a non-finite or too large number, an array longer than its owner's table) is
  // repaired on its own: brought back by its load rule where a Part gives one, otherwise a
  // value of a table (a level, an index) is clamped into it, and a counter, timer or amount
  // out of range, a non-finite number or a value of the wrong kind is reset to its default;
  // everything else reads as saved. With
  // problems given, it receives one line per repair, naming the field, the value found and the
  // value used ("slotUp_Research: found 12, used 9").
  // Only a text that does not parse as a JSON object fails: problems then holds the reason and
  // out is left as it was.
  static bool FromJson(std::string_view text, SaveMain& out, std::vector<std::string>* problems = nullptr);
  // The repairs a read of this record would make (empty when every value is one the game can
  // hold), in the same form; the record itself is not changed.
  std::vector<std::string> Check() const;

  // ---- packers: each builds a new array of the argument's length ----------------------------

  void SetAtoms(std::span<Atom* const> atoms);
  void SetRods(std::span<UraniumRod* const> rods);
  // 1 for each open reactor slot, else 0.
  void SetOpenSlotRod(std::span<SlotForMerge* const> slots);
  void SetHireScientist(std::span<Scientist* const> scientists);
  void SetStudyScientist(std::span<Scientist* const> scientists);
  void SetUniverSlots(std::span<Scientist* const> scientists);
  void SetLegendaryScientist(std::span<LegendaryScientist* const> legends);
  void SetTrapsData(std::span<Trap* const> traps);
  // Timers and uses of the first `received` medals; the other entries stay 0.
  void SetMEdals(std::span<MedalsIcon* const> medals, int received);

  // ---- unpackers: nothing happens without a saved game ("SVM"), except for the medals ------

  void GetAtoms(std::span<Atom* const> atoms);
  void GetRods(std::span<UraniumRod* const> rods);
  // Saved entry i opens slot i exactly when it is 1 (an empty array is first made from the
  // slots' own flags); slots past the saved entries keep theirs.
  void GetOpenSlot_Reactor(std::span<SlotForMerge* const> slots);
  void GetHireSeintists(std::span<Scientist* const> scientists);
  void GetStudyScientist(std::span<Scientist* const> scientists);
  // The bought marks onto the seats' slots; seats beyond the saved ones keep theirs.
  void GetUniverSlots(std::span<Scientist* const> scientists);
  void GetLegendScientist(std::span<LegendaryScientist* const> legends);
  void GetTrapsCollider(std::span<Trap* const> traps);
  void GetMedals(std::span<MedalsIcon* const> medals, int received);
  // The rank when the number is one of the 43 ranks; any other number changes nothing.
  static void ScienistStatus(int rankNumber);
};

template <class V>
void SaveMain::JsonFields(V& v) {
  v("quant", quant);
  v("quantAchive", quantAchive);
  v("scoreAll", scoreAll);
  v("scoreAll_Pow", scoreAll_Pow);
  v("scoreAll_Value", scoreAll_Value);
  v("scoreNow", scoreNow);
  v("scoreNow_Pow", scoreNow_Pow);
  v("scoreNow_Value", scoreNow_Value);
  v("antimatterScore", antimatterScore);
  v("neitrinoScore", neitrinoScore);
  v("atomLvlNow", atomLvlNow);
  v("tapsAll", tapsAll);
  v("tapsAll_Achive", tapsAll_Achive);
  v("autoMerging", autoMerging);
  v("maxAtomsLVL", maxAtomsLVL);
  v("maxAtomsLVL_Now", maxAtomsLVL_Now);
  v("weghtprestigeIncrease", weghtprestigeIncrease);
  v("sciensStatus", sciensStatus);
  v("allAtomsCreated_Achive", allAtomsCreated_Achive);
  v("timeInGame_Achive", timeInGame_Achive);
  v("prestigeScore_Achive", prestigeScore_Achive);
  v("antimatterScore_Achive", antimatterScore_Achive);
  v("coughtParticle_Achive", coughtParticle_Achive);
  v("resetPrestige_Achive", resetPrestige_Achive);
  v("bonus_Legendary_Sciens", bonus_Legendary_Sciens);
  v("bonus_Legendary_Reactor", bonus_Legendary_Reactor);
  v("atomsNumber", atomsNumber);
  v("reactorResearchOpen", reactorResearchOpen);
  v("rodProdLvl", rodProdLvl);
  v("actionCount", actionCount);
  v("ReactorLvl", ReactorLvl);
  v("maxLvlReactorUp", maxLvlReactorUp);
  v("reactorFilling_Bonus_Lvl", reactorFilling_Bonus_Lvl);
  v("createSpeedUP_Lv", createSpeedUP_Lv);
  v("twoAtomsChanceUP_Lv", twoAtomsChanceUP_Lv);
  v("atomPlusOneLvlUP_Lv", atomPlusOneLvlUP_Lv);
  v("offlineUP_Lv", offlineUP_Lv);
  v("amnimaterBoost_Lv", amnimaterBoost_Lv);
  v("mergeAtomPlusUPNew_Lv", mergeAtomPlusUPNew_Lv);
  v("morePreatigeUP_Lv", morePreatigeUP_Lv);
  v("weightPerstigeUP_Lv", weightPerstigeUP_Lv);
  v("rwrdEnergyBonusUP_Lv", rwrdEnergyBonusUP_Lv);
  v("energyTimer", energyTimer);
  v("antimaterTimer", antimaterTimer);
  v("creatorTimer", creatorTimer);
  v("scienceLockOpen", scienceLockOpen);
  v("knowledge", knowledge);
  v("knowledgeAchive", knowledgeAchive);
  v("antimaterMiningLvl_Research", antimaterMiningLvl_Research);
  v("antimaterOfflineLvl_Research", antimaterOfflineLvl_Research);
  v("autoMergingLvl_Research", autoMergingLvl_Research);
  v("moreKnowLvl_Research", moreKnowLvl_Research);
  v("offlineKnowLvl_Research", offlineKnowLvl_Research);
  v("slotUp_Research", slotUp_Research);
  v("reactorLvl_Research", reactorLvl_Research);
  v("reactorMaxExzo_Research", reactorMaxExzo_Research);
  v("neitrinoLvl_Research", neitrinoLvl_Research);
  v("studySpeedLvl_Research", studySpeedLvl_Research);
  v("byCardsSlots", byCardsSlots);
  v("aiOpenStatus", aiOpenStatus);
  v("colliderOpen", colliderOpen);
  v("carriageCollLvl_Research", carriageCollLvl_Research);
  v("antCollLvl_Research", antCollLvl_Research);
  v("particlCollLvl_Research", particlCollLvl_Research);
  v("firstMedal_lvl", firstMedal_lvl);
  v("secondMedal_lvl", secondMedal_lvl);
  v("thirdedal_lvl", thirdedal_lvl);
  v("fourthMedal_lvl", fourthMedal_lvl);
  v("compLine_Profit_lvl", compLine_Profit_lvl);
  v("compLine_Prestige_lvl", compLine_Prestige_lvl);
  v("compLine_Offline_lvl", compLine_Offline_lvl);
  v("disc_StartGeneratorCard_lvl", disc_StartGeneratorCard_lvl);
  v("more_fragments_lvl", more_fragments_lvl);
  v("more_Drawing_lvl", more_Drawing_lvl);
  v("MainTechoPoints", MainTechoPoints);
  v("MainTechoPoints_Ach", MainTechoPoints_Ach);
  v("compLineResearched", compLineResearched);
  v("allCompleted", allCompleted);
  v("allOpenLine", allOpenLine);
  v("allOpenTechnology", allOpenTechnology);
  v("gettingTechnoPoints", gettingTechnoPoints);
  v("technoResurs", technoResurs);
  v("current_Lvl", current_Lvl);
  v("profit_Bust", profit_Bust);
  v("cost_Bust", cost_Bust);
  v("speed_Bust", speed_Bust);
  v("timeFill_Now", timeFill_Now);
  v("limitProgressLvl", limitProgressLvl);
  v("goldTranzistor_profit_Bust", goldTranzistor_profit_Bust);
  v("goldTranzistor_cost_Bust", goldTranzistor_cost_Bust);
  v("goldTranzistor_speed_Bust", goldTranzistor_speed_Bust);
  v("goldBilet", goldBilet);
  v("getingLastBonusDataBase", getingLastBonusDataBase);
  v("handleDistrb_Current", handleDistrb_Current);
  v("give_Player_HandleDistib", give_Player_HandleDistib);
  v("energy_UpTecno_Lv", energy_UpTecno_Lv);
  v("knowledge_UpTecno_Lv", knowledge_UpTecno_Lv);
  v("neitrino_UpTecno_Lv", neitrino_UpTecno_Lv);
  v("antimater_UpTecno_Lv", antimater_UpTecno_Lv);
  v("autoMerge_UpTechno_Lv", autoMerge_UpTechno_Lv);
  v("trapCollider_UpTecno_Lv", trapCollider_UpTecno_Lv);
  v("chargeCollider_UpTecno_Lv", chargeCollider_UpTecno_Lv);
  v("cardGenerationSpeed_UpTecno_Lv", cardGenerationSpeed_UpTecno_Lv);
  v("drawingCost_UpTecno_Lv", drawingCost_UpTecno_Lv);
  v("dateSV", dateSV);
  v("rodsNumber", rodsNumber);
  v("openSlotsForRods", openSlotsForRods);
  v("photoScient", photoScient);
  v("lvlScient", lvlScient);
  v("knowScient", knowScient);
  v("timerRewScient", timerRewScient);
  v("scinsNum", scinsNum);
  v("timerStudy", timerStudy);
  v("legendVariant", legendVariant);
  v("legendLevel", legendLevel);
  v("legendStudyTimer", legendStudyTimer);
  v("bonus_Legendary_Collider", bonus_Legendary_Collider);
  v("colliderMultiplier", colliderMultiplier);
  v("colliderAttempt", colliderAttempt);
  v("colliderBoxAntimaterNow", colliderBoxAntimaterNow);
  v("trapStatus", trapStatus);
  v("levelVolumeTraps", levelVolumeTraps);
  v("profitTraps", profitTraps);
  v("allRecievedMedals", allRecievedMedals);
  v("timerMedals", timerMedals);
  v("quaUses", quaUses);
  v("workingTimer", workingTimer);
  v("neironReady", neironReady);
  v("all_ordered_Neiron", all_ordered_Neiron);
  v("all_ordered_Quant_Neiron", all_ordered_Quant_Neiron);
  v("neiron_in_Porduct", neiron_in_Porduct);
  v("val_Now_NeironCreated", val_Now_NeironCreated);
  v("all_fillings_AILine", all_fillings_AILine);
  v("neironWorksAt_AILine", neironWorksAt_AILine);
  v("fillingNow_AILine", fillingNow_AILine);
  v("timerGitf_Anitmater", timerGitf_Anitmater);
  v("timerGitf_Quants", timerGitf_Quants);
  v("cardGeneratorOpen", cardGeneratorOpen);
  v("allCardDrawing", allCardDrawing);
  v("drawingGets_lvl", drawingGets_lvl);
  v("generatrProgress", generatrProgress);
  v("bySlotForEnergoCard", bySlotForEnergoCard);
  v("cardLvl", cardLvl);
  v("cardBonusQuanity", cardBonusQuanity);
  v("firstCardBonusValue", firstCardBonusValue);
  v("seciondCardBonusValue", seciondCardBonusValue);
  v("thirdCardBonusValue", thirdCardBonusValue);
  v("startGen_TotalVal", startGen_TotalVal);
  v("startGen_Drawing_Cost", startGen_Drawing_Cost);
  v("discount_StartGenAntimater", discount_StartGenAntimater);
  v("time_generation", time_generation);
  v("totalCreatedCards", totalCreatedCards);
  v("already_Purchased", already_Purchased);
  v("quaDrawingByNow", quaDrawingByNow);
  v("newCardLvl", newCardLvl);
  v("newCardBonusQuanity", newCardBonusQuanity);
  v("newCardBonusValue", newCardBonusValue);
  v("saveOnlineFirst", saveOnlineFirst);
  v("saveOnlineFirst_BonusForProgress", saveOnlineFirst_BonusForProgress);
  v("historyParticipations_Online", historyParticipations_Online);
  v("onlineBonuses", onlineBonuses);
  v("idPlayer", idPlayer);
  v("playerName", playerName);
  v("player_ServerId", player_ServerId);
  v("getPrizeForEvent", getPrizeForEvent);
  v("getParticipationPoints", getParticipationPoints);
  v("mainOnlineScore", mainOnlineScore);
  v("eventNumber", eventNumber);
  v("curentTimeToEnd", curentTimeToEnd);
  v("univerSlotBought", univerSlotBought);
}
