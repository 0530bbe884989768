/*
 * Times the scheduler with 1,000 and 10,000 targets: one benchmark schedules them once and times
 * the ticks, the other times scheduling and unscheduling them all.
 */
#include "base/scheduler.h"

#include <benchmark/benchmark.h>

namespace curtain {
namespace {

std::vector<Ref<CCObject>> makeTargets(const benchmark::State& state)
{
    std::vector<Ref<CCObject>> targets(state.range());
    for (Ref<CCObject>& target : targets)
        target = makeRef<CCObject>();
    return targets;
}

/// Gives each target an update, at priorities in no order, and a timer.
void scheduleAll(CCScheduler& scheduler, const std::vector<Ref<CCObject>>& targets)
{
    for (CCObject* target : targets) {
        // Spreads the priorities over -3 to 3: an ID of 12 gives 12 % 7 - 3 = 2.
        scheduler.scheduleUpdateForTarget(target, static_cast<int>(target->objectID() % 7) - 3, false);
        scheduler.scheduleSelector(&CCObject::update, target, 0, false);
    }
}

void schedulerTick(benchmark::State& state)
{
    const auto scheduler = makeRef<CCScheduler>();
    // The temporary vector drops its references when this statement ends, so from here on the
    // targets live only by what the scheduler holds.
    scheduleAll(*scheduler, makeTargets(state));
    for (auto _ : state)
        scheduler->update(1.0f / 60);
}
BENCHMARK(schedulerTick)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMicrosecond);

void schedulerAddAndRemove(benchmark::State& state)
{
    const auto scheduler = makeRef<CCScheduler>();
    const auto targets = makeTargets(state);
    for (auto _ : state) {
        scheduleAll(*scheduler, targets);
        // Empties the scheduler again, so that the next turn adds the same targets anew.
        for (CCObject* target : targets)
            scheduler->unscheduleAllForTarget(target);
    }
}
BENCHMARK(schedulerAddAndRemove)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace curtain
