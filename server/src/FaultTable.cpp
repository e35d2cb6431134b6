/*
 * Keeps the faults set per endpoint name and hands them out request by request. GameServer checks
 * names with IsFaultEndpoint and FaultKindNamed before it calls Set or Clear, as the table stores
 * under whatever string it is given. One mutex guards the map, since worker threads take faults
 * while another request changes them.
 */
#include "FaultTable.h"

#include <array>
#include <string_view>

namespace NucleonServer {

std::optional<FaultKind> FaultKindNamed(const std::string& name) {
  if (name == "drop") return FaultKind::Drop;
  if (name == "delay") return FaultKind::Delay;
  if (name == "http500") return FaultKind::Http500;
  if (name == "notjson") return FaultKind::NotJson;
  if (name == "successfalse") return FaultKind::SuccessFalse;
  if (name == "status203") return FaultKind::Status203;
  if (name == "loneobject") return FaultKind::LoneObject;
  return std::nullopt;
}

bool IsFaultEndpoint(const std::string& name) {
  constexpr std::array<std::string_view, 11> names = {"event",     "seconds",    "participate", "previous",
                                                      "create",    "set-score",  "top-around",  "top-range",
                                                      "score",     "rating",     "all"};
  for (std::string_view n : names)
    if (n == name) return true;
  return false;
}

void FaultTable::Set(const std::string& endpoint, Fault fault) {
  std::lock_guard lock(mutex_);
  faults_[endpoint] = fault;
}

void FaultTable::Clear(const std::string& endpoint) {
  std::lock_guard lock(mutex_);
  if (endpoint == "all") faults_.clear();
  else faults_.erase(endpoint);
}

bool FaultTable::Take(const std::string& endpoint, Fault& fault) {
  std::lock_guard lock(mutex_);
  for (const std::string& key : {endpoint, std::string("all")}) {
    auto it = faults_.find(key);
    if (it == faults_.end()) continue;
    fault = it->second;
    // The copy above comes first because erasing ends the iterator. A count of 2 becomes 1 now and
    // 0 on the next take, which drops the entry; -1 is left as it is.
    if (it->second.remaining > 0 && --it->second.remaining == 0) faults_.erase(it);
    return true;
  }
  return false;
}

}  // namespace NucleonServer
