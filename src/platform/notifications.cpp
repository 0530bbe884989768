/*
 * Holds observers only weakly, so that dropping an Observation is enough to end its calls.
 */
#include "platform/notifications.h"

#include <vector>

namespace curtain::platform {

namespace {

struct Observer {
    std::string name;
    std::function<void()> call;
};

std::vector<std::weak_ptr<Observer>>& observers()
{
    // Never deleted, so the list outlasts static destructors.
    static auto* instance = new std::vector<std::weak_ptr<Observer>>;
    return *instance;
}

} // namespace

Observation observeNotification(std::string name, std::function<void()> observer)
{
    std::erase_if(observers(), [](const auto& entry) { return entry.expired(); });
    auto entry = std::make_shared<Observer>(Observer{std::move(name), std::move(observer)});
    observers().push_back(entry);
    return entry;
}

void postNotification(const std::string& name)
{
    // A copy, since a callback that observes alters the list during the loop.
    const auto present = observers();
    for (const auto& entry : present) {
        // The lock keeps an observer alive even if its callback drops its own Observation.
        if (const auto observer = entry.lock(); observer && observer->name == name)
            observer->call();
    }
}

} // namespace curtain::platform
