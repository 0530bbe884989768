#pragma once

// The transitions that are grid effects.

#include "scene/grids/tile_effects.h"
#include "scene/transitions/transition_scene.h"

namespace curtain {

/// Takes the outgoing scene away tile by tile.
class CCTransitionTurnOffTiles : public CCTransitionScene {
public:
    static CCTransitionTurnOffTiles* create(float duration, CCScene* incoming)
    {
        return makeTransition<CCTransitionTurnOffTiles>(duration, incoming);
    }

private:
    CCFiniteTimeAction* makeAnimation() override;
};

/// Shrinks the tiles of the outgoing scene away, in a sweep towards the top right corner.
class CCTransitionFadeTR : public CCTransitionScene {
public:
    using Towards = CCFadeOutTRTiles::Towards;

    static CCTransitionFadeTR* create(float duration, CCScene* incoming)
    {
        return makeTransition<CCTransitionFadeTR>(duration, incoming);
    }

    explicit CCTransitionFadeTR(Towards towards = Towards::TopRight)
        : m_towards(towards)
    {
    }

private:
    CCFiniteTimeAction* makeAnimation() override;

    Towards m_towards;
};

using CCTransitionFadeBL = TransitionVariant<CCTransitionFadeTR, CCTransitionFadeTR::Towards::BottomLeft>;
using CCTransitionFadeUp = TransitionVariant<CCTransitionFadeTR, CCTransitionFadeTR::Towards::Top>;
using CCTransitionFadeDown = TransitionVariant<CCTransitionFadeTR, CCTransitionFadeTR::Towards::Bottom>;

enum class Strips { Columns, Rows };

/// The outgoing scene slides apart in three strips, and the incoming one slides together.
class CCTransitionSplitCols : public CCTransitionScene {
public:
    static CCTransitionSplitCols* create(float duration, CCScene* incoming)
    {
        return makeTransition<CCTransitionSplitCols>(duration, incoming);
    }

    explicit CCTransitionSplitCols(Strips strips = Strips::Columns)
        : m_strips(strips)
    {
    }

private:
    CCFiniteTimeAction* makeAnimation() override;

    Strips m_strips;
};

using CCTransitionSplitRows = TransitionVariant<CCTransitionSplitCols, Strips::Rows>;

/// Turns the outgoing scene away like a page or, backwards, lays the incoming one down.
class CCTransitionPageTurn : public CCTransitionScene {
public:
    static CCTransitionPageTurn* create(float duration, CCScene* incoming, bool backwards)
    {
        return makeTransition<CCTransitionPageTurn>(duration, incoming, backwards);
    }

    explicit CCTransitionPageTurn(bool backwards)
        : m_backwards(backwards)
    {
    }

private:
    CCFiniteTimeAction* makeAnimation() override;

    bool m_backwards;
};

} // namespace curtain
