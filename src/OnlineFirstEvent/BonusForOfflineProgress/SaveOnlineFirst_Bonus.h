#pragma once
#include <cstdint>
#include <string>
#include <string_view>

class OnlineFisrt_BoostForOfflineProgress;

// The saved state of the six bonus-for-progress lines, stored as JSON text in the main save.
class SaveOnlineFirst_Bonus {
 public:
  int32_t modules_QuaFills = 0;
  int32_t technocards_QuaFills = 0;
  int32_t neirons_QuaFills = 0;
  int32_t maxAtom_QuaFills = 0;
  int32_t knowledge_QuaFills = 0;
  int32_t achive_QuaFills = 0;
  int32_t modules_TimerToEnd = -1;
  int32_t technocards_TimerToEnd = -1;
  int32_t neiron_TimerToEnd = -1;
  int32_t maxAtom_TimerToEnd = -1;
  int32_t knowledge_TimerToEnd = -1;
  int32_t achive_TimerToEnd = -1;
  double modulesTotal_CurrentFilling = 0.0;
  double technocards_CurrentFilling = 0.0;
  double neiron_CurrentFilling = 0.0;
  double maxAtom_CurrentFilling = 0.0;
  double knowledge_CurrentFilling = 0.0;
  double achive_CurrentFilling = 0.0;

  template <class V>
  void JsonFields(V& v) {
    v("modules_QuaFills", modules_QuaFills);
    v("technocards_QuaFills", technocards_QuaFills);
    v("neirons_QuaFills", neirons_QuaFills);
    v("maxAtom_QuaFills", maxAtom_QuaFills);
    v("knowledge_QuaFills", knowledge_QuaFills);
    v("achive_QuaFills", achive_QuaFills);
    v("modules_TimerToEnd", modules_TimerToEnd);
    v("technocards_TimerToEnd", technocards_TimerToEnd);
    v("neiron_TimerToEnd", neiron_TimerToEnd);
    v("maxAtom_TimerToEnd", maxAtom_TimerToEnd);
    v("knowledge_TimerToEnd", knowledge_TimerToEnd);
    v("achive_TimerToEnd", achive_TimerToEnd);
    v("modulesTotal_CurrentFilling", modulesTotal_CurrentFilling);
    v("technocards_CurrentFilling", technocards_CurrentFilling);
    v("neiron_CurrentFilling", neiron_CurrentFilling);
    v("maxAtom_CurrentFilling", maxAtom_CurrentFilling);
    v("knowledge_CurrentFilling", knowledge_CurrentFilling);
    v("achive_CurrentFilling", achive_CurrentFilling);
  }

  std::string ToJson() const;
  // An empty text is a new record. A text the reader cannot read also gives a new record, with
  // a warning, so a damaged line record never stops the rest of the save; counts below 0,
  // seconds run below -1 and negative fillings are brought back into range.
  static SaveOnlineFirst_Bonus FromJson(std::string_view text);

  // Copies the lines' counts, seconds run and fillings in.
  void CollectData(const OnlineFisrt_BoostForOfflineProgress& lines);
  void CollectData();
};
