#pragma once
#include <cstdint>

namespace Engine {

// Frame timing, written by the running Scene and read by everyone.
struct Time {
  // Game seconds of the current frame (scaled, capped); fixedDeltaTime inside FixedUpdate.
  static inline float deltaTime = 0.0f;
  // Real seconds of the current frame (0 while paused).
  static inline float unscaledDeltaTime = 0.0f;
  // Game seconds since Scene::Begin (fixed time inside FixedUpdate).
  static inline float time = 0.0f;
  static inline double timeAsDouble = 0.0;
  // Real seconds since Begin, not counting time spent paused; real-time waits run on this.
  static inline float unscaledTime = 0.0f;
  static inline double unscaledTimeAsDouble = 0.0;
  // Game time of the latest fixed step.
  static inline float fixedTime = 0.0f;
  // Real seconds since the scene's clock was first read, paused or not.
  static inline double realtimeSinceStartup = 0.0;
  static inline float timeScale = 1.0f;
  static inline float fixedDeltaTime = 0.02f;
  static inline float maximumDeltaTime = 0.3333333f;
  // Frames run since Begin.
  static inline int frameCount = 0;
  // True while FixedUpdate callbacks run.
  static inline bool inFixedTimeStep = false;

  // Back to the start-up values (a new scene, or a test's teardown).
  static void Reset();

  // The double a float number of seconds stands for, read from its shortest decimal form:
  // 0.1f means 0.1, not 0.100000001490116. Keeps waits and fixed steps on the decimal grid.
  static double Seconds(float seconds);
};

}  // namespace Engine
