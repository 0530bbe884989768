#pragma once

#include "gfx/shared_cache.h"
#include "script/binder/module.h"

namespace curtain {

/// `delete` for a class that has a shared instance. That one is dropped, so the next request makes a new one.
template <class T>
void deleteInstance(T& self, lua_State* L)
{
    if (&self == SharedCache<T>::existing())
        SharedCache<T>::release();
    else if (binder::takeScriptReference(*binder::toBox(L, 1)))
        self.release();
}

} // namespace curtain
