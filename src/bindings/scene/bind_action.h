#pragma once

#include "script/binder/module.h"
#include "stage/action.h"

namespace curtain {

/// Binds an action class with its one `create`, to which the options belong.
template <class T, class Base = CCActionInterval, class... Options>
ScriptClass<T> bindAction(Module& lua, const char* name, const Options&... options)
{
    return lua.type<T, Base>(name).template function<&T::create>("create", options...);
}

} // namespace curtain
