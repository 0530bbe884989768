/*
 * Computes the target's visibility, opacity or colour at each step from the progress and values
 * fixed beforehand, not from the step before. What an action needs of the target's own state is
 * read in onStart, which has to run before apply and onStop.
 */
#include "scene/actions/color_actions.h"

#include "base/saturate.h"
#include "stage/node.h"

#include <algorithm>
#include <limits>

namespace curtain {

namespace {

/// An ease may carry the progress past 0 and 1: the channel then stops at 0 or 255 rather than wraps round.
std::uint8_t channelAt(float from, float change, float progress)
{
    return saturate<std::uint8_t>(from + change * progress);
}

// The ends are floats, so a falling change stays negative: from 200 to 50 at progress 0.5 gives
// 200 - 75 = 125.
std::uint8_t between(float from, float to, float progress)
{
    return channelAt(from, to - from, progress);
}

} // namespace

CCBlink::CCBlink(float duration, unsigned blinks)
    : Copyable(duration)
    , m_blinks(blinks)
{
}

void CCBlink::onStart(CCNode& target)
{
    m_wasVisible = target.isVisible();
}

void CCBlink::apply(CCNode& target, float progress)
{
    // Once the action is done, the visibility is left for onStop to set back.
    if (isDone())
        return;
    // With 4 blinks a slice is 0.25: at progress 0.3 the remainder 0.05 is in the hidden half,
    // while at 0.4 the remainder 0.15 is past 0.125 and shows.
    const float slice = 1 / static_cast<float>(m_blinks);
    target.setVisible(std::fmod(progress, slice) > slice * 0.5f);
}

void CCBlink::onStop(CCNode& target)
{
    target.setVisible(m_wasVisible);
}

CCActionInterval* CCFadeIn::reverse() const
{
    return CCFadeOut::create(getDuration());
}

void CCFadeIn::apply(CCNode& target, float progress)
{
    target.setOpacity(between(0, 255, progress));
}

void CCFadeOut::apply(CCNode& target, float progress)
{
    target.setOpacity(between(0, 255, 1 - progress));
}

CCFadeTo* CCFadeTo::create(float duration, std::uint8_t opacity)
{
    return makeAutoreleased<CCFadeTo>(duration, opacity);
}

CCFadeTo::CCFadeTo(float duration, std::uint8_t opacity)
    : Copyable(duration)
    , m_to(opacity)
{
}

void CCFadeTo::onStart(CCNode& target)
{
    m_from = target.getOpacity();
}

void CCFadeTo::apply(CCNode& target, float progress)
{
    target.setOpacity(between(m_from, m_to, progress));
}

CCTintTo* CCTintTo::create(float duration, std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return makeAutoreleased<CCTintTo>(duration, std::nullopt, ccc3(red, green, blue));
}

CCTintTo* CCTintTo::create(float duration, const ccColor3B& from, const ccColor3B& to)
{
    return makeAutoreleased<CCTintTo>(duration, from, to);
}

CCTintTo::CCTintTo(float duration, std::optional<ccColor3B> from, const ccColor3B& to)
    : Copyable(duration)
    , m_givenFrom(from)
    , m_to(to)
{
}

void CCTintTo::onStart(CCNode& target)
{
    // Kept apart from m_givenFrom, so that an action made without a first colour takes the
    // target's current one at each start.
    m_from = m_givenFrom.value_or(target.getColor());
}

void CCTintTo::apply(CCNode& target, float progress)
{
    target.setColor({between(m_from.r, m_to.r, progress), between(m_from.g, m_to.g, progress),
                     between(m_from.b, m_to.b, progress)});
}

CCTintBy* CCTintBy::create(float duration, std::int16_t red, std::int16_t green, std::int16_t blue)
{
    return makeAutoreleased<CCTintBy>(duration, red, green, blue);
}

CCTintBy::CCTintBy(float duration, std::int16_t red, std::int16_t green, std::int16_t blue)
    : Copyable(duration)
    , m_red(red)
    , m_green(green)
    , m_blue(blue)
{
}

CCActionInterval* CCTintBy::reverse() const
{
    const auto negated = [](std::int16_t change) {
        // Negated as an int, where 32768 fits, before the cap brings it into range.
        return static_cast<std::int16_t>(std::min<int>(-change, std::numeric_limits<std::int16_t>::max()));
    };
    return create(getDuration(), negated(m_red), negated(m_green), negated(m_blue));
}

void CCTintBy::onStart(CCNode& target)
{
    m_from = target.getColor();
}

void CCTintBy::apply(CCNode& target, float progress)
{
    // Only the result is limited, not the change: a channel at 200 changed by 100 ends at 255, and
    // the reverse then takes it to 155.
    target.setColor({channelAt(m_from.r, m_red, progress), channelAt(m_from.g, m_green, progress),
                     channelAt(m_from.b, m_blue, progress)});
}

} // namespace curtain
