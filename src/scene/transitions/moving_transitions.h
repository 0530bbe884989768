#pragma once

// The transitions that move, scale and turn the two scenes.

#include "scene/transitions/transition_scene.h"

namespace curtain {

/// Spins the outgoing scene away to a point, and the incoming one out of it.
class CCTransitionRotoZoom : public CCTransitionScene {
public:
    static CCTransitionRotoZoom* create(float duration, CCScene* incoming)
    {
        return makeTransition<CCTransitionRotoZoom>(duration, incoming);
    }

private:
    CCFiniteTimeAction* makeAnimation() override;
};

/// The outgoing scene shrinks and jumps off to the left. The incoming one jumps in after it, and grows.
class CCTransitionJumpZoom : public CCTransitionScene {
public:
    static CCTransitionJumpZoom* create(float duration, CCScene* incoming)
    {
        return makeTransition<CCTransitionJumpZoom>(duration, incoming);
    }

private:
    CCFiniteTimeAction* makeAnimation() override;
};

/// The outgoing scene shrinks on the left while the incoming one grows on the right.
class CCTransitionShrinkGrow : public CCTransitionScene {
public:
    static CCTransitionShrinkGrow* create(float duration, CCScene* incoming)
    {
        return makeTransition<CCTransitionShrinkGrow>(duration, incoming);
    }

private:
    CCFiniteTimeAction* makeAnimation() override;
};

/// Where the incoming scene comes from.
enum class WindowSide { Left, Right, Top, Bottom };

/// The incoming scene moves in over the outgoing one.
class CCTransitionMoveInL : public CCTransitionScene {
public:
    static CCTransitionMoveInL* create(float duration, CCScene* incoming)
    {
        return makeTransition<CCTransitionMoveInL>(duration, incoming);
    }

    explicit CCTransitionMoveInL(WindowSide side = WindowSide::Left)
        : m_side(side)
    {
    }

private:
    CCFiniteTimeAction* makeAnimation() override;

    WindowSide m_side;
};

using CCTransitionMoveInR = TransitionVariant<CCTransitionMoveInL, WindowSide::Right>;
using CCTransitionMoveInT = TransitionVariant<CCTransitionMoveInL, WindowSide::Top>;
using CCTransitionMoveInB = TransitionVariant<CCTransitionMoveInL, WindowSide::Bottom>;

/// The incoming scene pushes the outgoing one out.
class CCTransitionSlideInL : public CCTransitionScene {
public:
    static CCTransitionSlideInL* create(float duration, CCScene* incoming)
    {
        return makeTransition<CCTransitionSlideInL>(duration, incoming);
    }

    explicit CCTransitionSlideInL(WindowSide side = WindowSide::Left)
        : m_side(side)
    {
    }

private:
    CCFiniteTimeAction* makeAnimation() override;

    WindowSide m_side;
};

using CCTransitionSlideInR = TransitionVariant<CCTransitionSlideInL, WindowSide::Right>;
using CCTransitionSlideInT = TransitionVariant<CCTransitionSlideInL, WindowSide::Top>;
using CCTransitionSlideInB = TransitionVariant<CCTransitionSlideInL, WindowSide::Bottom>;

enum {
    kCCTransitionOrientationLeftOver = 0,
    kCCTransitionOrientationRightOver = 1,
    kCCTransitionOrientationUpOver = 0,
    kCCTransitionOrientationDownOver = 1,
};

enum class FlipAxis { X, Y, Angular };

/// The base of the flips. By itself it shows nothing, and finishes at once.
class CCTransitionSceneOriented : public CCTransitionScene {
public:
    static CCTransitionSceneOriented* create(float duration, CCScene* incoming, int orientation)
    {
        return makeTransition<CCTransitionSceneOriented>(duration, incoming, orientation);
    }

    explicit CCTransitionSceneOriented(int orientation)
        : m_orientation(orientation)
    {
    }

protected:
    static constexpr int usualOrientation(FlipAxis axis)
    {
        return axis == FlipAxis::Y ? kCCTransitionOrientationUpOver : kCCTransitionOrientationRightOver;
    }

    CCFiniteTimeAction* makeFlip(FlipAxis axis, bool zoom);

private:
    int m_orientation;
};

/// Turns the outgoing scene over, to show the incoming one on its back. With `Zoom` they draw away as they turn.
template <FlipAxis Axis, bool Zoom>
class FlipTransition final : public CCTransitionSceneOriented {
public:
    static constexpr int kUsualOrientation = usualOrientation(Axis);

    static FlipTransition* create(float duration, CCScene* incoming, int orientation = kUsualOrientation)
    {
        return makeTransition<FlipTransition>(duration, incoming, orientation);
    }

    using CCTransitionSceneOriented::CCTransitionSceneOriented;

private:
    CCFiniteTimeAction* makeAnimation() override { return makeFlip(Axis, Zoom); }
};

using CCTransitionFlipX = FlipTransition<FlipAxis::X, false>;
using CCTransitionFlipY = FlipTransition<FlipAxis::Y, false>;
using CCTransitionFlipAngular = FlipTransition<FlipAxis::Angular, false>;
using CCTransitionZoomFlipX = FlipTransition<FlipAxis::X, true>;
using CCTransitionZoomFlipY = FlipTransition<FlipAxis::Y, true>;
using CCTransitionZoomFlipAngular = FlipTransition<FlipAxis::Angular, true>;

} // namespace curtain
