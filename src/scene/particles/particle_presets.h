#pragma once

// Ready-made effects, which need no files. They share a generated texture, and place themselves by the size that the
// window has when they are made.

#include "scene/particles/particle_system_quad.h"

namespace curtain {

enum class ParticlePreset { Fire, Fireworks, Sun, Galaxy, Flower, Meteor, Spiral, Explosion, Smoke, Snow, Rain };

class PresetParticleSystem : public CCParticleSystemQuad {
public:
    /// With the preset's own number of particles.
    bool init() override;
    bool initWithTotalParticles(unsigned total) override;

protected:
    virtual ParticlePreset preset() const = 0;
};

/// Scripts know each preset as a class of its own.
template <ParticlePreset Preset>
class ParticleEffect final : public PresetParticleSystem {
public:
    static ParticleEffect* create() { return createWith<ParticleEffect>(&PresetParticleSystem::init); }
    static ParticleEffect* createWithTotalParticles(unsigned total)
    {
        return createWith<ParticleEffect>(&PresetParticleSystem::initWithTotalParticles, total);
    }

private:
    ParticlePreset preset() const override { return Preset; }
};

using CCParticleFire = ParticleEffect<ParticlePreset::Fire>;
using CCParticleFireworks = ParticleEffect<ParticlePreset::Fireworks>;
using CCParticleSun = ParticleEffect<ParticlePreset::Sun>;
using CCParticleGalaxy = ParticleEffect<ParticlePreset::Galaxy>;
using CCParticleFlower = ParticleEffect<ParticlePreset::Flower>;
using CCParticleMeteor = ParticleEffect<ParticlePreset::Meteor>;
using CCParticleSpiral = ParticleEffect<ParticlePreset::Spiral>;
using CCParticleExplosion = ParticleEffect<ParticlePreset::Explosion>;
using CCParticleSmoke = ParticleEffect<ParticlePreset::Smoke>;
using CCParticleSnow = ParticleEffect<ParticlePreset::Snow>;
using CCParticleRain = ParticleEffect<ParticlePreset::Rain>;

} // namespace curtain
