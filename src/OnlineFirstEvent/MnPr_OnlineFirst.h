#pragma once
#include <string>

#include "Engine/Core/Component.h"
#include "Main_Singlton/LnObj.h"
#include "Main_Singlton/Save.h"
#include "OnlineFirstEvent/SaveData_OnlineFirst.h"

class PrestigeOnlineFirst;
class OnlineFisrt_BoostForOfflineProgress;

// The online gun event's manager: whether the event runs and its save record's text.
class MnPr_OnlineFirst : public Engine::Component {
 public:
  // The event is played on this device in this run.
  bool eventWork = false;
  // The player has entered the event's rating.
  static inline bool playerInRate = false;
  // The event's currency and its rating score.
  static inline double score_Mev = 0.0;
  static inline double score_MevPlus = 0.0;
  // The record's current text of the event's save.
  std::string saveOnlineFirst;
  // The event's prestige and the bonus-for-progress lines (set in the scene).
  PrestigeOnlineFirst* prestige = nullptr;
  OnlineFisrt_BoostForOfflineProgress* offlineProgressBoost = nullptr;
  // The live event record, rebuilt by every load.
  SaveData_OnlineFirst saveDataOnlineFirst;

  // While the event runs, the JSON of its record; otherwise the record's text unchanged.
  std::string SaveData() const {
    if (eventWork) return saveDataOnlineFirst.ToJson();
    return LnObj::sin && LnObj::sin->save ? LnObj::sin->save->SVM.saveOnlineFirst : saveOnlineFirst;
  }

  // Builds the live record from the stored text (a fresh one when nothing is stored), so the
  // next save writes back what was stored rather than a fresh record.
  void LoadData() {
    if (LnObj::sin && LnObj::sin->save) saveOnlineFirst = LnObj::sin->save->SVM.saveOnlineFirst;
    saveDataOnlineFirst = SaveData_OnlineFirst::FromJson(saveOnlineFirst);
  }

  // The event starts on this device (an active gun event was announced).
  void StartBlock() {
    eventWork = true;
    LoadData();
  }
  // A new event: the finished event's progress is thrown away, in the save record too.
  void EndEvent_ResetData() {
    eventWork = false;
    saveOnlineFirst.clear();
    if (LnObj::sin && LnObj::sin->save) LnObj::sin->save->SVM.saveOnlineFirst.clear();
    LoadData();
    score_Mev = 0.0;
    score_MevPlus = 0.0;
    playerInRate = false;
  }

  static void ResetStatics() {
    playerInRate = false;
    score_Mev = 0.0;
    score_MevPlus = 0.0;
  }
};
