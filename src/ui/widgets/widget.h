#pragma once

#include "stage/node.h"
#include "ui/widgets/layout_parameter.h"
#include "ui/widgets/roster.h"

#include <array>
#include <functional>
#include <optional>

namespace curtain::ui {

enum class BrightStyle : int { None = -1, Normal, Highlight };
enum class WidgetType : int { Widget, Container };
/// Whether the name of a picture is that of a file or of a sprite frame.
enum class TextureType : int { File, SpriteFrame };
enum class TouchEventType : int { Began, Moved, Ended, Cancelled };
/// Whether a size or a position is in points, or follows the parent's size.
enum class Measure : int { Absolute, Percent };

/// Which of its pictures a widget shows.
enum class Look { Normal, Pressed, Disabled };

class Skin;
class Widget;

/// Hears a widget's events of one kind. It may do anything, to the widget too.
template <class Event>
using Listener = std::function<void(Widget& sender, Event event)>;

/// The base of the widgets: a box with a name, which a layout can place and a TouchGroup can offer touches to.
///
/// A widget's own space has its origin at the anchor point, so that is what children are placed from; a Layout has it
/// at its lower left corner. The nodes that draw a widget are its parts, and are not among the children it lists.
/// A widget is complete once it is constructed.
class Widget : public CCNode {
public:
    using Widgets = std::vector<Ref<Widget>>;

    static Widget* create() { return makeAutoreleased<Widget>(); }

    Widget();

    virtual std::string getDescription() const { return "Widget"; }
    virtual WidgetType getWidgetType() const { return WidgetType::Widget; }

    /// An autoreleased copy with the same properties and listeners, and copies of the widgets in it.
    Widget* clone() const;

    void setName(const std::string& name) { m_name = name; }
    const std::string& getName() const { return m_name; }
    void setActionTag(int tag) { m_actionTag = tag; }
    int getActionTag() const { return m_actionTag; }

    // Children and nodes: two separate lists of what is in the widget.

    using CCNode::addChild;
    void addChild(CCNode* child, int zOrder, int tag) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void sortAllChildren() override;
    CCArray* getChildren() override { return contentHolder().m_listedChildren.array(); }
    unsigned getChildrenCount() const override;
    CCNode* getChildByTag(int tag) const override { return contentHolder().m_listedChildren.findByTag(tag); }
    Widget* getChildByName(const std::string& name) const;

    /// The children that are widgets.
    virtual Widgets childWidgets() const;
    /// Adds a child as what this class holds: an item of a list, a page of a page view.
    virtual void appendWidget(Widget& child) { addChild(&child); }

    void addNode(CCNode* node, int zOrder, int tag);
    void addNode(CCNode* node, int zOrder);
    void addNode(CCNode* node);
    CCNode* getNodeByTag(int tag) const { return contentHolder().m_nodes.findByTag(tag); }
    CCArray* getNodes() { return contentHolder().m_nodes.array(); }
    void removeNode(CCNode* node);
    void removeNodeByTag(int tag) { removeNode(getNodeByTag(tag)); }
    void removeAllNodes();

    // Size and position. Percents are fractions of the parent's size, and are kept in step with the points.

    /// Sets the custom size. The widget has that size unless it ignores it.
    void setSize(const CCSize& size);
    const CCSize& getSize() const { return m_size; }
    const CCSize& getCustomSize() const { return m_customSize; }
    /// What the children's percents are of.
    const CCSize& getLayoutSize() const { return contentHolder().m_size; }
    void setSizePercent(const CCPoint& percent);
    const CCPoint& getSizePercent() const { return m_sizePercent; }
    void setSizeType(Measure type);
    Measure getSizeType() const { return m_sizeType; }

    /// On, the widget is as large as what it shows; off, that is stretched. Nine slices are always stretched.
    void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return m_ignoreSize && !isScale9Enabled(); }
    virtual bool isScale9Enabled() const { return false; }

    void setContentSize(const CCSize& size) override { setSize(size); }
    /// The size of what the widget shows, before it is stretched.
    const CCSize& getContentSize() const override { return m_naturalSize ? *m_naturalSize : m_size; }

