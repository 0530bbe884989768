#pragma once

#include "extras/physics/joint.h"
#include "extras/physics/physics_shape.h"

#include <span>
#include <string>
#include <vector>

namespace curtain {

class CCArray;
class CCNode;
class CCPhysicsWorld;

/// A rigid body with its shapes and joints, and a node that follows it. It moves only while its world holds it.
/// A value that the simulation cannot use throws std::invalid_argument and changes nothing.
class CCPhysicsBody : public CCObject {
public:
    // None of these is added to the world.
    static CCPhysicsBody* create(CCPhysicsWorld& world, float mass, float moment);
    static CCPhysicsBody* createStaticBody(CCPhysicsWorld& world);
    /// All that this gives for one world share a rigid body.
    static CCPhysicsBody* defaultStaticBody(CCPhysicsWorld& world);

    CCPhysicsBody(CCPhysicsWorld& world, RigidBody& rigid);
    ~CCPhysicsBody() override;

    RigidBody& rigidBody() const { return *m_rigid; }

    const std::string& getName() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    bool isSleeping() const { return cpBodyIsSleeping(handle()); }
    void activate();
    void sleep();

    float getMass() const { return cpBodyGetMass(handle()); }
    void setMass(float mass);
    float getInertia() const { return cpBodyGetMoment(handle()); }
    void setInertia(float moment);

    // Place and motion. Angles and their velocities count clockwise, but torque counter-clockwise.

    CCPoint getPosition() const { return physics::toPoint(cpBodyGetPosition(handle())); }
    void setPosition(const CCPoint& position);
    float getPositionX() const { return getPosition().x; }
    void setPositionX(float x) { setPosition({x, getPositionY()}); }
    float getPositionY() const { return getPosition().y; }
    void setPositionY(float y) { setPosition({getPositionX(), y}); }
    float dist(const CCPhysicsBody& other) const;

    /// In radians.
    float getAngle() const { return 0 - cpBodyGetAngle(handle()); }
    void setAngle(float radians);
    /// In degrees.
    float getRotation() const { return getAngle() * physics::kDegreesPerRadian; }
    void setRotation(float degrees) { setAngle(degrees * physics::kRadiansPerDegree); }

    CCPoint getVelocity() const { return physics::toPoint(cpBodyGetVelocity(handle())); }
    void setVelocity(const CCPoint& velocity) { cpBodySetVelocity(handle(), physics::toVect(velocity)); }
    float getVelocityLimit() const { return m_rigid->velocityLimit; }
    void setVelocityLimit(float limit) { wake().velocityLimit = physics::notNegative(limit); }
    float getAngleVelocity() const { return 0 - cpBodyGetAngularVelocity(handle()); }
    void setAngleVelocity(float velocity) { cpBodySetAngularVelocity(handle(), -physics::bounded(velocity)); }
    float getAngleVelocityLimit() const { return m_rigid->angleVelocityLimit; }
    void setAngleVelocityLimit(float limit) { wake().angleVelocityLimit = physics::notNegative(limit); }

    // Forces last until they are reset. An offset is from the body's centre, along the world's axes.

    CCPoint getForce() const { return physics::toPoint(m_rigid->force); }
    void setForce(const CCPoint& force) { wake().force = physics::toVect(force); }
    float getTorque() const { return m_rigid->torque; }
    void setTorque(float torque) { wake().torque = physics::bounded(torque); }
    void resetForces();
    void applyForce(const CCPoint& force, const CCPoint& offset);
    void applyImpulse(const CCPoint& impulse, const CCPoint& offset);

    // Shapes, in the body's coordinates.

    CCPhysicsShape* addSegmentShape(const CCPoint& from, const CCPoint& to, float radius);
    CCPhysicsShape* addCircleShape(float radius, const CCPoint& offset);
    CCPhysicsShape* addBoxShape(float width, float height, const CCPoint& offset);
    CCPhysicsShape* addPolygonShape(std::span<const CCPoint> vertexes, const CCPoint& offset);
    void removeShapeAtIndex(int index);
    /// One that the body does not have is ignored.
    void removeShape(CCPhysicsShape* shape);
    void removeAllShape();

