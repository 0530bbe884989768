#pragma once

#include "authoring/bonekit/animation_data.h"

namespace curtain::boneKit {

class Animation;
class Armature;
class Bone;

/// A timeline as one animation state uses it.
struct TimelineState {
    /// From this number on the keys' displays and events count too; below it, only their poses.
    static constexpr int kMixEverything = 2;

    std::string boneName;
    Ref<TransformTimeline> timeline;
    int mixing = kMixEverything;
};

/// A time or a speed that can be worked with: finite, and never negative.
double usable(double amount);

/// One playing of an animation: a playhead, and a weight that fades in and out. Times are in seconds.
class AnimationState : public CCObject {
public:
    // A pool for scripts that make their own states. A state that is given back leaves its animation and is cleared.
    static Ref<AnimationState> borrowObject();
    static void returnObject(AnimationState& state);
    static void clear();

    /// Starts the clip from the beginning. A loop count of 0 is endless. Only with `controlsDisplays` do its keys
    /// change displays, and with `waits` the playhead stands still until the fade is over.
    void fadeIn(Armature& armature, AnimationData& clip, float fadeInTime, float timeScale, int loop, unsigned layer,
                bool controlsDisplays, bool waits);
    /// From the present weight. With `freezes` the playhead stops. A fade that would end sooner goes on instead.
    void fadeOut(float fadeOutTime, bool freezes);

    // These are for the playhead; fades go on.
    void play() { m_run.playing = m_run.clip && m_run.phase != Phase::Gone; }
    void stop() { m_run.playing = false; }

    /// Moves the fade and the playhead on, and queues the events. True once the state has faded out.
    bool step(double seconds);
    /// The same, and then sends the events.
    bool advanceTime(float seconds);

    /// Back to a state that has no clip.
    void clearAll();

    Armature* getArmature() const { return m_run.armature; }
    AnimationData* getClip() const { return m_run.clip; }
    /// The clip's name when it was started.
    const std::string& getName() const { return m_run.name; }
    /// The plays that were asked for, and those that are done.
    int getLoop() const { return m_run.loop; }
    int getLoopCount() const { return m_run.loopCount; }
    unsigned getLayer() const { return m_run.layer; }
    bool getIsPlaying() const { return m_run.playing && !m_run.complete; }
    bool getIsComplete() const { return m_run.complete; }
    bool isFadingOut() const { return m_run.phase >= Phase::FadingOut; }
    float getFadeInTime() const { return m_run.fadeInTime; }
    float getWeight() const;

    // Of one play, in the clip's own time. Setting the time sends no events, and revives a complete state.
    float getTotalTime() const { return static_cast<float>(m_run.length / m_run.frameRate); }
    float getCurrentTime() const { return static_cast<float>(m_run.frame / m_run.frameRate); }
    void setCurrentTime(float seconds);

    float getTimeScale() const { return m_run.timeScale; }
    void setTimeScale(float scale) { m_run.timeScale = static_cast<float>(usable(scale)); }

    // Once a bone is listed, the state moves only those that are. The number is a TimelineState's `mixing`, and -1 for
    // a bone that is not listed. Removing the empty name empties the list.
    int getMixingTransform(const std::string& boneName) const;
    void addMixingTransform(const std::string& boneName, int mixing, bool withDescendants);
    void removeMixingTransform(const std::string& boneName, bool withDescendants);

    /// Takes up the clip's timelines afresh, as far as the list allows.
    void updateTimelineStates();
    void addTimelineState(const std::string& boneName);
    void removeTimelineState(const std::string& boneName) { m_run.timelines.erase(boneName); }

    /// The bone's pose at the playhead; nothing when the state does not move it.
    std::optional<Frame> poseOf(const Bone& bone) const;
    bool controlsDisplayOf(const Bone& bone) const;

private:
    friend class Animation;

    enum class Phase { FadingIn, Steady, FadingOut, Gone };

    struct Fade {
        float from = 0;
        float to = 0;
        double length = 0;
        bool holdsPlayhead = false;
        double elapsed = 0;

        float progress() const;
    };

    /// All that fadeIn starts afresh. The playhead and the length are in frames.
    struct Run {
        Weak<Armature> armature;
        Ref<AnimationData> clip;
        std::string name;
        std::map<std::string, int> mixings;
        std::map<std::string, TimelineState> timelines;
        double frameRate = 1;
        double length = 0;
        double frame = 0;
        float timeScale = 1;
        float fadeInTime = 0;
        int loop = 0;
        int loopCount = 0;
        unsigned layer = 0;
        bool controlsDisplays = false;
        bool playing = false;
        bool started = false;
        bool complete = false;
        Phase phase = Phase::Gone;
        Fade fade;
        /// The fades that have begun since the last step.
        std::vector<const char*> news;
    };

    void movePlayhead(double seconds);
    void passKeys(double after, double upTo);
    void announce(const char* type) const;
    std::vector<std::string> familyOf(const std::string& boneName, bool withDescendants) const;

    Run m_run;

    // The animation's own records.
    Weak<Animation> m_animation;
    std::string m_group;
    bool m_active = true;
};

} // namespace curtain::boneKit
