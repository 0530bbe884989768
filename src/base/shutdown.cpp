/*
 * Keeps the hooks in a map keyed by a rising serial number and sorted greatest first, so the first
 * entry is the newest. A ShutdownHook erases its entry by that number, which does nothing once the
 * hook has been taken out to run.
 */
#include "base/shutdown.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace curtain {

namespace {

using Hooks = std::map<unsigned long, std::function<void()>, std::greater<>>;

Hooks& hooks()
{
    static auto* instance = new Hooks;
    return *instance;
}

unsigned long addHook(std::function<void()> hook)
{
    static unsigned long serial = 0;
    hooks().emplace(++serial, std::move(hook));
    return serial;
}

} // namespace

void atShutdown(std::function<void()> hook)
{
    addHook(std::move(hook));
}

ShutdownHook::ShutdownHook(std::function<void()> hook)
    : m_serial(addHook(std::move(hook)))
{
}

ShutdownHook::~ShutdownHook()
{
    hooks().erase(m_serial);
}

ReusableShutdownHook::ReusableShutdownHook(std::function<void()> hook)
    : m_hook(std::move(hook))
{
}

void ReusableShutdownHook::arm()
{
    if (!m_armed)
        m_armed.emplace([this] {
            m_armed.reset();
            m_hook();
        });
}

void runShutdownHooks()
{
    // Each hook leaves the map before it is called, so it may destroy its own ShutdownHook, as a
    // reusable one does. A hook added meanwhile runs next.
    while (!hooks().empty())
        hooks().extract(hooks().begin()).mapped()();
}

void exitProcess(int status)
{
    runShutdownHooks();
    std::fflush(nullptr);
    std::_Exit(status);
}

} // namespace curtain
