// The skeletal-animation kit: armatures and their parts. These are engine objects, so that a user datum is emptied when
// its object goes, but for scripts they have no base.

#include "authoring/bonekit/armature.h"
#include "authoring/bonekit/displays.h"
#include "script/binder/module.h"

namespace curtain {

namespace {

using namespace boneKit;

void bindTransform(Module& lua)
{
    using T = DBTransform;
    // The constructor that takes a T copies another transform; the other takes nothing. Skews and
    // scales are plain fields, but rotation has no field here and goes through its two accessors.
    lua.type<T>("DBTransform")
        .field<&T::x>("x")
        .field<&T::y>("y")
        .field<&T::skewX>("skewX")
        .field<&T::skewY>("skewY")
        .field<&T::scaleX>("scaleX")
        .field<&T::scaleY>("scaleY")
        .method<&T::getRotation>("getRotation")
        .method<&T::setRotation>("setRotation")
        .constructor<T>()
        .constructor<>()
        .method("toString", [](const T&) { return ""; });
}

void bindPart(Module& lua)
{
    using T = DBObject;
    // The common base of Bone and Slot, so what is bound here reaches scripts through both. update
    // is overloaded, and only the form without arguments is offered.
    lua.type<T>("DBObject")
        .constructor<>()
        .destructor()
        .field<&T::global>("global")
        .field<&T::origin>("origin")
        .field<&T::offset>("offset")
        .field<&T::tween>("tween")
        .method<&T::setVisible>("setVisible")
        .method<&T::getVisible>("getVisible")
        .method<&T::getArmature>("getArmature")
        .method<&T::setArmature>("setArmature", nullable<1>)
        .method<&T::dispose>("dispose")
        .method<overload<>(&T::update)>("update");
}

// The unnamed namespace gives this function internal linkage, which keeps it apart from the
// bindBone that registers CCBone. Merging the two sources into one translation unit would make the
// names clash.
void bindBone(Module& lua)
{
    using T = Bone;
    // Visibility, the owning armature, the transforms and update come from DBObject and are not
    // repeated here. setDisplay may be given nil, but addChild and removeChild are not marked so
    // and expect an object.
    lua.type<T, DBObject>("Bone")
        .constructor<>()
        .destructor()
        .method<&T::getChildArmature>("getChildArmature")
        .method<&T::getDisplay>("getDisplay")
        .method<&T::setDisplay>("setDisplay", nullable<1>)
        .field<&T::displayController>("displayController")
        .method<&T::contains>("contains", nullable<1>)
        .method<&T::addChild>("addChild")
        .method<&T::removeChild>("removeChild")
        .method<&T::updateColor>("updateColor");
}

void bindSlot(Module& lua)
{
    using T = Slot;
    // setDisplayValue and setDisplay are two script names for one setter, so a change to
    // Slot::setDisplay affects both. The constructor takes a DisplayBridge, a type scripts know
    // only as the opaque IDisplayBridge.
    lua.type<T, DBObject>("Slot")
        .constructor<DisplayBridge*>(nullable<1>)
        .destructor()
        .method<&T::getZOrder>("getZOrder")
        .method<&T::setZOrder>("setZOrder")
        .method<&T::getBlendMode>("getBlendMode")
        .method<&T::setBlendMode>("setBlendMode", nullable<1>, echoed<1>)
        .method<&T::getDisplay>("getDisplay")
        .method<&T::setDisplay>("setDisplayValue", nullable<1>)
        .method<&T::getChildArmature>("getChildArmature")
        .method<&T::setChildArmature>("setChildArmature", nullable<1>)
        .method<&T::setDisplay>("setDisplay", nullable<1>)
        .method<&T::changeDisplay>("changeDisplay")
        .method<&T::updateVisible>("updateVisible")
        .method<&T::updateChildArmatureAnimation>("updateChildArmatureAnimation");
}

void bindArmature(Module& lua)
{
    using T = Armature;
    // removeSlot and removeBone both end in removeDBObject, and addBone in addChild; the lambdas
    // only fix the argument's type. Leaving out the parent gives an empty name, so addBone(bone)
    // becomes addChild(bone, ""). sortBone and sortSlot are called on the class, not on an
    // armature. As Armature has no script base, its dispatcher side is reached through
    // __EventDispatcher__.
    lua.type<T>("Armature")
        .field<&T::name>("name")
        .method<&T::getAnimation>("getAnimation")
        .constructor<Object*>(nullable<1>)
        .method<&T::dispose>("dispose")
        .method<&T::invalidUpdate>("invalidUpdate")
        .method<&T::advanceTime>("advanceTime")
        .method<&T::getSlot>("getSlot", nullable<1>)
        .method<&T::getSlotByDisplay>("getSlotByDisplay", nullable<1>)
        .method("removeSlot", [](T& armature, Slot& slot) { armature.removeDBObject(slot); })
        .method<&T::removeSlotByName>("removeSlotByName", nullable<1>)
        .method<&T::getBone>("getBone", nullable<1>)
        .method<&T::getBoneByDisplay>("getBoneByDisplay", nullable<1>)
        .method("removeBone", [](T& armature, Bone& bone) { armature.removeDBObject(bone); })
        .method<&T::removeBoneByName>("removeBoneByName", nullable<1>)
        .method<&T::addChild>("addChild", nullable<2>, defaults(""))
        .method(
            "addBone", [](T& armature, Bone& bone, const std::string& parent) { armature.addChild(bone, parent); },
            nullable<2>, defaults(""))
        .method<&T::updateSlotsZOrder>("updateSlotsZOrder")
        .method<&T::addDBObject>("addDBObject")
        .method<&T::removeDBObject>("removeDBObject")
        .function<&T::sortBone>("sortBone", constant<1, 2>)
        .method<&T::sortBoneList>("sortBoneList")
        .method<&T::arriveAtFrame>("arriveAtFrame", nullable<2>)
        .function<&T::sortSlot>("sortSlot")
        .baseView<EventDispatcher>("__EventDispatcher__");
}

} // namespace

// The opaque types come first. They give scripts names for values they can hold and pass but not
// look into, such as the bridge for a Slot's constructor or the ranked bones.
void bindBoneKitParts(Module& lua)
{
    // "Frame" is the timelines' type.
    lua.opaque<boneKit::Frame>("boneKit::Frame")
        .opaque<TimelineState>("TimelineState")
        .opaque<DisplayBridge>("IDisplayBridge")
        .opaque<EventDispatcher>("EventDispatcher")
        .opaque<Armature::RankedBone>("std::pair<int,Bone*>");
    // Gives scripts an Object to create, which can serve as the argument of Armature's
    // constructor; that argument may also be nil.
    lua.type<Object>("Object").constructor<>().destructor();
    bindTransform(lua);
    // Registers DBObject ahead of bindBone and bindSlot, which both name it as their base.
    bindPart(lua);
    bindBone(lua);
    bindSlot(lua);
    bindArmature(lua);
}

} // namespace curtain
