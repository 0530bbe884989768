/*
 * Puts a Chipmunk body behind an object that keeps its shapes, its joints and the scene node that
 * follows it. The cpBody sits in a RigidBody, which several of these objects can share, and whose
 * member field points back to the one that is in the world. Numbers are checked or bounded before
 * the library sees them. A joint is listed by both of its bodies and leaves both lists when it is
 * broken. joinWorld and leaveWorld set m_removed and let placeShapes bring the shapes into line
 * with it.
 */
#include "extras/physics/physics_body.h"

#include "base/array.h"
#include "extras/physics/physics_world.h"
#include "extras/physics/polygon.h"

#include <algorithm>

namespace curtain {

using namespace physics;

namespace {

// What largest returns for a body without shapes, and the lowest value it can return at all.
constexpr float kWithoutShapes = -99999;

cpFloat checkedMass(float mass)
{
    // NaN fails this comparison too. An infinite mass passes, but is cut to kLargestValue, unlike
    // an infinite moment, which is kept.
    require(mass > 0, "the mass must be above 0.");
    return std::min<cpFloat>(mass, kLargestValue);
}

/// An infinite moment keeps a body from turning.
cpFloat checkedMoment(float moment)
{
    require(moment > 0, "the moment of inertia must be above 0.");
    return moment;
}

} // namespace

CCPhysicsBody* CCPhysicsBody::create(CCPhysicsWorld& world, float mass, float moment)
{
    const auto rigid = makeRef<RigidBody>(world.space(), cpBodyNew(checkedMass(mass), checkedMoment(moment)));
    return makeAutoreleased<CCPhysicsBody>(world, *rigid);
}

CCPhysicsBody* CCPhysicsBody::createStaticBody(CCPhysicsWorld& world)
{
    return makeAutoreleased<CCPhysicsBody>(world, *makeRef<RigidBody>(world.space(), cpBodyNewStatic()));
}

CCPhysicsBody* CCPhysicsBody::defaultStaticBody(CCPhysicsWorld& world)
{
    // Each call makes a new object over the same rigid body, the world's ground.
    return makeAutoreleased<CCPhysicsBody>(world, world.ground());
}

CCPhysicsBody::CCPhysicsBody(CCPhysicsWorld& world, RigidBody& rigid)
    : m_world(&world)
    , m_rigid(&rigid)
{
}

CCPhysicsBody::~CCPhysicsBody()
{
    // Another object may share the rigid body and be its member by now, so the link is cleared
    // only if it points here.
    if (m_rigid->member == this)
        m_rigid->member = nullptr;
    breakAllJoints();
    removeAllShape();
}

void CCPhysicsBody::activate()
{
    m_rigid->space().change([body = handle()](cpSpace*) { cpBodyActivate(body); });
}

void CCPhysicsBody::sleep()
{
    require(!m_rigid->isStatic(), "a static body cannot sleep.");
    m_rigid->sleep();
}

RigidBody& CCPhysicsBody::wake()
{
    cpBodyActivate(handle());
    return *m_rigid;
}

void CCPhysicsBody::setMass(float mass)
{
    require(!m_rigid->isStatic(), "a static body has no mass.");
    cpBodySetMass(handle(), checkedMass(mass));
}

void CCPhysicsBody::setInertia(float moment)
{
    require(!m_rigid->isStatic(), "a static body has no moment of inertia.");
    cpBodySetMoment(handle(), checkedMoment(moment));
}

void CCPhysicsBody::setPosition(const CCPoint& position)
{
    cpBodySetPosition(handle(), toVect(position));
    // The space finds shapes by their stored bounds, which would still be those of the old place
    // until the body's shapes are indexed again.
    reindex();
    if (const Ref<CCNode> node = m_node)
        node->setPosition(position);
}

void CCPhysicsBody::setAngle(float radians)
{
    // Angles here grow clockwise and the library's counter-clockwise, so 0.5 is stored as -0.5.
    cpBodySetAngle(handle(), -bounded(radians));
    reindex();
    if (const Ref<CCNode> node = m_node)
        node->setRotation(getRotation());
}

void CCPhysicsBody::reindex()
{
    m_rigid->space().change([body = handle()](cpSpace* space) { cpSpaceReindexShapesForBody(space, body); });
}

float CCPhysicsBody::dist(const CCPhysicsBody& other) const
{
    return cpvdist(cpBodyGetPosition(handle()), cpBodyGetPosition(other.handle()));
}

void CCPhysicsBody::resetForces()
{
    setForce({});
    setTorque(0);
}

void CCPhysicsBody::applyForce(const CCPoint& force, const CCPoint& offset)
{
    // The turning part is the cross product of offset and force: offset (2, 0) with force (0, 3)
    // adds 2 * 3 - 0 * 0 = 6.
    wake().torque += cpvcross(toVect(offset), toVect(force));
    m_rigid->force = cpvadd(m_rigid->force, toVect(force));
}

void CCPhysicsBody::applyImpulse(const CCPoint& impulse, const CCPoint& offset)
{
    // The offset follows the world's axes and does not turn with the body. At position (10, 5) an
    // offset of (2, 0) hits the point (12, 5).
    cpBodyApplyImpulseAtWorldPoint(handle(), toVect(impulse), cpvadd(cpBodyGetPosition(handle()), toVect(offset)));
}

CCPhysicsShape* CCPhysicsBody::addSegmentShape(const CCPoint& from, const CCPoint& to, float radius)
{
    if (cpveql(toVect(from), toVect(to))) // The library cannot collide a segment of no length.
        return addCircleShape(radius, from);
    return addShape(cpSegmentShapeNew(handle(), toVect(from), toVect(to), notNegative(bounded(radius))));
}

CCPhysicsShape* CCPhysicsBody::addCircleShape(float radius, const CCPoint& offset)
{
    return addShape(cpCircleShapeNew(handle(), notNegative(bounded(radius)), toVect(offset)));
}

CCPhysicsShape* CCPhysicsBody::addBoxShape(float width, float height, const CCPoint& offset)
{
    return addPolygonShape(boxVertexes(width, height), offset);
}

CCPhysicsShape* CCPhysicsBody::addPolygonShape(std::span<const CCPoint> vertexes, const CCPoint& offset)
{
    const std::vector<cpVect> polygon = convexPolygon(vertexes, offset);
    return addShape(cpPolyShapeNew(handle(), static_cast<int>(polygon.size()), polygon.data(), cpTransformIdentity, 0));
}

CCPhysicsShape* CCPhysicsBody::addShape(cpShape* handle)
{
    auto* shape = makeAutoreleased<CCPhysicsShape>(*m_rigid, handle);
    m_shapes.emplace_back(shape);
    // While the body is out of the world its new shape is only listed, and joinWorld places it
    // later.
    shape->setInSpace(!m_removed);
    return shape;
}

void CCPhysicsBody::removeShapeAtIndex(int index)
{
    require(index >= 0 && index < std::ssize(m_shapes), "the body has no such shape.");
    removeShape(m_shapes[index]);
}

void CCPhysicsBody::removeShape(CCPhysicsShape* shape)
{
    // Erasing may drop the last reference, and the shape is still needed after it. A shape of
    // another body is not found and stays where it is.
    const Ref<CCPhysicsShape> held = shape;
    if (std::erase(m_shapes, shape) > 0)
        shape->setInSpace(false);
}

void CCPhysicsBody::removeAllShape()
{
    // The list is emptied first, so whatever runs while a shape leaves sees a body without shapes.
    // The loop owns the old list and keeps them alive.
    for (CCPhysicsShape* shape : std::exchange(m_shapes, {}))
        shape->setInSpace(false);
}

bool CCPhysicsBody::isSensor() const
{
    return std::ranges::any_of(m_shapes, [](const CCPhysicsShape* shape) { return shape->isSensor(); });
}

float CCPhysicsBody::largest(float (CCPhysicsShape::*get)() const) const
{
    float value = kWithoutShapes;
    for (const CCPhysicsShape* shape : m_shapes)
        value = std::max(value, (shape->*get)());
    return value;
}

template <class Joint, class Make, class... Lengths>
Joint* CCPhysicsBody::join(CCPhysicsBody& other, Make make, const Anchors& anchors, Lengths... lengths)
{
    // Tested before make runs, so that no constraint is created for a refused pair. Two objects
    // over the world's ground count as one body here.
    require(other.m_rigid != m_rigid && &other.m_rigid->space() == &m_rigid->space(),
            "a joint needs two bodies of one world.");
    const auto joint =
        makeRef<Joint>(*this, other, make(handle(), other.handle(), toVect(anchors.a), toVect(anchors.b), lengths...));
    m_joints.emplace_back(joint);
    other.m_joints.emplace_back(joint);
    // The plain pointer stays valid after the local reference ends, because both bodies' lists
    // hold the joint.
    return joint;
}

CCPinJoint* CCPhysicsBody::pinJoint(CCPhysicsBody& other, const Anchors& anchors)
{
    return join<CCPinJoint>(other, cpPinJointNew, anchors);
}

CCDampedSpringJoint* CCPhysicsBody::dampedSpringJoint(CCPhysicsBody& other, const Anchors& anchors, float restLength,
                                                      float stiffness, float damping)
{
    return join<CCDampedSpringJoint>(other, cpDampedSpringNew, anchors, bounded(restLength), bounded(stiffness),
                                     bounded(damping));
}

CCSlideJoint* CCPhysicsBody::slideJoint(CCPhysicsBody& other, const Anchors& anchors, float min, float max)
{
    return join<CCSlideJoint>(other, cpSlideJointNew, anchors, bounded(min), notNegative(max));
}

CCPivotJoint* CCPhysicsBody::pivotJoint(CCPhysicsBody& other, const Anchors& anchors)
{
    return join<CCPivotJoint>(other, cpPivotJointNew2, anchors);
}

CCPivotJoint* CCPhysicsBody::pivotJointAt(CCPhysicsBody& other, const CCPoint& pivot)
{
    // Each body gets the same world point in its own coordinates. For a pivot at (12, 3), an
    // unturned body at (10, 0) gets the anchor (2, 3).
    const auto anchorOn = [&](const cpBody* body) { return toPoint(cpBodyWorldToLocal(body, toVect(pivot))); };
    return pivotJoint(other, {anchorOn(handle()), anchorOn(other.handle())});
}

CCArray* CCPhysicsBody::getJointsWith(const CCPhysicsBody* other) const
{
    CCArray* joints = CCArray::create();
    for (CCJoint* joint : m_joints) {
        // This body is part of every joint in its list, so asking for joints with itself would
        // match them all. It gives an empty array instead.
        if (other != this && (joint->getBodyA() == other || joint->getBodyB() == other))
            joints->addObject(joint);
    }
    return joints;
}

void CCPhysicsBody::breakAllJoints()
{
    // breakJoint calls forgetJoint, which takes the joint out of this list. That ends the loop,
    // and would invalidate an iterator.
    while (!m_joints.empty())
        m_joints.back()->breakJoint();
}

void CCPhysicsBody::breakJointByType(JointType type)
{
    // Goes over a copy, since each broken joint is erased from m_joints during the loop.
    for (CCJoint* joint : std::vector(m_joints)) {
        if (joint->getJointType() == type)
            joint->breakJoint();
    }
}

void CCPhysicsBody::forgetJoint(CCJoint& joint)
{
    std::erase(m_joints, &joint);
}

void CCPhysicsBody::bind(CCNode* node)
{
    m_node = node;
}

CCNode* CCPhysicsBody::getNode() const
{
    return m_node;
}

void CCPhysicsBody::moveNode()
{
    if (const Ref<CCNode> node = m_node) {
        node->setPosition(getPosition());
        node->setRotation(getRotation());
    }
}

void CCPhysicsBody::removeSelf(bool unbindNode)
{
    // The world may hold the last reference, and removeBody may drop it while this method still
    // runs.
    const Ref<CCPhysicsBody> self = this;
    if (unbindNode)
        unbind();
    removeAllShape();
    breakAllJoints();
    // Shapes and joints are gone by now even if there is no world left to tell.
    if (const Ref<CCPhysicsWorld> world = m_world.get())
        world->removeBody(this, unbindNode);
}

void CCPhysicsBody::joinWorld()
{
    m_removed = false;
    placeShapes();
}

void CCPhysicsBody::leaveWorld()
{
    m_removed = true;
    // Joints are broken for good, while the shapes stay listed, so that joinWorld can put them
    // back.
    breakAllJoints();
    placeShapes();
}

/// The body is held until its shapes have left the space, so that the listeners of their last contacts still find it.
void CCPhysicsBody::placeShapes()
{
    // m_removed is read when the change runs, not when it is asked for, so the latest of several
    // joins and leaves decides.
    m_rigid->space().change([self = Ref(this)](cpSpace*) {
        // Set before the shapes enter, so that their first contacts already find the body.
        if (!self->m_removed)
            self->m_rigid->member = self.get();
        for (CCPhysicsShape* shape : self->m_shapes)
            shape->setInSpace(!self->m_removed);
        // The link is cleared in a further change, after the shapes were told to leave. Both
        // conditions are tested there again, as the body may have rejoined or another may have
        // become the member.
        self->m_rigid->space().change([self](cpSpace*) {
            if (self->m_removed && self->m_rigid->member == self)
                self->m_rigid->member = nullptr;
        });
    });
}

} // namespace curtain
