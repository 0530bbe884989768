#pragma once

#include "net/client/tlx_events.h"

#include <optional>

namespace curtain::net {

/// A parameter of an event. A null pointer or an empty optional has no value; a plain pointer stands for a copy.
struct EventParam {
    template <class Value>
    EventParam(const char* name, Value value)
        : name(name)
        , value(std::move(value))
    {
    }

    template <class Value>
    EventParam(const char* name, const Value* pointer)
        : name(name)
        , value(pointer ? std::any(*pointer) : std::any())
    {
    }

    template <class Value>
    EventParam(const char* name, std::shared_ptr<Value> entity)
        : name(name)
        , value(entity ? std::any(entity) : std::any())
    {
    }

    template <class Value>
    EventParam(const char* name, const std::optional<Value>& optional)
        : EventParam(name, optional ? &*optional : nullptr)
    {
    }

    const char* name;
    std::any value;
};

/// Makes events and gives them to the application, for as long as there is one.
class EventSender {
public:
    template <class Event>
    using Callback = void (ITLXEvents::*)(const Event&);

    explicit EventSender(const ITLXEvents* application)
    {
        if (application)
            m_application = application->watch();
    }

    ITLXEvents* application() const { return m_application.lock().get(); }

    /// The callback may destroy the client, so this is the last thing that a caller does with it.
    template <class Event>
    void deliver(Callback<Event> callback, const char* type, std::initializer_list<EventParam> params = {}) const
    {
        ITLXEvents* receiver = application();
        if (!receiver)
            return;
        Event event(type);
        for (const EventParam& param : params) {
            if (param.value.has_value())
                event.params.emplace(param.name, param.value);
        }
        guarded(kListenerWarning, [&] { (receiver->*callback)(event); });
    }

private:
    std::weak_ptr<ITLXEvents> m_application;
};

} // namespace curtain::net
