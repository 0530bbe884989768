#pragma once

#include "base/ref.h"
#include "base/script_engine.h"

#include <string>
#include <vector>

namespace curtain {

/// Broadcasts named notifications to the script functions that observe them, in the order of registration.
/// A target, which may be null, only names a registration: it is not held. Main thread only, but for postFromAnyThread.
class CCNotificationCenter : public CCObject {
public:
    static CCNotificationCenter* sharedNotificationCenter();
    static void purgeNotificationCenter();

    /// Posts to the shared centre: at once on the main thread, and from any other in a later turn of the run loop.
    /// Counts are not atomic, so a worker gives up its only reference: `postFromAnyThread(name, makeRef<CCFloat>(x))`.
    static void postFromAnyThread(std::string name, Ref<CCObject> object = nullptr);

    /// Does nothing when the target observes that name already.
    void registerScriptObserver(const CCObject* target, ScriptHandler handler, const std::string& name);
    void unregisterScriptObserver(const CCObject* target, const std::string& name) { removeObserver(target, name); }
    void removeObserver(const CCObject* target, const std::string& name);

    /// Answers how many it removed.
    int removeAllObservers(const CCObject* target);

    /// Reaches exactly the observers that there are now, whatever their handlers register or remove.
    void postNotification(const std::string& name, CCObject* object = nullptr);

    bool observerExisted(const CCObject* target, const std::string& name) const;

    /// The handler id of the name's first observer, or -1.
    int getObserverHandlerByName(const std::string& name) const;

private:
    struct Observer {
        bool matches(const CCObject* target, const std::string& wanted) const;

        unsigned targetID; // Not the address, which a later object may be given.
        std::string name;
        ScriptHandler handler;
    };

    std::vector<Observer> m_observers;
};

} // namespace curtain
