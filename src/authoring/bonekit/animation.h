#pragma once

#include "authoring/bonekit/animation_state.h"

#include <set>

namespace curtain::boneKit {

/// Plays animations on an armature, and mixes their states into one pose. States of one layer share a bone by weight.
/// A higher layer comes first, and leaves to those below it what its weights do not add up to; the rest is at rest.
class Animation : public CCObject {
public:
    // Which of the states fade out when another is played. Any other text is SAME_LAYER_AND_GROUP.
    static constexpr const char* NONE = "none";
    static constexpr const char* SAME_LAYER = "sameLayer";
    static constexpr const char* SAME_GROUP = "sameGroup";
    static constexpr const char* SAME_LAYER_AND_GROUP = "sameLayerAndGroup";
    static constexpr const char* ALL = "all";

    /// How to play. A time or a count that is negative or NaN, and a duration of 0, mean the animation's own.
    struct Options {
        float fadeInTime = -1;
        float duration = -1;
        float loop = kNoValue;
        int layer = 0;
        std::string group;
        std::string fadeOutMode = SAME_LAYER_AND_GROUP;
        // See AnimationState::fadeIn and fadeOut.
        bool controlsDisplays = true;
        bool freezesOthers = true;
        bool waits = true;
    };

    /// The armature, which may be null, is only watched.
    explicit Animation(Armature* armature);

    const std::vector<Ref<AnimationData>>& getAnimationDataList() const { return m_clips; }
    void setAnimationDataList(std::vector<Ref<AnimationData>> clips) { m_clips = std::move(clips); }
    AnimationData* getAnimationData(const std::string& name) const;
    bool hasAnimation(const std::string& name) const { return getAnimationData(name) != nullptr; }

    /// The new state, which lasts until it has faded out. Null for an unknown name, which changes nothing.
    AnimationState* gotoAndPlay(const std::string& name, const Options& options);
    AnimationState* gotoAndPlay(const std::string& name);

    /// Goes on after `stop`. With nothing left to play, it starts the last animation again, or else the first.
    void play();
    /// Stops all playheads and fades.
    void stop() { m_stopped = true; }
    bool getIsPlaying() const { return !m_stopped && !getIsComplete(); }
    /// Whether no state has anything left to play.
    bool getIsComplete() const;

    const std::string& getLastAnimationName() const { return m_lastName; }
    AnimationState* getLastAnimationState() const { return m_lastState; }
    /// The newest of that name and layer.
    AnimationState* getState(const std::string& name, int layer) const;

    float getTimeScale() const { return m_timeScale; }
    void setTimeScale(float scale) { m_timeScale = static_cast<float>(usable(scale)); }

    /// Moves the states on and gives the bones their `tween`. Without any state it leaves that to scripts.
    void step(double seconds);
    /// The same, and then sends the events.
    void advanceTime(float seconds);

    /// Answers the layer that the number stands for: below 0 there is none.
    int addLayer(int layer);

    // These throw std::invalid_argument for a state that belongs elsewhere.
    void addState(AnimationState& state);
    void removeState(AnimationState& state);
    /// A state that is not active stands still, and has no part in the pose.
    void setActive(AnimationState& state, bool active);

    /// Drops the states and the animations.
    void dispose();

private:
    void ensureOwn(const AnimationState& state) const;
    void poseBones();
    Frame poseOf(const Bone& bone) const;

    Weak<Armature> m_armature;
    std::vector<Ref<AnimationData>> m_clips;
    std::vector<Ref<AnimationState>> m_states;
    std::set<unsigned, std::greater<>> m_layers;
    Weak<AnimationState> m_lastState;
    std::string m_lastName;
    float m_timeScale = 1;
    bool m_stopped = false;
    /// The bones still have a pose from a state.
    bool m_posed = false;
};

} // namespace curtain::boneKit
