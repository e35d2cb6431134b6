/*
 * Holds the current analytics service and writes events to a file. Both FileAnalytics::LogEvent
 * forms meet in Append.
 */
#include "Engine/Services/Analytics.h"

#include <chrono>
#include <cstdio>

#include "Engine/Json/Json.h"

namespace Engine {
namespace {

// Created on first use, so events logged before a service is set have somewhere to go.
std::shared_ptr<IAnalytics>& Current() {
  static std::shared_ptr<IAnalytics> service = std::make_shared<MemoryAnalytics>();
  return service;
}

}  // namespace

void FileAnalytics::LogEvent(const std::string& name) { Append({name, {}, 0}); }

void FileAnalytics::LogEvent(const std::string& name, const std::string& parameter, long long value) {
  Append({name, parameter, value});
}

void FileAnalytics::Append(const AnalyticsEvent& e) {
  Json::ordered_json line;
  line["time"] = std::chrono::duration_cast<std::chrono::seconds>(
                     std::chrono::system_clock::now().time_since_epoch())
                     .count();
  line["event"] = e.name;
  // The parameter's name becomes the key: "level" with 3 adds "level":3.
  if (!e.parameter.empty()) line[e.parameter] = e.value;
  const std::string text = Json::Dump(line) + "\n";
  // Opened and closed per event; if opening fails, the event is dropped silently.
  if (std::FILE* f = std::fopen(path_.c_str(), "a")) {
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
  }
}

void Analytics::SetService(std::shared_ptr<IAnalytics> service) {
  // Null installs a fresh memory service, so Service() can always dereference.
  Current() = service ? std::move(service) : std::make_shared<MemoryAnalytics>();
}

IAnalytics& Analytics::Service() { return *Current(); }

}  // namespace Engine
