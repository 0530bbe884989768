#include "extras/physics/physics_space.h"

#include <cfloat>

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

} // namespace curtain
