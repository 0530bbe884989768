#include "extras/physics/physics_collision_event.h"
#include "extras/physics/physics_world.h"
#include "script/binder/module.h"

namespace curtain {

namespace {

/// Scripts can only hold it.
struct ConstraintHandle {
    cpConstraint* constraint;
};

template <class T>
ScriptClass<T> bindJointKind(Module& lua, const char* name)
{
    return lua.type<T, CCJoint>(name)
        .template method<&T::getAnchrA>("getAnchrA")
        .template method<&T::setAnchrA>("setAnchrA")
        .template method<&T::getAnchrB>("getAnchrB")
        .template method<&T::setAnchrB>("setAnchrB");
}

void bindJoints(Module& lua)
{
    lua.constant("UNKNOWN", UNKNOWN)
        .constant("PIN_JOINT", PIN_JOINT)
        .constant("SLIDE_JOINT", SLIDE_JOINT)
        .constant("PIVOT_JOINT", PIVOT_JOINT)
        .constant("GROOVE_JOINT", GROOVE_JOINT)
        .constant("DAMPED_SPRING", DAMPED_SPRING)
        .constant("DAMPED_ROTARY_SPRING", DAMPED_ROTARY_SPRING)
        .constant("ROTARY_LIMIT", ROTARY_LIMIT)
        .constant("RATCHET_JOINT", RATCHET_JOINT)
        .constant("GEAR_JOINT", GEAR_JOINT)
        .constant("SIMPLE_MOTOR", SIMPLE_MOTOR);

    lua.opaque<ConstraintHandle>("cpConstraint");
    lua.type<CCJoint, CCObject>("CCJoint")
        .method<&CCJoint::getBodyA>("getBodyA")
        .method<&CCJoint::getBodyB>("getBodyB")
        .method<&CCJoint::getJointType>("getJointType")
        .method("getConstraint", [](CCJoint& joint) { return ConstraintHandle{joint.getConstraint()}; })
        .method<&CCJoint::breakJoint>("breakJoint");

    bindJointKind<CCDampedSpringJoint>(lua, "CCDampedSpringJoint");
    bindJointKind<CCPivotJoint>(lua, "CCPivotJoint");
    bindJointKind<CCPinJoint>(lua, "CCPinJoint")
        .method<&CCPinJoint::getDist>("getDist")
        .method<&CCPinJoint::setDist>("setDist");
    bindJointKind<CCSlideJoint>(lua, "CCSlideJoint")
        .method<&CCSlideJoint::getMin>("getMin")
        .method<&CCSlideJoint::setMin>("setMin")
        .method<&CCSlideJoint::getMax>("getMax")
        .method<&CCSlideJoint::setMax>("setMax");
    bindJointKind<CCGrooveJoint>(lua, "CCGrooveJoint")
        .method<&CCGrooveJoint::getGrooveA>("getGrooveA")
        .method<&CCGrooveJoint::setGrooveA>("setGrooveA")
        .method<&CCGrooveJoint::getGrooveB>("getGrooveB")
        .method<&CCGrooveJoint::setGrooveB>("setGrooveB");
}

void split(const CCPoint& point, float* x, float* y)
{
    *x = point.x;
    *y = point.y;
}

LuaResults getUserData(CCPhysicsCollisionEvent& event, lua_State* L)
{
    void* data = event.getUserData();
    data ? lua_pushlightuserdata(L, data) : lua_pushnil(L);
    return {1};
}

void setUserData(CCPhysicsCollisionEvent& event, lua_State* L, LuaAny data)
{
    ensure(lua_isnil(L, data.index) || lua_isuserdata(L, data.index), "a user datum or nil is expected.");
    const binder::Box* box = binder::toBox(L, data.index);
    event.setUserData(box ? box->target() : lua_touserdata(L, data.index));
}

void bindCollisionEvent(Module& lua)
{
    using T = CCPhysicsCollisionEvent;
    lua.type<T, CCObject>("CCPhysicsCollisionEvent")
        .method<&T::getWorld>("getWorld")
        .method<&T::getBody1>("getBody1")
        .method<&T::getBody2>("getBody2")
        .method<&T::isFirstContact>("isFirstContact")
        .method<&T::getElasticity>("getElasticity")
        .method<&T::setElasticity>("setElasticity")
        .method<&T::getFriction>("getFriction")
        .method<&T::setFriction>("setFriction")
        .method("getSurfaceVelocities", [](T& self, float* x, float* y) { split(self.getSurfaceVelocities(), x, y); })
        .method<&T::getSurfaceVelocities>("getSurfaceVelocities")
        .method<&T::setSurfaceVelocities>("setSurfaceVelocities")
        .method("setSurfaceVelocities",
                [](T& self, float x, float y) {
                    self.setSurfaceVelocities({x, y});
                })
        .method<&T::getCount>("getCount")
        .method("getNormal", [](T& self, int index, float* x, float* y) { split(self.getNormal(index), x, y); })
        .method<&T::getNormal>("getNormal")
        .method("getPoint", [](T& self, int index, float* x, float* y) { split(self.getPoint(index), x, y); })
        .method<&T::getPoint>("getPoint")
        .method<&T::getDepth>("getDepth")
        .method<&getUserData>("getUserData")
        .method<&setUserData>("setUserData");
}

/// An operation with another vector, which may also be given as two numbers.
template <auto Operation>
void bindWithOperand(ScriptClass<CCPhysicsVector> vector, const char* name)
{
    using T = CCPhysicsVector;
    vector.method(name, [](T& self, const T& other) { return (self.*Operation)(other.value()); })
        .method(name, [](T& self, float x, float y) {
            return (self.*Operation)({x, y});
        });
}

void bindVector(Module& lua)
{
    using T = CCPhysicsVector;
    const auto vector =
        lua.type<T, CCObject>("CCPhysicsVector")
            .function("create",
                      [](const CCPoint& point) {
                          return T::create({point.x, point.y});
                      })
            .function("create",
                      [](float x, float y) {
                          return T::create({x, y});
                      })
            .function<&T::createForAngle>("createForAngle")
            .function<&T::createForRotation>("createForRotation")
            .method(
                "getValue", [](T& self, float* x, float* y) { split(self.getValue(), x, y); }, defaults(0, 0))
            .method<&T::negate>("negate")
            .method<&T::multi>("multi")
            .method<&T::perp>("perp")
            .method<&T::rperp>("rperp")
            .method<&T::length>("length")
            .method<&T::lengthsq>("lengthsq")
            .method<&T::angle>("angle")
            .method<&T::rotation>("rotation")
            .method<&T::sum>("sum");
    bindWithOperand<&T::equal>(vector, "equal");
    bindWithOperand<&T::add>(vector, "add");
    bindWithOperand<&T::sub>(vector, "sub");
    bindWithOperand<&T::dot>(vector, "dot");
    bindWithOperand<&T::cross>(vector, "cross");
    bindWithOperand<&T::rotate>(vector, "rotate");
    bindWithOperand<&T::dist>(vector, "dist");
    bindWithOperand<&T::distsq>(vector, "distsq");
}

} // namespace

void bindPhysicsJoints(Module& lua)
{
    bindJoints(lua);
    bindCollisionEvent(lua);
    bindVector(lua);
}

} // namespace curtain
