#pragma once

#include "base/ref.h"

#include <vector>

namespace curtain {

class CCArray;
class CCNode;

/// The children of one node, in order. Adding, finding and removing a given child take constant time: a child knows
/// its slot, and a removal leaves a gap that is closed when the list is next read as a whole.
class ChildList {
public:
    using Nodes = std::vector<Ref<CCNode>>;

    std::size_t size() const { return m_slots.size() - m_gaps; }
    bool contains(const CCNode& node) const;
    CCNode* findByTag(int tag) const;

    const Nodes& nodes() const
    {
        if (m_gaps > 0)
            closeGaps();
        return m_slots;
    }

    void append(CCNode& node);
    void remove(CCNode& node);

    /// By z-order, then by order of arrival. Stable, and linear when only a few newcomers are out of place.
    void sort();

    /// The list as scripts see it: one array, kept up to date from the first request on; null until there has been a
    /// child. The tree never reads it, so nothing that a script does to the array can harm the tree.
    CCArray* array();

private:
    void closeGaps() const;
    void renumber() const;
    void refillArray();

    mutable Nodes m_slots;
    mutable std::size_t m_gaps = 0;
    Ref<CCArray> m_array;
    bool m_everUsed = false;
};

} // namespace curtain
