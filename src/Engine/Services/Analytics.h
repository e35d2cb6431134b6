#pragma once
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// The analytics service: events by name, optionally with one integer parameter. The phone
// service is replaced by a local layer: events go to a file in the data folder (or to memory
// in tests), nothing leaves the machine.
class IAnalytics {
 public:
  virtual ~IAnalytics() = default;
  virtual void LogEvent(const std::string& name) = 0;
  virtual void LogEvent(const std::string& name, const std::string& parameter, long long value) = 0;
};

struct AnalyticsEvent {
  std::string name;
  std::string parameter;  // empty without a parameter
  long long value = 0;
};

// Keeps every event in memory (tests read them).
class MemoryAnalytics final : public IAnalytics {
 public:
  void LogEvent(const std::string& name) override { events.push_back({name, {}, 0}); }
  void LogEvent(const std::string& name, const std::string& parameter, long long value) override {
    events.push_back({name, parameter, value});
  }
  std::vector<AnalyticsEvent> events;
};

// Appends one JSON line per event to a file.
class FileAnalytics final : public IAnalytics {
 public:
  explicit FileAnalytics(std::string path) : path_(std::move(path)) {}
  void LogEvent(const std::string& name) override;
  void LogEvent(const std::string& name, const std::string& parameter, long long value) override;

 private:
  void Append(const AnalyticsEvent& e);
  std::string path_;
};

// The current service, reached statically; a memory one until the game sets another.
class Analytics {
 public:
  static void SetService(std::shared_ptr<IAnalytics> service);
  static IAnalytics& Service();
  static void LogEvent(const std::string& name) { Service().LogEvent(name); }
  static void LogEvent(const std::string& name, const std::string& parameter, long long value) {
    Service().LogEvent(name, parameter, value);
  }
};

}  // namespace Engine
