/*
 * Measures what it costs to step actions and to visit and sort nodes, with a crowd of children
 * that each run one trivial action. Two of the benchmarks build the crowd once, outside the timed
 * loop, and the third builds and clears one in each turn.
 */
#include "stage/action.h"
#include "stage/action_manager.h"
#include "stage/node.h"

#include <benchmark/benchmark.h>

namespace curtain {
namespace {

constexpr float kFrameTime = 1.0f / 60;

/// Moves its node, and does not end while it is measured.
class Drift : public CCActionInterval {
public:
    // At steps of 1/60 this would take some 60 billion updates to run out.
    Drift()
        : CCActionInterval(1e9f)
    {
    }

private:
    void apply(CCNode& target, float progress) override { target.setPosition({progress, progress}); }
};

/// A running node whose children each have an action.
class Crowd {
public:
    explicit Crowd(const benchmark::State& state)
    {
        root->onEnter();
        for (int i = 0; i < state.range(); ++i) {
            const auto child = makeRef<CCNode>();
            // The orders run from -3 to 3 over and over, so the children come unsorted and the
            // sort has work to do.
            root->addChild(child, i % 7 - 3);
            child->runAction(makeRef<Drift>());
        }
    }
    ~Crowd() { root->removeAllChildren(); }

    const Ref<CCNode> root = makeRef<CCNode>();
};

void actionStep(benchmark::State& state)
{
    const Crowd crowd(state);
    for (auto _ : state)
        crowd.root->getActionManager()->update(kFrameTime);
}
BENCHMARK(actionStep)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMicrosecond);

void actionStepAndVisit(benchmark::State& state)
{
    const Crowd crowd(state);
    for (auto _ : state) {
        crowd.root->getActionManager()->update(kFrameTime);
        crowd.root->visit();
    }
}
BENCHMARK(actionStepAndVisit)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMicrosecond);

void nodeAddSortAndRemove(benchmark::State& state)
{
    // The crowd is a temporary, so its making, the sort and its clearing are all timed.
    for (auto _ : state)
        Crowd(state).root->sortAllChildren();
}
BENCHMARK(nodeAddSortAndRemove)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace curtain
