/*
 * Wraps an armature in a stage node and ties it to the scheduler and to scripts. The three create
 * functions narrow down to one: files are loaded, names are built into an armature, and
 * initWithArmature accepts or refuses the result. While the node is on the stage, each tick
 * advances the armature, whose listeners pass events to the script engine.
 */
#include "authoring/bonekit/bone_kit.h"

#include "authoring/bonekit/displays.h"
#include "base/array.h"
#include "base/boxed.h"

namespace curtain::boneKit {

CCBoneKit* CCBoneKit::create(Armature* armature)
{
    return createWith(&CCBoneKit::initWithArmature, armature);
}

CCBoneKit* CCBoneKit::createByName(const ArmatureNames& names)
{
    return create(CCDBManager::getInstance()->buildArmature(names));
}

CCBoneKit* CCBoneKit::createByFiles(const DataFiles& files, ArmatureNames names)
{
    const auto loaded = CCDBManager::getInstance()->loadData(files, names.skeleton, names.atlas);
    if (!loaded)
        return nullptr;
    // The build uses the skeleton name that loadData gave back, which need not be the one passed
    // in.
    names.skeleton = *loaded;
    return createByName(names);
}

bool CCBoneKit::initWithArmature(Armature* armature)
{
    // An armature that sits in a slot is refused because its outer armature already advances it; a
    // second driver would make it run too fast.
    if (!armature || armature->getHost() || !canAddChild(armature->getDisplayNode()))
        return false;
    m_armature = armature;
    // Lets colour and opacity set on this node reach the armature's display below it.
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    addChild(getDisplayNode());
    return true;
}

CCBoneKit::~CCBoneKit()
{
    // An armature that a script has made lives on.
    if (m_armature)
        unregisterAllScriptHandler();
}

CCArray* CCBoneKit::getAnimationList() const
{
    CCArray* names = CCArray::create();
    for (const AnimationData* clip : getAnimation().getAnimationDataList())
        names->addObject(makeRef<CCString>(clip->name));
    return names;
}

void CCBoneKit::setBoneTexture(const std::string& boneName, const std::string& texture, const std::string& atlas)
{
    const Ref<Bone> bone = m_armature->getBone(boneName);
    const Ref<CCDBAtlasNode> node = bone ? CCDBManager::getInstance()->buildTextureNode(texture, atlas) : nullptr;
    // Leaves the old display in place when either the bone or the texture is not found.
    if (!node)
        return;
    // The anchor must be read before setDisplay replaces the old node. A display of another kind,
    // or none, leaves the new node's own anchor.
    if (const auto* former = bone->getDisplay() ? dynamic_cast<CCDBAtlasNode*>(bone->getDisplay()->getNode()) : nullptr)
        node->setAnchorPoint(former->getAnchorPoint());
    bone->setDisplay(makeRef<CCDBNode>(node));
}

void CCBoneKit::registerScriptHandler(ScriptHandler handler, const std::string& type)
{
    // The listener captures its own copy of the handler and not this node; m_handlers keeps
    // another for lookups by type. Without a script engine the event is dropped.
    m_armature->setEventListener(type, [handler](Event& event) {
        const auto arguments = makeRef<CCArray>();
        arguments->addObject(&event);
        if (CCScriptEngineProtocol* engine = scriptEngine())
            engine->executeEventWithArgs(handler.id(), arguments);
    });
    m_handlers[type] = std::move(handler);
}

void CCBoneKit::unregisterScriptHandler(const std::string& type)
{
    m_handlers.erase(type);
    m_armature->removeEventListener(type);
}

void CCBoneKit::unregisterAllScriptHandler()
{
    m_handlers.clear();
    // This clears every listener on the armature, including those that were not set through
    // registerScriptHandler.
    m_armature->removeAllEventListeners();
}

bool CCBoneKit::hasScriptHandler(const std::string& type) const
{
    // Both are asked because the armature can lose its listeners on its own, as in
    // Armature::dispose, while the entry here remains.
    return m_handlers.contains(type) && m_armature->hasEventListener(type);
}

int CCBoneKit::getScriptHandler(const std::string& type) const
{
    const auto found = m_handlers.find(type);
    return found == m_handlers.end() ? 0 : found->second.id();
}

// The scheduler holds its targets, so the node is scheduled only while it runs.

void CCBoneKit::onEnter()
{
    scheduleSelector(&CCBoneKit::tick);
    CCNode::onEnter();
}

void CCBoneKit::onExit()
{
    unscheduleSelector(&CCBoneKit::tick);
    CCNode::onExit();
}

} // namespace curtain::boneKit
