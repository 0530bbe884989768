/*
 * Registers five classes of the armature library with the script module, so that Lua can build
 * bones, skins, tweens and display managers. Control enters at bindBones, which hands its module
 * to one binding function per class; the module is the only thing those functions share. Most
 * script names go straight to a C++ member, and where a signature does not suit a script call, a
 * lambda or displayTypeOf stands in between. The numbers in options such as nullable<1> or
 * constant<1> count a function's arguments from 1 without self, while constant<0> speaks of the
 * result.
 */
#include "authoring/armatures/armature.h"
#include "authoring/armatures/skin.h"
#include "script/binder/module.h"

namespace curtain {

namespace {

using Text = const std::string&;

/// Scripts get the kind of a display as a user datum, not as a number.
struct DisplayType {
    DisplayKind kind;
};

// Serves both CCBone and CCDisplayManager, which each have a getDisplayRenderNodeType. As a free
// function whose first parameter is the owner, it can be bound with method, the owner taking the
// place of self. The binding has to spell out displayTypeOf<T>, because only an instantiated
// template has an address to pass.
template <class T>
DisplayType displayTypeOf(const T& owner)
{
    // Brace initialisation refuses narrowing, so an owner whose getter returned something that
    // does not fit DisplayKind would fail to compile here.
    return {owner.getDisplayRenderNodeType()};
}

void bindBaseData(Module& lua)
{
    using T = CCBaseData;
    lua.type<T, CCObject>("CCBaseData")
        // A method, though it has no use for self: that is how scripts call it.
        .method("create", [](T&) { return T::create(); })
        .constructor<>()
        .field<&T::x>("x")
        .field<&T::y>("y")
        .method<&T::setColor>("setColor", constant<1>)
        .method<&T::getColor>("getColor");
}

void bindSkin(Module& lua)
{
    using T = CCSkin;
    // CCSkin overloads create, so its bare address would be ambiguous: overload<Text> and
    // overload<> pick one form each, and both go under one script name. The initWithFile lambda
    // pins the call to a single argument. getSkinData gives a view, which stays valid through the
    // skin, so a script should not use it after the skin has gone.
    lua.type<T, CCSprite>("CCSkin")
        .function<overload<Text>(&T::create)>("create", nullable<1>)
        .function<overload<>(&T::create)>("create")
        .function<&T::createWithSpriteFrameName>("createWithSpriteFrameName", nullable<1>)
        .constructor<>()
        .method<&T::initWithSpriteFrameName>("initWithSpriteFrameName", nullable<1>)
        .method(
            "initWithFile", [](T& skin, Text file) { return skin.initWithFile(file); }, nullable<1>)
        .method<&T::updateArmatureTransform>("updateArmatureTransform")
        .method<&T::updateTransform>("updateTransform")
        .method<&T::nodeToWorldTransform>("nodeToWorldTransform")
        .method<&T::nodeToWorldTransformAR>("nodeToWorldTransformAR")
        .method<&T::getSkinData>("getSkinData", view)
        .method(
            "setSkinData", [](T& skin, const CCBaseData& data) { skin.setSkinData(data); }, constant<1>)
        .method<&T::getBone>("getBone")
        .method<&T::setBone>("setBone", nullable<1>)
        .method<&T::getDisplayName>("getDisplayName", constant<0>);
}

void bindBone(Module& lua)
{
    using T = CCBone;
    // create has a single C++ form whose argument has a default. Taking its address loses that
    // default, hence the lambda for a call without arguments; init has two real overloads instead.
    // Of the two addDisplay forms only the CCNode one is nullable, which leaves one candidate when
    // the first argument is nil. removeFromParent joins the bone's form, which takes the recursion
    // flag, with the one inherited from CCNode.
    lua.type<T, CCNode>("CCBone")
        .function<&T::create>("create", nullable<1>)
        .function("create", [] { return T::create(); })
        .constructor<>()
        .destructor()
        .method<overload<Text>(&T::init)>("init", nullable<1>)
        .method<overload<>(&T::init)>("init")
        .method<overload<CCNode*, int>(&T::addDisplay)>("addDisplay", nullable<1>)
        .method<overload<const CCDisplayData*, int>(&T::addDisplay)>("addDisplay")
        .method<&T::removeDisplay>("removeDisplay")
        .method<&T::changeDisplayWithIndex>("changeDisplayWithIndex")
        .method<&T::addChildBone>("addChildBone", nullable<1>)
        .method<&T::setParentBone>("setParentBone", nullable<1>)
        .method<&T::getParentBone>("getParentBone")
        .method("removeFromParent", [](T& bone, bool recursion) { bone.removeFromParent(recursion); })
        .method<&CCNode::removeFromParent>("removeFromParent")
        .method<&T::removeChildBone>("removeChildBone", nullable<1>)
        .method<&T::update>("update")
        .method<&T::updateDisplayedColor>("updateDisplayedColor", constant<1>)
        .method<&T::updateDisplayedOpacity>("updateDisplayedOpacity")
        .method<&T::setColor>("setColor", constant<1>)
        .method<&T::setOpacity>("setOpacity")
        .method<&T::updateColor>("updateColor")
        .method<&T::updateZOrder>("updateZOrder")
        .method<&T::setZOrder>("setZOrder")
        .method<&T::getTween>("getTween")
        .method<&T::setTransformDirty>("setTransformDirty")
        .method<&T::isTransformDirty>("isTransformDirty")
        .method<&T::nodeToArmatureTransform>("nodeToArmatureTransform")
        .method<&T::nodeToWorldTransform>("nodeToWorldTransform")
        .method<&T::getDisplayRenderNode>("getDisplayRenderNode")
        .method<&displayTypeOf<T>>("getDisplayRenderNodeType")
        .method<&T::getArmature>("getArmature")
        .method<&T::setArmature>("setArmature", nullable<1>)
        .method<&T::getChildArmature>("getChildArmature")
        .method<&T::setChildArmature>("setChildArmature", nullable<1>)
        .method<&T::getDisplayManager>("getDisplayManager", constant<0>)
        .method<&T::setDisplayManager>("setDisplayManager", nullable<1>)
        .method<&T::getIgnoreMovementBoneData>("getIgnoreMovementBoneData")
        .method<&T::setIgnoreMovementBoneData>("setIgnoreMovementBoneData")
        .method<&T::getName>("getName", constant<0>)
        .method<&T::setName>("setName", nullable<1>)
        .method<&T::getWorldInfo>("getWorldInfo", constant<0>);
}

void bindTween(Module& lua)
{
    using T = CCTween;
    // play is narrowed to the form that takes movement data and four integers; the bare address of
    // an overloaded member could not be passed as a template argument.
    lua.type<T, CCProcessBase>("CCTween")
        .function<&T::create>("create", nullable<1>)
        .constructor<>()
        .destructor()
        .method<&T::init>("init", nullable<1>)
        .method<overload<CCMovementBoneData*, int, int, int, int>(&T::play)>("play", nullable<1>)
        .method<&T::gotoAndPlay>("gotoAndPlay")
        .method<&T::gotoAndPause>("gotoAndPause")
        .method<&T::setAnimation>("setAnimation", nullable<1>)
        .method<&T::getAnimation>("getAnimation", constant<0>);
}

void bindDisplayManager(Module& lua)
{
    using T = CCDisplayManager;
    lua.type<T, CCObject>("CCDisplayManager")
        .function<&T::create>("create", nullable<1>)
        .constructor<>()
        .destructor()
        .method<&T::init>("init", nullable<1>)
        .method<overload<CCNode*, int>(&T::addDisplay)>("addDisplay", nullable<1>)
        .method<overload<const CCDisplayData*, int>(&T::addDisplay)>("addDisplay")
        .method<&T::removeDisplay>("removeDisplay")
        .method<&T::getDecorativeDisplayList>("getDecorativeDisplayList")
        .method<&T::changeDisplayWithIndex>("changeDisplayWithIndex")
        .method<&T::getDisplayRenderNode>("getDisplayRenderNode")
        .method<&displayTypeOf<T>>("getDisplayRenderNodeType")
        .method<&T::getCurrentDisplayIndex>("getCurrentDisplayIndex")
        .method<&T::setVisible>("setVisible")
        .method<&T::isVisible>("isVisible")
        .method<&T::getContentSize>("getContentSize")
        .method<&T::getBoundingBox>("getBoundingBox")
        .method<&T::getAnchorPoint>("getAnchorPoint")
        .method<&T::getAnchorPointInPoints>("getAnchorPointInPoints")
        .method("containPoint",
                [](T& manager, float x, float y) {
                    // The braced pair becomes the method's point parameter, so containPoint(3, 4)
                    // asks the same question as a call with a point whose x is 3 and y is 4. The
                    // other registration takes such a point directly.
                    return manager.containPoint({x, y});
                })
        .method<&T::containPoint>("containPoint");
}

} // namespace

void bindBones(Module& lua)
{
    // Registered by name alone, so a script can hold and pass on a DisplayType but gets no access
    // to its kind field. It comes ahead of bindBone and bindDisplayManager, whose
    // getDisplayRenderNodeType returns one.
    lua.opaque<DisplayType>("DisplayType");
    bindBaseData(lua);
    bindSkin(lua);
    bindBone(lua);
    bindTween(lua);
    bindDisplayManager(lua);
}

} // namespace curtain
