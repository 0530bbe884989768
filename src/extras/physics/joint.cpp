#include "extras/physics/joint.h"

#include "extras/physics/physics_body.h"

namespace curtain {

namespace {

struct AnchorAccess {
    cpVect (*getA)(const cpConstraint*);
    void (*setA)(cpConstraint*, cpVect);
    cpVect (*getB)(const cpConstraint*);
    void (*setB)(cpConstraint*, cpVect);
};

/// By JointType, for those that have a class.
const AnchorAccess kAnchors[] = {
    {},
    {cpPinJointGetAnchorA, cpPinJointSetAnchorA, cpPinJointGetAnchorB, cpPinJointSetAnchorB},
    {cpSlideJointGetAnchorA, cpSlideJointSetAnchorA, cpSlideJointGetAnchorB, cpSlideJointSetAnchorB},
    {cpPivotJointGetAnchorA, cpPivotJointSetAnchorA, cpPivotJointGetAnchorB, cpPivotJointSetAnchorB},
    {cpGrooveJointGetGrooveA, cpGrooveJointSetGrooveA, cpGrooveJointGetAnchorB, cpGrooveJointSetAnchorB},
    {cpDampedSpringGetAnchorA, cpDampedSpringSetAnchorA, cpDampedSpringGetAnchorB, cpDampedSpringSetAnchorB},
};

} // namespace

CCJoint::CCJoint(JointType type, CCPhysicsBody& bodyA, CCPhysicsBody& bodyB, cpConstraint* constraint)
    : m_type(type)
    , m_bodyA(&bodyA)
    , m_bodyB(&bodyB)
    , m_rigidA(&bodyA.rigidBody())
    , m_rigidB(&bodyB.rigidBody())
    , m_constraint(constraint)
{
    // Between two static bodies there is nothing to solve, and the solver would divide by zero.
    if (!m_rigidA->isStatic() || !m_rigidB->isStatic())
        m_rigidA->space().change([constraint](cpSpace* space) { cpSpaceAddConstraint(space, constraint); });
}

CCJoint::~CCJoint()
{
    m_rigidA->space().change([constraint = m_constraint](cpSpace*) { cpConstraintFree(constraint); });
}

void CCJoint::breakJoint()
{
    if (!m_bodyA)
        return;
    const Ref<CCJoint> self = this;
    std::exchange(m_bodyA, nullptr)->forgetJoint(*this);
    std::exchange(m_bodyB, nullptr)->forgetJoint(*this);
    m_rigidA->space().change([constraint = m_constraint](cpSpace* space) {
        if (cpSpaceContainsConstraint(space, constraint))
            cpSpaceRemoveConstraint(space, constraint);
    });
}

CCPhysicsVector* CCJoint::getAnchrA() const
{
    return CCPhysicsVector::create(kAnchors[m_type].getA(m_constraint));
}

void CCJoint::setAnchrA(const CCPhysicsVector& anchor)
{
    kAnchors[m_type].setA(m_constraint, physics::toVect(anchor.getValue()));
}

CCPhysicsVector* CCJoint::getAnchrB() const
{
    return CCPhysicsVector::create(kAnchors[m_type].getB(m_constraint));
}

void CCJoint::setAnchrB(const CCPhysicsVector& anchor)
{
    kAnchors[m_type].setB(m_constraint, physics::toVect(anchor.getValue()));
}

} // namespace curtain
