#include "listener.h"

#include "net/client/config_loader.h"
#include "net/model/buddy.h"
#include "net/model/invitation.h"
#include "net/model/mmo_room.h"

#include <fmt/format.h>

namespace curtain::test {

using namespace net;

namespace {

std::string show(const std::string& text)
{
    return text;
}
std::string show(int number)
{
    return std::to_string(number);
}
std::string show(bool flag)
{
    return flag ? "true" : "false";
}
std::string show(const RoomPtr& room)
{
    return room->name() + (room->isJoined() ? "*" : "");
}
std::string show(const UserPtr& user)
{
    return user ? user->name() + (user->isItMe() ? "*" : "") : "nobody";
}
std::string show(const BuddyPtr& buddy)
{
    return buddy->name();
}
std::string show(const MMOItemPtr& item)
{
    return show(item->id());
}
std::string show(const TLXBuddyVariable& variable)
{
    return variable.name();
}
std::string show(const TLXObject& object)
{
    return fmt::format("{{{}}}", fmt::join(object.getKeys(), ","));
}
std::string show(const ConfigData& config)
{
    return config.description();
}

std::string show(const TLXInvitation& invitation)
{
    return fmt::format("#{} from {} to {} in {}s {}", invitation.id, show(invitation.inviter), show(invitation.invitee),
                       invitation.secondsForAnswer, show(invitation.params.value_or(TLXObject())));
}

template <class Element>
std::string show(const std::vector<Element>& list)
{
    std::vector<std::string> texts;
    for (const Element& element : list)
        texts.push_back(show(element));
    return fmt::format("[{}]", fmt::join(texts, ","));
}

template <class... Types>
std::string showOneOf(const std::any& value)
{
    std::string text = "?";
    ((value.type() == typeid(Types) ? void(text = show(std::any_cast<Types>(value))) : void()), ...);
    return text;
}

} // namespace

// A star marks the own user and a joined room.
void Listener::record(const BaseEvent& event, std::string_view typeOfCallback)
{
    EXPECT_EQ(event.type, typeOfCallback);
    std::string line = event.type;
    for (const auto& [name, value] : event.params) {
        line += ' ' + name + '='
            + showOneOf<std::string, int, bool, RoomPtr, UserPtr, BuddyPtr, MMOItemPtr, TLXObject, ConfigData,
                        TLXInvitation, RoomList, UserList, BuddyList, MMOItemList, std::vector<std::string>,
                        std::vector<TLXBuddyVariable>>(value);
    }
    latest = event;
    hear(line);
}

void Listener::onDebugMessage(const LoggerEvent& event)
{
    log += fmt::format("{} {}\n", event.type, event.get<std::string>("message"));
}

} // namespace curtain::test
