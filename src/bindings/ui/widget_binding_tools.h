/*
 * Supplies the building blocks that the widget binders share. Some start a class and return it for
 * further chaining, such as bindCreatable and bindDrawnWidget on top of it; others add a group of
 * methods to a class that already exists and return nothing. The latter take the class object by
 * value, since entries made through a copy reach the same class. ListenerBinding and withHandler
 * adapt native listeners so that a script function can be passed in their place.
 */
#pragma once

// The lines that several classes of widget bind under their own names.

#include "script/binder/module.h"
#include "script/host/call_script.h"
#include "ui/widgets/widget.h"

namespace curtain {

/// Globals with consecutive values, in the order of the native enumeration.
inline void bindSeries(Module& lua, std::initializer_list<const char*> names, int first = 0)
{
    // The first name gets `first` itself, the next one more. With first = -1, three names become
    // -1, 0 and 1. A name inserted in the middle shifts all that follow.
    for (const char* name : names)
        lua.constant(name, first++);
}

/// A class with `new`, `delete` and `create`.
template <class T, class Base>
ScriptClass<T> bindCreatable(Module& lua, const char* name)
{
    // T needs a default constructor and a create that is not overloaded, otherwise &T::create
    // would be ambiguous.
    return lua.type<T, Base>(name).template constructor<>().destructor().template function<&T::create>("create");
}

/// The binding of an operation that takes a Listener. The handler gets the widget and the event's number.
template <auto Add>
struct ListenerBinding;

// T and Event are deduced from the member pointer. Only the general template's declaration exists,
// so a method that does not take exactly one Listener fails to compile. The lambda holds its own
// copy of the handler, which therefore lasts as long as the listener is kept.
template <class T, class Event, void (T::*Add)(ui::Listener<Event>)>
struct ListenerBinding<Add> {
    static void call(T& self, ScriptHandler handler)
    {
        (self.*Add)([handler](ui::Widget& sender, Event event) { callScript(handler, &sender, event); });
    }
};

// Yields an ordinary function pointer, which can be given to method<> like any native member.
template <auto Add>
inline constexpr auto withHandler = &ListenerBinding<Add>::call;

/// The texture type, which may be left out.
inline constexpr auto kFromFile = defaults(ui::TextureType::File);

/// A widget of its own class that something draws.
template <class T>
ScriptClass<T> bindDrawnWidget(Module& lua, const char* name)
{
    // These getters go beyond bindCreatable, so T must have a virtual renderer. Widgets without
    // that entry start from bindCreatable instead.
    return bindCreatable<T, ui::Widget>(lua, name)
        .template method<&T::getDescription>("getDescription", constant<0>)
        .template method<&T::getContentSize>("getContentSize", constant<0>, view)
        .template method<&T::getVirtualRenderer>("getVirtualRenderer");
}

template <class T>
void bindAddingAndRemoving(ScriptClass<T> widget)
{
    // The overloads are named through CCNode because a derived class that declares some of them
    // hides the rest. addChild is virtual, so the override of the actual widget still runs.
    widget.template method<overload<CCNode*, int, int>(&CCNode::addChild)>("addChild", nullable<1>)
        .template method<overload<CCNode*, int>(&CCNode::addChild)>("addChild", nullable<1>)
        .template method<overload<CCNode*>(&CCNode::addChild)>("addChild", nullable<1>)
        .template method<overload<CCNode*, bool>(&CCNode::removeChild)>("removeChild", nullable<1>)
        .template method<overload<CCNode*>(&CCNode::removeChild)>("removeChild", nullable<1>)
        .template method<&T::removeAllChildren>("removeAllChildren")
        .template method<&T::removeAllChildrenWithCleanup>("removeAllChildrenWithCleanup");
}

// Includes bindAddingAndRemoving, so a caller needs one or the other, not both. Children and nodes
// are two separate sets of entries. For a nil name, getChildByName answers nil without starting
// the native lookup, which would otherwise receive a null pointer.
template <class T>
void bindContents(ScriptClass<T> widget)
{
    bindAddingAndRemoving(widget);
    widget.template method<&T::getChildren>("getChildren")
        .template method<&T::getChildrenCount>("getChildrenCount", constant<0>)
        .template method<&T::getChildByTag>("getChildByTag")
        .method(
            "getChildByName", [](T& self, const char* name) { return name ? self.getChildByName(name) : nullptr; },
            nullable<1>)
        .template method<overload<CCNode*, int, int>(&T::addNode)>("addNode", nullable<1>)
        .template method<overload<CCNode*, int>(&T::addNode)>("addNode", nullable<1>)
        .template method<overload<CCNode*>(&T::addNode)>("addNode", nullable<1>)
        .template method<&T::getNodeByTag>("getNodeByTag")
        .template method<&T::getNodes>("getNodes")
        .template method<&T::removeNode>("removeNode", nullable<1>)
        .template method<&T::removeNodeByTag>("removeNodeByTag")
        .template method<&T::removeAllNodes>("removeAllNodes");
}

// Both touch and event may be nil here.
template <class T>
void bindTouchPhases(ScriptClass<T> widget)
{
    widget.template method<&T::onTouchBegan>("onTouchBegan", nullable<1, 2>)
        .template method<&T::onTouchMoved>("onTouchMoved", nullable<1, 2>)
        .template method<&T::onTouchEnded>("onTouchEnded", nullable<1, 2>)
        .template method<&T::onTouchCancelled>("onTouchCancelled", nullable<1, 2>);
}

} // namespace curtain
