/*
 * Turns the state of the six lines into JSON text and back, and copies it from the running lines.
 * On the way out, CollectData takes the values from the live objects and ToJson writes them; on
 * the way in, FromJson parses the text, reads the fields and then forces each one into its range.
 * Problems met while reading are logged as warnings and replaced by usable values, so the caller
 * gets a complete record either way.
 */
#include "OnlineFirstEvent/BonusForOfflineProgress/SaveOnlineFirst_Bonus.h"

#include <cmath>
#include <optional>

#include "Engine/Debug.h"
#include "Engine/Json/JsonFields.h"
#include "Main_Singlton/LnObj.h"
#include "OnlineFirstEvent/BonusForOfflineProgress/OnlineFisrt_BoostForOfflineProgress.h"
#include "OnlineFirstEvent/MnPr_OnlineFirst.h"

namespace {

constexpr std::string_view kLog = "SaveOnlineFirst_Bonus: ";

void Warn(const std::string& message) { Engine::Debug::LogWarning(std::string(kLog) + message); }

// Raises a value below low to low and logs it; low itself passes. With low -1, a stored -5 becomes
// -1, while -1 and 0 stay.
void AtLeast(const char* name, int32_t& value, int32_t low) {
  if (value >= low) return;
  Warn(std::string(name) + ": " + std::to_string(value) + " is out of range, " + std::to_string(low) + " is used");
  value = low;
}

// Resets a negative, infinite or NaN filling to 0. The isfinite test is what catches positive
// infinity, which would pass the comparison alone.
void Filling(const char* name, double& value) {
  if (std::isfinite(value) && value >= 0.0) return;
  Warn(std::string(name) + ": the stored filling is out of range, 0 is used");
  value = 0.0;
}

}  // namespace

std::string SaveOnlineFirst_Bonus::ToJson() const { return Engine::Json::Dump(Engine::Json::WriteRecord(*this)); }

SaveOnlineFirst_Bonus SaveOnlineFirst_Bonus::FromJson(std::string_view text) {
  SaveOnlineFirst_Bonus r;
  // No text is the normal state before anything was saved, so it gives the defaults without a
  // warning.
  if (text.empty()) return r;
  std::string reason;
  const std::optional<Engine::Json::Document> document = Engine::Json::Parse(text, &reason);
  // Valid JSON that is not an object, such as a bare number or an array, is refused too, as the
  // fields are looked up by name.
  if (!document || !document->is_object()) {
    Warn("the stored lines cannot be read (" + (document ? std::string("not an object") : reason) +
         "); the lines start afresh");
    return r;
  }
  // A problem with one field costs only that field; the others keep what was read.
  for (const std::string& problem : Engine::Json::ReadRecord(*document, r)) Warn(problem + "; the default is kept");
  AtLeast("modules_QuaFills", r.modules_QuaFills, 0);
  AtLeast("technocards_QuaFills", r.technocards_QuaFills, 0);
  AtLeast("neirons_QuaFills", r.neirons_QuaFills, 0);
  AtLeast("maxAtom_QuaFills", r.maxAtom_QuaFills, 0);
  AtLeast("knowledge_QuaFills", r.knowledge_QuaFills, 0);
  AtLeast("achive_QuaFills", r.achive_QuaFills, 0);
  // The seconds run may go down to -1, which is also the field's default, so the lower limit must
  // not be raised to 0 like that of the counts.
  AtLeast("modules_TimerToEnd", r.modules_TimerToEnd, -1);
  AtLeast("technocards_TimerToEnd", r.technocards_TimerToEnd, -1);
  AtLeast("neiron_TimerToEnd", r.neiron_TimerToEnd, -1);
  AtLeast("maxAtom_TimerToEnd", r.maxAtom_TimerToEnd, -1);
  AtLeast("knowledge_TimerToEnd", r.knowledge_TimerToEnd, -1);
  AtLeast("achive_TimerToEnd", r.achive_TimerToEnd, -1);
  Filling("modulesTotal_CurrentFilling", r.modulesTotal_CurrentFilling);
  Filling("technocards_CurrentFilling", r.technocards_CurrentFilling);
  Filling("neiron_CurrentFilling", r.neiron_CurrentFilling);
  Filling("maxAtom_CurrentFilling", r.maxAtom_CurrentFilling);
  Filling("knowledge_CurrentFilling", r.knowledge_CurrentFilling);
  Filling("achive_CurrentFilling", r.achive_CurrentFilling);
  return r;
}

// Leaves the record as it was when the manager or its lines do not exist.
void SaveOnlineFirst_Bonus::CollectData() {
  MnPr_OnlineFirst* m = LnObj::sin ? LnObj::sin->mnPr_Online1 : nullptr;
  if (m && m->offlineProgressBoost) CollectData(*m->offlineProgressBoost);
}

void SaveOnlineFirst_Bonus::CollectData(const OnlineFisrt_BoostForOfflineProgress& lines) {
  const auto f = lines.Fillings();
  const auto b = lines.Bonuses();
  // The three arrays list the lines in one order: modules, technocards, neurons, max atom,
  // knowledge, achievements. Index i has to mean the same line here as in Fillings() and
  // Bonuses(), or values are saved under another line's name.
  int32_t* counts[] = {&modules_QuaFills, &technocards_QuaFills, &neirons_QuaFills,
                       &maxAtom_QuaFills, &knowledge_QuaFills,   &achive_QuaFills};
  int32_t* run[] = {&modules_TimerToEnd, &technocards_TimerToEnd, &neiron_TimerToEnd,
                    &maxAtom_TimerToEnd, &knowledge_TimerToEnd,   &achive_TimerToEnd};
  double* fill[] = {&modulesTotal_CurrentFilling, &technocards_CurrentFilling, &neiron_CurrentFilling,
                    &maxAtom_CurrentFilling,      &knowledge_CurrentFilling,   &achive_CurrentFilling};
  // A null entry is skipped in each of the loops, so that line keeps the value the record already
  // held.
  for (std::size_t i = 0; i < 6; ++i)
    if (f[i]) *counts[i] = f[i]->quaLineFills;
  for (std::size_t i = 0; i < 6; ++i)
    if (b[i]) *run[i] = b[i]->timerToEndBonus;
  for (std::size_t i = 0; i < 6; ++i)
    if (f[i]) *fill[i] = f[i]->currentFilling;
}
