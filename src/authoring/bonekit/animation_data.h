#pragma once

// An animation as a file describes it. All the armatures that play it share one of these.

#include "authoring/bonekit/db_transform.h"
#include "authoring/keyframes/keyframes.h"
#include "base/ref.h"

#include <limits>
#include <map>
#include <string>

namespace curtain::boneKit {

inline constexpr float kNoValue = std::numeric_limits<float>::quiet_NaN();
inline constexpr ccColor4B kNoTint{255, 255, 255, 255};

/// A key: how a bone differs from rest, and what happens when the playhead gets there.
struct Frame {
    DBTransform transform{};
    ccColor4B color = kNoTint;
    std::optional<int> displayIndex{};
    std::string event{};
};

/// Only the transform and the colour. Angles are not wrapped, so that a key can ask for more than half a turn.
Frame mix(const Frame& from, const Frame& to, float progress);

/// The keys of one bone, timed in frames.
struct TransformTimeline : CCObject {
    keyframes::Track<Frame> frames;
};

class AnimationData : public CCObject {
public:
    using Timelines = std::map<std::string, Ref<TransformTimeline>>;

    void setFadeInTime(float seconds);

    /// Drops the timelines and the events.
    void dispose();

    /// A timeline has the name of the bone that it moves. Adding null removes it.
    TransformTimeline* getTimeline(const std::string& timelineName) const;
    void addTimeline(TransformTimeline* timeline, const std::string& timelineName);
    const Timelines& timelines() const { return m_timelines; }

    /// The one curve that `tweenEasing` names, if any.
    std::optional<keyframes::Ease> curve() const;

    std::string name;
    unsigned frameRate = keyframes::kFramesPerSecond;
    /// How often it plays; 0 is endless.
    int loop = 0;
    /// The number of a keyframes::Ease for all keys, or NaN for each key's own.
    float tweenEasing = kNoValue;
    float fadeInTime = 0;
    /// In seconds. One play takes `scale` times as long.
    float duration = 0;
    float scale = 1;
    /// The events that belong to no bone.
    keyframes::Track<Frame> events;

private:
    Timelines m_timelines;
};

} // namespace curtain::boneKit
