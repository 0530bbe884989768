#pragma once

#include "extras/physics/physics_space.h"

namespace curtain {

class CCPhysicsBody;

/// Owns one of Chipmunk's bodies, and adds what the library lacks: speed limits, and forces that last.
/// It is in the space for all its life, so that shapes and joints can be made before it is added to the world.
class RigidBody : public CCObject {
public:
    /// Takes the body over.
    RigidBody(PhysicsSpace& space, cpBody* body);
    RigidBody(const RigidBody&) = delete;
    ~RigidBody() override;

    /// Brings a body whose motion has run away back into range, since the library aborts on an infinity.
    static cpBody* tame(cpBody* body);

    /// Null for one that is waiting to be freed.
    static RigidBody* of(const cpBody* body) { return static_cast<RigidBody*>(cpBodyGetUserData(body)); }

    cpBody* get() const { return tame(m_body); }
    PhysicsSpace& space() const { return *m_space; }
    bool isStatic() const { return cpBodyGetType(m_body) == CP_BODY_TYPE_STATIC; }

    /// What the body touches or is joined to sleeps with it: the library wants such a group all awake or all asleep.
    void sleep();

    /// The body of the world that this belongs to. Without one it stands still.
    Weak<CCPhysicsBody> member;
    cpVect force = cpvzero;
    cpFloat torque = 0;
    cpFloat velocityLimit = INFINITY;
    cpFloat angleVelocityLimit = INFINITY;

private:
    Ref<PhysicsSpace> m_space;
    cpBody* m_body;
};

} // namespace curtain
