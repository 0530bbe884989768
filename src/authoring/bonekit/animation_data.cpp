/*
 * Mixes keys and keeps an animation's timelines by bone name, for the states that play it to read.
 */
#include "authoring/bonekit/animation_data.h"

#include "base/saturate.h"

#include <cmath>

namespace curtain::boneKit {

Frame mix(const Frame& from, const Frame& to, float progress)
{
    using T = DBTransform;
    Frame between{.color = keyframes::mix(from.color, to.color, progress)};
    for (const auto component : {&T::x, &T::y, &T::skewX, &T::skewY, &T::scaleX, &T::scaleY})
        between.transform.*component = keyframes::mix(from.transform.*component, to.transform.*component, progress);
    return between;
}

void AnimationData::setFadeInTime(float seconds)
{
    // NaN becomes 0, which is a fade that is over at once; a negative time is stored as given.
    fadeInTime = std::isnan(seconds) ? 0 : seconds;
}

void AnimationData::dispose()
{
    m_timelines.clear();
    events = {};
}

TransformTimeline* AnimationData::getTimeline(const std::string& timelineName) const
{
    const auto found = m_timelines.find(timelineName);
    return found == m_timelines.end() ? nullptr : found->second.get();
}

void AnimationData::addTimeline(TransformTimeline* timeline, const std::string& timelineName)
{
    if (timeline)
        m_timelines[timelineName] = timeline;
    else
        m_timelines.erase(timelineName);
}

std::optional<keyframes::Ease> AnimationData::curve() const
{
    if (std::isnan(tweenEasing))
        return std::nullopt;
    // Saturated first, because casting a float beyond the range of the target integer is
    // undefined.
    return static_cast<keyframes::Ease>(saturate(tweenEasing));
}

} // namespace curtain::boneKit
