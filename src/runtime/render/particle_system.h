// A simple particle emitter: continuous emission and timed bursts over a duration, optionally
// looping. Particles live in the system's local space and move in a straight line (plus gravity);
// they are simulated in the component's Update on the game clock. A drawing backend reads particles().
//
// Randomness comes from the system's own seeded stream, never from the game's rt::Random: effects
// can be added or removed without changing how a seeded game plays. With randomize off, every
// particle takes the middle of each range and directions are spread evenly.
#pragma once

#include "runtime/core/component.h"
#include "runtime/core/math.h"
#include "runtime/core/random.h"
#include "runtime/render/sprite.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rt {

// A closed range; min == max is a constant.
struct FloatRange {
  float min = 0;
  float max = 0;

  constexpr bool operator==(const FloatRange&) const = default;
  constexpr float Middle() const { return (min + max) / 2; }
};

struct ParticleBurst {
  float time = 0;  // seconds after the start of a cycle
  int count = 0;

  constexpr bool operator==(const ParticleBurst&) const = default;
};

struct ParticleSystemDefinition {
  float duration = 1;        // seconds of one emission cycle
  bool loop = false;
  bool playOnAwake = true;   // plays whenever the object becomes active
  FloatRange startLifetime{1, 1};   // seconds
  FloatRange startSpeed{1, 1};      // world units per second
  FloatRange startSize{1, 1};       // world units
  FloatRange startRotation{0, 0};   // degrees
  Color startColor = Color::White();
  float endSizeFactor = 1;   // size at the end of a particle's life, as a factor of its start size
  float endAlpha = 1;        // alpha at the end of life, as a factor of the start alpha
  float gravity = 0;         // world units per second², pulling towards −y
  float direction = 90;      // degrees, 0 = +x, 90 = +y
  float spread = 360;        // degrees around the direction; without randomness a burst fans out evenly
  float emissionRate = 10;   // particles per second
  std::vector<ParticleBurst> bursts{};
  int maxParticles = 100;
  bool randomize = true;
  uint32_t seed = 0;
  bool useUnscaledTime = false;
  // How the backend draws particles: the sprite (a plain square when null) and the sorting.
  SpritePtr sprite{};
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
};

struct Particle {
  Vec2 position{};  // local space of the system
  Vec2 velocity{};  // world units per second
  float rotation = 0;
  float startSize = 1;
  float size = 1;
  Color startColor{};
  Color color{};
  float age = 0;
  float lifetime = 1;
};

class ParticleSystem : public ComponentOf<ParticleSystem> {
 public:
  ParticleSystem() = default;
  explicit ParticleSystem(ParticleSystemDefinition definition);

  const ParticleSystemDefinition& definition() const { return definition_; }
  // Replaces the settings; a running cycle goes on under the new ones.
  void SetDefinition(ParticleSystemDefinition definition);

  // Starts a cycle from its beginning (restarts a running one; keeps live particles). With
  // children, every particle system below this object plays too.
  void Play(bool withChildren = true);
  // Stops emitting at once: isPlaying turns false, live particles fade out on their own.
  void Stop(bool withChildren = true);
  // Removes every live particle.
  void Clear(bool withChildren = true);

  // True from Play until Stop, or — when not looping — until the cycle has ended and its last
  // particle has died (at most duration + the longest lifetime).
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  // Playing, or particles still alive.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  // Seconds into the current cycle.
  float time() const { return cycleTime_; }
  const std::vector<Particle>& particles() const { return particles_; }

  // Advances the simulation by `seconds` (Update calls it with the frame's delta time).
  void Simulate(float seconds);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  std::vector<ParticleSystem*> Systems(bool withChildren);
  void Emit(int count);
  float Draw(FloatRange range);
  void AgeParticles(float seconds);
  void AdvanceEmission(float seconds);

  ParticleSystemDefinition definition_;
  Random random_{0};
  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  float cycleTime_ = 0;
  float emissionDebt_ = 0;  // fractional particles carried from frame to frame
};

}  // namespace rt
