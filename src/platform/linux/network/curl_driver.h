#pragma once

#include "platform/linux/uv_handle.h"
#include "platform/run_loop.h"

#include <curl/curl.h>

#include <map>
#include <optional>

namespace curtain::platform {

/// Runs libcurl's transfers on the run loop, by watching the sockets and keeping the timer that it asks for.
class CurlDriver {
public:
    /// Called whenever libcurl has had a turn, and never from inside it. A transfer that has ended has a result.
    using Observer = std::function<void(std::optional<CURLcode> result)>;

    static CurlDriver& shared();

    [[nodiscard]] bool add(CURL* handle, Observer observer);
    /// Does nothing for a handle that is not there.
    void remove(CURL* handle);

private:
    struct Transfer {
        Observer observer;
        std::optional<CURLcode> result;
    };

    CurlDriver();
    void act(curl_socket_t socket, int events);
    void notifyObservers();

    static int watchSocket(CURL*, curl_socket_t socket, int wanted, void*, void*);
    static int setTimer(CURLM*, long milliseconds, void*);
    static void onReady(uv_poll_t* watcher, int error, int events);

    CURLM* m_multi;
    Timer m_timer;
    std::map<curl_socket_t, UvHandle<uv_poll_t>> m_watchers;
    std::map<CURL*, std::shared_ptr<Transfer>> m_transfers;
};

} // namespace curtain::platform
