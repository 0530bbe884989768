#pragma once

#include "base/array.h"
#include "extras/physics/physics_body.h"
#include "stage/node.h"

#include <map>

namespace curtain {

class CCPhysicsCollisionEvent;
class CCPhysicsDebugNode;

/// A node that simulates the bodies it holds. A collision listener may change anything; what the library cannot take in
/// mid-step takes effect after the step, in the order asked for.
class CCPhysicsWorld : public CCNode {
public:
    /// Gets "begin", "preSolve", "postSolve" or "separate". For the first two, false lets the shapes pass each other.
    using CollisionListener = std::function<bool(const char* phase, CCPhysicsCollisionEvent& event)>;

    static CCPhysicsWorld* create(float gravityX = 0, float gravityY = 0);

    CCPhysicsWorld();
    ~CCPhysicsWorld() override;

    PhysicsSpace& space() const { return *m_space; }
    /// The rigid body of CCPhysicsBody::defaultStaticBody.
    RigidBody& ground() const { return *m_ground; }

    CCPhysicsDebugNode* createDebugNode();

    CCPoint getGravity() const { return physics::toPoint(cpSpaceGetGravity(m_space->get())); }
    void setGravity(float x, float y) { cpSpaceSetGravity(m_space->get(), physics::toVect({x, y})); }
    /// The share of its velocity that a body keeps each second.
    float getDamping() const { return cpSpaceGetDamping(m_space->get()); }
    void setDamping(float damping)
    {
        cpSpaceSetDamping(m_space->get(), physics::notNegative(physics::bounded(damping)));
    }
    float getIdleSpeedThreshold() const { return cpSpaceGetIdleSpeedThreshold(m_space->get()); }
    void setIdleSpeedThreshold(float speed) { cpSpaceSetIdleSpeedThreshold(m_space->get(), speed); }

    // Bodies of one shape, which are added at once. With a mass of 0 or less they are static.
    CCPhysicsBody* createCircleBody(float mass, float radius, const CCPoint& offset);
    CCPhysicsBody* createBoxBody(float mass, float width, float height);
    CCPhysicsBody* createPolygonBody(float mass, std::span<const CCPoint> vertexes, const CCPoint& offset);

    /// Always the same array, which follows the world. Changing it does not change the world.
    CCArray* getAllBodies() const { return m_bodiesForScripts; }
    CCPhysicsBody* getBodyByTag(int tag) const;

    /// The body must have been made for this world.
    void addBody(CCPhysicsBody& body);
    /// Its joints break. Its shapes leave, and return if it is added again.
    void removeBody(CCPhysicsBody* body, bool unbind);
    void removeBodyByTag(int tag, bool unbind) { removeBody(getBodyByTag(tag), unbind); }
    void removeAllBodies(bool unbind);

    /// From now on, and until it leaves the stage, each frame begins with a step. The step is as long as the director's
    /// animation interval was when the world was made.
    void start() { scheduleUpdateWithPriority(kCCPrioritySystem); }
    void stop() { unscheduleUpdate(); }
    virtual void step(float delta);

    void update(float delta) override;
    void onExit() override;

    /// A pair of types, in either order, has one listener.
    void addCollisionListener(CollisionListener listener, int typeA, int typeB);
    void removeCollisionListener(int typeA, int typeB) { m_listeners.erase(std::minmax(typeA, typeB)); }
    void removeAllCollisionListeners() { m_listeners.clear(); }

private:
    struct PairListener {
        CollisionListener call;
        int firstType;
    };

    CCPhysicsBody* createBody(float mass, cpFloat moment);
    bool holds(const CCPhysicsBody* body) const;
    static bool report(const char* phase, cpArbiter* contact, cpSpace* space);

    Ref<PhysicsSpace> m_space = makeRef<PhysicsSpace>();
    Ref<RigidBody> m_ground;
    std::vector<Ref<CCPhysicsBody>> m_bodies;
    Ref<CCArray> m_bodiesForScripts = makeRef<CCArray>();
    std::map<std::pair<int, int>, PairListener> m_listeners;
    float m_stepInterval;
};

} // namespace curtain
