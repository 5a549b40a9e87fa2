/*
 * Steps a particle effect through time: the frame's delta goes to Simulate, which ages and moves
 * the live particles first and emits afterwards, so a new particle still has age 0 when its step
 * ends. Emission walks the cycle clock and hands whole particle counts to Emit, which enforces the
 * limit. Two flags hold the state: emitting_ while the cycle still produces, playing_ until its
 * last particle is gone too. Stop clears both, yet updates go on for as long as particles remain.
 */
#include "runtime/render/particle_system.h"

#include "runtime/core/game_object.h"
#include "runtime/time/time.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace rt {

namespace {

// Settings come from data files: anything not finite falls back to a harmless value, so the
// simulation can neither stall on NaN nor spin on an infinity.
float Finite(float value, float fallback) { return std::isfinite(value) ? value : fallback; }

// The swap keeps min <= max even after a fallback: {5, NaN} with fallback 0 becomes {5, 0} and
// then {0, 5}.
FloatRange Finite(FloatRange range, float fallback) {
  range.min = Finite(range.min, fallback);
  range.max = Finite(range.max, fallback);
  if (range.max < range.min) std::swap(range.min, range.max);
  return range;
}

// Only duration, rate, particle limit and burst counts are raised to at least 0; speed, size,
// gravity and angles may stay negative. The emission code relies on these finite values.
void Sanitise(ParticleSystemDefinition& d) {
  d.duration = std::max(Finite(d.duration, 0), 0.0f);
  d.startLifetime = Finite(d.startLifetime, 0);
  d.startSpeed = Finite(d.startSpeed, 0);
  d.startSize = Finite(d.startSize, 0);
  d.startRotation = Finite(d.startRotation, 0);
  d.endSizeFactor = Finite(d.endSizeFactor, 1);
  d.endAlpha = Finite(d.endAlpha, 1);
  d.gravity = Finite(d.gravity, 0);
  d.direction = Finite(d.direction, 0);
  d.spread = Finite(d.spread, 0);
  d.emissionRate = std::max(Finite(d.emissionRate, 0), 0.0f);
  d.maxParticles = std::max(d.maxParticles, 0);
  for (ParticleBurst& burst : d.bursts) {
    burst.time = Finite(burst.time, 0);
    burst.count = std::max(burst.count, 0);
  }
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSystemDefinition definition) { SetDefinition(std::move(definition)); }

// Reseeds the random stream, so equal settings start the same sequence again. Play does not
// reseed: a second Play carries on in the stream. Live particles and the cycle clock are left
// alone.
void ParticleSystem::SetDefinition(ParticleSystemDefinition definition) {
  Sanitise(definition);
  definition_ = std::move(definition);
  random_.Seed(definition_.seed);
}

std::vector<ParticleSystem*> ParticleSystem::Systems(bool withChildren) {
  if (!withChildren) return {this};
  return gameObject().GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* system : Systems(withChildren)) {
    system->playing_ = true;
    system->emitting_ = true;
    system->cycleTime_ = 0;
    // Drops the fraction left from an earlier run, so a restart does not emit its first particle
    // early.
    system->emissionDebt_ = 0;
  }
}

void ParticleSystem::Stop(bool withChildren) {
  for (ParticleSystem* system : Systems(withChildren)) {
    system->playing_ = false;
    system->emitting_ = false;
  }
}

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* system : Systems(withChildren)) system->particles_.clear();
}

void ParticleSystem::OnEnable() {
  // Plays this system alone; including children would also start those whose own playOnAwake is
  // off.
  if (definition_.playOnAwake) Play(false);
}

