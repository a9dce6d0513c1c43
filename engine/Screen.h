#pragma once

namespace engine {

// The logical screen the game lays out against: a portrait phone screen. Screen points have
// their origin at the lower-left corner, y up. Window backends scale this to the window.
struct Screen {
  static inline int width = 540;
  static inline int height = 960;
};

}  // namespace engine
