/*
 * Registers with Lua the reference counting of the base object. The box of each object counts the
 * references that scripts hold, and retain, release and autorelease keep that count in step with
 * the object's own.
 */
#include "script/binder/module.h"

namespace curtain {

namespace {

binder::Box& selfBox(lua_State* L)
{
    // In a method call the object itself is at stack index 1.
    return *binder::toBox(L, 1);
}

void retain(CCObject& object, lua_State* L)
{
    object.retain();
    // Without this count a later release from the script would find nothing to take.
    ++selfBox(L).references;
}

void release(CCObject& object, lua_State* L)
{
    // Releases only if the script still holds a reference, so surplus calls leave the references
    // of C++ code alone.
    if (binder::takeScriptReference(selfBox(L)))
        object.release();
}

CCObject* autorelease(CCObject& object, lua_State* L)
{
    // Without a reference to give up, the object is returned unchanged.
    return binder::takeScriptReference(selfBox(L)) ? object.autorelease() : &object;
}

/// Without the reference that the call itself holds.
unsigned retainCount(const CCObject& object)
{
    // An object with one owner counts 2 during the call and is reported as 1.
    return object.retainCount() - 1;
}

} // namespace

void bindObject(Module& lua)
{
    using T = CCObject;
    lua.type<T>("CCObject")
        .method<&release>("release")
        .method<&retain>("retain")
        .method<&autorelease>("autorelease")
        .method<&copyOf<T>>("copy", owned)
        .method("isSingleReference", [](T& object) { return retainCount(object) == 1; })
        .method<&retainCount>("retainCount")
        .method<&T::update>("update");
}

} // namespace curtain
