/*
 * Keeps a list of registrations and calls the script functions registered for a posted name.
 * Registration and single removal share one match of target id and name, so a pair is listed at
 * most once. The shared centre is made on first use, and anew after a purge.
 */
#include "base/notification_center.h"

#include "base/main_thread.h"

#include <algorithm>

namespace curtain {

namespace {

Ref<CCNotificationCenter>& sharedCenter()
{
    // The Ref is never destroyed, so program exit does not release the centre; a purge does.
    static auto* center = new Ref<CCNotificationCenter>;
    return *center;
}

unsigned idOf(const CCObject* target)
{
    // Object ids start at 1, so 0 stands for the null target alone.
    return target ? target->objectID() : 0;
}

} // namespace

bool CCNotificationCenter::Observer::matches(const CCObject* target, const std::string& wanted) const
{
    return targetID == idOf(target) && name == wanted;
}

CCNotificationCenter* CCNotificationCenter::sharedNotificationCenter()
{
    if (!sharedCenter())
        sharedCenter() = makeRef<CCNotificationCenter>();
    return sharedCenter();
}

void CCNotificationCenter::purgeNotificationCenter()
{
    sharedCenter() = nullptr;
}

void CCNotificationCenter::postFromAnyThread(std::string name, Ref<CCObject> object)
{
    // Moved rather than copied, since a reference left behind here would have two threads changing
    // one count.
    auto post = [name = std::move(name), object = std::move(object)] {
        sharedNotificationCenter()->postNotification(name, object);
    };
    if (isMainThread())
        post();
    else
        postToMainThread(std::move(post));
}

void CCNotificationCenter::registerScriptObserver(const CCObject* target, ScriptHandler handler,
                                                  const std::string& name)
{
    // For a pair already listed, the earlier handler stays and the new one is dropped.
    if (!observerExisted(target, name))
        m_observers.push_back({idOf(target), name, std::move(handler)});
}

void CCNotificationCenter::removeObserver(const CCObject* target, const std::string& name)
{
    std::erase_if(m_observers, [&](const Observer& observer) { return observer.matches(target, name); });
}

int CCNotificationCenter::removeAllObservers(const CCObject* target)
{
    const auto ofTarget = [&](const Observer& observer) { return observer.targetID == idOf(target); };
    return static_cast<int>(std::erase_if(m_observers, ofTarget));
}

void CCNotificationCenter::postNotification(const std::string& name, CCObject* object)
{
    // Copied out first, because a handler that registers another may reallocate m_observers during
    // the walk.
    std::vector<ScriptHandler> handlers;
    for (const Observer& observer : m_observers) {
        if (observer.name == name && observer.handler)
            handlers.push_back(observer.handler);
    }

    // A handler may purge the centre, so the walk uses nothing of it.
    const Ref<CCObject> held = object;
    for (const ScriptHandler& handler : handlers) {
        // Fetched anew for each handler, so the remaining ones are skipped if the engine has gone.
        if (CCScriptEngineProtocol* engine = scriptEngine())
            engine->executeNotificationEvent(name, held, handler.id());
    }
}

bool CCNotificationCenter::observerExisted(const CCObject* target, const std::string& name) const
{
    return std::any_of(m_observers.begin(), m_observers.end(),
                       [&](const Observer& observer) { return observer.matches(target, name); });
}

int CCNotificationCenter::getObserverHandlerByName(const std::string& name) const
{
    for (const Observer& observer : m_observers) {
        // An empty name gives -1 even when an observer is registered under one.
        if (!name.empty() && observer.name == name)
            return observer.handler.id();
    }
    return -1;
}

} // namespace curtain
