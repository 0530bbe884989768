#pragma once

#include "net/model/map_values.h"
#include "net/model/variable.h"

#include <map>

namespace curtain::net {

/// The variables of one owner, at most one of each name. Users, rooms, MMO items and buddies derive from it.
template <class Kind>
class VariableSet {
public:
    /// Null when there is none. Good until that variable is removed.
    const Kind* getVariable(const std::string& name) const
    {
        const auto found = m_variables.find(name);
        return found == m_variables.end() ? nullptr : &found->second;
    }

    bool containsVariable(const std::string& name) const { return m_variables.contains(name); }
    std::vector<Kind> getVariables() const { return valuesOf(m_variables); }

    void setVariable(const Kind& variable)
    {
        if (Kind::kNullDeletes && variable.isNull())
            removeVariable(variable.name());
        else
            m_variables.insert_or_assign(variable.name(), variable);
    }

    /// Variables that the list does not name stay.
    void setVariables(const std::vector<Kind>& variables)
    {
        for (const Kind& variable : variables)
            setVariable(variable);
    }

    void removeVariable(const std::string& name) { m_variables.erase(name); }

protected:
    std::map<std::string, Kind> m_variables;
};

} // namespace curtain::net
