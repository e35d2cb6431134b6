#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

#include "EventSchedule.h"
#include "GameServer.h"
#include "ServerClock.h"
#include "ServerOptions.h"
#include "SqliteServerStore.h"

using namespace NucleonServer;

namespace {

// Written beside its final place and renamed, so a reader never sees half a number.
bool WritePortFile(const std::string& path, int port) {
  const std::string tmp = path + ".tmp";
  {
    std::ofstream out(tmp, std::ios::trunc);
    if (!(out << port << '\n')) return false;
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  return !ec;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  auto options = ParseOptions(argc, argv, error);
  if (!options) {
    std::cerr << "nucleon-server: " << error << "\n" << UsageText();
    return 2;
  }
  if (options->help) {
    std::cout << UsageText();
    return 0;
  }

  // Signals are taken by one thread with sigwait; every other thread keeps them blocked.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  signal(SIGPIPE, SIG_IGN);  // a peer that hangs up must not end the server

  try {
    SqliteServerStore store(options->dbPath);
    const int64_t systemNow = ServerClock::SystemNow();
    int64_t clockStart = systemNow;
    if (options->testControls) clockStart = store.GetSetting("test_clock").value_or(systemNow);
    ServerClock clock(options->testControls, clockStart);

    // The schedule's origin outlives restarts, so a restarted server keeps the same events.
    int64_t origin = 0;
    if (options->startTime) {
      origin = *options->startTime;
      store.PutSetting("origin", origin);
    } else if (auto stored = store.GetSetting("origin")) {
      origin = *stored;
    } else {
      origin = clock.Now();
      store.PutSetting("origin", origin);
    }

    const EventSchedule schedule(origin, options->activeSeconds, options->pendingSeconds);
    // The rankings the API can be asked about are read now, not on the first player's request.
    const EventState state = schedule.At(clock.Now());
    store.RowsByPlace(state.currentEvent(), 1, 1);
    if (state.previousEvent() >= 1) store.RowsByPlace(state.previousEvent(), 1, 1);

    GameServer server(store, clock, schedule, options->testControls, std::cout);
    const int port = server.Bind(options->listen, options->port);
    if (port <= 0) {
      std::cerr << "nucleon-server: cannot listen on " << options->listen << ":" << options->port << "\n";
      return 1;
    }
    if (!options->portFile.empty() && !WritePortFile(options->portFile, port)) {
      std::cerr << "nucleon-server: cannot write the port file\n";
      return 1;
    }
    std::cerr << "nucleon-server: listening on " << options->listen << ":" << port << "\n";

    std::thread signals([&] {
      int sig = 0;
      sigwait(&stopSignals, &sig);
      server.Stop();
    });
    const bool served = server.Serve();
    if (signals.joinable()) {
      // Serve ended on its own: wake the signal thread so it can be joined.
      pthread_kill(signals.native_handle(), SIGTERM);
      signals.join();
    }
    return served ? 0 : 1;
  } catch (const std::exception& e) {
    std::cerr << "nucleon-server: " << e.what() << "\n";
    return 1;
  }
}
