#pragma once

namespace engine {

// Per-frame work of the world services that are not components themselves: tweens, the audio
// backend's clock and the platform stand-ins' pending answers.
//
// The world keeps no list of such hooks, so a hidden root object named "[world services]",
// marked to survive scene changes, carries one behaviour that runs the services' steps in the
// update phase, in the order they were added. The object is made on first use (a service calls
// Ensure when it gains work) and made again after World::Reset removed it; when it goes, each
// service's reset runs, so a reset world holds no tweens, pending answers or voices of the old
// one.
class FrameDriver {
 public:
  using Step = void (*)();
  // Adds a service once (the same step twice is ignored).
  static void Add(Step step, Step onReset = nullptr);
  // Makes sure the driver object exists.
  static void Ensure();
  static bool Exists();
};

}  // namespace engine
