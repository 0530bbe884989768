#include "extras/physics/physics_space.h"

#include <chipmunk/chipmunk_structs.h>

#include <cfloat>
#include <span>
#include <utility>

namespace curtain {

PhysicsSpace::PhysicsSpace()
    : m_space(cpSpaceNew())
{
    // Bodies never fall asleep by themselves, but the library puts none to sleep while this is infinite.
    cpSpaceSetSleepTimeThreshold(m_space, FLT_MAX);
}

PhysicsSpace::~PhysicsSpace()
{
    cpSpaceFree(m_space);
}

void PhysicsSpace::change(Change change)
{
    m_changes.push_back(std::move(change));
    if (m_changes.size() > 1)
        return;

    const Ref<PhysicsSpace> self = this;
    for (; !m_changes.empty(); m_changes.pop_front()) {
        // Moved out, so that what it holds is let go while the space still counts as busy.
        const Change next = std::move(m_changes.front());
        next(m_space);
    }
}

void PhysicsSpace::postponeWaking()
{
    // In a locked space, waking only takes a body from its sleeping group and lists it here.
    cpArray& roused = *m_space->rousedBodies;
    if (roused.num == 0)
        return;
    auto* root = static_cast<cpBody*>(roused.arr[0]);
    for (void* entry : std::span(roused.arr, std::exchange(roused.num, 0))) {
        auto* body = static_cast<cpBody*>(entry);
        body->sleeping.root = root;
        body->sleeping.next = body == root ? nullptr : std::exchange(root->sleeping.next, body);
    }
    // There is room, because at least one group has just left the list.
    cpArray& groups = *m_space->sleepingComponents;
    groups.arr[groups.num++] = root;
    // Ahead of the listener's own changes, which may free the body.
    m_changes.emplace(m_changes.begin() + 1, [root](cpSpace*) { cpBodyActivate(root); });
}

} // namespace curtain
