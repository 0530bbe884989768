#include "extras/physics/physics_collision_event.h"
#include "extras/physics/physics_debug_node.h"
#include "extras/physics/physics_world.h"
#include "scene/actions/point_array.h"
#include "script/binder/module.h"
#include "script/host/call_script.h"

namespace curtain {

namespace {

using Body = CCPhysicsBody;
using Vector = CCPhysicsVector;

/// A list of x, y, x, y. One of odd length has no vertexes.
std::vector<CCPoint> vertexesOf(lua_State* L, LuaTable table)
{
    std::vector<float> numbers;
    for (int key = 1; lua_rawgeti(L, table.index, key), !lua_isnil(L, -1); ++key, lua_pop(L, 1))
        numbers.push_back(static_cast<float>(lua_tonumber(L, -1)));
    lua_pop(L, 1);

    std::vector<CCPoint> vertexes;
    for (std::size_t i = 0; numbers.size() % 2 == 0 && i < numbers.size(); i += 2)
        vertexes.emplace_back(numbers[i], numbers[i + 1]);
    return vertexes;
}

/// A getter of a point, as two numbers that scripts may also pass in.
template <class T, auto Get>
void asTwoNumbers(T& self, float* x, float* y)
{
    const CCPoint point = (self.*Get)();
    *x = point.x;
    *y = point.y;
}

template <void (Body::*Set)(const CCPoint&)>
void bindVectorSetter(ScriptClass<Body> body, const char* name)
{
    body.method(name, [](Body& self, const Vector& value) { (self.*Set)(value.getValue()); })
        .template method<Set>(name)
        .method(name, [](Body& self, float x, float y) {
            (self.*Set)({x, y});
        });
}

template <void (Body::*Apply)(const CCPoint&, const CCPoint&)>
void bindPush(ScriptClass<Body> body, const char* name)
{
    body.method(
            name,
            [](Body& self, const Vector& push, float x, float y) {
                (self.*Apply)(push.getValue(), {x, y});
            },
            defaults(0, 0))
        .method(
            name,
            [](Body& self, const CCPoint& push, float x, float y) {
                (self.*Apply)(push, {x, y});
            },
            defaults(0, 0))
        .method(
            name,
            [](Body& self, float pushX, float pushY, float x, float y) {
                (self.*Apply)({pushX, pushY}, {x, y});
            },
            defaults(0, 0));
}

/// What bodies and shapes have in common.
template <class T>
void bindSurface(ScriptClass<T> type)
{
    type.template method<&T::getElasticity>("getElasticity")
        .template method<&T::setElasticity>("setElasticity")
        .template method<&T::getFriction>("getFriction")
        .template method<&T::setFriction>("setFriction")
        .template method<&T::isSensor>("isSensor")
        .template method<&T::setIsSensor>("setIsSensor")
        .template method<&T::getCollisionType>("getCollisionType")
        .template method<&T::setCollisionType>("setCollisionType")
        .template method<&T::getCollisionGroup>("getCollisionGroup")
        .template method<&T::setCollisionGroup>("setCollisionGroup")
        .template method<&T::getCollisionLayers>("getCollisionLayers")
        .template method<&T::setCollisionLayers>("setCollisionLayers");
}

void addCollisionScriptListener(CCPhysicsWorld& world, ScriptHandler handler, int typeA, int typeB)
{
    const auto listener = [handler](const char* phase, CCPhysicsCollisionEvent& event) {
        return callScript(handler, phase, event) != 0;
    };
    world.addCollisionListener(listener, typeA, typeB);
}

void bindWorld(Module& lua)
{
    using T = CCPhysicsWorld;
    lua.type<CCPhysicsDebugNode, CCNode>("CCPhysicsDebugNode");
    lua.type<T, CCNode>("CCPhysicsWorld")
        .function("create", [] { return T::create(); })
        .function<&T::create>("create")
        .method<&T::createDebugNode>("createDebugNode")
        .method<&asTwoNumbers<T, &T::getGravity>>("getGravity", defaults(0, 0))
        .method<&T::setGravity>("setGravity")
        .method<&T::getDamping>("getDamping")
        .method<&T::setDamping>("setDamping")
        .method<&T::getIdleSpeedThreshold>("getIdleSpeedThreshold")
        .method<&T::setIdleSpeedThreshold>("setIdleSpeedThreshold")
        .method(
            "createCircleBody",
            [](T& self, float mass, float radius, float x, float y) {
                return self.createCircleBody(mass, radius, {x, y});
            },
            defaults(0, 0))
        .method<&T::createBoxBody>("createBoxBody")
        .method(
            "createPolygonBody",
            [](T& self, lua_State* L, float mass, LuaTable list, float x, float y) {
                return self.createPolygonBody(mass, vertexesOf(L, list), {x, y});
            },
            defaults(0, 0))
        .method(
            "createPolygonBody",
            [](T& self, float mass, const CCPointArray& list, float x, float y) {
                return self.createPolygonBody(mass, list.fetchPoints(), {x, y});
            },
            defaults(0, 0))
        .method<&T::getAllBodies>("getAllBodies")
        .method<&T::addBody>("addBody")
        .method<&T::getBodyByTag>("getBodyByTag")
        .method<&T::removeBodyByTag>("removeBodyByTag", defaults(true))
        .method<&T::removeBody>("removeBody", nullable<1>, defaults(true))
        .method<&T::removeAllBodies>("removeAllBodies", defaults(true))
        .method<&T::start>("start")
        .method<&T::stop>("stop")
        .method<&T::step>("step")
        .method<&addCollisionScriptListener>("addCollisionScriptListener")
        .method<&T::removeCollisionListener>("removeCollisionScriptListener")
        .method<&T::removeAllCollisionListeners>("removeAllCollisionListeners");
}

using T = Body;

void bindBodyMotion(ScriptClass<T> body)
{
    body.method<&T::isSleeping>("isSleeping")
        .method<&T::activate>("activate")
        .method<&T::sleep>("sleep")
        .method<&T::getMass>("getMass")
        .method<&T::setMass>("setMass")
        .method<&T::getInertia>("getInertia")
        .method<&T::setInertia>("setInertia")
        .method<&asTwoNumbers<T, &T::getVelocity>>("getVelocity", defaults(0, 0))
        .method<&T::getVelocityLimit>("getVelocityLimit")
        .method<&T::setVelocityLimit>("setVelocityLimit")
        .method<&T::getAngleVelocity>("getAngleVelocity")
        .method<&T::setAngleVelocity>("setAngleVelocity")
        .method<&T::getAngleVelocityLimit>("getAngleVelocityLimit")
        .method<&T::setAngleVelocityLimit>("setAngleVelocityLimit")
        .method<&asTwoNumbers<T, &T::getForce>>("getForce", defaults(0, 0))
        .method<&T::getTorque>("getTorque")
        .method<&T::setTorque>("setTorque")
        .method<&T::resetForces>("resetForces")
        .method<&asTwoNumbers<T, &T::getPosition>>("getPosition", defaults(0, 0))
        .method<&T::getPositionX>("getPositionX")
        .method<&T::getPositionY>("getPositionY")
        .method<&T::setPosition>("setPosition")
        .method("setPosition",
                [](T& self, float x, float y) {
                    self.setPosition({x, y});
                })
        .method<&T::setPositionX>("setPositionX")
        .method<&T::setPositionY>("setPositionY")
        .method<&T::getAngle>("getAngle")
        .method<&T::setAngle>("setAngle")
        .method<&T::getRotation>("getRotation")
        .method<&T::setRotation>("setRotation")
        .method<&T::dist>("dist");
    bindVectorSetter<&T::setVelocity>(body, "setVelocity");
    bindVectorSetter<&T::setForce>(body, "setForce");
    bindPush<&T::applyForce>(body, "applyForce");
    bindPush<&T::applyImpulse>(body, "applyImpulse");
}

void bindBodyShapes(ScriptClass<T> body)
{
    body.method<&T::addSegmentShape>("addSegmentShape")
        .method(
            "addCircleShape",
            [](T& self, float radius, float x, float y) {
                return self.addCircleShape(radius, {x, y});
            },
            defaults(0, 0))
        .method(
            "addBoxShape",
            [](T& self, float width, float height, float x, float y) {
                return self.addBoxShape(width, height, {x, y});
            },
            defaults(0, 0))
        .method(
            "addPolygonShape",
            [](T& self, lua_State* L, LuaTable list, float x, float y) {
                return self.addPolygonShape(vertexesOf(L, list), {x, y});
            },
            defaults(0, 0))
        .method(
            "addPolygonShape",
            [](T& self, const CCPointArray& list, float x, float y) {
                return self.addPolygonShape(list.fetchPoints(), {x, y});
            },
            defaults(0, 0))
        .method<&T::removeShapeAtIndex>("removeShapeAtIndex")
        .method<&T::removeShape>("removeShape")
        .method<&T::removeAllShape>("removeAllShape");
    bindSurface(body);
}

Body::Anchors anchors(const Vector& a, const Vector& b)
{
    return {a.getValue(), b.getValue()};
}

void bindBodyJoints(ScriptClass<T> body)
{
    body.method("pinJoint", [](T& self, T& other, Vector& a, Vector& b) { return self.pinJoint(other, anchors(a, b)); })
        .method("pinJoint", [](T& self, T& other) { return self.pinJoint(other, {}); })
        .method(
            "dampedSpringJoint",
            [](T& self, T& other, Vector& a, Vector& b, float length, float stiffness, float damping) {
                return self.dampedSpringJoint(other, anchors(a, b), length, stiffness, damping);
            },
            defaults(0, 0))
        .method(
            "dampedSpringJoint",
            [](T& self, T& other, float length, float stiffness, float damping) {
                return self.dampedSpringJoint(other, {}, length, stiffness, damping);
            },
            defaults(0, 0))
        .method("slideJoint",
                [](T& self, T& other, Vector& a, Vector& b, float min, float max) {
                    return self.slideJoint(other, anchors(a, b), min, max);
                })
        .method("slideJoint",
                [](T& self, T& other, float min, float max) { return self.slideJoint(other, {}, min, max); })
        .method("pivotJoint",
                [](T& self, T& other, Vector& pivot) { return self.pivotJointAt(other, pivot.getValue()); })
        .method("pivotJoint",
                [](T& self, T& other, Vector& a, Vector& b) { return self.pivotJoint(other, anchors(a, b)); })
        .method("pivotJoint", [](T& self, T& other) { return self.pivotJoint(other, {}); })
        .method<&T::getJointsWith>("getJointsWith", nullable<1>)
        .method<&T::breakAllJoints>("breakAllJoints")
        .method<&T::breakJointByType>("breakJointByType");
}

} // namespace

void bindPhysicsWorld(Module& lua)
{
    bindWorld(lua);

    const auto body = lua.type<T, CCObject>("CCPhysicsBody")
                          .function<&T::defaultStaticBody>("defaultStaticBody")
                          .function<&T::createStaticBody>("createStaticBody")
                          .function<&T::create>("create")
                          .method<&T::getName>("getName")
                          .method<&T::setName>("setName", nullable<1>)
                          .method<&T::getTag>("getTag")
                          .method<&T::setTag>("setTag")
                          .method<&T::bind>("bind")
                          .method<&T::unbind>("unbind")
                          .method<&T::getNode>("getNode")
                          .method<&T::removeSelf>("removeSelf", defaults(true));
    bindBodyMotion(body);
    bindBodyShapes(body);
    bindBodyJoints(body);

    bindSurface(lua.type<CCPhysicsShape, CCObject>("CCPhysicsShape"));
}

} // namespace curtain
