#pragma once

#include "net/model/entities.h"
#include "net/model/variable_set.h"

namespace curtain::net {

/// The variables that a user publishes to those who have it as a buddy.
class BuddyVariableSet : public VariableSet<TLXBuddyVariable> {
public:
    std::vector<TLXBuddyVariable> getOfflineVariables() const;
    std::vector<TLXBuddyVariable> getOnlineVariables() const;

    /// Leaves only the offline variables.
    void clearVolatileVariables();

    /// The reserved online flag. Whoever has never set it is online.
    bool onlineFlag() const;
    void setOnlineFlag(bool online) { setVariable({TLXBuddyVariable::kOnline, online}); }
};

/// An entry of the own user's buddy list.
class TLXBuddy : public BuddyVariableSet {
public:
    TLXBuddy(int id, std::string name, bool isBlocked = false, bool isTemp = false);

    /// Null when the array holds no name, since buddies are filed by name.
    static BuddyPtr fromTLXArray(const TLXArray& array);

    /// The buddy's user id; negative while it is not on the server.
    int id() const { return m_id; }
    void setId(int id) { m_id = id; }
    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    bool isBlocked() const { return m_isBlocked; }
    void setBlocked(bool isBlocked) { m_isBlocked = isBlocked; }
    bool isTemp() const { return m_isTemp; }
    void setIsTemp(bool isTemp) { m_isTemp = isTemp; }

    bool isOnline() const { return m_id >= 0 && onlineFlag(); }
    std::optional<std::string> state() const { return textOf(TLXBuddyVariable::kState); }
    std::optional<std::string> nickName() const { return textOf(TLXBuddyVariable::kNickName); }

    std::string description() const;

private:
    std::optional<std::string> textOf(const std::string& variableName) const;

    int m_id;
    std::string m_name;
    bool m_isBlocked;
    bool m_isTemp;
};

} // namespace curtain::net
