#pragma once

#include "authoring/documents/records.h"
#include "authoring/documents/script_connections.h"
#include "base/dictionary.h"
#include "base/geometry.h"

#include <map>

namespace curtain {

class CCCallFunc;
class CCFiniteTimeAction;

class CCBAnimationManagerDelegate {
public:
    virtual ~CCBAnimationManagerDelegate() = default;

    /// A timeline that is started from here gives way to the completed one's chained timeline, if it has one.
    virtual void animationSequenceCompleted(const std::string& name) = 0;
};

/// Plays the timelines of one document, as actions on its nodes. It is the user object of the document's root node.
/// It only watches the root, the animated nodes and the owner, and passes over those that are gone.
class CCBAnimationManager : public CCObject {
public:
    /// Forgets every timeline, animated node and connection.
    bool init();

    // Playing. A run first stops all actions of the root and of the animated nodes, so the timeline that it interrupts
    // never completes. Over the tween time the nodes move from where they are to where the timeline starts.
    // Without such a timeline, or without a root, the call is logged and changes nothing.

    void runAnimationsForSequenceIdTweenDuration(int id, float tween);
    void runAnimationsForSequenceNamedTweenDuration(const std::string& name, float tween);
    void runAnimationsForSequenceNamed(const std::string& name) { runAnimationsForSequenceNamedTweenDuration(name, 0); }

    /// Null between runs.
    const char* getRunningSequenceName() const { return m_runningSequence ? m_runningSequence->name.c_str() : nullptr; }
    const std::string& getLastCompletedSequenceName() const { return m_lastCompletedSequenceName; }

    /// Holds a delegate that is an engine object.
    void setAnimationDelegate(CCBAnimationManagerDelegate* delegate);

    // The timelines

    /// Of CCBSequence.
    CCArray* getSequences() const { return m_sequences; }
    void setSequences(CCArray* sequences) { m_sequences = sequences ? sequences : CCArray::create(); }
    CCBSequence* findSequence(int id) const;
    /// That of the first timeline of the name, or CCBSequence::kNone.
    int findSequenceId(const std::string& name) const;

    int getAutoPlaySequenceId() const { return m_autoPlaySequenceId; }
    void setAutoPlaySequenceId(int id) { m_autoPlaySequenceId = id; }

    // The nodes

    CCNode* getRootNode() const { return m_rootNode; }
    void setRootNode(CCNode* node);
    void setOwner(CCObject* owner) { m_owner = owner; }
    /// The root, the owner or null.
    CCObject* targetOf(TargetType type) const;

    /// The size that the root node is laid out in.
    const CCSize& getRootContainerSize() const { return m_rootContainerSize; }
    void setRootContainerSize(const CCSize& size) { m_rootContainerSize = size; }
    /// The size that the children of a node are laid out in; for null, the root container size.
    const CCSize& getContainerSize(const CCNode* parent) const;

    /// The dictionary has, by timeline id, dictionaries of CCBSequenceProperty.
    void addNode(CCNode* node, CCDictionary* sequences);
    /// What a property goes back to in the timelines that do not animate it.
    void setBaseValue(CCObject* value, CCNode* node, const std::string& propertyName);
    CCObject* baseValueFor(const CCNode& node, const std::string& propertyName) const;
    void moveAnimationsFromNode(CCNode* from, CCNode* to);

    // What scripts connect in a script-controlled document

    bool isScriptControlled() const { return m_scriptControlled; }
    void setScriptControlled(bool controlled) { m_scriptControlled = controlled; }
    const std::string& getDocumentControllerName() const { return m_documentControllerName; }
    void setDocumentControllerName(const std::string& name) { m_documentControllerName = name; }

    /// Those whose target is the document root.
    ScriptConnections& documentConnections() { return m_documentConnections; }
    // A piece at a time. The root node is only watched from these lists, since it holds this manager.
    void addDocumentOutletName(const std::string& name) { m_documentConnections.addOutletName(name); }
    void addDocumentOutletNode(CCNode* node);
    void addDocumentCallbackName(const std::string& name) { m_documentConnections.addCallbackName(name); }
    void addDocumentCallbackNode(CCNode* node);
    void addDocumentCallbackControlEvents(unsigned events) { m_documentConnections.addCallbackControlEvents(events); }

    /// The script name of every callback keyframe, as CCString.
    CCArray* getKeyframeCallbacks() const { return m_keyframeCallbacks; }
    /// Counts from the next run.
    void setCallFuncForLuaCallbackNamed(CCCallFunc* callFunc, const std::string& scriptName);

private:
    struct NodeRecord {
        Weak<CCNode> node;
        Ref<CCDictionary> sequences;
        Ref<CCDictionary> baseValues;
    };

    NodeRecord& recordFor(CCNode& node);
    void animateNode(const NodeRecord& record, int id, float tween) const;
    CCFiniteTimeAction* callbackAction(const CallbackKeyframe& keyframe) const;
    void onSequenceCompleted();

    Ref<CCArray> m_sequences = makeRef<CCArray>();
    int m_autoPlaySequenceId = 0;
    Ref<CCBSequence> m_runningSequence;
    std::string m_lastCompletedSequenceName;
    CCBAnimationManagerDelegate* m_delegate = nullptr;
    Ref<CCObject> m_heldDelegate;

    Weak<CCNode> m_rootNode;
    Weak<CCObject> m_owner;
    CCSize m_rootContainerSize;
    /// By object id, which unlike an address never comes to mean another node.
    std::map<unsigned, NodeRecord> m_nodes;

    bool m_scriptControlled = false;
    std::string m_documentControllerName;
    ScriptConnections m_documentConnections;
    const Ref<CCArray> m_keyframeCallbacks = makeRef<CCArray>();
    CCDictionary m_keyframeCallFuncs;
};

} // namespace curtain
