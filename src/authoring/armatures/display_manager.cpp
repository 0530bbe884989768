/*
 * Keeps the list of nodes that a bone can show and makes one of them visible. Changes to the list
 * go through show, which picks the node at the current index, and then through attach and detach,
 * which keep the bone's children in step with the list. Both of these do nothing until the bone
 * names this object as its manager, so a list can be filled beforehand. Bounds and hit tests go
 * from the shown node's space through the bone to the armature.
 */
#include "authoring/armatures/display_manager.h"

#include "authoring/armatures/armature.h"
#include "authoring/armatures/skin.h"
#include "base/log.h"

namespace curtain {

namespace {

CCSkin* makeSkin(const CCDisplayData& data)
{
    CCSkin* skin = data.source == CCDisplayData::Source::ImageFile ? CCSkin::create(data.name)
                                                                   : CCSkin::createWithSpriteFrameName(data.name);
    if (!skin) {
        CCEngineLog("CCDisplayManager: there is no picture '{}'", data.name);
        return nullptr;
    }
    skin->setAnchorPoint(data.anchor);
    skin->setSkinData(data.pose);
    return skin;
}

CCArmature* makeChildArmature(const CCDisplayData& data)
{
    CCArmature* armature = CCArmature::create(data.name);
    if (!armature)
        return nullptr;
    placeByPose(*armature, data.pose);
    if (!data.movement.empty())
        armature->getAnimation()->play(data.movement);
    return armature;
}

// A node counts as containing itself, and a null node is contained in nothing.
bool contains(const CCNode& ancestor, const CCNode* node)
{
    while (node && node != &ancestor)
        node = node->getParent();
    return node != nullptr;
}

} // namespace

CCDisplayManager* CCDisplayManager::create(CCBone* bone)
{
    return createWith(&CCDisplayManager::init, bone);
}

bool CCDisplayManager::init(CCBone* bone)
{
    // A bone must not be left with a manager that serves another.
    if (!bone || (host() && host() != bone))
        return false;
    m_bone = bone;
    return true;
}

// The bone set by init may still use another manager; only when it points back to this one may its
// children be touched.
CCBone* CCDisplayManager::host() const
{
    return m_bone && m_bone->getDisplayManager() == this ? m_bone.get() : nullptr;
}

CCNode* CCDisplayManager::displayAt(int index) const
{
    const auto* entry = m_displays->get<CCDecorativeDisplay>(static_cast<unsigned>(index));
    return entry ? entry->getDisplay() : nullptr;
}

std::vector<Ref<CCNode>> CCDisplayManager::displays() const
{
    std::vector<Ref<CCNode>> nodes;
    // Entries without a node are skipped, so a position in the result is not an index of the list.
    for (unsigned i = 0; i < m_displays->count(); ++i) {
        if (CCNode* node = displayAt(static_cast<int>(i)))
            nodes.emplace_back(node);
    }
    return nodes;
}

void CCDisplayManager::addDisplay(const CCDisplayData* data, int index)
{
    if (!data)
        return;
    // A picture or armature that cannot be made arrives as null and still takes an entry, so later
    // displays keep the indices that the data gives them.
    if (data->source == CCDisplayData::Source::Armature)
        addDisplay(makeChildArmature(*data), index);
    else
        addDisplay(makeSkin(*data), index);
}

void CCDisplayManager::addDisplay(CCNode* display, int index)
{
    // Adding the bone itself or one of its ancestors as a child would close a loop in the node
    // tree.
    if (display && contains(*display, m_bone)) {
        CCEngineLog("CCDisplayManager: a bone cannot show a node that it is part of");
        return;
    }
    // attach takes the node from its old parent, which may hold the only other reference to it.
    const Ref<CCObject> held[] = {this, display};
    const Ref<CCNode> replaced = displayAt(index);
    const auto entry = makeRef<CCDecorativeDisplay>(display);
    // A negative index becomes a very large unsigned one, so -1 appends.
    if (static_cast<unsigned>(index) < m_displays->count())
        m_displays->replaceObjectAtIndex(static_cast<unsigned>(index), entry);
    else
        m_displays->addObject(entry);

    // The node starts hidden, and show turns it on again if it stands at the current index. The
    // replaced node leaves the bone only after that, when nothing here refers to it as shown.
    if (display)
        display->setVisible(false);
    show(m_index);
    detach(replaced);
    if (display)
        attach(*display);
}

void CCDisplayManager::removeDisplay(int index)
{
    if (static_cast<unsigned>(index) >= m_displays->count())
        return;
    const Ref<CCDisplayManager> self = this;
    const Ref<CCNode> removed = displayAt(index);
    m_displays->removeObjectAtIndex(static_cast<unsigned>(index));
    // Keeps the same node shown when an earlier one goes. With index 3 shown, removing 1 gives 2,
    // removing 4 leaves 3, and removing 3 itself gives -1, which shows nothing.
    show(index == m_index ? -1 : m_index - (index < m_index));
    detach(removed);
}

void CCDisplayManager::attach(CCNode& display)
{
    const Ref<CCBone> bone = host();
    // The loop check is repeated because the tree may have changed since the node was put in the
    // list.
    if (!bone || bone->hasChild(&display) || contains(display, bone))
        return;
    // Without cleanup, the node's running actions survive the change of parent.
    display.removeFromParentAndCleanup(false);
    display.setVisible(m_visible && &display == m_shown);
    bone->adoptDisplay(display);
}

/// Keeps a node that is still in the list, at another index.
void CCDisplayManager::detach(CCNode* display)
{
    const Ref<CCBone> bone = host();
    if (bone && display && std::ranges::count(displays(), display, &Ref<CCNode>::get) == 0)
        bone->dropDisplay(display);
}

void CCDisplayManager::changeDisplayWithIndex(int index, bool force)
{
    // The comparison is signed, so a negative index passes and clears the display. An index past
    // the end returns before the forced flag is touched.
    if (index >= static_cast<int>(m_displays->count()))
        return;
    m_forced = force;
    if (index != m_index)
        show(index);
}

void CCDisplayManager::show(int index)
{
    m_index = index;
    // A node that has since moved to another parent is no longer this bone's to hide.
    if (m_shown && m_shown->getParent() == m_bone.get())
        m_shown->setVisible(false);
    m_shown = displayAt(index);
    setVisible(m_visible);
}

void CCDisplayManager::setVisible(bool visible)
{
    m_visible = visible;
    if (m_shown)
        m_shown->setVisible(visible);
}

DisplayKind CCDisplayManager::getDisplayRenderNodeType() const
{
    if (dynamic_cast<CCSkin*>(m_shown.get()))
        return DisplayKind::Skin;
    if (dynamic_cast<CCArmature*>(m_shown.get()))
        return DisplayKind::Armature;
    return m_shown ? DisplayKind::Node : DisplayKind::None;
}

CCArmature* CCDisplayManager::nestedArmature() const
{
    return m_bone && m_bone->hasChild(m_shown) ? dynamic_cast<CCArmature*>(m_shown.get()) : nullptr;
}

CCAffineTransform CCDisplayManager::shownToArmature() const
{
    // Callers must have checked that something is shown. The node's own transform is applied first
    // and the bone's after it.
    const CCAffineTransform toBone = m_shown->nodeToParentTransform();
    return m_bone ? CCAffineTransformConcat(toBone, m_bone->nodeToArmatureTransform()) : toBone;
}

CCRect CCDisplayManager::getBoundingBox() const
{
    if (!m_shown)
        return CCRectZero;
    const CCArmature* armature = nestedArmature();
    // The result is the upright box around the transformed corners, so for a turned display it is
    // larger than the display.
    return CCRectApplyAffineTransform(armature ? armature->displayBounds() : CCRect(CCPointZero, getContentSize()),
                                      shownToArmature());
}

bool CCDisplayManager::containPoint(const CCPoint& point) const
{
    if (!m_shown || !m_shown->isVisible())
        return false;
    // The point is taken back into the display's own space, so a turned display is tested by its
    // true outline and not by its bounding box.
    const CCPoint local = CCPointApplyAffineTransform(point, CCAffineTransformInvert(shownToArmature()));
    if (CCArmature* armature = nestedArmature())
        return armature->getBoneAtPoint(local.x, local.y) != nullptr;
    return CCRect(CCPointZero, getContentSize()).containsPoint(local);
}

} // namespace curtain
