// The skeletal-animation kit: its nodes, and the manager of the files that they are built from.

#include "authoring/bonekit/bone_kit.h"
#include "authoring/bonekit/displays.h"
#include "base/array.h"
#include "script/binder/module.h"
#include "script/host/call_script.h"

namespace curtain {

namespace {

using namespace boneKit;
using Text = const std::string&;

// The number is ignored: each Name<N> is the same string reference. It is there so that expanding
// a pack of integers yields one parameter per integer, and Factories<1, 2>::byName takes two
// strings.
template <int>
using Name = Text;

/// The forms of the factories that take the first so many of the ArmatureNames.
template <int... N>
struct Factories {
    // The names fill ArmatureNames from the front, and members beyond the pack keep their initial
    // values. With the pack <1, 2> the call passes {first, second}.
    static CCBoneKit* byName(Name<N>... names) { return CCBoneKit::createByName({names...}); }

    static CCBoneKit* byDir(Text directory, Name<N>... names)
    {
        // DataFiles::in makes the pair of files out of a directory, so this form and byFiles end
        // in the same createByFiles.
        return CCBoneKit::createByFiles(DataFiles::in(directory), {names...});
    }

    static CCBoneKit* byFiles(Text skeleton, Text atlas, Name<N>... names)
    {
        return CCBoneKit::createByFiles({skeleton, atlas}, {names...});
    }

    // Takes the class by reference, because the five instantiations add their forms to the same
    // CCBoneKit registration one after another.
    static void bind(ScriptClass<CCBoneKit>& kit)
    {
        kit.function<&byName>("createByName", nullable<N...>, echoed<N...>);
        // Positions shift by the arguments that come before the names: one directory here, two
        // files below. For the pack <1, 2> that gives 1, 2, 3 here and 1, 2, 3, 4 for
        // createByFiles.
        kit.function<&byDir>("createByDir", nullable<1, (N + 1)...>, echoed<1, (N + 1)...>);
        kit.function<&byFiles>("createByFiles", nullable<1, 2, (N + 2)...>, echoed<1, 2, (N + 2)...>);
    }
};

void bindKitNode(Module& lua)
{
    using T = CCBoneKit;
    ScriptClass<T> kit = lua.type<T, CCNode>("CCBoneKit");
    // The forms that share a script name differ in their argument count: createByName takes one to
    // five arguments, createByDir two to six and createByFiles three to seven.
    Factories<1, 2, 3, 4, 5>::bind(kit);
    Factories<1, 2, 3, 4>::bind(kit);
    Factories<1, 2, 3>::bind(kit);
    Factories<1, 2>::bind(kit);
    Factories<1>::bind(kit);
    kit.function<&T::create>("create", nullable<1>)
        .method<&T::getDisplayNode>("getDisplayNode")
        .method<&T::getArmature>("getArmature")
        .method<&T::getAnimation>("getAnimation")
        .method<&T::getAnimationList>("getAnimationList")
        .method<&T::setBoneTexture>("setBoneTexture", nullable<1, 2, 3>)
        .method<&T::registerScriptHandler>("registerScriptHandler", nullable<2>)
        .method<&T::unregisterScriptHandler>("unregisterScriptHandler", nullable<1>)
        .method<&T::unregisterAllScriptHandler>("unregisterAllScriptHandler")
        .method<&T::hasScriptHandler>("hasScriptHandler", nullable<1>, echoed<1>)
        .method<&T::getScriptHandler>("getScriptHandler", nullable<1>);
}

// Builds the completion callback for both asynchronous loaders. The closure owns its copy of the
// handler, so the callback can run long after the script call that started the load has returned.
auto whenLoaded(ScriptHandler handler)
{
    // Both loaders report the same text, so a handler shared between them cannot tell from it
    // which one has finished.
    return [handler = std::move(handler)] { callScript(handler, std::string_view("loadDataFilesAsync")); };
}

void bindManager(Module& lua)
{
    using T = CCDBManager;
    // Every loader ends in loadData or loadDataAsync with a DataFiles, given as two paths or found
    // from a directory. In the asynchronous forms the handler comes last and is not among the
    // nullable positions. unloadData with one name passes an empty string for the atlas.
    lua.type<T>("CCDBManager")
        .function<&T::getInstance>("getInstance")
        .function<&T::destroyInstance>("destroyInstance")
        .method(
            "loadData",
            [](T& manager, Text skeletonFile, Text atlasFile, Text skeleton, Text atlas) {
                manager.loadData({skeletonFile, atlasFile}, skeleton, atlas);
            },
            nullable<1, 2, 3, 4>, echoed<1, 2, 3, 4>)
        .method(
            "loadDataAsync",
            [](T& manager, Text skeletonFile, Text atlasFile, Text skeleton, Text atlas, ScriptHandler handler) {
                manager.loadDataAsync({skeletonFile, atlasFile}, skeleton, atlas, whenLoaded(handler));
            },
            nullable<1, 2, 3, 4>, echoed<1, 2, 3, 4>)
        .method(
            "loadDataByDir",
            [](T& manager, Text directory, Text skeleton, Text atlas) {
                manager.loadData(DataFiles::in(directory), skeleton, atlas);
            },
            nullable<1, 2, 3>, echoed<1, 2, 3>)
        .method(
            "loadDataByDirAsync",
            [](T& manager, Text directory, Text skeleton, Text atlas, ScriptHandler handler) {
                manager.loadDataAsync(DataFiles::in(directory), skeleton, atlas, whenLoaded(handler));
            },
            nullable<1, 2, 3>, echoed<1, 2, 3>)
        .method<&T::unloadData>("unloadData", nullable<1, 2>, echoed<1, 2>)
        .method(
            "unloadData", [](T& manager, Text skeleton) { manager.unloadData(skeleton, ""); }, nullable<1>, echoed<1>);
}

void bindDisplays(Module& lua)
{
    // CCDBNode is placed inside the boneKit table, whereas the types below are registered on the
    // module itself; hence its second, qualified name.
    lua.table("boneKit")
        .type<CCDBNode, Object>("CCDBNode", "boneKit::CCDBNode")
        .constructor<CCNode*>(nullable<1>)
        .destructor()
        .method<&CCDBNode::getNode>("getNode", constant<0>);

    using T = CCDBAtlasNode;
    // Both types are registered before CCDBAtlasNode, which exposes itself as each of them.
    lua.opaque<OwnDisplay, Object>("boneKit::Object").opaque<CCTextureProtocol>("CCTextureProtocol");
    // The node is registered with CCNode as its one script base. Its other sides are reached
    // through members: __CCTextureProtocol__ gives the texture protocol and __boneKit__Object__
    // the result of asDisplay.
    lua.type<T, CCNode>("CCDBAtlasNode")
        .constructor<>()
        .destructor()
        .method<&T::isOpacityModifyRGB>("isOpacityModifyRGB")
        .method<&T::setOpacityModifyRGB>("setOpacityModifyRGB")
        .method<&T::getColor>("getColor", view)
        .method<&T::setColor>("setColor", constant<1>)
        .method<&T::setOpacity>("setOpacity")
        .baseView<CCTextureProtocol>("__CCTextureProtocol__")
        .getter<&T::asDisplay>("__boneKit__Object__", native("__boneKit"));
}

} // namespace

void bindBoneKitNodes(Module& lua)
{
    bindDisplays(lua);
    bindKitNode(lua);
    bindManager(lua);
}

} // namespace curtain
