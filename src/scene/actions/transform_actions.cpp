/*
 * Animates rotation, skew and scale, each on two axes held together in one point. At the start an
 * action reads the node's current values into m_start and works out m_change; each update then
 * sets the value that belongs to the progress. The absolute actions derive the change from the
 * given goal, the relative ones from the given amount or factor. Values are set outright, so
 * changes that others make to the same property during the run are overwritten.
 */
#include "scene/actions/transform_actions.h"

#include "stage/node.h"

namespace curtain {

namespace {

// The sign is kept: -450 with a period of 360 gives -90.
CCPoint reduced(float angleX, float angleY, float period)
{
    return {std::fmod(angleX, period), std::fmod(angleY, period)};
}

/// Takes off one turn at most, so that a larger angle still spins the node.
CCPoint shortWayRound(const CCPoint& change)
{
    // From 350 to 10 the change of -340 becomes 20. Exactly 180 either way is left alone.
    const auto shorten = [](float angle) { return angle > 180 ? angle - 360 : angle < -180 ? angle + 360 : angle; };
    return {shorten(change.x), shorten(change.y)};
}

void rotate(CCNode& node, const CCPoint& angles)
{
    node.setRotationX(angles.x);
    node.setRotationY(angles.y);
}

} // namespace

AxesAction::AxesAction(float duration, float x, float y)
    : CCActionInterval(duration)
    , m_given(x, y)
{
}

CCRotateTo* CCRotateTo::create(float duration, float angleX, float angleY)
{
    return makeAutoreleased<CCRotateTo>(duration, angleX, angleY);
}

void CCRotateTo::onStart(CCNode& target)
{
    // A node at 730 degrees starts from 10, which looks the same, so earlier full turns are not
    // unwound.
    m_start = reduced(target.getRotationX(), target.getRotationY(), 360);
    m_change = shortWayRound(m_given - m_start);
}

void CCRotateTo::apply(CCNode& target, float progress)
{
    rotate(target, valueAt(progress));
}

CCRotateBy* CCRotateBy::create(float duration, float angleX, float angleY)
{
    return makeAutoreleased<CCRotateBy>(duration, angleX, angleY);
}

void CCRotateBy::onStart(CCNode& target)
{
    // Neither reduced nor shortened, so a given 720 makes two full turns.
    m_start = {target.getRotationX(), target.getRotationY()};
    m_change = m_given;
}

void CCRotateBy::apply(CCNode& target, float progress)
{
    rotate(target, valueAt(progress));
}

CCSkewTo* CCSkewTo::create(float duration, float skewX, float skewY)
{
    return makeAutoreleased<CCSkewTo>(duration, skewX, skewY);
}

void CCSkewTo::onStart(CCNode& target)
{
    // The period is 180 because the tangent behind a skew repeats after half a turn: 200 degrees
    // looks like 20.
    m_start = reduced(target.getSkewX(), target.getSkewY(), 180);
    m_change = shortWayRound(m_given - m_start);
}

void CCSkewTo::apply(CCNode& target, float progress)
{
    const CCPoint skew = valueAt(progress);
    target.setSkewX(skew.x);
    target.setSkewY(skew.y);
}

CCSkewBy* CCSkewBy::create(float duration, float changeX, float changeY)
{
    return makeAutoreleased<CCSkewBy>(duration, changeX, changeY);
}

void CCSkewBy::onStart(CCNode& target)
{
    CCSkewTo::onStart(target);
    // Replaces the shortened change of the base, which aims at m_given as a goal, and keeps the
    // reduced start.
    m_change = m_given;
}

CCScaleTo* CCScaleTo::create(float duration, float scaleX, float scaleY)
{
    return makeAutoreleased<CCScaleTo>(duration, scaleX, scaleY);
}

void CCScaleTo::onStart(CCNode& target)
{
    m_start = {target.getScaleX(), target.getScaleY()};
    m_change = m_given - m_start;
}

void CCScaleTo::apply(CCNode& target, float progress)
{
    const CCPoint scale = valueAt(progress);
    target.setScaleX(scale.x);
    target.setScaleY(scale.y);
}

CCScaleBy* CCScaleBy::create(float duration, float factorX, float factorY)
{
    return makeAutoreleased<CCScaleBy>(duration, factorX, factorY);
}

void CCScaleBy::onStart(CCNode& target)
{
    CCScaleTo::onStart(target);
    // Needs the start that the base call has just read. A scale of 2 with factor 3 changes by 6 -
    // 2 = 4 and ends at 6.
    m_change = ccpCompMult(m_start, m_given) - m_start;
}

} // namespace curtain