void ParticleSystem::Update() {
  if (!IsAlive()) return;
  Simulate(definition_.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void ParticleSystem::Simulate(float seconds) {
  // The negated comparison also rejects NaN, which a plain `seconds <= 0` would let through. With
  // a zero delta nothing moves and no flag changes.
  if (!(seconds > 0) || !std::isfinite(seconds)) return;
  AgeParticles(seconds);
  if (emitting_) AdvanceEmission(seconds);
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::AgeParticles(float seconds) {
  // Ageing and removal share one pass. Survivors have age < lifetime, so the life ratio below
  // stays under 1.
  std::erase_if(particles_, [seconds](Particle& particle) {
    particle.age += seconds;
    return particle.age >= particle.lifetime;
  });
  for (Particle& particle : particles_) {
    // Velocity changes before position, so gravity already counts in this step: from rest, gravity
    // 10 over 0.1 s gives a velocity of -1 and a move of -0.1. The path therefore depends slightly
    // on the step length.
    particle.velocity.y -= definition_.gravity * seconds;
    particle.position += particle.velocity * seconds;
    const float life = particle.age / particle.lifetime;
    // Computed from the start values, not the current ones, so the factor does not compound from
    // step to step. With endSizeFactor 0.5, a particle halfway through its life has 0.75 of its
    // start size.
    particle.size = particle.startSize * Lerp(1.0f, definition_.endSizeFactor, life);
    particle.color.a = particle.startColor.a * Lerp(1.0f, definition_.endAlpha, life);
  }
}

void ParticleSystem::AdvanceEmission(float seconds) {
  const float duration = definition_.duration;
  if (duration <= 0) {
    // A cycle without length: only its bursts at time 0 happen, once.
    for (const ParticleBurst& burst : definition_.bursts) {
      if (burst.time <= 0) Emit(burst.count);
    }
    emitting_ = false;
    return;
  }
  float remaining = seconds;
  if (definition_.loop && remaining > 2 * duration) {
    // Whole cycles inside one long step would only emit particles that die within it: skip them.
    const float toCycleEnd = duration - cycleTime_;
    // Keeps the rest of this cycle plus the part left after whole cycles, so the clock ends where
    // the full step would have put it. Duration 1, clock 0.25, step 3.5: 0.75 + fmod(2.75, 1) =
    // 1.5, which ends at 0.75, as 0.25 + 3.5 would.
    remaining = toCycleEnd + std::fmod(remaining - toCycleEnd, duration);
  }
  while (remaining > 0) {
    // A step never crosses the cycle's end; the loop takes up the remainder in the next cycle.
    const float step = std::min(remaining, duration - cycleTime_);
    const float end = cycleTime_ + step;
    for (const ParticleBurst& burst : definition_.bursts) {
      // The window includes its start but not its end, so a burst on the border of two steps fires
      // once, in the later one. A burst timed exactly at the duration does not fire.
      if (burst.time >= cycleTime_ && burst.time < end) Emit(burst.count);
    }
    // Carries fractions between steps: at 10 per second, a 0.25 s step adds 2.5, emits 2 and keeps
    // 0.5, so the next such step emits 3.
    emissionDebt_ += definition_.emissionRate * step;
    const float whole = std::floor(emissionDebt_);
    emissionDebt_ -= whole;  // particles beyond the limit are dropped, not owed
    // The cap comes before the cast because a float too large for int has no defined conversion.
    Emit(static_cast<int>(std::min(whole, static_cast<float>(definition_.maxParticles))));
    cycleTime_ = end;
    remaining -= step;
    if (cycleTime_ < duration) break;
    if (!definition_.loop) {
      emitting_ = false;
      break;
    }
    cycleTime_ = 0;
  }
}

float ParticleSystem::Draw(FloatRange range) {
  // A constant range takes no number from the stream, so changing a range between constant and
  // varying shifts the later draws.
  if (!definition_.randomize || range.min == range.max) return range.Middle();
  return random_.Range(range.min, range.max);
}

void ParticleSystem::Emit(int count) {
  // Room can be negative when new settings lowered the limit below the live count; the loop then
  // does not run.
  const int room = std::max(definition_.maxParticles, 0) - static_cast<int>(particles_.size());
  count = std::min(count, room);
  for (int i = 0; i < count; ++i) {
    float angle = definition_.direction;
    if (definition_.randomize) {
      angle += random_.Range(-definition_.spread / 2, definition_.spread / 2);
    } else {
      // Puts each particle in the middle of its equal slice of the spread: 4 particles over 360
      // degrees get offsets -135, -45, 45 and 135. The count is the one already cut to the room
      // left, so a shortened burst still fans out evenly.
      angle += definition_.spread * ((static_cast<float>(i) + 0.5f) / static_cast<float>(count) - 0.5f);
    }
    Particle particle;
    // A zero lifetime would divide by zero when ageing; such a particle lives one instant.
    particle.lifetime = std::max(Draw(definition_.startLifetime), 1e-6f);
    const float speed = Draw(definition_.startSpeed);
    particle.velocity = Vec2{std::cos(angle * kDegToRad), std::sin(angle * kDegToRad)} * speed;
    particle.startSize = particle.size = Draw(definition_.startSize);
    particle.rotation = Draw(definition_.startRotation);
    particle.startColor = particle.color = definition_.startColor;
    particles_.push_back(particle);
  }
}

}  // namespace rt
