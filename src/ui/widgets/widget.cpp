// A widget's contents, size and looks. Its touches have a file of their own.

#include "ui/widgets/widget.h"

#include "ui/widgets/proportions.h"
#include "ui/widgets/skin.h"

namespace curtain::ui {

namespace {

constexpr float kPressedZoom = 1.1f;

} // namespace

Widget::Widget()
    : m_face(makeRef<CCNode>())
{
    m_anchorPoint = {0.5f, 0.5f};
    m_face->setAnchorPoint({0.5f, 0.5f});
    CCNode::addChild(m_face, 0, kCCNodeTagInvalid);
}

Widget* Widget::clone() const
{
    Ref<Widget> copy = duplicate();
    copy->copyProperties(*this);
    for (const Widget* child : childWidgets())
        copy->appendWidget(*child->clone());
    return copy.autorelease();
}

void Widget::copyProperties(const Widget& model)
{
    m_name = model.m_name;
    m_actionTag = model.m_actionTag;
    setTag(model.getTag());
    storeZOrder(model.getZOrder());

    m_position = model.m_position;
    m_anchorPoint = model.m_anchorPoint;
    setScale(model.m_scaleX, model.m_scaleY);
    setRotationX(model.m_rotationX);
    setRotationY(model.m_rotationY);
    setSkewX(model.m_skewX);
    setSkewY(model.m_skewY);

    m_customSize = model.m_customSize;
    m_customSizeGiven = model.m_customSizeGiven;
    m_ignoreSize = model.m_ignoreSize;
    m_sizePercent = model.m_sizePercent;
    m_sizeType = model.m_sizeType;
    m_positionPercent = model.m_positionPercent;
    m_positionType = model.m_positionType;
    for (const LayoutParameter* parameter : model.m_layoutParameters)
        setLayoutParameter(copyOf(parameter));

    m_visible = model.m_visible;
    m_enabled = model.m_enabled;
    m_bright = model.m_bright;
    m_flipX = model.m_flipX;
    m_flipY = model.m_flipY;
    m_cascadeColorEnabled = model.m_cascadeColorEnabled;
    m_cascadeOpacityEnabled = model.m_cascadeOpacityEnabled;
    setColor(model.m_realColor);
    setOpacity(model.m_realOpacity);

    m_takesTouches = model.m_takesTouches;
    m_touchListener = model.m_touchListener;
    refresh();
}

// Children and nodes

void Widget::enlist(Roster<CCNode>& roster, CCNode* node, int zOrder, int tag)
{
    if (!canAddChild(node))
        return;
    // Listed first, so that the node's enter listeners find it there.
    roster.append(*node);
    CCNode::addChild(node, zOrder, tag);
}

void Widget::removeListed(const Roster<CCNode>& roster, bool cleanup)
{
    const Ref<Widget> self = this;
    const Roster<CCNode>::Members nodes = roster.members();
    for (CCNode* node : nodes)
        removeChild(node, cleanup);
}

void Widget::addChild(CCNode* child, int zOrder, int tag)
{
    Widget& holder = contentHolder();
    holder.enlist(holder.m_listedChildren, child, zOrder, tag);
}

void Widget::removeAllChildrenWithCleanup(bool cleanup)
{
    Widget& holder = contentHolder();
    holder.removeListed(holder.m_listedChildren, cleanup);
}

void Widget::childAdded(CCNode& child)
{
    if (auto* widget = dynamic_cast<Widget*>(&child))
        widget->updateSizeAndPosition();
    childrenChanged();
}

void Widget::childRemoved(CCNode& child)
{
    if (m_listedChildren.remove(child) < 0)
        m_nodes.remove(child);
    childrenChanged();
}

void Widget::sortAllChildren()
{
    if (!m_reorderChildDirty)
        return;
    CCNode::sortAllChildren();
    m_listedChildren.sortBy(
        [](const CCNode* child) { return std::pair(child->getZOrder(), child->getOrderOfArrival()); });
    childrenChanged();
}

unsigned Widget::getChildrenCount() const
{
    return static_cast<unsigned>(contentHolder().m_listedChildren.size());
}

Widget* Widget::getChildByName(const std::string& name) const
{
    for (CCNode* child : contentHolder().m_listedChildren.members()) {
        auto* widget = dynamic_cast<Widget*>(child);
        if (widget && widget->m_name == name)
            return widget;
    }
    return nullptr;
}

Widget::Widgets Widget::childWidgets() const
{
    Widgets widgets;
    for (CCNode* child : contentHolder().m_listedChildren.members()) {
        if (auto* widget = dynamic_cast<Widget*>(child))
            widgets.emplace_back(widget);
    }
    return widgets;
}

void Widget::addNode(CCNode* node, int zOrder, int tag)
{
    Widget& holder = contentHolder();
    holder.enlist(holder.m_nodes, node, zOrder, tag);
}

void Widget::addNode(CCNode* node, int zOrder)
{
    if (node)
        addNode(node, zOrder, node->getTag());
}

void Widget::addNode(CCNode* node)
{
    if (node)
        addNode(node, node->getZOrder());
}

void Widget::removeNode(CCNode* node)
{
    if (contentHolder().m_nodes.indexOf(node) >= 0)
        removeChild(node, true);
}

void Widget::removeAllNodes()
{
    Widget& holder = contentHolder();
    holder.removeListed(holder.m_nodes, true);
}

// Size and position

std::optional<CCSize> Widget::parentSize() const
{
    const CCNode* parent = getParent();
    if (const auto* widget = dynamic_cast<const Widget*>(parent))
        return widget->m_size;
    return parent ? std::optional(parent->getContentSize()) : std::nullopt;
}

void Widget::setSize(const CCSize& size)
{
    m_customSize = size;
    m_customSizeGiven = true;
    if (const auto whole = parentSize())
        m_sizePercent = ratios(CCPoint(size), *whole);
    refresh();
}

void Widget::setSizePercent(const CCPoint& percent)
{
    if (const auto whole = parentSize())
        setSize(CCSize(share(percent, *whole)));
    m_sizePercent = percent;
}

void Widget::setSizeType(Measure type)
{
    m_sizeType = type;
    updateSizeAndPosition();
}

void Widget::ignoreContentAdaptWithSize(bool ignore)
{
    m_ignoreSize = ignore;
    refresh();
}

void Widget::setNaturalSize(const CCSize& size)
{
    if (!m_naturalSize)
        m_ignoreSize = true;
    m_naturalSize = size;
    refresh();
}

void Widget::refresh()
{
    const CCSize size = hasCustomSize() ? m_customSize : m_naturalSize.value_or(CCSizeZero);
    if (std::exchange(m_size, size) != size)
        sizeChanged();
    const CCRect box = localBox();
    m_face->setContentSize(box.size);
    m_face->setPosition(box.getMidX(), box.getMidY());
    arrangeParts();
}

void Widget::sizeChanged()
{
    for (CCNode* child : children()) {
        if (auto* widget = dynamic_cast<Widget*>(child))
            widget->updateSizeAndPosition(m_size);
    }
    requestParentLayout();
}

void Widget::setPosition(const CCPoint& position)
{
    CCNode::setPosition(position);
    if (const auto whole = parentSize())
        m_positionPercent = ratios(position, *whole);
}

void Widget::setPositionPercent(const CCPoint& percent)
{
    m_positionPercent = percent;
    if (const auto whole = parentSize())
        CCNode::setPosition(share(percent, *whole));
}

void Widget::setPositionType(Measure type)
{
    m_positionType = type;
    updateSizeAndPosition();
}

void Widget::setAnchorPoint(const CCPoint& anchor)
{
    CCNode::setAnchorPoint(anchor);
    refresh();
    requestParentLayout();
}

void Widget::updateSizeAndPosition()
{
    if (const auto whole = parentSize())
        updateSizeAndPosition(*whole);
}

void Widget::updateSizeAndPosition(const CCSize& parentSize)
{
    if (m_sizeType == Measure::Percent) {
        m_customSize = CCSize(share(m_sizePercent, parentSize));
        m_customSizeGiven = true;
        refresh();
    } else {
        m_sizePercent = ratios(CCPoint(m_customSizeGiven ? m_customSize : m_size), parentSize);
    }

    if (m_positionType == Measure::Percent)
        CCNode::setPosition(share(m_positionPercent, parentSize));
    else
        m_positionPercent = ratios(m_position, parentSize);
}

void Widget::onEnter()
{
    // A parent that is no widget does not say when its size changes.
    updateSizeAndPosition();
    CCNode::onEnter();
}

CCRect Widget::localBox() const
{
    return {m_anchorPointInPoints - share(m_anchorPoint, m_size), m_size};
}

CCRect Widget::boxInParent() const
{
    return {m_position - share(m_anchorPoint, m_size), m_size};
}

void Widget::moveBoxTo(const CCPoint& lowerLeft)
{
    setPosition(lowerLeft + share(m_anchorPoint, m_size));
}

void Widget::setLayoutParameter(LayoutParameter* parameter)
{
    if (!parameter)
        return;
    m_layoutParameters[static_cast<std::size_t>(parameter->getLayoutType())] = parameter;
    parameter->addUser(*this);
    requestParentLayout();
}

LayoutParameter* Widget::getLayoutParameter(LayoutParameterType type) const
{
    const auto index = static_cast<std::size_t>(type);
    return index < m_layoutParameters.size() ? m_layoutParameters[index].get() : nullptr;
}

LinearLayoutParameter* Widget::linearParameter() const
{
    return static_cast<LinearLayoutParameter*>(getLayoutParameter(LayoutParameterType::Linear));
}

RelativeLayoutParameter* Widget::relativeParameter() const
{
    return static_cast<RelativeLayoutParameter*>(getLayoutParameter(LayoutParameterType::Relative));
}

void Widget::requestParentLayout()
{
    if (auto* parent = dynamic_cast<Widget*>(getParent()))
        parent->childrenChanged();
}

// Looks

Look Widget::look() const
{
    if (!m_bright)
        return Look::Disabled;
    return m_brightStyle == BrightStyle::Highlight ? Look::Pressed : Look::Normal;
}

void Widget::setBright(bool bright)
{
    m_bright = bright;
    arrangeParts();
}

void Widget::setBrightStyle(BrightStyle style)
{
    if (std::exchange(m_brightStyle, style) != style)
        arrangeParts();
}

void Widget::setFocused(bool focused)
{
    m_focused = focused;
    setBrightStyle(focused ? BrightStyle::Highlight : BrightStyle::Normal);
}

void Widget::setFlipX(bool flip)
{
    m_flipX = flip;
    arrangeParts();
}

void Widget::setFlipY(bool flip)
{
    m_flipY = flip;
    arrangeParts();
}

void Widget::fitPart(CCNode& part) const
{
    const CCPoint scale = ratios(CCPoint(m_size), part.getContentSize());
    part.setAnchorPoint({0.5f, 0.5f});
    part.setPosition(CCPoint(m_size / 2));
    part.setScale(m_flipX ? -scale.x : scale.x, m_flipY ? -scale.y : scale.y);
}

void Widget::fitSkin(Skin& skin) const
{
    skin.setContentSize(m_size);
    fitPart(skin);
}

void Widget::zoomParts(bool zoomed)
{
    m_face->setScale(zoomed ? kPressedZoom : 1);
}

void Widget::tintParts()
{
    for (CCNode* part : m_face->children()) {
        part->setColor(m_displayedColor);
        part->setOpacity(m_displayedOpacity);
    }
}

void Widget::setColor(const ccColor3B& color)
{
    CCNode::setColor(color);
    tintParts();
}

void Widget::updateDisplayedColor(const ccColor3B& parentColor)
{
    CCNode::updateDisplayedColor(parentColor);
    tintParts();
}

void Widget::setOpacity(std::uint8_t opacity)
{
    CCNode::setOpacity(opacity);
    tintParts();
}

void Widget::updateDisplayedOpacity(std::uint8_t parentOpacity)
{
    CCNode::updateDisplayedOpacity(parentOpacity);
    tintParts();
}

void Widget::visit()
{
    if (m_enabled)
        CCNode::visit();
}

} // namespace curtain::ui
