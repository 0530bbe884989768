#pragma once

#include "base/array.h"

#include <algorithm>
#include <vector>

namespace curtain::ui {

/// An ordered list of a widget's children, nodes, items or pages, with an array that shows it to the scripts.
/// The list never reads the array, so nothing that a script does to the array can harm it.
template <class T>
class Roster {
public:
    using Members = std::vector<Ref<T>>;

    const Members& members() const { return m_members; }
    std::size_t size() const { return m_members.size(); }

    /// Null out of range.
    T* at(std::size_t index) const { return index < size() ? m_members[index].get() : nullptr; }

    /// -1 for a stranger.
    int indexOf(const CCObject* member) const
    {
        const auto found = std::ranges::find_if(m_members, [&](const T* each) { return each == member; });
        return found == m_members.end() ? -1 : static_cast<int>(found - m_members.begin());
    }

    T* findByTag(int tag) const
    {
        const auto found = std::ranges::find_if(m_members, [&](const T* each) { return each->getTag() == tag; });
        return found == m_members.end() ? nullptr : found->get();
    }

    void append(T& member) { insert(member, size()); }

    /// The index is at most the size.
    void insert(T& member, std::size_t index)
    {
        m_members.emplace(m_members.begin() + index, &member);
        if (m_array)
            m_array->insertObject(&member, static_cast<unsigned>(index));
    }

    /// Answers the index that the member had, or -1.
    int remove(CCObject& member)
    {
        const int index = indexOf(&member);
        if (index < 0)
            return index;
        if (m_array)
            m_array->removeObject(&member);
        m_members.erase(m_members.begin() + index);
        return index;
    }

    template <class Key>
    void sortBy(Key key)
    {
        if (std::ranges::is_sorted(m_members, {}, key))
            return;
        std::ranges::stable_sort(m_members, {}, key);
        if (m_array)
            refillArray();
    }

    CCArray* array()
    {
        if (!m_array)
            m_array = makeRef<CCArray>();
        if (m_array->count() != size())
            refillArray();
        return m_array;
    }

private:
    void refillArray()
    {
        m_array->removeAllObjects();
        for (T* member : m_members)
            m_array->addObject(member);
    }

    Members m_members;
    Ref<CCArray> m_array;
};

} // namespace curtain::ui
