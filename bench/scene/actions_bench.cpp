#include "base/autorelease_pool.h"
#include "scene/actions/move_actions.h"
#include "scene/actions/timing_actions.h"
#include "scene/actions/transform_actions.h"
#include "stage/action_manager.h"
#include "stage/node.h"

#include <benchmark/benchmark.h>

namespace curtain {
namespace {

/// One frame of nodes that each repeat a sequence. Their periods differ, so every frame has its share of restarts.
void actionsStep(benchmark::State& state)
{
    const auto manager = makeRef<CCActionManager>();
    for (int i = 0; i < state.range(); ++i) {
        const float duration = 0.25f + static_cast<float>(i % 50) / 100;
        CCActionInterval* move = CCMoveBy::create(duration, {40, 10});
        CCSequence* dance = CCSequence::create({move, CCRotateBy::create(duration, 90), move->reverse()});
        manager->addAction(CCRepeatForever::create(dance), CCNode::create(), false);
    }
    CCAutoreleasePoolManager::sharedManager()->pop();

    for (auto _ : state)
        manager->update(1.0f / 60);
    state.SetComplexityN(state.range());
}
BENCHMARK(actionsStep)->Arg(1'000)->Arg(3'000)->Arg(10'000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace curtain
