#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Component.h"
#include "Main_Singlton/ICloudPayloadFormat.h"
#include "Main_Singlton/SaveCloudGoogle.h"
#include "Main_Singlton/SaveMain.h"

class DoubleEnergyProfit;
class AntimaterBonus;
class CreateTimeBonus;
class OfflineBonus;

// Keeps the game's state on the device: copies the live state into the save record and writes
// it as JSON under "SVM" (every 30 s from the tick, on pause and on quit), reads it back at
// start, applies the saved arrays to the scene, and remembers when focus was lost ("svF") so
// the offline bonus can count the time away.
//
// A text under "SVM" that is a JSON object always loads: each value the game cannot hold
// (wrong kind, past its table, negative count, non-finite or too large, an array longer than
// its owner's table) is repaired on its own and logged as a warning with the field, the value
// found and the value used (SaveMain::FromJson); everything else loads as saved. Only a text
// that does not parse as a JSON object is never applied and never overwritten: it is logged
// as an error and moved to a key of its own, "SVM.broken-YYYYMMDD-HHMMSS" (the local time it
// was found), and the game goes on without it: a new game at start, the running game after a
// reload.
class Save : public Engine::Component {
 public:
  static inline Save* instance = nullptr;
  // The games service's saved-game slot.
  static constexpr const char* name_save = "MainDatas";
  static constexpr const char* recordKey = "SVM";
  static constexpr const char* focusKey = "svF";
  static constexpr const char* cloudCopyKey = "SaveCloud";
  static constexpr const char* goldCardKey = "GoldCardForOldPlayer";
  static constexpr const char* brokenKeyPrefix = "SVM.broken-";

  // The local time focus was lost: year, month, day, hour, minute, second.
  struct SaveFocus {
    std::vector<int> dt;

    template <class V>
    void JsonFields(V& v) {
      v("dt", dt);
    }
  };

  SaveMain SVM;
  // Pays for the time away (set in the scene).
  OfflineBonus* offlineBonus = nullptr;
  SaveCloudGoogle saveCloud;
  // The three timed boosts (set in the scene); their timeLeft is saved.
  DoubleEnergyProfit* doubleEnergyProfit = nullptr;
  AntimaterBonus* antimaterBonus = nullptr;
  CreateTimeBonus* createTimeBonus = nullptr;
  // The cloud payload's bytes, last written or received.
  std::vector<std::uint8_t> biteDatas;
  // Writes and reads the cloud payload's bytes: the MS-NRBF form from creation; none means no
  // cloud copies.
  std::unique_ptr<ICloudPayloadFormat> _formater;
  // Where the time away begins for the offline bonus: the last save's time after a load, the
  // time focus was lost after a focus loss. Empty while neither is known.
  std::optional<Engine::DateTime> dateTime_Exit;

  Save();
  ~Save() override;

  // Loads the record when "SVM" exists (true when one was applied); otherwise nothing, and the
  // managers set new-game values themselves.
  bool StartBLock();
  // The live state into the record, then the record under "SVM".
  virtual void SaveMn();
  // Reads "SVM" into a new record that replaces SVM and applies the load rules; false (and the
  // running state untouched) when there is no text or it cannot be read.
  bool LoadMn();

  // The apply steps; the loader decides when each runs.
  void AppointsRods();
  void AppointTraps();
  void AppointsAtoms();
  void AppointLegendary();
  void AppointForseStudy();
  void AppointsMedals();

  // "svF": the local time now on focus loss; read back (when readable) on focus return.
  void SaveFs();
  void LoadFocus();

  // The cloud copy: SerData saves, fills the payload from the store and serialises it into
  // biteDatas (left empty when that fails); DeserData applies biteDatas just read from the slot
  // (false when they hold no game that could be applied, and nothing changed).
  void SerData();
  bool DeserData();
  std::optional<std::vector<std::uint8_t>> SerializeDatas(const SaveCloudGoogle& payload);
  std::optional<SaveCloudGoogle> DeSerializeDatas(const std::vector<std::uint8_t>& bytes);

  // A full reset keeps the record in memory but only what no reset touches (the online
  // identity and history, the event's texts and statics, the quants); everything else starts as
  // in a new record. The shared arrays are reset in place, so their owners keep sharing them.
  void ResetRecordForNewGame();

  // Moves an unreadable "SVM" text to a key of its own (once per distinct text) and logs why;
  // returns that key.
  std::string KeepAside(const std::string& text, const std::vector<std::string>& problems);
  // One warning per repair of a record read (the lines of SaveMain::FromJson).
  static void LogRepairs(const std::vector<std::string>& repairs);
  // The date of six saved fields (year, month, day, hour, minute, second), or nothing when they
  // are not six or not a real date.
  static std::optional<Engine::DateTime> DateFrom(const std::vector<int>& fields);

  int FocusCount() const { return focusCount; }

  static void ResetStatics() { instance = nullptr; }

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationQuit() override;

 private:
  void CheckStoredRecord();
  void ApplyLoadRules();
  void CopyLiveState();
  void CloudCopy();
  Engine::DateTime LocalNow() const;

  int focusCount = 0;
  // The record read and checked when the component was created, with its text, so the
  // creation stage's load does not read it twice.
  std::optional<std::pair<std::string, SaveMain>> checked_;
};
