/*
 * Registers the scroll view, the table view and its cell, and connects script handlers to the
 * native delegates. A script calls registerScriptHandler with a function and an event constant;
 * registerHandler installs the shared delegate if the view has none and then stores the function
 * in the view. From then on the delegate looks the handler up for each event it forwards. A table
 * also gets the shared data source, which asks the script's handlers for the count, sizes and
 * cells.
 */
#include "bindings/ui/view_delegates.h"
#include "script/binder/module.h"

namespace curtain {

namespace {

/// A live view of the container's own size, which lasts as long as the container does.
LuaResults pushContentSize(CCScrollView& self, lua_State* L)
{
    // The container is asked through CCNode:: to bypass any override and reach the node's own
    // size. Equal addresses prove that the view returned that very object and not some other size,
    // which is the condition for a live view.
    const CCSize& size = self.getContentSize();
    CCNode* container = self.getContainer();
    if (container && &size == &container->CCNode::getContentSize()) {
        // The container is pushed first so that lua_gettop gives its index as the owner the view
        // is tied to. Pushing anything between these two lines would tie the view to the wrong
        // value.
        push(L, container);
        binder::pushView(L, const_cast<CCSize*>(&size), binder::scriptType<CCSize>, true, lua_gettop(L));
    } else {
        // Without a container that owns this size there is nothing to tie a view to, so it is
        // pushed as an ordinary value.
        push(L, size);
    }
    // In the first branch two values lie on the stack. Returning 1 hands the script the top one,
    // the view, and not the container beneath it.
    return {1};
}

/// Scripts get their delegate with their first handler, but many of them still ask for it.
void ignoreDelegate(CCScrollView&, LuaRest) {}

// One template serves both views: the second parameter is the function that yields the matching
// shared delegate. Event is one of the constants bound on the class, such as kScrollViewScroll.
template <class View, auto scriptDelegate>
void registerHandler(View& self, ScriptHandler handler, int event)
{
    // A delegate that is already set stays in place. Without any, the handler would be stored but
    // no script delegate would forward events to it.
    if (!self.getDelegate())
        self.setDelegate(scriptDelegate());
    self.registerScriptHandler(std::move(handler), event);
}

// Takes the class by reference, so callers need a named variable and cannot pass the temporary at
// the end of a chain. Position 2, the event, may be nil; the touch at position 1 is not marked so.
template <class T>
void bindTouchPhases(ScriptClass<T>& type)
{
    type.template method<&T::ccTouchBegan>("ccTouchBegan", nullable<2>)
        .template method<&T::ccTouchMoved>("ccTouchMoved", nullable<2>)
        .template method<&T::ccTouchEnded>("ccTouchEnded", nullable<2>)
        .template method<&T::ccTouchCancelled>("ccTouchCancelled", nullable<2>);
}

void bindScrollView(Module& lua)
{
    // These numbers come from the native enumerators themselves, so they stay right if the
    // enumeration is reordered.
    lua.constant("kCCScrollViewDirectionNone", kCCScrollViewDirectionNone)
        .constant("kCCScrollViewDirectionHorizontal", kCCScrollViewDirectionHorizontal)
        .constant("kCCScrollViewDirectionVertical", kCCScrollViewDirectionVertical)
        .constant("kCCScrollViewDirectionBoth", kCCScrollViewDirectionBoth);

    using T = CCScrollView;
    auto type = lua.type<T, CCLayer>("CCScrollView");
    bindTouchPhases(type);
    // create(size) means create(size, nullptr), and setContentOffset(point) means
    // setContentOffset(point, false), as defaults() fills the last argument. The addChild forms
    // are taken from CCNode, because any addChild declared in a derived class would hide them from
    // &T::addChild.
    type.constructor<>()
        .destructor()
        .function<overload<>(&T::create)>("create")
        .function<overload<const CCSize&, CCNode*>(&T::create)>("create", nullable<2>, defaults(nullptr))
        .method<&T::init>("init")
        .method<&T::initWithViewSize>("initWithViewSize", nullable<2>, defaults(nullptr))
        .method<&T::setContentOffset>("setContentOffset", defaults(false))
        .method<&T::getContentOffset>("getContentOffset")
        .method<&T::setContentOffsetInDuration>("setContentOffsetInDuration")
        .method<overload<float, bool>(&T::setZoomScale)>("setZoomScale")
        .method<overload<float>(&T::setZoomScale)>("setZoomScale")
        .method<&T::getZoomScale>("getZoomScale")
        .method<&T::setZoomScaleInDuration>("setZoomScaleInDuration")
        .method<&T::minContainerOffset>("minContainerOffset")
        .method<&T::maxContainerOffset>("maxContainerOffset")
        .method<&T::isNodeVisible>("isNodeVisible")
        .method<&T::pause>("pause", nullable<1>)
        .method<&T::resume>("resume", nullable<1>)
        .method<&T::isDragging>("isDragging")
        .method<&T::isTouchMoved>("isTouchMoved")
        .method<&T::isBounceable>("isBounceable")
        .method<&T::setBounceable>("setBounceable")
        .method<&T::getViewSize>("getViewSize")
        .method<&T::setViewSize>("setViewSize")
        .method<&T::getContainer>("getContainer")
        .method<&T::setContainer>("setContainer", nullable<1>)
        .method<&T::getDirection>("getDirection")
        .method<&T::setDirection>("setDirection")
        .method<&T::setContentSize>("setContentSize", constant<1>)
        .method<&pushContentSize>("getContentSize")
        .method<&T::updateInset>("updateInset")
        .method<&T::isClippingToBounds>("isClippingToBounds")
        .method<&T::setClippingToBounds>("setClippingToBounds")
        .method<overload<CCNode*>(&CCNode::addChild)>("addChild")
        .method<overload<CCNode*, int>(&CCNode::addChild)>("addChild")
        .method<overload<CCNode*, int, int>(&CCNode::addChild)>("addChild")
        .method<&T::setTouchEnabled>("setTouchEnabled")
        .constant("kScrollViewScroll", T::kScrollViewScroll)
        .constant("kScrollViewZoom", T::kScrollViewZoom)
        .constant("kScrollViewStop", T::kScrollViewStop)
        .method<&registerHandler<T, scriptScrollViewDelegate>>("registerScriptHandler")
        .method<&T::unregisterScriptHandler>("unregisterScriptHandler")
        .method<&T::getScriptHandler>("getScriptHandler")
        .method<&ignoreDelegate>("setDelegate");
}

void bindTableViewCell(Module& lua)
{
    using T = CCTableViewCell;
    // The cell has neither constructor<>() nor destructor(), since the pool owns a new cell. A
    // script must hand it to a table, or otherwise have it retained, before the pool is drained.
    // getObjectID and setObjectID are second names for the index, so setting one changes what the
    // other reads.
    lua.type<T, CCNode>("CCTableViewCell")
        // Unlike every other `new`, this one leaves the object to the pool.
        .function("new", [] { return makeAutoreleased<T>(); })
        .method<&T::getIdx>("getIdx")
        .method<&T::setIdx>("setIdx")
        .method<&T::reset>("reset")
        .method<&T::getIdx>("getObjectID")
        .method<&T::setIdx>("setObjectID");
}

/// A table that cannot be made is no value at all, not even nil.
LuaResults createTableView(lua_State* L, const CCSize& size, CCNode* container)
{
    // No script handler can be registered on the table yet, so a count asked for during creation
    // comes out as 0. Scripts register their handlers first and call reloadData afterwards.
    CCTableView* table = CCTableView::create(scriptTableViewDataSource(), size, container);
    if (!table)
        return {0};
    push(L, table);
    return {1};
}

void bindTableView(Module& lua)
{
    lua.constant("kCCTableViewFillTopDown", kCCTableViewFillTopDown)
        .constant("kCCTableViewFillBottomUp", kCCTableViewFillBottomUp);

    using T = CCTableView;
    auto type = lua.type<T, CCScrollView>("CCTableView");
    bindTouchPhases(type);
    // getVerticalFillOrder is cast so that scripts get a plain number to compare with the two
    // global constants. setDataSource puts back the shared data source and takes no object from
    // the script, and setDelegate does nothing, as for the scroll view.
    type.constructor<>()
        .destructor()
        .function<&createTableView>("create", nullable<2>, defaults(nullptr))
        .method<&T::initWithViewSize>("initWithViewSize", nullable<2>, defaults(nullptr))
        .method<&T::setVerticalFillOrder>("setVerticalFillOrder")
        .method("getVerticalFillOrder", [](T& self) { return static_cast<unsigned>(self.getVerticalFillOrder()); })
        .method<&T::updateCellAtIndex>("updateCellAtIndex")
        .method<&T::insertCellAtIndex>("insertCellAtIndex")
        .method<&T::removeCellAtIndex>("removeCellAtIndex")
        .method<&T::reloadData>("reloadData")
        .method<&T::dequeueCell>("dequeueCell")
        .method<&T::cellAtIndex>("cellAtIndex")
        .method<&T::scrollViewDidScroll>("scrollViewDidScroll", nullable<1>)
        .method(
            "scrollViewDidZoom", [](T& self, CCScrollView* zoomed) { self.scrollViewDidZoom(zoomed); }, nullable<1>)
        .method<&T::updateContentSize>("_updateContentSize")
        .constant("kTableViewScroll", T::kTableViewScroll)
        .constant("kTableViewZoom", T::kTableViewZoom)
        .constant("kTableCellTouched", T::kTableCellTouched)
        .constant("kTableCellHighLight", T::kTableCellHighLight)
        .constant("kTableCellUnhighLight", T::kTableCellUnhighLight)
        .constant("kTableCellWillRecycle", T::kTableCellWillRecycle)
        .constant("kTableCellSizeForIndex", T::kTableCellSizeForIndex)
        .constant("kTableCellSizeAtIndex", T::kTableCellSizeAtIndex)
        .constant("kNumberOfCellsInTableView", T::kNumberOfCellsInTableView)
        .method<&registerHandler<T, scriptTableViewDelegate>>("registerScriptHandler")
        .method<&T::unregisterAllScriptHandler>("unregisterAllScriptHandler")
        .method<&ignoreDelegate>("setDelegate")
        .method("setDataSource", [](T& self) { self.setDataSource(scriptTableViewDataSource()); });
}

} // namespace

void bindViews(Module& lua)
{
    bindScrollView(lua);
    bindTableViewCell(lua);
    bindTableView(lua);
}

} // namespace curtain
