/*
 * Plays several action nodes on one clock, m_time, which the scheduler drives. play shows time 0
 * and asks for updates; each update adds its delta, shows the new time and lets
 * simulationActionUpdate decide whether to loop or stop.
 */
#include "authoring/scenes/action_object.h"

#include "stage/director.h"
#include "stage/node.h"
#include "ui/widgets/json_value.h"

namespace curtain {

void ActionObject::initWithDictionary(const ui::JsonValue& json, CCObject* root)
{
    setName(json["name"].as<std::string>());
    setLoop(json.get("loop", false));
    setUnitTime(json.get("unittime", m_unitTime));
    for (const ui::JsonValue& description : json["actionnodelist"].items()) {
        const auto node = makeRef<ActionNode>();
        node->initWithDictionary(description, dynamic_cast<CCNode*>(root));
        addActionNode(node);
    }
}

void ActionObject::setUnitTime(float seconds)
{
    m_unitTime = seconds;
    for (ActionNode* node : m_nodes)
        node->setUnitTime(seconds);
}

void ActionObject::addActionNode(ActionNode* node)
{
    // A node takes over the unit time on being added, so setUnitTime works both before and after
    // this call.
    if (node)
        m_nodes.emplace_back(node)->setUnitTime(m_unitTime);
}

void ActionObject::play()
{
    updateToFrameByTime(0);
    m_playing = true;
    m_scheduler = CCDirector::sharedDirector()->getScheduler();
    m_scheduler->scheduleUpdateForTarget(this, 0, false);
}

void ActionObject::stop()
{
    // The scheduler may have the last reference to this object, so it is held until unscheduling
    // has returned.
    const Ref<ActionObject> self = this;
    m_playing = false;
    if (m_scheduler)
        m_scheduler->unscheduleUpdateForTarget(this);
}

void ActionObject::updateToFrameByTime(float seconds)
{
    m_time = seconds;
    for (ActionNode* node : m_nodes)
        node->restart();
    showCurrentTime();
}

void ActionObject::showCurrentTime()
{
    for (ActionNode* node : m_nodes)
        node->updateToTime(getCurrentTime());
}

void ActionObject::update(float delta)
{
    if (!m_playing)
        return;
    // This also holds for an action with no nodes, which stops at its first update.
    if (std::ranges::none_of(m_nodes, [](const ActionNode* node) { return node->hasNode(); }))
        return stop();
    m_time += delta;
    showCurrentTime();
    // Comes after showing the time, so the last frame is seen before the action stops.
    simulationActionUpdate(delta);
}

void ActionObject::simulationActionUpdate(float /*delta*/)
{
    if (!std::ranges::all_of(m_nodes, [this](const ActionNode* node) { return node->isDoneAt(getCurrentTime()); }))
        return;
    // A loop starts again at 0, and time beyond the last frame is dropped.
    if (m_loop)
        play();
    else
        stop();
}

} // namespace curtain