    using CCNode::setPosition;
    void setPosition(const CCPoint& position) override;
    void setPositionPercent(const CCPoint& percent);
    const CCPoint& getPositionPercent() const { return m_positionPercent; }
    void setPositionType(Measure type);
    Measure getPositionType() const { return m_positionType; }
    void setAnchorPoint(const CCPoint& anchor) override;

    void updateSizeAndPosition();
    void updateSizeAndPosition(const CCSize& parentSize);

    // The widget's box in the parent's space, without scale or rotation.
    CCRect boxInParent() const;
    float getLeftInParent() const { return boxInParent().getMinX(); }
    float getBottomInParent() const { return boxInParent().getMinY(); }
    float getRightInParent() const { return boxInParent().getMaxX(); }
    float getTopInParent() const { return boxInParent().getMaxY(); }
    void moveBoxTo(const CCPoint& lowerLeft);

    CCRect boundingBox() override { return CCRectApplyAffineTransform(localBox(), nodeToParentTransform()); }
    CCPoint getWorldPosition() { return convertToWorldSpace(CCPointZero); }

    /// A widget keeps one parameter of each type.
    void setLayoutParameter(LayoutParameter* parameter);
    LayoutParameter* getLayoutParameter(LayoutParameterType type) const;
    LinearLayoutParameter* linearParameter() const;
    RelativeLayoutParameter* relativeParameter() const;
    void requestParentLayout();
    /// Finishes any work that was put off and that the size depends on.
    virtual void settleSize() {}

    // Looks

    /// A disabled widget is neither drawn nor touched, and nor is anything in it.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    /// A widget that is not bright shows its disabled picture. It still takes touches.
    void setBright(bool bright);
    bool isBright() const { return m_bright; }
    void setBrightStyle(BrightStyle style);
    /// A widget is focused, and so highlighted, while a finger is on it.
    void setFocused(bool focused);
    bool isFocused() const { return m_focused; }

    void setFlipX(bool flip);
    bool isFlipX() const { return m_flipX; }
    void setFlipY(bool flip);
    bool isFlipY() const { return m_flipY; }

    /// The node that draws the widget in its present state.
    virtual CCNode* getVirtualRenderer() { return this; }

    // These always reach the parts, and the children only when the widget cascades them.
    void setColor(const ccColor3B& color) override;
    void updateDisplayedColor(const ccColor3B& parentColor) override;
    void setOpacity(std::uint8_t opacity) override;
    void updateDisplayedOpacity(std::uint8_t parentOpacity) override;

    void visit() override;
    void onEnter() override;

    // Touches. They come from a TouchGroup, never from the scene. Points are in world space; a null touch is ignored.

    void setTouchEnabled(bool enabled) override { m_takesTouches = enabled; }
    bool isTouchEnabled() const override { return m_takesTouches; }
    void addTouchEventListener(Listener<TouchEventType> listener) { m_touchListener = std::move(listener); }

    virtual bool hitTest(const CCPoint& point);
    /// False when an ancestor clips the point away.
    bool clippingParentAreaContainPoint(const CCPoint& point) const;
    bool takesTouchAt(const CCPoint& point);

    virtual bool onTouchBegan(CCTouch* touch, CCEvent* event);
    virtual void onTouchMoved(CCTouch* touch, CCEvent* event);
    virtual void onTouchEnded(CCTouch* touch, CCEvent* event);
    virtual void onTouchCancelled(CCTouch* touch, CCEvent* event);
    /// A touch has begun somewhere else.
    virtual void didNotSelectSelf() {}

    const CCPoint& getTouchStartPos() const { return m_touchStartPos; }
    const CCPoint& getTouchMovePos() const { return m_touchMovePos; }
    const CCPoint& getTouchEndPos() const { return m_touchEndPos; }

