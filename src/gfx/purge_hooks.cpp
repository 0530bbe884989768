/*
 * Keeps one list of hooks sorted by order, and runs those registered for the requested purge.
 */
#include "gfx/purge_hooks.h"

#include <algorithm>
#include <vector>

namespace curtain {

namespace {

struct Hook {
    Purge purge;
    PurgeOrder order;
    void (*run)();
    bool operator==(const Hook&) const = default;
};

std::vector<Hook>& hooks()
{
    // Allocated at first use and never destroyed, so hooks can be added during static
    // initialisation and run during exit.
    static auto* instance = new std::vector<Hook>;
    return *instance;
}

} // namespace

void addPurgeHook(Purge purge, PurgeOrder order, void (*hook)())
{
    std::vector<Hook>& all = hooks();
    const Hook added{purge, order, hook};
    // Inserting before the first later order keeps equal orders in the sequence they were added.
    if (std::find(all.begin(), all.end(), added) == all.end())
        all.insert(std::find_if(all.begin(), all.end(), [&](const Hook& other) { return other.order > order; }), added);
}

void runPurgeHooks(Purge purge)
{
    // A copy, because a hook may make a cache that adds its own.
    for (const Hook& hook : std::vector(hooks())) {
        if (hook.purge == purge)
            hook.run();
    }
}

} // namespace curtain
