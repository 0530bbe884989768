#pragma once

#include "base/ref.h"
#include "gfx/purge_hooks.h"

namespace curtain {

/// The one instance of a cache: made on first use, and dropped when the director ends.
template <class Cache>
class SharedCache {
public:
    /// Null unless there is one already.
    static Cache* existing() { return slot(); }

    static Cache* get(PurgeOrder order, void (*purge)())
    {
        if (!slot()) {
            slot() = makeRef<Cache>();
            addPurgeHook(Purge::ShutDown, order, purge);
        }
        return slot();
    }

    static void release() { slot() = nullptr; }

private:
    /// Never destroyed: by the time that statics are, the GL context is gone.
    static Ref<Cache>& slot()
    {
        static auto* instance = new Ref<Cache>;
        return *instance;
    }
};

} // namespace curtain
