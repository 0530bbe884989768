#pragma once

#include "extras/physics/physics_body.h"

namespace curtain {

/// One contact, for one call of a collision listener. Body 1 has the first of the listener's collision types.
/// After that call only the world and the bodies can be asked for; the rest throws std::invalid_argument.
class CCPhysicsCollisionEvent : public CCObject {
public:
    /// `swapped` says that the library has the two shapes the other way round.
    CCPhysicsCollisionEvent(CCPhysicsWorld& world, cpArbiter* contact, bool swapped);

    void expire() { m_contact = nullptr; }

    CCPhysicsWorld* getWorld() const { return m_world; }
    // Null for a body that has not been added to the world.
    CCPhysicsBody* getBody1() const { return m_body1; }
    CCPhysicsBody* getBody2() const { return m_body2; }

    bool isFirstContact() const { return cpArbiterIsFirstContact(contact()); }
    float getElasticity() const { return cpArbiterGetRestitution(contact()); }
    void setElasticity(float elasticity) { cpArbiterSetRestitution(contact(), physics::bounded(elasticity)); }
    float getFriction() const { return cpArbiterGetFriction(contact()); }
    void setFriction(float friction) { cpArbiterSetFriction(contact(), physics::bounded(friction)); }
    CCPoint getSurfaceVelocities() const;
    void setSurfaceVelocities(const CCPoint& velocity);

    /// The contact points; none once the shapes have separated.
    int getCount() const { return cpArbiterGetCount(contact()); }
    /// From body 1 to body 2.
    CCPoint getNormal(int index) const;
    CCPoint getPoint(int index) const;
    /// Negative where the shapes overlap.
    float getDepth(int index) const { return cpArbiterGetDepth(contactWithPoint(index), index); }

    /// Kept for as long as the shapes touch.
    void* getUserData() const { return cpArbiterGetUserData(contact()); }
    void setUserData(void* data) { cpArbiterSetUserData(contact(), data); }

private:
    cpArbiter* contact() const;
    cpArbiter* contactWithPoint(int index) const;
    cpVect oriented(cpVect vector) const { return m_swapped ? cpvneg(vector) : vector; }

    Weak<CCPhysicsWorld> m_world;
    Ref<CCPhysicsBody> m_body1;
    Ref<CCPhysicsBody> m_body2;
    cpArbiter* m_contact;
    bool m_swapped;
};

} // namespace curtain
