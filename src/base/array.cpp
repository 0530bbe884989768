/*
 * Keeps an ordered list of counted references. Adding goes through insertObject and single
 * removals through removeObjectAtIndex, so the checks for null and range sit there. The reported
 * capacity is a separate number that these methods update by hand.
 */
#include "base/array.h"

#include "base/data_visitor.h"
#include "base/nesting.h"
#include "base/random.h"

#include <algorithm>

namespace curtain {

CCArray* CCArray::create()
{
    return makeAutoreleased<CCArray>();
}

CCArray* CCArray::create(std::initializer_list<CCObject*> objects)
{
    CCArray* array = create();
    for (CCObject* object : objects) {
        // A null in the middle cuts the list short, so objects after it are not added.
        if (!object)
            break;
        array->addObject(object);
    }
    return array->count() > 0 ? array : nullptr;
}

CCArray* CCArray::createWithObject(CCObject* object)
{
    return createWith(&CCArray::initWithObject, object);
}

CCArray* CCArray::createWithCapacity(unsigned capacity)
{
    return createWith(&CCArray::initWithCapacity, capacity);
}

CCArray* CCArray::createWithArray(const CCArray* other)
{
    return copyOf(other).autorelease();
}

bool CCArray::initWithCapacity(unsigned capacity)
{
    // The capacity is at least 1, because insertObject doubles it and 0 would never grow. Members
    // already in the array are dropped.
    m_capacity = std::max(capacity, 1u);
    removeAllObjects();
    return true;
}

bool CCArray::initWithObject(CCObject* object)
{
    const Ref<CCObject> held = object; // It may be one of the old members.
    init();
    addObject(held);
    return true;
}

unsigned CCArray::indexOfObject(const CCObject* object) const
{
    const auto found = std::find(begin(), end(), object);
    // Members are compared by address, while isEqualToArray asks isEqual. kNotFound lies beyond
    // the indexes in use, so removing or exchanging an absent object changes nothing.
    return found == end() ? kNotFound : static_cast<unsigned>(found - begin());
}

CCObject* CCArray::randomObject() const
{
    return m_members.empty() ? nullptr : objectAtIndex(randomIndex(count()));
}

bool CCArray::isEqualToArray(const CCArray* other) const
{
    const auto same = [](const CCObject* mine, const CCObject* theirs) { return mine->isEqual(theirs); };
    return other && std::equal(begin(), end(), other->begin(), other->end(), same);
}

void CCArray::addObjectsFromArray(const CCArray* other)
{
    // Counted beforehand: the other array may be this one.
    const unsigned added = other ? other->count() : 0;
    for (unsigned i = 0; i < added; ++i)
        addObject(other->objectAtIndex(i));
}

void CCArray::insertObject(CCObject* object, unsigned index)
{
    if (!object || index > count())
        return;
    // From a capacity of 1, adding three members makes it 2 and then 4.
    if (count() == m_capacity)
        m_capacity *= 2;
    m_members.insert(begin() + index, object);
}

void CCArray::replaceObjectAtIndex(unsigned index, CCObject* object)
{
    if (!object || index >= count())
        return;
    // The new object is inserted before the old one goes, so replacing a member with itself cannot
    // destroy it.
    insertObject(object, index);
    removeObjectAtIndex(index + 1);
}

void CCArray::removeObjectAtIndex(unsigned index, bool release)
{
    if (index >= count())
        return;
    // Released last: its destructor may come back to this array, or be the end of it.
    const Ref<CCObject> removed = std::move(m_members[index]);
    m_members.erase(begin() + index);
    // The extra retain makes up for the release when the local reference ends, and leaves one
    // reference to the caller.
    if (!release)
        removed->retain();
}

void CCArray::removeObjectsInArray(const CCArray* other)
{
    if (!other)
        return;
    // The list is copied because the other array may be this one, or may change as members are
    // released. Each entry removes one occurrence: taking [x] from [x, x, y] leaves [x, y].
    const std::vector<Ref<CCObject>> unwanted = other->m_members;
    for (CCObject* object : unwanted)
        removeObject(object);
}

void CCArray::removeAllObjects()
{
    reverseObjects();
    // The members leave the array before they are released, so a destructor that comes back finds
    // it empty.
    releaseMembers(std::exchange(m_members, {}));
}

void CCArray::fastRemoveObjectAtIndex(unsigned index)
{
    if (index >= count())
        return;
    // Nothing has to shift, but the order changes: removing index 1 from [p, q, r, s] leaves [p,
    // s, r].
    exchangeObjectAtIndex(index, count() - 1);
    removeLastObject();
}

void CCArray::exchangeObject(CCObject* first, CCObject* second)
{
    exchangeObjectAtIndex(indexOfObject(first), indexOfObject(second));
}

void CCArray::exchangeObjectAtIndex(unsigned first, unsigned second)
{
    if (first < count() && second < count())
        std::swap(m_members[first], m_members[second]);
}

void CCArray::reverseObjects()
{
    std::reverse(m_members.begin(), m_members.end());
}

void CCArray::reduceMemoryFootprint()
{
    m_members.shrink_to_fit();
    m_capacity = std::max(count(), 1u);
}

void CCArray::acceptDataVisitor(CCDataVisitor& visitor) const
{
    visitor.visit(*this);
}

CCObject* CCArray::copyInto() const
{
    const OpenContainer open(*this);
    auto copy = makeRef<CCArray>();
    // The copy's capacity follows the member count: 3 members in a capacity of 4 give a copy with
    // 3.
    copy->initWithCapacity(count());
    for (CCObject* member : m_members)
        copy->addObject(copyOrShare(*member));
    return copy.detach();
}

} // namespace curtain
