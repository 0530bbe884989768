#pragma once

#include "authoring/timelines/frame.h"
#include "base/array.h"

namespace curtain {

class ActionTimeline;

/// The frames of one property of one node, in order of their indexes. It only watches its node and its action.
class Timeline : public CCObject {
public:
    static Timeline* create() { return makeAutoreleased<Timeline>(); }
    /// From a list of keys, in any order. Throws ui::BadFile.
    static Ref<Timeline> read(const FrameProperty& property, const ui::JsonValue& keys);

    /// Empties the timeline.
    bool init();
    /// Autoreleased, with the action tag and copies of the frames.
    Timeline* clone() const;

    CCArray* getFrames() const { return m_frames; }
    void addFrame(Frame* frame) { m_frames->addObject(frame); }
    /// An index out of range changes nothing.
    void insertFrame(Frame* frame, int index) { m_frames->insertObject(frame, static_cast<unsigned>(index)); }
    void removeFrame(Frame* frame) { m_frames->removeObject(frame); }
    int lastFrameIndex() const;

    /// Shows that frame on the node. It raises no event; one at that very frame is raised by the next step.
    void gotoFrame(int frameIndex);
    /// Shows that frame, and raises the events since the last one shown.
    void stepToFrame(int frameIndex);
    /// The same for the action, which raises the events once all its timelines have moved.
    void advanceTo(double frame, std::vector<Ref<Frame>>& events);
    /// The next step raises the events from that frame on.
    void skipEventsBefore(int frameIndex) { m_passed = frameIndex - 0.5; }
    /// Only shows.
    void show(double frame);

    void setActionTag(int tag) { m_actionTag = tag; }
    int getActionTag() const { return m_actionTag; }
    void setNode(CCNode* node);
    CCNode* getNode() const { return m_node; }
    void setActionTimeline(ActionTimeline* action);
    ActionTimeline* getActionTimeline() const { return m_action; }

private:
    Frame* frameAt(std::size_t position) const { return m_frames->get<Frame>(static_cast<unsigned>(position)); }
    keyframes::Span locate(double frame) const;

    Ref<CCArray> m_frames = makeRef<CCArray>();
    int m_actionTag = 0;
    Weak<CCNode> m_node;
    Weak<ActionTimeline> m_action;

    double m_passed = -1;
    /// The frame whose value the node was last given as it stands. It is not given again while the timeline steps.
    Weak<const Frame> m_held;
};

} // namespace curtain
