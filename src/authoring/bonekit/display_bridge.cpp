/*
 * Keeps a set of nodes as children of a container and dresses the one that is shown. The keep
 * method settles which nodes belong and where, and show then sets their visibility and applies the
 * look. An entry for each node remembers the colour and blend mode last applied, so unchanged
 * values are not set again, and the node's own blending can be restored when it is dropped.
 */
#include "authoring/bonekit/display_bridge.h"

#include "stage/node.h"
#include "stage/protocols.h"

#include <algorithm>

namespace curtain::boneKit {

namespace {

// The node's own function is needed even for Add, which keeps its source factor: GL_ONE with
// GL_ONE_MINUS_SRC_ALPHA becomes GL_ONE with GL_ONE.
ccBlendFunc blendFuncOf(BlendMode mode, const ccBlendFunc& normal)
{
    switch (mode) {
    case BlendMode::Add:
        return {normal.src, GL_ONE};
    case BlendMode::Multiply:
        return {GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA};
    case BlendMode::Screen:
        return {GL_ONE, GL_ONE_MINUS_SRC_COLOR};
    default:
        return normal;
    }
}

} // namespace

// Names that match no mode, the empty one included, count as Normal.
BlendMode blendModeNamed(std::string_view name)
{
    if (name == "add")
        return BlendMode::Add;
    if (name == "multiply")
        return BlendMode::Multiply;
    return name == "screen" ? BlendMode::Screen : BlendMode::Normal;
}

void DisplayBridge::keep(CCNode* container, const std::vector<Ref<CCNode>>& nodes)
{
    // Holds the container for the whole call, since listeners may let go of it.
    const Ref<CCNode> held = container;
    const Ref<CCNode> former = std::exchange(m_container, container).get();
    std::vector<Entry> before = std::exchange(m_entries, {});
    for (const Ref<CCNode>& node : nodes) {
        const auto known = std::ranges::find(before, node, &Entry::node);
        // Null and repeated nodes are skipped. A node known from before brings its old entry
        // along, so its remembered colour and blending stay true.
        if (node && !keeps(node))
            m_entries.push_back(known == before.end() ? Entry{node} : *known);
    }

    // A listener may call this again, so each step asks what holds now.
    for (Entry& entry : before) {
        if (!keeps(entry.node))
            setBlendMode(entry, BlendMode::Normal);
        // A node that has meanwhile gone to another parent is left there. One that stays in the
        // same container is not removed and added again.
        if (former && former->hasChild(entry.node) && (former != m_container.get() || !keeps(entry.node)))
            former->removeChild(entry.node);
    }
    for (const Ref<CCNode>& node : nodes) {
        if (!container || container != m_container || !keeps(node) || !container->canAddChild(node))
            continue;
        container->addChild(node);
        // The new child takes on the container's tint and opacity at once, without waiting for the
        // container's next change.
        node->updateDisplayedColor(container->getDisplayedColor());
        node->updateDisplayedOpacity(container->getDisplayedOpacity());
    }
}

bool DisplayBridge::keeps(const CCNode* node) const
{
    return std::ranges::any_of(m_entries, [&](const Entry& entry) { return entry.node == node; });
}

void DisplayBridge::show(const CCNode* shown, const Look& look)
{
    for (Entry& entry : m_entries) {
        if (!m_container || !m_container->hasChild(entry.node))
            continue;
        // If the shown node is null, this hides them all. Hidden nodes are not dressed and catch
        // up when they are next shown.
        entry.node->setVisible(entry.node == shown);
        if (entry.node == shown)
            dress(entry, *m_container, look);
    }
}

void DisplayBridge::dress(Entry& entry, CCNode& container, const Look& look)
{
    CCNode& node = *entry.node;
    node.setPosition(look.transform.x, look.transform.y);
    node.setRotationX(look.transform.skewX);
    node.setRotationY(look.transform.skewY);
    node.setScale(look.transform.scaleX, look.transform.scaleY);
    if (node.getZOrder() != look.zOrder)
        container.reorderChild(&node, look.zOrder);

    // Stores the new colour and compares the old one in a single step. A colour set directly on
    // the node therefore lasts until the look's own colour changes.
    if (std::exchange(entry.color, look.color) != look.color) {
        node.setColor({look.color.r, look.color.g, look.color.b});
        node.setOpacity(look.color.a);
        node.updateDisplayedColor(container.getDisplayedColor());
        node.updateDisplayedOpacity(container.getDisplayedOpacity());
    }
    setBlendMode(entry, look.blendMode);
}

void DisplayBridge::setBlendMode(Entry& entry, BlendMode mode)
{
    auto* blending = entry.blendMode == mode ? nullptr : dynamic_cast<CCBlendProtocol*>(entry.node.get());
    if (!blending)
        return;
    // The node's function is recorded only on leaving Normal. From Add to Multiply it would be
    // Add's function, and the node's own would be lost.
    if (std::exchange(entry.blendMode, mode) == BlendMode::Normal)
        entry.normalBlendFunc = blending->getBlendFunc();
    blending->setBlendFunc(blendFuncOf(mode, entry.normalBlendFunc));
}

} // namespace curtain::boneKit
