/*
 * Ties Chipmunk's bodies to their owners: the constructor stores the owner as user data and
 * installs two callbacks, which apply the lasting forces and speed limits whenever the space
 * steps. Both callbacks first bring the body back into range, and move it only while its owner has
 * a member. Adding, freeing and sleeping go through the space's change, so they may take effect
 * later than the call.
 */
#include "extras/physics/rigid_body.h"

#include "extras/physics/physics_values.h"

#include <chipmunk/chipmunk_structs.h>

#include <algorithm>
#include <vector>

namespace curtain {

namespace {

using Bodies = std::vector<cpBody*>;

// Static and kinematic bodies stay out, so two crates on one floor are not linked through it. The
// search keeps bodies that touch each other from being added without end.
void addAwake(cpBody* body, Bodies& group)
{
    if (cpBodyGetType(body) == CP_BODY_TYPE_DYNAMIC && !cpBodyIsSleeping(body)
        && std::ranges::find(group, body) == group.end())
        group.push_back(body);
}

Bodies awakeGroupOf(cpBody* body)
{
    const auto addTouched = [](cpBody*, cpArbiter* contact, void* group) {
        CP_ARBITER_GET_BODIES(contact, self, other);
        addAwake(other, *static_cast<Bodies*>(group));
    };
    const auto addJoined = [](cpBody* self, cpConstraint* joint, void* group) {
        addAwake(joint->a == self ? joint->b : joint->a, *static_cast<Bodies*>(group));
    };
    Bodies group;
    addAwake(body, group);
    // The group grows during the walk, hence the index: if A touches B and B is joined to C,
    // starting at A finds all three.
    for (std::size_t i = 0; i < group.size(); ++i) {
        cpBodyEachArbiter(group[i], addTouched, &group);
        cpBodyEachConstraint(group[i], addJoined, &group);
    }
    return group;
}

const RigidBody* moving(const cpBody* body)
{
    const RigidBody* rigid = RigidBody::of(body);
    return rigid && rigid->member ? rigid : nullptr;
}

void updateVelocity(cpBody* body, cpVect gravity, cpFloat damping, cpFloat delta)
{
    const RigidBody* rigid = moving(RigidBody::tame(body));
    if (!rigid)
        return;
    // Chipmunk clears both after each velocity update, so they are set anew for each step.
    body->f = rigid->force;
    body->t = rigid->torque;
    // This is the world's damping to the power of the step, which overflows when both are large.
    cpBodyUpdateVelocity(body, gravity, std::min(damping, physics::kLargestValue), delta);
    body->v = cpvclamp(body->v, rigid->velocityLimit);
    body->w = cpfclamp(body->w, -rigid->angleVelocityLimit, rigid->angleVelocityLimit);
}

void updatePosition(cpBody* body, cpFloat delta)
{
    if (moving(RigidBody::tame(body)))
        cpBodyUpdatePosition(body, delta);
}

} // namespace

RigidBody::RigidBody(PhysicsSpace& space, cpBody* body)
    : m_space(&space)
    , m_body(body)
{
    cpBodySetUserData(body, this);
    cpBodySetVelocityUpdateFunc(body, updateVelocity);
    cpBodySetPositionUpdateFunc(body, updatePosition);
    m_space->change([body](cpSpace* into) { cpSpaceAddBody(into, body); });
}

RigidBody::~RigidBody()
{
    // From here on the callbacks find no owner and leave the body still, even if it is freed
    // later.
    cpBodySetUserData(m_body, nullptr);
    m_space->change([body = m_body](cpSpace* space) {
        cpSpaceRemoveBody(space, body);
        cpBodyFree(body);
    });
}

cpBody* RigidBody::tame(cpBody* body)
{
    // NaN has no nearest limit, so it becomes 0.
    for (cpFloat* value :
         {&body->p.x, &body->p.y, &body->v.x, &body->v.y, &body->w, &body->v_bias.x, &body->v_bias.y, &body->w_bias})
        *value = std::isnan(*value) ? 0 : cpfclamp(*value, -physics::kLargestValue, physics::kLargestValue);
    return body;
}

void RigidBody::sleep()
{
    m_space->change([body = m_body](cpSpace*) {
        // The body itself comes first and founds the group with null, because the library lets
        // others join only a body that already sleeps. If it sleeps already, the list is empty and
        // nothing happens.
        for (cpBody* member : awakeGroupOf(body))
            cpBodySleepWithGroup(member, member == body ? nullptr : body);
    });
}

} // namespace curtain
