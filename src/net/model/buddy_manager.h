#pragma once

#include "net/model/buddy.h"

namespace curtain::net {

/// The own user's buddy list, and what the own user publishes to its buddies.
class TLXBuddyManager {
public:
    /// Whether the server has sent the list since the login.
    bool isInited() const { return m_inited; }
    void setInited(bool inited) { m_inited = inited; }

    /// Replaces a buddy of the same name.
    void addBuddy(const BuddyPtr& buddy) { m_buddiesByName[buddy->name()] = buddy; }
    /// Both answer the removed buddy, if there was one.
    BuddyPtr removeBuddyByName(const std::string& name);
    BuddyPtr removeBuddyById(int id);
    /// Removes the buddies and nothing else.
    void clearAll() { m_buddiesByName.clear(); }
    /// Forgets the buddies and the own variables, so that the next user does not inherit them.
    void handleLogout();

    bool containsBuddy(const std::string& name) const { return m_buddiesByName.contains(name); }
    BuddyPtr getBuddyByName(const std::string& name) const { return valueAt(m_buddiesByName, name); }
    /// A negative id finds nobody: all who are off the server share it.
    BuddyPtr getBuddyById(int id) const;
    BuddyPtr getBuddyByNickName(const std::string& nickName) const;
    BuddyList buddyList() const { return valuesOf(m_buddiesByName); }
    BuddyList onlineBuddies() const;
    BuddyList offlineBuddies() const;

    /// The state names that the server offers.
    const std::optional<std::vector<std::string>>& buddyStates() const { return m_buddyStates; }
    void setBuddyStates(std::vector<std::string> states) { m_buddyStates = std::move(states); }

    const TLXBuddyVariable* getMyVariable(const std::string& name) const { return m_myVariables.getVariable(name); }
    std::vector<TLXBuddyVariable> myVariables() const { return m_myVariables.getVariables(); }
    void setMyVariable(const TLXBuddyVariable& variable) { m_myVariables.setVariable(variable); }
    void setMyVariables(const std::vector<TLXBuddyVariable>& variables) { m_myVariables.setVariables(variables); }

    bool myOnlineState() const { return m_inited && m_myVariables.onlineFlag(); }
    void setMyOnlineState(bool online) { m_myVariables.setOnlineFlag(online); }

    /// These two are the application's to set; they do not follow the reserved variables.
    const std::optional<std::string>& myNickName() const { return m_myNickName; }
    void setMyNickName(std::string nickName) { m_myNickName = std::move(nickName); }
    const std::optional<std::string>& myState() const { return m_myState; }
    void setMyState(std::string state) { m_myState = std::move(state); }

private:
    std::map<std::string, BuddyPtr> m_buddiesByName;
    BuddyVariableSet m_myVariables;
    std::optional<std::string> m_myNickName;
    std::optional<std::string> m_myState;
    std::optional<std::vector<std::string>> m_buddyStates;
    bool m_inited = false;
};

} // namespace curtain::net
