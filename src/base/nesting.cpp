/*
 * Bounds walks over nested containers, and their release. Each thread links its open containers
 * into a list, innermost first, which mayEnter searches for the member and for the depth limit;
 * releaseMembers keeps a depth count of its own.
 */
#include "base/nesting.h"

namespace curtain {

namespace {

constexpr int kMaxDepth = 256;

thread_local const OpenContainer* innermost = nullptr;
thread_local int releaseDepth = 0;
thread_local std::vector<Ref<CCObject>>* outermostMembers = nullptr;

} // namespace

OpenContainer::OpenContainer(const CCObject& container)
    : m_container(container)
    , m_outer(std::exchange(innermost, this))
    , m_depth(m_outer ? m_outer->m_depth + 1 : 1)
{
}

OpenContainer::~OpenContainer()
{
    // Correct only if marks end in the reverse order of their creation, as local variables do.
    innermost = m_outer;
}

bool OpenContainer::mayEnter(const CCObject& member)
{
    for (const OpenContainer* open = innermost; open; open = open->m_outer) {
        if (&open->m_container == &member || open->m_depth >= kMaxDepth)
            return false;
    }
    return true;
}

Ref<CCObject> copyOrShare(CCObject& member)
{
    const Ref<CCObject> copy = OpenContainer::mayEnter(member) ? copyOf(&member) : nullptr;
    return copy ? copy.get() : &member;
}

void releaseMembers(std::vector<Ref<CCObject>> members)
{
    if (releaseDepth >= kMaxDepth) {
        // The outermost call is still looping, so it releases these once the stack has unwound to
        // it.
        for (Ref<CCObject>& member : members)
            outermostMembers->push_back(std::move(member));
        return;
    }
    if (++releaseDepth == 1)
        outermostMembers = &members;
    // By index, and moved out first: the outermost list may grow during a release.
    for (std::size_t i = 0; i < members.size(); ++i) {
        const Ref<CCObject> member = std::move(members[i]);
    }
    if (--releaseDepth == 0)
        outermostMembers = nullptr;
}

} // namespace curtain
