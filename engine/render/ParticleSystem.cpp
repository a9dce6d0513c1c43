/*
 * Emits, ages and draws short-lived particles held in one vector. Play restarts the emission clock
 * and fires the burst; each Update then passes the frame time to Simulate, which moves and removes
 * particles before it emits new ones. Emit picks a random direction, speed and starting point,
 * while Draw derives size and colour from a particle's age, so neither is stored per particle.
 * Particles already out keep ageing after emission ends.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Camera.h"
#include "engine/Time.h"
#include "engine/render/JsonSettings.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void ParticleSystem::Configure(const nlohmann::json& s) {
  Renderer::Configure(s);
  sprite = settings::String(s, "sprite", sprite);
  playOnAwake = settings::Bool(s, "playOnAwake", playOnAwake);
  duration = settings::Float(s, "duration", duration);
  loop = settings::Bool(s, "loop", loop);
  rate = settings::Float(s, "rate", rate);
  burst = settings::Int(s, "burst", burst);
  lifetime = settings::Float(s, "lifetime", lifetime);
  speed = settings::Float(s, "speed", speed);
  speedRandom = settings::Float(s, "speedRandom", speedRandom);
  direction = settings::Float(s, "direction", direction);
  spread = settings::Float(s, "spread", spread);
  radius = settings::Float(s, "radius", radius);
  gravity = settings::Float(s, "gravity", gravity);
  size = settings::Float(s, "size", size);
  // The fallback is the size just read, so size has to be read first; endColor depends on color in
  // the same way.
  endSize = settings::Float(s, "endSize", size);
  color = settings::GetColor(s, "color", color);
  endColor = settings::GetColor(s, "endColor", color);
  maxParticles = settings::Int(s, "maxParticles", maxParticles);
  worldSpace = settings::Bool(s, "worldSpace", worldSpace);
  if (auto it = s.find("seed"); it != s.end() && it->is_number_integer()) {
    random_.Seed(it->get<std::uint64_t>());
    seeded_ = true;
  }
}

void ParticleSystem::Awake() {
  if (!seeded_) {
    random_.Seed(DrawEffectSeed());
    seeded_ = true;
  }
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play();
}

// Living particles are kept, so replaying adds to them; only the clock and the carried fraction
// start over.
void ParticleSystem::Play() {
  emitting_ = true;
  elapsed_ = 0;
  owed_ = 0;
  Emit(burst);
}

void ParticleSystem::Stop(bool clear) {
  emitting_ = false;
  if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
  // A local particle starts from zero and Draw adds the object's current position, so it follows
  // the object.
  const Vec3 origin = worldSpace ? gameObject()->position() : Vec3{};
  constexpr float toRad = std::numbers::pi_v<float> / 180.0f;
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    Particle p;
    const float angle = (direction + random_.Range(-spread / 2, spread / 2)) * toRad;
    const float v = std::max(0.0f, speed + random_.Range(-speedRandom, speedRandom));
    p.velocity = {std::cos(angle) * v, std::sin(angle) * v};
    p.position = origin;
    if (radius > 0) {
      const float a = random_.Range(0, 360) * toRad;
      // The square root spreads the starts evenly over the disc: a draw of 0.25 gives half the
      // radius, the circle that holds a quarter of the area.
      const float r = radius * std::sqrt(random_.Value());
      p.position.x += std::cos(a) * r;
      p.position.y += std::sin(a) * r;
    }
    particles_.push_back(p);
  }
}

void ParticleSystem::Simulate(float dt) {
  for (Particle& p : particles_) {
    p.age += dt;
    // Exact for constant gravity, so the path does not depend on the frame length.
    p.position.x += p.velocity.x * dt;
    p.position.y += p.velocity.y * dt - 0.5f * gravity * dt * dt;
    p.velocity.y -= gravity * dt;
  }
  // Removal comes before emission, so places freed in this frame count towards maxParticles at
  // once.
  std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime; });
  if (!emitting_) return;
  elapsed_ += dt;
  // The slack keeps 60 frames of 1/60 s one second long despite rounding.
  const bool over = !loop && elapsed_ >= duration - 1e-4f;
  // Emission covers the part of the frame that lies within the duration.
  const float covered = over ? std::max(0.0f, dt - (elapsed_ - duration)) : dt;
  // With duration 1, a 0.1 s frame ending at 1.05 covers only 0.05 s; at rate 10 that owes half a
  // particle. Whole particles are emitted and the fraction is carried over.
  owed_ += rate * covered;
  const int n = static_cast<int>(owed_ + 1e-4f);
  owed_ -= static_cast<float>(n);
  Emit(n);
  if (over) emitting_ = false;
}

void ParticleSystem::Update() { Simulate(Time::deltaTime); }

void ParticleSystem::Draw(const Camera& camera, DrawList& out) const {
  const Vec3 base = worldSpace ? Vec3{} : gameObject()->position();
  const bool missing = !sprite.empty() && !PictureExists(sprite);
  const Rect view = camera.pixelRect();
  for (const Particle& p : particles_) {
    // A zero lifetime would divide by zero, so it goes straight to the end values.
    const float t = lifetime > 0 ? std::clamp(p.age / lifetime, 0.0f, 1.0f) : 1;
    const float s = Lerp(size, endSize, t);
    DrawSprite cmd;
    cmd.sprite = sprite;
    cmd.rect = ProjectBox(camera, {base.x + p.position.x, base.y + p.position.y}, {s, s});
    if (!Overlaps(cmd.rect, view)) continue;
    cmd.tint = {Lerp(color.r, endColor.r, t), Lerp(color.g, endColor.g, t),
                Lerp(color.b, endColor.b, t), Lerp(color.a, endColor.a, t)};
    cmd.placeholder = Placeholder::Disc;
    cmd.missing = missing;
    out.commands.emplace_back(std::move(cmd));
  }
}

}  // namespace engine
