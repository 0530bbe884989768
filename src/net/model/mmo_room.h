#pragma once

#include "net/model/mmo_item.h"
#include "net/model/room.h"

#include <stdexcept>

namespace curtain::net {

/// A room with a map, where the client sees only the users and items in its area of interest.
class MMORoom : public TLXRoom {
public:
    using TLXRoom::TLXRoom;

    /// Each of the three can be set once; a second time throws `std::invalid_argument`.
    const std::optional<Vec3D>& defaultAOI() const { return m_defaultAOI; }
    void setDefaultAOI(const Vec3D& size) { setOnce(m_defaultAOI, size); }
    const std::optional<Vec3D>& lowerMapLimit() const { return m_lowerMapLimit; }
    void setLowerMapLimit(const Vec3D& corner) { setOnce(m_lowerMapLimit, corner); }
    const std::optional<Vec3D>& higherMapLimit() const { return m_higherMapLimit; }
    void setHigherMapLimit(const Vec3D& corner) { setOnce(m_higherMapLimit, corner); }

    void addMMOItem(const MMOItemPtr& item) { m_itemsById[item->id()] = item; }
    void removeMMOItem(int id) { m_itemsById.erase(id); }
    MMOItemPtr getMMOItem(int id) const { return valueAt(m_itemsById, id); }
    MMOItemList getMMOItems() const { return valuesOf(m_itemsById); }

private:
    static void setOnce(std::optional<Vec3D>& property, const Vec3D& value)
    {
        if (property)
            throw std::invalid_argument("Property is already set");
        property = value;
    }

    std::map<int, MMOItemPtr> m_itemsById;
    std::optional<Vec3D> m_defaultAOI;
    std::optional<Vec3D> m_lowerMapLimit;
    std::optional<Vec3D> m_higherMapLimit;
};

} // namespace curtain::net
