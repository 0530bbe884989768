/*
 * Connects libcurl's socket interface to libuv. libcurl names the sockets and the delay it wants
 * through watchSocket and setTimer; when one of them fires, act gives libcurl a turn, records the
 * results of ended transfers and then calls the observers. No lock guards the maps, so everything
 * belongs on the run loop's thread.
 */
#include "platform/linux/network/curl_driver.h"

#include "platform/linux/network/curl_request.h"

namespace curtain::platform {

CurlDriver& CurlDriver::shared()
{
    static auto* instance = new CurlDriver;
    return *instance;
}

CurlDriver::CurlDriver()
{
    initCurl();
    m_multi = curl_multi_init();
    curl_multi_setopt(m_multi, CURLMOPT_SOCKETFUNCTION, watchSocket);
    curl_multi_setopt(m_multi, CURLMOPT_TIMERFUNCTION, setTimer);
}

bool CurlDriver::add(CURL* handle, Observer observer)
{
    if (curl_multi_add_handle(m_multi, handle) != CURLM_OK)
        return false;
    m_transfers[handle] = std::make_shared<Transfer>(std::move(observer));
    return true;
}

void CurlDriver::remove(CURL* handle)
{
    if (m_transfers.erase(handle) > 0)
        curl_multi_remove_handle(m_multi, handle);
}

void CurlDriver::act(curl_socket_t socket, int events)
{
    int count = 0;
    curl_multi_socket_action(m_multi, socket, events, &count);
    while (const CURLMsg* message = curl_multi_info_read(m_multi, &count)) {
        if (message->msg == CURLMSG_DONE)
            m_transfers.at(message->easy_handle)->result = message->data.result;
    }
    notifyObservers();
}

void CurlDriver::notifyObservers()
{
    // Observers add and remove transfers.
    std::vector<std::weak_ptr<Transfer>> transfers;
    // Weak copies let an observer change the map freely: a transfer removed during the round is
    // skipped, and one added waits for the next turn.
    for (const auto& [handle, transfer] : m_transfers)
        transfers.push_back(transfer);
    for (const auto& watched : transfers) {
        // The lock also keeps an observer alive while it runs, even if it removes its own
        // transfer.
        if (const auto transfer = watched.lock())
            transfer->observer(transfer->result);
    }
}

int CurlDriver::watchSocket(CURL*, curl_socket_t socket, int wanted, void*, void*)
{
    CurlDriver& self = shared();
    if (wanted == CURL_POLL_REMOVE) {
        self.m_watchers.erase(socket);
        return 0;
    }
    // The first request for a socket creates an empty entry to fill; later ones only change the
    // events watched.
    UvHandle<uv_poll_t>& watcher = self.m_watchers[socket];
    if (!watcher)
        watcher = openUvHandle(&self, uv_poll_init_socket, socket);
    const int events = (wanted & CURL_POLL_IN ? UV_READABLE : 0) | (wanted & CURL_POLL_OUT ? UV_WRITABLE : 0);
    return watcher && uv_poll_start(watcher.get(), events, onReady) == 0 ? 0 : -1;
}

int CurlDriver::setTimer(CURLM*, long milliseconds, void*)
{
    // A negative delay cancels the timer. A delay of zero still goes through it, since libcurl
    // must not be entered again from its own callback.
    if (milliseconds < 0)
        shared().m_timer.stop();
    else
        shared().m_timer.start(std::chrono::milliseconds(milliseconds), [] { shared().act(CURL_SOCKET_TIMEOUT, 0); });
    return 0;
}

void CurlDriver::onReady(uv_poll_t* watcher, int error, int events)
{
    uv_os_fd_t socket = -1;
    uv_fileno(reinterpret_cast<uv_handle_t*>(watcher), &socket);
    if (error != 0) {
        // libuv stops watching after an error, but what arrived before it may take libcurl several turns to read.
        events = UV_READABLE | UV_WRITABLE;
        uv_poll_start(watcher, events, onReady);
    }
    shared().act(socket, (events & UV_READABLE ? CURL_CSELECT_IN : 0) | (events & UV_WRITABLE ? CURL_CSELECT_OUT : 0));
}

} // namespace curtain::platform
