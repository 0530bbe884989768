#pragma once

#include <uv.h>

#include <memory>

namespace curtain::platform {

/// The libuv loop behind the run loop.
uv_loop_t* mainLoop();

/// libuv lets go of a handle only on a later turn of the loop, so its memory has to outlive its owner.
template <class Handle>
struct UvCloser {
    void operator()(Handle* handle) const
    {
        handle->data = nullptr;
        uv_close(reinterpret_cast<uv_handle_t*>(handle),
                 [](uv_handle_t* closed) { delete reinterpret_cast<Handle*>(closed); });
    }
};

template <class Handle>
using UvHandle = std::unique_ptr<Handle, UvCloser<Handle>>;

/// A handle on the main loop, or null when `init` fails. Its `data` is the owner, and null once it is being closed.
template <class Handle, class... Params, class... Args>
UvHandle<Handle> openUvHandle(void* owner, int (*init)(uv_loop_t*, Handle*, Params...), Args... args)
{
    auto handle = std::make_unique<Handle>();
    if (init(mainLoop(), handle.get(), args...) != 0)
        return nullptr;
    handle->data = owner;
    return UvHandle<Handle>(handle.release());
}

} // namespace curtain::platform
