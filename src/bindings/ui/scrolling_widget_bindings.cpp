/*
 * Binds the scrolling containers: a free scroll view, a list built on it and a view of pages.
 * bindScrollingWidgets registers the shared scroll interface first, then the three classes, with
 * the scroll view ahead of the list that derives from it. The scroll view and the page view share
 * bindScrollingLayout for their common layout methods. Jumps and scrolls to edges or percentages
 * all end in two C++ calls, jumpTo and scrollTo, which take a target with an x and a y part,
 * either of which may be absent.
 */
#include "bindings/ui/widget_binding_tools.h"
#include "ui/widgets/list_view.h"
#include "ui/widgets/page_view.h"

namespace curtain {

namespace {

using namespace ui;

// Fixes Layout as the base, so it suits only classes that derive from it directly. The list view
// has ScrollView as its base and is therefore registered without this helper.
template <class T>
ScriptClass<T> bindScrollingLayout(Module& lua, const char* name)
{
    // In constant<0> the index 0 stands for the object itself, since getDescription takes no
    // arguments. baseView adds UIScrollInterface beside the main base, Layout.
    return bindCreatable<T, Layout>(lua, name)
        .template method<&T::getDescription>("getDescription", constant<0>)
        .template method<&T::setLayoutType>("setLayoutType")
        .template method<&T::getLayoutType>("getLayoutType", constant<0>)
        .template method<&T::update>("update")
        .template baseView<UIScrollInterface>("__UIScrollInterface__");
}

/// In percent from the left and from the top.
enum Edge { kStay = -1, kLeft = 0, kTop = 0, kRight = 100, kBottom = 100 };

// Turns an edge into one part of a scroll target. kStay gives an empty value, while kLeft and kTop
// give a real 0, so staying put and going to the start remain different: kRight gives 100.0, kTop
// gives 0.0 and kStay gives nothing.
std::optional<float> percentOf(Edge edge)
{
    return edge == kStay ? std::nullopt : std::optional(static_cast<float>(edge));
}

// Binds a jump and a scroll to the same place. The edges are template arguments, so the lambdas
// can use them without a capture. X must come first: both are of type Edge and kLeft equals kTop,
// so the compiler accepts a swapped pair.
template <Edge X, Edge Y>
void bindEdge(ScriptClass<ScrollView> scrollView, const char* jumpName, const char* scrollName)
{
    scrollView.method(jumpName,
                      [](ScrollView& self) {
                          self.jumpTo({percentOf(X), percentOf(Y)});
                      })
        .method(scrollName, [](ScrollView& self, float time, bool decelerating) {
            // The time and the deceleration flag come from the script and are passed on as they
            // are; only the target is fixed.
            self.scrollTo({percentOf(X), percentOf(Y)}, time, decelerating);
        });
}

void bindScrollTargets(ScriptClass<ScrollView> scrollView)
{
    // An edge on one axis leaves the other at kStay. For jumpToTop the target is {empty, 0}, and
    // for jumpToRight it is {100, empty}.
    bindEdge<kStay, kTop>(scrollView, "jumpToTop", "scrollToTop");
    bindEdge<kStay, kBottom>(scrollView, "jumpToBottom", "scrollToBottom");
    bindEdge<kLeft, kStay>(scrollView, "jumpToLeft", "scrollToLeft");
    bindEdge<kRight, kStay>(scrollView, "jumpToRight", "scrollToRight");
    // Corners set both axes: jumpToBottomLeft, for example, goes to {0, 100}.
    bindEdge<kLeft, kTop>(scrollView, "jumpToTopLeft", "scrollToTopLeft");
    bindEdge<kRight, kTop>(scrollView, "jumpToTopRight", "scrollToTopRight");
    bindEdge<kLeft, kBottom>(scrollView, "jumpToBottomLeft", "scrollToBottomLeft");
    bindEdge<kRight, kBottom>(scrollView, "jumpToBottomRight", "scrollToBottomRight");

    using T = ScrollView;
    // clang-format off
    scrollView.method("jumpToPercentVertical", [](T& self, float percent) { self.jumpTo({.y = percent}); })
        .method("jumpToPercentHorizontal", [](T& self, float percent) { self.jumpTo({.x = percent}); })
        .method("jumpToPercentBothDirection", [](T& self, const CCPoint& percent) {
            // Both parts of the point are always set, so a script that wants to leave one axis
            // alone has to use the vertical or horizontal call.
            self.jumpTo({percent.x, percent.y});
        }, constant<1>)
        .method("scrollToPercentVertical", [](T& self, float percent, float time, bool decelerating) {
            // Only y is named, so x keeps its default in the target. The percentage is not clamped
            // here.
            self.scrollTo({.y = percent}, time, decelerating);
        })
        .method("scrollToPercentHorizontal", [](T& self, float percent, float time, bool decelerating) {
            self.scrollTo({.x = percent}, time, decelerating);
        })
        .method("scrollToPercentBothDirection", [](T& self, const CCPoint& percent, float time, bool decelerating) {
            self.scrollTo({percent.x, percent.y}, time, decelerating);
        }, constant<1>);
    // clang-format on
}

void bindScrollViewWidget(Module& lua)
{
    // These lists give no values, so the position of a name is what counts. A new name belongs
    // where its enumerator stands, not simply at the end.
    bindSeries(lua,
               {"SCROLLVIEW_DIR_NONE", "SCROLLVIEW_DIR_VERTICAL", "SCROLLVIEW_DIR_HORIZONTAL", "SCROLLVIEW_DIR_BOTH"});
    bindSeries(lua,
               {"SCROLLVIEW_EVENT_SCROLL_TO_TOP", "SCROLLVIEW_EVENT_SCROLL_TO_BOTTOM",
                "SCROLLVIEW_EVENT_SCROLL_TO_LEFT", "SCROLLVIEW_EVENT_SCROLL_TO_RIGHT", "SCROLLVIEW_EVENT_SCROLLING",
                "SCROLLVIEW_EVENT_BOUNCE_TOP", "SCROLLVIEW_EVENT_BOUNCE_BOTTOM", "SCROLLVIEW_EVENT_BOUNCE_LEFT",
                "SCROLLVIEW_EVENT_BOUNCE_RIGHT"});

    using T = ScrollView;
    // The class is held in a variable because two more helpers add to it before the remaining
    // methods are chained.
    auto scrollView = bindScrollingLayout<T>(lua, "ScrollView");
    bindContents(scrollView);
    bindScrollTargets(scrollView);
    // The size getter is marked view and its setter constant<1>, as for other structs passed by
    // reference.
    scrollView.method<&T::setDirection>("setDirection")
        .method<&T::getDirection>("getDirection")
        .method<&T::getInnerContainer>("getInnerContainer")
        .method<&T::setInnerContainerSize>("setInnerContainerSize", constant<1>)
        .method<&T::getInnerContainerSize>("getInnerContainerSize", constant<0>, view)
        .method<&T::setBounceEnabled>("setBounceEnabled")
        .method<&T::isBounceEnabled>("isBounceEnabled", constant<0>)
        .method<&T::setInertiaScrollEnabled>("setInertiaScrollEnabled")
        .method<&T::isInertiaScrollEnabled>("isInertiaScrollEnabled", constant<0>)
        .method<withHandler<&T::addEventListenerScrollView>>("addEventListenerScrollView", functionOnly<1>);
}

void bindListView(Module& lua)
{
    bindSeries(lua,
               {"LISTVIEW_GRAVITY_LEFT", "LISTVIEW_GRAVITY_RIGHT", "LISTVIEW_GRAVITY_CENTER_HORIZONTAL",
                "LISTVIEW_GRAVITY_TOP", "LISTVIEW_GRAVITY_BOTTOM", "LISTVIEW_GRAVITY_CENTER_VERTICAL"});
    bindSeries(lua, {"LISTVIEW_ONSELECTEDITEM_START", "LISTVIEW_ONSELECTEDITEM_END"});

    using T = ListView;
    // ScrollView is the base, so the jump and scroll calls are not listed again. Methods that take
    // a widget mark it as nullable, while those that go by index, such as removeItem, have no such
    // mark.
    bindCreatable<T, ScrollView>(lua, "ListView")
        .method<&T::getDescription>("getDescription", constant<0>)
        .method<&T::setDirection>("setDirection")
        .method<&T::setGravity>("setGravity")
        .method<&T::setItemsMargin>("setItemsMargin")
        .method<&T::setItemModel>("setItemModel", nullable<1>)
        .method<&T::pushBackDefaultItem>("pushBackDefaultItem")
        .method<&T::insertDefaultItem>("insertDefaultItem")
        .method<&T::pushBackCustomItem>("pushBackCustomItem", nullable<1>)
        .method<&T::insertCustomItem>("insertCustomItem", nullable<1>)
        .method<&T::removeItem>("removeItem")
        .method<&T::removeLastItem>("removeLastItem")
        .method<&T::removeAllItems>("removeAllItems")
        .method<&T::getItem>("getItem")
        .method<&T::getItems>("getItems")
        .method<&T::getIndex>("getIndex", constant<0>, nullable<1>)
        .method<&T::getCurSelectedIndex>("getCurSelectedIndex", constant<0>)
        .method<&T::requestRefreshView>("requestRefreshView")
        .method<&T::refreshView>("refreshView")
        .method<&T::sortAllChildren>("sortAllChildren")
        .method<withHandler<&T::addEventListenerListView>>("addEventListenerListView", functionOnly<1>);
}

void bindPageView(Module& lua)
{
    // Turning is the only event, so it is bound by its enumerator; the two touch directions go in
    // as a series.
    lua.constant("PAGEVIEW_EVENT_TURNING", PageViewEventType::Turning);
    bindSeries(lua, {"PAGEVIEW_TOUCHLEFT", "PAGEVIEW_TOUCHRIGHT"});

    using T = PageView;
    auto pageView = bindScrollingLayout<T>(lua, "PageView");
    bindTouchPhases(pageView);
    // A page can be removed by pointer or by index, under two separate names, so no overload has
    // to be chosen.
    pageView.method<&T::addPage>("addPage", nullable<1>)
        .method<&T::insertPage>("insertPage", nullable<1>)
        .method<&T::addWidgetToPage>("addWidgetToPage", nullable<1>)
        .method<&T::removePage>("removePage", nullable<1>)
        .method<&T::removePageAtIndex>("removePageAtIndex")
        .method<&T::removeAllPages>("removeAllPages")
        .method<&T::getPage>("getPage")
        .method<&T::getPages>("getPages")
        .method<&T::scrollToPage>("scrollToPage")
        .method<&T::getCurPageIndex>("getCurPageIndex", constant<0>)
        .method<withHandler<&T::addEventListenerPageView>>("addEventListenerPageView", functionOnly<1>);
}

} // namespace

void bindScrollingWidgets(Module& lua)
{
    // bindScrollingLayout refers to this type through baseView, so it is registered before the
    // classes that use it.
    lua.opaque<UIScrollInterface>("UIScrollInterface");
    bindScrollViewWidget(lua);
    // ListView names ScrollView as its base and so has to follow bindScrollViewWidget.
    bindListView(lua);
    bindPageView(lua);
}

} // namespace curtain
