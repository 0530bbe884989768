#pragma once

#include "authoring/timelines/timeline.h"

namespace curtain {

/// What one action of a widget file does to one node: it moves, scales, rotates, fades and tints it.
class ActionNode : public CCObject {
public:
    /// Finds the node by its action tag in the root's tree, and only watches it. Throws ui::BadFile.
    void initWithDictionary(const ui::JsonValue& json, CCNode* root);

    /// The seconds of one frame.
    void setUnitTime(float seconds) { m_unitTime = seconds; }

    /// Shows the node as it is at that time, which may be between two frames.
    void updateToTime(float seconds);
    /// Forgets what the node was last given, so that the next update sets everything.
    void restart();

    bool isDoneAt(float seconds) const;
    bool hasNode() const;

private:
    double frameAt(float seconds) const;

    std::vector<Ref<Timeline>> m_timelines;
    float m_unitTime = 0.1f;
};

} // namespace curtain
