/*
 * Builds transitions out of grid actions. Each makeAnimation settles which scene lies on top or is
 * hidden at first, then passes an action to distort along with the node it bends: the outgoing
 * scene, the incoming one or the transition itself.
 */
#include "scene/transitions/grid_transitions.h"

#include "scene/actions/ease_actions.h"
#include "scene/actions/instant_actions.h"
#include "scene/actions/timing_actions.h"
#include "scene/grids/mesh_effects.h"

namespace curtain {

namespace {

/// Twelve rows of tiles that are about square.
CCSize tilesFor(const CCSize& window)
{
    // A window of 1024 by 768 gives 12 * 1024 / 768 = 16 columns.
    return {12 * window.width / window.height, 12};
}

} // namespace

CCFiniteTimeAction* CCTransitionTurnOffTiles::makeAnimation()
{
    // The outgoing scene has to lie on top, so that the incoming one shows where tiles are gone.
    m_incomingOnTop = false;
    return distort(m_outgoing, CCTurnOffTiles::create(m_duration, tilesFor(windowSize())));
}

CCFiniteTimeAction* CCTransitionFadeTR::makeAnimation()
{
    m_incomingOnTop = false;
    return distort(m_outgoing, makeGridAction<CCFadeOutTRTiles>(m_duration, tilesFor(windowSize()), m_towards));
}

CCFiniteTimeAction* CCTransitionSplitCols::makeAnimation()
{
    constexpr unsigned kStrips = 3;
    m_incoming->setVisible(false);
    CCActionInterval* apart = nullptr;
    if (m_strips == Strips::Rows)
        apart = CCSplitRows::create(m_duration / 2, kStrips);
    else
        apart = CCSplitCols::create(m_duration / 2, kStrips);
    // The grid is on the transition itself, so one effect serves both scenes: the strips part in
    // the first half, the scenes swap while they are apart, and the reversed split closes them in
    // the second.
    return distort(this, CCEaseInOut::create(CCSequence::create({apart, showInHideOutAction(), apart->reverse()}), 3));
}

CCFiniteTimeAction* CCTransitionPageTurn::makeAnimation()
{
    const CCSize window = windowSize();
    CCActionInterval* turn =
        CCPageTurn3D::create(m_duration, window.width > window.height ? CCSize(16, 12) : CCSize(12, 16));
    // The page that turns must be on top: the incoming scene when backwards, otherwise the
    // outgoing one.
    m_incomingOnTop = m_backwards;
    if (!m_backwards)
        return distort(m_outgoing, turn);
    // Until the effect's first step, the page would lie flat.
    m_incoming->setVisible(false);
    return distort(m_incoming, CCSequence::create({CCShow::create(), turn->reverse()}));
}

} // namespace curtain
