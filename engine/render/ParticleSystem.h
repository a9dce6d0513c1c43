#pragma once
// Simple particles: dust, sparks, smoke puffs. Particles leave the emitter in a cone, move at a
// speed, fall with gravity, change colour and size over their life and die at its end.
//
// Template settings ({"type": "ParticleSystem", ...}), besides the renderer ones:
//   "sprite":      picture of one particle (default none: a plain tinted square)
//   "playOnAwake": start emitting when the object is shown (default true)
//   "duration":    seconds of emission per play (default 1); "loop": emit forever (default false)
//   "rate":        particles per second while emitting (default 10)
//   "burst":       particles emitted at once when play starts (default 0)
//   "lifetime":    seconds a particle lives (default 1)
//   "speed":       world units per second (default 1); "speedRandom": up to this much more or less
//   "direction":   degrees, 0 = right, 90 = up (default 90); "spread": cone width in degrees
//                  around it (default 360: every way)
//   "radius":      particles start anywhere within this distance of the object (default 0)
//   "gravity":     world units per second squared, downwards (default 0)
//   "size", "endSize": world units at birth and death (default 0.2; endSize defaults to size)
//   "color", "endColor": colour at birth and death (endColor defaults to color)
//   "maxParticles": at most this many alive (default 200)
//   "worldSpace":  particles stay where they were emitted when the object moves (default true)
//   "seed":        fixes the random sequence (default: one draw from the game's generator when
//                  the system is made, so a seeded game shows the same effects)
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/SmallRandom.h"

namespace engine {

class ParticleSystem : public Renderer {
 public:
  struct Particle {
    Vec3 position;  // world, or relative to the object when not worldSpace
    Vec2 velocity;
    float age = 0;
  };

  std::string sprite;
  bool playOnAwake = true;
  float duration = 1;
  bool loop = false;
  float rate = 10;
  int burst = 0;
  float lifetime = 1;
  float speed = 1;
  float speedRandom = 0;
  float direction = 90;
  float spread = 360;
  float radius = 0;
  float gravity = 0;
  float size = 0.2f, endSize = 0.2f;
  Color color = Color::White(), endColor = Color::White();
  int maxParticles = 200;
  bool worldSpace = true;

  void Play();
  // Stops emitting; the living particles finish their lives unless `clear`.
  void Stop(bool clear = false);
  void Emit(int count);
  void Clear() { particles_.clear(); }
  void Seed(std::uint64_t seed) { random_.Seed(seed); }
  bool isEmitting() const { return emitting_; }
  // Emitting, or particles still alive.
  bool IsAlive() const { return emitting_ || !particles_.empty(); }
  const std::vector<Particle>& particles() const { return particles_; }
  // Advances by `dt` seconds (Update does this with the frame time).
  void Simulate(float dt);

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void Draw(const Camera& camera, DrawList& out) const override;

 private:
  std::vector<Particle> particles_;
  SmallRandom random_;
  bool seeded_ = false;
  bool emitting_ = false;
  float elapsed_ = 0;
  float owed_ = 0;  // part of a particle carried to the next frame
};

}  // namespace engine