    /// Each phase of a widget's touch passes up through its ancestors this way, so that one of them can scroll.
    virtual void checkChildInfo(TouchEventType phase, Widget* sender, const CCPoint& point);
    /// The view that has taken the widget's touch over to scroll with it. Such a touch ends as cancelled.
    Widget* dragOwner() const { return m_dragOwner; }
    void setDragOwner(Widget& view) { m_dragOwner = &view; }

protected:
    /// A new widget of the same class, with the properties that the class adds to those of Widget.
    virtual Ref<Widget> duplicate() const { return makeRef<Widget>(); }

    /// The widget that really holds the children and nodes.
    virtual const Widget& contentHolder() const { return *this; }
    Widget& contentHolder() { return const_cast<Widget&>(std::as_const(*this).contentHolder()); }

    /// Holds the parts. It covers the widget's box, and has its origin at the lower left corner of that.
    CCNode& face() const { return *m_face; }
    /// The widget's box in its own space.
    CCRect localBox() const;

    template <class Part>
    Ref<Part> addPart()
    {
        const auto part = makeRef<Part>();
        part->init();
        m_face->addChild(part);
        return part;
    }
    /// Stretches a part over the widget's box, flipped as the widget is.
    void fitPart(CCNode& part) const;
    /// The same for a picture, which may have nine slices.
    void fitSkin(Skin& skin) const;
    /// Makes the parts a little larger, as the answer to a press.
    void zoomParts(bool zoomed);

    /// The size of what the widget shows. From the first call on, the widget ignores its custom size by default.
    void setNaturalSize(const CCSize& size);
    /// Whether the widget has its custom size, rather than that of what it shows.
    bool hasCustomSize() const { return m_customSizeGiven && !isIgnoreContentAdaptWithSize(); }
    /// Works the size out afresh, and has the parts arranged.
    void refresh();

    Look look() const;
    /// Called after any change to the size, the anchor, the flipping or the look.
    virtual void arrangeParts() {}
    virtual void tintParts();
    virtual void sizeChanged();
    /// A child has come, gone, or changed in a way that matters to a layout.
    virtual void childrenChanged() {}

    void childAdded(CCNode& child) override;
    void childRemoved(CCNode& child) override;

    /// Whether scrolling views hear of this widget's touches.
    virtual bool sharesTouches() const { return true; }
    /// A touch has ended inside the widget. The touch listener is told next.
    virtual void clicked() {}

    /// The listener is a copy, since it may be replaced while it runs.
    template <class Event>
    void raise(Listener<Event> listener, Event event)
    {
        if (listener)
            listener(*Ref(this), event);
    }

private:
    void copyProperties(const Widget& model);
    void enlist(Roster<CCNode>& roster, CCNode* node, int zOrder, int tag);
    void removeListed(const Roster<CCNode>& roster, bool cleanup);
    std::optional<CCSize> parentSize() const;
    Widget* enclosingWidget() const;
    void shareTouch(TouchEventType phase, const CCPoint& point);
    bool keepsTouchAt(const CCPoint& point);
    void finishTouch(TouchEventType phase, const CCPoint& point);

    std::string m_name;
    int m_actionTag = 0;
    Ref<CCNode> m_face;
    Roster<CCNode> m_listedChildren;
    Roster<CCNode> m_nodes;

    CCSize m_size;
    CCSize m_customSize;
    std::optional<CCSize> m_naturalSize;
    bool m_customSizeGiven = false;
    bool m_ignoreSize = false;
    CCPoint m_sizePercent;
    CCPoint m_positionPercent;
    Measure m_sizeType = Measure::Absolute;
    Measure m_positionType = Measure::Absolute;
    /// By LayoutParameterType.
    std::array<Ref<LayoutParameter>, 3> m_layoutParameters;

    bool m_enabled = true;
    bool m_bright = true;
    bool m_focused = false;
    BrightStyle m_brightStyle = BrightStyle::Normal;
    bool m_flipX = false;
    bool m_flipY = false;

    bool m_takesTouches = false;
    CCPoint m_touchStartPos;
    CCPoint m_touchMovePos;
    CCPoint m_touchEndPos;
    Weak<Widget> m_dragOwner;
    Listener<TouchEventType> m_touchListener;
};

} // namespace curtain::ui
