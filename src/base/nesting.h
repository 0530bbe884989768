#pragma once

// Scripts can nest containers without limit, and put one inside itself. These keep every walk over them finite and
// off the end of the stack.

#include "base/ref.h"

#include <vector>

namespace curtain {

/// Marks a container as being walked by this thread, for as long as the mark lives.
class OpenContainer {
public:
    explicit OpenContainer(const CCObject& container);
    ~OpenContainer();
    OpenContainer(const OpenContainer&) = delete;
    OpenContainer& operator=(const OpenContainer&) = delete;

    /// False when the walk is inside this member already, or is too deep to go on.
    static bool mayEnter(const CCObject& member);

private:
    const CCObject& m_container;
    const OpenContainer* m_outer;
    int m_depth;
};

/// The member's copy, or the member itself when it cannot be copied or entered.
Ref<CCObject> copyOrShare(CCObject& member);

/// Releases the members in order. Past a safe depth they wait until the outermost container has let go of its own.
void releaseMembers(std::vector<Ref<CCObject>> members);

} // namespace curtain
