/*
 * Puts grids on nodes when effects start, takes them out of use, and supplies the offsets that
 * effects deform with. An effect looks its grid up again through usableGrid whenever it is
 * applied, so it leaves a grid of another kind or size untouched.
 */
#include "scene/grids/grid_action.h"

#include "base/random.h"
#include "scene/actions/timing_actions.h"
#include "stage/node.h"

namespace curtain {

namespace {

CCGridBase* activeGridOf(const CCNode& node)
{
    auto* grid = dynamic_cast<CCGridBase*>(node.getGrid());
    return grid && grid->isActive() ? grid : nullptr;
}

} // namespace

CCGridAction::CCGridAction(float duration, const GridSize& size)
    : CCActionInterval(duration)
    , m_gridSize(size)
{
}

CCActionInterval* CCGridAction::reverse() const
{
    return CCReverseTime::create(const_cast<CCGridAction*>(this));
}

void CCGridAction::onStart(CCNode& target)
{
    // An amplitude envelope may have left the rate at 0 in an earlier run.
    m_amplitudeRate = 1;
    if (CCGridBase* old = usableGrid(target); old && old->reuse())
        return;
    // The old grid is switched off while the node still has it; afterwards it could not be found.
    stopGrid(target);
    CCGridBase* grid = makeGrid();
    target.setGrid(grid);
    if (grid)
        grid->setActive(true);
}

CCGridBase* CCGridAction::usableGrid(const CCNode& target) const
{
    CCGridBase* grid = activeGridOf(target);
    return grid && isOwnKind(*grid) && grid->getGridSize() == m_gridSize ? grid : nullptr;
}

float CCGridAction::swing(const Oscillation& oscillation, float progress, float phase) const
{
    // With 2 waves and no phase, progress 0.125 gives sin(pi / 2), the full amplitude.
    return std::sin(kPi * progress * oscillation.waves * 2 + phase) * oscillation.amplitude * m_amplitudeRate;
}

float CCGridAction::jitter(int range)
{
    // A range of 5 gives 10 choices, 0 to 9, and so -5 to 4.
    const auto choices = saturate<unsigned>(2 * std::abs(static_cast<double>(range)));
    return static_cast<float>(std::int64_t{randomBelow(choices)} - range);
}

float envelope::rising(float progress)
{
    return progress;
}

float envelope::falling(float progress)
{
    return 1 - progress;
}

float envelope::risingAndFalling(float progress)
{
    return 1 - std::abs(2 * progress - 1);
}

void CCStopGrid::onStart(CCNode& target)
{
    stopGrid(target);
}

void CCReuseGrid::onStart(CCNode& target)
{
    if (CCGridBase* grid = activeGridOf(target))
        grid->addReuses(m_times);
}

void stopGrid(const CCNode& node)
{
    if (CCGridBase* grid = activeGridOf(node))
        grid->setActive(false);
}

} // namespace curtain
