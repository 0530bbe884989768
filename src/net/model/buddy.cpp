/*
 * Builds buddies from arrays and answers questions about the variables they carry. A variable is
 * either offline or online, and the two getters and the clearing split the set by that one test. A
 * buddy's state and nickname are themselves variables, so `textOf` looks them up on each call and
 * no field holds a copy.
 */
#include "net/model/buddy.h"

#include <fmt/core.h>

namespace curtain::net {

std::vector<TLXBuddyVariable> BuddyVariableSet::getOfflineVariables() const
{
    return valuesOf(m_variables, [](const TLXBuddyVariable& variable) { return variable.isOffline(); });
}

std::vector<TLXBuddyVariable> BuddyVariableSet::getOnlineVariables() const
{
    return valuesOf(m_variables, [](const TLXBuddyVariable& variable) { return !variable.isOffline(); });
}

void BuddyVariableSet::clearVolatileVariables()
{
    std::erase_if(m_variables, [](const auto& entry) { return !entry.second.isOffline(); });
}

bool BuddyVariableSet::onlineFlag() const
{
    // A missing flag gives true, but a flag that yields no boolean gives false.
    const TLXBuddyVariable* flag = getVariable(TLXBuddyVariable::kOnline);
    return !flag || flag->getBoolValue().value_or(false);
}

TLXBuddy::TLXBuddy(int id, std::string name, bool isBlocked, bool isTemp)
    : m_id(id)
    , m_name(std::move(name))
    , m_isBlocked(isBlocked)
    , m_isTemp(isTemp)
{
}

BuddyPtr TLXBuddy::fromTLXArray(const TLXArray& array)
{
    const auto name = array.getUtfString(1);
    if (!name)
        return nullptr;
    // Slot 3 holds the variables, so the temp flag comes from slot 4.
    auto buddy = std::make_shared<TLXBuddy>(array.getInt(0), *name, array.getBool(2), array.getBool(4));
    buddy->setVariables(TLXBuddyVariable::listFromTLXArray(array.getTLXArray(3)));
    return buddy;
}

std::optional<std::string> TLXBuddy::textOf(const std::string& variableName) const
{
    const TLXBuddyVariable* variable = getVariable(variableName);
    return variable ? variable->getStringValue() : std::nullopt;
}

std::string TLXBuddy::description() const
{
    return fmt::format("[Buddy: {}, id: {}]", m_name, m_id);
}

} // namespace curtain::net
