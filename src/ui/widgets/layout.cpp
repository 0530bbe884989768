/*
 * Places a container's children, paints its background and clips what it draws. Changes of type,
 * size or children only raise a pending flag, and the next sortAllChildren runs the layout once
 * for all of them. The background setters write to m_style, from which tintParts brings both
 * background nodes up to date.
 */
#include "ui/widgets/layout.h"

#include "scene/drawing/primitives.h"
#include "scene/drawing/scissor_clip.h"
#include "scene/drawing/stencil_clip.h"
#include "stage/layer_gradient.h"
#include "ui/widgets/placement.h"

namespace curtain::ui {

Layout::Layout()
    : m_colorLayer(addPart<CCLayerGradient>())
    , m_image(addPart<Skin>())
{
    m_anchorPoint = CCPointZero;
    // Behind every child.
    face().setZOrder(std::numeric_limits<int>::min());
    // A layer would claim the whole window as its box.
    m_colorLayer->resetCascadeBoundingBox();
    refresh();
    // A virtual call in a constructor stops at this class, and the qualified name says so. It
    // hides the colour layer, as the type starts as None.
    Layout::tintParts();
}

Ref<Widget> Layout::duplicate() const
{
    const auto copy = makeRef<Layout>();
    copy->copyLayoutProperties(*this);
    return copy;
}

void Layout::copyLayoutProperties(const Layout& model)
{
    // Goes through the virtual setter, so a subclass that overrides it takes part in the copying.
    setLayoutType(model.getLayoutType());
    m_style = model.m_style;
    m_image->copyFrom(*model.m_image);
}

void Layout::setLayoutType(LayoutType type)
{
    m_layoutType = type;
    m_layoutPending = true;
}

void Layout::sortAllChildren()
{
    Widget::sortAllChildren();
    if (m_layoutPending)
        doLayout();
}

void Layout::doLayout()
{
    // Holds the layout while code of its children runs.
    const Ref<Layout> self = this;
    // Lowered before the work, so a sortAllChildren that is reached from within does not start a
    // second run.
    m_layoutPending = false;
    if (m_layoutType == LayoutType::Absolute)
        return;
    // All sizes are settled before the first child is placed, since a child's place can depend on
    // the sizes of others.
    for (Widget* child : childWidgets())
        child->settleSize();

    if (m_layoutType == LayoutType::LinearVertical)
        placeInColumn(childWidgets(), getSize());
    else if (m_layoutType == LayoutType::LinearHorizontal)
        placeInRow(childWidgets(), getSize());
    else if (m_layoutType == LayoutType::Relative)
        placeRelatively(childWidgets(), getSize());
    // Settling and moving children can raise the flag again. Left up, it would cause another run
    // at every sort. A request made during the run is dropped with it.
    m_layoutPending = false;
}

void Layout::sizeChanged()
{
    // With a content size, the node's origin is its lower left corner.
    CCNode::setContentSize(getSize());
    m_layoutPending = true;
    Widget::sizeChanged();
}

void Layout::childRemoved(CCNode& child)
{
    Widget::childRemoved(child);
    if (m_removalWatcher)
        m_removalWatcher(child);
}

void Layout::visitContents()
{
    const CCRect box = localBox();
    if (!m_style.clipping) {
        Widget::visitContents();
    } else if (m_style.clippingType == ClippingType::Scissor) {
        // A scissor is an upright rectangle, so a turned box is widened to its bounds: 100 by 100
        // at 45 degrees clips to about 141 by 141. The clip lasts until the end of the branch,
        // which covers the visit.
        const ScissorClip clip(CCRectApplyAffineTransform(box, nodeToWorldTransform()));
        Widget::visitContents();
    } else {
        // The box itself is drawn as the mask, in the node's own space, so this clip turns with
        // the layout.
        const StencilClip clip(false, [&] {
            primitiveSolidRect(box.origin, box.origin + CCPoint(box.size), {1, 1, 1, 1});
        });
        Widget::visitContents();
    }
}

// The background

void Layout::arrangeParts()
{
    m_colorLayer->setContentSize(getSize());
    fitSkin(*m_image);
}

void Layout::tintParts()
{
    // Multiplied as int, so 255 * 255 does not overflow. An own opacity of 128 under a displayed
    // 128 gives 16384 / 255 = 64.
    const auto faded = [&](std::uint8_t own) { return static_cast<std::uint8_t>(own * m_displayedOpacity / 255); };
    const bool solid = m_style.colorType == BackGroundColorType::Solid;
    m_colorLayer->setVisible(solid || m_style.colorType == BackGroundColorType::Gradient);
    // A solid colour is a gradient with equal ends, so one layer serves both types.
    m_colorLayer->setStartColor(solid ? m_style.color : m_style.startColor);
    m_colorLayer->setEndColor(solid ? m_style.color : m_style.endColor);
    m_colorLayer->setVector(m_style.colorVector);
    m_colorLayer->setOpacity(faded(m_style.colorOpacity));
    m_image->setColor(m_style.imageColor);
    m_image->setOpacity(faded(m_style.imageOpacity));
}

void Layout::setBackGroundColorType(BackGroundColorType type)
{
    m_style.colorType = type;
    tintParts();
}

void Layout::setBackGroundColor(const ccColor3B& color)
{
    m_style.color = color;
    tintParts();
}

void Layout::setBackGroundColor(const ccColor3B& start, const ccColor3B& end)
{
    m_style.startColor = start;
    m_style.endColor = end;
    tintParts();
}

void Layout::setBackGroundColorOpacity(std::uint8_t opacity)
{
    m_style.colorOpacity = opacity;
    tintParts();
}

void Layout::setBackGroundColorVector(const CCPoint& vector)
{
    m_style.colorVector = vector;
    tintParts();
}

void Layout::setBackGroundImageColor(const ccColor3B& color)
{
    m_style.imageColor = color;
    tintParts();
}

void Layout::setBackGroundImageOpacity(std::uint8_t opacity)
{
    m_style.imageOpacity = opacity;
    tintParts();
}

} // namespace curtain::ui
