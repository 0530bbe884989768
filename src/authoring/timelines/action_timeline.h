#pragma once

#include "authoring/timelines/timeline.h"
#include "stage/action.h"

#include <functional>

namespace curtain {

/// An action that plays timelines on its target's tree, in whole frames at 60 a second. It never ends by itself, and
/// plays only when told to.
class ActionTimeline : public CCAction {
public:
    using FrameCallback = std::function<void(Frame*)>;

    static ActionTimeline* create() { return makeAutoreleased<ActionTimeline>(); }
    /// From the "action" of a node file. Throws ui::BadFile.
    static Ref<ActionTimeline> read(const ui::JsonValue& json);

    /// Removes all timelines.
    bool init();
    /// Autoreleased, with the duration, the speed and clones of the timelines.
    ActionTimeline* clone() const { return copyOf(this).autorelease(); }
    ActionTimeline* reverse() const { return nullptr; }

    // The shorter forms play up to the duration, and start at the start.
    void gotoFrameAndPlay(int startIndex, bool loop = true);
    void gotoFrameAndPlay(int startIndex, int endIndex, bool loop);
    void gotoFrameAndPlay(int startIndex, int endIndex, int currentFrameIndex, bool loop);
    void gotoFrameAndPause(int startIndex);

    void pause() { m_playing = false; }
    void resume() { m_playing = true; }
    bool isPlaying() const { return m_playing; }

    /// Below 0 it plays backwards, and waits at the start frame.
    void setTimeSpeed(float speed) { m_timeSpeed = speed; }
    float getTimeSpeed() const { return m_timeSpeed; }
    void setDuration(int frames) { m_duration = frames; }
    int getDuration() const { return m_duration; }

    int getStartFrame() const { return m_startFrame; }
    int getEndFrame() const { return m_endFrame; }
    /// Only from the start frame to the end frame. The next step shows it.
    void setCurrentFrame(int frameIndex);
    int getCurrentFrame() const { return m_currentFrame; }

    void addTimeline(Timeline* timeline);
    void removeTimeline(Timeline* timeline);

    /// Called with each event frame that is passed, once every timeline has moved. It may do anything to the action.
    void setFrameEventCallFunc(FrameCallback callback) { m_onFrameEvent = std::move(callback); }
    void clearFrameEventCallFunc() { m_onFrameEvent = nullptr; }
    void raiseEvents(const std::vector<Ref<Frame>>& events);

    void step(float delta) override;
    bool isDone() const override { return false; }

protected:
    /// Gives each timeline the node that has its action tag. One that finds none keeps the node that it has.
    void onStart(CCNode& target) override;
    CCObject* copyInto() const override;

private:
    void gotoFrame(int frameIndex);

    std::vector<Ref<Timeline>> m_timelines;
    int m_duration = 0;
    float m_timeSpeed = 1;

    bool m_playing = false;
    bool m_loop = false;
    int m_startFrame = 0;
    int m_endFrame = 0;
    int m_currentFrame = 0;
    /// In frames.
    double m_time = 0;

    FrameCallback m_onFrameEvent;
};

} // namespace curtain
