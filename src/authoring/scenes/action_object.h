#pragma once

#include "authoring/scenes/action_node.h"
#include "base/scheduler.h"

namespace curtain {

/// One named action of a widget file: action nodes that play side by side. While it plays the scheduler holds it; it
/// stops once all its nodes are gone.
class ActionObject : public CCObject {
public:
    /// Adds the action nodes that it reads, for the root's tree. Throws ui::BadFile.
    void initWithDictionary(const ui::JsonValue& json, CCObject* root);

    void setName(const std::string& name) { m_name = name; }
    const std::string& getName() const { return m_name; }
    void setLoop(bool loop) { m_loop = loop; }
    bool getLoop() const { return m_loop; }
    /// The seconds of one frame.
    void setUnitTime(float seconds);
    float getUnitTime() const { return m_unitTime; }

    void addActionNode(ActionNode* node);
    void removeActionNode(ActionNode* node) { std::erase(m_nodes, node); }

    /// From the start.
    void play();
    // Both leave the nodes where they are; only `play` goes on, and from the start.
    void pause() { stop(); }
    void stop();
    bool isPlaying() const { return m_playing; }

    /// A playing action goes on from there.
    void setCurrentTime(float seconds) { m_time = seconds; }
    float getCurrentTime() const { return static_cast<float>(m_time); }
    /// Also shows that time.
    void updateToFrameByTime(float seconds);

    /// One frame of a playing action.
    void update(float delta) override;
    /// When every action node is done: plays again if the action loops, and else stops.
    void simulationActionUpdate(float delta);

private:
    void showCurrentTime();

    std::string m_name;
    bool m_loop = false;
    float m_unitTime = 0.1f;
    std::vector<Ref<ActionNode>> m_nodes;

    bool m_playing = false;
    double m_time = 0;
    Weak<CCScheduler> m_scheduler;
};

} // namespace curtain
