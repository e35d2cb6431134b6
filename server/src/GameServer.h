#pragma once
#include <memory>
#include <ostream>
#include <string>

#include "EventSchedule.h"
#include "ServerClock.h"
#include "ServerStore.h"

namespace NucleonServer {

// The game's REST API over plain http, answering from a store on a clock; with test controls
// also the clock, fault and seeding endpoints. Logs one JSON line per request, without ids.
class GameServer {
 public:
  GameServer(ServerStore& store, ServerClock& clock, EventSchedule schedule, bool testControls,
             std::ostream& log);
  ~GameServer();
  GameServer(const GameServer&) = delete;
  GameServer& operator=(const GameServer&) = delete;

  // The bound port (a free one for 0), or -1.
  int Bind(const std::string& host, int port);
  // Serves until Stop; false when it could not.
  bool Serve();
  // From any thread: ends Serve and cuts short any answer held back by a delay fault.
  void Stop();

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace NucleonServer
