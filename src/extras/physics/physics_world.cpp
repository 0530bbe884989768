/*
 * Runs a physics world: it keeps the list of bodies, steps the space and passes contacts to
 * listeners. `update` calls `step`, which lets the library simulate and then moves the nodes of
 * the bodies. In mid-step the library calls `report`, which finds the listener for the pair of
 * collision types. Changes to the space that a listener asks for wait in the space's queue until
 * the step and the moving of nodes are done.
 */
#include "extras/physics/physics_world.h"

#include "extras/physics/physics_collision_event.h"
#include "extras/physics/physics_debug_node.h"
#include "extras/physics/polygon.h"
#include "stage/director.h"

#include <algorithm>

namespace curtain {

using namespace physics;

CCPhysicsWorld* CCPhysicsWorld::create(float gravityX, float gravityY)
{
    auto* world = makeAutoreleased<CCPhysicsWorld>();
    world->setGravity(gravityX, gravityY);
    return world;
}

CCPhysicsWorld::CCPhysicsWorld()
    : m_ground(makeRef<RigidBody>(*m_space, cpBodyNewStatic()))
    , m_stepInterval(static_cast<float>(CCDirector::sharedDirector()->getAnimationInterval()))
{
    // One handler for all pairs: the library's own table can lose no entry, and take none in mid-step.
    cpSpaceSetUserData(m_space->get(), this);
    cpCollisionHandler& handler = *cpSpaceAddDefaultCollisionHandler(m_space->get());
    handler.beginFunc = [](cpArbiter* contact, cpSpace* space, void*) -> cpBool {
        return report("begin", contact, space);
    };
    handler.preSolveFunc = [](cpArbiter* contact, cpSpace* space, void*) -> cpBool {
        return report("preSolve", contact, space);
    };
    handler.postSolveFunc = [](cpArbiter* contact, cpSpace* space, void*) { report("postSolve", contact, space); };
    handler.separateFunc = [](cpArbiter* contact, cpSpace* space, void*) { report("separate", contact, space); };
}

CCPhysicsWorld::~CCPhysicsWorld()
{
    // Must come before the bodies go: removing their shapes ends contacts, and `report` would
    // otherwise take a new reference to a world that is being destroyed.
    cpSpaceSetUserData(m_space->get(), nullptr);
    removeAllBodies(true);
}

CCPhysicsDebugNode* CCPhysicsWorld::createDebugNode()
{
    return CCPhysicsDebugNode::create(*m_space);
}

CCPhysicsBody* CCPhysicsWorld::createBody(float mass, cpFloat moment)
{
    // A mass of 0 or less means a static body, and the moment is then ignored.
    return mass <= 0 ? CCPhysicsBody::createStaticBody(*this)
                     : CCPhysicsBody::create(*this, mass, static_cast<float>(moment));
}

CCPhysicsBody* CCPhysicsWorld::createCircleBody(float mass, float radius, const CCPoint& offset)
{
    CCPhysicsBody* body = createBody(mass, cpMomentForCircle(mass, 0, radius, toVect(offset)));
    body->addCircleShape(radius, offset);
    addBody(*body);
    return body;
}

CCPhysicsBody* CCPhysicsWorld::createBoxBody(float mass, float width, float height)
{
    return createPolygonBody(mass, boxVertexes(width, height), {});
}

CCPhysicsBody* CCPhysicsWorld::createPolygonBody(float mass, std::span<const CCPoint> vertexes, const CCPoint& offset)
{
    const std::vector<cpVect> polygon = convexPolygon(vertexes, offset);
    // The offset has already gone into `convexPolygon`, so the moment is taken with a zero offset;
    // passing it again would count it twice.
    CCPhysicsBody* body =
        createBody(mass, cpMomentForPoly(mass, static_cast<int>(polygon.size()), polygon.data(), cpvzero, 0));
    body->addPolygonShape(vertexes, offset);
    addBody(*body);
    return body;
}

CCPhysicsBody* CCPhysicsWorld::getBodyByTag(int tag) const
{
    // Bodies are searched in the order they were added. Tags start at 0, so asking for 0 finds the
    // oldest body that was never tagged.
    const auto found =
        std::ranges::find_if(m_bodies, [tag](const CCPhysicsBody* body) { return body->getTag() == tag; });
    return found == m_bodies.end() ? nullptr : found->get();
}

bool CCPhysicsWorld::holds(const CCPhysicsBody* body) const
{
    return std::find(m_bodies.begin(), m_bodies.end(), body) != m_bodies.end();
}

void CCPhysicsWorld::addBody(CCPhysicsBody& body)
{
    require(body.m_world == this, "the body was made for another world.");
    if (holds(&body))
        return;
    m_bodies.emplace_back(&body);
    m_bodiesForScripts->addObject(&body);
    body.joinWorld();
}

void CCPhysicsWorld::removeBody(CCPhysicsBody* body, bool unbind)
{
    if (!holds(body))
        return;
    // The two lists may own the last references, and the body is still needed for the calls below.
    const Ref<CCPhysicsBody> held = body;
    // Off the list before it leaves the space, so a listener called by the removal no longer finds
    // the body here.
    std::erase(m_bodies, body);
    m_bodiesForScripts->removeObject(body);
    if (unbind)
        body->unbind();
    body->leaveWorld();
}

void CCPhysicsWorld::removeAllBodies(bool unbind)
{
    // Goes through a copy, since `removeBody` erases from the list itself.
    for (CCPhysicsBody* body : std::vector(m_bodies))
        removeBody(body, unbind);
}

void CCPhysicsWorld::step(float delta)
{
    // A nested step would only be queued, and would run after this call had returned.
    require(!m_space->isBusy(), "a collision listener cannot step its world.");
    // A listener may drop the last outside reference to the world, yet the change still uses its
    // list after the step.
    const Ref<CCPhysicsWorld> self = this;
    m_space->change([this, seconds = notNegative(bounded(delta))](cpSpace* space) {
        cpSpaceStep(space, seconds);
        // A body that a listener has removed is already off the list, so its node is not moved.
        // The copy keeps the loop valid if the list changes meanwhile.
        for (CCPhysicsBody* body : std::vector(m_bodies))
            body->moveNode();
    });
}

void CCPhysicsWorld::update(float /*delta*/)
{
    // Steps by the fixed interval, whatever time has passed. An interval that is zero, negative,
    // too large or not a number skips the step, as does a busy space, so the checks in `step` do
    // not throw from here.
    if (m_stepInterval > 0 && m_stepInterval <= kLargestValue && !m_space->isBusy())
        step(m_stepInterval);
}

void CCPhysicsWorld::onExit()
{
    stop();
    CCNode::onExit();
}

void CCPhysicsWorld::addCollisionListener(CollisionListener listener, int typeA, int typeB)
{
    // The key is sorted, so both orders of a pair share one entry and a later listener replaces
    // the earlier one. For types 5 and 2 the key is (2, 5), and 5 is remembered as the first type.
    m_listeners[std::minmax(typeA, typeB)] = {std::move(listener), typeA};
}

bool CCPhysicsWorld::report(const char* phase, cpArbiter* contact, cpSpace* space)
{
    // Held because the listener may let go of the world, which is still used after the call.
    const Ref<CCPhysicsWorld> world = static_cast<CCPhysicsWorld*>(cpSpaceGetUserData(space));
    if (!world)
        return true;

    CP_ARBITER_GET_SHAPES(contact, a, b);
    const int typeA = static_cast<int>(cpShapeGetCollisionType(a));
    const int typeB = static_cast<int>(cpShapeGetCollisionType(b));
    const auto found = world->m_listeners.find(std::minmax(typeA, typeB));
    if (found == world->m_listeners.end())
        return true;

    const PairListener listener = found->second; // It may remove itself.
    // With a listener for 5 and 2, a contact whose shape `a` has type 2 counts as swapped, since 2
    // is not 5. Two shapes of equal type are never swapped.
    const Ref<CCPhysicsCollisionEvent> event =
        makeAutoreleased<CCPhysicsCollisionEvent>(*world, contact, typeA != listener.firstType);
    const bool proceeds = listener.call(phase, *event);
    // A script may keep the event, but the library's contact is only lent for this call.
    event->expire();
    world->m_space->postponeWaking();
    // For "begin" and "preSolve" the library heeds this answer, and false makes it ignore the
    // collision; the other two handlers drop it.
    return proceeds;
}

} // namespace curtain
