/*
 * Builds the transitions that move, scale or orbit whole scenes. Each makeAnimation, or makeFlip
 * for the flips, first puts the scenes into their starting state and then returns one action
 * lasting m_duration, in which the scenes take turns or run side by side. The starting state
 * matters, as relative and reversed actions work from it.
 */
#include "scene/transitions/moving_transitions.h"

#include "scene/actions/ease_actions.h"
#include "scene/actions/move_actions.h"
#include "scene/actions/orbit_camera.h"
#include "scene/actions/timing_actions.h"
#include "scene/actions/transform_actions.h"

namespace curtain {

namespace {

/// Too small to see, but unlike 0 it can be scaled up again.
constexpr float kSpeck = 0.001f;
constexpr CCPoint kMiddle(0.5f, 0.5f);

CCActionInterval* slowingDown(CCActionInterval* action)
{
    return CCEaseOut::create(action, 2);
}

/// Where a scene stands that is so far off on that side.
CCPoint offsetTo(WindowSide side, const CCSize& distance)
{
    // The entries follow the order of WindowSide, which is the index. Top in a window of 480 by
    // 320 gives (0, 320).
    constexpr CCPoint kDirections[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
    return ccpCompMult(kDirections[static_cast<int>(side)], CCPoint(distance));
}

} // namespace

CCFiniteTimeAction* CCTransitionRotoZoom::makeAnimation()
{
    m_incoming->setScale(kSpeck);
    m_outgoing->setScale(1);
    m_incoming->setAnchorPoint(kMiddle);
    m_outgoing->setAnchorPoint(kMiddle);
    const float half = m_duration / 2;
    // Both actions are relative, so the reverse suits the other scene: the outgoing one goes from
    // scale 1 to 0.001 while turning 720 degrees, then the incoming one grows from 0.001 back to
    // 1, turning the other way.
    CCActionInterval* away = CCSpawn::create({CCScaleBy::create(half, kSpeck), CCRotateBy::create(half, 720)});
    return CCSequence::create({on(m_outgoing, away), on(m_incoming, away->reverse())});
}

CCFiniteTimeAction* CCTransitionJumpZoom::makeAnimation()
{
    const float width = windowSize().width;
    m_incoming->setScale(0.5f);
    m_incoming->setPosition(width, 0);
    m_incoming->setAnchorPoint(kMiddle);
    m_outgoing->setAnchorPoint(kMiddle);
    const float quarter = m_duration / 4;
    // A new action for each call, because both scenes need one of their own.
    const auto jump = [&] { return CCJumpBy::create(quarter, {-width, 0}, width / 4, 2); };
    // Four quarters in a row: the outgoing scene shrinks, then jumps one width to the left; the
    // incoming one jumps from one width at the right to 0, then grows.
    return CCSequence::create({on(m_outgoing, CCSequence::create({CCScaleTo::create(quarter, 0.5f), jump()})),
                               on(m_incoming, CCSequence::create({jump(), CCScaleTo::create(quarter, 1)}))});
}

CCFiniteTimeAction* CCTransitionShrinkGrow::makeAnimation()
{
    m_incoming->setScale(kSpeck);
    m_outgoing->setScale(1);
    m_incoming->setAnchorPoint({2 / 3.0f, 0.5f});
    m_outgoing->setAnchorPoint({1 / 3.0f, 0.5f});
    return slowingDown(CCSpawn::create(
        {on(m_incoming, CCScaleTo::create(m_duration, 1)), on(m_outgoing, CCScaleTo::create(m_duration, 0.01f))}));
}

CCFiniteTimeAction* CCTransitionMoveInL::makeAnimation()
{
    m_incoming->setPosition(offsetTo(m_side, windowSize()));
    return on(m_incoming, slowingDown(CCMoveTo::create(m_duration, CCPointZero)));
}

CCFiniteTimeAction* CCTransitionSlideInL::makeAnimation()
{
    // The scenes overlap a little, so that no gap shows between them.
    const CCPoint start = offsetTo(m_side, windowSize() - CCSize(0.5f, 0.5f));
    m_incomingOnTop = m_side == WindowSide::Right || m_side == WindowSide::Bottom;
    m_incoming->setPosition(start);
    // Both scenes move by the same amount, so they stay side by side. From the left in a window
    // 480 wide, the incoming one goes from -479.5 to 0 and the outgoing one from 0 to 479.5.
    const auto slide = [&](CCScene* scene) { return on(scene, CCMoveBy::create(m_duration, -start)); };
    return slowingDown(CCSpawn::create({slide(m_incoming), slide(m_outgoing)}));
}

CCFiniteTimeAction* CCTransitionSceneOriented::makeFlip(FlipAxis axis, bool zoom)
{
    constexpr float kEdgeOnScale = 0.5f;
    const float half = m_duration / 2;
    const float turn = m_orientation == usualOrientation(axis) ? 90 : -90;
    const float outgoingTilt = axis == FlipAxis::X ? 0 : axis == FlipAxis::Y ? 90 : 45;
    // For an angular flip the tilts are 45 and -45; for the other axes both scenes share one.
    const float incomingTilt = axis == FlipAxis::Angular ? -outgoingTilt : outgoingTilt;
    const auto quarterTurn = [&](float startAngle, float tilt, float endScale) -> CCFiniteTimeAction* {
        CCFiniteTimeAction* orbit = CCOrbitCamera::create(half, 1, 0, startAngle, turn, tilt, 0);
        return zoom ? CCSpawn::create({orbit, CCScaleTo::create(half, endScale)}) : orbit;
    };

    // The incoming scene stays hidden until the outgoing one is edge on, when the swap cannot be
    // seen.
    m_incoming->setVisible(false);
    if (zoom)
        m_incoming->setScale(kEdgeOnScale);
    // The incoming scene starts edge on and ends facing the viewer: with a turn of 90 it goes from
    // 270 to 360 degrees, with -90 from 90 to 0.
    return CCSequence::create({on(m_outgoing, quarterTurn(0, outgoingTilt, kEdgeOnScale)), showInHideOutAction(),
                               on(m_incoming, quarterTurn(180 + turn, incomingTilt, 1))});
}

} // namespace curtain
