/*
 * Wraps a Chipmunk vector in a reference-counted object. Arithmetic such as `add` overwrites the
 * held value, whereas `perp` and `rperp` leave it alone and return a new autoreleased vector.
 * Components stay in the library's own precision, and narrow to float only when a result is handed
 * out.
 */
#pragma once

#include "base/ref.h"
#include "extras/physics/physics_values.h"

namespace curtain {

/// A vector as an object, which is how scripts give and get anchors. Operations without a result change it in place.
class CCPhysicsVector : public CCObject {
public:
    static CCPhysicsVector* create(cpVect value) { return makeAutoreleased<CCPhysicsVector>(value); }
    // Both count counter-clockwise.
    static CCPhysicsVector* createForAngle(float radians) { return create(cpvforangle(radians)); }
    static CCPhysicsVector* createForRotation(float degrees)
    {
        // `createForRotation(90)` gives about (0, 1), for which `rotation()` answers about -90,
        // because that one counts clockwise.
        return createForAngle(degrees * physics::kRadiansPerDegree);
    }

    explicit CCPhysicsVector(cpVect value)
        : m_value(value)
    {
    }

    cpVect value() const { return m_value; }
    CCPoint getValue() const { return physics::toPoint(m_value); }

    // Compares exactly, without a tolerance, so values that differ only by rounding are unequal.
    bool equal(cpVect other) const { return cpveql(m_value, other); }
    void add(cpVect other) { m_value = cpvadd(m_value, other); }
    void sub(cpVect other) { m_value = cpvsub(m_value, other); }
    void negate() { m_value = cpvneg(m_value); }
    void multi(float factor) { m_value = cpvmult(m_value, factor); }
    /// Multiplies as complex numbers.
    void rotate(cpVect other) { m_value = cpvrotate(m_value, other); }

    float dot(cpVect other) const { return cpvdot(m_value, other); }
    // Positive when `other` lies counter-clockwise of this vector: (1, 0) with (0, 1) gives 1, and
    // the reverse order gives -1.
    float cross(cpVect other) const { return cpvcross(m_value, other); }
    float dist(cpVect other) const { return cpvdist(m_value, other); }
    // Spares the square root, which is enough for comparing distances.
    float distsq(cpVect other) const { return cpvdistsq(m_value, other); }
    // A quarter turn counter-clockwise, so (1, 0) becomes (0, 1); `rperp` turns the other way, to
    // (0, -1).
    CCPhysicsVector* perp() const { return create(cpvperp(m_value)); }
    CCPhysicsVector* rperp() const { return create(cpvrperp(m_value)); }
    float length() const { return cpvlength(m_value); }
    float lengthsq() const { return cpvlengthsq(m_value); }
    // Adds the sizes of the components, not the components: (3, -4) gives 7.
    float sum() const { return std::abs(m_value.x) + std::abs(m_value.y); }

    /// Radians, counter-clockwise.
    float angle() const { return cpvtoangle(m_value); }
    /// Degrees, clockwise.
    float rotation() const { return -angle() * physics::kDegreesPerRadian; }

private:
    cpVect m_value;
};

} // namespace curtain
