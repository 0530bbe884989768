/*
 * Plays a document's timelines on its nodes. Starting one stops the actions of the root and of the
 * nodes that have timelines, puts each animated property at its first value, and chains the
 * remaining keyframes into actions. The root runs three more actions side by side: a timer for the
 * end, the callbacks and the sounds. When the timer runs out, onSequenceCompleted tells the
 * delegate and starts the chained timeline, if there is one. What to animate comes from m_nodes,
 * which addNode and setBaseValue fill by object ID.
 */
#include "authoring/documents/animation_manager.h"

#include "authoring/documents/animated_properties.h"
#include "authoring/documents/owner_interfaces.h"
#include "authoring/documents/timeline_actions.h"
#include "base/log.h"
#include "scene/actions/instant_actions.h"
#include "scene/actions/timing_actions.h"

namespace curtain {

namespace {

// Members that are not sequences are passed over, and of several matches the first wins.
template <class Test>
CCBSequence* firstSequence(const CCArray& sequences, Test matches)
{
    for (CCObject* member : sequences) {
        if (auto* sequence = dynamic_cast<CCBSequence*>(member); sequence && matches(*sequence))
            return sequence;
    }
    return nullptr;
}

void addDelay(CCArray& actions, float seconds)
{
    if (seconds > 0)
        actions.addObject(CCDelayTime::create(seconds));
}

void applyPropertyValue(const AnimatedProperty& property, CCObject* value, float tween)
{
    // Without a tween the value is there at once. With one, the node moves to it while the
    // property's timeline waits for the same time.
    if (tween > 0)
        property.node.runAction(property.actionTo(value, tween));
    else
        property.set(value);
}

void runPropertyTimeline(const AnimatedProperty& property, const std::vector<CCBKeyframe>& keyframes, float tween)
{
    // A single keyframe is only a starting value, which the caller has applied already.
    if (keyframes.size() < 2)
        return;
    CCArray actions;
    // With keyframes at 0.5, 1.5 and 2 seconds and a tween of 0.25, this waits 0.75, and then come
    // actions of 1 and 0.5 seconds. The last one ends at 2.25.
    addDelay(actions, keyframes.front().time + tween);
    for (std::size_t i = 1; i < keyframes.size(); ++i) {
        const CCBKeyframe& from = keyframes[i - 1];
        // The easing is that of the keyframe being left, not of the one being reached.
        if (CCActionInterval* action = property.actionTo(keyframes[i].value, keyframes[i].time - from.time))
            actions.addObject(wrapWithEasing(action, from));
    }
    property.node.runAction(CCSequence::create(&actions));
}

/// Performs each keyframe's action, if it has one, at its time. The tween does not delay these. Null without keyframes.
template <class Keyframe, class MakeAction>
CCSequence* channelAction(const std::vector<Keyframe>& channel, MakeAction actionFor)
{
    CCArray actions;
    float last = 0;
    for (const Keyframe& keyframe : channel) {
        // Times are absolute but delays are relative. Keyframes at 1, 1 and 3 seconds give a delay
        // of 1, two actions in a row, a delay of 2 and the third action.
        addDelay(actions, keyframe.time - std::exchange(last, keyframe.time));
        actions.addObject(actionFor(keyframe));
    }
    return CCSequence::create(&actions);
}

} // namespace

// Clears the timelines, node records, document connections and script callbacks. The root node,
// the owner and the delegate stay as they are.
bool CCBAnimationManager::init()
{
    m_sequences = makeRef<CCArray>();
    m_nodes.clear();
    m_documentConnections.clear();
    m_keyframeCallbacks->removeAllObjects();
    m_keyframeCallFuncs.removeAllObjects();
    return true;
}

// Playing

void CCBAnimationManager::runAnimationsForSequenceNamedTweenDuration(const std::string& name, float tween)
{
    if (const int id = findSequenceId(name); id != CCBSequence::kNone)
        runAnimationsForSequenceIdTweenDuration(id, tween);
    else
        CCEngineLog("CCBAnimationManager: there is no timeline named {}", name);
}

void CCBAnimationManager::runAnimationsForSequenceIdTweenDuration(int id, float tween)
{
    // Their actions may be all that holds these two.
    const Ref<CCBAnimationManager> self = this;
    const Ref<CCNode> root = getRootNode();
    const Ref<CCBSequence> sequence = findSequence(id);
    // Both checks come before anything is stopped, so a start that fails leaves the current
    // timeline running.
    if (!sequence)
        return CCEngineLog("CCBAnimationManager: there is no timeline with the id {}", id);
    if (!root)
        return CCEngineLog("CCBAnimationManager: there is no root node to run {} on", sequence->name);

    // This also stops the previous timeline's timer, which would otherwise report an end in the
    // middle of the new one.
    root->stopAllActions();
    // A copy, because stopping actions may destroy nodes, and whatever they carry may call back here.
    for (const auto& entry : std::map(m_nodes))
        animateNode(entry.second, id, tween);

    // The root may have a record of its own, and animateNode stops all actions of its node, so the
    // root's three must start after the loop. A timeline of 2 seconds with a tween of 0.25 ends at
    // 2.25, in step with the delayed keyframes.
    root->runAction(CCSequence::create({CCDelayTime::create(sequence->duration + tween),
                                        CCCallFunc::create(this, &CCBAnimationManager::onSequenceCompleted)}));
    root->runAction(channelAction(sequence->callbackChannel,
                                  [this](const CallbackKeyframe& keyframe) { return callbackAction(keyframe); }));
    root->runAction(channelAction(sequence->soundChannel,
                                  [](const SoundKeyframe& keyframe) { return CCBSoundEffect::create(keyframe.file); }));
    // onSequenceCompleted learns from this what has ended, and does nothing while it is null.
    m_runningSequence = sequence;
}

void CCBAnimationManager::animateNode(const NodeRecord& record, int id, float tween) const
{
    // The node may be gone by now. One that has base values but no timelines is left alone, and
    // its actions go on.
    const Ref<CCNode> node = record.node.get();
    if (!node || !record.sequences)
        return;
    node->stopAllActions();

    // The property refers to the name rather than copying it, so the string must outlive the
    // property.
    const auto propertyNamed = [&](const std::string& name) {
        return AnimatedProperty{*node, name, baseValueFor(*node, name), getContainerSize(node->getParent())};
    };
    // Stands in for a missing dictionary. A node with no tracks in this timeline skips the first
    // loop and gets all its base values back in the second.
    const CCDictionary none;
    const auto* found = record.sequences->get<CCDictionary>(id);
    const CCDictionary& animated = found ? *found : none;

    for (const CCDictElement& entry : animated) {
        const auto* track = dynamic_cast<const CCBSequenceProperty*>(entry.getObject());
        if (!track)
            continue;
        const AnimatedProperty property = propertyNamed(track->name);
        // The first keyframe's value applies from the start, even if its time is later. A track
        // without keyframes falls back to the base value.
        if (!track->keyframes.empty())
            applyPropertyValue(property, track->keyframes.front().value, tween);
        else if (CCObject* base = baseValueFor(*node, track->name))
            applyPropertyValue(property, base, tween);
        runPropertyTimeline(property, track->keyframes, tween);
    }

    // Undoes what an earlier timeline left behind. If that one faded the node and this one has no
    // opacity track, the opacity returns to its base value.
    for (const CCDictElement& base : record.baseValues ? *record.baseValues : none) {
        if (!animated.objectForKey(base.getStrKey()))
            applyPropertyValue(propertyNamed(base.getStrKey()), base.getObject(), tween);
    }
}

CCFiniteTimeAction* CCBAnimationManager::callbackAction(const CallbackKeyframe& keyframe) const
{
    // An action carries the state of its own run, so each keyframe gets a copy of the stored one.
    if (m_scriptControlled)
        return copyOf(m_keyframeCallFuncs.get<CCCallFunc>(keyframe.scriptName())).autorelease();

    CCObject* target = targetOf(keyframe.target);
    // The target resolves its own selector and then receives the call. With no selector, or a
    // target that is no resolver, the keyframe has no action.
    auto* resolver = keyframe.selector.empty() ? nullptr : dynamic_cast<CCBSelectorResolver*>(target);
    const SEL_CallFuncN handler = resolver ? resolver->resolveCallFuncSelector(target, keyframe.selector) : nullptr;
    if (!handler)
        return nullptr;
    // The action does not keep the target alive. If the target is gone when the time comes,
    // nothing is called.
    return CCCallFuncN::create([watched = Weak(target), handler](CCNode* node) {
        if (const Ref<CCObject> receiver = watched.get())
            (receiver.get()->*handler)(node);
    });
}

void CCBAnimationManager::onSequenceCompleted()
{
    // Taken out before the delegate is told, since the delegate may start another timeline, which
    // sets this member anew.
    const Ref<CCBSequence> completed = std::move(m_runningSequence);
    if (!completed)
        return;
    m_lastCompletedSequenceName = completed->name;
    // Keeps a delegate that is a CCObject alive until its call returns, even if it sets another
    // delegate meanwhile.
    if (const Ref<CCObject> held = m_heldDelegate; m_delegate)
        m_delegate->animationSequenceCompleted(completed->name);
    // A timeline that is chained to its own id loops, without a tween between rounds.
    if (completed->chainedId != CCBSequence::kNone)
        runAnimationsForSequenceIdTweenDuration(completed->chainedId, 0);
}

void CCBAnimationManager::setAnimationDelegate(CCBAnimationManagerDelegate* delegate)
{
    m_delegate = delegate;
    // Null for a delegate that is not a CCObject. Nothing here keeps such a one alive, so it must
    // be unset before it is destroyed.
    m_heldDelegate = dynamic_cast<CCObject*>(delegate);
}

// The timelines

CCBSequence* CCBAnimationManager::findSequence(int id) const
{
    return firstSequence(*m_sequences, [&](const CCBSequence& sequence) { return sequence.id == id; });
}

int CCBAnimationManager::findSequenceId(const std::string& name) const
{
    const auto* found = firstSequence(*m_sequences, [&](const CCBSequence& sequence) { return sequence.name == name; });
    return found ? found->id : CCBSequence::kNone;
}

// The nodes

void CCBAnimationManager::setRootNode(CCNode* node)
{
    m_rootNode = node;
}

void CCBAnimationManager::addDocumentOutletNode(CCNode* node)
{
    m_documentConnections.addOutletNode(node);
    m_documentConnections.stopHolding(getRootNode());
}

void CCBAnimationManager::addDocumentCallbackNode(CCNode* node)
{
    m_documentConnections.addCallbackNode(node);
    m_documentConnections.stopHolding(getRootNode());
}

CCObject* CCBAnimationManager::targetOf(TargetType type) const
{
    if (type == TargetType::DocumentRoot)
        return getRootNode();
    return type == TargetType::Owner ? m_owner.get() : nullptr;
}

const CCSize& CCBAnimationManager::getContainerSize(const CCNode* parent) const
{
    // A node without a parent is measured by the size set for the root's container.
    return parent ? parent->getContentSize() : m_rootContainerSize;
}

// Makes the record if there is none, unlike baseValueFor, which only looks.
CCBAnimationManager::NodeRecord& CCBAnimationManager::recordFor(CCNode& node)
{
    NodeRecord& record = m_nodes[node.objectID()];
    record.node = &node;
    return record;
}

void CCBAnimationManager::addNode(CCNode* node, CCDictionary* sequences)
{
    if (node && sequences)
        recordFor(*node).sequences = sequences;
}

void CCBAnimationManager::setBaseValue(CCObject* value, CCNode* node, const std::string& propertyName)
{
    if (!value || !node)
        return;
    Ref<CCDictionary>& values = recordFor(*node).baseValues;
    if (!values)
        values = makeRef<CCDictionary>();
    values->setObject(value, propertyName);
}

CCObject* CCBAnimationManager::baseValueFor(const CCNode& node, const std::string& propertyName) const
{
    const auto found = m_nodes.find(node.objectID());
    const CCDictionary* values = found == m_nodes.end() ? nullptr : found->second.baseValues.get();
    return values ? values->objectForKey(propertyName) : nullptr;
}

void CCBAnimationManager::moveAnimationsFromNode(CCNode* from, CCNode* to)
{
    if (!from || !to)
        return;
    // Only what the old node had is carried over. If it had timelines but no base values, the new
    // node gets those timelines and keeps its own base values.
    const auto moved = m_nodes.extract(from->objectID());
    if (moved && moved.mapped().sequences)
        recordFor(*to).sequences = moved.mapped().sequences;
    if (moved && moved.mapped().baseValues)
        recordFor(*to).baseValues = moved.mapped().baseValues;
}

void CCBAnimationManager::setCallFuncForLuaCallbackNamed(CCCallFunc* callFunc, const std::string& scriptName)
{
    m_keyframeCallFuncs.setObject(callFunc, scriptName);
}

} // namespace curtain
