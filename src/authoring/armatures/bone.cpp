/*
 * Places, tints and orders one joint of a skeleton from its rest values, its keyframe and what
 * scripts set. Parent and child bones form a chain apart from the node tree, and the chain decides
 * where a bone is. A change of pose or parent marks transforms dirty down the chain, and
 * nodeToArmatureTransform works them out on request, going up through the parents. The display
 * manager decides what is shown and calls adoptDisplay and dropDisplay, which make nodes children
 * of the bone or release them.
 */
#include "authoring/armatures/bone.h"

#include "authoring/armatures/armature.h"
#include "authoring/armatures/skin.h"
#include "base/log.h"

namespace curtain {

namespace {

std::uint8_t tint(std::uint8_t inherited, std::uint8_t rest, std::uint8_t keyframe)
{
    // All three are multiplied before the one division, so rounding happens once: 128, 128 and 255
    // give 4177920 / 65025 = 64. The largest product, 255 cubed, fits an int.
    return static_cast<std::uint8_t>(inherited * rest * keyframe / (255 * 255));
}

} // namespace

CCBone* CCBone::create(const std::string& name)
{
    return createWith<CCBone>([&](CCBone& bone) { return bone.init(name); });
}

CCBone::CCBone()
    : m_displayManager(makeRef<CCDisplayManager>())
    , m_tween(makeRef<CCTween>())
{
    m_displayManager->init(this);
    m_tween->init(this);
    m_cascadeColorEnabled = m_cascadeOpacityEnabled = true;
}

CCBone::~CCBone()
{
    // Child bones may outlive this one, and their cached transforms still include it.
    for (CCBone* child : m_childBones)
        child->markTransformDirty();
}

bool CCBone::init(const std::string& name)
{
    m_name = name;
    return true;
}

void CCBone::loadData(const BoneData& data)
{
    m_name = data.name;
    m_restPose = data.pose;
    m_restDisplay = data.displayIndex;
    setZOrder(data.zOrder);
    // Index -1 is past the end of any list once it is unsigned, so each display is appended and
    // keeps its place in the data.
    for (const CCDisplayData* display : data.displays)
        addDisplay(display, -1);
    changeDisplayWithIndex(data.displayIndex, false);
    markTransformDirty();
    updateColor();
}

void CCBone::setArmature(CCArmature* armature)
{
    m_armature = armature;
    m_tween->setAnimation(armature ? armature->getAnimation() : nullptr);
}

// The skeleton

unsigned CCBone::chainLength() const
{
    // Counts the bones on the longest way down, this one included; a bone without children gives
    // 1.
    unsigned below = 0;
    for (const CCBone* child : m_childBones)
        below = std::max(below, child->chainLength());
    return below + 1;
}

bool CCBone::canHangFrom(const CCBone& parent) const
{
    // Counts the parent and all its ancestors, and fails on meeting this bone, which would close a
    // loop. A parent with two ancestors gives 3, and a subtree four bones deep makes that 7, to be
    // held against kMaxChain.
    unsigned above = 0;
    for (const CCBone* ancestor = &parent; ancestor; ancestor = ancestor->m_parentBone, ++above) {
        if (ancestor == this)
            return false;
    }
    return above + chainLength() <= kMaxChain;
}

void CCBone::setParentBone(CCBone* parent)
{
    if (parent && !canHangFrom(*parent)) {
        CCEngineLog("CCBone: '{}' cannot hang from '{}'", m_name, parent->m_name);
        return;
    }
    // The old parent's list may hold the last reference, and erasing it would destroy the bone in
    // the middle of this call.
    const Ref<CCBone> self = this;
    if (m_parentBone)
        std::erase(m_parentBone->m_childBones, this);
    m_parentBone = parent;
    if (parent)
        parent->m_childBones.emplace_back(this);
    markTransformDirty();
}

void CCBone::addChildBone(CCBone* child)
{
    if (child)
        child->setParentBone(this);
}

void CCBone::removeChildBone(CCBone* child, bool recursion)
{
    if (child && child->m_parentBone == this)
        child->removeFromParent(recursion);
}

void CCBone::removeFromParent(bool recursion)
{
    // Each call takes the last child out of the list through setParentBone, so the loop ends when
    // the list is empty.
    while (recursion && !m_childBones.empty())
        m_childBones.back()->removeFromParent(true);
    setParentBone(nullptr);
}

// Displays

void CCBone::setDisplayManager(CCDisplayManager* manager)
{
    if (!manager || manager == m_displayManager || !manager->init(this))
        return;
    // The new manager is installed before the old displays go, so that host() already finds this
    // bone when attach runs. displays() returns its own references, which keep the nodes alive
    // after the old manager is released.
    const Ref<CCObject> held[] = {this, manager};
    for (CCNode* display : std::exchange(m_displayManager, manager)->displays())
        dropDisplay(display);
    for (CCNode* display : manager->displays())
        manager->attach(*display);
}

void CCBone::adoptDisplay(CCNode& display)
{
    // The link to the bone is set before addChild, so it is already there when the node joins the
    // tree.
    if (auto* skin = dynamic_cast<CCSkin*>(&display))
        skin->setBone(this);
    else if (auto* armature = dynamic_cast<CCArmature*>(&display))
        armature->setParentBone(this);
    addChild(&display);
}

/// The node is left as it would be wanted elsewhere: visible, and without a bone.
void CCBone::dropDisplay(CCNode* display)
{
    if (!hasChild(display))
        return;
    if (auto* skin = dynamic_cast<CCSkin*>(display))
        skin->setBone(nullptr);
    else if (auto* armature = dynamic_cast<CCArmature*>(display))
        armature->setParentBone(nullptr);
    display->setVisible(true);
    removeChild(display);
}

void CCBone::childAdded(CCNode& child)
{
    // A display that is added late takes on the bone's present tint at once, without waiting for
    // the next colour change.
    child.updateDisplayedColor(m_displayedColor);
    child.updateDisplayedOpacity(m_displayedOpacity);
}

CCArmature* CCBone::getChildArmature() const
{
    return dynamic_cast<CCArmature*>(getDisplayRenderNode());
}

void CCBone::setChildArmature(CCArmature* armature)
{
    const Ref<CCDisplayManager> manager = m_displayManager;
    const int current = manager->getCurrentDisplayIndex();
    if (armature) {
        // With nothing shown, the index is the list's count, so the armature is appended and then
        // selected: in a list of three it becomes index 3. The forced flag is passed on as it was.
        const int index = current >= 0 ? current : static_cast<int>(manager->getDecorativeDisplayList()->count());
        manager->addDisplay(armature, index);
        manager->changeDisplayWithIndex(index, manager->isForced());
    } else if (getChildArmature()) {
        manager->removeDisplay(current);
    }
}

void CCBone::paint(SkinPainter& painter, const PaintState& state)
{
    stampDrawOrder();
    painter.paintChildren(*this, state);
}

// Movement

void CCBone::showKeyframe(const Pose& pose, int zOrder, std::optional<int> displayIndex)
{
    const Pose before = std::exchange(m_keyframePose, pose);
    if (before != pose)
        markTransformDirty();
    if (before.color != pose.color)
        updateColor();
    if (std::exchange(m_keyframeZOrder, zOrder) != zOrder)
        updateZOrder();

    // While a display is forced, the keyframe's index is not recorded. The first keyframe after
    // that is compared with the last one recorded, so a change made in the meantime still takes
    // effect.
    if (m_displayManager->isForced() || std::exchange(m_keyframeDisplay, displayIndex) == displayIndex)
        return;
    // A keyframe without an index goes back to the rest display; if loadData has set none, the
    // current display stays.
    if (const std::optional<int> index = displayIndex ? displayIndex : m_restDisplay)
        changeDisplayWithIndex(*index, false);
}

void CCBone::update(float delta)
{
    setTransformDirty(false);
    // The record exists only once somebody has asked for it, so other bones skip the work.
    if (m_worldInfo)
        getWorldInfo();
    if (const Ref<CCArmature> armature = m_displayManager->nestedArmature())
        armature->update(delta);
}

// Transforms

Pose CCBone::localPose() const
{
    // Node rotation is in degrees and clockwise, hence the opposite signs: 90 on both axes gives
    // skewX = pi/2 and skewY = -pi/2.
    const Pose own{m_position.x, m_position.y, degreesToRadians(m_rotationX), -degreesToRadians(m_rotationY)};
    Pose pose = m_restPose;
    addData(pose, m_keyframePose);
    addData(pose, own);
    // Scales multiply, so they are set here, over whatever addData left in them: rest 2, keyframe
    // 0.5 and own 3 give 3.
    pose.scaleX = m_restPose.scaleX * m_keyframePose.scaleX * m_scaleX;
    pose.scaleY = m_restPose.scaleY * m_keyframePose.scaleY * m_scaleY;
    return pose;
}

CCAffineTransform CCBone::nodeToArmatureTransform()
{
    // The cached matrix is reused until the bone is marked dirty again. Otherwise the local pose
    // is applied first and the parent's transform after it, and the parent brings itself up to
    // date in the same way.
    if (std::exchange(m_transformDirty, false)) {
        m_transform = dataToMatrix(localPose());
        if (m_parentBone)
            m_transform = CCAffineTransformConcat(m_transform, m_parentBone->nodeToArmatureTransform());
    }
    return m_transform;
}

/// Below a dirty bone all are dirty, since none is worked out before its parent.
void CCBone::markTransformDirty()
{
    const bool known = m_transformDirty;
    CCNode::markTransformDirty();
    if (known)
        return;
    for (CCBone* child : m_childBones)
        child->markTransformDirty();
}

void CCBone::setTransformDirty(bool dirty)
{
    if (dirty)
        markTransformDirty();
    else
        nodeToArmatureTransform();
}

CCBaseData* CCBone::getWorldInfo()
{
    if (!m_worldInfo)
        m_worldInfo = makeRef<CCBaseData>();
    // The same object is refilled each time, so a caller that needs the old values must copy them.
    matrixToData(nodeToArmatureTransform(), *m_worldInfo);
    m_worldInfo->setColor({m_displayedColor.r, m_displayedColor.g, m_displayedColor.b, m_displayedOpacity});
    return m_worldInfo;
}

// Colour and order

void CCBone::updateDisplayedColor(const ccColor3B& parentColor)
{
    // The rest and keyframe tints are multiplied into the parent's colour here, so getColor still
    // returns only what was set on the bone itself.
    const ccColor4B& rest = m_restPose.color;
    const ccColor4B& key = m_keyframePose.color;
    CCNode::updateDisplayedColor(
        {tint(parentColor.r, rest.r, key.r), tint(parentColor.g, rest.g, key.g), tint(parentColor.b, rest.b, key.b)});
}

void CCBone::updateDisplayedOpacity(std::uint8_t parentOpacity)
{
    CCNode::updateDisplayedOpacity(tint(parentOpacity, m_restPose.color.a, m_keyframePose.color.a));
}

void CCBone::updateColor()
{
    // Setting the same values again makes the node work out its displayed colour anew, now with
    // the current rest and keyframe tints.
    setColor(getColor());
    setOpacity(getOpacity());
}

void CCBone::setZOrder(int zOrder)
{
    // What is set here is kept apart from the keyframe's offset, so a later keyframe replaces the
    // old offset and does not add to it.
    m_restZOrder = zOrder;
    updateZOrder();
}

void CCBone::updateZOrder()
{
    // The sum is made in double because two large ints could overflow before saturate limits the
    // result.
    const int zOrder = saturate(static_cast<double>(m_restZOrder) + m_keyframeZOrder);
    if (zOrder != getZOrder())
        CCNode::setZOrder(zOrder);
}

} // namespace curtain
