#pragma once

namespace engine {

// Frame clock, advanced by the world's frame loop.
struct Time {
  static inline float deltaTime = 0;           // scaled duration of the current frame
  static inline float unscaledDeltaTime = 0;
  static inline float time = 0;                // scaled seconds since start
  static inline float unscaledTime = 0;
  static inline float timeScale = 1;
  static inline float fixedDeltaTime = 1.0f / 60.0f;
  static inline int frameCount = 0;
};

}  // namespace engine
