#pragma once

#include "net/model/map_values.h"

#include <map>
#include <memory>
#include <string>

namespace curtain::net {

/// Users or rooms, found by id and by name. The id decides what is filed; a name leads to its latest bearer and goes
/// when that one goes.
template <class Entity>
class Directory {
public:
    using Pointer = std::shared_ptr<Entity>;

    const std::map<int, Pointer>& entries() const { return m_byId; }
    Pointer byId(int id) const { return valueAt(m_byId, id); }
    Pointer byName(const std::string& name) const { return valueAt(m_byName, name); }

    /// Whether this very object is filed, not just another one of its id.
    bool holds(const Entity& entity) const { return byId(entity.id()).get() == &entity; }

    /// Replaces what was filed under the id.
    void file(Pointer entity)
    {
        erase(entity->id());
        m_byId[entity->id()] = entity;
        m_byName[entity->name()] = entity;
        m_filedNames[entity->id()] = entity->name();
    }

    void erase(int id)
    {
        const auto filed = m_filedNames.extract(id);
        if (!filed)
            return;
        if (byName(filed.mapped()) == byId(id))
            m_byName.erase(filed.mapped());
        m_byId.erase(id);
    }

private:
    std::map<int, Pointer> m_byId;
    std::map<std::string, Pointer> m_byName;
    /// An entity may have been renamed since it was filed.
    std::map<int, std::string> m_filedNames;
};

} // namespace curtain::net
