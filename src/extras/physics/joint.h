#pragma once

// The joints between two bodies. CCPhysicsBody makes them, and both bodies hold one until it is broken.

#include "extras/physics/physics_vector.h"
#include "extras/physics/rigid_body.h"

namespace curtain {

enum JointType : unsigned {
    UNKNOWN,
    PIN_JOINT,
    SLIDE_JOINT,
    PIVOT_JOINT,
    GROOVE_JOINT,
    DAMPED_SPRING,
    DAMPED_ROTARY_SPRING,
    ROTARY_LIMIT,
    RATCHET_JOINT,
    GEAR_JOINT,
    SIMPLE_MOTOR,
};

class CCJoint : public CCObject {
public:
    CCJoint(const CCJoint&) = delete;
    ~CCJoint() override;

    // Null once the joint is broken.
    CCPhysicsBody* getBodyA() const { return m_bodyA; }
    CCPhysicsBody* getBodyB() const { return m_bodyB; }

    JointType getJointType() const { return m_type; }
    cpConstraint* getConstraint() const { return m_constraint; }

    void breakJoint();

    // Each anchor is in the coordinates of its own body.
    CCPhysicsVector* getAnchrA() const;
    void setAnchrA(const CCPhysicsVector& anchor);
    CCPhysicsVector* getAnchrB() const;
    void setAnchrB(const CCPhysicsVector& anchor);

protected:
    /// Takes the constraint over.
    CCJoint(JointType type, CCPhysicsBody& bodyA, CCPhysicsBody& bodyB, cpConstraint* constraint);

private:
    JointType m_type;
    CCPhysicsBody* m_bodyA;
    CCPhysicsBody* m_bodyB;
    Ref<RigidBody> m_rigidA;
    Ref<RigidBody> m_rigidB;
    cpConstraint* m_constraint;
};

/// A joint class that differs from the others only by its type.
template <JointType kType>
class JointOfType : public CCJoint {
public:
    JointOfType(CCPhysicsBody& bodyA, CCPhysicsBody& bodyB, cpConstraint* constraint)
        : CCJoint(kType, bodyA, bodyB, constraint)
    {
    }
};

/// Keeps its anchors in one place.
using CCPivotJoint = JointOfType<PIVOT_JOINT>;

/// Pulls its anchors toward a distance.
using CCDampedSpringJoint = JointOfType<DAMPED_SPRING>;

/// Keeps its anchors at a distance.
class CCPinJoint : public JointOfType<PIN_JOINT> {
public:
    using JointOfType::JointOfType;

    float getDist() const { return cpPinJointGetDist(getConstraint()); }
    void setDist(float distance) { cpPinJointSetDist(getConstraint(), physics::bounded(distance)); }
};

/// Keeps its anchors between two distances.
class CCSlideJoint : public JointOfType<SLIDE_JOINT> {
public:
    using JointOfType::JointOfType;

    float getMin() const { return cpSlideJointGetMin(getConstraint()); }
    void setMin(float distance) { cpSlideJointSetMin(getConstraint(), physics::bounded(distance)); }
    float getMax() const { return cpSlideJointGetMax(getConstraint()); }
    void setMax(float distance) { cpSlideJointSetMax(getConstraint(), physics::notNegative(distance)); }
};

/// Keeps anchor B on a groove of body A, whose start counts as anchor A. Scripts know the class, but nothing makes one.
class CCGrooveJoint : public JointOfType<GROOVE_JOINT> {
public:
    using JointOfType::JointOfType;

    CCPhysicsVector* getGrooveA() const { return getAnchrA(); }
    void setGrooveA(const CCPhysicsVector& end) { setAnchrA(end); }
    CCPhysicsVector* getGrooveB() const { return CCPhysicsVector::create(cpGrooveJointGetGrooveB(getConstraint())); }
    void setGrooveB(const CCPhysicsVector& end)
    {
        cpGrooveJointSetGrooveB(getConstraint(), physics::toVect(end.getValue()));
    }
};

} // namespace curtain
