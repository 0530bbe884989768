/*
 * Ties the life of a Chipmunk shape to its owner object. Whatever adds, removes or frees the shape
 * is queued through the space's `change`, while elasticity and friction are checked and set at
 * once.
 */
#include "extras/physics/physics_shape.h"

#include "extras/physics/physics_values.h"

namespace curtain {

using namespace physics;

CCPhysicsShape::CCPhysicsShape(RigidBody& body, cpShape* shape)
    : m_body(&body)
    , m_shape(shape)
{
}

CCPhysicsShape::~CCPhysicsShape()
{
    setInSpace(false);
    // Queued after the removal, so the shape is out of the space before it is freed. The pointer
    // is captured by value, because this object may be gone when the change runs.
    m_body->space().change([shape = m_shape](cpSpace*) { cpShapeFree(shape); });
}

void CCPhysicsShape::setInSpace(bool inSpace)
{
    m_body->space().change([shape = m_shape, inSpace](cpSpace* space) {
        // Tested when the change runs, not when it is requested, since changes queued earlier may
        // have altered the answer. Asking twice is therefore harmless.
        if (inSpace && !cpSpaceContainsShape(space, shape))
            cpSpaceAddShape(space, shape);
        else if (!inSpace && cpSpaceContainsShape(space, shape))
            cpSpaceRemoveShape(space, shape);
    });
}

void CCPhysicsShape::setElasticity(float elasticity)
{
    cpShapeSetElasticity(m_shape, notNegative(bounded(elasticity)));
}

void CCPhysicsShape::setFriction(float friction)
{
    cpShapeSetFriction(m_shape, notNegative(bounded(friction)));
}

} // namespace curtain
