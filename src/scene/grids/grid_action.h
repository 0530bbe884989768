#pragma once

// The bases of the grid effects, and the actions that steer effects and grids.

#include "scene/actions/composite_action.h"
#include "scene/grids/grid.h"

namespace curtain {

/// Gives its node a grid when it starts, and deforms that. The grid stays on after the end, until a CCStopGrid.
/// While another effect has left the node with a grid of another kind or size, it changes nothing.
class CCGridAction : public CCActionInterval {
public:
    /// This very action, played backwards.
    CCActionInterval* reverse() const override;

    void setAmplitudeRate(float rate) override { m_amplitudeRate = rate; }

protected:
    /// So many waves in the time of the action.
    struct Oscillation {
        unsigned waves;
        float amplitude;
    };

    CCGridAction(float duration, const GridSize& size);

    void onStart(CCNode& target) override;

    /// Null when there can be none.
    virtual CCGridBase* makeGrid() const = 0;
    virtual bool isOwnKind(const CCGridBase& grid) const = 0;
    /// The node's grid, if the effect can work on it.
    CCGridBase* usableGrid(const CCNode& target) const;

    /// How far the oscillation has swung out. The phase is in radians.
    float swing(const Oscillation& oscillation, float progress, float phase) const;
    /// A random whole number from -range to range - 1.
    static float jitter(int range);

    GridSize m_gridSize;

private:
    float m_amplitudeRate = 1;
};

/// A grid action for one kind of grid.
template <class Kind>
class GridActionOn : public CCGridAction {
public:
    bool hasValidSize() const { return Kind::canHaveSize(m_gridSize); }

protected:
    using CCGridAction::CCGridAction;

    virtual void deform(Kind& /*grid*/, float /*progress*/) {}

private:
    CCGridBase* makeGrid() const final { return Kind::create(m_gridSize); }
    bool isOwnKind(const CCGridBase& grid) const final { return dynamic_cast<const Kind*>(&grid) != nullptr; }
    void apply(CCNode& target, float progress) final
    {
        if (CCGridBase* grid = usableGrid(target))
            deform(static_cast<Kind&>(*grid), progress);
    }
};

/// A new autoreleased effect, or null when its grid would have no cells or too many.
template <class T, class... Args>
T* makeGridAction(const Args&... args)
{
    auto action = makeRef<T>(args...);
    return action->hasValidSize() ? action.autorelease() : nullptr;
}

using CCGrid3DAction = GridActionOn<CCGrid3D>;

/// By itself, cuts the node into tiles and leaves them where they are.
class CCTiledGrid3DAction : public Copyable<CCTiledGrid3DAction, GridActionOn<CCTiledGrid3D>> {
public:
    static CCTiledGrid3DAction* create(float duration, const CCSize& size)
    {
        return makeGridAction<CCTiledGrid3DAction>(duration, size);
    }

    CCTiledGrid3DAction(float duration, const GridSize& size)
        : Copyable(duration, size)
    {
    }
};

/// Plays an effect in a time of its own, and scales the effect's amplitude by `Envelope(progress)`.
template <float (*Envelope)(float)>
class AmplitudeAction final : public Copyable<AmplitudeAction<Envelope>, WrapperAction> {
public:
    /// Null for an action that has no duration.
    static AmplitudeAction* create(CCAction* action, float duration)
    {
        return wrapAction<AmplitudeAction>(dynamic_cast<CCFiniteTimeAction*>(action), duration);
    }

    AmplitudeAction(CCFiniteTimeAction& action, float duration)
        : Copyable<AmplitudeAction, WrapperAction>(duration, action)
    {
    }

    void update(float progress) override
    {
        this->setAmplitudeRate(Envelope(progress));
        this->m_inner.update(progress);
    }
    CCActionInterval* reverse() const override { return create(this->m_inner->reverse(), this->getDuration()); }
};

namespace envelope {

float rising(float progress);
float falling(float progress);
float risingAndFalling(float progress);

} // namespace envelope

using CCAccelAmplitude = AmplitudeAction<envelope::rising>;
using CCDeccelAmplitude = AmplitudeAction<envelope::falling>;
using CCAccelDeccelAmplitude = AmplitudeAction<envelope::risingAndFalling>;

/// Switches the node's grid off, so that the node is drawn as usual again.
class CCStopGrid : public Copyable<CCStopGrid, CCActionInstant> {
public:
    static CCStopGrid* create() { return makeAutoreleased<CCStopGrid>(); }

private:
    void onStart(CCNode& target) override;
};

/// Lets the next effects of the same kind and size go on from the mesh that the one before them has left.
class CCReuseGrid : public Copyable<CCReuseGrid, CCActionInstant> {
public:
    static CCReuseGrid* create(int times) { return makeAutoreleased<CCReuseGrid>(times); }

    explicit CCReuseGrid(int times)
        : m_times(times)
    {
    }

private:
    void onStart(CCNode& target) override;

    int m_times;
};

/// What CCStopGrid does.
void stopGrid(const CCNode& node);

} // namespace curtain