    // These set the value of every shape. The getters answer the largest value, or for integers the first shape's.

    float getElasticity() const { return largest(&CCPhysicsShape::getElasticity); }
    void setElasticity(float elasticity) { setEach(&CCPhysicsShape::setElasticity, elasticity); }
    float getFriction() const { return largest(&CCPhysicsShape::getFriction); }
    void setFriction(float friction) { setEach(&CCPhysicsShape::setFriction, friction); }
    bool isSensor() const;
    void setIsSensor(bool sensor) { setEach(&CCPhysicsShape::setIsSensor, sensor); }
    int getCollisionType() const { return first(&CCPhysicsShape::getCollisionType); }
    void setCollisionType(int type) { setEach(&CCPhysicsShape::setCollisionType, type); }
    int getCollisionGroup() const { return first(&CCPhysicsShape::getCollisionGroup); }
    void setCollisionGroup(int group) { setEach(&CCPhysicsShape::setCollisionGroup, group); }
    int getCollisionLayers() const { return first(&CCPhysicsShape::getCollisionLayers); }
    void setCollisionLayers(int layers) { setEach(&CCPhysicsShape::setCollisionLayers, layers); }

    // Joints, with another body of the same world. Anchor A is on this body.

    struct Anchors {
        CCPoint a;
        CCPoint b;
    };

    CCPinJoint* pinJoint(CCPhysicsBody& other, const Anchors& anchors);
    CCDampedSpringJoint* dampedSpringJoint(CCPhysicsBody& other, const Anchors& anchors, float restLength,
                                           float stiffness, float damping);
    CCSlideJoint* slideJoint(CCPhysicsBody& other, const Anchors& anchors, float min, float max);
    CCPivotJoint* pivotJoint(CCPhysicsBody& other, const Anchors& anchors);
    /// The pivot is in the world's coordinates.
    CCPivotJoint* pivotJointAt(CCPhysicsBody& other, const CCPoint& pivot);
    CCArray* getJointsWith(const CCPhysicsBody* other) const;
    void breakAllJoints();
    void breakJointByType(JointType type);

    /// The node is held, and takes the body's position and rotation after each step.
    void bind(CCNode* node);
    void unbind() { m_node = nullptr; }
    CCNode* getNode() const;

    /// Drops all shapes and joints, and leaves the world.
    void removeSelf(bool unbindNode);

private:
    friend class CCJoint;
    friend class CCPhysicsWorld;

    cpBody* handle() const { return m_rigid->get(); }
    RigidBody& wake();
    void reindex();

    void joinWorld();
    void leaveWorld();
    void moveNode();

    CCPhysicsShape* addShape(cpShape* shape);
    void placeShapes();
    float largest(float (CCPhysicsShape::*get)() const) const;
    int first(int (CCPhysicsShape::*get)() const) const { return m_shapes.empty() ? 0 : (m_shapes[0].get()->*get)(); }
    template <class Value>
    void setEach(void (CCPhysicsShape::*set)(Value), Value value)
    {
        for (CCPhysicsShape* shape : m_shapes)
            (shape->*set)(value);
    }

    template <class Joint, class Make, class... Lengths>
    Joint* join(CCPhysicsBody& other, Make make, const Anchors& anchors, Lengths... lengths);
    void forgetJoint(CCJoint& joint);

    Weak<CCPhysicsWorld> m_world;
    Ref<RigidBody> m_rigid;
    std::vector<Ref<CCPhysicsShape>> m_shapes;
    std::vector<Ref<CCJoint>> m_joints;
    Ref<CCNode> m_node;
    std::string m_name;
    int m_tag = 0;
    /// Shapes collide before their body is added to the world, but not after it has been removed.
    bool m_removed = false;
};

} // namespace curtain
