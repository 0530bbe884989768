#pragma once

#include "net/model/entities.h"
#include "net/model/variable_set.h"
#include "net/model/vec3d.h"

namespace curtain::net {

/// An object in an MMO room, known to the client while it lies in the area of interest.
class MMOItem : public VariableSet<MMOItemVariable> {
public:
    explicit MMOItem(int id)
        : m_id(id)
    {
    }

    /// Reads the id and the variables, but not the entry point that may follow them.
    static MMOItemPtr fromTLXArray(const TLXArray& array)
    {
        auto item = std::make_shared<MMOItem>(array.getInt(0));
        item->setVariables(MMOItemVariable::listFromTLXArray(array.getTLXArray(1)));
        return item;
    }

    int id() const { return m_id; }
    const std::optional<Vec3D>& aoiEntryPoint() const { return m_aoiEntryPoint; }
    void setAoiEntryPoint(std::optional<Vec3D> point) { m_aoiEntryPoint = point; }

private:
    int m_id;
    std::optional<Vec3D> m_aoiEntryPoint;
};

} // namespace curtain::net
