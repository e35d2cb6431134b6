#pragma once
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace NucleonServer {

// Faults a test asks the server to show on an endpoint, for all its requests or the next few.
enum class FaultKind { Drop, Delay, Http500, NotJson, SuccessFalse, Status203, LoneObject };

struct Fault {
  FaultKind kind = FaultKind::Http500;
  int remaining = -1;         // requests still to fault; -1 until cleared
  double delaySeconds = 30;   // for Delay
};

std::optional<FaultKind> FaultKindNamed(const std::string& name);
// The endpoint names a fault is set on ("all" stands for every one).
bool IsFaultEndpoint(const std::string& name);

class FaultTable {
 public:
  void Set(const std::string& endpoint, Fault fault);
  void Clear(const std::string& endpoint);  // "all" clears every endpoint
  // The fault to show on this request of `endpoint`, counting it down; an endpoint's own fault
  // comes before one set on "all".
  bool Take(const std::string& endpoint, Fault& fault);

 private:
  std::mutex mutex_;
  std::map<std::string, Fault> faults_;
};

}  // namespace NucleonServer
