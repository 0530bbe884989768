/*
 * Registers CCComponent and CCComponentContainer with the script module. Scripts can create
 * components but not containers, as the container has no factory or constructor here.
 */
#include "script/binder/module.h"
#include "stage/component.h"
#include "stage/node.h"

namespace curtain {

void bindComponents(Module& lua)
{
    using T = CCComponent;
    // The owner may be set to nil, which allows a component to be detached. The name has a getter
    // alone, so scripts can't rename a component here.
    lua.type<T, CCObject>("CCComponent")
        .function<&T::create>("create")
        .method<&T::isEnabled>("isEnabled")
        .method<&T::setEnabled>("setEnabled")
        .method<&T::getName>("getName")
        .method<&T::setOwner>("setOwner", nullable<1>)
        .method<&T::getOwner>("getOwner");

    using Container = CCComponentContainer;
    lua.type<Container>("CCComponentContainer")
        .method<&Container::get>("get")
        .method<&Container::add>("add")
        .method<overload<const std::string&>(&Container::remove)>("remove")
        .method<&Container::removeAll>("removeAll")
        .method<&Container::visit>("visit")
        .method<&Container::isEmpty>("isEmpty");
}

} // namespace curtain
