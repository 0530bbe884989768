// The system controller's handlers for the buddy list.

#include "net/client/system_controller.h"

#include <fmt/core.h>

namespace curtain::net {

namespace {

constexpr int kOnline = 0;
constexpr int kLeftTheServer = 2;

std::string buddyNameIn(const TLXObject& content)
{
    return content.getUtfString("bn").value_or("");
}

/// Null, after a warning, for a buddy that cannot be filed.
BuddyPtr readBuddy(const TLXArray* array)
{
    BuddyPtr buddy = array ? TLXBuddy::fromTLXArray(*array) : nullptr;
    if (!buddy)
        logger().warn("Unexpected: a buddy without a name is dropped");
    return buddy;
}

} // namespace

bool SystemController::reportBuddyError(const TLXObject& answer) const
{
    return reportError(answer, &ITLXEvents::onBuddyError, TLXBuddyEvent::kBuddyError);
}

void SystemController::fnInitBuddyList(const TLXObject& content)
{
    if (reportBuddyError(content))
        return;
    BuddyList listed;
    for (const TLXArray* array : arraysIn(content.getTLXArray("bl"))) {
        if (const BuddyPtr buddy = readBuddy(array))
            listed.push_back(buddy);
    }
    const auto myVariables = TLXBuddyVariable::listFromTLXArray(content.getTLXArray("mv"));

    TLXBuddyManager& manager = buddies();
    manager.clearAll();
    for (const BuddyPtr& buddy : listed)
        manager.addBuddy(buddy);
    if (const auto* states = content.getUtfStringArray("bs"))
        manager.setBuddyStates(*states);
    manager.setMyVariables(myVariables);
    manager.setInited(true);
    m_events.deliver(&ITLXEvents::onBuddyListInit, TLXBuddyEvent::kBuddyListInit,
                     {{"buddyList", manager.buddyList()}, {"myVariables", manager.myVariables()}});
}

void SystemController::fnAddBuddy(const TLXObject& content)
{
    if (reportBuddyError(content))
        return;
    if (const BuddyPtr buddy = readBuddy(content.getTLXArray("bn"))) {
        buddies().addBuddy(buddy);
        m_events.deliver(&ITLXEvents::onBuddyAdd, TLXBuddyEvent::kBuddyAdd, {{"buddy", buddy}});
    }
}

void SystemController::fnBlockBuddy(const TLXObject& content)
{
    if (reportBuddyError(content))
        return;
    const std::string name = buddyNameIn(content);
    const BuddyPtr buddy = buddies().getBuddyByName(name);
    if (!buddy)
        return logger().warn(fmt::format("BlockBuddy failed, buddy not found: {}, in local BuddyList", name));
    buddy->setBlocked(content.getBool("bs"));
    m_events.deliver(&ITLXEvents::onBuddyBlock, TLXBuddyEvent::kBuddyBlock, {{"buddy", buddy}});
}

void SystemController::fnRemoveBuddy(const TLXObject& content)
{
    if (reportBuddyError(content))
        return;
    const std::string name = buddyNameIn(content);
    const BuddyPtr buddy = buddies().removeBuddyByName(name);
    if (!buddy)
        return logger().warn("RemoveBuddy failed, buddy not found: " + name);
    m_events.deliver(&ITLXEvents::onBuddyRemove, TLXBuddyEvent::kBuddyRemove, {{"buddy", buddy}});
}

void SystemController::fnGoOnline(const TLXObject& content)
{
    if (reportBuddyError(content))
        return;
    const std::string name = buddyNameIn(content);
    const BuddyPtr buddy = buddies().getBuddyByName(name);
    const bool isItMe = isMyName(name);
    const int state = content.getByte("o");
    const bool isOnline = state == kOnline;

    if (isItMe) {
        if (buddies().myOnlineState() != isOnline) {
            buddies().setMyOnlineState(isOnline);
            logger().warn(
                fmt::format("Unexpected: MyOnlineState is not in synch with the server. Resynching: {:d}", isOnline));
        }
    } else if (buddy) {
        buddy->setId(content.getInt("bi"));
        buddy->setOnlineFlag(isOnline);
        if (state == kLeftTheServer)
            buddy->clearVolatileVariables();
    } else {
        return logger().warn(fmt::format("GoOnline error, buddy not found: {}, in local BuddyList.", name));
    }
    // Whoever is offline hears nothing of its buddies.
    if (isItMe || buddies().myOnlineState()) {
        m_events.deliver(&ITLXEvents::onBuddyOnlineStateUpdate, TLXBuddyEvent::kBuddyOnlineStateChange,
                         {{"buddy", buddy}, {"isItMe", isItMe}});
    }
}

void SystemController::fnSetBuddyVariables(const TLXObject& content)
{
    if (reportBuddyError(content))
        return;
    const std::string name = buddyNameIn(content);
    const BuddyPtr buddy = buddies().getBuddyByName(name);
    const bool isItMe = isMyName(name);
    const auto variables = TLXBuddyVariable::listFromTLXArray(content.getTLXArray("bv"));

    if (isItMe)
        buddies().setMyVariables(variables);
    else if (buddy)
        buddy->setVariables(variables);
    else
        return logger().warn("Unexpected. Target of BuddyVariables update not found: " + name);
    if (isItMe || buddies().myOnlineState()) {
        m_events.deliver(&ITLXEvents::onBuddyVariablesUpdate, TLXBuddyEvent::kBuddyVariablesUpdate,
                         {{"buddy", buddy}, {"isItMe", isItMe}, {"changedVars", namesOf(variables)}});
    }
}

} // namespace curtain::net
