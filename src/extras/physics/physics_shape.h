#pragma once

#include "extras/physics/rigid_body.h"

namespace curtain {

/// One collision shape of a body.
class CCPhysicsShape : public CCObject {
public:
    /// Takes the shape over.
    CCPhysicsShape(RigidBody& body, cpShape* shape);
    CCPhysicsShape(const CCPhysicsShape&) = delete;
    ~CCPhysicsShape() override;

    /// For its body. Taking a shape out ends its contacts, which calls their listeners.
    void setInSpace(bool inSpace);

    float getElasticity() const { return cpShapeGetElasticity(m_shape); }
    void setElasticity(float elasticity);
    float getFriction() const { return cpShapeGetFriction(m_shape); }
    void setFriction(float friction);

    /// A sensor reports contacts, but pushes nothing away.
    bool isSensor() const { return cpShapeGetSensor(m_shape); }
    void setIsSensor(bool sensor) { cpShapeSetSensor(m_shape, sensor); }

    int getCollisionType() const { return static_cast<int>(cpShapeGetCollisionType(m_shape)); }
    void setCollisionType(int type) { cpShapeSetCollisionType(m_shape, static_cast<unsigned>(type)); }

    /// Shapes of the same group, other than 0, do not collide.
    int getCollisionGroup() const { return static_cast<int>(cpShapeGetFilter(m_shape).group); }
    void setCollisionGroup(int group) { setFilter(group, getCollisionLayers()); }

    /// Shapes collide only when they have a bit of this in common.
    int getCollisionLayers() const { return static_cast<int>(cpShapeGetFilter(m_shape).mask); }
    void setCollisionLayers(int layers) { setFilter(getCollisionGroup(), layers); }

private:
    void setFilter(unsigned group, unsigned layers) { cpShapeSetFilter(m_shape, {group, layers, layers}); }

    Ref<RigidBody> m_body;
    cpShape* m_shape;
};

} // namespace curtain
