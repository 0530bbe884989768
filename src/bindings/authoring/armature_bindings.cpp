/*
 * Registers the armature classes with a script module: the armature, its animation, the manager of
 * their data and the batch node. bindArmatures is the way in; it declares six opaque types and
 * then calls one function for each class, all on the same Module. Methods with a single form are
 * bound by address, while overloaded ones are chosen by overload<...> or wrapped in a lambda.
 * Script handlers go through scriptCallback before the engine gets them.
 */
#include "authoring/armatures/armature.h"
#include "authoring/armatures/armature_data_manager.h"
#include "authoring/armatures/batch_node.h"
#include "script/binder/module.h"
#include "script/host/call_script.h"

namespace curtain {

namespace {

using Text = const std::string&;

// create and init each come in three forms, with a name and a bone, with a name alone, and with
// nothing. The positions in nullable<...> count the script's arguments from 1 and leave out the
// object itself, so nullable<1> on the lambda for init concerns the name and not the armature.
// Count the same way when adding an entry whose lambda takes the object first.
void bindArmature(Module& lua)
{
    using T = CCArmature;
    lua.type<T, CCNode>("CCArmature")
        .function(
            "create", [](Text name, CCBone* bone) { return T::create(name, bone); }, nullable<1, 2>)
        .function(
            "create", [](Text name) { return T::create(name); }, nullable<1>)
        .function("create", [] { return T::create(); })
        .constructor<>()
        .destructor()
        .method<overload<Text, CCBone*>(&T::init)>("init", nullable<1, 2>)
        .method(
            "init", [](T& armature, Text name) { return armature.init(name); }, nullable<1>)
        .method<overload<>(&T::init)>("init")
        .method<&T::addBone>("addBone", nullable<1, 2>)
        .method<&T::getBone>("getBone", nullable<1>, constant<0>)
        .method<&T::changeBoneParent>("changeBoneParent", nullable<1, 2>)
        .method<&T::removeBone>("removeBone", nullable<1>)
        .method<&T::getBoneDic>("getBoneDic")
        .method<&T::boundingBox>("boundingBox")
        .method<&T::getBoneAtPoint>("getBoneAtPoint")
        .method<&T::visit>("visit")
        .method<&T::update>("update")
        .method<&T::draw>("draw")
        .method<&T::nodeToParentTransform>("nodeToParentTransform")
        .method<&T::updateOffsetPoint>("updateOffsetPoint")
        .method<&T::setBlendFunc>("setBlendFunc")
        .method<&T::getBlendFunc>("getBlendFunc")
        .method<&T::setAnimation>("setAnimation", nullable<1>)
        .method<&T::getAnimation>("getAnimation")
        .method<&T::getTexureAtlasWithTexture>("getTexureAtlasWithTexture", nullable<1>)
        .method<&T::getArmatureData>("getArmatureData", constant<0>)
        .method<&T::setArmatureData>("setArmatureData", nullable<1>)
        .method<&T::getBatchNode>("getBatchNode", constant<0>)
        .method<&T::setBatchNode>("setBatchNode", nullable<1>)
        .method<&T::getName>("getName", constant<0>)
        .method<&T::setName>("setName", nullable<1>)
        .method<&T::getTextureAtlas>("getTextureAtlas", constant<0>)
        .method<&T::setTextureAtlas>("setTextureAtlas", nullable<1>)
        .method<&T::getParentBone>("getParentBone")
        .method<&T::setParentBone>("setParentBone", nullable<1>)
        .method<&T::getVersion>("getVersion", constant<0>)
        .method<&T::setVersion>("setVersion")
        .method<&T::getArmatureTransformDirty>("getArmatureTransformDirty", constant<0>)
        .baseView<CCBlendProtocol>("__CCBlendProtocol__");
}

// The two event setters take a ScriptHandler from the script and pass on what scriptCallback makes
// of it. The handler is the only argument besides the object, hence functionOnly<1>.
void bindAnimation(Module& lua)
{
    using T = CCArmatureAnimation;
    // Shared by play and playWithIndex, so the two must agree in the parameters that these four
    // values stand for. If one of them gains or loses such a parameter, it needs a list of its
    // own.
    const auto ownValues = defaults(kOwnValue, kOwnValue, kOwnValue, kOwnEasing);
    lua.type<T, CCProcessBase>("CCArmatureAnimation")
        .function<&T::create>("create", nullable<1>)
        .constructor<>()
        .destructor()
        .method<&T::init>("init", nullable<1>)
        .method<&T::setSpeedScale>("setSpeedScale")
        .method<&T::getSpeedScale>("getSpeedScale", constant<0>)
        .method<&T::play>("play", nullable<1>, ownValues)
        // A number passes for a name above, so this form only words the error.
        .method<&CCProcessBase::play>("play")
        .method<&T::playWithIndex>("playWithIndex", ownValues)
        .method<&T::gotoAndPlay>("gotoAndPlay")
        .method<&T::gotoAndPause>("gotoAndPause")
        .method<&T::pause>("pause")
        .method<&T::resume>("resume")
        .method<&T::stop>("stop")
        .method<&T::getMovementCount>("getMovementCount")
        .method<&T::update>("update")
        .method<&T::getCurrentMovementID>("getCurrentMovementID")
        .method<&T::getUserObject>("getUserObject")
        .method<&T::setUserObject>("setUserObject", nullable<1>)
        .method<&T::getAnimationData>("getAnimationData")
        .method<&T::setAnimationData>("setAnimationData", nullable<1>)
        .method(
            "setMovementEventCallFunc",
            [](T& animation, ScriptHandler handler) { animation.setMovementEventCallFunc(scriptCallback(handler)); },
            functionOnly<1>)
        .method(
            "setFrameEventCallFunc",
            [](T& animation, ScriptHandler handler) { animation.setFrameEventCallFunc(scriptCallback(handler)); },
            functionOnly<1>);
}

// No constructor or destructor is bound for the manager; the entry that yields it is
// sharedArmatureDataManager. addArmatureFileInfo has a form with three texts and one with a single
// text, and overload<...> has to name the parameter types because the address alone would be
// ambiguous.
void bindDataManager(Module& lua)
{
    using T = CCArmatureDataManager;
    // Scripts call addArmatureFileInfoAsync, while native and reported are given this other name.
    // The constant keeps the three uses of it alike.
    constexpr const char* kAsyncName = "addArmatureFileInfoAsyncCallFunc";
    lua.type<T, CCObject>("CCArmatureDataManager")
        .function<&T::sharedArmatureDataManager>("sharedArmatureDataManager")
        .function<&T::purge>("purge")
        .method<&T::init>("init")
        .method<overload<Text, Text, Text>(&T::addArmatureFileInfo)>("addArmatureFileInfo")
        .method<overload<Text>(&T::addArmatureFileInfo)>("addArmatureFileInfo")
        .method<&T::removeArmatureFileInfo>("removeArmatureFileInfo", nullable<1>)
        .method<&T::addSpriteFrameFromFile>("addSpriteFrameFromFile", nullable<3>, defaults(""))
        .method<&T::isAutoLoadSpriteFile>("isAutoLoadSpriteFile")
        .method(
            "addArmatureFileInfoAsync",
            [](T& manager, Text image, Text plist, Text configFile, ScriptHandler handler) {
                manager.addArmatureFileInfoAsync(image, plist, configFile, scriptCallback(handler));
            },
            native(kAsyncName))
        .method(
            "addArmatureFileInfoAsync",
            [](T& manager, Text configFile, ScriptHandler handler) {
                // The handler is the second argument after the object, hence functionOnly<2>; in
                // the longer form it is the fourth. An entry whose arguments are reordered needs
                // its positions changed too.
                manager.addArmatureFileInfoAsync(configFile, scriptCallback(handler));
            },
            functionOnly<2>, native(kAsyncName), reported(kAsyncName));
}

// The three forms of addChild differ only in how many integers follow the child, and the child is
// argument 1 in each, so all of them carry nullable<1>. For removeChild, the form with the flag is
// the one bound.
void bindBatchNode(Module& lua)
{
    using T = CCBatchNode;
    lua.type<T, CCNode>("CCBatchNode")
        .function<&T::create>("create")
        .constructor<>()
        .destructor()
        .method<overload<CCNode*, int, int>(&T::addChild)>("addChild", nullable<1>)
        .method<overload<CCNode*, int>(&T::addChild)>("addChild", nullable<1>)
        .method<overload<CCNode*>(&T::addChild)>("addChild", nullable<1>)
        .method<overload<CCNode*, bool>(&T::removeChild)>("removeChild", nullable<1>)
        .method<&T::getTexureAtlasWithTexture>("getTexureAtlasWithTexture", nullable<1>);
}

} // namespace

void bindArmatures(Module& lua)
{
    // Two of these types are named again below: CCProcessBase as the base of CCArmatureAnimation,
    // and CCBlendProtocol as the base view of CCArmature. They are declared before the classes
    // that refer to them.
    lua.opaque<CCProcessBase>("CCProcessBase")
        .opaque<CCArmatureData>("CCArmatureData")
        .opaque<CCAnimationData>("CCAnimationData")
        .opaque<CCDisplayData>("CCDisplayData")
        .opaque<CCMovementBoneData>("CCMovementBoneData")
        .opaque<CCBlendProtocol>("CCBlendProtocol");
    bindArmature(lua);
    bindAnimation(lua);
    bindDataManager(lua);
    bindBatchNode(lua);
}

} // namespace curtain
