#include "extras/physics/joint.h"

#include "extras/physics/physics_body.h"

#include <chipmunk/chipmunk_structs.h>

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

/// The solver inverts a matrix in which the bodies' readiness to turn is added to their readiness to move. Where the
/// first is so much larger that the second is rounded away, the library aborts, so the body is made harder to turn.
void keepPivotSolvable(cpConstraint* pivot, cpSpace*)
{
    constexpr cpFloat kLargestRatio = 1e12;
    const cpFloat limit = kLargestRatio * (pivot->a->m_inv + pivot->b->m_inv);
    for (const auto& [body, anchor] :
         {std::pair(pivot->a, cpPivotJointGetAnchorA(pivot)), std::pair(pivot->b, cpPivotJointGetAnchorB(pivot))}) {
        if (body->i_inv * cpvlengthsq(anchor) > limit)
            body->i_inv = limit / cpvlengthsq(anchor);
    }
}

} // namespace

CCJoint::CCJoint(JointType type, CCPhysicsBody& bodyA, CCPhysicsBody& bodyB, cpConstraint* constraint)
    : m_type(type)
    , m_bodyA(&bodyA)
    , m_bodyB(&bodyB)
    , m_rigidA(&bodyA.rigidBody())
    , m_rigidB(&bodyB.rigidBody())
    , m_constraint(constraint)
{
    if (type == PIVOT_JOINT)
        cpConstraintSetPreSolveFunc(constraint, keepPivotSolvable);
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
