/*
 * Keeps child nodes in a vector in which each node knows its own index. Removal nulls a slot;
 * `closeGaps` and `renumber` bring slots and indices together again before the list is sorted or
 * read whole.
 */
#include "stage/child_list.h"

#include "base/array.h"
#include "stage/node.h"

#include <algorithm>

namespace curtain {

namespace {

/// With more children than this out of place, sorting the whole list beats moving them one by one.
constexpr unsigned kMaxInsertions = 16;

} // namespace

bool ChildList::contains(const CCNode& node) const
{
    // The index may be stale or belong to another parent's list, so the slot itself decides.
    return node.m_slot < m_slots.size() && m_slots[node.m_slot] == &node;
}

CCNode* ChildList::findByTag(int tag) const
{
    const auto found = std::ranges::find_if(m_slots, [&](const CCNode* node) { return node && node->m_tag == tag; });
    return found == m_slots.end() ? nullptr : found->get();
}

void ChildList::append(CCNode& node)
{
    // With 10 slots and 6 gaps, only 4 children remain and the gaps are closed first. Otherwise
    // alternate adding and removing would grow the vector without end.
    if (m_gaps > size())
        closeGaps();
    node.m_slot = m_slots.size();
    m_slots.emplace_back(&node);
    m_everUsed = true;
    if (m_array)
        m_array->addObject(&node);
}

void ChildList::remove(CCNode& node)
{
    const Ref<CCNode> releasedLast = std::move(m_slots[node.m_slot]);
    ++m_gaps;
    if (m_array)
        m_array->removeObject(&node);
}

void ChildList::sort()
{
    if (m_gaps > 0)
        closeGaps();
    const auto before = [](const CCNode* a, const CCNode* b) {
        if (a->m_zOrder != b->m_zOrder)
            return a->m_zOrder < b->m_zOrder;
        if (a->m_orderOfArrival != b->m_orderOfArrival)
            return a->m_orderOfArrival < b->m_orderOfArrival;
        // `std::sort` is not stable. The slots still hold the old order here, since they are
        // renumbered only after sorting, and so settle ties.
        return a->m_slot < b->m_slot;
    };

    const auto first = m_slots.begin();
    unsigned insertions = 0;
    for (auto next = first; (next = std::is_sorted_until(next, m_slots.end(), before)) != m_slots.end();) {
        if (++insertions > kMaxInsertions) {
            std::sort(first, m_slots.end(), before);
            break;
        }
        // Z-orders 1, 3, 5, 2 become 1, 2, 3, 5. Afterwards `next` holds the greatest of the
        // sorted part, so the search can go on from there.
        std::rotate(std::upper_bound(first, next, *next, before), next, next + 1);
    }
    if (insertions == 0)
        return;
    renumber();
    if (m_array)
        refillArray();
}

CCArray* ChildList::array()
{
    if (!m_everUsed)
        return nullptr;
    if (!m_array)
        m_array = makeRef<CCArray>();
    if (m_array->count() != size())
        refillArray();
    return m_array;
}

void ChildList::closeGaps() const
{
    std::erase_if(m_slots, [](const CCNode* node) { return !node; });
    m_gaps = 0;
    renumber();
}

void ChildList::renumber() const
{
    for (std::size_t slot = 0; slot < m_slots.size(); ++slot)
        m_slots[slot]->m_slot = slot;
}

void ChildList::refillArray()
{
    m_array->removeAllObjects();
    for (CCNode* node : nodes())
        m_array->addObject(node);
}

} // namespace curtain
