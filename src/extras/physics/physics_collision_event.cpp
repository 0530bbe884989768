/*
 * Shows a library contact to a listener with body 1 on the side of the listener's first collision
 * type. The constructor settles that order once, and `oriented` then flips directions on their way
 * in and out. The contact is reached through two checked accessors, which throw once `expire` has
 * cleared it, while both bodies stay held.
 */
#include "extras/physics/physics_collision_event.h"

#include "extras/physics/physics_world.h"

namespace curtain {

using namespace physics;

namespace {

CCPhysicsBody* memberOf(const cpBody* body)
{
    const RigidBody* rigid = RigidBody::of(body);
    return rigid ? rigid->member.get() : nullptr;
}

} // namespace

CCPhysicsCollisionEvent::CCPhysicsCollisionEvent(CCPhysicsWorld& world, cpArbiter* contact, bool swapped)
    : m_world(&world)
    , m_contact(contact)
    , m_swapped(swapped)
{
    CP_ARBITER_GET_BODIES(contact, a, b);
    m_body1 = memberOf(swapped ? b : a);
    m_body2 = memberOf(swapped ? a : b);
}

CCPoint CCPhysicsCollisionEvent::getSurfaceVelocities() const
{
    return toPoint(oriented(cpArbiterGetSurfaceVelocity(contact())));
}

void CCPhysicsCollisionEvent::setSurfaceVelocities(const CCPoint& velocity)
{
    // Negating twice restores a vector, so what is set here on a swapped event reads back
    // unchanged.
    cpArbiterSetSurfaceVelocity(contact(), oriented(toVect(velocity)));
}

CCPoint CCPhysicsCollisionEvent::getNormal(int index) const
{
    return toPoint(oriented(cpArbiterGetNormal(contactWithPoint(index))));
}

CCPoint CCPhysicsCollisionEvent::getPoint(int index) const
{
    const cpArbiter* touching = contactWithPoint(index);
    return toPoint(cpvlerp(cpArbiterGetPointA(touching, index), cpArbiterGetPointB(touching, index), 0.5));
}

cpArbiter* CCPhysicsCollisionEvent::contact() const
{
    require(m_contact, "the event is used after its listener has returned.");
    return m_contact;
}

cpArbiter* CCPhysicsCollisionEvent::contactWithPoint(int index) const
{
    // `getCount` itself goes through `contact`, so an expired event throws before the pointer is
    // returned. With two points, indexes 0 and 1 pass; with none, every index is refused.
    require(index >= 0 && index < getCount(), "the contact has no such point.");
    return m_contact;
}

} // namespace curtain
