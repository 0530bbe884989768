/*
 * Registers with Lua the three colour structs, their makers and conversions, and two comparisons.
 * The fields r, g and b come from one shared template, and the alpha field is added where a struct
 * has one.
 */
#include "base/color.h"
#include "script/binder/module.h"

namespace curtain {

namespace {

template <class T>
ScriptClass<T> bindColor(Module& lua, const char* name)
{
    // Returns the open class so that the caller can go on adding fields to it.
    return lua.type<T>(name)
        .template constructor<>()
        .destructor()
        .template field<&T::r>("r")
        .template field<&T::g>("g")
        .template field<&T::b>("b");
}

} // namespace

void bindColors(Module& lua)
{
    // This struct has no alpha, so nothing is added here.
    bindColor<ccColor3B>(lua, "ccColor3B");
    bindColor<ccColor4B>(lua, "ccColor4B").field<&ccColor4B::a>("a");
    bindColor<ccColor4F>(lua, "ccColor4F").field<&ccColor4F::a>("a");

    lua.function<&ccc3>("ccc3")
        .function<&ccc4>("ccc4")
        .function<&ccc4f>("ccc4f")
        .function<&ccc4FFromccc3B>("ccc4FFromccc3B")
        .function<&ccc4FFromccc4B>("ccc4FFromccc4B")
        .function<&ccc4BFromccc4F>("ccc4BFromccc4F")
        .function("ccc3BEqual", [](ccColor3B a, ccColor3B b) { return a == b; })
        .function("ccc4FEqual", [](ccColor4F a, ccColor4F b) { return a == b; });
}

} // namespace curtain
