/*
 * Times the update of one particle system in three set-ups: gravity mode, radius mode, and gravity
 * mode under a batch node. All other settings are the same, so the times can be compared. The
 * system first runs untimed for 600 frames to fill up, and the timed loop goes on from that state.
 */
#include "scene/particles/particle_batch_node.h"
#include "scene/particles/particle_presets.h"
#include "support/stage/stage_harness.h"

#include <benchmark/benchmark.h>

namespace curtain {
namespace {

/// One frame's update, without drawing, of a full system whose spinning particles keep dying and being born.
void updateParticles(benchmark::State& state, int mode, bool batched)
{
    test::StageHarness stage;
    auto* system = CCParticleGalaxy::createWithTotalParticles(static_cast<unsigned>(state.range(0)));
    system->setEmitterMode(mode);
    system->setStartRadius(100);
    system->setRotatePerSecond(90);
    system->setEndSpin(360);
    system->setEmissionRate(2 * system->getEmissionRate());
    if (batched)
        stage.add(CCParticleBatchNode::createWithTexture(system->getTexture()))->addChild(system);
    else
        stage.add(system);

    for (int frame = 0; frame < 600; ++frame)
        system->update(stage.kFrameTime);
    for (auto _ : state)
        system->update(stage.kFrameTime);
    // Shows how many particles the last update left, since the times mean little unless the system
    // stayed full.
    state.counters["alive"] = system->getParticleCount();
}

void tenThousand(benchmark::internal::Benchmark* run)
{
    run->Arg(10'000)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(updateParticles, gravity, kCCParticleModeGravity, false)->Apply(tenThousand);
BENCHMARK_CAPTURE(updateParticles, radius, kCCParticleModeRadius, false)->Apply(tenThousand);
BENCHMARK_CAPTURE(updateParticles, batched, kCCParticleModeGravity, true)->Apply(tenThousand);

} // namespace
} // namespace curtain
