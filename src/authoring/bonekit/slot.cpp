/*
 * Keeps a slot's list of displays and the index of the shown one, and passes both on to the
 * bridge. A replaced display or a new parent goes through placeNodes, which gives the bridge the
 * nodes of the whole list and ends in update. A new index, visibility, rank or blend mode calls
 * update alone, which picks one node to show, or none.
 */
#include "authoring/bonekit/slot.h"

#include "authoring/bonekit/armature.h"
#include "authoring/bonekit/displays.h"

#include <cmath>
#include <stdexcept>

namespace curtain::boneKit {

Slot::Slot(DisplayBridge* bridge)
    : m_bridge(bridge ? Ref(bridge) : makeRef<DisplayBridge>())
{
}

void Slot::setZOrder(float zOrder)
{
    // A NaN compares false with every number, which no sort can use, so it counts as 0.
    m_zOrder = std::isnan(zOrder) ? 0 : zOrder;
    if (Armature* armature = getArmature())
        armature->invalidateSlotsZOrder();
}

void Slot::setRank(int rank)
{
    if (std::exchange(m_rank, rank) != rank)
        update();
}

void Slot::setBlendMode(std::string mode)
{
    m_blendMode = std::move(mode);
    update();
}

const Slot::Display* Slot::shown() const
{
    return m_displayIndex < 0 ? nullptr : &m_displays[static_cast<std::size_t>(m_displayIndex)];
}

Object* Slot::getDisplay() const
{
    return shown() ? shown()->object.get() : nullptr;
}

Armature* Slot::getChildArmature() const
{
    return shown() ? shown()->armature.get() : nullptr;
}

void Slot::setDisplay(Object* display)
{
    if (!display || display != getDisplay())
        replace({display, display ? display->getNode() : nullptr});
}

void Slot::setChildArmature(Armature* child)
{
    // Null ends here when a plain display is shown, so it does not clear that display.
    if (child == getChildArmature())
        return;
    if (!child)
        return replace({});
    if (child->getHost())
        throw std::invalid_argument("the armature is in a slot already.");
    for (const Armature* above = getArmature(); above; above = above->getOuterArmature()) {
        if (above == child)
            throw std::invalid_argument("an armature cannot be inside itself.");
    }
    ensureRoom(depth(), child->height());
    replace({child->getDisplay(), child->getDisplayNode(), child});
    updateChildArmatureAnimation();
}

void Slot::appendDisplay(Object& display, Armature* child)
{
    m_displays.push_back({&display, display.getNode(), child});
    if (child)
        child->setHost(this);
}

void Slot::replace(Display display)
{
    // A node that the bridge already keeps may well have a parent, so it skips the check. The
    // refusals come before the first change, so a throw leaves the slot as it was.
    if (const CCNode* node = display.node; node && !m_bridge->keeps(node)) {
        const CCNode* container = getArmature() ? getArmature()->getDisplayNode() : nullptr;
        if (node->getParent() || (container && !container->canAddChild(node)))
            throw std::invalid_argument("the display's node is in use elsewhere.");
    }
    if (m_displays.empty())
        m_displays.emplace_back();
    m_displayIndex = std::max(m_displayIndex, 0);
    if (display.armature)
        display.armature->setHost(this);
    letGo(std::exchange(m_displays[static_cast<std::size_t>(m_displayIndex)], std::move(display)));
    placeNodes();
}

/// Scripts may still give the display to another slot, until the end of the frame.
void Slot::letGo(Display display)
{
    // With no host, the armature can go into a slot again.
    if (display.armature)
        display.armature->setHost(nullptr);
    display.object.autorelease();
    display.node.autorelease();
    display.armature.autorelease();
}

void Slot::placeNodes()
{
    // The listeners that run during keep may drop the last reference to the slot, which update
    // still needs.
    const Ref<Slot> self = this;
    std::vector<Ref<CCNode>> nodes;
    for (const Display& display : m_displays)
        nodes.push_back(display.node);
    m_bridge->keep(getArmature() ? getArmature()->getDisplayNode() : nullptr, nodes);
    update();
}

void Slot::moved()
{
    m_boneVisible = !getParent() || getParent()->getVisible();
    placeNodes();
}

void Slot::changeDisplay(int index)
{
    // With three displays, -5 becomes -1 and shows nothing, while 3 returns before the exchange
    // and leaves the index alone.
    index = std::max(index, -1);
    if (index >= std::ssize(m_displays) || std::exchange(m_displayIndex, index) == index)
        return;
    updateChildArmatureAnimation();
    update();
}

void Slot::setVisible(bool visible)
{
    DBObject::setVisible(visible);
    update();
}

void Slot::updateVisible(bool boneVisible)
{
    m_boneVisible = boneVisible;
    update();
}

void Slot::updateChildArmatureAnimation()
{
    if (getChildArmature() && getArmature())
        getChildArmature()->getAnimation().gotoAndPlay(getArmature()->getAnimation().getLastAnimationName());
}

void Slot::dispose()
{
    // shown() reads the list without a bounds check, so the index is cleared before the list.
    m_displayIndex = -1;
    for (Display& display : std::exchange(m_displays, {}))
        letGo(std::move(display));
    DBObject::dispose();
}

void Slot::update()
{
    DBObject::update();
    const bool visible = shown() && getVisible() && m_boneVisible;
    m_bridge->show(visible ? shown()->node.get() : nullptr,
                   {global, getParent() ? getParent()->tint(m_color) : m_color, blendModeNamed(m_blendMode), m_rank});
}

int Slot::height() const
{
    // Hidden displays count too, so switching between them never makes the tree deeper. A child
    // armature of height 3 gives 4, and a slot without one gives 1.
    int below = 0;
    for (const Display& display : m_displays)
        below = std::max(below, display.armature ? display.armature->height() : 0);
    return below + 1;
}

} // namespace curtain::boneKit
